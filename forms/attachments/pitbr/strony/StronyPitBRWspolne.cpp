/*
 * Holds the small helpers that the PIT/BR pages call while drawing, and the step that follows an
 * edited field.
 */
#include "forms/attachments/pitbr/strony/StronyPitBRWspolne.h"

#include <memory>
#include <span>

#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocStron.h"
#include "platform/core/Liczba.h"

namespace qv::pitbr {

void PodpisWiersza(Formularz& f, double x, double y, double szerokosc, std::initializer_list<std::string_view> linie) {
  const std::span<const std::string_view> l(linie.begin(), linie.size());
  // Up to two lines fit the larger layout with the first baseline 30 below the row's top; three or
  // more use small print starting at 24.
  if (l.size() <= 2)
    LinieTekstu(f, x, y - 30, szerokosc, l, UkladLinii::Opis);
  else
    LinieTekstu(f, x, y - 24, szerokosc, l, UkladLinii::Drobny);
}

void TakNie(Formularz& f, double x1, double x2, double y) {
  f.Tekst({x1, y}, 150, kTekstPodpisu, "1. tak");
  f.Tekst({x2, y}, 150, kTekstPodpisu, "2. nie");
}

void ZmianaStronyPitBR(int n, int nrStrony, int nrPola, bool wymus) {
  // A false answer ends the cycle here, and nothing is redrawn.
  if (!strony::ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  strony::PrzerysujStrone(n, wymus, nrPola);
}

}  // namespace qv::pitbr
