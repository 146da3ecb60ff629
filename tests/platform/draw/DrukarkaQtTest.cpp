#include "platform/draw/DrukarkaQt.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPrinter>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

class DrukarkaQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char nazwa[] = "test_draw";
    static char* argv[] = {nazwa, nullptr};
    static auto* app = new QGuiApplication(argc, argv);  // outlives the test program's statics
    (void)app;
    katalog = fs::temp_directory_path() / ("qv_druk_" + std::to_string(::getpid()));
    fs::create_directories(katalog);
  }
  void TearDown() override { fs::remove_all(katalog); }
  static std::string Zawartosc(const fs::path& p) {
    std::ifstream we(p, std::ios::binary);
    std::stringstream s;
    s << we.rdbuf();
    return s.str();
  }
  fs::path katalog;
};

TEST_F(DrukarkaQtTest, PlikPdfA4ZapisanyDopieroPoZakonczeniu) {
  const fs::path pdf = katalog / "a.pdf";
  auto d = DrukarkaQt::DoPdf(pdf.string(), 150);
  EXPECT_TRUE(d->pdf());
  EXPECT_FALSE(d->mono());
  EXPECT_TRUE(d->wyborDrukarki());  // a named file needs no choice
  const Drukarka::Pole pole = d->rozmiarPapieru();
  EXPECT_NEAR(pole[0], 2100, 0.5);
  EXPECT_NEAR(pole[1], 2970, 0.5);
  EXPECT_NEAR(pole[4] - pole[2], 2100, 0.5);  // no margins: the whole sheet is printable
  ASSERT_TRUE(d->rozpocznij());
  EXPECT_TRUE(d->przestrzen().piszeDoPdf());
  EXPECT_FALSE(d->przestrzen().jestDrukarka());
  d->przestrzen().ustawKolory(Kolor::paleta(1), Kolor::paleta(-2));
  d->przestrzen().prostokat({100, 100}, {2000, 2870}, false);
  EXPECT_TRUE(d->nowaStrona());
  EXPECT_FALSE(fs::exists(pdf));  // nothing in place while the document is open
  ASSERT_TRUE(d->zakoncz());
  EXPECT_EQ(Zawartosc(pdf).substr(0, 5), "%PDF-");
}

// The PDF file goes through the program's one writer: another user's link in the system's
// temporary folder is refused before anything is drawn, and the file it leads to is untouched.
TEST_F(DrukarkaQtTest, DowiazanieInnegoUzytkownikaNieJestZapisywane) {
  const fs::path wspolny = katalog / "wspolny", ofiara = katalog / "ofiara";
  fs::create_directories(wspolny);
  ASSERT_EQ(::chmod(wspolny.c_str(), 01777), 0);
  std::ofstream(ofiara) << "dane ofiary";
  fs::create_symlink(ofiara, wspolny / "wydruk.pdf");
  if (::lchown((wspolny / "wydruk.pdf").c_str(), 65534, 65534) != 0) GTEST_SKIP() << "tylko administrator zmienia właściciela dowiązania";
  auto d = DrukarkaQt::DoPdf((wspolny / "wydruk.pdf").string(), 150);
  EXPECT_FALSE(d->rozpocznij());
  EXPECT_NE(d->blad().find("dowiązanie symboliczne innego użytkownika"), std::string::npos) << d->blad();
  EXPECT_EQ(Zawartosc(ofiara), "dane ofiary");

  // Planted while the document was drawn: the writer looks again when it writes.
  const fs::path pdf = wspolny / "drugi.pdf";
  auto e = DrukarkaQt::DoPdf(pdf.string(), 150);
  ASSERT_TRUE(e->rozpocznij());
  e->przestrzen().prostokat({100, 100}, {2000, 2870}, false);
  fs::create_symlink(ofiara, pdf);
  ASSERT_EQ(::lchown(pdf.c_str(), 65534, 65534), 0);
  EXPECT_FALSE(e->zakoncz());
  EXPECT_NE(e->blad().find("dowiązanie symboliczne innego użytkownika"), std::string::npos) << e->blad();
  EXPECT_EQ(Zawartosc(ofiara), "dane ofiary");
}

// A landscape sheet within the job: the sheets started after the request are turned, the sheet
// in hand keeps its own orientation, and the surface covers the turned sheet.
TEST_F(DrukarkaQtTest, ArkuszPoziomyWTymSamymDokumencie) {
  const fs::path pdf = katalog / "poziomo.pdf";
  auto d = DrukarkaQt::DoPdf(pdf.string(), 100);
  ASSERT_TRUE(d->rozpocznij());
  d->orientacjaArkuszy(2);
  EXPECT_NEAR(d->rozmiarPapieru()[0], 2100, 0.5);  // the first sheet stays as it was begun
  ASSERT_TRUE(d->nowaStrona());
  Drukarka::Pole pole = d->rozmiarPapieru();
  EXPECT_NEAR(pole[0], 2970, 0.5);
  EXPECT_NEAR(pole[1], 2100, 0.5);
  EXPECT_NEAR(d->przestrzen().rozmiarStrony().w, 2970, 0.5);
  d->przestrzen().prostokat({100, 100}, {2870, 2000}, false);
  d->orientacjaArkuszy(1);
  ASSERT_TRUE(d->nowaStrona());
  pole = d->rozmiarPapieru();
  EXPECT_NEAR(pole[0], 2100, 0.5);
  EXPECT_NEAR(d->przestrzen().rozmiarStrony().h, 2970, 0.5);
  ASSERT_TRUE(d->zakoncz());
  EXPECT_EQ(Zawartosc(pdf).substr(0, 5), "%PDF-");
}

