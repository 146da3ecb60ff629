// The editing rules of a key on a field, the key table, copying and pasting a group.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <string>
#include <utility>
#include <vector>

#include "Srodowisko.h"
#include "forms/engine/okno/EdycjaPola.h"
#include "platform/core/Unikod.h"
#include "forms/engine/okno/KodyKlawiszy.h"

namespace qv {
namespace {

using namespace klawisz;

CPole Pole(TypPola typ, std::string tresc, int dl = 1) {
  CPole p({0, 0}, {400, 50}, {0, 0}, {400, 50}, std::move(tresc), typ, dl);
  return p;
}

struct Przypadek {
  const char* opis;
  TypPola typ;
  int dl;
  const char* przed;
  int kursorPrzed;
  std::vector<int> klawisze;
  const char* po;
  int kursorPo;
};

TEST(EdycjaPola, RegulyKlawiszyWedlugRodzaju) {
  const Przypadek przypadki[] = {
      {"kwota 12.5, druga kropka odrzucona", TypPola::Kwota, 20, "", 1, {'1', '2', '.', '5', '.', ','}, "12.5", 5},
      {"przecinek jako pierwszy daje kropke", TypPola::Kwota, 20, "", 1, {','}, ".", 2},
      {"liczba odrzuca litery i spacje", TypPola::Calkowita, 20, "12", 3, {'a', ' '}, "12", 3},
      {"minus w rodzaju 7 zastepuje tekst", TypPola::Kwota7, 20, "123", 4, {'-'}, "-", 2},
      {"minus w rodzaju 2 pisany jak cyfra", TypPola::Nip, 10, "12", 3, {'-'}, "12-", 4},
      {"minus w rodzaju 1 odrzucony", TypPola::Calkowita, 10, "12", 3, {'-'}, "12", 3},
      {"tekst z pelnym dl nie bierze znakow", TypPola::Tekst, 3, "abc", 4, {'d'}, "abc", 4},
      {"nadpisywanie pelnego pola na koncu", TypPola::Nip, 4, "1234", 5, {'9'}, "1234", 5},
      {"nadpisywanie w srodku", TypPola::DataDzienna, 8, "12345678", 2, {'9'}, "19345678", 3},
      {"wstawianie przed kursorem", TypPola::Tekst, 10, "ac", 2, {'b'}, "abc", 3},
      {"polska litera w tekscie", TypPola::Tekst, 10, "", 1, {0x105, 0x142}, "ął", 3},
      {"twarda spacja to spacja", TypPola::Tekst, 10, "ab", 2, {0xA0, 0x202F}, "a  b", 4},
      {"niewidoczny i zastepczy nic", TypPola::Tekst, 10, "ab", 2, {0x200B, 0xFEFF, 0xAD, 0xFFFD}, "ab", 2},
      {"backspace w nadpisywanym daje spacje", TypPola::Nip, 10, "1234", 3, {Backspace}, "1 34", 2},
      {"delete w nadpisywanym daje spacje", TypPola::Nip, 10, "1234", 2, {Delete}, "1 34", 2},
      {"delete na poczatku nadpisywanego nic", TypPola::Nip, 10, "1234", 1, {Delete}, "1234", 1},
      {"delete na ostatnim znaku skraca", TypPola::Nip, 10, "1234", 4, {Delete}, "123", 4},
      {"backspace usuwa znak przed kursorem", TypPola::Tekst, 10, "abc", 3, {Backspace}, "ac", 2},
      {"delete za koncem nic", TypPola::Tekst, 10, "abc", 4, {Delete}, "abc", 4},
      {"kursor nie wychodzi poza granice", TypPola::Tekst, 10, "ab", 1, {Lewo, Home, End, Prawo}, "ab", 3},
      {"spacja na ptaszku 2 daje 0", TypPola::Ptaszek, 1, "2", 1, {Spacja}, "0", 1},
      {"spacja na ptaszku 0 daje 1", TypPola::Ptaszek, 1, "0", 1, {Spacja}, "1", 1},
      {"wybor: prawo z ostatniej daje 1", TypPola::Wybor, 3, "3", 1, {Prawo}, "1", 1},
      {"wybor: lewo z 1 daje dl", TypPola::Wybor, 3, "1", 1, {Lewo}, "3", 1},
      {"wybor: spacja czysci", TypPola::Wybor, 3, "2", 1, {Spacja}, "-1", 1},
      {"wybor: prawo z -1 daje 0", TypPola::Wybor, 3, "-1", 1, {Prawo}, "0", 1},
      {"wybor: lewo z -1 daje dl", TypPola::Wybor, 3, "-1", 1, {Lewo}, "3", 1},
      {"wybor: inne klawisze nic", TypPola::Wybor, 3, "2", 1, {Backspace, Delete, Home, End, 'x'}, "2", 1},
  };
  for (const auto& p : przypadki) {
    CPole pole = Pole(p.typ, p.przed, p.dl);
    pole.dl = p.dl;  // the constructor sets its own for dates and choices
    int kursor = p.kursorPrzed;
    for (int k : p.klawisze) EdytujKlawiszem(pole, kursor, k);
    EXPECT_EQ(pole.tresc, p.po) << p.opis;
    EXPECT_EQ(kursor, p.kursorPo) << p.opis;
  }
}

TEST(EdycjaPola, ZnakSpozaXmlNieJestWpisywany) {
  for (int kod : {0x0B, 0x0C, 0x1B, 0x7F, 0x85, 0xFFFE, 0xFFFF}) {
    CPole pole = Pole(TypPola::Tekst, "ab", 10);
    int k = 3;
    EdytujKlawiszem(pole, k, kod);
    EXPECT_EQ(pole.tresc, "ab") << kod;
  }
}

TEST(EdycjaPola, OdrzuconyZnakRysujePoleAPelneNie) {
  CPole liczba = Pole(TypPola::Calkowita, "12", 20);
  int k = 3;
  EXPECT_TRUE(EdytujKlawiszem(liczba, k, 'a').przerysujPole);
  CPole tekst = Pole(TypPola::Tekst, "abc", 3);
  k = 4;
  EXPECT_FALSE(EdytujKlawiszem(tekst, k, 'd').przerysujPole);
}

TEST(EdycjaPola, PiecdziesiatCyfrTakzeBezDl) {
  CPole pole = Pole(TypPola::Calkowita, std::string(50, '1'), 0);
  pole.dl = 0;
  int k = 51;
  EdytujKlawiszem(pole, k, '2');
  EXPECT_EQ(pole.tresc, std::string(50, '1'));
}

TEST(EdycjaPola, ZnacznikOznaczaBezZmianyTresci) {
  CPole pole = Pole(TypPola::WyborTekst, "x");
  int k = 1;
  const auto s = EdytujKlawiszem(pole, k, 'q');
  EXPECT_TRUE(s.zmiana);
  EXPECT_EQ(pole.tresc, "x");
  EXPECT_EQ(pole.poptresc, "a");
  EXPECT_EQ(pole.poptrescwpisana, "a");
}

TEST(EdycjaPola, LamanieLiniiZaleznieOdDl) {
  CPole pole = Pole(TypPola::Tekst, std::string(98, 'a'), 100);
  pole.size.y = 300;
  int k = 99;
  EXPECT_FALSE(LamanieLinii(pole, k));
  pole.tresc = std::string(97, 'a');
  k = 5;
  EXPECT_TRUE(LamanieLinii(pole, k));
  EXPECT_EQ(pole.tresc.substr(0, 6), "aaaa\ra");
  EXPECT_EQ(k, 6);
  pole.dl = 0;
  EXPECT_FALSE(LamanieLinii(pole, k));
}

TEST(KodyKlawiszy, TablicaKlawiszyQt) {
  struct W {
    int qt;
    Modyfikatory m;
    const char* tekst;
    int kod;
  };
  const W w[] = {
      {Qt::Key_A, {}, "a", 'a'},
      {Qt::Key_unknown, {}, "ą", 0x105},
      {Qt::Key_C, {false, true, false}, "\x03", CtrlC},
      {Qt::Key_V, {false, true, false}, "\x16", CtrlV},
      {Qt::Key_J, {false, true, false}, "\n", NowaLinia},
      {Qt::Key_Return, {}, "\r", Enter},
      {Qt::Key_Return, {false, true, false}, "", CtrlEnter},
      {Qt::Key_Tab, {}, "\t", Tab},
      {Qt::Key_Backtab, {true, false, false}, "", ShiftTab},
      {Qt::Key_Insert, {true, false, false}, "", ShiftInsert},
      {Qt::Key_Up, {}, "", Gora},
      {Qt::Key_Delete, {}, "", Delete},
      {Qt::Key_PageDown, {}, "", PageDown},
      {Qt::Key_Escape, {}, "\x1b", Esc},
      {Qt::Key_Backspace, {}, "\b", Backspace},
      {Qt::Key_Shift, {true, false, false}, "", 0},
      {Qt::Key_A, {false, true, true}, "ą", 0x105},  // AltGr
  };
  for (const auto& x : w) EXPECT_EQ(KodZKlawisza(x.qt, x.m, x.tekst), x.kod) << x.tekst << " " << x.qt;
  EXPECT_EQ(ShiftTab, 131081);
  EXPECT_EQ(CtrlEnter, 327693);
  EXPECT_EQ(ShiftInsert, 196653);
}

// ---- copy and paste on the test form's group (page 2, fields 3 to 5, 20 characters a line)

class SchowekTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::UruchomTestowy(0));
    s.zakladki->UstawAktywna(2);
  }
  test::Srodowisko s;
};

