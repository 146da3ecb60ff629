#include "lib/warehouse/DurazodMagazynu.h"

#include <algorithm>
#include <initializer_list>

#include "lib/basics/Pole.h"
#include "lib/vat/StawkiVAT.h"
#include "platform/core/BladWykonania.h"
#include "platform/tables/ObszaryRobocze.h"

namespace vivevodo {

using qv::Liczba;
using qv::Wartosc;

namespace {

Liczba typ(const Wartosc& n) { return Pole::TYP_FAKT(n).jakoLiczba(); }
Liczba rejestr(const Wartosc& n) { return Pole::REJESTR(n).jakoLiczba(); }

bool jeden(const Liczba& x, std::initializer_list<int> lista) {
  return std::any_of(lista.begin(), lista.end(), [&](int k) { return x == Liczba(k); });
}

}  // namespace

const std::vector<int>& DurazodMagazynu::wszystkieStawki() {
  static const std::vector<int> kody = StawkiVAT::wszystkieStawki();
  return kody;
}

Wartosc DurazodMagazynu::samofakturowanie() { return qv::POLE("LFAKT_SF").value_or(Wartosc()); }

bool DurazodMagazynu::importUslug(const W& n) { return jeden(typ(n), {7, 19}); }
bool DurazodMagazynu::importTowarow(const W& n, const W& r) { return typ(n) == Liczba(3) && rejestr(r) > Liczba(1); }
bool DurazodMagazynu::importTowarow33a(const W& n) { return typ(n) == Liczba(16); }

bool DurazodMagazynu::odwrotneObciazenie(const W& n) {
  Wartosc t(typ(n));
  if (podatnikiemJestNabywca(t)) return true;
  if (pozaTerytoriumKrajuBezOdwrotnegoObciazenia(t)) return false;
  return pozaTerytoriumKraju(t);
}

bool DurazodMagazynu::mechanizmPodzielonejPlatnosci(const W& n) { return typ(n) == Liczba(20); }
bool DurazodMagazynu::eksportTowarow(const W& n, const W& r) { return typ(n) == Liczba(3) && rejestr(r) == Liczba(1); }
bool DurazodMagazynu::wewnatrzwspolnotowaDostawaTowarow(const W& n, const W& r) {
  return typ(n) == Liczba(1) && rejestr(r) == Liczba(1);
}
bool DurazodMagazynu::wewnatrzwspolnotoweNabycieTowarow(const W& n, const W& r) {
  return typ(n) == Liczba(1) && rejestr(r) >= Liczba(2);
}
bool DurazodMagazynu::wewnatrzwspolnotoweNabycieSrodkaTransportu(const W& n, const W& r) {
  return typ(n) == Liczba(5) && rejestr(r) >= Liczba(2);
}
bool DurazodMagazynu::wewnatrzwspolnotoweNabyciePaliwSilnikowych(const W& n, const W& r) {
  return typ(n) == Liczba(10) && rejestr(r) >= Liczba(2);
}
bool DurazodMagazynu::podatnikiemJestNabywca(const W& n) { return jeden(typ(n), {2, 9}); }
bool DurazodMagazynu::pozaTerytoriumKraju(const W& n) { return jeden(typ(n), {4, 6, 26}); }
bool DurazodMagazynu::pozaTerytoriumKrajuBezOdwrotnegoObciazenia(const W& n) { return typ(n) == Liczba(26); }
bool DurazodMagazynu::pozaTerytoriumKrajuArt100(const W& n) { return typ(n) == Liczba(6); }
bool DurazodMagazynu::podatekNaleznySpisZNatury(const W& n) { return typ(n) == Liczba(12); }

bool DurazodMagazynu::doWyliczeniaProporcji(const W& n, const W& r) {
  if (rejestr(r) != Liczba(1)) return false;
  return jeden(typ(n), {0, 1, 2, 3, 4, 6, 9, 11, 20, 26});
}

bool DurazodMagazynu::OneStopShopLubImportOneStopShop(const W& n) { return OSS(n) || IOSS(n); }
bool DurazodMagazynu::wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc(const W& n) { return typ(n) == Liczba(21); }
bool DurazodMagazynu::wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc(const W& n) { return typ(n) == Liczba(23); }
bool DurazodMagazynu::OSS(const W& n) {
  return wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc(n) || wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc(n);
}
bool DurazodMagazynu::IOSS(const W& n) { return sprzedazNaOdlegloscTowarowImportowanych(n); }
bool DurazodMagazynu::sprzedazNaOdlegloscTowarowImportowanych(const W& n) { return typ(n) == Liczba(22); }
bool DurazodMagazynu::ktorakolwiekKrajowa(const W& n) { return jeden(typ(n), {0, 11}); }
bool DurazodMagazynu::wartosciDokumentuZapisaneWWalucieObcej(const W& n) { return OneStopShopLubImportOneStopShop(n); }

bool DurazodMagazynu::wymaganyKodPL(const W& n) {
  Liczba t = typ(n);
  if (jeden(t, {0, 2, 3, 4, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 20, 26})) return false;
  if (jeden(t, {1, 5, 6, 7, 10, 19, 21, 22, 23, 24})) return true;
  qv::RAISEERROR("Nieobsługiwany typ transakcji " + qv::STRTRIM(t));
}

}  // namespace vivevodo
