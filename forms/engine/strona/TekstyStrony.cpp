#include "forms/engine/strona/TekstyStrony.h"

#include "forms/engine/strona/Formularz.h"

namespace qv {

void LinieTekstu(Formularz& strona, double x, double y, double szerokosc, std::span<const std::string_view> linie,
                 UkladLinii uklad) {
  double rozmiar = uklad == UkladLinii::Drobny ? kTekstDrobny : kTekstPodpisu;
  const double odstep = uklad == UkladLinii::Podpis ? kOdstepPodpisu : kOdstepDrobny;
  bool pierwsza = true;
  for (std::string_view linia : linie) {
    strona.Tekst({x, (pierwsza && uklad != UkladLinii::Drobny) ? y - 2 : y}, szerokosc, rozmiar, linia);
    pierwsza = false;
    if (uklad == UkladLinii::Opis) rozmiar = kTekstDrobny;
    y -= odstep;
  }
}

void LinieOpisu(Formularz& strona, double x, double y, double szerokosc, std::initializer_list<std::string_view> linie) {
  LinieTekstu(strona, x, y, szerokosc, std::span(linie.begin(), linie.size()), UkladLinii::Opis);
}

}  // namespace qv