TEST_F(SchowekTest, KopiujGrupeOdPierwszejLinii) {
  s.P(2, 3).tresc = "pierwsza";
  s.P(2, 4).tresc = "";
  s.P(2, 5).tresc = "trzecia";
  s.F(2).aktPole = 5;
  EXPECT_EQ(Kopiuj(s.F(2)), "pierwsza\r \r trzecia");
  s.F(2).aktPole = 1;
  s.P(2, 1).tresc = "1500.00";
  s.P(2, 1).ograniczenie = "1000.00";
  EXPECT_EQ(Kopiuj(s.F(2)), "1500.00");
}

TEST_F(SchowekTest, WklejRozkladaNaLinie) {
  Formularz& f = s.F(2);
  f.aktPole = 4;  // the second line: the paste starts at the first
  ASSERT_EQ(Wklej(f, "raz\r\ndwa"), 3);
  EXPECT_EQ(s.P(2, 3).tresc, "raz");
  EXPECT_EQ(s.P(2, 4).tresc, "dwa");
  EXPECT_EQ(s.P(2, 5).tresc, "");
  ASSERT_EQ(Wklej(f, "ala ma kota i psa oraz rybki w akwarium na oknie"), 3);
  EXPECT_EQ(s.P(2, 3).tresc, "ala ma kota i psa");
  EXPECT_EQ(s.P(2, 4).tresc, "oraz rybki w");
  EXPECT_EQ(s.P(2, 5).tresc, "akwarium na oknie");  // the last line takes the rest
  ASSERT_EQ(Wklej(f, std::string(30, 'x')), 3);
  EXPECT_EQ(s.P(2, 3).tresc, std::string(20, 'x'));
  EXPECT_EQ(s.P(2, 4).tresc, std::string(10, 'x'));
  EXPECT_EQ(f.aktPole, 4);
}

