// The two PIT-39 pages of a filled return rendered to an 800 x 1123 picture and compared with
// their golden renders, and the section C sheet drawn over page 1.
//
// QV_ODSWIEZ_WZORCE=1 writes the golden renders anew (check them by eye before committing).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/pit39/strony/SumatoryPit39.h"
#include "forms/pit39/strony/UruchomPit39.h"
#include "tests/forms/pit39/SrodowiskoPit39.h"
#include "tests/pomocnicze/ObrazStrony.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_pit39_strony";
  static char* argv[] = {nazwa, nullptr};
  // Never destroyed: Qt's font cache must outlive every static of the test program.
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

class ObrazyStronPit39 : public Pit39Test {
 protected:
  void SetUp() override {
    Aplikacja();
    Pit39Test::SetUp();
    // The pages at the form scale 1, as the golden renders are.
    OKNO().SzerokoscPulpitu = 1024;
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
    ZarejestrujSumatoryPit39();
  }
  Formularz& F(int n) { return *dynamic_cast<Formularz*>(STRONY().F(n)); }
  void Wpisz(int strona, int pole, const std::string& tekst) {
    F(strona).Pole(pole)->tresc = tekst;
    F(strona).Zmiana(strona, pole, false);
  }
  fs::path Wzorzec(const std::string& nazwa) { return fs::path(QV_TEST_DATA) / "forms" / "pit39" / nazwa; }
  std::shared_ptr<ZakladkiNagrywane> zakladki;
};

TEST_F(ObrazyStronPit39, DwieStronyIArkuszJakWzorce) {
  Zestaw(1);
  ASSERT_TRUE(UruchomPit39(0));
  Pit39().TSub(20, 2, "250000");
  Pit39().TSub(21, 2, "180000");
  Pit39().Oblicz(20, 2);
  DoFormularza(Pit39());
  Wpisz(1, 28, "12000");
  Wpisz(1, 31, "1500.40");
  Wpisz(2, 2, "300");
  Wpisz(2, 3, "45");
  Wpisz(2, 19, "0000012345");
  Wpisz(2, 21, "Na leczenie");
  Wpisz(2, 25, "Jan Pełnomocnik");
  ASSERT_EQ(Pit39().Pole(29), "9520.00");

  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    PorownajStroneZWzorcem(F(n), Wzorzec("strona" + std::to_string(n) + ".png"), "pit39_");
  }
  // The section C sheet opened from the revenue, drawn as the window draws a sheet.
  std::shared_ptr<Sumator> s = ZROBSUMATOR(kSumatorDochoduPit39, 1, 23);
  ASSERT_NE(s, nullptr);
  PorownajStroneZWzorcem(*s, Wzorzec("arkusz.png"), "pit39_");
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

}  // namespace
}  // namespace qv::test
