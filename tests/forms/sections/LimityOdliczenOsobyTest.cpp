// The reliefs the law limits per person, through the program's own returns and PIT/O: one
// person's internet relief, thermo-modernisation and IKZE payments held to one cap across all
// of his returns in the set, and the IKZE cap that follows business activity. Each case is
// read from the returns, from their printed pages and from their e-declarations.
#include <gtest/gtest.h>

#include <string>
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

// A main return as these cases fill it: where its revenue goes and where it shows the PIT/O's
// deductions from income.
struct Zeznanie {
  const char* kod;
  int przychod;     // revenue typed (employment, or business for PIT-36L, rental for PIT-28)
  int odliczenia;   // the PIT/O part B total it deducts
  int nalezny;      // tax due
};
constexpr Zeznanie kPit37{"PIT37", 52, 128, 141};
constexpr Zeznanie kPit36{"PIT36", 77, 212, 306};
constexpr Zeznanie kPit36L{"PIT36L", 28, 42, 0};
constexpr Zeznanie kPit28{"PIT28", 46, 99, 232};
// PIT-28 row 1, business on one's own name, at 3 %.
constexpr int kDzialalnoscPit28 = 27;

class LimityOdliczenOsobyTest : public ZestawBezEkranu {
 protected:
  // One person's set of the returns `kody`, a PIT/O on each.
  void Zestaw(const std::vector<const char*>& kody, int sklada = 1, bool pitB = false) {
    NowyZestaw();
    z->UstawSklada(sklada);
    z->nOpcjaWspolnegoRozliczania = Liczba(1);
    z->nPit36PitB[1] = pitB ? 1 : 0;
    for (const std::string kod : kody) {
      if (kod == "PIT37") z->lPit37[1] = true, z->nPit37PitO[1] = 1;
      if (kod == "PIT36") z->lPit36[1] = true, z->nPit36PitO[1] = 1;
      if (kod == "PIT36L") z->lPit36L[1] = true, z->nPit36LPitO[1] = 1;
      if (kod == "PIT28") z->lPit28[1] = true, z->nPit28PitO[1] = 1;
    }
    ASSERT_TRUE(z->StworzFormularze());
    test::WpiszNowakow(*z);
  }
  FormularzDane& Glowny(const Zeznanie& r) { return *z->ZnajdzFormularz(1, std::string(r.kod)); }
  FormularzDane& PitO(const Zeznanie& r) { return *z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string(r.kod)); }
  // The amount of the return's own position `pozycja` in its e-declaration, "" when none.
  std::string WEDeklaracji(FormularzDane& fd, int pozycja) {
    const auto e = std::dynamic_pointer_cast<EDeklaracja>(fd.StworzEDeklaracje());
    return e ? Element(e->TekstXML(), "P_" + std::to_string(pozycja)) : "?";
  }
};

// Both returns' PIT/O hold the relief; the cap is the person's, so the two deduct no more than
// it together: the copy computed first (the PIT-28's, as the set computes its returns) takes
// what the other's amount leaves of the cap, the scale return its whole amount. Incomes are ample (200 000 of employment or of business, PIT-36L
// 300 000 less 50 000 of costs, PIT-28 200 000 of business revenue at 3 %), so only the caps
// decide, and with business revenue on the PIT-28 the IKZE cap is the business owner's
// 15 611.40. The internet relief has no place on PIT-36L.
//   internet 500 in each, cap 760: the scale return 500, the PIT-28 260;
//   thermo-modernisation 30 000 in each, cap 53 000: 30 000 and 23 000;
//   IKZE 10 000 in each, cap 15 611.40: 10 000 and 5 611.40.
TEST_F(LimityOdliczenOsobyTest, LimitOsobyWDwochZeznaniach) {
  struct Ulga {
    const char* opis;
    int pozycja;
    const char* kwota;
    const char* limit;
  };
  const Ulga ulgi[] = {{"internet", 27, "500.00", "760.00"},
                       {"termomodernizacja", 29, "30000.00", "53000.00"},
                       {"IKZE", 31, "10000.00", "15611.40"}};
  for (const Zeznanie* skala : {&kPit37, &kPit36, &kPit36L}) {
    for (const Ulga& u : ulgi) {
      if (skala == &kPit36L && u.pozycja == 27) continue;
      SCOPED_TRACE(std::string(skala->kod) + " + PIT28: " + u.opis);
      Zestaw({skala->kod, "PIT28"});
      Glowny(*skala).T(skala->przychod, skala == &kPit36L ? "300000.00" : "200000.00");
      if (skala == &kPit36L) Glowny(*skala).T(29, "50000.00");
      Glowny(kPit28).T(kDzialalnoscPit28, "200000.00");
      PitO(*skala).T(u.pozycja, u.kwota);
      PitO(kPit28).T(u.pozycja, u.kwota);
      z->ObliczWszystko();
      const Liczba kwota = Liczba::z(u.kwota), limit = Liczba::z(u.limit);
      const Liczba wSkali = PitO(*skala).W(u.pozycja), w28 = PitO(kPit28).W(u.pozycja);
      EXPECT_EQ(wSkali, kwota);
      EXPECT_EQ(w28, limit - kwota);
      for (const Zeznanie* r : {skala, &kPit28}) {
        SCOPED_TRACE(r->kod);
        const Liczba odliczone = r == skala ? wSkali : w28;
        EXPECT_EQ(PitO(*r).W(42), odliczone);
        EXPECT_EQ(Glowny(*r).W(r->odliczenia), odliczone);
        EXPECT_EQ(WydrukPozycji(Glowny(*r), r->odliczenia), KwotaNaWydruku(odliczone));
        EXPECT_EQ(WEDeklaracji(Glowny(*r), r->odliczenia), odliczone.tekst(2));
      }
    }
  }
}