TEST_F(SchowekTest, WklejWPojedynczePole) {
  Formularz& f = s.F(2);
  f.aktPole = 6;  // 300 units high: carriage returns stay
  ASSERT_EQ(Wklej(f, "a\r\nb\nc"), 1);
  EXPECT_EQ(s.P(2, 6).tresc, "a\rbc");
  s.zakladki->UstawAktywna(1);
  s.F(1).aktPole = 1;  // one line
  ASSERT_EQ(Wklej(s.F(1), " a\r\nb "), 1);
  EXPECT_EQ(s.P(1, 1).tresc, "a b");
  // No more characters than typing takes: a longer text is refused whole, and said.
  s.P(1, 1).dl = 5;
  std::string odmowa;
  EXPECT_EQ(Wklej(s.F(1), "abcdef", nullptr, &odmowa), 0);
  EXPECT_EQ(s.P(1, 1).tresc, "a b");
  EXPECT_EQ(odmowa,
            "Wklejony tekst \u201eabcdef\u201d ma 6 znaków, a w tym polu mieści się najwyżej 5; nie wklejono go, w polu "
            "zostało \u201ea b\u201d");
  ASSERT_EQ(Wklej(s.F(1), "abcde"), 1);
  EXPECT_EQ(s.P(1, 1).tresc, "abcde");
}

// A name copied from a word processor or a spreadsheet: what the one rule of a set's texts
// removes (a vertical tab, a form feed, a tab, DEL, NEL, a line separator) never reaches the
// field, and the paste hands back what it removed, for its notice.
TEST_F(SchowekTest, WklejPomijaZnakiSterujaceIMowiJakie) {
  s.zakladki->UstawAktywna(1);
  s.F(1).aktPole = 1;
  for (const auto& [tekst, usuniete] : std::vector<std::pair<std::string, std::u32string>>{
           {"Anna\vMaria\x0c Nowak\x1b", U"\v\f\x1b"},
           {"Zo\tfia\x7F Nowak\u0085", U"\t\x7f\u0085"},
           {"Zofia\u2028 Nowak", U"\u2028"},
           {"\uFEFFZofia\u00A0Nowak\u200B", U"\uFEFF\u00A0\u200B"},
           {"Zofia Nowak", U""}}) {
    TekstOczyszczony w;
    w.usuniete = U"?";
    ASSERT_EQ(Wklej(s.F(1), tekst, &w), 1);
    EXPECT_EQ(w.usuniete, usuniete) << tekst;
    EXPECT_EQ(s.P(1, 1).tresc, tekst[0] == 'A' ? "AnnaMaria Nowak" : "Zofia Nowak") << tekst;
  }
  // Nor does the keyboard type one in.
  // A combining mark is no key's character either: the keyboard types the composed letter.
  for (int kod : {0x09, 0x7F, 0x85, 0x2028, 0x2029, 0xFFFE, 0x200B, 0xFEFF, 0xFFFD, 0x301}) EXPECT_FALSE(ZnakowyKlawisz(kod)) << kod;
  for (int kod : {0x61, 0x105, 0xA0, 0x20AC}) EXPECT_TRUE(ZnakowyKlawisz(kod)) << kod;
}

