// The income limit of the relief for one child, through the program's own PIT-37, PIT-36 and
// PIT/O: the set's children, the PIT/O's part C, the return's deduction from tax and the field
// of the return's page that prints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/dane/UlgaNaJednoDziecko.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/WydrukPozycji.h"
#include "tests/pomocnicze/ZestawBezEkranu.h"

namespace qv::test {
namespace {

struct Zeznanie {
  const char* kod;
  int przychodPodatnika, przychodMalzonka;  // revenue rows of the scale part
  int odliczenieOdPodatku;                   // the PIT/O part C total it carries (taxpayer)
  int odliczenieMalzonka;
  int podatekNalezny;                        // tax due, whole złoty
  int zaliczka;                              // the taxpayer's advances of the employment row
  int podatekPoOdliczeniach;                 // the tax less the deductions from tax
  int doZaplaty, nadplata;
};
constexpr Zeznanie kPit37{"PIT37", 52, 89, 137, 138, 141, 56, 139, 142, 143};
constexpr Zeznanie kPit36{"PIT36", 77, 139, 302, 303, 306, 81, 304, 433, 435};

class UlgaNaJednoDzieckoTest : public ZestawBezEkranu {
 protected:
  void SetUp() override {
    ZestawBezEkranu::SetUp();
    NowyZestaw();
  }
  // A set of one return with its PIT/O and `dzieci` children of the whole year; spouses
  // filing separately (3) have a return each, the PIT/O on the taxpayer's.
  void Zestaw(const Zeznanie& r, int sklada, bool samotny, int dzieci) {
    NowyZestaw();
    z->UstawSklada(sklada);
    z->nOpcjaWspolnegoRozliczania = Liczba(1);
    z->lWychowujeSamotnieDzieci = samotny;
    if (std::string(r.kod) == "PIT37") {
      z->lPit37[1] = true;
      z->lPit37[2] = sklada == 3;
      z->nPit37PitO[1] = 1;
    } else {
      z->lPit36[1] = true;
      z->lPit36[2] = sklada == 3;
      z->nPit36PitO[1] = 1;
    }
    ASSERT_TRUE(z->StworzFormularze());
    z->UstalLiczbeDzieci(dzieci);
  }
  FormularzDane& Glowny(const Zeznanie& r) { return *z->ZnajdzFormularz(1, std::string(r.kod)); }
  FormularzDane& PitO(const Zeznanie& r) { return *z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string(r.kod)); }
  std::string Wydruk(FormularzDane& fd, int pozycja) { return WydrukPozycji(fd, pozycja); }
};

// The income is the revenue of the scale part (no costs, no contributions): single 56 000 is
// within the limit, 56 001 above it; a single parent and a couple (the spouses' income
// together) have 112 000. Two children have no income limit. A child for the whole year is
// 12 x 92.67 = 1 112.04.
TEST_F(UlgaNaJednoDzieckoTest, LimitDochoduWZeznaniuIWydruku) {
  struct Przypadek {
    const char* opis;
    int sklada;
    bool samotny;
    int dzieci;
    const char* podatnik;
    const char* malzonek;
    const char* ulga;
    const char* druk[2];  // the printed deductions of the taxpayer's and the spouse's column
  };
  const Przypadek przypadki[] = {
      {"samotny w limicie", 1, false, 1, "56000.00", "", "1112.04", {"1 112.04", ""}},
      {"samotny ponad limit", 1, false, 1, "56001.00", "", "0.00", {"", ""}},
      {"samotny rodzic w limicie", 1, true, 1, "112000.00", "", "1112.04", {"1 112.04", ""}},
      {"samotny rodzic ponad limit", 1, true, 1, "112001.00", "", "0.00", {"", ""}},
      {"małżonkowie razem w limicie", 2, false, 1, "100000.00", "12000.00", "1112.04", {"556.02", "556.02"}},
      {"małżonkowie razem ponad limit", 2, false, 1, "100000.00", "12001.00", "0.00", {"", ""}},
      {"dwoje dzieci bez limitu", 1, false, 2, "300000.00", "", "2224.08", {"2 224.08", ""}},
      {"dwoje dzieci małżonków bez limitu", 2, false, 2, "300000.00", "200000.00", "2224.08", {"1 112.04", "1 112.04"}},
  };
  for (const Zeznanie& r : {kPit37, kPit36}) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(std::string(r.kod) + ": " + p.opis);
      Zestaw(r, p.sklada, p.samotny, p.dzieci);
      Glowny(r).T(r.przychodPodatnika, p.podatnik);
      if (*p.malzonek) Glowny(r).T(r.przychodMalzonka, p.malzonek);
      z->ObliczWszystko();
      const Liczba ulga = Liczba::z(p.ulga);
      EXPECT_EQ(PitO(r).W(50) + PitO(r).W(51), ulga);
      EXPECT_EQ(Glowny(r).W(r.odliczenieOdPodatku) + Glowny(r).W(r.odliczenieMalzonka), ulga);
      EXPECT_EQ(z->JednoDzieckoPonadLimitem(), ulga.zero());
      // The set keeps no relief for the child that the return could refund instead.
      if (ulga.zero()) {
        EXPECT_TRUE(z->UlgaNaDzieciNieodliczona(1).zero());
      }
      EXPECT_EQ(Wydruk(Glowny(r), r.odliczenieOdPodatku), p.druk[0]);
      EXPECT_EQ(Wydruk(Glowny(r), r.odliczenieMalzonka), p.druk[1]);
    }
  }
}

