// The keyboard of a page: moving between fields and pages, the two stages, refusals.
#include <gtest/gtest.h>

#include <vector>

#include "Srodowisko.h"
#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/okno/Klawiatura.h"
#include "forms/engine/okno/KodyKlawiszy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/ui/KlawiszeDlaListy.h"

namespace qv {
namespace {

using namespace klawisz;

class KlawiaturaTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::UruchomTestowy(0)); }
  void K(int kod) { OKNO().Klawisz(kod); }
  test::Srodowisko s;
};

TEST_F(KlawiaturaTest, WypelnienieFormularzaSamaKlawiatura) {
  EXPECT_EQ(s.F(1).aktPole, 0);
  K(Dol);  // no field: the move starts from the first
  EXPECT_EQ(s.F(1).aktPole, 1);
  s.Pisz("Józef Ćma");
  K(Tab);
  EXPECT_EQ(s.dane().Pole(1), "Józef Ćma");
  s.Pisz("100,5");
  K(Tab);
  EXPECT_EQ(s.P(1, 2).tresc, "100.50");
  EXPECT_EQ(s.dane().Pole(2), "100.50");
  EXPECT_EQ(s.F(1).aktPole, 3);
  K(Tab);  // past the field with a sheet
  K(Spacja);
  EXPECT_EQ(s.P(1, 4).tresc, "1");
  EXPECT_EQ(s.dane().Pole(4), "1");  // a tick passes on at once
  K(Tab);  // the last selectable field of page 1: on to page 2
  ASSERT_EQ(s.zakladki->wybrana(), 2);
  EXPECT_EQ(s.F(2).aktPole, 1);
  s.Pisz("49.5");
  K(Enter);
  EXPECT_EQ(s.dane().Pole(5), "49.50");
  EXPECT_EQ(s.dane().Pole(6), "150.00");  // recomputed: 100.50 + 0 + 49.50
  EXPECT_EQ(s.P(2, 2).tresc, "150.00");
  EXPECT_EQ(s.F(2).aktPole, 2);
  // Not editable: characters go nowhere.
  s.Pisz("7");
  EXPECT_EQ(s.P(2, 2).tresc, "150.00");
  EXPECT_GT(test::LICZNIK().oblicz, 0);
}

TEST_F(KlawiaturaTest, WsteczNaPoprzedniaStroneIKrawedzie) {
  K(Gora);  // no field: Up takes the last selectable one (5 is a label)
  EXPECT_EQ(s.F(1).aktPole, 4);
  Zaznacz(s.F(1), 1, 1);
  K(ShiftTab);  // the first field of the first page: the same field again
  EXPECT_EQ(s.F(1).aktPole, 1);
  s.zakladki->UstawAktywna(2);
  Zaznacz(s.F(2), 1, 2);
  int wywolania = 0;
  s.F(2).NaZmianePola = [&](int, int zero, int lewe) {
    if (zero == 0) {
      ++wywolania;
      EXPECT_EQ(lewe, 1);
    }
  };
  K(ShiftTabPetli);  // the event loop's older Shift+Tab code
  EXPECT_EQ(s.zakladki->wybrana(), 1);
  EXPECT_EQ(s.F(1).aktPole, 4);
  EXPECT_EQ(wywolania, 2);  // leaving the page, then its focus loss
  // The last selectable field of the last page keeps the selection.
  s.zakladki->UstawAktywna(2);
  Zaznacz(s.F(2), 6, 2);
  K(Tab);
  EXPECT_EQ(s.F(2).aktPole, 6);
}

