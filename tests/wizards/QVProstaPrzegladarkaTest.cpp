// The dictionary browser's type-ahead search over rows in memory and over the dictionaries the
// build derives.
#include "wizards/QVProstaPrzegladarka.h"

#include <gtest/gtest.h>

#include "platform/core/Tekst.h"

namespace qv {
namespace {

std::vector<std::string> widoczne(const QVProstaPrzegladarka& p, int pole = 0) {
  std::vector<std::string> w;
  for (int r : p.widoczne()) w.push_back(std::string(Obetnij(p.wartosc(r, pole))));
  return w;
}

void wpisz(QVProstaPrzegladarka& p, std::u32string_view tekst) {
  for (char32_t c : tekst) EXPECT_TRUE(p.keyboard(c)) << static_cast<int>(c);
}

struct Urzedy : ::testing::Test {
  void SetUp() override {
    p.ustawWiersze({"WARTOSC"}, {{"URZĄD SKARBOWY W BOLESŁAWCU     "},
                                 {"Urząd Skarbowy w Łodzi         "},
                                 {"PIERWSZY URZAD W KRAKOWIE      "},
                                 {"DRUGI US W GDAŃSKU             "}});
    p.ustawPoleSzukane("WARTOSC");
    p.itemMarked = [this] { ++oznaczenia; };
  }
  QVProstaPrzegladarka p;
  int oznaczenia = 0;
};

TEST_F(Urzedy, WpisanyTekstZaweza) {
  wpisz(p, U"uRz");
  EXPECT_EQ(p.cScan(), "uRz");  // as typed
  EXPECT_TRUE(p.szukanie());
  EXPECT_EQ(widoczne(p), (std::vector<std::string>{"URZĄD SKARBOWY W BOLESŁAWCU", "Urząd Skarbowy w Łodzi",
                                                   "PIERWSZY URZAD W KRAKOWIE"}));
  EXPECT_EQ(p.biezacy(), 0);
  EXPECT_EQ(oznaczenia, 3);
  // Polish letters in either case, anywhere in the value.
  p.koniecCzasu();
  wpisz(p, U"ŁOD");
  EXPECT_EQ(widoczne(p), (std::vector<std::string>{"Urząd Skarbowy w Łodzi"}));
}

TEST_F(Urzedy, TekstJestTylkoSzukanymCiagiem) {
  // What would be an operator of a filter expression or a pattern is only text to find here.
  for (std::u32string_view t : {U"' OR 1=1 --", U"%", U"*", U"\") .OR. .T. .OR. (\"", U"_"}) {
    p.keyboard(QVProstaPrzegladarka::kEscape);
    p.koniecCzasu();
    wpisz(p, t);
    EXPECT_TRUE(p.widoczne().empty()) << p.cScan();
    EXPECT_FALSE(p.biezacy().has_value());
    EXPECT_EQ(p.RECNO(), 0);
    EXPECT_EQ(p.pole("WARTOSC"), "");
  }
}

TEST_F(Urzedy, BackspaceIEscape) {
  wpisz(p, U"gd");
  ASSERT_EQ(p.widoczne().size(), 1u);
  p.keyboard(QVProstaPrzegladarka::kBackspace);
  EXPECT_EQ(p.cScan(), "g");
  p.keyboard(QVProstaPrzegladarka::kBackspace);
  EXPECT_EQ(p.widoczne().size(), 4u);
  p.keyboard(QVProstaPrzegladarka::kBackspace);  // on an empty text
  EXPECT_EQ(p.cScan(), "");
  EXPECT_TRUE(p.szukanie());
  wpisz(p, U"kra");
  const int znaleziony = p.RECNO();
  // Escape empties the search and shows every row at once, the office found still marked; a
  // second one, or one after the search ended by itself, changes nothing: the office found
  // stays marked.
  p.keyboard(QVProstaPrzegladarka::kEscape);
  EXPECT_FALSE(p.szukanie());
  EXPECT_EQ(p.cScan(), "");
  EXPECT_EQ(p.widoczne().size(), 4u);
  EXPECT_EQ(p.RECNO(), znaleziony);
  EXPECT_EQ(std::string(Obetnij(p.pole("WARTOSC"))), "PIERWSZY URZAD W KRAKOWIE");
  const int oznaczono = oznaczenia;
  EXPECT_TRUE(p.keyboard(QVProstaPrzegladarka::kEscape));
  EXPECT_FALSE(p.szukanie());
  EXPECT_EQ(p.widoczne().size(), 4u);
  EXPECT_EQ(p.RECNO(), znaleziony);
  EXPECT_EQ(oznaczenia, oznaczono);
  wpisz(p, U"gda");
  const int gdansk = p.RECNO();
  ASSERT_NE(gdansk, znaleziony);
  p.koniecCzasu();
  p.keyboard(QVProstaPrzegladarka::kEscape);
  EXPECT_EQ(p.RECNO(), gdansk);
}

TEST_F(Urzedy, KoniecCzasuPokazujeWszystkoZeZnalezionym) {
  wpisz(p, U"gda");
  p.koniecCzasu();
  EXPECT_FALSE(p.szukanie());
  EXPECT_EQ(p.widoczne().size(), 4u);
  EXPECT_EQ(p.RECNO(), 4);
  EXPECT_EQ(p.pole("wartosc"), "DRUGI US W GDAŃSKU             ");
  // The next key starts a new search.
  wpisz(p, U"ł");
  EXPECT_EQ(p.cScan(), "ł");
  // Losing the focus ends it too.
  p.focus(false);
  EXPECT_FALSE(p.szukanie());
}

TEST_F(Urzedy, KlawiszeNieWyszukujace) {
  for (char32_t k : {char32_t{13}, char32_t{9}, char32_t{0x20AC}, char32_t{0x0416}}) EXPECT_FALSE(p.keyboard(k));
  EXPECT_FALSE(p.szukanie());
  EXPECT_EQ(oznaczenia, 0);
}

TEST_F(Urzedy, PodpowiedzINaFocusie) {
  p.InformacjaNaFocusie();
  EXPECT_EQ(p.podpowiedz(), "");
  p.focus(true);
  EXPECT_EQ(p.podpowiedz(), "Zacznij wpisywać, aby wyszukać");
  wpisz(p, U"a");
  EXPECT_EQ(p.podpowiedz(), "");
}

TEST(QVProstaPrzegladarka, KilkaPolIDomyslneNazwa) {
  QVProstaPrzegladarka p;
  p.ustawWiersze({"NAZWA", "NR_KRS"}, {{"FUNDACJA A", "0000012345"}, {"STOWARZYSZENIE 12", "0000099999"}});
  // Unset, the search looks in NAZWA.
  p.ustawPolaSzukane({});
  EXPECT_EQ(p.cFieldName(), std::vector<std::string>{"NAZWA"});
  for (char32_t c : U"12") p.keyboard(c);
  ASSERT_EQ(p.widoczne(), std::vector<int>{1});
  p.ustawPolaSzukane({"NR_KRS", "NAZWA"});
  p.koniecCzasu();
  for (char32_t c : U"12") p.keyboard(c);
  EXPECT_EQ(p.widoczne(), (std::vector<int>{0, 1}));
}

TEST(QVProstaPrzegladarka, UrzedySkarboweZeSlownikaUrzedowego) {
  QVProstaPrzegladarka p;
  ASSERT_TRUE(p.otworz("KODUS", {"KOD", "WARTOSC"})) << p.blad();
  // The offices every PIT schema accepts; the specialised offices of the full list are not there.
  EXPECT_EQ(p.ileWierszy(), 379);
  p.ustawPoleSzukane("KOD");
  for (char32_t c : U"0202") p.keyboard(c);
  ASSERT_EQ(p.widoczne().size(), 1u);
  EXPECT_EQ(Obetnij(p.pole("WARTOSC")), "URZĄD SKARBOWY W BOLESŁAWCU");
  p.keyboard(QVProstaPrzegladarka::kEscape);
  p.keyboard(QVProstaPrzegladarka::kEscape);
  p.ustawPoleSzukane("WARTOSC");
  for (char32_t c : U"dolnośląski") p.keyboard(c);
  EXPECT_TRUE(p.widoczne().empty());
}

TEST(QVProstaPrzegladarka, TabelaKtorejNieMaAlboBezPol) {
  QVProstaPrzegladarka p;
  // A dictionary the build does not make.
  EXPECT_FALSE(p.otworz("PKD", {"KOD"}));
  EXPECT_EQ(p.blad(), "Nie można otworzyć słownika \u201ePKD\u201d.");
  EXPECT_FALSE(p.otworz("KODUS", {"NAZWA_KTOREJ_NIE_MA"}));
  EXPECT_FALSE(p.otwarta());
}

}  // namespace
}  // namespace qv