// The relief month by month (2025: 92.67 a month for the first and for the second child, so
// 1 112.04 for a child of the whole year; the limit of the relief for one child 112 000 for
// spouses, however they file, and for a single parent, 56 000 for any other taxpayer; none for
// two children, nor for a child with a disability certificate). Income is the revenue (no
// costs, no contributions); the scale's tax is 12 % less 3 600, of half the couple's income
// twice in a joint return. Over the limit only the months with two children keep the relief.
// Each case is read from the return, from its printed page and from its e-declaration.
//
// a) spouses filing separately, one child on the taxpayer's PIT/O, 47 000 + 67 000 = 114 000
//    together: over the couple's limit, no relief; the taxpayer's tax 5 640 - 3 600 = 2 040.00,
//    due 2 040, advances 2 000, 40 to pay.
// b) the same at 60 000 + 30 000 = 90 000: the relief 1 112.04, all of it the taxpayer's (the
//    spouse's tax 3 600 - 3 600 = 0 takes none); 7 200 - 3 600 - 1 112.04 = 2 487.96, due 2 488,
//    488 to pay.
// c) joint, 100 000 + 14 000 = 114 000, one child all year and a second January to March: only
//    the three months of two children, 3 x 2 x 92.67 = 556.02; tax 2 x (57 000 x 12 % - 3 600)
//    = 6 480.00, less 556.02 = 5 923.98, due 5 924; advances 10 000, 4 076 back.
// d) joint at 100 000 + 12 000 = 112 000 (within): 1 112.04 + 3 x 92.67 = 1 390.05; tax 2 x
//    (56 000 x 12 % - 3 600) = 6 240.00, less 1 390.05 = 4 849.95, due 4 850; 5 150 back.
// e) single, 60 000 (over 56 000), the same two children: 556.02; 7 200 - 3 600 = 3 600.00,
//    less 556.02 = 3 043.98, due 3 044; advances 2 000, 1 044 to pay.
// f) single, 50 000 (within): 1 390.05; 6 000 - 3 600 = 2 400.00, less 1 390.05 = 1 009.95,
//    due 1 010; 990 back.
// g) single, 60 000, one child with a disability certificate: no limit, 1 112.04; 3 600.00 less
//    1 112.04 = 2 487.96, due 2 488, 488 to pay.
TEST_F(UlgaNaJednoDzieckoTest, UlgaMiesiacamiIMalzonkowieOsobno) {
  struct Przypadek {
    const char* opis;
    int sklada;
    int dzieci;
    bool drugieDoMarca;  // the second child raised January to March only
    bool orzeczenie;     // the first child's disability certificate
    const char* podatnik;
    const char* malzonek;  // in the joint return's spouse column, or in the spouse's own return
    const char* zaliczki;
    const char* ulga;
    const char* poOdliczeniach;
    int nalezny, doZaplaty, nadplata;
    const char* drukNaleznego;
  };
  const Przypadek przypadki[] = {
      {"a) osobno 47 000 + 67 000", 3, 1, false, false, "47000.00", "67000.00", "2000.00", "0.00", "2040.00", 2040, 40, 0,
       "2 040.00"},
      {"b) osobno 60 000 + 30 000", 3, 1, false, false, "60000.00", "30000.00", "2000.00", "1112.04", "2487.96", 2488,
       488, 0, "2 488.00"},
      {"c) razem ponad limit, drugie do marca", 2, 2, true, false, "100000.00", "14000.00", "10000.00", "556.02",
       "5923.98", 5924, 0, 4076, "5 924.00"},
      {"d) razem w limicie, drugie do marca", 2, 2, true, false, "100000.00", "12000.00", "10000.00", "1390.05",
       "4849.95", 4850, 0, 5150, "4 850.00"},
      {"e) samotny ponad limit, drugie do marca", 1, 2, true, false, "60000.00", "", "2000.00", "556.02", "3043.98", 3044,
       1044, 0, "3 044.00"},
      {"f) samotny w limicie, drugie do marca", 1, 2, true, false, "50000.00", "", "2000.00", "1390.05", "1009.95", 1010, 0,
       990, "1 010.00"},
      {"g) jedyne dziecko z orzeczeniem ponad limit", 1, 1, false, true, "60000.00", "", "2000.00", "1112.04", "2487.96",
       2488, 488, 0, "2 488.00"},
  };
  for (const Zeznanie& r : {kPit37, kPit36}) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(std::string(r.kod) + ": " + p.opis);
      Zestaw(r, p.sklada, false, p.dzieci);
      z->aDzieci[0].orzeczenie = p.orzeczenie;
      if (p.drugieDoMarca)
        for (int osoba = 1; osoba <= 2; ++osoba)
          for (std::size_t m = 0; m < 12; ++m) z->aDzieci[1].miesiace[osoba][m] = m < 3;
      FormularzDane& fd = Glowny(r);
      fd.T(r.przychodPodatnika, p.podatnik);
      fd.T(r.zaliczka, p.zaliczki);
      if (p.sklada == 2) fd.T(r.przychodMalzonka, p.malzonek);
      if (p.sklada == 3) z->ZnajdzFormularz(2, std::string(r.kod))->T(r.przychodPodatnika, p.malzonek);
      test::WpiszDaneOsoby(*z, 1, {"Nowak", "Jan", "15031980", "80031512345", "5260250274",
                                   "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "MAZOWIECKIE", "Warszawa",
                                   "Warszawa", "Marszałkowska", "10", "4", "Warszawa", "00-590"});
      test::WpiszDaneOsoby(*z, 2, {"Nowak", "Anna", "20051982", "82052012345", "7740001454",
                                   "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "MAZOWIECKIE", "Warszawa",
                                   "Warszawa", "Marszałkowska", "10", "4", "Warszawa", "00-590"});
      z->ObliczWszystko();
      const Liczba ulga = Liczba::z(p.ulga);
      EXPECT_EQ(PitO(r).W(50) + PitO(r).W(51), ulga);
      EXPECT_EQ(fd.W(r.odliczenieOdPodatku) + fd.W(r.odliczenieMalzonka), ulga);
      EXPECT_EQ(fd.W(r.podatekPoOdliczeniach), Liczba::z(p.poOdliczeniach));
      EXPECT_EQ(fd.W(r.podatekNalezny), Liczba(p.nalezny));
      EXPECT_EQ(fd.W(r.doZaplaty), Liczba(p.doZaplaty));
      EXPECT_EQ(fd.W(r.nadplata), Liczba(p.nadplata));
      EXPECT_EQ(Wydruk(fd, r.podatekNalezny), p.drukNaleznego);
      // And sends it: the return's e-declaration carries the same tax due.
      const auto e = std::dynamic_pointer_cast<EDeklaracja>(fd.StworzEDeklaracje());
      ASSERT_NE(e, nullptr);
      const std::string nalezny = "P_" + std::to_string(r.podatekNalezny) + ">";
      EXPECT_NE(e->TekstXML().find("<" + nalezny + std::to_string(p.nalezny) + "</" + nalezny), std::string::npos)
          << e->TekstXML();
    }
  }
}

