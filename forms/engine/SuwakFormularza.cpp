#include "forms/engine/SuwakFormularza.h"
