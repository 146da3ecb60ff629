// The pages of PIT/DS as its launcher opens them: every field bound to its position and lying
// in the box drawn with that position's number, the edits that recompute the copy, the fields
// that open the branch wizard, page 3's list, and the copies the launcher opens, adds and
// navigates. The golden renders of the pages are the layout check's (tests/forms/uklad).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "forms/ModulyProgramu.h"
#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"
#include "forms/attachments/pitds/strony/UruchomPitDS.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/RamkiRysunku.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"
#include "wizards/KreatorDS.h"
#include "tests/pomocnicze/StronyZalacznikow.h"

namespace qv::test {
namespace {

class StronyPitDS : public StronyZalacznikowTest {
 protected:
  void SetUp() override {
    StronyZalacznikowTest::SetUp();
    z->lPit36[1] = true;
    z->lPit36L[1] = true;
    ASSERT_TRUE(z->StworzFormularze());
  }
};

std::vector<int> Od(int a, int b, std::vector<int> v = {}) {
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

TEST_F(StronyPitDS, PolaLezaWRamkachAStrona3NieMaPol) {
  ASSERT_TRUE(UruchomPitDS(0, 0, 0));
  EXPECT_EQ(zakladki->tytul, "PIT/DS");
  PolaWRamkach(1, kPolPitDS1, Od(7, 13, Od(7, 13, Od(7, 13, Od(1, 6)))));
  PolaWRamkach(2, kPolPitDS2, Od(25, 28, Od(14, 24, Od(14, 24, Od(14, 24)))));
  PolaWRamkach(3, 0, {});
  EXPECT_EQ(F(1).Pole(1)->tresc, "5260250274");
  EXPECT_EQ(F(1).Pole(3)->tresc, " 1");
  EXPECT_EQ(F(1).Pole(4)->tresc, "Kowalski");
  // Computed fields are not editable; the amounts of C's rows are.
  for (int p : {2, 3, 13, 20, 27}) EXPECT_FALSE(F(1).Pole(p)->editable) << p;
  for (int p : {1, 7, 9, 10, 11, 12}) EXPECT_TRUE(F(1).Pole(p)->editable) << p;
  for (int p = 1; p <= 33; ++p) EXPECT_TRUE(F(2).Pole(p)->editable) << p;
  for (int p = 34; p <= 37; ++p) EXPECT_FALSE(F(2).Pole(p)->editable) << p;

  // Page 3 prints the list: the title, the rows from 01 to 85 Koty rasowe, branch 08 by its
  // official name, and its page box.
  PlotnoNagrywane plotno("strona 3");
  RysujWJednostkachFormy(F(3), plotno);
  std::vector<std::string> teksty;
  for (const auto& n : plotno.napisy()) teksty.push_back(n.tekst);
  auto jest = [&](const std::string& t) { return std::find(teksty.begin(), teksty.end(), t) != teksty.end(); };
  EXPECT_TRUE(jest("E. WYKAZ DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ Z NUMERAMI I JEDNOSTKAMI MIAR"));
  EXPECT_TRUE(jest("Hodowla entomofagów (powierzchnia upraw żywicielskich)"));
  EXPECT_TRUE(jest("rodzina (-ny)"));
  EXPECT_EQ(std::count(teksty.begin(), teksty.end(), std::string("Gęsi")), 3);
  EXPECT_TRUE(jest("01") && jest("85") && jest("Koty rasowe"));
}

// What is typed into a row reaches its sub-field only; the copy is recomputed and its computed
// fields redrawn, on page 2 the taxpayer's parts and D as well.
TEST_F(StronyPitDS, WpisyWWierszachPrzeliczajaKopie) {
  ASSERT_TRUE(UruchomPitDS(0, 0, 0));
  FormularzDane& fd = *STAN().oAktywnyFormularzDane();
  Wpisz(1, 14 + 4, "1000");  // position 11 of row B.2
  Wpisz(1, 14 + 5, "1500");
  EXPECT_EQ(fd.Pole(11, 2), "1000");
  EXPECT_EQ(fd.Pole(11, 1), "");
  EXPECT_EQ(F(1).Pole(20)->tresc, "-500.00");
  Wpisz(1, 16, "5");
  EXPECT_EQ(F(1).Pole(16)->tresc, "05");
  Wpisz(2, 22 + 5, "40");     // position 18 of row C.3
  Wpisz(2, 22 + 6, "10000");  // position 19
  EXPECT_EQ(F(2).Pole(22 + 7)->tresc, "4000.00");
  EXPECT_EQ(F(2).Pole(22 + 11)->tresc, "4000.00");
  EXPECT_EQ(F(2).Pole(34)->tresc, "5000.00");
  EXPECT_EQ(F(2).Pole(35)->tresc, "1500.00");
  EXPECT_EQ(F(2).Pole(36)->tresc, "3500.00");
}

// The branch number and the size of every row open the wizard on the row's branch-number
// field, through the hook the program installs.
TEST_F(StronyPitDS, PolaDzialuOtwierajaKreatorWiersza) {
  ASSERT_TRUE(UruchomPitDS(0, 0, 0));
  std::vector<std::pair<int, int>> wywolania;
  KREATORYSEKCJI().KreatorDS = [&](int strona, int pole) { wywolania.emplace_back(strona, pole); };
  const std::vector<std::pair<int, int>> pola{{1, 9}, {1, 10}, {1, 16}, {1, 17}, {1, 23}, {1, 24},
                                              {2, 3}, {2, 4},  {2, 14}, {2, 15}, {2, 25}, {2, 26}};
  for (auto [s, p] : pola) {
    ASSERT_TRUE(F(s).Pole(p)->bWykonaj) << s << "/" << p;
    F(s).Pole(p)->bWykonaj(s, 0, p);
  }
  EXPECT_EQ(wywolania, (std::vector<std::pair<int, int>>{{1, 9}, {1, 9}, {1, 16}, {1, 16}, {1, 23}, {1, 23},
                                                          {2, 3}, {2, 3}, {2, 14}, {2, 14}, {2, 25}, {2, 25}}));
  int inne = 0;
  for (int s : {1, 2})
    for (int p = 1; p <= F(s).ilPole(); ++p) inne += F(s).Pole(p)->bWykonaj ? 1 : 0;
  EXPECT_EQ(inne, 12);
}

// The wizard itself on the branch field of row C.2: it finds the row's number and size in the
// positions behind page 2's field 14 and the next one, and writes the branch picked there.
TEST_F(StronyPitDS, KreatorWpisujeDzialIRozmiarWiersza) {
  ASSERT_TRUE(UruchomPitDS(0, 0, 0));
  FormularzDane& fd = *STAN().oAktywnyFormularzDane();
  Wpisz(2, 15, "300");
  OtoczenieKreatorow o;
  o.aktywneZestawienie = [this] { return z.get(); };
  o.formularzNaEkranie = [] { return STAN().oAktywnyFormularzDane(); };
  o.odswiezFormularz = [] {};
  o.oddajFocus = [] {};
  KreatorDS k(o, 2, 14);
  ASSERT_TRUE(k.otwarty());
  EXPECT_EQ(k.rozmiar()->pobierzDana(), "300");
  for (char32_t c : std::u32string(U"pasiek")) k.przegladarka()->keyboard(c);
  EXPECT_EQ(k.dzial(), 81);
  k.rozmiar()->wpisano("25");
  ASSERT_TRUE(k.Dalej());
  ASSERT_TRUE(k.Dalej());  // "Zakończ": the wizard writes only then
  EXPECT_EQ(fd.Pole(16, 2), "81");
  EXPECT_EQ(fd.Pole(17, 2), "25");
  EXPECT_EQ(fd.Pole(16, 1), "");
  EXPECT_EQ(fd.Pole(9, 2), "");
}

TEST_F(StronyPitDS, KopieOtwieraneIDodawane) {
  ASSERT_TRUE(UruchomPitDS(0, 0, 0));
  EXPECT_EQ(z->nPit36PitDS[1], 1);
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->cZalacznikDo, "PIT36");
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{0, 1}));
  zakladki->nowy();
  EXPECT_EQ(z->nPit36PitDS[1], 2);
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{1, 2}));
  EXPECT_EQ(F(1).Pole(3)->tresc, " 2");
  // Far past the last copy: one copy is added, not several, and the index asked for is kept.
  ASSERT_TRUE(UruchomPitDS(0, 0, 9));
  EXPECT_EQ(z->nPit36PitDS[1], 3);
  EXPECT_EQ(OKNO().Pamiec("PITDS").ktorySklada[0], 9);
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{2, 3}));
  zakladki->poprzedni();
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->nZalacznikNr, 2);
  // Under PIT-36L a copy of its own.
  ASSERT_TRUE(UruchomPitDS(0, 1, 0));
  EXPECT_EQ(z->nPit36LPitDS[1], 1);
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->cZalacznikDo, "PIT36L");
  EXPECT_FALSE(UruchomPitDS(0, 0, -1));
}

}  // namespace
}  // namespace qv::test
