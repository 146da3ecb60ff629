/*
 * Checks calendar dates: creation, text forms, parsing, locale independence and day arithmetic.
 * Impossible dates and unreadable texts both end as the one empty date, which later operations
 * pass through instead of failing. Expected values are mostly built with utworz, so its own checks
 * come first.
 */
#include "platform/core/Data.h"

#include <gtest/gtest.h>

#include <clocale>

using qv::Data;

namespace qv {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Data.
void PrintTo(const Data& d, std::ostream* os) { *os << (d.pusta() ? "(pusta)" : d.tekst()); }
}  // namespace qv

namespace {

TEST(Data, UtworzOdrzucaNiemozliweDaty) {
  EXPECT_FALSE(Data::utworz(2024, 2, 29).pusta());
  EXPECT_TRUE(Data::utworz(2025, 2, 29).pusta());
  // A century year is leap only when divisible by 400: 1900 is not, 2000 is.
  EXPECT_TRUE(Data::utworz(1900, 2, 29).pusta());
  EXPECT_FALSE(Data::utworz(2000, 2, 29).pusta());
  EXPECT_TRUE(Data::utworz(2025, 0, 1).pusta());
  EXPECT_TRUE(Data::utworz(2025, 13, 1).pusta());
  EXPECT_TRUE(Data::utworz(2025, 4, 31).pusta());
  EXPECT_TRUE(Data::utworz(2025, 1, 0).pusta());
  EXPECT_TRUE(Data::utworz(0, 1, 1).pusta());
  EXPECT_TRUE(Data{}.pusta());
  EXPECT_EQ(Data{}, Data::utworz(2025, 2, 30));
}

TEST(Data, FormyTekstowe) {
  Data d = Data::utworz(2025, 1, 31);
  EXPECT_EQ(d.DDMMRRRR(), "31012025");
  EXPECT_EQ(d.RRRRMMDD(), "20250131");
  EXPECT_EQ(d.tekst(), "31.01.2025");
  EXPECT_EQ(d.tekst('-'), "31-01-2025");
  EXPECT_EQ(qv::FORMATUJDATE(d, "RRRR-MM-DD"), "2025-01-31");
  EXPECT_EQ(d.formatuj("MMRRRR"), "012025");
  EXPECT_EQ(d.formatuj("DD/MM/RR"), "31/01/25");
  // The year is padded to four digits, so 999 becomes 0999 and the text keeps its eight
  // characters.
  EXPECT_EQ(Data::utworz(999, 3, 4).RRRRMMDD(), "09990304");
  EXPECT_EQ(Data{}.DDMMRRRR(), "");
  EXPECT_EQ(Data{}.formatuj("RRRR-MM-DD"), "");
}

TEST(Data, OdczytTekstu) {
  EXPECT_EQ(Data::zDDMMRRRR("31012025"), Data::utworz(2025, 1, 31));
  EXPECT_EQ(Data::zRRRRMMDD("20250131"), Data::utworz(2025, 1, 31));
  EXPECT_EQ(Data::zTekstu("31.01.2025"), Data::utworz(2025, 1, 31));
  EXPECT_EQ(Data::zTekstu("31-01-2025"), Data::utworz(2025, 1, 31));
  EXPECT_EQ(Data::zTekstu("2025-01-31"), Data::utworz(2025, 1, 31));
  // "3101 025" has the right length but a space among its digits; "29022025" is all digits but
  // names a day 2025 lacks.
  for (const char* zly : {"", "3101202", "310120255", "32012025", "3101 025", "ab012025", "29022025"})
    EXPECT_TRUE(Data::zDDMMRRRR(zly).pusta()) << zly;
  // Both separators must be the same, and a slash is not accepted.
  for (const char* zly : {"31.01-2025", "2025/01/31", "31..1.2025", "x"}) EXPECT_TRUE(Data::zTekstu(zly).pusta()) << zly;
}

TEST(Data, NiezaleznaOdUstawienRegionalnych) {
  std::setlocale(LC_ALL, "C.UTF-8");
  std::string przed = Data::utworz(2025, 5, 6).tekst();
  std::setlocale(LC_ALL, "en_US.UTF-8");  // ignored when not installed; the text must not move
  EXPECT_EQ(Data::utworz(2025, 5, 6).tekst(), przed);
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

TEST(Data, Arytmetyka) {
  Data d = Data::utworz(2024, 12, 31);
  EXPECT_EQ(d.plusDni(1), Data::utworz(2025, 1, 1));
  // 2024 is a leap year, so going back from its last day to the previous year's takes 366 days.
  EXPECT_EQ(d.plusDni(-366), Data::utworz(2023, 12, 31));
  EXPECT_EQ(Data::utworz(2025, 3, 1).dniOd(Data::utworz(2025, 2, 1)), 28);
  EXPECT_EQ(Data{}.plusDni(5), Data{});
  EXPECT_EQ(Data::utworz(2025, 12, 15).dzienTygodnia(), 1);  // a Monday
  EXPECT_EQ(qv::OSTATNIDZIENMIESIACA(Data::utworz(2024, 2, 10)), Data::utworz(2024, 2, 29));
  EXPECT_EQ(qv::PIERWSZYDZIENMIESIACA(Data::utworz(2024, 2, 10)), Data::utworz(2024, 2, 1));
  EXPECT_EQ(qv::PIERWSZYDZIENROKU(2025), Data::utworz(2025, 1, 1));
  EXPECT_EQ(qv::OSTATNIDZIENROKU(2025), Data::utworz(2025, 12, 31));
  // The empty date sorts before year 1, the earliest year tried here.
  EXPECT_LT(Data{}, Data::utworz(1, 1, 1));
  EXPECT_FALSE(Data::dzisiaj().pusta());
}

}  // namespace
