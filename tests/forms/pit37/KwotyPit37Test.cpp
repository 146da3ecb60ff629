// Worked cases of the PIT-37 amounts, each worked out by hand from the form's rules and the
// 2025 scale, to the grosz.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "SrodowiskoPit37.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "tests/pomocnicze/ModulyZastepcze.h"

namespace qv::test {
namespace {

class KwotyPit37Test : public Pit37Test {
 protected:
  void Oczekuj(const std::map<int, const char*>& oczekiwane, int kto = 1) {
    for (const auto& [p, w] : oczekiwane) EXPECT_EQ(W(p, kto), L(w)) << "poz. " << p;
  }
};

// One employee: revenue, costs, advances withheld, social contributions on their sheet line.
// 131 = 82 000.00 - 11 653.50 = 70 346.50, whose base rounds half up to 70 347;
// tax 70 347 x 12 % - 3 600 = 4 841.64, due 4 842; advances 7 000 give 2 158 overpaid.
TEST_F(KwotyPit37Test, PodatnikZatrudniony) {
  Zestaw(1);
  Wpisz(52, "85000.00");
  Wpisz(53, "3000.00");
  Wpisz(56, "7000.00");
  Wpisz(126, "11653.50", 2);
  Wpisz(151, "  00 12345");
  Oczekuj({{54, "82000"}, {55, "0"}, {85, "85000"}, {86, "3000"}, {87, "82000"}, {88, "7000"}, {124, "0"},
           {126, "11653.50"}, {127, "0"}, {128, "0"}, {130, "0"}, {131, "70346.50"}, {132, "0"}, {133, "70347"},
           {134, "4841.64"}, {137, "0"}, {139, "4841.64"}, {140, "0"}, {141, "4842"}, {142, "0"}, {143, "2158"},
           {146, "0"}, {148, "0"}, {149, "2158"}, {152, "72.60"}});
  EXPECT_EQ(Pole(133), "70347.00");
  EXPECT_EQ(Pole(134), "4841.64");
  EXPECT_EQ(Pole(151), "0000012345");  // 1.5 % of 4 842 is 72.63, cut down to 72.60
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Pole(9, i), i == 1 ? "1" : "0");
  EXPECT_EQ(Pole(155), "0");
  EXPECT_EQ(Pole(157), "0");
  EXPECT_EQ(Pole(158), "0");
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

// A joint return: the base is half the couple's income, rounded half up (165 001 / 2 =
// 82 500.50 -> 82 501), the tax on it doubled: (82 501 x 12 % - 3 600) x 2 = 12 600.24.
TEST_F(KwotyPit37Test, WspolnieZMalzonkiem) {
  Zestaw(2);
  Wpisz(52, "150000.00");
  Wpisz(53, "3000.00");
  Wpisz(56, "30000.00");
  Wpisz(89, "40000.00");
  Wpisz(90, "3000.00");
  Wpisz(93, "2000.00");
  Wpisz(126, "14999.00", 2);
  Wpisz(127, "4000.00", 2);
  Wpisz(42, "20000.00");
  Wpisz(45, "3000.00");
  Wpisz(144, "5000.00");
  Wpisz(151, "270809");
  Oczekuj({{50, "20000"}, {51, "3000"}, {54, "147000"}, {55, "0"}, {85, "150000"}, {86, "3000"}, {87, "147000"},
           {88, "30000"}, {91, "37000"}, {92, "0"}, {122, "40000"}, {123, "3000"}, {124, "37000"}, {125, "2000"},
           {126, "14999"}, {127, "4000"}, {128, "0"}, {129, "0"}, {130, "0"}, {131, "165001"}, {132, "0"},
           {133, "82501"}, {134, "12600.24"}, {137, "0"}, {138, "0"}, {139, "12600.24"}, {140, "0"},
           {141, "12600"}, {142, "0"}, {143, "19400"}, {146, "0"}, {147, "0"}, {148, "0"}, {149, "19400"},
           {152, "189"}});
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Pole(9, i), i == 2 ? "1" : "0");
  EXPECT_EQ(Pole(151), "0000270809");
  EXPECT_EQ(Pole(155), "0");
  // Recomputing the whole set changes nothing.
  z->ObliczWszystko();
  Oczekuj({{126, "14999"}, {131, "165001"}, {133, "82501"}, {134, "12600.24"}, {143, "19400"}, {152, "189"}});
  EXPECT_EQ(Pole(151), "0000270809");
}

TEST_F(KwotyPit37Test, SposobOpodatkowaniaZZestawienia) {
  struct Przypadek {
    int sklada;
    int opcja;
    bool samotnie;
    int zaznaczone;
    const char* podatek;  // 134 for 131 = 100 000.00
  };
  for (auto [sklada, opcja, samotnie, zaznaczone, podatek] :
       {Przypadek{1, 1, false, 1, "8400"}, {2, 1, false, 2, "4800"}, {2, 0, false, 3, "4800"}, {1, 1, true, 4, "4800"}}) {
    NoweZestawienie();
    z->nOpcjaWspolnegoRozliczania = Liczba(opcja);
    z->lWychowujeSamotnieDzieci = samotnie;
    Zestaw(sklada);
    // The user's tick of another method does not stay: the method comes from the set.
    Wpisz(9, "1", zaznaczone == 2 ? 3 : 2);
    Wpisz(52, "100000.00");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Pole(9, i), i == zaznaczone ? "1" : "0") << sklada << " " << i;
    EXPECT_EQ(W(133), zaznaczone == 1 ? L("100000") : L("50000"));
    EXPECT_EQ(W(134), L(podatek)) << zaznaczone;
  }
}

