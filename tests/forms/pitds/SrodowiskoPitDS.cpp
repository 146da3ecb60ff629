/*
 * Prepares PIT/DS copies for tests: ZestawDS sets the copy counts before Zestaw runs, then Wiersz
 * and WierszC fill rows in those copies.
 */
#include "SrodowiskoPitDS.h"

namespace qv::test {

void PitDSTest::ZestawDS(int doPit36, int doPit36L) {
  z->nPit36PitDS[1] = doPit36;
  z->nPit36LPitDS[1] = doPit36L;
  Zestaw(1, 0, 0, doPit36L > 0);
}

void PitDSTest::Wiersz(FormularzDane& fd, int w, const WierszB& r) {
  fd.TSub(7, w, r.miejsce);
  fd.TSub(8, w, r.rodzaj);
  fd.TSub(9, w, r.dzial);
  fd.TSub(10, w, r.rozmiar);
  fd.TSub(11, w, r.przychod);
  fd.TSub(12, w, r.koszty);
}

void PitDSTest::WierszC(FormularzDane& fd, int w, const WierszB& r, const char* udzial) {
  fd.TSub(14, w, r.miejsce);
  fd.TSub(15, w, r.rodzaj);
  fd.TSub(16, w, r.dzial);
  fd.TSub(17, w, r.rozmiar);
  // Wpisz, unlike TSub, recomputes: share 25 with total 10000 puts 2500.00 in position 20.
  Wpisz(fd, 18, udzial, w);
  Wpisz(fd, 19, r.przychod, w);
  Wpisz(fd, 21, r.koszty, w);
}

}  // namespace qv::test
