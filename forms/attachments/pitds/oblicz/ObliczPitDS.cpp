/*
 * Recalculates one PIT/DS copy after an edit and adds up the copies one person attaches to one
 * main return. The recalculation first exchanges the identification fields with the set, then
 * derives the rows of B and C, and only then the totals of D, because these are read back from the
 * stored rows. Copy 1 alone carries D.
 */
#include "forms/attachments/pitds/oblicz/ObliczPitDS.h"

#include <cstdint>
#include <string>

#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// The same five positions are tested in doZestawienia below; the two lists must change together.
constexpr UkladIdentyfikacjiKrotkiej kIdentyfikacja{1, 2, 4, 5, 6};

// Persons are numbered 1 and 2, and any other gives no copies. Every code except "PIT36" reads the
// PIT-36L counter.
int LiczbaKopii(const FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (osoba != 1 && osoba != 2) return 0;
  return kod == "PIT36" ? z.nPit36PitDS[osoba] : z.nPit36LPitDS[osoba];
}

}  // namespace

// Brings a typed number to the two-digit form that JestDzialemPitDS expects: "5" becomes "05",
// while 0, negatives and 120 become empty text. Being on the list is not tested here, so "9" still
// yields "09".
std::string NumerDzialuPitDS(std::string_view tekst) {
  const Liczba w = WartoscLiczbowa(tekst).zaokraglij(0);
  if (w <= Liczba(0) || w > Liczba(99)) return {};
  const std::int64_t n = w.naInt64();
  return std::string(n < 10 ? "0" : "") + std::to_string(n);
}

void ObliczFormularzDanePitDS(FormularzDane& oFD, int nPoz, int nSub, bool lLicz) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT/DS poza zestawieniem formularzy");
  const int kto = oFD.KtoSklada();
  const bool doZestawienia = nPoz == 1 || nPoz == 2 || nPoz == 4 || nPoz == 5 || nPoz == 6;
  WymienIdentyfikacjeKrotka(oFD, *z, kto, kIdentyfikacja, doZestawienia);
  oFD.UwzglednijNumerReferencyjny();
  // Without lLicz only the identification and reference number are brought up to date; rows and
  // totals stay as they were.
  if (!lLicz) return;

  // Position 1 holds the NIP alone, so it is checked as the other forms check theirs.
  if (nPoz == 1) FORMULARZDANESPRAWDZNIP(oFD, 1, 1);
  const int nr = oFD.nZalacznikNr.value_or(1);
  oFD.T(3, NaSzerokosc(nr, 2));
  for (int w = 1; w <= kWierszyPitDS; ++w) {
    oFD.TSub(9, w, NumerDzialuPitDS(oFD.Pole(9, w)));
    oFD.PSub(13, w, oFD.WSub(11, w) - oFD.WSub(12, w));
  }
  const Liczba sto(100);
  for (int w = 1; w <= kWierszyPitDS; ++w) {
    oFD.TSub(16, w, NumerDzialuPitDS(oFD.Pole(16, w)));
    // The taxpayer's parts follow the total and the share only when one of them is edited, so
    // that a part typed over stands until then.
    if (nSub == w) {
      // Position 18 is a percentage: a total of 1000 with a share of 25 gives the taxpayer 250.
      // Editing the share renews both parts, editing a total only its own.
      if (nPoz == 19 || nPoz == 18) oFD.PSub(20, w, oFD.WSub(19, w) * oFD.WSub(18, w) / sto);
      if (nPoz == 21 || nPoz == 18) oFD.PSub(22, w, oFD.WSub(21, w) * oFD.WSub(18, w) / sto);
    }
    oFD.PSub(23, w, oFD.WSub(19, w) - oFD.WSub(21, w));
    oFD.PSub(24, w, oFD.WSub(20, w) - oFD.WSub(22, w));
  }
  // D is zeroed on the further copies, so that the totals stand once per set of copies.
  if (nr != 1) {
    for (int p = 25; p <= 28; ++p) oFD.P(p, Liczba());
    return;
  }
  const std::array<Liczba, 4> sumy = OBLICZSUMYPITDS(*z, kto, oFD.cZalacznikDo.value_or(""));
  for (int i = 0; i < 4; ++i) oFD.P(25 + i, sumy[static_cast<std::size_t>(i)]);
}

// Keeps only copies numbered from 1 to the count held in the set; a form with no number counts as
// 0 and is left out.
std::vector<FormularzDane*> KopiePitDS(const FormularzZestawienie& z, int osoba, std::string_view kod) {
  std::vector<FormularzDane*> kopie;
  const int n = LiczbaKopii(z, osoba, kod);
  if (n <= 0) return kopie;
  // One pass over the set, so that 99 copies cost 99 times one.
  for (FormularzDane* k : z.WybierzWszystkie(osoba, std::string(kKodPitDS), std::nullopt, std::string(kod)))
    if (const int nr = k->nZalacznikNr.value_or(0); nr >= 1 && nr <= n) kopie.push_back(k);
  return kopie;
}

// B enters with its full amounts (11, 12), C with the taxpayer's parts (20, 22), not the totals in
// 19 and 21. The result holds revenue, costs, income and loss, in that order.
std::array<Liczba, 4> OBLICZSUMYPITDS(FormularzZestawienie& z, int osoba, std::string_view kod) {
  std::array<Liczba, 4> sumy{};
  for (const FormularzDane* k : KopiePitDS(z, osoba, kod)) {
    for (int w = 1; w <= kWierszyPitDS; ++w) {
      sumy[0] += k->WSub(11, w) + k->WSub(20, w);
      sumy[1] += k->WSub(12, w) + k->WSub(22, w);
    }
  }
  // At most one of income and loss is non-zero, and a loss is stored as a positive amount: revenue
  // 1000 and costs 1400 leave income 0 and loss 400.
  const Liczba roznica = sumy[0] - sumy[1];
  if (roznica >= Liczba(0))
    sumy[2] = roznica;
  else
    sumy[3] = -roznica;
  return sumy;
}

OfertaPitDS OfertaModuluPitDS() { return OfertaPitDS{&OBLICZSUMYPITDS}; }

}  // namespace qv
