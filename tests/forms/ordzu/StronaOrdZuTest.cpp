// The ORD-ZU page: its fields where the form has them, its printed layout, and the fields
// landing in the boxes drawn for them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/other/ordzu/strony/StronaOrdZu.h"
#include "platform/draw/Kolor.h"
#include "platform/draw/PlotnoNagrywane.h"

namespace qv::test {
namespace {

// Draws the page without a window: the form paints into a recording bitmap, and the tests search
// its text log. The form environment is global and holds the address of this fixture's bitmap, so
// it is reset before each test and again in TearDown, while the bitmap still exists.
class StronaOrdZuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    STAN().Resetuj();
    SRODOWISKOFORMULARZY().Resetuj();
    // RysunekStrony looks for this same grey in the log.
    SRODOWISKOFORMULARZY().FormSzary = Kolor::rgb(217, 217, 217);
    SRODOWISKOFORMULARZY().oBitmap = &bitmapa;
  }
  void TearDown() override {
    STAN().Resetuj();
    SRODOWISKOFORMULARZY().Resetuj();
  }
  // The whole page drawn into the recorder in form units.
  std::string Rysunek(Formularz& f) {
    f.wX = 2100;
    f.wY = 2950;
    f.Rysuj(bitmapa.plotno(), okno, false, true, {0, 0}, {2122, 2972}, true);
    // The log comes from the bitmap, not from okno, although both are handed to Rysuj.
    return bitmapa.plotno().tekstLogu();
  }
  BitmapaNagrywana bitmapa{"oBitmap", {2100, 2950}};
  PlotnoNagrywane okno{"okno"};
};

// Collects the filled rectangles of a log. "wypelnij 235,300 1930,1775" gives x1 = 235, y1 = 300,
// x2 = 1930, y2 = 1775; outlines ("ramka") and lines are passed over.
std::vector<Prostokat> Wypelnione(const std::string& log) {
  std::vector<Prostokat> r;
  std::istringstream we(log);
  for (std::string linia; std::getline(we, linia);) {
    if (linia.rfind("wypelnij ", 0) != 0) continue;
    // 9 is the length of "wypelnij " with its space; c below swallows the commas.
    std::istringstream l(linia.substr(9));
    Prostokat p;
    char c;
    l >> p.x1 >> c >> p.y1 >> p.x2 >> c >> p.y2;
    // The bitmap cleared before drawing is no box of the form.
    if (p.x1 > 0) r.push_back(p);
  }
  return r;
}

TEST_F(StronaOrdZuTest, PolaStronyTamGdzieNaFormularzu) {
  struct Wiersz {
    int pole;
    ParaFormy pos, size, ramka, ramkaRozmiar;
    TypPola typ;
  };
  // Sample fields; the loop after the table covers all 23. Fields 2 and 3 share one place because
  // NIP and PESEL are alternatives. In the text rows the frame is 10 units wider on each side:
  // field 7 starts at 255 with width 810, its frame at 245 with width 830. The justification lines
  // step down by 50, from 1700 for field 15 to 1300 for field 23, since y grows upwards.
  const std::vector<Wiersz> tabela{
      {1, {175, 2700}, {1060, 36}, {170, 2710}, {1080, 19}, TypPola::NiepotrzebneSkreslic},
      {2, {185, 2660}, {1060, 40}, {175, 2658}, {1080, 42}, TypPola::Nip},
      {3, {185, 2660}, {1060, 40}, {175, 2658}, {1080, 42}, TypPola::Pesel},
      {6, {185, 2580}, {1060, 40}, {175, 2578}, {1080, 42}, TypPola::Pesel},
      {7, {255, 2135}, {810, 50}, {245, 2135}, {830, 50}, TypPola::Tekst},
      {8, {1105, 2135}, {805, 50}, {1095, 2135}, {825, 50}, TypPola::Tekst},
      {9, {255, 2055}, {810, 50}, {245, 2055}, {830, 50}, TypPola::DataDzienna},
      {12, {1105, 1925}, {805, 50}, {1095, 1925}, {825, 50}, TypPola::Tekst},
      {13, {255, 1845}, {810, 50}, {245, 1845}, {830, 50}, TypPola::DataDzienna},
      {14, {1105, 1845}, {805, 50}, {1095, 1845}, {825, 50}, TypPola::Tekst},
      {15, {255, 1700}, {1655, 50}, {245, 1700}, {1675, 50}, TypPola::Tekst},
      {23, {255, 1300}, {1655, 50}, {245, 1300}, {1675, 50}, TypPola::Tekst},
  };
  auto f = ZrobOrdZU(true);
  ASSERT_EQ(f->ilPole(), 23);
  for (const Wiersz& w : tabela) {
    const CPole* p = f->Pole(w.pole);
    ASSERT_NE(p, nullptr) << w.pole;
    EXPECT_EQ(p->pos, w.pos) << w.pole;
    EXPECT_EQ(p->size, w.size) << w.pole;
    EXPECT_EQ(p->_pos, w.ramka) << w.pole;
    EXPECT_EQ(p->_size, w.ramkaRozmiar) << w.pole;
    EXPECT_EQ(p->typ, w.typ) << w.pole;
  }
  for (int n = 1; n <= 23; ++n) {
    EXPECT_EQ(f->Pole(n)->tresc, "") << n;
    EXPECT_EQ(f->Pole(n)->sumator, 0) << n;
    EXPECT_TRUE(f->Pole(n)->lDrukuj) << n;
    // Fields 16 to 23 continue field 15, the first justification line; the others have no main
    // field.
    EXPECT_EQ(f->Pole(n)->nrPolaGlownego, n >= 16 ? 15 : 0) << n;
  }
  EXPECT_EQ(f->Pole(7)->dl, Liczba(200));
  EXPECT_EQ(f->Pole(23)->dl, Liczba(200));
}

