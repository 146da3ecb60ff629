// The page bitmaps of the form window (about 10 MB) are made when the first form is shown: the
// unattended PDF print, which shows none, makes none and draws a page only onto paper; the
// program with a window makes them for its first form, not at start-up.
#include <gtest/gtest.h>

#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/Start.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"

namespace qv {
namespace {

int uruchom(std::vector<std::string> argumenty, const PolaczenieCzesci& polacz) {
  argumenty.insert(argumenty.begin(), "qv2025");
  std::vector<char*> argv;
  for (auto& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  return MAIN(static_cast<int>(argumenty.size()), argv.data(), polacz);
}

// The program's own connection, with the bitmaps it makes counted.
PolaczenieCzesci PolaczLiczacBitmapy(int& zrobione) {
  return [&zrobione](StanProgramu& s, Okno& okno) {
    PolaczCzesciProgramu(s, okno);
    auto zrob = OKNO().UtworzBitmapy;
    OKNO().UtworzBitmapy = [&zrobione, zrob](double w, double h, double ws, double hs) {
      ++zrobione;
      zrob(w, h, ws, hs);
    };
  };
}

// The user's folders of the program (its file type and settings) in a temporary place.
struct WydrukBezEkranu : ::testing::Test {
  TymczasowyKatalog katalog;
  void SetUp() override {
    ::setenv("XDG_CONFIG_HOME", (katalog / "cfg").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (katalog / "data").c_str(), 1);
  }
};

TEST_F(WydrukBezEkranu, PdfBezBitmapEkranuIZeWszystkimiStronami) {
  PrzygotujProgram();
  const std::string pdf = katalog / "para.pdf";
  int zrobione = 0;
  const int kod = uruchom({"-pdf", pdf, QV_PRZYKLADY "/pit37-malzonkowie.pit"}, PolaczLiczacBitmapy(zrobione));
  EXPECT_EQ(kod, kPdfWydrukowany);
  EXPECT_EQ(zrobione, 0);
  EXPECT_EQ(SRODOWISKOFORMULARZY().oBitmap, nullptr);
  EXPECT_EQ(StronyPdf(pdf), 10);
  KoniecProgramu();
}

TEST_F(WydrukBezEkranu, OknoRobiBitmapyDopieroDlaPierwszegoFormularza) {
  PrzygotujProgram();
  int zrobione = 0;
  // No set named: the program starts with an empty window, which closes itself offscreen.
  const int kod = uruchom({}, PolaczLiczacBitmapy(zrobione));
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(zrobione, 0);
  KoniecProgramu();

  PrzygotujProgram();
  zrobione = 0;
  EXPECT_EQ(uruchom({QV_PRZYKLADY "/pit37-jedna-osoba.pit"}, PolaczLiczacBitmapy(zrobione)), 0);
  // The set's main return was shown on opening: its bitmaps were made, once.
  EXPECT_EQ(zrobione, 1);
  KoniecProgramu();
}

// The unattended print takes the set as the opening's recompute left it: the set is recomputed
// whole once, not again before the pages, and prints the same pages.
TEST_F(WydrukBezEkranu, PdfPrzeliczaZestawRazPrzyOtwarciu) {
  for (const char* probka : {"/pit37-malzonkowie.pit", "/pit36-malzonkowie.pit", "/pit38-akcje-dywidendy.pit"}) {
    SCOPED_TRACE(probka);
    PrzygotujProgram();
    const std::string pdf = katalog / "wydruk.pdf";
    int zrobione = 0;
    const int kod = uruchom({"-pdf", pdf, std::string(QV_PRZYKLADY) + probka}, PolaczLiczacBitmapy(zrobione));
    EXPECT_EQ(kod, kPdfWydrukowany);
    const auto* z = dynamic_cast<const ZestawienieAplikacji*>(Stan().oAktywneZestawienie.get());
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->zestaw().PrzeliczeniaCalosci(), 1u);
    EXPECT_GT(StronyPdf(pdf), 0);
    KoniecProgramu();
  }
}

// What the print may take as computed is the opening's recompute with nothing changed since:
// an edit in the window ends it, and so does another set put in its place, so a print after
// them recomputes.
TEST_F(WydrukBezEkranu, PrzeliczenieOtwarciaKonczyKazdaZmiana) {
  PrzygotujProgram();
  std::vector<bool> przeliczony;
  const int kod = uruchom({QV_PRZYKLADY "/pit37-jedna-osoba.pit"}, [&przeliczony](StanProgramu& s, Okno& okno) {
    PolaczCzesciProgramu(s, okno);
    // Queued before the offscreen window's closing: the set is open by then.
    QTimer::singleShot(0, &okno, [&s, &przeliczony] {
      auto& ser = static_cast<SerializatorAplikacji&>(*s.Serializator).serializator();
      przeliczony.push_back(ser.PrzeliczonyPoOtwarciu());
      // What an edit of a field tells the set.
      ser.zestawieniePtr()->ZmienionoPoObliczeniu();
      przeliczony.push_back(ser.PrzeliczonyPoOtwarciu());
      ASSERT_TRUE(ser.Otworz(QV_PRZYKLADY "/pit37-jedna-osoba.pit"));
      przeliczony.push_back(ser.PrzeliczonyPoOtwarciu());
      ser.ZastapZestawienie(std::make_shared<FormularzZestawienie>());
      przeliczony.push_back(ser.PrzeliczonyPoOtwarciu());
    });
  });
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(przeliczony, (std::vector<bool>{true, false, true, false}));
  KoniecProgramu();
}

}  // namespace
}  // namespace qv
