#include "SrodowiskoOrdZu.h"

#include <stdexcept>

#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/other/ordzu/ModulOrdZu.h"
#include "forms/other/ordzu/oblicz/SkladanieOrdZu.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/pit37/ModulPit37.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/ModulyZastepcze.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

namespace {

// The pointer to member lets Zestaw raise a flag by code: {2, "PIT38"} becomes lPit38[2] = true.
// An unknown code throws.
NaOsobe<bool> FormularzZestawienie::* Flaga(const std::string& kod) {
  if (kod == "PIT28") return &FormularzZestawienie::lPit28;
  if (kod == "PIT36") return &FormularzZestawienie::lPit36;
  if (kod == "PIT36L") return &FormularzZestawienie::lPit36L;
  if (kod == "PIT37") return &FormularzZestawienie::lPit37;
  if (kod == "PIT38") return &FormularzZestawienie::lPit38;
  if (kod == "PIT39") return &FormularzZestawienie::lPit39;
  if (kod == "DSF1") return &FormularzZestawienie::lDsf1;
  throw std::logic_error("nieznane zeznanie testu: " + kod);
}

// A main return that has no module yet: twelve positions on page 1, the lines on its purpose
// position, and the coupling called on an edit of that position only.
void ZarejestrujZeznanieTestowe(const std::string& kod) {
  // A code already in the registry keeps the module it was first given.
  if (RejestrModulow::Instancja().Znajdz(kod)) return;
  RejestrModulow::Instancja().Zarejestruj(qv::test::WierszZastepczy(kod, [kod](FormularzDane& fd) {
    // kod is captured by value: the argument is a temporary string made in SetUp's loop, while
    // this function runs later, when a form is built.
    const int cel = PozycjaCelu(kod);
    fd.UstalLiczbePol(12);
    for (int p = 1; p <= 12; ++p) fd.DodajPole(p, 1, p);
    // Must follow the loop above: DodajPole has taken sub-field 1 of the purpose position, so the
    // nine lines land in 2 to 10.
    DODAJPOLAUZASADNIENIADLAORDZU(fd, cel);
    fd.KorzystajZ(
        [cel](FormularzDane& f, int nPoz, int, bool) {
          if (nPoz == cel) OBSLUZSKLADANIEORDZU(f, cel);
        },
        {});
  }));
}

}  // namespace

int PozycjaCelu(const std::string& kod) { return kod == "PIT36" ? 10 : kod == "PIT37" ? 7 : 6; }
// PIT-37 has two tick boxes before its lines (sub-fields 1 and 2), the others a single typed
// field.
int PierwszaLinia(const std::string& kod) { return kod == "PIT37" ? 3 : 2; }

void OrdZuTest::SetUp() {
  ResetujStanPubliczny();
  poprzednie_ = UstawKomunikaty(komunikaty);
  RejestrModulow::Instancja().Zarejestruj(ModulPit37());
  RejestrModulow::Instancja().Zarejestruj(ModulOrdZu());
  ZarejestrujModulyZastepcze();
  for (const char* kod : {"PIT28", "PIT36", "PIT36L", "PIT38", "PIT39", "DSF1"}) ZarejestrujZeznanieTestowe(kod);
  USLUGI_ZESTAWIENIA().odswiezDrzewo = [this] { ++odswiezenia; };
  SRODOWISKOFORMULARZY().nazwaZestawu = [] { return std::string(); };
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void OrdZuTest::TearDown() {
  z.reset();
  ResetujStanPubliczny();
  UstawKomunikaty(poprzednie_);
}

// The state is reset while the old set still exists. odswiezenia is not zeroed, so its count runs
// on across sets.
void OrdZuTest::NoweZestawienie() {
  STAN().Resetuj();
  z = std::make_unique<FormularzZestawienie>();
  STAN().UstawAktywneZestawienie(z.get());
}

void OrdZuTest::Zestaw(int sklada, std::vector<std::pair<int, std::string>> zeznania) {
  z->UstawSklada(sklada);
  for (const auto& [kto, kod] : zeznania) ((*z).*Flaga(kod))[kto] = true;
  // A failure here leaves only this helper, not the calling test.
  ASSERT_TRUE(z->StworzFormularze());
}

FormularzDane& OrdZuTest::Zeznanie(const std::string& kod, int kto) {
  FormularzDane* fd = z->ZnajdzFormularz(kto, kod);
  if (!fd || fd->cFormularz != kod) throw std::logic_error("brak " + kod + " w zestawieniu testu");
  return *fd;
}

FormularzDane* OrdZuTest::OrdZu(const std::string& kod, int kto) const {
  // The last argument picks among one filer's ORD-ZUs by main return; null means there is none.
  return z->ZnajdzFormularz(kto, std::string("ORDZU"), std::nullopt, kod);
}

int OrdZuTest::LiczbaOrdZu() const {
  int n = 0;
  for (const auto& fd : z->aFormularzDane) n += fd->cFormularz == "ORDZU";
  return n;
}

void OrdZuTest::Cel(const std::string& kod, int cel, int kto) {
  FormularzDane& fd = Zeznanie(kod, kto);
  if (kod == "PIT37") {
    // For PIT-37 cel is the sub-field: 2 ticks 7.2, and box 7.1 is not touched here. Elsewhere cel
    // is the text typed.
    fd.TSub(7, cel, "1");
    fd.Oblicz(7, cel);
  } else {
    fd.T(PozycjaCelu(kod), std::to_string(cel));
    fd.Oblicz(PozycjaCelu(kod), 1);
  }
}

std::vector<std::string> OrdZuTest::Linie(const std::string& kod, int kto) {
  std::vector<std::string> linie;
  for (int i = 0; i < 9; ++i) linie.push_back(Zeznanie(kod, kto).Pole(PozycjaCelu(kod), PierwszaLinia(kod) + i));
  return linie;
}

std::shared_ptr<ZakladkiNagrywane> OrdZuTest::Okno() {
  auto okno = std::make_shared<ZakladkiNagrywane>();
  // The factory shares ownership of the recorder, so a test may ignore the returned pointer.
  OKNO().TworzZakladki = [okno] { return okno; };
  return okno;
}

}  // namespace qv::test
