// The form window's lifecycle, showing and scrolling, and field selection.
#include <gtest/gtest.h>

#include "Srodowisko.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv {
namespace {

TEST(OknoFormularza, SkalaFormularzaWedlugPulpitu) {
  struct W {
    double szerokosc, dpi, skala;
  };
  for (const W w : {W{1024, 1, 1.0}, W{1025, 1, 1.2}, W{1920, 3, 3.0}, W{800, 2, 2.0}}) {
    test::Srodowisko s;
    STAN().UstawAktywnyFormularzDane(&s.dane());
    OKNO().SzerokoscPulpitu = w.szerokosc;
    OKNO().nScale = w.dpi;
    ASSERT_TRUE(OKNO().InicjalizacjaFormularza());
    EXPECT_DOUBLE_EQ(SRODOWISKOFORMULARZY().FormSkala, w.skala) << w.szerokosc << " " << w.dpi;
  }
}

TEST(OknoFormularza, BezDanychNicSieNieZmienia) {
  test::Srodowisko s;
  s.zestawienie.formularze.clear();
  EXPECT_FALSE(test::UruchomTestowy(0));
  EXPECT_FALSE(STAN().JestFormularz());
  EXPECT_EQ(SRODOWISKOFORMULARZY().FormSkala, 1);
  EXPECT_FALSE(OKNO().oScrH);
  EXPECT_FALSE(STAN().TypFormularza());
  // A set that is not initialised stops before anything is activated.
  s.zestawienie.formularze.push_back(std::make_unique<FormularzDane>(&s.zestawienie, 1, "PIT37"));
  s.zestawienie.zainicjalizowany = false;
  EXPECT_FALSE(test::UruchomTestowy(0));
}

TEST(OknoFormularza, ZamkniecieIPonowneOtwarcie) {
  test::Srodowisko s;
  int zapisy = 0;
  ASSERT_TRUE(test::UruchomTestowy(0));
  OKNO().ZakonczIZapiszForm = [&] { return ++zapisy; };
  EXPECT_EQ(s.zakladki->tytul, "PIT-37");
  EXPECT_EQ(SRODOWISKOFORMULARZY().FormKolor, Kolor::rgb(220, 199, 182));
  EXPECT_EQ(s.F(2).nr, 2);
  EXPECT_EQ(s.F(2).nrmax, 2);
  Zaznacz(s.F(1), 2, 1);
  s.P(1, 2).tresc = "12.3";
  s.zakladki->UstawAktywna(2);  // the page left passes its field into the data
  EXPECT_EQ(s.dane().Pole(2), "12.30");
  Zaznacz(s.F(2), 1, 2);
  s.P(2, 1).tresc = "7";  // still being typed: the shown page passes it in first
  test::LICZNIK().zmiany.clear();
  // Opening again closes first: every page through its change block, the hook, the tabs.
  OKNO().UruchomFormularzAktualny();
  EXPECT_EQ(zapisy, 1);
  ASSERT_GE(test::LICZNIK().zmiany.size(), 2u);
  EXPECT_EQ(test::LICZNIK().zmiany[0], std::make_pair(2, 1));
  EXPECT_EQ(test::LICZNIK().zmiany[1], std::make_pair(1, 2));
  EXPECT_EQ(s.dane().Pole(5), "7");
  EXPECT_EQ(s.P(1, 2).tresc, "12.30");  // the new pages show the data
  EXPECT_EQ(s.P(2, 2).tresc, "19.30");
  // No form open: closing only clears the flag.
  OKNO().ZamknijOkno();
  test::LICZNIK().zmiany.clear();
  OKNO().ZakonczenieFormularza();
  EXPECT_TRUE(test::LICZNIK().zmiany.empty());
  EXPECT_EQ(zapisy, 1);
}

// A field's check runs once the form is up and shown, with its page and slot.
TEST(OknoFormularza, SprawdzeniePolaPoOtwarciu) {
  test::Srodowisko s;
  std::vector<std::pair<int, int>> wywolania;
  bool pokazany = false;
  test::LICZNIK().poOtwarciu = [&](int strona, int, int pole) {
    wywolania.push_back({strona, pole});
    pokazany = OknoFormularza::Strona(1) != nullptr && s.zakladki->tytul == "PIT-37";
  };
  ASSERT_TRUE(test::UruchomTestowy(0));
  EXPECT_EQ(wywolania, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_TRUE(pokazany);
  test::LICZNIK().poOtwarciu = nullptr;
}

TEST(OknoFormularza, UruchomFormularzAktualnyWedlugTypu) {
  test::Srodowisko s;
  std::vector<std::tuple<int, std::optional<int>, std::optional<int>>> wywolania;
  auto zapisz = [&](int k, std::optional<int> d, std::optional<int> n) {
    wywolania.emplace_back(k, d, n);
    return true;
  };
  auto& o = OKNO();
  // The form types with a module row of their own: PIT/B (6) and PIT-38 (13).
  for (const char* kod : {"PITB", "PIT38"}) {
    ModulFormularza m = qv::test::WierszZastepczy(kod, [](FormularzDane&) {});
    m.UruchomAktualny = zapisz;
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  }
  o.UruchomFormularzAktualny();  // no type yet
  EXPECT_TRUE(wywolania.empty());
  STAN().UstawTypFormularza(9);
  o.UruchomFormularzAktualny();  // no form has this type
  EXPECT_TRUE(wywolania.empty());
  STAN().UstawTypFormularza(6);
  STAN().UstawKtoSklada(1);
  o.Pamiec("PITB").doKtoregoSklada = 1;
  o.Pamiec("PITB").ktorySklada = {3, 4};
  o.UruchomFormularzAktualny();  // the spouse's PIT/B copy: element 2
  ASSERT_EQ(wywolania.size(), 1u);
  EXPECT_EQ(wywolania[0], std::make_tuple(1, std::optional<int>(1), std::optional<int>(4)));
  STAN().UstawTypFormularza(13);
  o.UruchomFormularzAktualny();
  EXPECT_EQ(wywolania.back(), std::make_tuple(1, std::optional<int>(), std::optional<int>()));
}

// A form the window names nowhere, an attachment with numbered copies: what its launcher
// remembered comes back when the form on screen is opened again, per filer; a form without
// numbered copies is given no copy. Nothing of the window knows either form.
TEST(OknoFormularza, UruchomFormularzAktualnyZPamieciKazdegoKodu) {
  test::Srodowisko s;
  std::vector<std::tuple<std::string, int, std::optional<int>, std::optional<int>>> wywolania;
  auto wiersz = [&](KodFormularza k) {
    ModulFormularza m(k);
    m.Inicjalizuj = [](FormularzDane&) {};
    m.UruchomAktualny = [&wywolania, kod = k.kod](int kto, std::optional<int> d, std::optional<int> n) {
      wywolania.emplace_back(kod, kto, d, n);
      return true;
    };
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  };
  wiersz({"PITNOWY", 91, true, true, false, false, "Pit/Nowy", "PIT/NOWY"});
  wiersz({"PITJEDEN", 92, false, true, false, false, "Pit/Jeden", "PIT/JEDEN"});
  auto& o = OKNO();
  o.Pamiec("PITNOWY").doKtoregoSklada = 4;
  o.Pamiec("PITNOWY").ktorySklada = {2, 7};
  o.Pamiec("PITJEDEN").doKtoregoSklada = 1;
  o.Pamiec("PITJEDEN").ktorySklada = {5, 5};

  STAN().UstawTypFormularza(91);
  for (int kto : {0, 1}) {
    STAN().UstawKtoSklada(kto);
    o.UruchomFormularzAktualny();
  }
  STAN().UstawTypFormularza(92);
  o.UruchomFormularzAktualny();
  using W = std::tuple<std::string, int, std::optional<int>, std::optional<int>>;
  EXPECT_EQ(wywolania, (std::vector<W>{{"PITNOWY", 0, 4, 2}, {"PITNOWY", 1, 4, 7}, {"PITJEDEN", 1, 1, std::nullopt}}));

  // A new window remembers nothing: no main return, the first copy.
  o.FORMULARZEINIT();
  STAN().UstawTypFormularza(91);
  STAN().UstawKtoSklada(0);
  o.UruchomFormularzAktualny();
  EXPECT_EQ(wywolania.back(), (W{"PITNOWY", 0, std::nullopt, 1}));
}

TEST(OknoFormularza, PokazTylkoDlaWybranejZakladki) {
  test::Srodowisko s;
  ASSERT_TRUE(test::UruchomTestowy(0));
  s.bitmapa->plotno().wyczysc();
  s.okno->wyczysc();
  pokaz(s.F(2), 2, true);
  pokazpole(s.F(1), 1, 0, true);
  pokazpole(s.F(1), 1, 6, true);
  EXPECT_TRUE(s.bitmapa->plotno().log().empty());
  EXPECT_TRUE(s.okno->log().empty());
  pokaz(s.F(1), 1, true);
  EXPECT_FALSE(s.bitmapa->plotno().log().empty());
  EXPECT_FALSE(s.okno->log().empty());
}

TEST(OknoFormularza, SuwakiIPrzewijanie) {
  test::Srodowisko s;
  s.zakladki->rozmiar = {600, 500};
  ASSERT_TRUE(test::UruchomTestowy(0));
  auto& o = OKNO();
  Formularz& f = s.F(1);
  const double sg = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
  EXPECT_EQ(o.oScrV->pozycja(), 0);  // the page opens at its top
  EXPECT_EQ(o.oScrV->rozmiarSuwaka, static_cast<int>(500 - 2 - sg));
  EXPECT_DOUBLE_EQ(f.Y, f.wY - o.oScrV->rozmiarSuwaka);
  // A field below the view: its lower edge lands m*k + 3 pixels above the view's lower edge.
  const double k = f.wX / f.pX, m = 2 + sg;
  Zaznacz(f, 1, 1);
  s.P(1, 2)._pos.y = 300;
  Zaznacz(f, 2, 1);
  EXPECT_NEAR(f.Y, 300 * f.wY / f.pY - m * k - 3, 1.0);
  // Line steps and thumb dragging redraw nothing; the end of a drag does.
  s.okno->wyczysc();
  o.oScrV->przewin(5);
  o.oScrV->przewin(1);
  EXPECT_TRUE(s.okno->log().empty());
  o.oScrV->przewin(6);
  EXPECT_FALSE(s.okno->log().empty());
  // A form area wider than the page: the range stays at 0.
  o.oScrH->ustawZakres(0, -50);
  o.oScrH->ustawPozycje(30);
  EXPECT_EQ(o.oScrH->pozycja(), 0);
  f.wcisniety = true;
  scrolleustaw(f);
  EXPECT_FALSE(f.wcisniety);
}

TEST(OknoFormularza, WejscieWPoleZerowe) {
  test::Srodowisko s;
  ASSERT_TRUE(test::UruchomTestowy(0));
  Formularz& f = s.F(1);
  CPole& p = s.P(1, 2);
  p.tresc = "0.00";
  Zaznacz(f, 2, 1);
  EXPECT_EQ(p.tresc, "");
  EXPECT_EQ(f.PoleKursor, 5);  // the caret was put before the text was emptied
  Odznacz(f, 2, 1);
  p.tresc = "0";
  p.zachowajPuste = true;
  Zaznacz(f, 2, 1);
  EXPECT_EQ(p.tresc, "0");
  Odznacz(f, 2, 1);
  p.zachowajPuste = false;
  p.editable = false;
  p.tresc = "0";
  Zaznacz(f, 2, 1);
  EXPECT_EQ(p.tresc, "0");
  Odznacz(f, 2, 1);
  s.zestawienie.ekspert = true;
  Zaznacz(f, 2, 1);
  EXPECT_EQ(p.tresc, "");
  // A label cannot be selected.
  Zaznacz(f, 5, 1);
  EXPECT_EQ(f.aktPole, 0);
}

}  // namespace
}  // namespace qv
