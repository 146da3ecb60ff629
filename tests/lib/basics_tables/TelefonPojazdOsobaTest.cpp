// Telephone numbers in free text, vehicle kinds and cooperating persons.

#include <gtest/gtest.h>

#include "lib/basics/OsobaWspolpracujaca.h"
#include "lib/basics/Pojazd.h"
#include "lib/basics/Telefon.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using qv::Liczba;
using qv::Wartosc;
using V = std::vector<std::string>;

// The word tel or telefon is dropped in any letter case, with or without a dot or colon. Commas
// and bars split numbers and the blanks around each part go; dots, hyphens and inner blanks stay
// as typed.
TEST(Telefon, Parsuj) {
  struct Przypadek {
    std::optional<std::string_view> tekst;
    V numery;
  };
  for (const auto& [tekst, numery] : std::vector<Przypadek>{
           {std::nullopt, {}},
           {"", {}},
           {"   ", {}},
           {"ul. Polna 12", {}},
           {"TELEFON601202303", {"601202303"}},
           {"Tel.601 202 303", {"601 202 303"}},
           {"tel:601-202-303", {"601-202-303"}},
           {"TeL 601 202 303", {"601 202 303"}},
           {"(22) 123-45-67 wew. 12", {"(22) 123-45-67 wew. 12"}},
           {"601 202 303, 22 123 45 67|609.100.200", {"601 202 303", "22 123 45 67", "609.100.200"}},
       })
    EXPECT_EQ(numery, Telefon::parsuj(tekst)) << tekst.value_or("(brak)");
}

TEST(Telefon, SamotestJestZarejestrowanyIPrzechodzi) {
  // Without this flag the test would pass if the class were not registered, since the loop would
  // check nothing.
  bool jest = false;
  for (const auto& z : qv::ZarejestrowaneXUnit()) {
    if (z.nazwa != "TelefonXUnit") continue;
    jest = true;
    for (const auto& w : z.fabryka()->uruchomWszystkie()) {
      EXPECT_TRUE(w.zaliczony) << w.metoda;
      // The exact count catches a method that passes because some of its assertions did not run.
      EXPECT_EQ(9, w.asercji);
    }
  }
  EXPECT_TRUE(jest);
}

class ZBiezacegoRekordu : public FirmaTestowa {
 protected:
  // The tests use their first record straight after opening, then skip to the second. The PESEL
  // field is 13 wide, so its 11 digits can carry a blank on both sides.
  void SetUp() override {
    FirmaTestowa::SetUp();
    ZbudujTabele(rok() / "WSPOLNIK.dbf", {N("RODZAJ", 2), C("KOD_T_UB", 6), C("WSP_PESEL", 13)},
                 {{Wartosc(3), Wartosc("051100"), Wartosc(" 85010112345 ")}, {Wartosc(9), Wartosc("057000"), Wartosc()}});
    qv::OTWORZZBIOR("WSPOLNIK");
  }
};

TEST_F(ZBiezacegoRekordu, Pojazd) {
  EXPECT_EQ("Powyżej 900 cm3", Pojazd::rodzaj(Liczba(2)));  // whatever the record holds
  EXPECT_EQ("Do 900 cm3", Pojazd::rodzaj(Liczba(1)));
  EXPECT_EQ("Motorower", Pojazd::rodzaj(Liczba(4)));
  EXPECT_EQ("Inny", Pojazd::rodzaj(Liczba(0)));
  EXPECT_EQ("Inny", Pojazd::rodzaj(Liczba(5)));
  // With no argument the kind comes from the record: 3 here, and 9 in the next row, which has no
  // name of its own.
  EXPECT_EQ("Motocykl", Pojazd::rodzaj());
  qv::DBSKIP();
  EXPECT_EQ("Inny", Pojazd::rodzaj());
}

TEST_F(ZBiezacegoRekordu, OsobaWspolpracujaca) {
  EXPECT_TRUE(OsobaWspolpracujaca::toOsobaWspolpracujaca("051100"));
  // The code is matched exactly, so a leading blank makes it unknown.
  EXPECT_FALSE(OsobaWspolpracujaca::toOsobaWspolpracujaca(" 051100"));
  EXPECT_FALSE(OsobaWspolpracujaca::toOsobaWspolpracujaca(""));
  EXPECT_FALSE(OsobaWspolpracujaca::toOsobaWspolpracujaca("051200"));
  EXPECT_TRUE(OsobaWspolpracujaca::toOsobaWspolpracujaca());
  EXPECT_TRUE(OsobaWspolpracujaca::doliczDo("85010112345"));  // the record's value, blanks around it
  EXPECT_FALSE(OsobaWspolpracujaca::doliczDo("90020212345"));
  // The second argument is the PESEL to match, taken from WSP_PESEL when omitted. If it is blank
  // the answer is true for whichever partner is asked about; otherwise the two must agree.
  EXPECT_TRUE(OsobaWspolpracujaca::doliczDo("", ""));
  EXPECT_TRUE(OsobaWspolpracujaca::doliczDo("90020212345", "   "));
  EXPECT_FALSE(OsobaWspolpracujaca::doliczDo("90020212345", "85010112345"));
  qv::DBSKIP();
  EXPECT_FALSE(OsobaWspolpracujaca::toOsobaWspolpracujaca());
  EXPECT_TRUE(OsobaWspolpracujaca::doliczDo("90020212345"));  // an empty value counts for every partner
}

}  // namespace
}  // namespace vivevodo
