#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"

namespace qv {

Liczba LimitOdliczeniaPodatkuZagranicznego(const Liczba& podatek, const Liczba& dochodZagranica,
                                           const Liczba& dochodLacznie) {
  if (!(dochodZagranica > Liczba()) || !(dochodLacznie > Liczba())) return Liczba();
  return ZAOKRAGLIJ(podatek * min(Liczba(1), dochodZagranica / dochodLacznie), 2);
}

}  // namespace qv