// Base and tax around the scale's thresholds, the rounding of the base and of the tax due.
TEST_F(KwotyPit37Test, GraniceSkaliIZaokraglenia) {
  Zestaw(1);
  struct Przypadek {
    const char* przychod;
    const char* dodatek;  // 136, added to the tax
    const char* podstawa;
    const char* podatek;
    const char* nalezny;
  };
  for (auto [przychod, dodatek, podstawa, podatek, nalezny] : {
           Przypadek{"20000.00", "0", "20000", "0", "0"},
           {"30000.00", "0", "30000", "0", "0"},
           {"30000.49", "0", "30000", "0", "0"},
           {"30000.50", "0", "30001", "0.12", "0"},
           {"30004.00", "0", "30004", "0.48", "0"},
           {"0", "100.49", "0", "0", "100"},
           {"0", "100.50", "0", "0", "101"},
           {"100000.00", "0", "100000", "8400", "8400"},
           {"120000.00", "0", "120000", "10800", "10800"},
           {"120000.50", "0", "120001", "10800.32", "10800"},
           {"150000.00", "0", "150000", "20400", "20400"},
       }) {
    Wpisz(52, przychod);
    Wpisz(136, dodatek);
    EXPECT_EQ(W(133), L(podstawa)) << przychod;
    EXPECT_EQ(W(134), L(podatek)) << przychod;
    EXPECT_EQ(W(141), L(nalezny)) << przychod << " + " << dodatek;
    EXPECT_EQ(W(142), L(nalezny));
  }
}

TEST_F(KwotyPit37Test, TabeleDochodow) {
  Zestaw(2);
  // Row 1 with its 50 % costs row: a loss of 1 000 that counts nowhere else.
  Wpisz(52, "10000.00");
  Wpisz(53, "3000.00");
  Wpisz(57, "1000.00");
  Wpisz(58, "9000.00");
  // Pensions, activity performed personally with a contract of mandate, authors' rights,
  // other sources, internships and maternity allowance.
  Wpisz(59, "20000.00");
  Wpisz(61, "1500.00");
  Wpisz(62, "5000.00");
  Wpisz(63, "1000.00");
  Wpisz(67, "2000.00");
  Wpisz(68, "400.00");
  Wpisz(69, "8000.00");
  Wpisz(70, "1600.00");
  Wpisz(74, "1000.00");
  Wpisz(75, "500.00");
  Wpisz(76, "300.00");
  Wpisz(77, "800.00");
  Wpisz(81, "1200.00");
  Wpisz(83, "-50.00");
  Oczekuj({{54, "0"}, {55, "1000"}, {60, "20000"}, {64, "5600"}, {65, "0"}, {71, "6900"}, {72, "0"}, {78, "0"},
           {79, "500"}, {82, "1200"}, {84, "0"}, {85, "48450"}, {86, "16300"}, {87, "33700"}, {88, "1500"}});
  // The spouse's table is computed the same way, 37 positions further on.
  Wpisz(96, "-10.00");
  Wpisz(113, "100.00");
  Oczekuj({{97, "0"}, {115, "100"}, {122, "90"}, {124, "100"}});
}