// The keyboard takes no minus in an amount without a sign, and a paste brings none in: the
// whole paste is refused. An amount that may be negative takes it.
TEST_F(SchowekTest, WklejBezMinusaGdzieKlawiaturaGoNiePrzyjmuje) {
  s.zakladki->UstawAktywna(1);
  Formularz& f = s.F(1);
  CPole& p = s.P(1, 2);
  f.aktPole = 2;
  p.tresc = "10.00";
  for (TypPola bez : {TypPola::Kwota, TypPola::Calkowita, TypPola::Udzial}) {
    p.typ = bez;
    EXPECT_EQ(Wklej(f, "-500.00"), 0);
    EXPECT_EQ(p.tresc, "10.00");
  }
  p.typ = TypPola::Kwota;
  ASSERT_EQ(Wklej(f, "500.00"), 1);
  EXPECT_EQ(p.tresc, "500.00");
  p.typ = TypPola::Kwota7;
  ASSERT_EQ(Wklej(f, "-500.00"), 1);
  EXPECT_EQ(p.tresc, "-500.00");
}

TEST_F(SchowekTest, PoleMultilini) {
  Formularz& f = s.F(2);
  f.aktPole = 6;
  EXPECT_TRUE(poleMultilini(f));
  s.P(2, 6).typ = TypPola::Kwota;
  EXPECT_FALSE(poleMultilini(f));
  s.P(2, 6).typ = TypPola::Tekst;
  s.P(2, 6).size.y = 250;
  EXPECT_FALSE(poleMultilini(f));
}

TEST_F(SchowekTest, WklejanieTylkoTamGdzieWolnoPisac) {
  Formularz& f = s.F(2);
  s.schowek = "999";
  // Not editable: nothing written, no change block, even though the field is selected.
  Zaznacz(f, 2, 2);
  const auto przed = s.P(2, 2).tresc;
  const auto zmiany = test::LICZNIK().zmiany.size();
  OKNO().Klawisz(klawisz::CtrlV);
  EXPECT_EQ(s.P(2, 2).tresc, przed);
  EXPECT_EQ(test::LICZNIK().zmiany.size(), zmiany);
  // Expert mode opens it, but never a field of a sent return; nor choices, nor a field whose
  // typing opens its summing sheet.
  EXPECT_TRUE(PoleNaWklejanie(s.P(2, 2), true));
  s.P(2, 2).Zablokuj();
  EXPECT_FALSE(PoleNaWklejanie(s.P(2, 2), true));
  EXPECT_FALSE(PoleNaWklejanie(s.P(1, 4), false));
  EXPECT_FALSE(PoleNaWklejanie(s.P(1, 3), false));
  s.zakladki->UstawAktywna(1);
  Zaznacz(s.F(1), 4, 1);
  OKNO().Klawisz(klawisz::CtrlV);
  EXPECT_EQ(s.P(1, 4).tresc, "");
  // A group with one locked line takes nothing.
  s.P(2, 4).Zablokuj();
  f.aktPole = 3;
  EXPECT_EQ(Wklej(f, "abc"), 0);
  EXPECT_EQ(s.P(2, 3).tresc, "");
}

TEST_F(SchowekTest, CtrlCKopiujeIWklejaDoGrupy) {
  Formularz& f = s.F(2);
  Zaznacz(f, 3, 2);
  s.schowek = "jeden dwa\r\ntrzy";
  OKNO().Klawisz(klawisz::CtrlV);
  EXPECT_EQ(s.P(2, 4).tresc, "trzy");
  // The change block ran and the data took the lines.
  EXPECT_EQ(s.dane().Pole(7), "jeden dwa");
  EXPECT_EQ(s.dane().Pole(8), "trzy");
  s.schowek.clear();
  OKNO().Klawisz(klawisz::CtrlC);
  EXPECT_EQ(s.schowek, "jeden dwa\r trzy\r ");
}

}  // namespace
}  // namespace qv
