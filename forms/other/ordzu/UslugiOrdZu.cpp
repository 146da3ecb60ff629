/*
 * Holds the one shared services object; a reset empties it in place, so references to it stay
 * valid.
 */
#include "forms/other/ordzu/UslugiOrdZu.h"

namespace qv {

void UslugiOrdZu::Resetuj() { *this = UslugiOrdZu{}; }

UslugiOrdZu& USLUGI_ORDZU() {
  static UslugiOrdZu uslugi;
  return uslugi;
}

}  // namespace qv
