// Deadline dates, and what callers ask about the tables themselves.

#include <gtest/gtest.h>

#include "platform/tables/Kalendarz.h"
#include "platform/tables/XDL.h"
#include "platform/tables/XQL.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace qv::testy {
namespace {

Data d(int r, int m, int dz) { return Data::utworz(r, m, dz); }

TEST(Kalendarz, DzienNastepnegoMiesiaca) {
  EXPECT_EQ(d(2025, 2, 25), NTYDZIENNASTEPNEGOMIESIACA(2025, 1, 25));
  EXPECT_EQ(d(2026, 1, 20), NTYDZIENNASTEPNEGOMIESIACA(2025, 12, 20));
  // The day is cut to the length of the next month: 31 January 2025 gives 28 February, and 30
  // January 2024 gives the 29th, as 2024 is a leap year.
  EXPECT_EQ(d(2025, 2, 28), NTYDZIENNASTEPNEGOMIESIACA(2025, 1, 31));
  EXPECT_EQ(d(2024, 2, 29), NTYDZIENNASTEPNEGOMIESIACA(2024, 1, 30));
  // Month 13 and day 0 give the empty date and are not carried over into a neighbouring month.
  EXPECT_EQ(Data(), NTYDZIENNASTEPNEGOMIESIACA(2025, 13, 1));
  EXPECT_EQ(Data(), NTYDZIENNASTEPNEGOMIESIACA(2025, 1, 0));
}

TEST(Kalendarz, TerminWDzienWolnyPrzechodziNaNastepnyRoboczy) {
  struct Przypadek {
    Data dzien, roboczy;
  };
  // The move has to repeat until a working day is reached: from 24 December 2025 it passes five
  // days, the 24th to the 28th. An empty date stays empty.
  for (auto [dzien, roboczy] : std::vector<Przypadek>{
           {d(2025, 2, 25), d(2025, 2, 25)},    // a Tuesday
           {d(2025, 9, 20), d(2025, 9, 22)},    // Saturday
           {d(2025, 5, 25), d(2025, 5, 26)},    // Sunday
           {d(2025, 10, 25), d(2025, 10, 27)},  // Saturday
           {d(2025, 4, 21), d(2025, 4, 22)},    // Easter Monday
           {d(2025, 6, 19), d(2025, 6, 20)},    // Corpus Christi
           {d(2025, 11, 11), d(2025, 11, 12)},  // Independence Day
           {d(2025, 12, 24), d(2025, 12, 29)},  // Christmas Eve (a holiday from 2025), Christmas, the weekend
           {d(2024, 12, 24), d(2024, 12, 24)},  // still a working day in 2024
           {d(2026, 1, 1), d(2026, 1, 2)},
           {Data(), Data()},
       })
    EXPECT_EQ(roboczy, DZIENROBOCZY(dzien)) << dzien.tekst();
}

class XDLTest : public FirmaTestowa {};

TEST_F(XDLTest, OpisTabelIZnaneZapytania) {
  ZbudujTabele(rok() / "KLIENT.dbf", {C("NAZWA_SKR", 15), N("SALDO", 10, 2)}, {});
  EXPECT_FALSE(ISSQL());
  EXPECT_FALSE(XDLISSQLTABLE("KLIENT"));
  EXPECT_TRUE(XDLISSINGLETABLE("KLIENT"));
  EXPECT_FALSE(XDLISSINGLETABLE("ROK"));
  EXPECT_EQ("dbf", DBCOMPONENTDATAEXT());
  // The field name is matched whatever its letter case; an unknown field or table gives 0.
  EXPECT_EQ(15, XDLLENGTH("KLIENT", "nazwa_skr"));
  EXPECT_EQ(0, XDLLENGTH("KLIENT", "BRAK"));
  EXPECT_EQ(0, XDLLENGTH("ROK", "ROK_KS"));
  EXPECT_TRUE(XQLISKNOWN("FROM KLIENT WHERE NAZWA_SKR={1} AND SALDO>{2}"));
  EXPECT_FALSE(XQLISKNOWN("FROM KLIENT WHERE NIEMA={1}"));
  EXPECT_FALSE(XQLISKNOWN("FROM ROK"));
  // Asking whether a query is known leaves no work area selected.
  EXPECT_EQ(0, WYBRANYOBSZAR());
  // ROK has no table file here, yet it has data of its own; KLIENT is the reverse.
  ASSERT_FALSE(XDLDATA("rok").empty());
  EXPECT_TRUE(XDLDATA("KLIENT").empty());
}

}  // namespace
}  // namespace qv::testy