TEST_F(KlawiaturaTest, OdrzuconaWartoscZatrzymujeRuch) {
  s.zakladki->UstawAktywna(2);
  Zaznacz(s.F(2), 1, 2);
  s.Pisz("5000");  // above the field's bound of 1000
  K(Tab);
  EXPECT_EQ(s.F(2).aktPole, 1);
  EXPECT_EQ(s.F(2).aktPoleP, 1);
  ASSERT_EQ(s.komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(s.komunikaty->wpisy()[0].tekst, "Wartość nieprawidłowa.\r\n\r\nKwota nie może być większa niż 1000.00.");
  EXPECT_EQ(s.dane().Pole(5), "");  // the data keep their value
  EXPECT_EQ(s.P(2, 1).tresc, "5000");
}

TEST_F(KlawiaturaTest, KwotaPonadCyfryEDeklaracjiOdrzucona) {
  Zaznacz(s.F(1), 2, 1);  // an amount without a bound of its own
  s.Pisz("123456789012345678000.00");
  K(Tab);
  EXPECT_EQ(s.F(1).aktPoleP, 2);
  ASSERT_EQ(s.komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(s.komunikaty->wpisy()[0].tekst,
            "Wartość nieprawidłowa.\r\n\r\nKwota może mieć najwyżej 14 cyfr przed przecinkiem.");
  EXPECT_EQ(s.dane().Pole(2), "");
}

// The keyboard's rules stay (an amount takes no minus and no letters), and what it refused is
// said every time, never in a box that would take the next keys.
TEST_F(KlawiaturaTest, OdrzuconeZnakiSaZglaszane) {
  using Rodzaj = KomunikatyNagrywane::Rodzaj;
  Zaznacz(s.F(1), 2, 1);
  s.Pisz("-500");
  EXPECT_EQ(s.P(1, 2).tresc, "500");
  ASSERT_EQ(s.komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(s.komunikaty->wpisy()[0].rodzaj, Rodzaj::Uwaga);
  EXPECT_EQ(s.komunikaty->wpisy()[0].tekst, "Kwota nie może być ujemna.");
  s.Pisz("-");  // said again in the same field
  EXPECT_EQ(s.komunikaty->wpisy().size(), 2u);
  EXPECT_EQ(s.P(1, 2).tresc, "500");

  s.komunikaty->wyczysc();
  Zaznacz(s.F(1), 2, 1);
  s.P(1, 2).tresc.clear();
  s.Pisz("12abc,5");
  EXPECT_EQ(s.P(1, 2).tresc, "12.5");
  ASSERT_EQ(s.komunikaty->wpisy().size(), 3u);  // one for each letter
  for (const auto& w : s.komunikaty->wpisy())
    EXPECT_EQ(w.tekst, "W tym polu można wpisać tylko cyfry i przecinek.");
}

// A paste of a name from another program: the characters the one rule of a set's texts takes
// out are named in the notice (a no-break space is a plain space in the field); bytes that are
// no text (a lone surrogate, as three bytes or as what another reader made of them) are
// refused whole, the field as it was, and said.
TEST_F(KlawiaturaTest, WklejenieNazywaZnakiIOdrzucaBajtyNieTekstu) {
  s.zakladki->UstawAktywna(1);
  Zaznacz(s.F(1), 1, 1);
  s.schowek = "Zie\u00A0li\u200Bńska";
  K(CtrlV);
  EXPECT_EQ(s.P(1, 1).tresc, "Zie lińska");
  ASSERT_EQ(s.komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(s.komunikaty->wpisy()[0].tekst,
            "Tekst wklejono ze znakami niewidocznymi (U+200B) i spacjami innymi niż zwykła (U+00A0), których formularz "
            "ani wydruk nie pokazują tak, jak trafiłyby do urzędu: usunięto je, a spacje innego rodzaju zastąpiono "
            "zwykłą, w polu jest \u201eZie lińska\u201d.");
  for (const std::string& bajty : {std::string("NOW\xED\xA0\x80" "AKOWSKA"), std::string("NOW\uFFFD\uFFFD\uFFFDAKOWSKA")}) {
    s.komunikaty->wyczysc();
    s.schowek = bajty;
    K(CtrlV);
    EXPECT_EQ(s.P(1, 1).tresc, "Zie lińska");
    ASSERT_EQ(s.komunikaty->wpisy().size(), 1u);
    EXPECT_EQ(s.komunikaty->wpisy()[0].tekst,
              "Wklejony tekst \u201eNOW\uFFFD\uFFFD\uFFFDAKOWSKA\u201d zawiera bajty, które nie są tekstem (pokazane jako "
              "\u201e\uFFFD\u201d); nie wklejono go: wpisz go lub wklej z miejsca, w którym jest zapisany poprawnie.");
  }
}

// An amount pasted from a bank's page or a spreadsheet is read whole, or refused with the reason
// and the field as it was: never the digits up to the first space. What the rule of texts takes
// from inside it is still named. (The kinds of grouping space: the program's window test.)
TEST_F(KlawiaturaTest, WklejonaKwotaCalaAlboOdmowiona) {
  struct Przypadek {
    const char* wklejony;
    const char* wPolu;       // what the field holds after the paste and after it is left
    const char* komunikat;   // "" for none
  };
  const Przypadek przypadki[] = {
      {"12\u00A0345,67\r\n", "12345.67", ""},  // a spreadsheet's cell, its line end with it
      {"12\u200B345,67", "12345.67",
       "Tekst wklejono ze znakami niewidocznymi (U+200B), których formularz ani wydruk nie pokazują tak, jak trafiłyby "
       "do urzędu: usunięto je, w polu jest \u201e12345.67\u201d."},
      {"12 345 zł", "100.00",
       "Wklejony tekst \u201e12 345 zł\u201d nie jest kwotą: wklej same cyfry (w grupach po trzy można je oddzielić "
       "spacjami), a ułamek po przecinku; nie wklejono go, w polu zostało \u201e100.00\u201d."},
      {"-12 345", "100.00",
       "Wklejony tekst \u201e-12 345\u201d nie mieści się w polu: kwota nie może być ujemna; nie wklejono go, w "
       "polu zostało \u201e100.00\u201d."},
      // Refused as typing refuses it when the field is left, before it reaches the data.
      {"123 456 789 012 345 678 901", "100.00",
       "Wklejony tekst \u201e123 456 789 012 345 678 901\u201d nie mieści się w polu: kwota może mieć najwyżej 14 "
       "cyfr przed przecinkiem; nie wklejono go, w polu zostało \u201e100.00\u201d."},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.wklejony);
    s.komunikaty->wyczysc();
    s.zakladki->UstawAktywna(1);
    s.P(1, 2).tresc = "100.00";
    Zaznacz(s.F(1), 2, 1);
    s.schowek = c.wklejony;
    K(CtrlV);
    std::vector<std::string> komunikaty;
    for (const auto& w : s.komunikaty->wpisy()) komunikaty.push_back(w.tekst);
    EXPECT_EQ(komunikaty, *c.komunikat ? std::vector<std::string>{c.komunikat} : std::vector<std::string>{});
    K(Tab);
    EXPECT_EQ(s.P(1, 2).tresc, c.wPolu);
    EXPECT_EQ(s.dane().Pole(2), c.wPolu);
  }
}

TEST_F(KlawiaturaTest, PoleWielowierszowe) {
  s.zakladki->UstawAktywna(2);
  Zaznacz(s.F(2), 6, 2);
  s.Pisz("raz");
  K(Enter);  // a line break, no move
  s.Pisz("dwa");
  K(NowaLinia);
  s.Pisz("trzy");
  EXPECT_EQ(s.P(2, 6).tresc, "raz\rdwa\rtrzy");
  EXPECT_EQ(s.F(2).aktPole, 6);
  K(Gora);  // onto the CR that ends the second line
  EXPECT_EQ(s.F(2).PoleKursor, 8);
  K(Gora);
  EXPECT_EQ(s.F(2).PoleKursor, 4);
  K(Gora);  // the first line: on to the previous field
  EXPECT_EQ(s.F(2).aktPole, 5);
  Zaznacz(s.F(2), 6, 2);
  s.F(2).PoleKursor = 1;
  K(Dol);
  EXPECT_EQ(s.F(2).PoleKursor, 5);  // the start of the next line
  EXPECT_EQ(s.F(2).aktPole, 6);
}

// Which keys a field's action (a wizard) takes, by how the field is filled. A field typed into
// keeps every key: typed text stays in it, Enter moves on, and its action opens only from its
// button or a double click. A field only its action fills opens it with Enter or Space and
// takes nothing else; a field picked from a list opens the list on every key that would type.
TEST_F(KlawiaturaTest, AkcjaPolaICtrlEnter) {
  int akcje = 0;
  s.P(1, 1).bWykonaj = [&](int, int, int) { ++akcje; };
  struct Przypadek {
    const char* opis;
    bool editable, tylkoZListy, ekspert;
    std::vector<int> klawisze;
    int akcji;            // the actions the keys ran
    const char* tresc;    // what the field holds after them
    int pole;             // the field selected after them
  };
  const std::vector<Przypadek> przypadki{
      {"typed into: digits and letters", true, false, false, {'1', '2', 'x', Backspace}, 0, "12", 1},
      {"typed into: Enter moves on", true, false, false, {'7', Enter}, 0, "7", 2},
      {"typed into: Space is a character", true, false, false, {'a', Spacja, 'b'}, 0, "a b", 1},
      {"expert mode types into a closed field", false, false, true, {'4', '2', Enter}, 0, "42", 2},
      {"wizard only: Enter opens it", false, false, false, {Enter}, 1, "", 1},
      {"wizard only: Space opens it", false, false, false, {Spacja}, 1, "", 1},
      {"wizard only: typed text opens nothing", false, false, false, {'1', '2', 'x', Backspace, Delete}, 0, "", 1},
      {"picked from a list: typing opens it", true, true, false, {'z', Backspace, Enter}, 3, "", 1},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    s.dane().T(1, "");
    s.P(1, 1).tresc.clear();
    s.P(1, 1).editable = c.editable;
    s.P(1, 1).tylkoZListy = c.tylkoZListy;
    s.zestawienie.ekspert = c.ekspert;
    s.zakladki->UstawAktywna(1);
    Zaznacz(s.F(1), 1, 1);
    akcje = 0;
    for (int k : c.klawisze) K(k);
    EXPECT_EQ(akcje, c.akcji);
    EXPECT_EQ(s.P(1, 1).tresc, c.tresc);
    EXPECT_EQ(s.F(1).aktPole, c.pole);
  }
  s.zestawienie.ekspert = false;
  s.P(1, 1).editable = true;
  s.P(1, 1).tylkoZListy = true;
  EXPECT_FALSE(PoleNaWklejanie(s.P(1, 1), false));
  s.P(1, 1).tylkoZListy = false;
  Zaznacz(s.F(1), 1, 1);
  const auto zmiany = test::LICZNIK().zmiany.size();
  K(CtrlEnter);  // passes the field into the data and selects it again
  EXPECT_EQ(test::LICZNIK().zmiany.size(), zmiany + 1);
  EXPECT_EQ(s.F(1).aktPole, 1);
  K(Esc);  // nothing on an ordinary page
  EXPECT_EQ(s.F(1).aktPole, 1);
}

// The key that opens a field's list is handed to the list while its action runs (with the keys
// typed meanwhile); nothing is handed for a field only its wizard fills, and nothing is left
// for a list opened after the action.
TEST_F(KlawiaturaTest, KlawiszOtwierajacyListeDlaJejWyszukiwania) {
  std::vector<std::vector<int>> wziete;
  s.P(1, 1).bWykonaj = [&](int, int, int) {
    KLAWISZEDLALISTY().dodaj('r');
    KLAWISZEDLALISTY().dodaj(Tab);  // types nothing
    wziete.push_back(KLAWISZEDLALISTY().wez());
  };
  s.P(1, 1).tylkoZListy = true;
  Zaznacz(s.F(1), 1, 1);
  K('k');
  K(Enter);
  s.P(1, 1).tylkoZListy = false;
  s.P(1, 1).editable = false;
  Zaznacz(s.F(1), 1, 1);
  K(Spacja);
  EXPECT_EQ(wziete, (std::vector<std::vector<int>>{{'k', 'r'}, {'r'}, {}}));
  EXPECT_FALSE(KLAWISZEDLALISTY().trwa());
  s.P(1, 1).editable = true;
}

TEST_F(KlawiaturaTest, KlawiszBezFormularzaIZakladki) {
  Zaznacz(s.F(1), 1, 1);
  // A page whose tab is not the selected one takes no keys.
  EXPECT_FALSE(Klawiatura(s.F(2), 'a', 2));
  OKNO().ZamknijOkno();
  EXPECT_FALSE(STAN().JestFormularz());
  K('a');  // no form open: nothing, and nothing breaks
  K(CtrlV);
  EXPECT_EQ(s.P(1, 1).tresc, "");
  // Reopening shows what was passed into the data.
  OKNO().UruchomFormularzAktualny();
  EXPECT_TRUE(STAN().JestFormularz());
}

}  // namespace
}  // namespace qv
