// The pages of PIT/D and PIT-2K drawn on the recording canvas: every field in its printed
// box, the position numbers, the fields' kinds and switches, and the change handling.
#include <gtest/gtest.h>

#include <sstream>

#include "SrodowiskoPitD.h"
#include "forms/attachments/pitd/strony/StronyPitD.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "platform/draw/PlotnoNagrywane.h"

namespace qv::test {
namespace {

// Reads the recorder's text log back as geometry: Rysuj fills the log, Ramki turns it into boxes,
// and KazdePoleWRamce and Numery check fields and captions against those boxes.
class StronyPitD : public PitDTest {
 protected:
  // Draws the page into the recorder, one form unit to one logged unit.
  void Rysuj(Formularz& f) {
    // Without clearing, the boxes of a page drawn earlier would be found again.
    plotno.wyczysc();
    f.X = 0;
    f.Y = 0;
    f.wX = f.pX;
    f.wY = f.pY;
    f.oPSForm = &plotno;
    f.Tlo(f);
  }
  // The position boxes drawn: a fill, its outline and its caption (the shaded body excluded).
  struct Ramka {
    double x1, y1, x2, y2;
    std::string podpis;
  };
  std::vector<Ramka> Ramki() const {
    std::vector<Ramka> r;
    std::vector<std::string> log;
    // Colour and font entries are dropped so that a box's fill, outline and caption become
    // neighbours in the list.
    for (const std::string& l : plotno.log())
      if (l.rfind("kolory ", 0) != 0 && l.rfind("czcionka ", 0) != 0) log.push_back(l);
    for (std::size_t i = 0; i + 2 < log.size(); ++i) {
      if (log[i].rfind("wypelnij ", 0) != 0 || log[i + 1].rfind("ramka ", 0) != 0) continue;
      // Skips the nine characters of "wypelnij " and reads two corners: "10,20 110,80" gives x1
      // 10, y1 20, x2 110, y2 80, with c taking the commas.
      std::istringstream we(log[i].substr(9));
      Ramka k;
      char c;
      we >> k.x1 >> c >> k.y1 >> k.x2 >> c >> k.y2;
      // Anything taller than 400 units is the shaded body; keeping it would let a misplaced field
      // pass as being inside a box.
      if (k.y2 - k.y1 > 400) continue;
      // The caption is the text between the first two quotation marks. A box with no text after it
      // is kept with an empty caption, since fields may still lie in it.
      if (log[i + 2].rfind("tekst ", 0) == 0) {
        const auto a = log[i + 2].find('"');
        k.podpis = log[i + 2].substr(a + 1, log[i + 2].find('"', a + 1) - a - 1);
      }
      r.push_back(k);
    }
    return r;
  }
  // A field passes if its whole rectangle fits in at least one box, edges included. Needs a page
  // already drawn with Rysuj.
  void KazdePoleWRamce(Formularz& f) {
    const auto ramki = Ramki();
    for (int n = 1; n <= f.ilPole(); ++n) {
      const CPole* p = f.Pole(n);
      ASSERT_NE(p, nullptr) << n;
      if (p->typ == TypPola::NiepotrzebneSkreslic) continue;  // the caption of its box
      bool w = false;
      for (const Ramka& r : ramki)
        w = w || (p->pos.x >= r.x1 && p->pos.y >= r.y1 && p->pos.x + p->size.x <= r.x2 && p->pos.y + p->size.y <= r.y2);
      EXPECT_TRUE(w) << "pole " << n << " " << p->pos.x << "," << p->pos.y;
    }
  }
  // Keeps each caption up to its first dot, so "10. Kwota" gives "10."; captions without a dot are
  // left out. The result is in drawing order, so the tests check the order as well as the numbers.
  std::vector<std::string> Numery() const {
    std::vector<std::string> n;
    for (const Ramka& r : Ramki())
      if (r.podpis.find('.') != std::string::npos) n.push_back(r.podpis.substr(0, r.podpis.find('.') + 1));
    return n;
  }
  PlotnoNagrywane plotno{"strona"};
};

// Od(4, 3) gives "4.", "5.", "6.".
std::vector<std::string> Od(int od, int ile) {
  std::vector<std::string> v;
  for (int i = 0; i < ile; ++i) v.push_back(std::to_string(od + i) + ".");
  return v;
}

TEST_F(StronyPitD, Strona1) {
  auto f = ZrobPitD();
  ASSERT_EQ(f->ilPole(), 27);
  Rysuj(*f);
  KazdePoleWRamce(*f);
  // Page 1 prints numbers 3 to 22 and page 2 continues with 23 to 35.
  std::vector<std::string> numery = {"3."};
  for (const auto& n : Od(4, 19)) numery.push_back(n);
  EXPECT_EQ(Numery(), numery);
  EXPECT_FALSE(f->Pole(7)->editable);
  EXPECT_FALSE(f->Pole(25)->editable);
  EXPECT_TRUE(f->Pole(7)->pola);
  EXPECT_EQ(f->Pole(14)->sumator, 1);
  for (int n = 15; n <= 27; ++n) EXPECT_EQ(f->Pole(n)->sumator, 0) << n;
  EXPECT_EQ(f->Pole(23)->_pos, (ParaFormy{1640, 835}));
  EXPECT_EQ(f->Pole(23)->_size, (ParaFormy{280, 100}));
  EXPECT_EQ(f->Pole(21)->pos, (ParaFormy{600, 885}));
  EXPECT_EQ(f->Pole(22)->pos, (ParaFormy{600, 835}));
  EXPECT_EQ(f->Pole(27)->pos, (ParaFormy{1650, 460}));
  EXPECT_NE(plotno.tekstLogu().find("\"PIT/D\""), std::string::npos);
  // Page 1 of 2: the page-number box at the right.
  EXPECT_NE(plotno.tekstLogu().find("ramka 1530,200 1930,240"), std::string::npos);
  EXPECT_NE(plotno.tekstLogu().find("\"/2\""), std::string::npos);
}

TEST_F(StronyPitD, Strona2) {
  auto f = ZrobPitD_2();
  ASSERT_EQ(f->ilPole(), 13);
  Rysuj(*f);
  KazdePoleWRamce(*f);
  EXPECT_EQ(Numery(), Od(23, 13));
  // On this page field n holds position n + 22. Field 7 is position 29, the sum of positions 27
  // and 28, so it cannot be typed.
  for (int n = 1; n <= 13; ++n) EXPECT_EQ(f->Pole(n)->editable, n != 7) << n;
  EXPECT_EQ(f->Pole(5)->_pos, (ParaFormy{1640, 2240}));
  EXPECT_EQ(f->Pole(13)->pos, (ParaFormy{1700, 1460}));
  EXPECT_NE(plotno.tekstLogu().find("ramka 165,200 565,240"), std::string::npos);
}

TEST_F(StronyPitD, StronaPit2K) {
  auto f = ZrobPit2K(false);
  ASSERT_EQ(f->ilPole(), 23);
  Rysuj(*f);
  KazdePoleWRamce(*f);
  std::vector<std::string> numery = Od(3, 16);
  EXPECT_EQ(Numery(), numery);
  for (int n : {4, 5, 6, 10, 11, 12}) EXPECT_FALSE(f->Pole(n)->editable) << n;
  for (int n = 13; n <= 16; ++n) {
    EXPECT_EQ(f->Pole(n)->typ, TypPola::Ptaszek);
    EXPECT_EQ(f->Pole(n)->tresc, "0");
  }
  // The factory's argument decides whether field 11 can be edited; with false, as above, it is
  // locked.
  EXPECT_TRUE(ZrobPit2K(true)->Pole(11)->editable);
  EXPECT_EQ(f->Pole(23)->_size, (ParaFormy{675, 60}));
}

TEST_F(StronyPitD, Pit2KPolaWyboruJakJedenWybor) {
  Zestaw({.sklada = 1, .pit37_1 = true, .pit2K = true});
  STRONY().UstawFilosc(1);
  auto f = ZrobPit2K(false);
  f->nr = 1;
  STRONY().UstawStrone(1, f);
  STAN().UstawAktywnyFormularzDane(&Pit2K());
  UaktualnijFormularz(Pit2K());
  // The first option is ticked although the test entered nothing.
  ASSERT_EQ(f->Pole(13)->tresc, "1");
  // Levels the previous content with the visible one, so that the field changed next is the only
  // one that differs.
  for (int n = 1; n <= 23; ++n) f->Pole(n)->poptresc = f->Pole(n)->trescwidoczna();
  f->Pole(14)->tresc = "1";
  // Fields 13 to 16 are position 9, sub-fields 1 to 4, so ticking field 14 sets sub-field 2 and
  // must clear sub-field 1.
  ZmianaPit2K(1, 14);
  EXPECT_EQ(Pit2K().Pole(9, 1), "0");
  EXPECT_EQ(Pit2K().Pole(9, 2), "1");
  EXPECT_EQ(Pit2K().Pole(9, 3), "0");
  EXPECT_EQ(Pit2K().Pole(9, 4), "0");
  // A ticked box cannot be cleared by changing it.
  for (int n = 1; n <= 23; ++n) f->Pole(n)->poptresc = f->Pole(n)->trescwidoczna();
  f->Pole(14)->tresc = "0";
  ZmianaPit2K(1, 14);
  // The handler has to restore the tick on the page too, not only keep it in the form's data, or
  // the two would disagree.
  EXPECT_EQ(f->Pole(14)->tresc, "1");
  EXPECT_EQ(Pit2K().Pole(9, 2), "1");
}

TEST_F(StronyPitD, ZmianaPitDPrzejmujeIPrzelicza) {
  Zestaw({.sklada = 1, .pit37_1 = true});
  STRONY().UstawFilosc(2);
  auto s1 = ZrobPitD();
  auto s2 = ZrobPitD_2();
  s1->nr = 1;
  s2->nr = 2;
  STRONY().UstawStrone(1, s1);
  STRONY().UstawStrone(2, s2);
  STAN().UstawAktywnyFormularzDane(&PitD());
  UaktualnijFormularz(PitD());
  // Both pages are levelled, since an edit on one may change fields on the other.
  for (auto* f : {s1.get(), s2.get()})
    for (int n = 1; n <= f->ilPole(); ++n) f->Pole(n)->poptresc = f->Pole(n)->trescwidoczna();
  s2->Pole(5)->tresc = "12000";  // position 27
  ZmianaPitD_2(2, 5);
  // 12000 is cut to the cap of 11340; position 28 is empty, so the sum in position 29 is 11340.00
  // and the handler writes it back to the page.
  EXPECT_EQ(PitD().W(27), L("11340"));
  EXPECT_EQ(s2->Pole(7)->tresc, "11340.00");  // position 29 on the page
  s1->Pole(14)->tresc = "100";  // position 10
  ZmianaPitD(1, 14);
  // Only PIT-37 is filed, so its column takes the whole 100 of position 10.
  EXPECT_EQ(s1->Pole(16)->tresc, "100.00");  // position 12
}

}  // namespace
}  // namespace qv::test
