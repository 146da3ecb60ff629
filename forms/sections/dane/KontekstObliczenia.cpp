/*
 * Settles whom a calculation run is for: with filer 2, a joint return gives nMalz 1 and nPodatnik
 * 1, a single one 0 and 2.
 */
#include "forms/sections/dane/KontekstObliczenia.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

// nDrugi is computed from nKto, so nKto must stay declared before it.
KontekstObliczenia::KontekstObliczenia(FormularzDane& fd_, FormularzZestawienie& z_, int nPoz_, int nSub_)
    : fd(fd_), z(z_), nPoz(nPoz_), nSub(nSub_), nKto(fd_.KtoSklada()), nDrugi(3 - nKto) {
  const bool wspolne = z.nSklada() == 2;
  nMalz = wspolne ? nDrugi : 0;
  nOsob = wspolne ? 2 : 1;
  nPodatnik = wspolne ? 1 : nKto;
  naEkranie = fd.NaEkranie();
}

}  // namespace qv
