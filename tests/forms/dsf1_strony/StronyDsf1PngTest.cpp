// The two DSF-1 pages of a filled declaration rendered to an 800 x 1123 picture and compared
// with their golden renders, and the form printed into a PDF file of two pages.
//
// QV_ODSWIEZ_WZORCE=1 writes the golden renders anew (check them by eye before committing).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/FormularzWydruk.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/other/dsf1/strony/UruchomDsf1.h"
#include "platform/draw/DrukarkaQt.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/draw/PlotnoQt.h"
#include "tests/forms/dsf1/SrodowiskoDsf1.h"
#include "tests/pomocnicze/ObrazStrony.h"
#include "tests/pomocnicze/WydrukPdf.h"
#include "tests/pomocnicze/PorownanieObrazow.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_dsf1_strony";
  static char* argv[] = {nazwa, nullptr};
  // Never destroyed: Qt's font cache must outlive every static of the test program.
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

class ObrazyStronDsf1 : public Dsf1Test {
 protected:
  void SetUp() override {
    Aplikacja();
    Dsf1Test::SetUp();
    // The pages at the form scale 1, as the golden renders are.
    OKNO().SzerokoscPulpitu = 1024;
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
  }
  Formularz& F(int n) { return *dynamic_cast<Formularz*>(STRONY().F(n)); }
  void Wpisz(int pole, const std::string& tekst) {
    F(1).Pole(pole)->tresc = tekst;
    F(1).Zmiana(1, pole, false);
  }
  std::shared_ptr<ZakladkiNagrywane> zakladki;
};

TEST_F(ObrazyStronDsf1, DwieStronyJakWzorce) {
  Zestaw(1);
  ASSERT_TRUE(UruchomDsf1(0));
  Wpisz(23, "1500000");
  Wpisz(24, "20000");
  Wpisz(29, "1000");
  Wpisz(31, "Jan Pełnomocnik");
  ASSERT_EQ(Dsf1().Pole(27), "18200.00");

  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    PorownajStroneZWzorcem(F(n), fs::path(QV_TEST_DATA) / "forms" / "dsf1" / ("strona" + std::to_string(n) + ".png"),
                           "dsf1_");
  }
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

TEST_F(ObrazyStronDsf1, WydrukToDwieStronyPdf) {
  Zestaw(1);
  ASSERT_TRUE(UruchomDsf1(0));
  Wpisz(23, "1100000");
  // pdfinfo (poppler-utils) reads the page count.
  EXPECT_EQ(WydrukujDoPdf("dsf1"), 2);
  // Printing passed the page into the data and recomputed: the levy is there.
  EXPECT_EQ(Dsf1().Pole(25), "4000.00");
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

}  // namespace
}  // namespace qv::test
