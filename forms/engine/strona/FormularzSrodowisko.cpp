/*
 * Fetches the form drawing state from StanPubliczny.
 */
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

// Returned by reference: callers' writes persist.
SrodowiskoFormularzy& SRODOWISKOFORMULARZY() { return StanPubliczny::Instancja().Czesc<SrodowiskoFormularzy>(); }

}  // namespace qv
