// The business reliefs and losses as the statute limits them, through the program's own
// returns and attachments: the prototype relief held to 10 % of the year's business income,
// the expansion relief to 1 000 000 zł a year, a loss of earlier years to the income of its own
// source, on PIT-36 (the taxpayer's column and the spouse's of a joint return) and PIT-36L; and
// PIT/O's row 10, which PIT-28 does not take. Each case is read from the return, from its
// printed page and from its e-declaration, which its official schema accepts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/FragmentyXml.h"
#include "tests/pomocnicze/WydrukPozycji.h"
#include "tests/pomocnicze/ZestawBezEkranu.h"

namespace qv::test {
namespace {

Liczba L(const char* t) { return Liczba::z(t); }

class LimityUstawoweTest : public ZestawBezEkranu {
 protected:
  // `kod`'s return for the taxpayer (PIT-36 with a PIT/B of each person given; a joint one
  // with `sklada` 2), PIT-36L with a PIT/DS where `pitDS`, PIT-28 with a PIT/O.
  void Zestaw(const char* kod, int sklada = 1, bool pitB = true, bool pitDS = false) {
    NowyZestaw();
    z->UstawSklada(sklada);
    z->nOpcjaWspolnegoRozliczania = Liczba(1);
    const std::string k = kod;
    if (k == "PIT36") {
      z->lPit36[1] = true;
      z->nPit36PitB[1] = pitB ? 1 : 0;
      if (sklada == 2) z->nPit36PitB[2] = pitB ? 1 : 0;
    }
    if (k == "PIT36L") z->lPit36L[1] = true, z->nPit36LPitDS[1] = pitDS ? 1 : 0;
    if (k == "PIT28") z->lPit28[1] = true, z->nPit28PitO[1] = 1;
    WpiszNowakow(*z);
    // The spouse runs a business of her own: she files with her NIP.
    WpiszDaneOsoby(*z, 2,
                   {"Nowak", "Anna", "08072002", "02270803624", "1234563218", "URZĄD SKARBOWY WARSZAWA-URSYNÓW", "MAZOWIECKIE",
                    "Warszawa", "Warszawa", "Dereniowa", "4", "", "Warszawa", "02-776", "POLSKA"});
    ASSERT_TRUE(z->StworzFormularze());
    glowny_ = z->ZnajdzFormularz(1, k);
    ASSERT_NE(glowny_, nullptr);
  }
  FormularzDane& Glowny() { return *glowny_; }
  FormularzDane& PitB(int kto) { return *z->ZnajdzFormularz(kto, std::string("PITB"), 1, std::string("PIT36")); }
  // The e-declaration of the return, checked against its schema.
  std::string Dokument() {
    const auto e = std::dynamic_pointer_cast<EDeklaracja>(Glowny().StworzEDeklaracje());
    if (!e) return "?";
    const bool prawidlowa = e->SprawdzSchemat(false) == WynikSchematu::Prawidlowa;
    EXPECT_TRUE(prawidlowa) << (komunikaty->wpisy().empty() ? "" : komunikaty->wpisy().back().tekst);
    return e->TekstXML();
  }
  // Position `p` the same in the data, on the page and in the document.
  void Wszedzie(int p, const Liczba& oczekiwana, const std::string& dokument, bool calkowita = false) {
    SCOPED_TRACE("poz. " + std::to_string(p));
    EXPECT_EQ(Glowny().W(p).tekst(2), oczekiwana.tekst(2));
    EXPECT_EQ(WydrukPozycji(Glowny(), p), oczekiwana.zero() ? std::string() : KwotaNaWydruku(oczekiwana));
    const std::string element = Element(dokument, "P_" + std::to_string(p));
    // An amount of 0 the document may leave out.
    if (oczekiwana.zero() && element.empty()) return;
    EXPECT_EQ(element, calkowita ? oczekiwana.tekst(0) : oczekiwana.tekst(2));
  }

