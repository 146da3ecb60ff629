// Record fields with fallbacks, on document tables that carry different fields.

#include <gtest/gtest.h>

#include "lib/basics/Pole.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::literaly;
using namespace qv::testy;
using qv::Data;
using qv::Wartosc;

// The three tables cover the cases apart: DZIENNIK has the fields themselves, WPISY only a symbol
// to derive from, and KASA neither.
class PoleTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    // Row 1 fills only the basic fields, row 2 leaves both of each pair empty, and row 3 fills
    // both with different values. The tests step through them in this order.
    ZbudujTabele(rok() / "DZIENNIK.dbf",
                 {N("TYP_FAKT", 3), N("REJESTR", 2), C("SYMBOL", 3), N("KURSV", 10, 4), N("KURS", 10, 4), C("TABELAV", 12),
                  C("TABELA", 12), D("TABELA_DV"), D("TABELA_D")},
                 {{Wartosc(19), Wartosc(0), Wartosc("FA "), Wartosc(), Wartosc(4.25_d), Wartosc(), Wartosc("001/A/NBP"),
                   Wartosc(), Wartosc(Data::utworz(2025, 1, 2))},
                  {Wartosc(1), Wartosc(3), Wartosc("FZ "), Wartosc(), Wartosc(), Wartosc(), Wartosc(), Wartosc(), Wartosc()},
                  {Wartosc(1), Wartosc(3), Wartosc("FZ "), Wartosc(4.30_d), Wartosc(4.25_d), Wartosc("002/A/NBP"),
                   Wartosc("001/A/NBP"), Wartosc(Data::utworz(2025, 1, 3)), Wartosc(Data::utworz(2025, 1, 2))}});
    ZbudujTabele(rok() / "WPISY.dbf", {C("SYMBOL", 3)},
                 {{Wartosc("FA ")}, {Wartosc("KFA")}, {Wartosc("PA ")}, {Wartosc("FZ ")}, {Wartosc("   ")}, {Wartosc("FAK")}});
    ZbudujTabele(rok() / "KASA.dbf", {C("OPIS", 10)}, {{Wartosc("x")}});
  }
};

TEST_F(PoleTest, TypFaktArgumentLiczbowyWygrywaZPolem) {
  qv::OTWORZZBIOR("DZIENNIK");
  EXPECT_EQ(Wartosc(7), Pole::TYP_FAKT(Wartosc(7)));
  EXPECT_EQ(Wartosc(19), Pole::TYP_FAKT());
  EXPECT_EQ(Wartosc(19), Pole::TYP_FAKT(Wartosc("7")));  // a text counts as missing
  qv::OTWORZZBIOR("KASA");
  EXPECT_EQ(Wartosc(0), Pole::TYP_FAKT());
}

TEST_F(PoleTest, RejestrZPolaZSymboluLubZero) {
  qv::OTWORZZBIOR("DZIENNIK");
  // Deriving from this row's symbol FA would have given 1.
  EXPECT_EQ(Wartosc(0), Pole::REJESTR());  // the field wins even when it is 0
  EXPECT_EQ(Wartosc(9), Pole::REJESTR(Wartosc(9)));
  qv::OTWORZZBIOR("WPISY");
  std::vector<Wartosc> rejestry;
  // The getter reads whatever record is current, so moving the area is enough. FA, KFA and PA give
  // 1, the rest 5; FAK shows that the symbol is compared whole, not by its beginning.
  for (qv::DBGOTOP(); !qv::DBEOF(); qv::DBSKIP()) rejestry.push_back(Pole::REJESTR());
  EXPECT_EQ((std::vector<Wartosc>{Wartosc(1), Wartosc(1), Wartosc(1), Wartosc(5), Wartosc(5), Wartosc(5)}), rejestry);
  qv::OTWORZZBIOR("KASA");
  EXPECT_EQ(Wartosc(0), Pole::REJESTR());
}

TEST_F(PoleTest, PolaVZastepowanePolemPodstawowym) {
  qv::OTWORZZBIOR("DZIENNIK");
  // Row 1 has no KURSV, so KURS answers with 4.25; texts keep the padding of their 12-character
  // field.
  EXPECT_EQ(Wartosc(4.25_d), Pole::KURSV());
  EXPECT_EQ(Wartosc("001/A/NBP   "), Pole::TABELAV());
  EXPECT_EQ(Wartosc(Data::utworz(2025, 1, 2)), Pole::TABELA_DV());
  qv::DBSKIP();  // both empty: the V field's own empty value
  EXPECT_EQ(Wartosc(qv::Liczba()), Pole::KURSV());
  EXPECT_EQ(Wartosc(std::string(12, ' ')), Pole::TABELAV());
  EXPECT_EQ(Wartosc(Data()), Pole::TABELA_DV());
  // Row 3 holds 4.30 beside 4.25, so a filled V field must win.
  qv::DBSKIP();
  EXPECT_EQ(Wartosc(4.30_d), Pole::KURSV());
  EXPECT_EQ(Wartosc("002/A/NBP   "), Pole::TABELAV());
  EXPECT_EQ(Wartosc(Data::utworz(2025, 1, 3)), Pole::TABELA_DV());
  qv::OTWORZZBIOR("KASA");
  // Missing fields give no value at all, which differs from the zero of an empty field.
  EXPECT_TRUE(Pole::KURSV().brak());  // a table without the pair
}

}  // namespace
}  // namespace vivevodo
