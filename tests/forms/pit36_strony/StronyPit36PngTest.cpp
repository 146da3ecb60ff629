// Each of the ten pages of a joint return with some values, rendered to an 800 x 1123 picture
// and compared with its golden render, and the form printed to a PDF of its ten pages.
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

#include "SrodowiskoStronPit36.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/FormularzWydruk.h"
#include "platform/draw/DrukarkaQt.h"
#include "tests/pomocnicze/ObrazStrony.h"
#include "tests/pomocnicze/WydrukPdf.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_pit36_strony";
  static char* argv[] = {nazwa, nullptr};
  // Never destroyed: Qt's font cache must outlive every static of the test program.
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

class ObrazyStron : public StronyPit36Test {
 protected:
  void SetUp() override {
    Aplikacja();
    StronyPit36Test::SetUp();
  }
};

TEST_F(ObrazyStron, DziesiecStronJakWzorce) {
  Otworz(2);
  SRODOWISKOFORMULARZY().FormKolor = Kolor::rgb(197, 224, 179);
  Wpisz(1, 13, "Urząd Skarbowy Warszawa-Mokotów");
  Wpisz(1, 17, "Kowalski");
  Wpisz(1, 18, "Jan");
  Wpisz(1, 29, "Kowalska");
  Wpisz(2, 1, "1");
  Wpisz(2, 33, "90000");
  Wpisz(3, 1, "120000");
  Wpisz(3, 2, "3000");
  Wpisz(3, 5, "9800");
  Wpisz(4, 6, "40000.50");
  Wpisz(4, 51, "działalność gospodarcza 2023");
  Wpisz(4, 52, "1500");
  Wpisz(6, 28, "Zwrot ulgi");
  Wpisz(6, 29, "120");
  Wpisz(7, 10, "800");
  Wpisz(9, 38, "0000012345");
  Wpisz(9, 42, "600100200");
  Wpisz(10, 5, "61109010140000071219812874");
  ASSERT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;

  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    PorownajStroneZWzorcem(F(n), fs::path(QV_TEST_DATA) / "forms" / "pit36" / ("strona" + std::to_string(n) + ".png"),
                           "pit36_");
  }
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

TEST_F(ObrazyStron, WydrukFormularzaToDziesiecStronPdf) {
  Otworz(1);
  Wpisz(1, 2, "1234563218");
  Wpisz(3, 1, "100000");
  // pdfinfo (poppler-utils) reads the page count.
  EXPECT_EQ(WydrukujDoPdf("pit36"), 10);
  // Printing passed every page's field into the data and recomputed: nothing was lost.
  EXPECT_EQ(WartoscLiczbowa(Pit36().Pole(306)), Liczba(8400));
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

}  // namespace
}  // namespace qv::test