// The exempt revenues of the four reliefs share one limit of 85 528 zł per person.
TEST_F(KwotyPit37Test, LimitPrzychodowZwolnionych) {
  Zestaw(2);
  Wpisz(42, "90000.00");
  Wpisz(44, "10000.00");
  Wpisz(43, "50000.00");
  Wpisz(47, "35528.00");
  Wpisz(49, "100.00");
  Oczekuj({{42, "85528"}, {44, "0"}, {46, "0"}, {48, "0"}, {50, "85528"}, {43, "50000"}, {47, "35528"},
           {49, "0"}, {51, "85528"}});
  // What was entered stays stored.
  EXPECT_EQ(Pole(42), "90000.00");
  EXPECT_EQ(Pole(44), "10000.00");
  Wpisz(42, "80000.00");
  Oczekuj({{42, "80000"}, {44, "5528"}, {50, "85528"}});
}

TEST_F(KwotyPit37Test, UwagiOKosztach) {
  Zestaw(1);
  Wpisz(53, "6000.00");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst,
            "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 53 powinna wynosić 6000,00?\r\n\r\n"
            "Kwota zostanie ograniczona do 5400. Jest to limit kosztów z wielu źródeł w przypadku, gdy miejsce "
            "zamieszkania jest poza miejscowością, w której znajduje się zakład pracy.\r\n\r\nW sytuacji "
            "uzyskiwania przychodu z jednego źródła w tej samej miejscowości, co miejsce zamieszkania, limit wynosi "
            "3000.\r\n\r\nDla pozostałych przypadków proszę zapoznać się z art. 22 ust. 2 ustawy z dnia 26 lipca "
            "1991 r. o podatku dochodowym od osób fizycznych");
  EXPECT_EQ(Pole(53), "6000.00");
  Pit37().Oblicz();
  Wpisz(53, "5400.00");
  Wpisz(58, "120000.00");
  EXPECT_EQ(komunikaty->wpisy().size(), 1u);
  Wpisz(58, "120000.01");
  ASSERT_EQ(komunikaty->wpisy().size(), 2u);
  EXPECT_EQ(komunikaty->wpisy()[1].tekst,
            "Wpisana w poz.58 kwota jest wyższa niż limit 120000 zł przewidziany dla 50% kosztów uzyskania "
            "przychodów, o których mowa w art. 22 ust. 9 ust. 1-3 ustawy.\r\n\r\nProsimy o zweryfikowanie czy "
            "wpisana kwota odpowiada faktycznie poniesionym kosztom uzyskania przychodów, o których mowa w art. 22 "
            "ust. 10 ww. ustawy");
  EXPECT_EQ(W(58), L("120000.01"));
}

// Deductions come from the PIT/O and PIT/D modules; each is held to what is left of the
// income or the tax.
TEST_F(KwotyPit37Test, OdliczeniaZZalacznikow) {
  Zestaw(2);
  std::map<std::pair<int, int>, Liczba> pitO{{{1, 0}, L("5000")}, {{2, 0}, L("700")},
                                             {{1, 1}, L("5000")}, {{2, 1}, L("5000")}};
  ZASTEPCZE().odliczeniaPitO = [&](int osoba, int rodzaj, std::string_view kod) {
    EXPECT_EQ(kod, "PIT37");
    return pitO[{osoba, rodzaj}];
  };
  std::map<int, Liczba> pitD{{0, L("900")}, {1, L("400")}, {2, L("50")}};
  ZASTEPCZE().odliczeniaPitD = [&](int osoba, int rodzaj, int zeznanie) {
    EXPECT_EQ(osoba, 1);
    EXPECT_EQ(zeznanie, 1);
    return pitD[rodzaj];
  };
  Wpisz(52, "3000.00");
  Wpisz(126, "1000.00", 2);
  Wpisz(89, "1000.00");
  Wpisz(136, "6000.00");
  // 128: 5 000 held to 3 000 - 1 000; 129: 700 held to 1 000; 130: 900 held to the 300 left.
  Oczekuj({{128, "2000"}, {129, "700"}, {130, "300"}, {131, "0"}, {132, "0"}, {133, "0"}, {134, "0"},
           {138, "5000"}, {137, "1000"}, {139, "0"}, {140, "0"}, {141, "0"}});
  EXPECT_EQ(Pole(128), "5000.00");
  // The deduction just edited keeps its full amount.
  Pit37().Oblicz(137);
  Oczekuj({{137, "5000"}, {138, "1000"}});
  // With income and tax left every deduction counts in full.
  pitO[{1, 1}] = L("1000");
  pitO[{2, 1}] = L("500");
  Wpisz(136, "0");
  Wpisz(52, "100000.00");
  Oczekuj({{128, "5000"}, {129, "700"}, {130, "900"}, {131, "93400"}, {132, "400"}, {133, "46500"},
           {134, "3960"}, {137, "1000"}, {138, "500"}, {139, "2460"}, {140, "50"}, {141, "2410"}, {142, "2410"}});
}

