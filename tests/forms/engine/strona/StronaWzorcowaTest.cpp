// The specimen page drawn three ways: to the recorder (against a golden log in form units),
// to an 800 x 1123 picture (against a golden render) and printed to a PDF file whose page,
// rendered back by pdftoppm, matches the golden render of the printed page.
//
// QV_ODSWIEZ_WZORCE=1 writes the golden files anew (check them by eye before committing).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Pomocnicze.h"
#include "StronaWzorcowa.h"
#include "forms/engine/strona/FormularzWydruk.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "platform/draw/DrukarkaQt.h"
#include "platform/draw/PlotnoQt.h"
#include "tests/pomocnicze/PorownanieObrazow.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kWzorce = fs::path(QV_TEST_DATA) / "forms" / "page";

bool Odswiez() {
  const char* e = std::getenv("QV_ODSWIEZ_WZORCE");
  return e != nullptr && std::string(e) == "1";
}

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_formpage_qt";
  static char* argv[] = {nazwa, nullptr};
  // Never destroyed: Qt's font cache must outlive every static of the test program.
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

using qv::test::Porownaj;
using qv::test::Roznica;

class StronaWzorcowaTest : public StronaTest {
 protected:
  void SetUp() override {
    Aplikacja();
    StronaTest::SetUp();
    auto& s = SRODOWISKOFORMULARZY();
    s.FormSzary = Kolor::rgb(217, 217, 217);
    s.FormCiemny = Kolor::rgb(191, 191, 191);
    s.FormKolor = Kolor::rgb(217, 217, 217);
    s.nazwaZestawu = [] { return std::string(); };
  }
  static void PorownajZWzorcem(const QImage& obraz, const std::string& plik) {
    test::PorownajZWzorcem(obraz, kWzorce / plik);
  }
  // The printed page as our own raster draws it: A4 at 100 dots per inch.
  static QImage DrukWRastrze() {
    QImage papier(827, 1169, QImage::Format_RGB32);
    papier.fill(Qt::white);
    QPainter painter(&papier);
    PlotnoQt ps(painter, {2100, 2970}, 100 / 254.0);
    auto f = StronaWzorcowa(800, 1123);
    f->Rysuj(ps, ps, true, false, {0, 0}, {2040, 2910}, true);
    painter.end();
    return papier;
  }
};

TEST_F(StronaWzorcowaTest, LogRejestratoraWJednostkachFormy) {
  BitmapaNagrywana bitmapa("oBitmap", {2100, 2950});
  SRODOWISKOFORMULARZY().oBitmap = &bitmapa;
  auto f = StronaWzorcowa(2100, 2950);
  f->Rysuj(bitmapa.plotno(), okno_, false, true, {0, 0}, {2122, 2972}, true);
  const std::string log = bitmapa.plotno().tekstLogu();
  const fs::path p = kWzorce / "strona_wzorcowa.log";
  if (Odswiez()) {
    fs::create_directories(kWzorce);
    std::ofstream(p, std::ios::binary) << log;
  }
  std::ifstream we(p, std::ios::binary);
  ASSERT_TRUE(we) << "brak wzorca " << p;
  std::stringstream wzor;
  wzor << we.rdbuf();
  EXPECT_EQ(log, wzor.str());
  // The page-number box of page 1 stands where the form has it.
  EXPECT_NE(log.find("ramka 1530,200 1930,240\n"), std::string::npos);
  EXPECT_NE(log.find("linia 1820,200 1820,240\n"), std::string::npos);
  EXPECT_NE(log.find("linia 165,2740 1930,2740\n"), std::string::npos);
  EXPECT_TRUE(komunikaty_->wpisy().empty());
}

TEST_F(StronaWzorcowaTest, ObrazEkranowy800Na1123) {
  BitmapaQt bitmapa(800, 1123);
  SRODOWISKOFORMULARZY().oBitmap = &bitmapa;
  auto f = StronaWzorcowa(800, 1123);
  f->Rysuj(bitmapa.plotno(), okno_, false, true, {0, 0}, {822, 1145}, true);
  PorownajZWzorcem(bitmapa.obraz(), "strona_wzorcowa.png");
}