 private:
  FormularzDane* glowny_ = nullptr;
};

// Art. 26ga ust. 1: "Kwota odliczenia nie może w roku podatkowym przekroczyć 10% dochodu
// podatnika uzyskanego w roku podatkowym z pozarolniczej działalności gospodarczej".
// Art. 26gb ust. 1: the costs of raising the revenue from the sale of products are deducted
// "w wysokości nieprzekraczającej w roku podatkowym kwoty 1 000 000 zł".
// PIT-36, the scale on 232 (one person) or on half of 232 + 233 twice (spouses):
//   PIT/B 200 000 - 100 000, 216 typed 30 000: 10 000 (10 % of 100 000); 232 = 90 000,
//     90 000 x 12 % - 3 600 = 7 200. At the cap 10 000 the same; 10 000.01 is one grosz above.
//   A business loss in the year (PIT/B 100 000 - 150 000): no business income, no relief.
//   The spouse's 217 alike, the taxpayer with no income: 233 = 90 000, half 45 000,
//     2 x (5 400 - 3 600) = 3 600.
//   A business income in grosze, PIT/B 200 000 - 87 654.33 = 112 345.67: 10 % is 11 234.567,
//     and the relief may not pass it, so 11 234.56 (not 11 234.57, which would); 232 =
//     101 111.11, 101 111 x 12 % - 3 600 = 8 533.32, 8 533. Typed as 11 234.57 the same.
//   PIT/B 2 000 000 - 500 000, 218 typed 1 200 000: 1 000 000; 232 = 500 000,
//     10 800 + 380 000 x 32 % = 132 400. At the cap the same; 1 000 000.01 one grosz above.
//   A business income of 800 000 below the cap: 218 takes 800 000, nothing is left to tax.
//   The spouse's 219: 233 = 500 000, half 250 000, 2 x (10 800 + 130 000 x 32 %) = 104 800.
TEST_F(LimityUstawoweTest, UlgiNaPrototypIEkspansjeWPit36) {
  struct Przypadek {
    const char* opis;
    int sklada;
    int kolumna;  // 0 the taxpayer's, 1 the spouse's
    int ulga;     // 216 the prototype relief, 218 the expansion relief (the taxpayer's)
    const char *przychod, *koszty, *wpisana, *odliczona;
    const char* dochodPo;  // 232 or 233
    int nalezny;
  };
  const Przypadek przypadki[] = {
      {"prototyp ponad limit", 1, 0, 216, "200000", "100000", "30000", "10000", "90000", 7200},
      {"prototyp w limicie", 1, 0, 216, "200000", "100000", "10000", "10000", "90000", 7200},
      {"prototyp o grosz ponad limit", 1, 0, 216, "200000", "100000", "10000.01", "10000", "90000", 7200},
      {"prototyp przy stracie", 1, 0, 216, "100000", "150000", "30000", "0", "0", 0},
      {"prototyp małżonka", 2, 1, 216, "200000", "100000", "30000", "10000", "90000", 3600},
      {"prototyp z groszami", 1, 0, 216, "200000", "87654.33", "30000", "11234.56", "101111.11", 8533},
      {"prototyp z groszami o grosz ponad", 1, 0, 216, "200000", "87654.33", "11234.57", "11234.56", "101111.11", 8533},
      {"ekspansja ponad limit", 1, 0, 218, "2000000", "500000", "1200000", "1000000", "500000", 132400},
      {"ekspansja w limicie", 1, 0, 218, "2000000", "500000", "1000000", "1000000", "500000", 132400},
      {"ekspansja o grosz ponad limit", 1, 0, 218, "2000000", "500000", "1000000.01", "1000000", "500000", 132400},
      {"ekspansja ponad dochód", 1, 0, 218, "1000000", "200000", "1200000", "800000", "0", 0},
      {"ekspansja małżonka", 2, 1, 218, "2000000", "500000", "1200000", "1000000", "500000", 104800},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw("PIT36", p.sklada);
    FormularzDane& b = PitB(1 + p.kolumna);
    b.T(7, p.przychod);
    b.T(8, p.koszty);
    Glowny().T(p.ulga + p.kolumna, p.wpisana);
    z->ObliczWszystko();
    const std::string dok = Dokument();
    Wszedzie(p.ulga + p.kolumna, L(p.odliczona), dok);
    Wszedzie(232 + p.kolumna, L(p.dochodPo), dok);
    Wszedzie(306, Liczba(p.nalezny), dok, true);
    // What was typed stays as typed: the form reads the cap.
    EXPECT_EQ(Glowny().Pole(p.ulga + p.kolumna), p.wpisana);
  }
}

// PIT-36L, 19 % of the base after the health contribution (41, 12 900 at most) and the reliefs:
//   300 000 - 200 000, 44 typed 40 000: 10 000; base 100 000 - 12 900 - 10 000 = 77 100,
//     tax 14 649. At the cap the same; 10 000.01 one grosz above. A loss (150 000 - 200 000):
//     no relief, no tax.
//   2 000 000 - 0, 45 typed 1 100 000: 1 000 000; base 2 000 000 - 12 900 - 1 000 000 =
//     987 100, tax 187 549. At the cap the same; 1 000 000.01 one grosz above.
//   300 000 - 187 654.33 = 112 345.67, 44 typed 40 000: 10 % is 11 234.567, so 11 234.56; base
//     112 345.67 - 12 900 - 11 234.56 = 88 211.11, 88 211, tax 16 760.09, 16 760. Typed as
//     11 234.57 the same.
TEST_F(LimityUstawoweTest, UlgiNaPrototypIEkspansjeWPit36L) {
  struct Przypadek {
    const char* opis;
    int ulga;
    const char *przychod, *koszty, *wpisana, *odliczona, *podstawa;
    int podatek;
  };
  const Przypadek przypadki[] = {
      {"prototyp ponad limit", 44, "300000", "200000", "40000", "10000", "77100", 14649},
      {"prototyp w limicie", 44, "300000", "200000", "10000", "10000", "77100", 14649},
      {"prototyp o grosz ponad limit", 44, "300000", "200000", "10000.01", "10000", "77100", 14649},
      {"prototyp przy stracie", 44, "150000", "200000", "40000", "0", "0", 0},
      {"prototyp z groszami", 44, "300000", "187654.33", "40000", "11234.56", "88211", 16760},
      {"prototyp z groszami o grosz ponad", 44, "300000", "187654.33", "11234.57", "11234.56", "88211", 16760},
      {"ekspansja ponad limit", 45, "2000000", "0", "1100000", "1000000", "987100", 187549},
      {"ekspansja w limicie", 45, "2000000", "0", "1000000", "1000000", "987100", 187549},
      {"ekspansja o grosz ponad limit", 45, "2000000", "0", "1000000.01", "1000000", "987100", 187549},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw("PIT36L");
    Glowny().T(28, p.przychod);
    Glowny().T(29, p.koszty);
    Glowny().T(41, "12900");
    Glowny().T(p.ulga, p.wpisana);
    z->ObliczWszystko();
    const std::string dok = Dokument();
    Wszedzie(p.ulga, L(p.odliczona), dok);
    Wszedzie(73, L(p.podstawa), dok, true);
    Wszedzie(81, Liczba(p.podatek), dok, true);
  }
}

// Art. 9 ust. 3: "O wysokość straty ze źródła przychodów, poniesionej w roku podatkowym,
// podatnik może obniżyć dochód uzyskany z tego źródła w najbliższych kolejno po sobie
// następujących pięciu latach podatkowych". A business loss of earlier years is deducted from
// the business income alone; the rest stays for the years after.
// PIT-36: PIT/B 50 000 - 30 000 (20 000), employment 47 000 with 2 000 of advances, a business
// loss of 30 000: 206 = 20 000, 210 = 47 000, 47 000 x 12 % - 3 600 = 2 040, 40 to pay. At
// the cap (20 000) the same; 20 000.01 one grosz above. A business loss in the year too (PIT/B
// 30 000 - 50 000): nothing to deduct it from, 210 = 47 000. A rental loss (row 10, "najem")
// beside the same incomes has no rental income to meet: 206 = 0. The spouse's 207 alike on a
// joint return, the taxpayer with no income: half of 47 000 is 23 500, 2 x (2 820 - 3 600) is
// no tax, 2 000 back.
// Where the source named has income of 10 000 beside the same incomes, the loss of 30 000 takes
// those 10 000: 206 = 10 000, 210 = 47 000 + 20 000 = 67 000, 67 000 x 12 % - 3 600 = 4 440,
// 2 440 to pay. So for a rental loss however it is worded ("strata z najmu" as "najem"), in row
// 10 of other sources (10 000 - 0) or in any of its lines (pensions from abroad, internships,
// maternity allowance: all other sources), and for a loss of special agricultural production
// (row 4, 10 000 - 0).
TEST_F(LimityUstawoweTest, StrataZLatUbieglychZeZrodlaWPit36) {
  struct Przypadek {
    const char* opis;
    int sklada, kolumna;
    const char *zrodlo, *przychodB, *kosztyB, *strata, *odliczona;
    int nalezny;
    const char* doZaplaty;  // 308
    const char* nadplata;   // 309
    int zrodlaPrzychod = 0;  // the revenue row (taxpayer's) of the source named, typed 10 000; 0 none
  };
  const char* dzialalnosc = "pozarolnicza działalność gospodarcza";
  const Przypadek przypadki[] = {
      {"strata ponad dochód źródła", 1, 0, dzialalnosc, "50000", "30000", "30000", "20000", 2040, "40", "0"},
      {"strata w dochodzie źródła", 1, 0, dzialalnosc, "50000", "30000", "20000", "20000", 2040, "40", "0"},
      {"strata o grosz ponad", 1, 0, dzialalnosc, "50000", "30000", "20000.01", "20000", 2040, "40", "0"},
      {"strata przy stracie źródła", 1, 0, dzialalnosc, "30000", "50000", "30000", "0", 2040, "40", "0"},
      {"strata z najmu", 1, 0, "najem", "50000", "30000", "30000", "0", 4440, "2440", "0"},
      {"strata małżonka", 2, 1, dzialalnosc, "50000", "30000", "30000", "20000", 0, "0", "2000"},
      {"strata z najmu przy dochodzie z najmu", 1, 0, "strata z najmu", "50000", "30000", "30000", "10000", 4440,
       "2440", "0", 124},
      {"najem przy dochodzie z innych źródeł", 1, 0, "najem", "50000", "30000", "30000", "10000", 4440, "2440", "0", 124},
      {"inne źródła: emerytura z zagranicy", 1, 0, "inne źródła", "50000", "30000", "30000", "10000", 4440, "2440", "0",
       129},
      {"inne źródła: staż absolwencki", 1, 0, "inne źródła", "50000", "30000", "30000", "10000", 4440, "2440", "0", 131},
      {"inne źródła: zasiłek macierzyński", 1, 0, "inne źródła", "50000", "30000", "30000", "10000", 4440, "2440", "0",
       133},
      {"działy specjalne produkcji rolnej", 1, 0, "działy specjalne produkcji rolnej", "50000", "30000", "30000", "10000",
       4440, "2440", "0", 93},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw("PIT36", p.sklada);
    const int d = 62 * p.kolumna;
    FormularzDane& b = PitB(1 + p.kolumna);
    b.T(7, p.przychodB);
    b.T(8, p.kosztyB);
    Glowny().T(77 + d, "47000");
    Glowny().T(81 + d, "2000");
    if (p.zrodlaPrzychod) Glowny().T(p.zrodlaPrzychod + d, "10000");
    Glowny().TSub(205, 2 + p.kolumna, p.zrodlo);
    Glowny().T(206 + p.kolumna, p.strata);
    z->ObliczWszystko();
    const std::string dok = Dokument();
    Wszedzie(206 + p.kolumna, L(p.odliczona), dok);
    const Liczba dochod = Glowny().W(137 + d) - L(p.odliczona);
    Wszedzie(210 + p.kolumna, dochod, dok);
    Wszedzie(306, Liczba(p.nalezny), dok, true);
    EXPECT_EQ(Glowny().W(308), L(p.doZaplaty));
    EXPECT_EQ(Glowny().W(309), L(p.nadplata));
  }
}

// PIT-36L has two sources: business (30) and special agricultural production (35, from PIT/DS
// alone). 300 000 - 200 000 of business and a loss of earlier years of 30 000: named as the
// business's it is deducted whole, base 70 000, 13 300; named as the special production's,
// which gave no income, it takes nothing, base 100 000, 19 000; named as a rental loss ("strata
// z najmu"), a source PIT-36L does not hold, nothing either. With a PIT/DS of 50 000 - 30 000
// (35 = 20 000) the special production's loss takes those 20 000: base 100 000 + 20 000 -
// 20 000 = 100 000, 19 000.
TEST_F(LimityUstawoweTest, StrataZLatUbieglychZeZrodlaWPit36L) {
  struct Przypadek {
    const char *zrodlo, *odliczona;
    int podatek;
    bool pitDS = false;
  };
  const Przypadek przypadki[] = {
      {"działy specjalne produkcji rolnej", "0", 19000},
      {"pozarolnicza działalność gospodarcza", "30000", 13300},
      {"strata z najmu", "0", 19000},
      {"działy specjalne produkcji rolnej", "20000", 19000, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.zrodlo) + (p.pitDS ? ", z PIT/DS" : ""));
    Zestaw("PIT36L", 1, true, p.pitDS);
    if (p.pitDS) {
      FormularzDane& ds = *z->ZnajdzFormularz(1, std::string("PITDS"), 1, std::string("PIT36L"));
      for (const auto& [poz, tekst] : std::vector<std::pair<int, const char*>>{
               {7, "05-600 Grójec, ul. Sadowa 7"}, {8, "pomidory w szklarni ogrzewanej"}, {9, "02"}, {10, "1500"},
               {11, "50000.00"}, {12, "30000.00"}})
        ds.TSub(poz, 1, tekst);
    }
    Glowny().T(28, "300000");
    Glowny().T(29, "200000");
    Glowny().T(38, p.zrodlo);
    Glowny().T(39, "30000");
    z->ObliczWszystko();
    const std::string dok = Dokument();
    EXPECT_EQ(Glowny().W(35), L(p.pitDS ? "20000" : "0"));
    Wszedzie(39, L(p.odliczona), dok);
    Wszedzie(81, Liczba(p.podatek), dok, true);
  }
}

// Row 10 of PIT/O (art. 26hc, shares acquired) is no deduction of PIT-28: the lump-sum act's
// art. 11 does not list it and the form's PIT-28 variant has no such row. Private rental of
// 60 000 with 5 000 in row 10: the tax stays 60 000 x 8.5 % = 5 100, the PIT/O's total of part B
// is 0, the amount found there is dropped with a word, and the document, with no P_37, is valid.
TEST_F(LimityUstawoweTest, WierszDziesiatyPitONieOdliczaSieWPit28) {
  Zestaw("PIT28");
  FormularzDane& pitO = *z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT28"));
  Glowny().T(46, "60000");
  pitO.T(37, "5000");
  z->ObliczWszystko();
  EXPECT_TRUE(pitO.W(42).zero());
  EXPECT_TRUE(Pusty(pitO.Pole(37)));
  bool powiedziano = false;
  for (const auto& w : komunikaty->wpisy())
    powiedziano = powiedziano || w.tekst.find("z poz. 37 załącznika PIT/O nie przysługuje do odliczenia w zeznaniu "
                                              "PIT-28") != std::string::npos;
  EXPECT_TRUE(powiedziano);
  const std::string dok = Dokument();
  Wszedzie(99, Liczba(), dok);
  Wszedzie(232, Liczba(5100), dok, true);
  EXPECT_EQ(dok.find("P_37>"), std::string::npos) << dok;
}

// The deduction for employing soldiers of the territorial defence or the reserve (art. 26he)
// goes with PIT/WOT, which the set cannot hold: typing it says so, and the return's document,
// which would go without the attachment, is stopped before it is signed, written or sent.
TEST_F(LimityUstawoweTest, OdliczenieWOTBezPitWOTNazwane) {
  struct Przypadek {
    const char* kod;
    int pozycja;
  };
  for (const Przypadek& p : {Przypadek{"PIT36", 224}, Przypadek{"PIT36L", 48}}) {
    SCOPED_TRACE(p.kod);
    Zestaw(p.kod);
    if (std::string(p.kod) == "PIT36") {
      PitB(1).T(7, "200000");
      PitB(1).T(8, "100000");
    } else {
      Glowny().T(28, "200000");
      Glowny().T(29, "100000");
    }
    z->ObliczWszystko();
    komunikaty->wyczysc();
    Glowny().T(p.pozycja, "5000");
    Glowny().Oblicz(p.pozycja, 1);
    const std::string slowa = "wymaga załącznika PIT/WOT, którego program nie obsługuje";
    bool powiedziano = false;
    for (const auto& w : komunikaty->wpisy()) powiedziano = powiedziano || w.tekst.find(slowa) != std::string::npos;
    EXPECT_TRUE(powiedziano);
    // The return's document is not made, and the user hears why.
    komunikaty->wyczysc();
    EXPECT_EQ(Glowny().StworzEDeklaracje(), nullptr);
    ASSERT_FALSE(komunikaty->wpisy().empty());
    const std::string& t = komunikaty->wpisy().back().tekst;
    EXPECT_EQ(t.rfind("E-deklaracji", 0), 0u) << t;
    EXPECT_NE(t.find("nie utworzono."), std::string::npos) << t;
    EXPECT_NE(t.find(slowa), std::string::npos) << t;
    EXPECT_NE(t.find("poz. " + std::to_string(p.pozycja)), std::string::npos) << t;
    // Without the deduction the document goes.
    Glowny().T(p.pozycja, "");
    z->ObliczWszystko();
    const auto bez = std::dynamic_pointer_cast<EDeklaracja>(Glowny().StworzEDeklaracje());
    ASSERT_NE(bez, nullptr);
    EXPECT_TRUE(bez->aBlokady.empty());
  }
}

}  // namespace
}  // namespace qv::test
