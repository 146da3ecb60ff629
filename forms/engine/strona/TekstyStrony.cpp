/*
 * Lays lines of text down a page, y falling from line to line. LinieOpisu goes through LinieTekstu
 * with its fixed steps, while LinieWiersza works out its own positions to fit the row's height.
 */
#include "forms/engine/strona/TekstyStrony.h"

#include "forms/engine/strona/Formularz.h"

namespace qv {

void LinieTekstu(Formularz& strona, double x, double y, double szerokosc, std::span<const std::string_view> linie,
                 UkladLinii uklad) {
  double rozmiar = uklad == UkladLinii::Drobny ? kTekstDrobny : kTekstPodpisu;
  const double odstep = uklad == UkladLinii::Podpis ? kOdstepPodpisu : kOdstepDrobny;
  bool pierwsza = true;
  for (std::string_view linia : linie) {
    // Only the first line is lowered; the steps still count from y, so Opis at y = 100 stands at
    // 98, 75, 50.
    strona.Tekst({x, (pierwsza && uklad != UkladLinii::Drobny) ? y - 2 : y}, szerokosc, rozmiar, linia);
    pierwsza = false;
    if (uklad == UkladLinii::Opis) rozmiar = kTekstDrobny;
    y -= odstep;
  }
}

void LinieOpisu(Formularz& strona, double x, double y, double szerokosc, std::initializer_list<std::string_view> linie) {
  LinieTekstu(strona, x, y, szerokosc, std::span(linie.begin(), linie.size()), UkladLinii::Opis);
}

void LinieWiersza(Formularz& strona, double x, double gora, double h, double szerokosc,
                  std::span<const std::string_view> linie) {
  if (linie.empty()) return;
  // The caption two units lower than LinieTekstu lays it from gora - 30, its small print 1.5
  // lower, drawn closer only where its last line would come nearer the row's bottom than 1.5.
  const double pierwsza = gora - 34;
  const double n = static_cast<double>(linie.size() - 1);
  const double dol = gora - h + 1.5;
  // With gora 100, h 80 and three lines, the last would stand at 18.5, below dol = 21.5, so they
  // go to 66, 43.75 and 21.5.
  const bool blizej = gora - 31.5 - kOdstepDrobny * n < dol;
  for (std::size_t i = 0; i < linie.size(); ++i) {
    const double k = static_cast<double>(i);
    // A single line makes n zero; i == 0 is tested first, so the division is never reached.
    const double y = i == 0 ? pierwsza : blizej ? pierwsza + (dol - pierwsza) * k / n : gora - 31.5 - kOdstepDrobny * k;
    strona.Tekst({x, y}, szerokosc, i == 0 ? kTekstPodpisu : kTekstDrobny, linie[i]);
  }
}

}  // namespace qv