// The IKZE cap of 15 611.40 is a business owner's, 10 407.60 everyone else's, whichever return
// the PIT/O belongs to; each spouse's own activity decides his. The scale's tax is 12 % of the
// base rounded to whole złoty, less 3 600; PIT-28's private rental 8.5 %.
// a) PIT-28 of private rental only, 46 = 60 000, IKZE 12 000: no business, 10 407.60; revenue
//    60 000 - 10 407.60 = 49 592.40, rounded 49 592, x 8.5 % = 4 215.32, due 4 215.
// b) PIT-36 of employment only, 100 000, IKZE 12 000: 10 407.60; base 89 592.40 -> 89 592,
//    10 751.04 - 3 600 = 7 151.04, due 7 151.
// c) PIT-37 of 100 000 beside a PIT-28 of private rental (30 000): 10 407.60, due 7 151 as in b.
// d) PIT-36 with a PIT/B (100 000 revenue, 40 000 costs), IKZE 16 000: 15 611.40; base
//    60 000 - 15 611.40 = 44 388.60 -> 44 389, 5 326.68 - 3 600 = 1 726.68, due 1 727.
// e) joint PIT-36, the taxpayer's PIT/B as in d, the spouse's employment 100 000, IKZE 16 000
//    each: the taxpayer 15 611.40, the spouse (no business of her own) 10 407.60; income
//    60 000 + 100 000 - 26 019.00 = 133 981.00, half 66 990.50 -> 66 991, twice
//    (8 038.92 - 3 600) = 8 877.84, due 8 878.
TEST_F(LimityOdliczenOsobyTest, LimitIKZEWgDzialalnosci) {
  struct Przypadek {
    const char* opis;
    std::vector<const char*> kody;
    int sklada;
    bool pitB;
    const char* przychod;        // the return's own revenue (not with PIT/B)
    const char* przychodMalzonka;  // the joint return's spouse column
    const char* najem28;         // private rental on the PIT-28 beside it
    const char* wplaty;          // IKZE of each person
    const char* limit;           // the taxpayer's
    const char* limitMalzonka;   // the spouse's in a joint return
    int nalezny;
  };
  const Przypadek przypadki[] = {
      {"a) PIT-28 z najmem", {"PIT28"}, 1, false, "60000.00", "", "", "12000.00", "10407.60", "", 4215},
      {"b) PIT-36 z pracy", {"PIT36"}, 1, false, "100000.00", "", "", "12000.00", "10407.60", "", 7151},
      {"c) PIT-37 obok najmu w PIT-28", {"PIT37", "PIT28"}, 1, false, "100000.00", "", "30000.00", "12000.00",
       "10407.60", "", 7151},
      {"d) PIT-36 z PIT/B", {"PIT36"}, 1, true, "", "", "", "16000.00", "15611.40", "", 1727},
      {"e) PIT-36 małżonków, PIT/B podatnika", {"PIT36"}, 2, true, "", "100000.00", "", "16000.00", "15611.40",
       "10407.60", 8878},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const Zeznanie& r = std::string(p.kody[0]) == "PIT28" ? kPit28 : std::string(p.kody[0]) == "PIT36" ? kPit36 : kPit37;
    Zestaw(p.kody, p.sklada, p.pitB);
    FormularzDane& fd = Glowny(r);
    if (*p.przychod) fd.T(r.przychod, p.przychod);
    if (*p.przychodMalzonka) fd.T(r.przychod + 62, p.przychodMalzonka);
    if (*p.najem28) Glowny(kPit28).T(kPit28.przychod, p.najem28);
    if (p.pitB) {
      FormularzDane& b = *z->ZnajdzFormularz(1, std::string("PITB"), 1, std::string("PIT36"));
      b.T(7, "100000.00");
      b.T(8, "40000.00");
    }
    PitO(r).T(31, p.wplaty);
    if (p.sklada == 2) PitO(r).T(32, p.wplaty);
    z->ObliczWszystko();
    const Liczba limit = Liczba::z(p.limit);
    EXPECT_EQ(PitO(r).W(31), limit);
    EXPECT_EQ(fd.W(r.odliczenia), limit);
    EXPECT_EQ(WydrukPozycji(fd, r.odliczenia), KwotaNaWydruku(limit));
    EXPECT_EQ(WEDeklaracji(fd, r.odliczenia), limit.tekst(2));
    if (p.sklada == 2) {
      const Liczba limitMalzonka = Liczba::z(p.limitMalzonka);
      EXPECT_EQ(PitO(r).W(32), limitMalzonka);
      EXPECT_EQ(fd.W(r.odliczenia + 1), limitMalzonka);
      EXPECT_EQ(WydrukPozycji(fd, r.odliczenia + 1), KwotaNaWydruku(limitMalzonka));
      EXPECT_EQ(WEDeklaracji(fd, r.odliczenia + 1), limitMalzonka.tekst(2));
    }
    EXPECT_EQ(fd.W(r.nalezny), Liczba(p.nalezny));
    EXPECT_EQ(WydrukPozycji(fd, r.nalezny), KwotaNaWydruku(Liczba(p.nalezny)));
    EXPECT_EQ(WEDeklaracji(fd, r.nalezny), std::to_string(p.nalezny));
  }
}

