/*
 * Computes one copy of PIT/B and, on copy 1, the filer's totals. The identification is exchanged
 * with the set first; the amounts follow when asked for. Copies meet through the set: copy 1 adds
 * up what the filer's copies store, the others keep zeros in the totals, and OBLICZSUMYPITB later
 * adds positions 30 to 33 of those copies for its caller.
 */
#include "forms/attachments/pitb/oblicz/ObliczPitB.h"

#include <string>

#include "forms/attachments/pitb/oblicz/PozycjePitB.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr UkladIdentyfikacjiKrotkiej kIdentyfikacja{1, 2, 4, 5, 6};

Liczba Dodatnia(const Liczba& x) { return x > Liczba(0) ? x : Liczba(); }

// Filers 1 and 2 index the counters directly; another number counts as no copies. A code other
// than "PIT36" takes the PIT-36L counter.
int LiczbaKopii(const FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (osoba != 1 && osoba != 2) return 0;
  return kod == "PIT36" ? z.nPit36PitB[osoba] : z.nPit36LPitB[osoba];
}

// The filer's copies 1 to the set's count of the return; a number the set does not hold is
// passed over. One pass over the set, so that 99 copies cost 99 times one.
template <class F>
void DlaKopii(FormularzZestawienie& z, int osoba, std::string_view kod, F&& f) {
  const int n = LiczbaKopii(z, osoba, kod);
  if (n <= 0) return;
  for (FormularzDane* k : z.WybierzWszystkie(osoba, std::string(kKodPitB), std::nullopt, std::string(kod)))
    if (const int nr = k->nZalacznikNr.value_or(0); nr >= 1 && nr <= n) f(*k);
}

}  // namespace

void ObliczFormularzDanePITB(FormularzDane& oFD, int nPoz, int /*nSub*/, bool lLicz) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT/B poza zestawieniem formularzy");
  const int kto = oFD.KtoSklada();
  const bool doZestawienia = nPoz == 1 || nPoz == 2 || nPoz == 4 || nPoz == 5 || nPoz == 6;
  WymienIdentyfikacjeKrotka(oFD, *z, kto, kIdentyfikacja, doZestawienia);
  oFD.UwzglednijNumerReferencyjny();
  if (!lLicz) return;

  const int nr = oFD.nZalacznikNr.value_or(1);
  oFD.T(3, NaSzerokosc(nr, 2));
  oFD.P(9, Dodatnia(oFD.W(7) - oFD.W(8)));
  oFD.P(10, Dodatnia(oFD.W(8) - oFD.W(7)));
  for (int s = 1; s <= 2; ++s) {
    oFD.PSub(18, s, Dodatnia(oFD.WSub(14, s) - oFD.WSub(16, s)));
    oFD.PSub(19, s, Dodatnia(oFD.WSub(15, s) - oFD.WSub(17, s)));
    oFD.PSub(20, s, Dodatnia(oFD.WSub(16, s) - oFD.WSub(14, s)));
    oFD.PSub(21, s, Dodatnia(oFD.WSub(17, s) - oFD.WSub(15, s)));
  }
  // OBLICZSUMYPITB adds positions 30 to 33 over the copies, so totals left in copy 2 would count
  // twice.
  if (nr != 1) {
    for (int p = 22; p <= 33; ++p) oFD.P(p, Liczba());
    return;
  }
  // Copy 1 carries the filer's totals over every copy of the return, as each copy stores them.
  const std::string kod = oFD.cZalacznikDo.value_or("");
  Liczba przychod, koszty;
  DlaKopii(*z, kto, kod, [&](FormularzDane& k) {
    // From a partnership come the filer's shares (15 and 17), not the company's whole amounts (14
    // and 16).
    przychod += k.W(7) + k.WSub(15, 1) + k.WSub(15, 2);
    koszty += k.W(8) + k.WSub(17, 1) + k.WSub(17, 2);
  });
  oFD.P(22, przychod);
  oFD.P(23, koszty);
  oFD.P(24, Dodatnia(oFD.W(22) - oFD.W(23)));
  oFD.P(25, Dodatnia(oFD.W(23) - oFD.W(22)));
  // A PIT/IP gone leaves the last amount it gave.
  if (FormularzDane* ip = z->ZnajdzFormularz(kto, std::string("PITIP"), 1, kod)) oFD.P(26, ip->W(21));
  // Each line reads positions written above it, so the order matters. Revenue 100 and costs 130
  // put a loss of 30 in 25; with 50 in 26, position 27 is 0, 28 and 29 are 20, and so 32 is 20
  // although 30 less 31 is negative.
  oFD.P(27, Dodatnia(oFD.W(25) - oFD.W(26)));
  oFD.P(28, Dodatnia(oFD.W(26) - oFD.W(25)));
  oFD.P(29, oFD.W(24) + oFD.W(28));
  oFD.P(30, oFD.W(22));
  oFD.P(31, oFD.W(23));
  oFD.P(32, oFD.W(29));
  oFD.P(33, oFD.W(27));
}

std::array<Liczba, 4> OBLICZSUMYPITB(FormularzZestawienie& z, int osoba, std::string_view kod) {
  std::array<Liczba, 4> sumy{};
  DlaKopii(z, osoba, kod, [&](FormularzDane& k) {
    for (int i = 0; i < 4; ++i) sumy[static_cast<std::size_t>(i)] += k.W(30 + i);
  });
  return sumy;
}

OfertaPitB OfertaModuluPitB() { return OfertaPitB{&OBLICZSUMYPITB}; }

}  // namespace qv
