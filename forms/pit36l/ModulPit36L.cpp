#include "forms/pit36l/ModulPit36L.h"

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit36l/edeklaracja/EDeklaracjaPit36L.h"
#include "forms/pit36l/oblicz/ObliczPit36L.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/set/UruchomieniaFormularzy.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

bool Niedostepny() {
  POWIADOMIENIE(TekstFormularzNiedostepny(kKodPit36L));
  return false;
}

}  // namespace

ModulFormularza ModulPit36L() {
  ModulFormularza m;
  m.kod = std::string(kKodPit36L);
  m.Inicjalizuj = InicjalizujFormularzDanePIT36L;
  m.Oblicz = ObliczFormularzDanePIT36L;
  m.Uruchom = [](const std::vector<int>&) { return Niedostepny(); };
  m.UruchomDane = [](FormularzDane&) { return Niedostepny(); };
  m.UruchomAktualny = [](int, std::optional<int>, std::optional<int>) { return Niedostepny(); };
  m.Uzupelnij = [] {};
  m.Sprawdz = [](std::string& nazwa, std::vector<PozycjaSprawdzenia>&) { nazwa = "PIT-36L"; };
  m.stronyNiezbudowane = "Strony formularza PIT-36L nie są jeszcze dostępne w tej wersji programu.";
  m.eDeklaracje = {{"EDeklaracjaPit36L", true, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit36L>(fd); }}};
  return m;
}

}  // namespace qv
