/*
 * Recomputes one PIT/MIT copy after a change, with the copy number deciding how the identification
 * travels between the copy and the set. A later copy hands over its identifier only when position
 * 1 was the one changed and otherwise takes it from the set. Copy 1 leaves the exchange to
 * WymienIdentyfikacjeZalacznika, steered by two flags.
 */
#include "forms/attachments/pitmit/oblicz/ObliczPitMIT.h"

#include <span>

#include "forms/attachments/pitmit/oblicz/PozycjePitMIT.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/sections/dane/PozycjeDanychOsoby.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// The surname, first name and birth date from position 6, which only copy 1 shares with the
// set; later copies share the identifier alone.
constexpr int kPozycjaNazwiska = 6;
constexpr int kPozycjaRoku = 4;
constexpr int kPozycjaLiczby = 5;

// The counters are indexed by filer 1 or 2, and any other number gives 0 instead of reaching into
// the arrays. Every code but PIT36, an empty one included, reads the PIT-36L counter.
int LiczbaKopii(const FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (osoba != 1 && osoba != 2) return 0;
  return kod == "PIT36" ? z.nPit36PitMIT[osoba] : z.nPit36LPitMIT[osoba];
}

}  // namespace

void ObliczFormularzDanePitMIT(FormularzDane& oFD, int nPoz, int /*nSub*/, bool lAuto) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT/MIT poza zestawieniem formularzy");
  const int kto = oFD.KtoSklada();
  oFD.UwzglednijNumerReferencyjny();
  // In expert mode the count typed in stands.
  if (lAuto) oFD.T(kPozycjaLiczby, NaSzerokosc(LiczbaKopii(*z, kto, oFD.cZalacznikDo.value_or("")), 2));

  if (oFD.nZalacznikNr.value_or(1) > 1) {
    static constexpr auto kDaneOsoby = IdentyfikacjaZalacznika(kPozycjaNazwiska);
    const std::span<const DanaPozycji> identyfikator(kDaneOsoby.data(), 3);
    if (nPoz == 1)
      PozycjeDoDanychOsobowych(oFD, *z, kto, identyfikator);
    else
      PozycjeZDanychOsobowych(oFD, *z, kto, identyfikator);
    // In a later copy the set's year overwrites whatever was typed, on each recalculation.
    oFD.T(kPozycjaRoku, z->cRok);
    return;
  }
  // True for positions 1, 4, 6, 7 and 8; a change of 5 or 11, or a recalculation with position 0,
  // leaves it false.
  const bool tozsamosc = nPoz == 1 || nPoz == kPozycjaRoku || (nPoz >= kPozycjaNazwiska && nPoz <= kPozycjaNazwiska + 2);
  WymienIdentyfikacjeZalacznika(oFD, *z, kto, kPozycjaNazwiska, kPozycjaRoku, tozsamosc, nPoz == 1);
}

}  // namespace qv
