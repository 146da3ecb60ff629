// The PIT-28 calculation: whole returns worked out by hand from the form's rules, the shares
// of the rates, the limits, and what the return shares with the set.
#include <gtest/gtest.h>

#include <vector>

#include "SrodowiskoPit28.h"
#include "forms/pit28/oblicz/ObliczPit28.h"

namespace qv::test {
namespace {

// 100 000 zł of business revenue at 17 %, 10 000 zł of social-insurance contributions, 5 000 zł
// of health insurance, 14 000 zł paid in advance and the organisation 123:
//   E: 104 = 10 000, 107 = 5 000; F: 119 = 10 000 (100 % of 104), 129 = 5 000;
//   G: 142 = 100 000 - 10 000 - 5 000 = 85 000 = K 207; L: 222 = 85 000 x 17 % = 14 450.00;
//   232 = 14 450; 237 = 14 450 - 14 000 = 450; 254 = 14 450 x 1.5 % = 216.75 -> 216.70.
TEST_F(Pit28Test, CaleZeznanieRyczaltOdPrzychodowZDzialalnosci) {
  Zestaw(1);
  Utworz();
  Wpisz(34, "100000");
  Wpisz(98, "10000");
  Wpisz(105, "5000");
  Wpisz(236, "14000");
  Wpisz(253, " 00 12 3 ");
  Pit28().Oblicz();
  EXPECT_EQ(W(35), L("100000"));
  EXPECT_EQ(Pole(86), "100.00%");
  EXPECT_EQ(Pole(75), "0.00%");
  EXPECT_EQ(W(104), L("10000"));
  EXPECT_EQ(W(119), L("10000"));
  EXPECT_EQ(W(129), L("5000"));
  EXPECT_EQ(W(142), L("85000"));
  EXPECT_EQ(W(144), L("85000"));
  EXPECT_EQ(W(181), L("85000"));
  EXPECT_EQ(Pole(207), "85000.00");
  EXPECT_EQ(Pole(222), "14450.00");
  EXPECT_EQ(W(224), L("14450"));
  EXPECT_EQ(W(232), L("14450"));
  EXPECT_EQ(Pole(235), "3");
  EXPECT_EQ(W(237), L("450"));
  EXPECT_TRUE(W(238).zero());
  EXPECT_EQ(Pole(253), "0000000123");
  EXPECT_EQ(Pole(254), "216.70");
}

// Rounding boundaries: the base in whole złoty half away from zero, the lump sum to grosze, the
// amount due to whole złoty, the 1.5 % amount down to tens of grosze.
TEST_F(Pit28Test, ZaokraglenieDoPelnychZlotychIGroszy) {
  struct Przypadek {
    const char* przychod;  // row 1, 3 % (position 26)
    const char* baza;      // 197
    const char* ryczalt;   // 212
    const char* nalezny;   // 232
  };
  for (const Przypadek& p : std::initializer_list<Przypadek>{{"1000.49", "1000.00", "30.00", "30"},
                                                             {"1000.50", "1001.00", "30.03", "30"},
                                                             {"1016.50", "1017.00", "30.51", "31"},
                                                             {"1016.49", "1016.00", "30.48", "30"}}) {
    NoweZestawienie();
    Zestaw(1);
    Utworz();
    Wpisz(26, p.przychod);
    EXPECT_EQ(Pole(197), p.baza) << p.przychod;
    EXPECT_EQ(Pole(212), p.ryczalt) << p.przychod;
    EXPECT_EQ(STRTRIM(W(232)), p.nalezny) << p.przychod;
  }
  // A monthly amount of 123.49 is 123; with the whole revenue exempt the months are emptied.
  Wpisz(241, "123.49");
  EXPECT_EQ(Pole(241), "123.00");
  Wpisz(235, "1");
  EXPECT_EQ(Pole(241), "");
  EXPECT_TRUE(W(237).zero());
  EXPECT_TRUE(W(238).zero());
}

TEST_F(Pit28Test, BalansowanieUdzialowDoStu) {
  struct Przypadek {
    std::vector<const char*> przed, po;
  };
  for (const Przypadek& p : std::initializer_list<Przypadek>{
           {{"33.33", "33.33", "33.33"}, {"33.33", "33.33", "33.34"}},
           {{"50.00", "24.99", "25.02"}, {"50.00", "24.99", "25.01"}},
           {{"60.00", "40.05", "0.01"}, {"60.00", "40.00", "0"}},
           {{"0", "0", "0"}, {"0", "0", "0"}},
           {{"70.00", "30.00", "0"}, {"70.00", "30.00", "0"}},
           // The unique share takes the difference though a twin stands after it.
           {{"20.01", "40.00", "40.00"}, {"20.00", "40.00", "40.00"}}}) {
    std::vector<Liczba> u;
    for (const char* t : p.przed) u.push_back(L(t));
    OBLICZBALONPROPORCJI(u);
    for (std::size_t i = 0; i < u.size(); ++i) EXPECT_TRUE((u[i] - L(p.po[i])).zero()) << p.przed[i] << " -> " << u[i].tekst();
  }
}

// Rows 7 and 8 are parts of one 100 %: balancing each row to 100 on its own would make the 30 %
// of 62 into 50 %.
TEST_F(Pit28Test, UdzialyWierszy7I8SumujaSieRazemDoStu) {
  Zestaw(1);
  Utworz();
  Wpisz(33, "50000");
  Wpisz(34, "30000");
  Wpisz(73, "20000");
  EXPECT_EQ(Pole(85), "50.00%");
  EXPECT_EQ(Pole(86), "30.00%");
  EXPECT_EQ(Pole(96), "20.00%");
  // The art. 17 revenue is in the divisors of F.2 and H.1: 107 and 145 fall on the business
  // columns only by their share of all the revenue (5/10 and 3/10), not by 5/8 and 3/8.
  Wpisz(105, "1000");
  Wpisz(145, "1000");
  EXPECT_EQ(Pole(128), "500.00");
  EXPECT_EQ(Pole(129), "300.00");
  EXPECT_EQ(Pole(154), "500.00");
  EXPECT_EQ(Pole(155), "300.00");
  // A third of each, rounded: the last unique share takes the remainder.
  Wpisz(33, "10000");
  Wpisz(34, "10000");
  Wpisz(73, "10000");
  EXPECT_EQ(Pole(85), "33.33%");
  EXPECT_EQ(Pole(86), "33.33%");
  EXPECT_EQ(Pole(96), "33.34%");
}

// The 85 528 zł limit is one for the three reliefs together.
TEST_F(Pit28Test, LimitZwolnienDotyczySumyTrzechUlg) {
  Zestaw(1);
  Utworz();
  Wpisz(21, "85528");
  Wpisz(23, "85528");
  Wpisz(25, "85528");
  EXPECT_EQ(W(21), L("85528"));
  EXPECT_TRUE(W(23).zero());
  EXPECT_TRUE(W(25).zero());
  EXPECT_EQ(Pole(25), "85528");  // the entry stays as typed
  Wpisz(21, "50000");
  Wpisz(23, "30000");
  EXPECT_EQ(W(23), L("30000"));
  EXPECT_EQ(W(25), L("5528"));
  Wpisz(21, "90000");
  EXPECT_EQ(W(21), L("85528"));
  EXPECT_TRUE(W(23).zero());
}

TEST_F(Pit28Test, KwotaJedenIPolProcentMaLimitZKazdegoWyliczenia) {
  Zestaw(1);
  Utworz();
  Wpisz(253, "123");
  Wpisz(26, "10000");  // 300 zł: 4.50 zł
  Wpisz(254, "2.00", 2);
  EXPECT_EQ(W(254), L("2"));
  Wpisz(254, "50", 2);
  EXPECT_EQ(W(254), L("4.5"));
  // The typed amount taken away and the lump sum raised: the new 1.5 %, not the old limit.
  Wpisz(254, "", 2);
  Wpisz(26, "100000");  // 3 000 zł: 45.00 zł
  EXPECT_EQ(W(254), L("45"));
  // A typed amount is held to whole tens of grosze, as the schema takes it.
  Wpisz(254, "10.19", 2);
  EXPECT_EQ(Pole(254), "10.10");
  // Without an organisation there is no amount.
  Wpisz(253, "  ");
  EXPECT_TRUE(W(254).zero());
}

TEST_F(Pit28Test, TrybEkspertaNieLiczyKwot) {
  Zestaw(1, 1);
  Utworz();
  Wpisz(26, "1000");
  Wpisz(Pit28B(1), 30, "500");
  z->UstawTrybEksperta(true);
  Wpisz(26, "2000");
  Pit28().Oblicz();
  EXPECT_EQ(W(35), L("1000"));
  EXPECT_TRUE(W(36).zero());
  z->UstawTrybEksperta(false);
  Pit28().Oblicz();
  EXPECT_EQ(W(35), L("2000"));
  EXPECT_EQ(W(36), L("500"));
}

TEST_F(Pit28Test, DanePodatnikaWspolneZZestawieniem) {
  Zestaw(2, 0, 0, true);
  Utworz();
  Pit28().Oblicz();
  EXPECT_EQ(Pole(8), "Kowalski");
  EXPECT_EQ(Pole(1, 2), "5260250274");
  EXPECT_EQ(Pole(4), "2025");
  EXPECT_EQ(Pole(6), "1");
  // The spouse's surname goes to the spouse; the office of a joint set lives with the taxpayer.
  Wpisz(Pit28(2), 8, "Nowak");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Nowak");
  Wpisz(Pit28(2), 5, "DRUGI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), "DRUGI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");
  Pit28().Oblicz();
  EXPECT_EQ(Pole(8), "Kowalski");
  // A PESEL typed gives the birth date, whichever identifier is chosen.
  Wpisz(1, "44051401359", 3);
  EXPECT_EQ(Pole(10), "14051944");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "14051944");
}

// Where the set's PIT/D goes decides what PIT-28 says of it: carried (260, 261) only when it
// goes with PIT-28 and is the filer's or the set is joint; otherwise 263 and 264 say where.
TEST_F(Pit28Test, PitDZPit28TylkoGdyIdzieZPit28) {
  struct Przypadek {
    int sklada, kogo, gdzie;
    const char *p260, *p263, *p264;
  };
  for (const Przypadek& p : std::initializer_list<Przypadek>{{1, 1, 1, "1", "", ""},
                                                             {3, 2, 1, "0", "2", "1"},
                                                             {2, 2, 1, "1", "", ""},
                                                             {2, 1, 2, "0", "1", "2"},
                                                             {1, 1, 3, "0", "1", "3"}}) {
    NoweZestawienie();
    Zestaw(p.sklada, 0, 0, p.sklada == 3);
    z->lPitD = true;
    z->lPit2K = true;
    z->UstawPitDKogo(p.kogo);
    z->UstawPitDGdzie(p.gdzie);
    if (p.gdzie == 2) z->lPit36[1] = true;
    if (p.gdzie == 3) z->lPit37[1] = true;
    Utworz();
    Pit28().Oblicz();
    const std::string opis = std::to_string(p.sklada) + "/" + std::to_string(p.kogo) + "/" + std::to_string(p.gdzie);
    EXPECT_EQ(Pole(260), p.p260) << opis;
    EXPECT_EQ(Pole(261), p.p260) << opis;
    EXPECT_EQ(Pole(263), p.p263) << opis;
    EXPECT_EQ(Pole(264), p.p264) << opis;
  }
}

}  // namespace
}  // namespace qv::test
