// The whole page on screen and on paper, the redraw of changed fields, and fields by kind.
#include "Pomocnicze.h"

namespace qv::test {
namespace {

class FormularzRysowanieTest : public StronaTest {
 protected:
  PlotnoNagrywane& bitmapa() { return bitmapa_.plotno(); }
  static bool Zawiera(const PlotnoNagrywane& p, const std::string& linia) {
    for (const auto& l : p.log())
      if (l == linia) return true;
    return false;
  }
  static int Ile(const PlotnoNagrywane& p, const std::string& poczatek) {
    int n = 0;
    for (const auto& l : p.log()) n += l.rfind(poczatek, 0) == 0;
    return n;
  }
};

TEST_F(FormularzRysowanieTest, TransformacjaWydrukuZProporcjamiStrony) {
  auto f = StronaEkranowa(1);
  f->UstawPole(1, Pole({200, 200}, {300, 40}, "tylko na ekranie", TypPola::Tekst));
  f->Pole(1)->lDrukuj = false;
  f->aktPole = 1;
  f->X = 7;
  f->Y = 9;
  struct Stan {
    double X, Y, wX, wY;
  } widziany{};
  f->Tlo = [&](Formularz& s) { widziany = {s.X, s.Y, s.wX, s.wY}; };
  PlotnoNagrywane druk("druk", {2100, 2970});
  struct Przypadek {
    Rozmiar obszar;
    double wX, wY;  // before the margins are cut away
  } przypadki[] = {
      {{2040, 2910}, 2040, 2910},                  // within the band: stretched to the area
      {{3000, 2910}, 2910 * 2100.0 / 2950, 2910},  // too wide: narrowed to the page's aspect
      {{1000, 2910}, 1000, 1000 * 2950.0 / 2100},  // too narrow: lowered
  };
  for (const auto& p : przypadki) {
    druk.wyczysc();
    EXPECT_TRUE(f->Rysuj(druk, druk, true, false, {5, 3}, p.obszar, true));
    EXPECT_NEAR(widziany.X, 165 * p.wX / 2100 + 5, 1e-9);
    EXPECT_NEAR(widziany.wX, p.wX + 335 * p.wX / 2100, 1e-9);
    EXPECT_NEAR(widziany.Y, 200 * p.wY / 2950 + 3, 1e-9);
    EXPECT_NEAR(widziany.wY, p.wY + 350 * p.wY / 2950, 1e-9);
    EXPECT_EQ(Ile(druk, "tekst "), 0);  // the screen-only field is left out
  }
  // The print leaves the page as it was, except that no field is active any more.
  EXPECT_EQ(f->X, 7);
  EXPECT_EQ(f->Y, 9);
  EXPECT_EQ(f->wX, 800);
  EXPECT_EQ(f->wY, 1123);
  EXPECT_EQ(f->aktPole, 0);
  EXPECT_EQ(f->oPSForm, &druk);
  EXPECT_TRUE(okno_.log().empty());
}

TEST_F(FormularzRysowanieTest, EkranRysujeDoBitmapyIKopiujeWidocznaCzesc) {
  auto f = StronaEkranowa();
  f->Rysuj(bitmapa(), okno_, false, true, {0, 0}, {1000, 1300}, true);
  ASSERT_GE(bitmapa().log().size(), 4u);
  EXPECT_EQ(bitmapa().log()[0], "strona 800,1123");
  EXPECT_EQ(bitmapa().log()[2], "kolory 0,0");
  EXPECT_EQ(bitmapa().log()[3], "wypelnij 0,0 800,1123");
  // A window larger than the page shows the page once, one pixel in, above the scroll bar,
  // and clears what lies beside and beyond it: a larger page shown before (a landscape page
  // before a portrait one) leaves nothing behind.
  ASSERT_GE(okno_.log().size(), 4u);
  const auto& w = okno_.log();
  EXPECT_EQ(w[w.size() - 4], "kopiuj oBitmap 0,0,799,1122 -> 1,21,800,1143");
  EXPECT_EQ(w[w.size() - 3], "kolory -2,-2");
  EXPECT_EQ(w[w.size() - 2], "wypelnij 800,0 1000,1300");
  EXPECT_EQ(w[w.size() - 1], "wypelnij 0,1143 1000,1300");

  okno_.wyczysc();
  bitmapa().wyczysc();
  f->X = 30;
  f->Y = 400;
  f->Rysuj(bitmapa(), okno_, false, true, {0, 0}, {500, 600}, false);  // a paint request
  EXPECT_TRUE(bitmapa().log().empty());  // nothing rendered, only copied
  EXPECT_EQ(okno_.log().back(), "kopiuj oBitmap 30,400,508,978 -> 1,21,479,599");
}

TEST_F(FormularzRysowanieTest, PodczasWydrukuEkranTylkoKopiuje) {
  auto f = StronaEkranowa(1);
  f->UstawPole(1, Pole({200, 200}, {300, 40}, "1", TypPola::Kwota, -1));
  bool tlo = false;
  f->Tlo = [&](Formularz&) { tlo = true; };
  STAN().UstawWTrakcieDrukowania(true);
  EXPECT_FALSE(f->Rysuj(bitmapa(), okno_, false, true, {0, 0}, {1000, 1300}, true));
  EXPECT_FALSE(tlo);
  EXPECT_TRUE(bitmapa().log().empty());
  EXPECT_EQ(Ile(okno_, "kopiuj "), 1);
  f->Pole(1)->tresc = "2";
  EXPECT_FALSE(f->PrzerysujPola());
  EXPECT_FALSE(f->przerysuj);
  EXPECT_EQ(f->Pole(1)->poptresc, ".-.");
}

TEST_F(FormularzRysowanieTest, ArkuszSumatoraRysowanyBezPrzesuniec) {
  Formularz arkusz(0, 2100, 2950, 400, 300);
  arkusz.JestSum = true;
  arkusz.X = 55;
  arkusz.Y = 66;
  double x = -1, y = -1;
  arkusz.Tlo = [&](Formularz& s) {
    x = s.X;
    y = s.Y;
  };
  arkusz.Rysuj(bitmapaSum_.plotno(), bitmapa(), false, false, {10, 20}, {400, 300}, false, true);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(bitmapa().log().back(), "kopiuj oBitmapSum 0,0,400,300 -> 10,20,410,320");
}

TEST_F(FormularzRysowanieTest, PrzerysujPolaTylkoZmienione) {
  auto f = StronaEkranowa(2);
  f->UstawPole(1, Pole({200, 200}, {300, 40}, "", TypPola::Tekst));
  f->UstawPole(2, Pole({200, 300}, {300, 40}, "", TypPola::Tekst));
  f->nr = 1;
  bool wybrana = false;
  SRODOWISKOFORMULARZY().czyWybrana = [&](const Formularz&) { return wybrana; };
  f->Pole(1)->tresc = "nowy";
  EXPECT_TRUE(f->PrzerysujPola());  // a page whose tab is not shown: nothing marked or drawn
  EXPECT_FALSE(f->przerysuj);
  EXPECT_TRUE(f->PrzerysujPola(true, 0, false));
  EXPECT_FALSE(f->przerysuj);
  EXPECT_TRUE(f->PrzerysujPola(true, 0, true));  // mark only
  EXPECT_TRUE(f->przerysuj);
  EXPECT_TRUE(bitmapa().log().empty());
  wybrana = true;
  f->przerysuj = false;
  f->PrzerysujPola();
  EXPECT_TRUE(f->przerysuj);
  EXPECT_EQ(Ile(bitmapa(), "tekst "), 1);
  EXPECT_TRUE(Zawiera(bitmapa(), "tekst " + PlotnoNagrywane::liczba(200 * 800.0 / 2100) + "," +
                                      PlotnoNagrywane::liczba(200 * 1123.0 / 2950 + 40 * 1123.0 / 2950 / 5) +
                                      " \"nowy\""));
  EXPECT_EQ(f->Pole(1)->poptresc, "nowy");
  bitmapa().wyczysc();
  f->PrzerysujPola();  // nothing changed since
  EXPECT_EQ(Ile(bitmapa(), "tekst "), 0);
  f->PrzerysujPola(false, 1);  // a field named is redrawn anyway
  EXPECT_EQ(Ile(bitmapa(), "tekst "), 1);
  EXPECT_TRUE(okno_.log().empty());  // nothing reaches the window here
  SRODOWISKOFORMULARZY().oBitmap = nullptr;  // no form window: marked, drawn later
  f->przerysuj = false;
  f->Pole(2)->tresc = "zmiana";
  EXPECT_TRUE(f->PrzerysujPola());
  EXPECT_TRUE(f->przerysuj);
  EXPECT_EQ(f->Pole(2)->poptresc, "");
}

TEST_F(FormularzRysowanieTest, RamkaAktywnegoPolaWedlugRodzajuWejscia) {
  auto f = StronaWJednostkachFormy(1);
  f->UstawPole(1, Pole({100, 100}, {200, 50}, "5", TypPola::Kwota, -1));
  CPole& p = *f->Pole(1);
  struct Przypadek {
    bool editable;
    int sumator;
    bool blokuj, akcja, aktywne;
    std::string kolor;
  } przypadki[] = {
      {true, 0, false, false, true, "5"},  {false, 0, false, false, true, "3"}, {true, 2, false, false, true, "2"},
      {true, 2, true, false, true, "5"},   {false, 2, false, true, true, "4"},  {true, 0, false, false, false, "0"},
  };
  for (const auto& c : przypadki) {
    p.editable = c.editable;
    p.sumator = c.sumator;
    p.blokujSumator = c.blokuj;
    p.bWykonaj = c.akcja ? CPole::Akcja([](int, int, int) {}) : CPole::Akcja{};
    bitmapa().wyczysc();
    f->RysujPole(bitmapa(), okno_, {0, 0}, {3000, 4000}, 1, c.aktywne);
    EXPECT_TRUE(Zawiera(bitmapa(), "kolory " + c.kolor + ",-2")) << c.kolor;
    EXPECT_TRUE(Zawiera(bitmapa(), "ramka 100,100 299,149"));
  }
}

TEST_F(FormularzRysowanieTest, TrescPolaWedlugRodzaju) {
  test::ZestawienieTestowe zestaw;
  STAN().UstawAktywneZestawienie(&zestaw);
  auto f = StronaWJednostkachFormy(1);
  f->oPSForm = &bitmapa();
  f->PoleKursor = 2;
  const auto rysuj = [&](TypPola typ, std::string tresc, bool editable, bool aktywne) {
    f->UsunPole(1);
    f->UstawPole(1,
                 Pole({100, 100}, {600, 30}, std::move(tresc), typ, typ == TypPola::Kwota ? -1 : 40, false, editable));
    bitmapa().wyczysc();
    f->RysujPoleEx(1, aktywne, false);
    for (const auto& l : bitmapa().log())
      if (l.rfind("tekst ", 0) == 0) return l;
    return std::string("-");
  };
  // Kinds above 0 at the right edge; texts at the left; the cursor only when it may be typed.
  EXPECT_EQ(rysuj(TypPola::Kwota, "1234.5", true, false), "tekst 620,106 \"1 234.50\"");
  EXPECT_EQ(rysuj(TypPola::Tekst, "abc", true, false), "tekst 100,106 \"abc\"");
  EXPECT_EQ(rysuj(TypPola::Przygotowany, "abc", false, false), "tekst 100,106 \"abc\"");
  EXPECT_EQ(rysuj(TypPola::Kwota, "1234.5", true, true), "tekst 100,106 \"1 |234.5\"");
  EXPECT_EQ(rysuj(TypPola::Kwota, "1234.5", false, true), "tekst 620,106 \"1 234.50\"");
  zestaw.ekspert = true;  // expert mode shows the cursor in a computed field too
  EXPECT_EQ(rysuj(TypPola::Kwota, "1234.5", false, true), "tekst 100,106 \"1 |234.5\"");
  EXPECT_EQ(rysuj(TypPola::Ukryty, "ukryte", true, false), "-");
  STAN().UstawAktywneZestawienie(nullptr);
}

TEST_F(FormularzRysowanieTest, TrybPrzerysowaniaCzysciTloZwyklychPol) {
  auto f = StronaWJednostkachFormy(1);
  f->oPSForm = &bitmapa();
  f->UstawPole(1, Pole({100, 100}, {200, 20}, "2", TypPola::Wybor, 3));
  f->RysujPoleEx(1, false, true);
  EXPECT_EQ(Ile(bitmapa(), "wypelnij 100,100"), 0);  // tick boxes are not cleared first...
  EXPECT_TRUE(Zawiera(bitmapa(), "kolory 1,1"));     // ...but repaint their boxes
  EXPECT_TRUE(Zawiera(bitmapa(), "wypelnij 190,100 210,120"));
  f->Pole(1)->typ = TypPola::WyborTekst;
  bitmapa().wyczysc();
  f->RysujPoleEx(1, false, true);
  EXPECT_EQ(Ile(bitmapa(), "wypelnij "), 0);
  bitmapa().wyczysc();
  f->RysujPole(bitmapa(), okno_, {0, 0}, {3000, 4000}, 1, false);
  EXPECT_TRUE(Zawiera(bitmapa(), "wypelnij 100,100 299,119"));  // RysujPole fills it
  f->Pole(1)->typ = TypPola::Kwota;
  bitmapa().wyczysc();
  f->RysujPoleEx(1, false, true);
  EXPECT_EQ(bitmapa().log()[1], "wypelnij 100,100 299,119");
  f->Pole(1)->typ = TypPola::Ukryty;  // hidden: background and frame from RysujPole, no content
  bitmapa().wyczysc();
  f->RysujPole(bitmapa(), okno_, {0, 0}, {3000, 4000}, 1, false);
  EXPECT_TRUE(Zawiera(bitmapa(), "wypelnij 100,100 299,119"));
  EXPECT_EQ(Ile(bitmapa(), "tekst "), 0);
}

TEST_F(FormularzRysowanieTest, BrakujacePoleZglaszaneIPomijane) {
  auto f = StronaEkranowa(17);
  for (int i = 1; i <= 16; ++i) f->UstawPole(i, Pole({100, 100.0 + i * 50}, {300, 40}, "x", TypPola::Tekst));
  f->Rysuj(bitmapa(), okno_, false, true, {0, 0}, {1000, 1300}, true);
  ASSERT_EQ(komunikaty_->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty_->wpisy()[0].tekst, "Brak pola 17");
  EXPECT_EQ(Ile(bitmapa(), "tekst "), 16);
  f->RysujPoleEx(18, false, false);  // outside the slots: nothing, no notice
  EXPECT_EQ(komunikaty_->wpisy().size(), 1u);
}

TEST_F(FormularzRysowanieTest, PoleKopiowaneDoOknaTylkoWWidocznejCzesci) {
  auto f = StronaEkranowa(2);
  // Field 1 straddles the window's lower edge; field 2 lies wholly below the visible part.
  f->UstawPole(1, Pole({2100.0 / 8, 2950.0 * 500 / 1123}, {2100.0 / 4, 2950.0 * 100 / 1123}, "a", TypPola::Tekst));
  f->UstawPole(2, Pole({2100.0 / 8, 2950.0 * 100 / 1123}, {2100.0 / 4, 2950.0 * 100 / 1123}, "b", TypPola::Tekst));
  f->X = 0;
  f->Y = 550;  // 550 page pixels below the visible part
  const Rozmiar okno{622, 622};  // visible 600 x 600 inside the frame and the scroll bars
  f->RysujPole(bitmapa(), okno_, {0, 0}, okno, 1, false);
  EXPECT_EQ(okno_.log()[0], "kopiuj oBitmap 100,550,301,601 -> 101,21,302,72");
  EXPECT_EQ(f->X, 0);  // the window's offsets are back
  EXPECT_EQ(f->Y, 550);
  okno_.wyczysc();
  f->RysujPole(bitmapa(), okno_, {0, 0}, okno, 2, false);
  EXPECT_EQ(Ile(okno_, "kopiuj "), 0);
  EXPECT_GT(Ile(bitmapa(), "tekst "), 0);  // the bitmap still gets the whole field
}

TEST_F(FormularzRysowanieTest, ArkuszOtwartyNadStronaRysowanyDoJejBitmapy) {
  auto f = StronaEkranowa();
  Formularz arkusz(1, 2100, 2950, 400, 300);
  arkusz.UstawPole(1, Pole({100, 100}, {500, 200}, "12.50", TypPola::Kwota, -1));
  arkusz.JestSum = true;
  arkusz.XX = 50;
  arkusz.YY = 60;
  arkusz.wXX = 400;
  arkusz.wYY = 300;
  f->AktSum = true;
  f->FormSum = &arkusz;
  int tloStrony = 0;
  f->Tlo = [&](Formularz&) { ++tloStrony; };
  f->Rysuj(bitmapa(), okno_, false, true, {0, 0}, {1000, 1300}, true);
  EXPECT_EQ(tloStrony, 1);
  EXPECT_GT(Ile(bitmapaSum_.plotno(), "tekst "), 0);  // the sheet's lines in its own bitmap...
  EXPECT_TRUE(Zawiera(bitmapa(), "kopiuj oBitmapSum 0,0,400,300 -> 50,60,450,360"));  // ...put on the page
  EXPECT_EQ(Ile(okno_, "kopiuj oBitmap "), 1);
  // A paint request with the sheet open renders the sheet again, not the page.
  bitmapa().wyczysc();
  bitmapaSum_.plotno().wyczysc();
  f->Rysuj(bitmapa(), okno_, false, true, {0, 0}, {1000, 1300}, false);
  EXPECT_EQ(tloStrony, 1);
  EXPECT_GT(Ile(bitmapaSum_.plotno(), "tekst "), 0);
  EXPECT_EQ(Ile(bitmapa(), "kopiuj oBitmapSum"), 1);
  // On paper the sheet is left out.
  PlotnoNagrywane druk("druk", {2100, 2970});
  bitmapaSum_.plotno().wyczysc();
  f->Rysuj(druk, druk, true, false, {0, 0}, {2040, 2910}, true);
  EXPECT_TRUE(bitmapaSum_.plotno().log().empty());
  // One line of the sheet redrawn: the whole sheet bitmap goes onto the page bitmap.
  bitmapa().wyczysc();
  arkusz.RysujPole(bitmapaSum_.plotno(), bitmapa(), {50, 60}, {400, 300}, 1, true, true);
  EXPECT_TRUE(Zawiera(bitmapa(), "kopiuj oBitmapSum 0,0,400,300 -> 50,60,450,360"));
  EXPECT_EQ(arkusz.X, 0);
  EXPECT_EQ(arkusz.Y, 0);
}

TEST_F(FormularzRysowanieTest, RysowanieTylkoPolRodzaju23) {
  auto f = StronaWJednostkachFormy(2);
  f->oPSForm = &bitmapa();
  f->UstawPole(1, Pole({100, 100}, {200, 30}, "abc", TypPola::Tekst));
  f->UstawPole(2, Pole({100, 200}, {200, 30}, "0", TypPola::NiepotrzebneSkreslic));
  f->Pole(2)->aNiepotrzebneSkreslic = std::vector<std::string>{"", "NIP", " / ", "PESEL"};
  f->RysujPoleEx(1, false, false, true);
  EXPECT_TRUE(bitmapa().log().empty());
  f->RysujPoleEx(2, false, false, true);
  EXPECT_EQ(Ile(bitmapa(), "linia "), 1);  // PESEL struck out
}

}  // namespace
}  // namespace qv::test
