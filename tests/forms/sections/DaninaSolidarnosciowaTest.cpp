// The solidarity levy's income across the returns of the set, through the program's own
// PIT-37, PIT-38, PIT-36L and PIT-39: a person whose incomes of art. 30h pass 1 000 000 zł with
// no DSF-1 of that person in the set is named, with the income and the levy due, when the set
// opens (its file read back), and not where the set holds the person's DSF-1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/DaninaSolidarnosciowa.h"
#include "forms/set/FormularzZestawienie.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/ZestawBezEkranu.h"

namespace qv::test {
namespace {

class DaninaSolidarnosciowaTest : public ZestawBezEkranu {
 protected:
  void ZapiszIWczytaj() {
    const TablicaPtr t = z->Eksportuj();
    ASSERT_TRUE(t);
    NowyZestaw();
    ASSERT_TRUE(z->Importuj(Wartosc::tablica(*t), ""));
  }
};

// Art. 30h ust. 1 and 2: the levy is "4% podstawy obliczenia daniny", and the base is "nadwyżka
// ponad kwotę 1 000 000 zł sumy dochodów, o których mowa w art. 27 ust. 1 i 9 lub 9a, art. 30b,
// art. 30c i art. 30f, pomniejszonych o kwoty składek, o których mowa w art. 26 ust. 1 pkt 2
// i 2a i art. 30c ust. 2 pkt 2"; DSF-1's own position 20 reads the same ("sumę dochodów
// podlegających opodatkowaniu na zasadach określonych w art. 27 ust. 1, 9 i 9a, art. 30b art.
// 30c i art. 30f ustawy"). So the income of the sale of real estate (art. 30e, PIT-39) is not
// in it, nor the loss of earlier years among what lessens it. DSF-1 rounds the base (position
// 24) and the levy due (27) to whole złoty. The levy is each person's: a joint return's spouse
// column is the spouse's income alone.
//   c) 1 000 012.50: base 12.50 -> 13, 4 % = 0.52 -> 1 zł.
//   d) PIT-37 900 000 + PIT-38 200 000 = 1 100 000: base 100 000, 4 000 zł.
//   e) joint PIT-37, taxpayer 1 200 000, spouse 300 000: the taxpayer 8 000 zł, the spouse nothing
//      (their 1 500 000 together is no one's income).
//   g) PIT-36L 1 100 000 less social contributions 20 000 and health 10 000 (the loss of 50 000
//      not deducted): 1 070 000, base 70 000, 2 800 zł.
TEST_F(DaninaSolidarnosciowaTest, DochodyZeZeznanBezDsf1Nazwane) {
  struct Przypadek {
    const char* opis;
    int sklada;
    const char* pit37[2];  // the revenue of the employment row, the taxpayer's and (joint) the spouse's
    const char* skladki;   // the taxpayer's social contributions on PIT-37
    const char* pit38;     // the taxpayer's revenue of part C
    bool pit36L;           // the taxpayer's PIT-36L: revenue 1 100 000, loss 50 000, contributions 20 000 + 10 000
    const char* pit39;     // the taxpayer's revenue of the sale of real estate
    bool dsf1;
    const char* dochod[2];
    std::vector<std::string> uwagi;
  };
  const std::string c =
      "Dochody opodatkowane według skali, stawką liniową i od zysków kapitałowych, pomniejszone o składki (art. 30h "
      "ust. 2 ustawy), wynoszą 1 000 012,50 zł i przekraczają 1 000 000 zł, więc należy się danina solidarnościowa: "
      "1,00 zł (4% nadwyżki). Zestawienie nie zawiera deklaracji DSF-1: dodaj ją w składzie zestawienia.";
  const std::string d =
      "Dochody opodatkowane według skali, stawką liniową i od zysków kapitałowych, pomniejszone o składki (art. 30h "
      "ust. 2 ustawy), wynoszą 1 100 000,00 zł i przekraczają 1 000 000 zł, więc należy się danina solidarnościowa: "
      "4 000,00 zł (4% nadwyżki). Zestawienie nie zawiera deklaracji DSF-1: dodaj ją w składzie zestawienia.";
  const std::string e =
      "Dochody podatnika opodatkowane według skali, stawką liniową i od zysków kapitałowych, pomniejszone o składki "
      "(art. 30h ust. 2 ustawy), wynoszą 1 200 000,00 zł i przekraczają 1 000 000 zł, więc należy się danina "
      "solidarnościowa: 8 000,00 zł (4% nadwyżki). Zestawienie nie zawiera deklaracji DSF-1 podatnika: dodaj ją w "
      "składzie zestawienia.";
  const std::string g =
      "Dochody opodatkowane według skali, stawką liniową i od zysków kapitałowych, pomniejszone o składki (art. 30h "
      "ust. 2 ustawy), wynoszą 1 070 000,00 zł i przekraczają 1 000 000 zł, więc należy się danina solidarnościowa: "
      "2 800,00 zł (4% nadwyżki). Zestawienie nie zawiera deklaracji DSF-1: dodaj ją w składzie zestawienia.";
  const Przypadek przypadki[] = {
      {"a) tuż poniżej", 1, {"999999.99", ""}, "", "", false, "", false, {"999999.99", "0"}, {}},
      {"b) równo 1 000 000", 1, {"1000000.00", ""}, "", "", false, "", false, {"1000000.00", "0"}, {}},
      {"c) tuż powyżej", 1, {"1000012.50", ""}, "", "", false, "", false, {"1000012.50", "0"}, {c}},
      {"d) PIT-37 i PIT-38", 1, {"900000.00", ""}, "", "200000.00", false, "", false, {"1100000.00", "0"}, {d}},
      {"e) wspólne, tylko podatnik", 2, {"1200000.00", "300000.00"}, "", "", false, "", false,
       {"1200000.00", "300000.00"}, {e}},
      {"f) d) z DSF-1", 1, {"900000.00", ""}, "", "200000.00", false, "", true, {"1100000.00", "0"}, {}},
      {"g) PIT-36L", 1, {"", ""}, "", "", true, "", false, {"1070000.00", "0"}, {g}},
      {"h) składki PIT-37", 1, {"1015000.00", ""}, "20000.00", "", false, "", false, {"995000.00", "0"}, {}},
      {"i) PIT-39 nie wlicza się", 1, {"500000.00", ""}, "", "", false, "800000.00", false, {"500000.00", "0"}, {}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    NowyZestaw();
    z->UstawSklada(p.sklada);
    z->nOpcjaWspolnegoRozliczania = Liczba(1);
    z->lPit37[1] = *p.pit37[0] != '\0';
    z->lPit38[1] = *p.pit38 != '\0';
    z->lPit36L[1] = p.pit36L;
    z->lPit39[1] = *p.pit39 != '\0';
    z->lDsf1[1] = p.dsf1;
    WpiszNowakow(*z);
    ASSERT_TRUE(z->StworzFormularze());
    if (FormularzDane* fd = z->ZnajdzFormularz(1, std::string("PIT37"))) {
      fd->T(52, p.pit37[0]);
      if (*p.pit37[1]) fd->T(89, p.pit37[1]);
      if (*p.skladki) fd->TSub(126, 2, p.skladki);  // line 1 of the contributions sheet
    }
    if (FormularzDane* fd = z->ZnajdzFormularz(1, std::string("PIT38"))) fd->T(20, p.pit38);
    if (FormularzDane* fd = z->ZnajdzFormularz(1, std::string("PIT36L"))) {
      fd->T(28, "1100000.00");
      fd->T(38, "działalność gospodarcza");
      fd->T(39, "50000.00");
      fd->T(40, "20000.00");
      fd->T(41, "10000.00");
    }
    if (FormularzDane* fd = z->ZnajdzFormularz(1, std::string("PIT39"))) fd->TSub(20, 2, p.pit39);
    for (int wczytany = 0; wczytany <= 1; ++wczytany) {
      SCOPED_TRACE(wczytany ? "zapisany i wczytany" : "");
      if (wczytany) {
        ASSERT_NO_FATAL_FAILURE(ZapiszIWczytaj());
      }
      z->ObliczWszystko();
      if (p.pit36L) {
        // The return itself deducts the loss: the levy's income does not.
        const FormularzDane* fd = z->ZnajdzFormularz(1, std::string("PIT36L"));
        ASSERT_NE(fd, nullptr);
        EXPECT_EQ(fd->W(39), Liczba::z("50000.00"));
        EXPECT_EQ(fd->W(41), Liczba::z("10000.00"));
      }
      for (int osoba : {1, 2}) EXPECT_EQ(DochodDlaDaniny(*z, osoba), Liczba::z(p.dochod[osoba - 1])) << osoba;
      EXPECT_EQ(z->UwagiODaninie(), p.uwagi);
      // Opening the set says it, after what else the composition holds.
      const std::vector<std::string> otwarcie = z->UwagiOSkladzie();
      for (const std::string& u : p.uwagi)
        EXPECT_NE(std::find(otwarcie.begin(), otwarcie.end(), u), otwarcie.end()) << u;
      if (p.uwagi.empty()) {
        for (const std::string& u : otwarcie) EXPECT_EQ(u.find("danina"), std::string::npos) << u;
      }
    }
  }
}

// DSF-1 computes its levy by the same rounding the notice names: 1 000 012.50 after the
// contributions gives the base 13 and the levy due 1; with 0.60 paid abroad, 0.52 - 0.60 is 0.
TEST_F(DaninaSolidarnosciowaTest, Dsf1LiczyTakSamo) {
  NowyZestaw();
  z->UstawSklada(1);
  z->lDsf1[1] = true;
  WpiszNowakow(*z);
  ASSERT_TRUE(z->StworzFormularze());
  FormularzDane* fd = z->ZnajdzFormularz(1, std::string("DSF1"));
  ASSERT_NE(fd, nullptr);
  fd->T(20, "1020012.50");
  fd->T(21, "20000.00");
  z->ObliczWszystko();
  EXPECT_EQ(fd->W(24), Liczba(13));
  EXPECT_EQ(fd->W(25), Liczba::z("0.52"));
  EXPECT_EQ(fd->W(27), Liczba(1));
  EXPECT_EQ(NaleznaDanina(PodstawaDaniny(Liczba::z("1000012.50"))), Liczba(1));
  fd->T(26, "0.60");
  z->ObliczWszystko();
  EXPECT_EQ(fd->W(27), Liczba());
}

}  // namespace
}  // namespace qv::test