// The single taxpayer of 56 001 with advances of 2 000: the tax 56 001 x 12 % - 3 600 =
// 3 120.12 stays whole, 3 120 due and 1 120 to pay; at 56 000 the relief of 1 112.04 leaves
// 3 120 - 1 112.04 = 2 007.96, 2 008 due and 8 to pay. Lifting the income over the limit on
// screen says why the relief went, once.
TEST_F(UlgaNaJednoDzieckoTest, Pit37PodatnikaSamotnego) {
  Zestaw(kPit37, 1, false, 1);
  FormularzDane& fd = Glowny(kPit37);
  fd.T(52, "56000.00");
  fd.T(56, "2000.00");
  z->ObliczWszystko();
  EXPECT_EQ(fd.W(137), Liczba::z("1112.04"));
  EXPECT_EQ(fd.W(141), Liczba(2008));
  EXPECT_EQ(fd.W(142), Liczba(8));
  EXPECT_EQ(PitO(kPit37).W(57), Liczba::z("1112.04"));

  STAN().UstawAktywnyFormularzDane(&fd);
  STAN().UstawPOKAZUJ_INFORMACJE(true);
  fd.T(52, "56001.00");
  fd.Oblicz(52);
  fd.Oblicz(52);
  STAN().UstawAktywnyFormularzDane(nullptr);
  EXPECT_TRUE(fd.W(137).zero());
  EXPECT_EQ(fd.W(141), Liczba(3120));
  EXPECT_EQ(fd.W(142), Liczba(1120));
  EXPECT_TRUE(PitO(kPit37).W(57).zero());
  EXPECT_EQ(Wydruk(fd, 141), "3 120.00");
  EXPECT_EQ(Wydruk(fd, 142), "1 120.00");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst,
            "Twój dochód pomniejszony o składki na ubezpieczenia społeczne przekracza 56 000 zł, więc odliczenie z "
            "tytułu wychowywania jednego dziecka nie przysługuje i wynosi 0 zł.\r\n\r\nInformację tę możesz wyłączyć "
            "w menu Opcje.");
  // The whole set recomputed is nobody's change: no second notice.
  z->ObliczWszystko();
  EXPECT_EQ(komunikaty->wpisy().size(), 1u);
}

// A child with a disability certificate has no income limit.
TEST_F(UlgaNaJednoDzieckoTest, DzieckoZOrzeczeniemBezLimitu) {
  Zestaw(kPit37, 1, false, 1);
  z->aDzieci[0].orzeczenie = true;
  Glowny(kPit37).T(52, "90000.00");
  z->ObliczWszystko();
  EXPECT_EQ(Glowny(kPit37).W(137), Liczba::z("1112.04"));
  EXPECT_FALSE(z->JednoDzieckoPonadLimitem());
}

}  // namespace
}  // namespace qv::test