// The spouse's cap is hers in the joint return's spouse column and in her own PIT-28 beside it:
// thermo-modernisation of 30 000 in each, 53 000 together: one takes 30 000, the other what is
// left, 23 000, and the joint return's position 129 and her PIT-28's position 99 deduct them.
TEST_F(LimityOdliczenOsobyTest, LimitMalzonkiWZeznaniuWspolnymIWJejPit28) {
  NowyZestaw();
  z->UstawSklada(2);
  z->nOpcjaWspolnegoRozliczania = Liczba(1);
  z->lPit37[1] = true, z->nPit37PitO[1] = 1;
  z->lPit28[2] = true, z->nPit28PitO[2] = 1;
  ASSERT_TRUE(z->StworzFormularze());
  test::WpiszNowakow(*z);
  FormularzDane& pit37 = Glowny(kPit37);
  pit37.T(52, "200000.00");
  pit37.T(89, "200000.00");
  FormularzDane* pit28 = z->ZnajdzFormularz(2, std::string("PIT28"));
  ASSERT_NE(pit28, nullptr);
  pit28->T(46, "90000.00");
  FormularzDane* jej = nullptr;
  for (const auto& fd : z->aFormularzDane)
    if (fd->cFormularz == "PITO" && fd->cZalacznikDo.value_or("") == "PIT28" && fd->KtoSklada() == 2) jej = fd.get();
  ASSERT_NE(jej, nullptr);
  PitO(kPit37).T(30, "30000.00");
  jej->T(29, "30000.00");
  z->ObliczWszystko();
  // Which of the two takes the whole follows the order the set computes them in (the copy
  // computed first is cut to what the other leaves, as when a user types into it): the law
  // fixes only the sum.
  const Liczba wspolne = PitO(kPit37).W(30);
  const Liczba wlasne = jej->W(29);
  EXPECT_EQ(wspolne + wlasne, Liczba(53000));
  EXPECT_TRUE((wspolne == Liczba(30000) && wlasne == Liczba(23000)) ||
              (wspolne == Liczba(23000) && wlasne == Liczba(30000)));
  EXPECT_EQ(pit37.W(129), wspolne);
  EXPECT_EQ(WydrukPozycji(pit37, 129), KwotaNaWydruku(wspolne));
  EXPECT_EQ(WEDeklaracji(pit37, 129), wspolne.tekst(2));
  EXPECT_EQ(pit28->W(99), wlasne);
  EXPECT_EQ(WydrukPozycji(*pit28, 99), KwotaNaWydruku(wlasne));
  EXPECT_EQ(WEDeklaracji(*pit28, 99), wlasne.tekst(2));
}

}  // namespace
}  // namespace qv::test