TEST_F(StronaOrdZuTest, PodmiotDrugiEdytowalnyTylkoDlaMalzonkow) {
  for (bool lDwa : {false, true}) {
    auto f = ZrobOrdZU(lDwa);
    for (int n = 1; n <= 23; ++n) {
      // Fields 4 to 6 are position 2 (kind, NIP, PESEL) and 11 to 14 are positions 9 to 12. Field
      // 11 is therefore editable only with lDwa true, field 7 in both cases.
      const bool podmiot2 = (n >= 4 && n <= 6) || (n >= 11 && n <= 14);
      EXPECT_EQ(f->Pole(n)->editable, !podmiot2 || lDwa) << n << (lDwa ? " para" : " jedna osoba");
    }
  }
}

TEST_F(StronaOrdZuTest, RysunekStrony) {
  auto f = ZrobOrdZU(false);
  const std::string log = Rysunek(*f);
  for (const char* tekst : {"\"ORD-ZU\"", "\"UZASADNIENIE PRZYCZYN KOREKTY DEKLARACJI\"", "\"3. Nr dokumentu\"",
                            "\"4. Status\"", "\"A. DANE IDENTYFIKACYJNE\"", "\"A.1. DANE IDENTYFIKACYJNE PODMIOTU 1\"",
                            "\"A.2. DANE IDENTYFIKACYJNE PODMIOTU 2\"", "\"12. REGON *\"",
                            "\"B. UZASADNIENIE PRZYCZYN ZŁOŻENIA KOREKTY\"", "\"13. Treść uzasadnienia\"", "\"(3)\"",
                            "\"1/1\"", "\"ZAZAZO\""})
    EXPECT_NE(log.find(tekst), std::string::npos) << tekst;
  // The office's grey box, the footer box and its divider, the body frame.
  EXPECT_NE(log.find("kolory rgb(217,217,217),rgb(217,217,217)\nwypelnij 1265,2575 1930,2735\n"), std::string::npos);
  EXPECT_NE(log.find("ramka 1580,230 1930,268\n"), std::string::npos);
  EXPECT_NE(log.find("linia 1820,230 1820,270\n"), std::string::npos);
  EXPECT_NE(log.find("ramka 165,300 1930,2350\n"), std::string::npos);
  // Box 13 holds the nine lines: from 300 up to the section heading at 1775.
  EXPECT_NE(log.find("wypelnij 235,300 1930,1775\n"), std::string::npos);

  // Every field of positions 5 to 13 lies inside a box drawn for it, and no box holds two of
  // positions 5 to 12.
  const std::vector<Prostokat> ramki = Wypelnione(log);
  // One counter for each filled box, in the order of ramki.
  std::vector<int> wRamce(ramki.size(), 0);
  // Page fields 7 to 14 are positions 5 to 12, and 15 to 23 are the nine lines of position 13.
  for (int n = 7; n <= 23; ++n) {
    const CPole& p = *f->Pole(n);
    bool jest = false;
    for (std::size_t i = 0; i < ramki.size(); ++i) {
      const Prostokat& r = ramki[i];
      // The field's frame is tested, not its text area, and edges may touch. Field 15 spans 245 to
      // 1920 across and 1700 to 1750 upwards, so it fits the box 235,300 to 1930,1775.
      if (p._pos.x >= r.x1 && p._pos.y >= r.y1 && p._pos.x + p._size.x <= r.x2 && p._pos.y + p._size.y <= r.y2) {
        jest = true;
        // The justification lines are not counted, as all nine belong in one box.
        if (n <= 14) ++wRamce[i];
      }
    }
    EXPECT_TRUE(jest) << "pole " << n;
  }
  // Zero is allowed: some fills, such as the office's grey box, hold none of these fields.
  for (int ile : wRamce) EXPECT_LE(ile, 1);
}

TEST_F(StronaOrdZuTest, WydrukZawieraTresciPol) {
  auto f = ZrobOrdZU(false);
  f->Pole(15)->tresc = "Błąd w kwocie przychodu";
  f->Pole(7)->tresc = "Kowalska";
  PlotnoNagrywane druk{"druk"};
  druk.udawaj(false, true);
  // The same recorder serves as both canvases, so the log catches the text whichever one Rysuj
  // writes to. The contents must be set before this call.
  f->Rysuj(druk, druk, true, false, {0, 0}, {2040, 2910}, true);
  const std::string log = druk.tekstLogu();
  EXPECT_NE(log.find("\"Błąd w kwocie przychodu\""), std::string::npos);
  EXPECT_NE(log.find("\"Kowalska\""), std::string::npos);
  EXPECT_NE(log.find("\"1/1\""), std::string::npos);
}

}  // namespace
}  // namespace qv::test
