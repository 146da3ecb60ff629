#include "app/SuwakFormularza.h"
