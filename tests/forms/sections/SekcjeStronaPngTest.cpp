// A page made only of the shared sections, drawn and built as a page module would (one drawer
// and one builder calling the same sections in the same order from nY 2735), with some
// values typed in, rendered to an 800 x 1123 picture and compared with its golden render.
//
// QV_ODSWIEZ_WZORCE=1 writes the golden render anew (check it by eye before committing).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "PomocTestowSekcji.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaDochodyArt45.h"
#include "forms/sections/SekcjaInformacjeUzupelniajace.h"
#include "forms/sections/SekcjaKDR.h"
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"
#include "forms/sections/SekcjaNalezneZaliczki.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SekcjaRamkaZMiesiacami.h"
#include "forms/sections/SekcjaWniosekOJednymProcencie.h"
#include "forms/sections/SeparatorySekcji.h"
#include "platform/draw/PlotnoQt.h"
#include "tests/pomocnicze/PorownanieObrazow.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_sections";
  static char* argv[] = {nazwa, nullptr};
  // Never destroyed: Qt's font cache must outlive every static of the test program.
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

// The page's drawing: what a page drawer (its draw block) does on every paint.
void RysujStrone(Formularz& f) {
  double y = 2735;
  int poz = 1;
  FORMULARZWYSWIETLNIPPESEL_1(f, y, poz);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, poz, "A", "PIT-38");
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, y, poz, "PIT-38");
  FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(f, y, poz, "I", "PIT-38");
  FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, poz, "J", "PIT-38", 35, 45);
  FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, poz, "Podatek");
  FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, poz, "K", "PIT-38");
  FORMULARZWYSWIETLKDRMALZENSTWO(f, y, poz, "N", "PIT-37");
  NALEZNEZALICZKIRYSUJ(f, poz, y, 1, 4);
}

// The page builder: the same sections' fields, once.
int ZbudujStrone(Formularz& f) {
  double y = 2735;
  int pole = 1;
  FORMULARZDODAJPOLADANYCHNIPPESEL_1(f, y, pole);
  FormularzDodajPolaDanychMiejsceICelSkladania(f, y, pole, "PIT-38");
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, y, pole, "PIT-38");
  FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(f, y, pole, "PIT-38");
  FormularzDodajPolaWnioskuOJednymProcencie(f, y, pole, "PIT-38");
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, pole);
  FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, pole, "PIT-38");
  FORMULARZDODAJPOLAKDRMALZENSTWO(f, y, pole, "PIT-37");
  NALEZNEZALICZKIPOLA(f, pole, y, true, 1, 4);
  return pole - 1;
}

using qv::test::Porownaj;
using qv::test::Roznica;

class StronaSekcji : public SekcjeTest {
 protected:
  void SetUp() override {
    Aplikacja();
    SekcjeTest::SetUp();
    auto& s = SRODOWISKOFORMULARZY();
    s.FormSzary = Kolor::rgb(217, 217, 217);
    s.FormCiemny = Kolor::rgb(191, 191, 191);
    s.FormKolor = Kolor::rgb(217, 217, 217);
  }
};

TEST_F(StronaSekcji, ObrazStronyZSekcjiJakWzorzec) {
  BitmapaQt bitmapa(800, 1123);
  SRODOWISKOFORMULARZY().oBitmap = &bitmapa;
  Formularz f(64, 2100, 2950, 800, 1123);  // a page is made with exactly its number of fields
  const int pol = ZbudujStrone(f);
  ASSERT_EQ(pol, 3 + 4 + 12 + 1 + 4 + 12 + 2 + 2 + 24);
  f.Tlo = RysujStrone;
  UZUPELNIJFORMULARZNIPPESEL_1(f);
  f.Pole(2)->tresc = "1234563218";
  f.Pole(4)->tresc = "Urząd Skarbowy Warszawa-Mokotów";
  f.Pole(8)->tresc = "Kowalska";
  f.Pole(9)->tresc = "Anna";
  f.Pole(10)->tresc = "14051944";
  f.Pole(11)->tresc = "POLSKA";
  f.Pole(19)->tresc = "02-673";
  f.Pole(20)->tresc = "1250.50";
  f.Pole(21)->tresc = "0000012345";
  f.Pole(22)->tresc = "18.70";
  f.Pole(24)->tresc = "1";
  f.Pole(25)->tresc = "100.00";
  f.Pole(39)->tresc = "1";
  f.Pole(41)->tresc = "3200";

  f.Rysuj(bitmapa.plotno(), plotno, false, true, {0, 0}, {822, 1145}, true);

  PorownajZWzorcem(bitmapa.obraz(), fs::path(QV_SEKCJE_WZORCE) / "strona_sekcji.png");
  EXPECT_TRUE(komunikaty->wpisy().empty()) << (komunikaty->wpisy().empty() ? "" : komunikaty->wpisy()[0].tekst);
}

}  // namespace
}  // namespace qv::test
