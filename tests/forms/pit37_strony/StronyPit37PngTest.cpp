// Each of the five pages of a joint return with some values, rendered to an 800 x 1123 picture
// and compared with its golden render.
//
// QV_ODSWIEZ_WZORCE=1 writes the golden renders anew (check them by eye before committing).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "SrodowiskoStronPit37.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/FormularzWydruk.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/draw/DrukarkaQt.h"
#include "platform/draw/PlotnoQt.h"
#include "tests/pomocnicze/ObrazStrony.h"
#include "tests/pomocnicze/WydrukPdf.h"
#include "tests/pomocnicze/PorownanieObrazow.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_pit37_strony";
  static char* argv[] = {nazwa, nullptr};
  // Never destroyed: Qt's font cache must outlive every static of the test program.
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

using qv::test::Porownaj;
using qv::test::Roznica;

class ObrazyStron : public StronyPit37Test {
 protected:
  void SetUp() override {
    Aplikacja();
    StronyPit37Test::SetUp();
  }
};

TEST_F(ObrazyStron, PiecStronJakWzorce) {
  Otworz(2);
  SRODOWISKOFORMULARZY().FormKolor = Kolor::rgb(220, 199, 182);
  Wpisz(1, 10, "Urząd Skarbowy Warszawa-Mokotów");
  Wpisz(1, 21, "Kowalski");
  Wpisz(1, 22, "Jan");
  Wpisz(1, 33, "Kowalska");
  Wpisz(2, 1, "1");
  Wpisz(2, 9, "90000");
  Wpisz(2, 19, "90000");
  Wpisz(2, 20, "3000");
  Wpisz(2, 23, "9800");
  Wpisz(3, 1, "40000.50");
  Wpisz(3, 5, "2100");
  Wpisz(3, 47, "Zwrot ulgi");
  Wpisz(4, 11, "0000012345");
  Wpisz(4, 22, "1");
  Wpisz(4, 26, "PL61109010140000071219812874");
  Wpisz(5, 3, "600100200");
  Wpisz(5, 4, "jan@example.pl");
  ASSERT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;

  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    PorownajStroneZWzorcem(F(n), fs::path(QV_TEST_DATA) / "forms" / "pit37" / ("strona" + std::to_string(n) + ".png"),
                           "pit37_");
  }
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

TEST_F(ObrazyStron, WydrukFormularzaToPiecStronPdf) {
  Otworz(1);
  Wpisz(1, 2, "1234563218");
  Wpisz(2, 19, "50000");
  // pdfinfo (poppler-utils) reads the page count.
  EXPECT_EQ(WydrukujDoPdf("pit37"), 5);
  // Printing passed every page's field into the data and recomputed: nothing was lost.
  EXPECT_EQ(WartoscLiczbowa(Pit37().Pole(141)), Liczba(2400));
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

}  // namespace
}  // namespace qv::test