TEST_F(StronaWzorcowaTest, WydrukDoPdfZgodnyZRastrem) {
  const QImage raster = DrukWRastrze();
  PorownajZWzorcem(raster, "strona_wzorcowa_druk.png");

  const fs::path katalog = fs::temp_directory_path() / ("qv_pdf_" + std::to_string(::getpid()));
  fs::create_directories(katalog);
  const fs::path pdf = katalog / "wydruk.pdf";
  auto drukarka = DrukarkaQt::DoPdf(pdf.string(), 300);
  STRONY().UstawFilosc(1);
  STRONY().UstawStrone(1, std::shared_ptr<Formularz>(StronaWzorcowa(800, 1123)));
  FormularzWydruk job(*drukarka);
  ASSERT_TRUE(job.Drukuj(true));
  EXPECT_TRUE(komunikaty_->wpisy().empty());
  ASSERT_TRUE(fs::exists(pdf));

  const fs::path png = katalog / "strona";
  const std::string polecenie = "pdftoppm -r 100 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'";
  ASSERT_EQ(std::system(polecenie.c_str()), 0) << "pdftoppm (poppler-utils) is needed: " << polecenie;
  QImage zPdf(QString::fromStdString(png.string() + ".png"));
  ASSERT_FALSE(zPdf.isNull());
  const Roznica r = Porownaj(zPdf, raster);
  EXPECT_LT(r.srednia, 1.0);
  EXPECT_LT(r.najwieksza, 64);
  if (!::testing::Test::HasFailure()) fs::remove_all(katalog);
}

TEST_F(StronaWzorcowaTest, ZwezonyTekstMiesciSieWPudelkuNaObrazie) {
  BitmapaQt bitmapa(800, 1123);
  Formularz f(0, 2100, 2950, 800, 1123);
  f.Y = 0;
  f.oPSForm = &bitmapa.plotno();
  // 400 form units are 152 pixels; the text at its natural width would take about 430.
  f.Tekst({210, 1000}, 400, 40, "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD.");
  int lewa = 800, prawa = -1;
  const QImage& o = bitmapa.obraz();
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x)
      if (o.pixel(x, y) != qRgb(255, 255, 255)) {
        lewa = std::min(lewa, x);
        prawa = std::max(prawa, x);
      }
  EXPECT_GE(lewa, 80);
  EXPECT_LE(prawa, 80 + 152 + 1);
  // Narrowed by whole device units of average width (5.08, 4.08 ... 1.08): the first that
  // fits here is 1.08, about 81 pixels for this text.
  EXPECT_NEAR(prawa - lewa, 81, 4);
}

TEST_F(StronaWzorcowaTest, NieudanyZapisPdfNieNiszczyPoprzedniegoPliku) {
  const fs::path katalog = fs::temp_directory_path() / ("qv_pdf2_" + std::to_string(::getpid()));
  fs::create_directories(katalog);
  const fs::path pdf = katalog / "wydruk.pdf";
  std::ofstream(pdf) << "poprzedni";
  STRONY().UstawFilosc(1);
  STRONY().UstawStrone(1, std::shared_ptr<Formularz>(StronaWzorcowa(800, 1123)));
  SRODOWISKOFORMULARZY().SprawdzFormularz = [](std::string& n, std::vector<PozycjaSprawdzenia>& l) {
    n = "PIT-37";
    l.push_back({"w poz.1", false});
  };
  {
    auto drukarka = DrukarkaQt::DoPdf(pdf.string());
    FormularzWydruk job(*drukarka);
    EXPECT_FALSE(job.Drukuj(true));  // declined: nothing printed, the earlier file stays
  }
  std::ifstream we(pdf);
  std::string tresc;
  we >> tresc;
  EXPECT_EQ(tresc, "poprzedni");
  // A folder that does not exist: the failure notice, no success.
  komunikaty_->wyczysc();
  auto zla = DrukarkaQt::DoPdf((katalog / "brak" / "x.pdf").string());
  FormularzWydruk job2(*zla);
  EXPECT_FALSE(job2.Drukuj(true));
  ASSERT_FALSE(komunikaty_->wpisy().empty());
  EXPECT_EQ(komunikaty_->wpisy().back().rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
  EXPECT_FALSE(STAN().WTrakcieDrukowania());
  fs::remove_all(katalog);
}

}  // namespace
}  // namespace qv::test
