#include "forms/attachments/pitip/oblicz/ObliczPitIP.h"

#include <string>

#include "forms/attachments/pitip/oblicz/PozycjePitIP.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/BladWykonania.h"

namespace qv {

namespace {

constexpr UkladIdentyfikacjiKrotkiej kIdentyfikacja{1, 2, 3, 4, 5};
const Liczba kStawka = Liczba::z(ParametryRoku::kStawkaIP);

bool Osoba(int osoba) { return osoba == 1 || osoba == 2; }

bool MaKopie(const FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (!Osoba(osoba)) return false;
  if (kod == "PIT36") return z.lPit36PitIP[osoba];
  if (kod == "PIT36L") return z.lPit36LPitIP[osoba];
  return false;
}

Liczba Zaokraglona(const Liczba& x) { return ZAOKRAGLIJ(x, 0); }

}  // namespace

void ObliczFormularzDanePitIP(FormularzDane& oFD, int nPoz, int /*nSub*/, bool lSprawdzaj) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT/IP poza zestawieniem formularzy");
  const int kto = oFD.KtoSklada();
  WymienIdentyfikacjeKrotka(oFD, *z, kto, kIdentyfikacja, nPoz >= 1 && nPoz <= 5);
  oFD.UwzglednijNumerReferencyjny();
  if (lSprawdzaj && nPoz == 1) FORMULARZDANESPRAWDZNIP(oFD, 1, 1);

  // D.2: the add-back of the income of a year under the exemption.
  oFD.NZero(27, oFD.W(22) - oFD.W(26));
  oFD.NZero(28, oFD.W(26) - oFD.W(22));
  // E: the base in whole złoty.
  oFD.NZero(29, Zaokraglona(oFD.W(20) - oFD.W(23) + oFD.W(28)));
  // F.1 and F.2: the loss after its increases and decreases, and what of them adds to the base.
  oFD.NZero(31, oFD.W(27) + oFD.W(30));
  oFD.NZero(33, oFD.W(31) - oFD.W(32));
  oFD.NZero(34, oFD.W(32) - oFD.W(31));
  oFD.NZero(35, oFD.W(29) + oFD.W(34));
  // F.3: receivables and liabilities; the deduction of past years counts up to the base.
  oFD.NZero(38, oFD.W(35) + oFD.W(36) - oFD.W(37));
  oFD.Ogr(39, oFD.W(38));
  oFD.NZero(40, Zaokraglona(oFD.W(38) - oFD.W(39)));
  // G: 5 % of the base, the deductions counting up to the tax and its additions.
  oFD.P(41, Zaokraglona(oFD.W(40) * kStawka));
  oFD.Ogr(43, oFD.W(41) + oFD.W(42));
  oFD.NZero(44, oFD.W(41) + oFD.W(42) - oFD.W(43));

  // A whole recomputation brings the main return up to date last, so that it takes the tax
  // just computed: its call back for the tax finds this copy being updated and reads it as
  // it now stands.
  if (!z->lTrybEksperta() && oFD.lUaktualniany)
    PODLICZGLOWNYDLAPITIP(*z, oFD.nSklada.value_or(0), oFD.cZalacznikDo.value_or(""));
}

void PODLICZGLOWNYDLAPITIP(FormularzZestawienie& z, int osoba, std::string_view kod) {
  // The joint PIT-36 is the taxpayer's. A PIT-36L is never filed jointly, so a spouse's copy
  // for PIT-36L belongs to the spouse's own PIT-36L, which exists only in a set filed
  // separately; in a joint set there is none to recompute.
  if (z.nSklada() == 2 && kod == "PIT36") osoba = 1;
  if (!Osoba(osoba)) return;
  FormularzDane* glowny = nullptr;
  if (kod == "PIT36" && z.lPit36[osoba])
    glowny = z.ZnajdzFormularz(osoba, std::string("PIT36"));
  else if (kod == "PIT36L" && z.lPit36L[osoba])
    glowny = z.ZnajdzFormularz(osoba, std::string("PIT36L"));
  // A return whose calculation is running is the one that asked for this copy, and computing
  // it again inside itself would work on its half-written positions; which form the window
  // shows does not count.
  if (!glowny || glowny->Obliczany()) return;
  glowny->Oblicz();
}

Liczba PODATEKPITIP(FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (!MaKopie(z, osoba, kod)) return {};
  FormularzDane* ip = z.ZnajdzFormularz(osoba, std::string(kKodPitIP), 1, std::string(kod));
  if (!ip) return {};
  // Computed straight, as a part of the asking return's calculation: the copy does not turn
  // round to recompute that return.
  if (!ip->lUaktualniany && !ip->Obliczany()) ip->ObliczZ(0, 1, !z.lTrybEksperta());
  return ip->W(44);
}

OfertaPitIP OfertaModuluPitIP() { return OfertaPitIP{&PODATEKPITIP}; }

}  // namespace qv