TEST_F(DrukarkaQtTest, PorzuconyDokumentNieNiszczyPoprzedniegoPliku) {
  const fs::path pdf = katalog / "b.pdf";
  std::ofstream(pdf) << "poprzedni";
  {
    auto d = DrukarkaQt::DoPdf(pdf.string());
    ASSERT_TRUE(d->rozpocznij());
    d->porzuc();
  }
  {
    auto d = DrukarkaQt::DoPdf(pdf.string());
    ASSERT_TRUE(d->rozpocznij());  // dropped open: the same
  }
  EXPECT_EQ(Zawartosc(pdf), "poprzedni");
  auto zla = DrukarkaQt::DoPdf((katalog / "brak" / "c.pdf").string());
  EXPECT_FALSE(zla->rozpocznij());
  EXPECT_FALSE(zla->blad().empty());
}

// The system's printer is made only when first needed; the one made later still has what was
// asked of the printer before, and a reset drops the orientation but keeps the document's name.
TEST_F(DrukarkaQtTest, DrukarkaSystemuZrobionaPozniejMaToCoUstalono) {
  DrukarkaQt d;
  d.proponowanaNazwa("PIT-37 2025");
  d.ustalOrientacje(2);
  ASSERT_NE(d.drukarka(), nullptr);
  EXPECT_EQ(d.drukarka()->docName(), QStringLiteral("PIT-37 2025"));
  EXPECT_EQ(d.drukarka()->pageLayout().orientation(), QPageLayout::Landscape);
  d.zresetujWybor();
  EXPECT_EQ(d.drukarka()->docName(), QStringLiteral("PIT-37 2025"));
  EXPECT_EQ(d.drukarka()->pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(DrukarkaQt::DoPdf((katalog / "x.pdf").string())->drukarka(), nullptr);
}

TEST_F(DrukarkaQtTest, ZakresStronIKolorDrukarki) {
  DrukarkaQt d;
  QPrinter& p = *d.drukarka();
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(QString::fromStdString((katalog / "druk.pdf").string()));
  EXPECT_TRUE(d.drukowacStrone(7));  // no range: every page
  p.setPrintRange(QPrinter::PageRange);
  p.setFromTo(2, 3);
  EXPECT_FALSE(d.drukowacStrone(1));
  EXPECT_TRUE(d.drukowacStrone(2));
  EXPECT_TRUE(d.drukowacStrone(3));
  EXPECT_FALSE(d.drukowacStrone(4));
  p.setColorMode(QPrinter::GrayScale);
  EXPECT_TRUE(d.mono());
  EXPECT_FALSE(d.pdf());
  ASSERT_TRUE(d.rozpocznij());
  EXPECT_TRUE(d.przestrzen().jestDrukarka());
  EXPECT_TRUE(d.zakoncz());
  EXPECT_TRUE(fs::exists(katalog / "druk.pdf"));
}

// Printed to a file through the printer (Qt's "print to file"): the file is written whole or
// not at all. A job abandoned half-way (the user stopped it) leaves what the file held and no
// copy beside it; a job ended replaces it.
TEST_F(DrukarkaQtTest, DrukDoPlikuPrzerwanyZostawiaPlikJakByl) {
  const fs::path plik = katalog / "druk.pdf";
  {
    std::ofstream(plik) << "poprzedni";
  }
  DrukarkaQt d;
  QPrinter& p = *d.drukarka();
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(QString::fromStdString(plik.string()));
  ASSERT_TRUE(d.rozpocznij());
  d.przestrzen().linia({0, 0}, {1000, 1000});
  ASSERT_TRUE(d.nowaStrona());
  d.porzuc();
  EXPECT_EQ(Zawartosc(plik), "poprzedni");
  EXPECT_EQ(std::distance(fs::directory_iterator(katalog), fs::directory_iterator()), 1);
  EXPECT_EQ(p.outputFileName().toStdString(), plik.string());

  // The file replaced keeps its permissions, not those of the hidden copy (the user's alone).
  fs::permissions(plik, fs::perms(0644));
  ASSERT_TRUE(d.rozpocznij());
  EXPECT_TRUE(d.zakoncz());
  EXPECT_EQ(Zawartosc(plik).rfind("%PDF", 0), 0u);
  EXPECT_EQ(std::distance(fs::directory_iterator(katalog), fs::directory_iterator()), 1);
  EXPECT_EQ(fs::status(plik).permissions(), fs::perms(0644));

  // A printer dropped with its job still open leaves no copy beside the file either.
  {
    DrukarkaQt porzucona;
    porzucona.drukarka()->setOutputFormat(QPrinter::PdfFormat);
    porzucona.drukarka()->setOutputFileName(QString::fromStdString(plik.string()));
    ASSERT_TRUE(porzucona.rozpocznij());
    porzucona.przestrzen().linia({0, 0}, {1000, 1000});
  }
  EXPECT_EQ(Zawartosc(plik).rfind("%PDF", 0), 0u);
  EXPECT_EQ(std::distance(fs::directory_iterator(katalog), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace qv
