/*
 * Checks the model behind the e-declaration window, EDeklaracjaInterfejs, without opening a
 * window. Rows and cells are added by hand or by Wypelnij, then read back through Wiersze() or, as
 * computed rectangles, from Uklad(width, height). Coordinates from Uklad run upwards from the
 * bottom edge, so the first row has the highest y. The last test goes through EDeklaracja::Uwagi
 * and a callback set with UstawOkno.
 */
#include "edecl/EDeklaracjaInterfejs.h"
#include "tests/edecl/Pomocnicze.h"

namespace qv::test {
namespace {

class Interfejs : public EDeklaracjaTestBaza {
 protected:
  // The callback of the last test captures its local variables by reference. Left installed after
  // that test, it would write to dead variables as soon as something opened the window again.
  void TearDown() override {
    EDeklaracjaInterfejs::UstawOkno(nullptr);
    EDeklaracjaTestBaza::TearDown();
  }
};

TEST_F(Interfejs, PierwszaKomorkaTworzyWierszSwojegoRodzaju) {
  EDeklaracja e;
  EDeklaracjaInterfejs a(e), b(e);
  // A cell added while there is no row opens one of its own kind: 30 high for a field, 15 for a
  // caption.
  a.DodajPole(20, 100, "x");
  b.DodajOpis(20, "x");
  EXPECT_EQ(a.Wiersze().at(0).nWysokosc, 30);
  EXPECT_EQ(b.Wiersze().at(0).nWysokosc, 15);
  a.NowyWierszPola(false).NowyWierszOpisu(true);
  EXPECT_EQ(a.Wiersze().at(1).nWysokosc, 20);
  EXPECT_EQ(a.Wiersze().at(2).nWysokosc, 25);
}

TEST_F(Interfejs, UkladWierszyPaskaIPrzycisku) {
  EDeklaracja e;
  EDeklaracjaInterfejs okno(e);
  okno.NowyWierszPola().DodajOpis(20, "NIP").DodajPole(140, 100, "123");
  UkladInterfejsu u = okno.Uklad(600, 600);
  // Fits: no scroll bar, the inner panel fills the container, the first row at its top.
  EXPECT_FALSE(u.pasek);
  EXPECT_EQ(u.wnetrze.h, u.zewnetrze.h);
  // Both cells are centred in the 30-high row: the 15-high caption has its bottom edge 30 - 7.5 =
  // 22.5 below the top, the 20-high field 30 - 5 = 25.
  const double gora = u.wnetrze.h;
  EXPECT_DOUBLE_EQ(u.komorki[0].miejsce.y, gora - 22.5);  // caption level with the field
  EXPECT_DOUBLE_EQ(u.komorki[1].miejsce.y, gora - 25);
  EXPECT_DOUBLE_EQ(u.przyciskZamknij.x, 600.0 / 2 - 50);
  EXPECT_DOUBLE_EQ(u.przyciskZamknij.y, 10);
  EXPECT_DOUBLE_EQ(u.wstep[0].first.y, 575);
  EXPECT_DOUBLE_EQ(u.wstep[2].first.y, 545);

  // One unit taller than the container: a scroll bar with the range 1 to 1.
  EDeklaracjaInterfejs dlugie(e);
  const double h = okno.Uklad(600, 600).zewnetrze.h;  // 490
  dlugie.NowyWiersz(h + 1);
  UkladInterfejsu d = dlugie.Uklad(600, 600);
  ASSERT_TRUE(d.pasek);
  // The range starts at 1 and ends at the content height less the container height, 491 - 490 = 1.
  EXPECT_EQ(d.zakresOd, 1);
  EXPECT_EQ(d.zakresDo, 1);
  EXPECT_EQ(d.wnetrze.w, d.zewnetrze.w - 16);
  EXPECT_EQ(d.yWnetrza(d.zakresDo), 0);  // at the end the bottom edges meet
}

TEST_F(Interfejs, WierszeOsobyIAdresuZOznaczeniami) {
  EDeklaracja e;
  auto p = std::make_unique<EDeklaracjaOsobaFizyczna>();
  p->cRola = "Podatnik";
  auto o = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  o->nWyborNIPPESEL = 1;
  o->cPESEL = "123";
  o->cDataUrodzenia = "1985-02-01";
  o->cImiePierwsze = "Jan";
  p->oOsoba = std::move(o);
  p->oAdres = std::make_unique<EDeklaracjaAdres>();
  p->oAdres->Stworz();
  e.oPodmiot = std::move(p);
  EDeklaracjaInterfejs okno(e);
  okno.Wypelnij();
  // The identity rows start at index 2 and the address rows at 2 + 4 = 6. In the pairs read here
  // the captions stand in one row and their fields in the next.
  const auto& w = okno.Wiersze();
  // Empty caption row, role, identity (2 + 2 rows), Polish address (6 rows, no post office).
  ASSERT_EQ(w.size(), 2u + 4u + 6u);
  EXPECT_EQ(std::get<EDeklaracjaInterfejsOpis>(w[1].aPola[0]).cWartosc, "Podatnik");
  EXPECT_EQ(std::get<EDeklaracjaInterfejsOpis>(w[2].aPola[0]).cWartosc, "PESEL");
  const auto& pesel = std::get<EDeklaracjaInterfejsPole>(w[3].aPola[0]);
  EXPECT_EQ(pesel.cWartosc, "123");
  EXPECT_FALSE(pesel.lOK);
  EXPECT_TRUE(std::get<EDeklaracjaInterfejsPole>(w[3].aPola[1]).lOK);   // birth date
  EXPECT_TRUE(std::get<EDeklaracjaInterfejsPole>(w[5].aPola[0]).lOK);   // first name
  EXPECT_FALSE(std::get<EDeklaracjaInterfejsPole>(w[5].aPola[1]).lOK);  // empty surname
  const auto& kraj = std::get<EDeklaracjaInterfejsPole>(w[7].aPola[0]);
  EXPECT_EQ(kraj.cWartosc, "POLSKA");
  EXPECT_TRUE(std::get<EDeklaracjaInterfejsPole>(w[9].aPola[0]).lOK);  // street never marked
  EXPECT_EQ(w[10].aPola.size(), 1u);  // no "Poczta" caption
  EXPECT_EQ(w[11].aPola.size(), 1u);
}

TEST_F(Interfejs, UwagiIPodgladPrzezZainstalowaneOkno) {
  EDeklaracja e;
  e.Uwagi();
  ASSERT_EQ(komunikaty().size(), 1u);
  EXPECT_EQ(komunikaty()[0].tekst, "Do tej e-deklaracji nie ma żadnych uwag");

  std::vector<std::string> pokazane;
  bool trybUwag = false;
  // With a callback installed, Uwagi hands it the filled model in remarks mode, one caption per
  // remark in the order of aUwagi, and no message box is needed.
  EDeklaracjaInterfejs::UstawOkno([&](EDeklaracjaInterfejs& okno) {
    trybUwag = okno.lUwagi;
    for (const auto& w : okno.Wiersze())
      for (const auto& k : w.aPola)
        if (auto* o = std::get_if<EDeklaracjaInterfejsOpis>(&k)) pokazane.push_back(o->cWartosc);
  });
  e.aUwagi = {"Brak NIP", "Brak nazwiska"};
  e.Uwagi();
  EXPECT_TRUE(trybUwag);
  EXPECT_EQ(pokazane, e.aUwagi);
  EDeklaracjaInterfejs okno(e, true);
  EXPECT_EQ(okno.WysokoscOkna(), 300);
}

}  // namespace
}  // namespace qv::test
