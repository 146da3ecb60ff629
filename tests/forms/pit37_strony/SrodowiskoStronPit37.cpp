#include "SrodowiskoStronPit37.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit37/ModulPit37.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "forms/pit37/strony/UruchomPit37.h"
#include "forms/sections/KreatorySekcji.h"

namespace qv::test {

namespace {

bool Wewnatrz(Punkt p, const Prostokat& r) { return p.x >= r.x1 && p.x <= r.x2 && p.y >= r.y1 && p.y <= r.y2; }

Prostokat CzytajProstokat(const std::string& s) {
  std::istringstream we(s);
  Prostokat r;
  char przecinek;
  we >> r.x1 >> przecinek >> r.y1 >> r.x2 >> przecinek >> r.y2;
  return r;
}

}  // namespace

std::vector<RamkaRysunku> RamkiRysunku(const PlotnoNagrywane& plotno) {
  static const std::regex tekst(R"(^tekst ([-0-9.]+),([-0-9.]+) "(\d+)\..*)");
  std::vector<RamkaRysunku> ramki;
  bool czeka = false;  // the last box may get its label from the next text
  bool wypelniony = false;
  Prostokat wypelnienie;
  for (const std::string& l : plotno.log()) {
    if (l.rfind("kolory ", 0) == 0 || l.rfind("czcionka ", 0) == 0) continue;
    if (l.rfind("wypelnij ", 0) == 0) {
      wypelnienie = CzytajProstokat(l.substr(9));
      wypelniony = true;
      czeka = false;
      continue;
    }
    if (l.rfind("ramka ", 0) == 0) {
      const Prostokat r = CzytajProstokat(l.substr(6));
      czeka = wypelniony && wypelnienie == r;
      if (czeka) ramki.push_back({r, std::nullopt});
      wypelniony = false;
      continue;
    }
    wypelniony = false;
    if (czeka && l.rfind("tekst ", 0) == 0) {
      std::smatch m;
      RamkaRysunku& ramka = ramki.back();
      if (std::regex_match(l, m, tekst) && Wewnatrz({std::stod(m[1]), std::stod(m[2])}, ramka.r))
        ramka.nr = std::stoi(m[3]);
    }
    czeka = false;
  }
  return ramki;
}

void RysujWJednostkachFormy(Formularz& strona, PlotnoNagrywane& plotno) {
  strona.wX = 2100;
  strona.wY = 2950;
  strona.X = 0;
  strona.Y = 0;
  strona.oPSForm = &plotno;
  strona.Tlo(strona);
}

void StronyPit37Test::SetUp() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulPit37());
  ZarejestrujModulyZastepcze();
  SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
  // The pages at the form scale 1 (a desktop no wider than 1024 pixels), as the golden
  // renders are.
  OKNO().SzerokoscPulpitu = 1024;
  auto& s = SRODOWISKOFORMULARZY();
  s.FormSzary = Kolor::rgb(217, 217, 217);
  s.FormCiemny = Kolor::rgb(191, 191, 191);
  s.FormKolor = Kolor::rgb(217, 217, 217);
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void StronyPit37Test::TearDown() {
  ResetujStanPubliczny();
  z.reset();
  UstawKomunikaty(poprzednie_);
}

void StronyPit37Test::Otworz(int sklada) {
  z->UstawSklada(sklada);
  z->lPit37[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(UruchomPit37(0));
}

FormularzDane& StronyPit37Test::Pit37() {
  FormularzDane* fd = z->ZnajdzFormularz(1, std::string(kKodPit37));
  if (!fd) throw std::logic_error("no PIT-37 in the test's set");
  return *fd;
}

Formularz& StronyPit37Test::F(int n) {
  auto* f = dynamic_cast<Formularz*>(STRONY().F(n));
  if (!f) throw std::logic_error("page " + std::to_string(n) + " is not built");
  return *f;
}

void StronyPit37Test::Wpisz(int strona, int pole, const std::string& tekst) {
  Formularz& f = F(strona);
  f.Pole(pole)->tresc = tekst;
  f.Zmiana(strona, pole, false);
}

}  // namespace qv::test