TEST_F(KwotyPit37Test, BezModulowZalacznikowNieMaOdliczen) {
  Zestaw(1, 1);
  Wpisz(52, "50000.00");
  Oczekuj({{128, "0"}, {129, "0"}, {130, "0"}, {132, "0"}, {137, "0"}, {138, "0"}, {140, "0"}});
  EXPECT_EQ(Pole(155), "1");
}

// 1 234 zł due: 1.5 % is 18.51, cut down to 18.50.
TEST_F(KwotyPit37Test, WniosekOPrzekazanie) {
  Zestaw(1);
  Wpisz(136, "1234.00");
  Wpisz(152, "50.00", 2);
  EXPECT_EQ(W(152), L("0"));  // no KRS: no amount, the request stays stored
  EXPECT_EQ(Pole(152, 2), "50.00");
  Wpisz(151, "   ");
  EXPECT_EQ(W(152), L("0"));
  Wpisz(151, "000");
  EXPECT_EQ(Pole(151), "0000000000");
  EXPECT_EQ(W(152), L("18.50"));
  EXPECT_EQ(Pole(152), "50.00");
  Wpisz(151, " 0 1234 5");
  EXPECT_EQ(Pole(151), "0000012345");
  Wpisz(152, "", 2);
  EXPECT_EQ(Pole(152), "18.50");
  Wpisz(152, "10.00", 2);
  EXPECT_EQ(W(152), L("10"));
  // The limit follows the tax of every calculation.
  Wpisz(136, "5000.00");
  Wpisz(152, "", 2);
  EXPECT_EQ(W(152), L("75"));
  Wpisz(151, "");
  Wpisz(136, "100.00");
  Wpisz(151, "12345");
  EXPECT_EQ(W(152), L("1.50"));
}

// The additional child-relief refund: the relief due that the PIT/O did not deduct, up to
// the contributions of 144 and 145. One child all year: 12 x 92.67 = 1 112.04; 500 of it
// deducted in the PIT/O leaves 612.04, held to 400 of contributions.
TEST_F(KwotyPit37Test, UlgaNaDzieci) {
  Zestaw(1, 1);
  z->UstalLiczbeDzieci(1);
  z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"))->T(50, "500.00");
  Wpisz(136, "500.00");
  Wpisz(144, "400.00");
  Oczekuj({{141, "500"}, {143, "0"}, {146, "612.04"}, {147, "0"}, {148, "400"}, {149, "400"}});
  EXPECT_EQ(Pole(148), "612.04");
  // Without a PIT/O the return claims nothing.
  NoweZestawienie();
  Zestaw(1);
  z->UstalLiczbeDzieci(1);
  Wpisz(136, "500.00");
  Wpisz(144, "400.00");
  Oczekuj({{146, "0"}, {148, "0"}, {149, "0"}});
}

TEST_F(KwotyPit37Test, ZalacznikiIPitD) {
  Zestaw(2, 2);
  z->lPitD = true;
  z->lPit2K = true;
  z->UstawPitDGdzie(3);
  Pit37().Oblicz();
  // Both copies go into the e-declaration as one PIT/O attachment, and the return says so.
  EXPECT_EQ(Pole(155), "1");
  EXPECT_EQ(Pole(157), "1");
  EXPECT_EQ(Pole(158), "1");
  // A set without PIT/D empties the PIT/D boxes; on screen a ticked person box without a
  // return is told why.
  z->lPitD = false;
  ZbudujStrony();
  Pit37().T(159, "1");
  Pit37().Oblicz(159);
  EXPECT_EQ(Pole(159), "");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "PIT/D jest dołączony do obecnego zeznania,\r\npole nie zostanie zaznaczone.");
  DoFormularza(Pit37());  // the pages apply what the calculation decided
  EXPECT_FALSE(STRONY().F(4)->Pole(21)->editable);
}

}  // namespace
}  // namespace qv::test
