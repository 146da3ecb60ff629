// The income limit of the relief for one child, through the program's own PIT-37, PIT-36 and
// PIT/O: the set's children, the PIT/O's part C, the return's deduction from tax and the field
// of the return's page that prints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/dane/UlgaNaJednoDziecko.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "platform/xml/XmlDokument.h"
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
  int skladki;                               // the taxpayer's contributions capping the refund (the spouse's next)
  int zwrot;                                 // the additional refund of the child relief
};
constexpr Zeznanie kPit37{"PIT37", 52, 89, 137, 138, 141, 56, 139, 142, 143, 144, 148};
constexpr Zeznanie kPit36{"PIT36", 77, 139, 302, 303, 306, 81, 304, 433, 435, 414, 418};

class UlgaNaJednoDzieckoTest : public ZestawBezEkranu {
 protected:
  void SetUp() override {
    ZestawBezEkranu::SetUp();
    // Every e-declaration read here is checked against the official schema.
    UstawSprawdzajPoprawnoscDokumentowXml(true);
    NowyZestaw();
  }
  void TearDown() override {
    UstawSprawdzajPoprawnoscDokumentowXml(false);
    ZestawBezEkranu::TearDown();
  }
  // A set of one return with its PIT/O and `dzieci` children of the whole year; spouses
  // filing separately (3) have a return each, the PIT/O on the taxpayer's.
  void Zestaw(const Zeznanie& r, int sklada, bool samotny, int dzieci, bool pitOMalzonka = false) {
    NowyZestaw();
    z->UstawSklada(sklada);
    z->nOpcjaWspolnegoRozliczania = Liczba(1);
    z->lWychowujeSamotnieDzieci = samotny;
    if (std::string(r.kod) == "PIT37") {
      z->lPit37[1] = true;
      z->lPit37[2] = sklada == 3;
      z->nPit37PitO[1] = 1;
      z->nPit37PitO[2] = pitOMalzonka ? 1 : 0;
    } else {
      z->lPit36[1] = true;
      z->lPit36[2] = sklada == 3;
      z->nPit36PitO[1] = 1;
      z->nPit36PitO[2] = pitOMalzonka ? 1 : 0;
    }
    ASSERT_TRUE(z->StworzFormularze());
    z->UstalLiczbeDzieci(dzieci);
  }
  FormularzDane& Glowny(const Zeznanie& r) { return *z->ZnajdzFormularz(1, std::string(r.kod)); }
  FormularzDane& PitO(const Zeznanie& r) { return *z->ZnajdzFormularz(1, std::string("PITO"), 1, std::string(r.kod)); }
  std::string Wydruk(FormularzDane& fd, int pozycja) { return WydrukPozycji(fd, pozycja); }
  // Both persons' data, so that each return's e-declaration is whole.
  void DaneOsob() {
    test::WpiszDaneOsoby(*z, 1, {"Nowak", "Jan", "15031980", "80031512345", "5260250274",
                                 "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "MAZOWIECKIE", "Warszawa", "Warszawa",
                                 "Marszałkowska", "10", "4", "Warszawa", "00-590"});
    test::WpiszDaneOsoby(*z, 2, {"Nowak", "Anna", "20051982", "82052012345", "7740001454",
                                 "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "MAZOWIECKIE", "Warszawa", "Warszawa",
                                 "Marszałkowska", "10", "4", "Warszawa", "00-590"});
  }
  // Spouses filing separately, each with a return and its PIT/O, and four children all year:
  // the first two ticked for the taxpayer, the third and fourth for the spouse.
  void ZestawCzworgaDzieciOsobno(const Zeznanie& r) {
    Zestaw(r, 3, false, 4, true);
    for (std::size_t d = 0; d < 4; ++d)
      for (std::size_t m = 0; m < 12; ++m) {
        z->aDzieci[d].miesiace[1][m] = d < 2;
        z->aDzieci[d].miesiace[2][m] = d >= 2;
      }
  }
  // The set saved (its content) and read back into a new set, as a file reopened.
  void ZapiszIWczytaj() {
    const TablicaPtr t = z->Eksportuj();
    ASSERT_TRUE(t);
    NowyZestaw();
    ASSERT_TRUE(z->Importuj(Wartosc::tablica(*t), ""));
  }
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

// The relief month by month (2025: in each month the children raised in it are ranked in list
// order among themselves, the first and the second taking 92.67, the third 166.67, the fourth
// and every further one 225.00; so 1 112.04 for a first child of the whole year; a child raised
// in no month takes no rank; months before the birth, and after the month a child without the
// disability certificate turns 25, do not count. The limit of the relief for one child is
// 112 000 for spouses, however they file, and for a single parent, 56 000 for any other
// taxpayer; none for a child with a disability certificate, and none for the whole year for a
// person who raised two children or more in a part of it: art. 27f ust. 2b gives the relief
// for two or more children to the taxpayer "który co najmniej przez jeden dzień roku
// podatkowego wykonywał władzę … w stosunku do więcej niż jednego dziecka", and the
// ministry's brochure to PIT/O for 2025 says the income condition does not apply "gdy w roku
// podatkowym – w tym przez jego część – miałeś co najmniej dwoje dzieci … lub miałeś wyłącznie
// jedno dziecko z potwierdzoną niepełnosprawnością"; one month with two children who count
// is such a part). For spouses the children are the couple's: art. 27f gives the relief
// "łącznie obojgu rodzicom", to be deducted from either's tax or both "w dowolnej proporcji",
// so a tick names who deducts a child, not who raises it, and a month counts the children
// ticked for either of them. Within a month the children rank by age, the eldest
// first, in list order where a birth date is missing. Income is the revenue (no costs, no
// contributions); the scale's tax is 12 % less 3 600 up to 120 000 and 10 800 + 32 % above,
// of half the income twice in a joint return and for a single parent. Each case is read from
// the return, from its printed page and from its e-declaration (the tax due, the refund, and
// the PIT/O's amounts of each child), and the months part E prints for each child.
//
// Cases c), e), n), o), p) and q) asserted a limit month by month before (over the limit only
// the months of two children kept the relief); they now follow the statute's words above.
// Case p) asserted each spouse's own ticks before (each spouse raising one child held to the
// limit); it now counts the couple's children.
//
// a) spouses filing separately, one child on the taxpayer's PIT/O, 47 000 + 67 000 = 114 000
//    together: over the couple's limit, no relief; the taxpayer's tax 5 640 - 3 600 = 2 040.00,
//    due 2 040, advances 2 000, 40 to pay.
// b) the same at 60 000 + 30 000 = 90 000: the relief 1 112.04, all of it the taxpayer's (the
//    spouse's tax 3 600 - 3 600 = 0 takes none); 7 200 - 3 600 - 1 112.04 = 2 487.96, due 2 488,
//    488 to pay.
// c) joint, 100 000 + 14 000 = 114 000, one child all year and a second January to March: the
//    three months of two children lift the limit for the year, 1 112.04 + 3 x 92.67 = 1 390.05
//    (before: 556.02, the three months alone); tax 2 x (57 000 x 12 % - 3 600) = 6 480.00, less
//    1 390.05 = 5 089.95, due 5 090 (before 5 924); advances 10 000, 4 910 back (before 4 076).
// d) joint at 100 000 + 12 000 = 112 000 (within): 1 112.04 + 3 x 92.67 = 1 390.05; tax 2 x
//    (56 000 x 12 % - 3 600) = 6 240.00, less 1 390.05 = 4 849.95, due 4 850; 5 150 back.
// e) single, 60 000 (over 56 000), the same two children: the limit lifted, 1 390.05 (before
//    556.02); 7 200 - 3 600 = 3 600.00, less 1 390.05 = 2 209.95, due 2 210 (before 3 044);
//    advances 2 000, 210 to pay (before 1 044).
// f) single, 50 000 (within): 1 390.05; 6 000 - 3 600 = 2 400.00, less 1 390.05 = 1 009.95,
//    due 1 010; 990 back.
// g) single, 60 000, one child with a disability certificate: no limit, 1 112.04; 3 600.00 less
//    1 112.04 = 2 487.96, due 2 488, 488 to pay.
// h) a single parent, 100 000, three children, the first January to March only: January to
//    March three children, 92.67 + 92.67 + 166.67 = 352.01 a month, April to December the other
//    two, 2 x 92.67 = 185.34 a month; 3 x 352.01 + 9 x 185.34 = 2 724.09 (the children
//    278.01, 1 112.04 and 3 x 166.67 + 9 x 92.67 = 1 334.04: the last is the second child from
//    April). Tax 2 x (50 000 x 12 % - 3 600) = 4 800.00, less 2 724.09 = 2 075.91, due 2 076;
//    advances 6 000, 3 924 back.
// i) single, 120 000, four children, the first January to June, the fourth born in 1990 with
//    the certificate (its age sets no bound), the others in 2015: the fourth is the eldest and
//    ranks first in every month. January to June 92.67 + 92.67 + 166.67 + 225 = 577.01, July to
//    December 352.01; 6 x 577.01 + 6 x 352.01 = 5 574.12, the children 556.02, 6 x 166.67 +
//    6 x 92.67 = 1 556.04, 6 x 225 + 6 x 166.67 = 2 350.02 and 12 x 92.67 = 1 112.04 (before, in
//    list order: 556.02, 1 112.04, 1 556.04, 2 350.02, the same total). Tax 14 400 - 3 600 =
//    10 800.00, less 5 574.12 = 5 225.88, due 5 226; advances 10 000, 4 774 back.
// j) single, 60 000, three children, the first raised in no month: the other two rank first
//    and second, 2 x 1 112.04 = 2 224.08; 3 600.00 less 2 224.08 = 1 375.92, due 1 376;
//    advances 2 000, 624 back.
// k) single, 50 000, an only child born 10 May 2025 with every month ticked: May to December,
//    8 x 92.67 = 741.36; 2 400.00 less 741.36 = 1 658.64, due 1 659; 341 back.
// l) single, 50 000, an only child without the certificate whose PESEL gives 20 April 2000:
//    it turns 25 in April, January to April count, 4 x 92.67 = 370.68; 2 400.00 less 370.68 =
//    2 029.32, due 2 029; 29 to pay.
// m) spouses filing separately, four children all year, the first two on the taxpayer's PIT/O,
//    the others on the spouse's, 30 000 and 29 000 (both taxes 0), contributions 1 000.00 and
//    1 000.00 named on both returns. Not deducted: the taxpayer 2 x 1 112.04 = 2 224.08, the
//    spouse 2 000.04 + 2 700.00 = 4 700.04, together 6 924.12 over the couple's 2 000.00. Each
//    return is refunded its part: the taxpayer 2 000 x 2 224.08 / 6 924.12 = 642.4152 -> 642.42,
//    the spouse the rest, 1 357.58 (together 2 000.00, not 2 x 2 000.00).
// n) as e) with the taxpayer's limit for the first child typed as 1 112.04, the child's whole
//    year: 1 390.05 as in e), the children 1 112.04 and 278.01 (before: 556.02, 278.01 each,
//    the typed limit bringing back none of the nine months the limit took then).
// o) as c) with the second child raised by the spouse alone: the spouse has two children
//    January to March and no limit, the taxpayer one child only and the limit: the first child
//    is the spouse's 1 112.04, the second the spouse's 278.01, 1 390.05 as in c) (before 556.02).
// p) as a) with the child ticked all year for the taxpayer alone, and a second January to March
//    for the spouse alone, on the spouse's PIT/O: the couple raised two children January to
//    March, the limit is lifted for both: his 1 112.04, 2 040.00 less 1 112.04 = 927.96, due 928,
//    1 072 back; hers 3 x 92.67 = 278.01, 67 000 x 12 % - 3 600 = 4 440.00 less 278.01 =
//    4 161.99, due 4 162 (before, each spouse's own ticks: no relief, 2 040 due and 40 to pay,
//    hers 4 440).
// q) single, 60 000 (over 56 000), one child all year and a second born 10 May 2025 with every
//    month ticked: May to December two children, the limit lifted, 1 112.04 + 8 x 92.67 =
//    1 853.40 (before 1 482.72, January to April carrying nothing); 3 600.00 less 1 853.40 =
//    1 746.60, due 1 747 (before 2 117); advances 2 000, 253 back (before 117 to pay).
// r) unmarried, 200 000, one child January to June and another June to December: June has two,
//    the limit is lifted: 6 x 92.67 + 7 x 92.67 = 13 x 92.67 = 1 204.71 (PIT-37 137; before
//    185.34, June alone); tax 10 800 + 32 % x 80 000 = 36 400.00, less 1 204.71 = 35 195.29
//    (139), due 35 195 (141; before 36 215); advances 30 000, 5 195 to pay.
// s) joint above 112 000 (100 000 + 14 000), a child all year and a second born 10 May 2025,
//    every month ticked: 1 112.04 + 8 x 92.67 = 741.36 makes 1 853.40 (before 741.36 + 741.36
//    while part E printed 12 months for the first child); part E prints 12 and 8 months.
//    6 480.00 less 1 853.40 = 4 626.60, due 4 627; advances 10 000, 5 373 back.
// t) spouses filing separately, 47 000 + 67 000, a child who turned 25 on 20 April (PESEL
//    00242012348, January to April) beside one born 10 May 2025 (May to December), both ticked
//    all year by both: no month has two children who count, the limit holds, no relief, and
//    part E prints 0 months for each (before 4 and 8, beside no relief); 2 040 due, 40 to pay.
// u) separate spouses, three children all year, listed youngest first: born 2020 ticked by the
//    taxpayer alone, 2015 and 2010 by the spouse alone (his 60 000, her 50 000, 110 000 within
//    the couple's limit, as each raised one child only or two), on each one's PIT/O. By age
//    the 2010 child ranks first, 2015 second, 2020 third: his 2 000.04, her 1 112.04 + 1 112.04
//    = 2 224.08 (list order gave him 1 112.04 and her 3 112.08, moving 888.00). His 3 600.00
//    less 2 000.04 = 1 599.96, due 1 600 (list order: 2 488), 400 back; hers 50 000 x 12 % -
//    3 600 = 2 400.00, less 2 224.08 = 175.92, due 176 (list order: 0).
// v) as u) listed eldest first: the same figures.
// w) single, 60 000, three children ticked all year, the first listed born 10 May 2025 (the
//    others without a date, in list order): January to April the second and third rank first
//    and second, May to December the three rank first to third. 741.36, 1 112.04 and 4 x 92.67
//    + 8 x 166.67 = 1 704.04 (a child whose birth date rules out a month takes no rank in it:
//    not 2 000.04), together 3 557.44; 3 600.00 less 3 557.44 = 42.56, due 43; 1 957 back.
// x) joint, 100 000 + 24 000 = 124 000 (over 112 000), two children all year, the first ticked
//    for the taxpayer alone, the second for the spouse alone: the couple raises two, no limit,
//    2 224.08; tax 2 x (62 000 x 12 % - 3 600) = 7 680.00, less 2 224.08 = 5 455.92, due 5 456;
//    advances 8 000, 2 544 back (before: each one's own ticks, no relief, 7 680 due).
// y) spouses filing separately, 56 000.00 + 56 000.01 = 112 000.01 (one grosz over), each
//    ticking one of their two children, on each one's PIT/O: 1 112.04 each; each tax 56 000 x
//    12 % - 3 600 = 3 120.00, less 1 112.04 = 2 007.96, due 2 008; his advances 2 000, 8 to pay
//    (before: 0 each, 3 120 due, 1 120 to pay).
// z) spouses filing separately, 97 000 + 30 000, three children all year, the first ticked for
//    the taxpayer alone, the other two for the spouse alone: no limit, his 1 112.04; 97 000 x
//    12 % - 3 600 = 8 040.00, less 1 112.04 = 6 927.96, due 6 928; advances 8 000, 1 072 back
//    (before: 0, 8 040 due, 40 to pay); hers 1 112.04 + 2 000.04 beside a tax of 0.
TEST_F(UlgaNaJednoDzieckoTest, UlgaMiesiacamiIMalzonkowieOsobno) {
  struct Dziecko {
    const char* miesiace = "111111111111";  // the taxpayer's, January first
    const char* miesiaceMalzonka = nullptr;  // nullptr: the taxpayer's
    const char* dataUrodzenia = "01012015";  // every child identified, as part E requires ("": none)
    const char* pesel = "";
    bool orzeczenie = false;
    const char* limitPodatnika = nullptr;    // the taxpayer's typed limit
  };
  const Dziecko rok{}, doMarca{"111000000000"};
  struct Przypadek {
    const char* opis;
    int sklada;
    bool samotny;
    std::vector<Dziecko> dzieci;
    const char* podatnik;
    const char* malzonek;  // in the joint return's spouse column, or in the spouse's own return
    const char* zaliczki;
    const char* ulga;
    const char* poOdliczeniach;
    int nalezny, doZaplaty, nadplata;
    std::vector<const char*> kwotyDzieci = {};  // the PIT/O's amounts of the children (the taxpayer's, 0 not written)
    const char* skladki = "";                   // each of the two contributions on every return
    const char* zwrot = "0.00";                 // the refund of the taxpayer's return
    const char* zwrotMalzonka = nullptr;        // the refund of the spouse's own return
    bool pitOMalzonka = false;
    std::vector<int> miesiaceE = {};            // the months part E prints for each child (taxpayer's column)
    int naleznyMalzonka = -1;                   // the tax due on the spouse's own return
  };
  const Przypadek przypadki[] = {
      {"a) osobno 47 000 + 67 000", 3, false, {rok}, "47000.00", "67000.00", "2000.00", "0.00", "2040.00", 2040, 40, 0},
      {"b) osobno 60 000 + 30 000", 3, false, {rok}, "60000.00", "30000.00", "2000.00", "1112.04", "2487.96", 2488, 488,
       0},
      {"c) razem ponad limit, drugie do marca", 2, false, {rok, doMarca}, "100000.00", "14000.00", "10000.00", "1390.05",
       "5089.95", 5090, 0, 4910},
      {"d) razem w limicie, drugie do marca", 2, false, {rok, doMarca}, "100000.00", "12000.00", "10000.00", "1390.05",
       "4849.95", 4850, 0, 5150},
      {"e) samotny ponad limit, drugie do marca", 1, false, {rok, doMarca}, "60000.00", "", "2000.00", "1390.05",
       "2209.95", 2210, 210, 0},
      {"f) samotny w limicie, drugie do marca", 1, false, {rok, doMarca}, "50000.00", "", "2000.00", "1390.05", "1009.95",
       1010, 0, 990},
      {"g) jedyne dziecko z orzeczeniem ponad limit", 1, false, {{.orzeczenie = true}}, "60000.00", "", "2000.00",
       "1112.04", "2487.96", 2488, 488, 0},
      {"h) samotny rodzic, troje dzieci, pierwsze do marca", 1, true, {doMarca, rok, rok}, "100000.00", "", "6000.00",
       "2724.09", "2075.91", 2076, 0, 3924, {"278.01", "1112.04", "1334.04"}},
      {"i) czworo dzieci, pierwsze do czerwca, czwarte z orzeczeniem", 1, false,
       {{"111111000000"}, rok, rok, {.dataUrodzenia = "15031990", .orzeczenie = true}}, "120000.00", "", "10000.00",
       "5574.12", "5225.88", 5226, 0, 4774, {"556.02", "1556.04", "2350.02", "1112.04"}},
      {"j) pierwsze dziecko bez miesięcy", 1, false, {{"000000000000"}, rok, rok}, "60000.00", "", "2000.00", "2224.08",
       "1375.92", 1376, 0, 624, {"1112.04", "1112.04"}},
      {"k) urodzone 10 maja 2025, zaznaczone wszystkie miesiące", 1, false, {{.dataUrodzenia = "10052025"}}, "50000.00",
       "", "2000.00", "741.36", "1658.64", 1659, 0, 341, {"741.36"}},
      {"l) 25 lat w kwietniu, bez orzeczenia", 1, false, {{.dataUrodzenia = "", .pesel = "00242012348"}}, "50000.00", "", "2000.00", "370.68",
       "2029.32", 2029, 29, 0, {"370.68"}},
      {"m) osobno, czworo dzieci, oba podatki 0", 3, false,
       {{"111111111111", "000000000000"}, {"111111111111", "000000000000"}, {"000000000000", "111111111111"},
        {"000000000000", "111111111111"}},
       "30000.00", "29000.00", "0.00",
       "0.00", "0.00", 0, 0, 0, {"1112.04", "1112.04"}, "1000.00", "642.42", "1357.58", true},
      {"n) wpisany limit pierwszego dziecka", 1, false, {{.limitPodatnika = "1112.04"}, doMarca}, "60000.00", "",
       "2000.00", "1390.05", "2209.95", 2210, 210, 0, {"1112.04", "278.01"}},
      {"o) razem, drugie dziecko tylko małżonka", 2, false, {rok, {"000000000000", "111000000000"}}, "100000.00",
       "14000.00", "10000.00", "1390.05", "5089.95", 5090, 0, 4910},
      {"p) osobno, drugie dziecko tylko małżonka", 3, false,
       {{"111111111111", "000000000000"}, {"000000000000", "111000000000"}}, "47000.00", "67000.00", "2000.00",
       "1112.04", "927.96", 928, 0, 1072, {"1112.04"}, "", "0.00", "0.00", true, {12}, 4162},
      {"q) ponad limit, drugie urodzone w maju", 1, false, {rok, {.dataUrodzenia = "10052025"}}, "60000.00", "",
       "2000.00", "1853.40", "1746.60", 1747, 0, 253, {"1112.04", "741.36"}, "", "0.00", nullptr, false, {12, 8}},
      {"r) samotny 200 000, dwoje dzieci w czerwcu", 1, false, {{"111111000000"}, {"000001111111"}}, "200000.00", "",
       "30000.00", "1204.71", "35195.29", 35195, 5195, 0, {"556.02", "648.69"}, "", "0.00", nullptr, false, {6, 7}},
      {"s) razem ponad limit, drugie urodzone w maju", 2, false, {rok, {.dataUrodzenia = "10052025"}}, "100000.00",
       "14000.00", "10000.00", "1853.40", "4626.60", 4627, 0, 5373, {}, "", "0.00", nullptr, false, {12, 8}},
      {"t) osobno, jedno przestaje, drugie zaczyna", 3, false,
       {{.dataUrodzenia = "", .pesel = "00242012348"}, {.dataUrodzenia = "10052025"}}, "47000.00", "67000.00", "2000.00", "0.00",
       "2040.00", 2040, 40, 0, {}, "", "0.00", nullptr, false, {0, 0}},
      {"u) osobno, od najmłodszego", 3, false,
       {{"111111111111", "000000000000", "01012020"}, {"000000000000", "111111111111", "01012015"},
        {"000000000000", "111111111111", "01012010"}},
       "60000.00", "50000.00", "2000.00", "2000.04", "1599.96", 1600, 0, 400, {}, "", "0.00", nullptr, true, {}, 176},
      {"v) osobno, od najstarszego", 3, false,
       {{"000000000000", "111111111111", "01012010"}, {"000000000000", "111111111111", "01012015"},
        {"111111111111", "000000000000", "01012020"}},
       "60000.00", "50000.00", "2000.00", "2000.04", "1599.96", 1600, 0, 400, {}, "", "0.00", nullptr, true, {}, 176},
      {"w) pierwsze urodzone w maju, troje dzieci", 1, false,
       {{.dataUrodzenia = "10052025"}, {.dataUrodzenia = ""}, {.dataUrodzenia = ""}}, "60000.00", "",
       "2000.00", "3557.44", "42.56", 43, 0, 1957, {"741.36", "1112.04", "1704.04"}},
      {"x) razem ponad limit, każde dziecko jednego rodzica", 2, false,
       {{"111111111111", "000000000000"}, {"000000000000", "111111111111"}}, "100000.00", "24000.00", "8000.00",
       "2224.08", "5455.92", 5456, 0, 2544, {}, "", "0.00", nullptr, false, {12, 0}},
      {"y) osobno o grosz ponad limit, każde dziecko jednego rodzica", 3, false,
       {{"111111111111", "000000000000"}, {"000000000000", "111111111111"}}, "56000.00", "56000.01", "2000.00",
       "1112.04", "2007.96", 2008, 8, 0, {"1112.04"}, "", "0.00", "0.00", true, {12, 0}, 2008},
      {"z) osobno, troje dzieci, jedno podatnika", 3, false,
       {{"111111111111", "000000000000"}, {"000000000000", "111111111111"}, {"000000000000", "111111111111"}},
       "97000.00", "30000.00", "8000.00", "1112.04", "6927.96", 6928, 0, 1072, {"1112.04"}, "", "0.00", "0.00", true,
       {12, 0, 0}, 0},
  };
  // The amount as the page prints it: groups of three digits apart, nothing for 0.
  const auto druk = [](const char* kwota) {
    return Liczba::z(kwota).zero() ? std::string() : MAGICZNALICZBAWYSWIETLANIA(Liczba::z(kwota));
  };
  // The e-declaration holds <P_n>wartosc</P_n>.
  const auto element = [](const std::string& xml, int n, const std::string& wartosc) {
    const std::string nazwa = "P_" + std::to_string(n) + ">";
    return xml.find("<" + nazwa + wartosc + "</" + nazwa) != std::string::npos;
  };
  for (const Zeznanie& r : {kPit37, kPit36}) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(std::string(r.kod) + ": " + p.opis);
      Zestaw(r, p.sklada, p.samotny, static_cast<int>(p.dzieci.size()), p.pitOMalzonka);
      for (std::size_t d = 0; d < p.dzieci.size(); ++d) {
        const Dziecko& dz = p.dzieci[d];
        WierszDziecka& w = z->aDzieci[d];
        for (std::size_t m = 0; m < 12; ++m) {
          w.miesiace[1][m] = dz.miesiace[m] == '1';
          w.miesiace[2][m] = (dz.miesiaceMalzonka ? dz.miesiaceMalzonka : dz.miesiace)[m] == '1';
        }
        w.imie = "Dziecko" + std::to_string(d + 1);
        w.nazwisko = "Nowak";
        w.dataUrodzenia = dz.dataUrodzenia;
        w.pesel = dz.pesel;
        w.orzeczenie = dz.orzeczenie;
        if (dz.limitPodatnika) w.limitOsoby[1].faktyczny = Liczba::z(dz.limitPodatnika);
      }
      FormularzDane& fd = Glowny(r);
      FormularzDane* malzonka = p.sklada == 3 ? z->ZnajdzFormularz(2, std::string(r.kod)) : nullptr;
      fd.T(r.przychodPodatnika, p.podatnik);
      fd.T(r.zaliczka, p.zaliczki);
      if (p.sklada == 2) fd.T(r.przychodMalzonka, p.malzonek);
      if (malzonka) malzonka->T(r.przychodPodatnika, p.malzonek);
      for (FormularzDane* f : {&fd, malzonka})
        if (f && *p.skladki)
          for (int n : {r.skladki, r.skladki + 1}) f->T(n, p.skladki);
      DaneOsob();
      z->ObliczWszystko();
      const Liczba ulga = Liczba::z(p.ulga);
      EXPECT_EQ(PitO(r).W(50) + PitO(r).W(51), ulga);
      EXPECT_EQ(fd.W(r.odliczenieOdPodatku) + fd.W(r.odliczenieMalzonka), ulga);
      EXPECT_EQ(fd.W(r.podatekPoOdliczeniach), Liczba::z(p.poOdliczeniach));
      EXPECT_EQ(fd.W(r.podatekNalezny), Liczba(p.nalezny));
      EXPECT_EQ(fd.W(r.doZaplaty), Liczba(p.doZaplaty));
      EXPECT_EQ(fd.W(r.nadplata), Liczba(p.nadplata));
      EXPECT_EQ(fd.W(r.zwrot), Liczba::z(p.zwrot));
      EXPECT_EQ(Wydruk(fd, r.podatekNalezny), druk(std::to_string(p.nalezny).c_str()));
      EXPECT_EQ(Wydruk(fd, r.zwrot), druk(p.zwrot));
      // And sends it: the return's e-declaration carries the same tax due and refund, and its
      // PIT/O the amount of each child.
      const auto e = std::dynamic_pointer_cast<EDeklaracja>(fd.StworzEDeklaracje());
      ASSERT_NE(e, nullptr);
      // Checked against the official schema where the shared folder holds it (PIT-36's; not
      // PIT-37's), and where every child is identified, as part E requires.
      const bool tozsamosc = std::all_of(p.dzieci.begin(), p.dzieci.end(),
                                         [](const Dziecko& d) { return *d.dataUrodzenia || *d.pesel; });
      const WynikSchematu schemat = e->SprawdzSchemat(true);
      if (tozsamosc) {
        EXPECT_NE(schemat, WynikSchematu::Nieprawidlowa)
            << (komunikaty->wpisy().empty() ? std::string() : komunikaty->wpisy().back().tekst);
        if (std::string(r.kod) == "PIT36") {
          EXPECT_EQ(schemat, WynikSchematu::Prawidlowa);
        }
      }
      const std::string xml = e->TekstXML();
      EXPECT_TRUE(element(xml, r.podatekNalezny, std::to_string(p.nalezny))) << xml;
      if (!Liczba::z(p.zwrot).zero()) {
        EXPECT_TRUE(element(xml, r.zwrot, p.zwrot)) << xml;
      }
      // The opening tags of P_E7 (in the PIT/O's namespace), in the order of the children.
      std::size_t od = 0;
      for (const char* kwota : p.kwotyDzieci) {
        std::size_t i = od;
        while ((i = xml.find("P_E7>", i)) != std::string::npos && xml[xml.rfind('<', i) + 1] == '/') ++i;
        ASSERT_NE(i, std::string::npos) << xml;
        EXPECT_EQ(xml.substr(i + 5, xml.find('<', i + 5) - i - 5), kwota);
        od = i + 1;
      }
      // Part E prints the months the relief is given for.
      for (std::size_t d = 0; d < p.miesiaceE.size(); ++d)
        EXPECT_EQ(WartoscLiczbowa(PitO(r).Pole(kPierwszeDziecko + static_cast<int>(d), 5)), Liczba(p.miesiaceE[d]))
            << "dziecko " << d + 1;
      if (p.naleznyMalzonka >= 0) {
        ASSERT_NE(malzonka, nullptr);
        EXPECT_EQ(malzonka->W(r.podatekNalezny), Liczba(p.naleznyMalzonka));
        EXPECT_EQ(Wydruk(*malzonka, r.podatekNalezny), druk(std::to_string(p.naleznyMalzonka).c_str()));
      }
      if (p.zwrotMalzonka) {
        ASSERT_NE(malzonka, nullptr);
        EXPECT_EQ(malzonka->W(r.zwrot), Liczba::z(p.zwrotMalzonka));
        EXPECT_EQ(Wydruk(*malzonka, r.zwrot), druk(p.zwrotMalzonka));
        const auto em = std::dynamic_pointer_cast<EDeklaracja>(malzonka->StworzEDeklaracje());
        ASSERT_NE(em, nullptr);
        if (!Liczba::z(p.zwrotMalzonka).zero()) {
          EXPECT_TRUE(element(em->TekstXML(), r.zwrot, p.zwrotMalzonka)) << em->TekstXML();
        }
      }
    }
  }
}

// The income the limit is held against counts what art. 27f ust. 1 pkt 1 and ust. 2a count:
// the income taxed under art. 27 (the scale), art. 30b (PIT-38) and art. 30c (PIT-36L), less
// the contributions, of the taxpayer and, for spouses, of both, from every return of the set;
// a lump-sum PIT-28's revenue is not income and is not counted. One child all year, 1 112.04
// within the limit. The taxpayer's return: 48 774, tax 48 774 x 12 % - 3 600 = 2 252.88, due
// 2 253; with the relief 1 140.84, due 1 141.
// a) spouses filing separately, the spouse's PIT-36L with 300 000 of business income: the
//    couple's 348 774 is over 112 000, relief 0, due 2 253 (before: the PIT-36L not counted,
//    1 112.04 and 1 141).
// b) the same with the spouse's PIT-38 gain of 100 000 in place of the PIT-36L: 148 774, 0,
//    2 253 (before 1 112.04 and 1 141).
// c) one unmarried person, her own PIT-38 gain of 10 000: 58 774 over 56 000, 0, 2 253 (before
//    1 112.04, 1 141).
// d) a joint return of 20 000 + 0 with no tax (2 x (10 000 x 12 % - 3 600) below 0), advances
//    2 500 and contributions 2 000 + 2 000, beside the taxpayer's PIT-38 gain of 100 000: the
//    couple's 120 000 is over 112 000, no refund of 1 112.04; PIT-37 149 = 2 500.00 (before
//    3 612.04).
// e) spouses filing separately, the set holding no return of the spouse: the limit is held
//    against the taxpayer's 48 774 alone, 1 112.04, due 1 141, and printing and signing say that
//    the limit was held against the incomes the set holds.
// f) one unmarried person with her own PIT-28 of 100 000 lump-sum revenue beside the PIT-37:
//    not counted, 48 774 within 56 000, 1 112.04, due 1 141.
// Art. 27f ust. 2a counts the incomes "pomniejszone o kwotę składek, o których mowa w art. 26
// ust. 1 pkt 2 i 2a oraz art. 30c ust. 2 pkt 2", and the ministry's brochure to PIT/O adds
// "oraz składki na ubezpieczenia zdrowotne odliczane w zeznaniu PIT–36L": PIT-36L's health
// contribution is taken off as its social contributions are; the loss of earlier years is not
// among what the statute names (nor is the scale's own loss taken off).
// g) one unmarried person, PIT-37 40 000 (tax 40 000 x 12 % - 3 600 = 1 200.00), her own PIT-36L
//    of 50 000 - 20 000, social contributions 8 000, health 6 000: 40 000 + 30 000 - 8 000 -
//    6 000 = 56 000, within the limit: 1 112.04, 1 200.00 less 1 112.04 = 87.96, due 88 (before:
//    the health contribution kept in, 62 000, no relief, 1 200 due).
// h) spouses filing separately, his PIT-37 57 000 (57 000 x 12 % - 3 600 = 3 240.00), her
//    PIT-36L of 61 000 with health contributions of 6 000: 57 000 + 55 000 = 112 000, within
//    the couple's limit: 1 112.04, 3 240.00 less 1 112.04 = 2 127.96, due 2 128 (before 118 000,
//    no relief, 3 240).
// i) one unmarried person, PIT-37 48 774, her own PIT-38 with 10 000 of income from virtual
//    currencies (part E, art. 30b ust. 1a): 58 774 over 56 000, no relief, due 2 253.
// j) one unmarried person, PIT-37 40 000, her own PIT-36L of 30 000 - 0 less a business loss of
//    earlier years of 20 000 (taxed on 10 000): the income counted is 70 000, over 56 000, no
//    relief, due 1 200 (before: the loss taken off, 50 000 within the limit, 1 112.04, 88).
// k) as g) with 60 000 - 20 000 on the PIT-36L: 40 000 + 40 000 - 8 000 - 6 000 = 66 000, over
//    56 000, no relief, due 1 200; the notice names the health contribution it took off.
// Each case is read again from the set saved and read back.
TEST_F(UlgaNaJednoDzieckoTest, DochodZeWszystkichZeznanZestawu) {
  struct Przypadek {
    const char* opis;
    int sklada;
    const char* drugie;     // the other return: "PIT36L", "PIT38", "PIT28" or ""
    int drugiegoOsoba;      // whose it is
    std::vector<std::pair<int, const char*>> pozycje;  // what is typed in it
    const char* podatnik;   // the taxpayer's revenue on the return carrying the relief
    const char* zaliczki;
    const char* skladki;    // each of the two contributions
    const char* ulga;
    int nalezny;
    const char* zwrot;
    bool uwagaPozaZestawem;
    const char* uwagaLimitu = nullptr;  // the notice of the income over the limit, where one is given
  };
  const Przypadek przypadki[] = {
      {"a) PIT-36L małżonka", 3, "PIT36L", 2, {{28, "300000.00"}}, "48774.00", "0.00", "", "0.00", 2253, "0.00", false},
      {"b) PIT-38 małżonka", 3, "PIT38", 2, {{20, "100000.00"}}, "48774.00", "0.00", "", "0.00", 2253, "0.00", false},
      {"c) własny PIT-38", 1, "PIT38", 1, {{20, "10000.00"}}, "48774.00", "0.00", "", "0.00", 2253, "0.00", false},
      {"d) wspólne bez podatku i PIT-38", 2, "PIT38", 1, {{20, "100000.00"}}, "20000.00", "2500.00", "2000.00", "0.00", 0,
       "0.00", false},
      {"e) bez zeznania małżonka", 3, "", 0, {}, "48774.00", "0.00", "", "1112.04", 1141, "0.00", true},
      {"f) własny PIT-28", 1, "PIT28", 1, {{26, "100000.00"}}, "48774.00", "0.00", "", "1112.04", 1141, "0.00", false},
      {"g) własny PIT-36L ze składką zdrowotną", 1, "PIT36L", 1,
       {{28, "50000.00"}, {29, "20000.00"}, {40, "8000.00"}, {41, "6000.00"}}, "40000.00", "0.00", "", "1112.04", 88,
       "0.00", false},
      {"h) PIT-36L małżonki ze składką zdrowotną", 3, "PIT36L", 2, {{28, "61000.00"}, {41, "6000.00"}}, "57000.00",
       "0.00", "", "1112.04", 2128, "0.00", false},
      {"i) własny PIT-38, waluty wirtualne", 1, "PIT38", 1, {{36, "10000.00"}}, "48774.00", "0.00", "", "0.00", 2253,
       "0.00", false},
      {"j) własny PIT-36L ze stratą z lat ubiegłych", 1, "PIT36L", 1,
       {{28, "30000.00"}, {38, "pozarolnicza działalność gospodarcza"}, {39, "20000.00"}}, "40000.00", "0.00", "",
       "0.00", 1200, "0.00", false},
      {"k) własny PIT-36L ze składką zdrowotną ponad limit", 1, "PIT36L", 1,
       {{28, "60000.00"}, {29, "20000.00"}, {40, "8000.00"}, {41, "6000.00"}}, "40000.00", "0.00", "", "0.00", 1200,
       "0.00", false,
       "Twój dochód pomniejszony o składki na ubezpieczenia społeczne i składki na ubezpieczenie zdrowotne odliczone w "
       "zeznaniu PIT-36L wynosi 66 000,00 zł i przekracza 56 000 zł, więc odliczenie z tytułu wychowywania jednego "
       "dziecka nie przysługuje i wynosi 0 zł."},
  };
  for (const Zeznanie& r : {kPit37, kPit36}) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(std::string(r.kod) + ": " + p.opis);
      NowyZestaw();
      z->UstawSklada(p.sklada);
      z->nOpcjaWspolnegoRozliczania = Liczba(1);
      const bool pit37 = std::string(r.kod) == "PIT37";
      (pit37 ? z->lPit37 : z->lPit36)[1] = true;
      (pit37 ? z->nPit37PitO : z->nPit36PitO)[1] = 1;
      if (std::string(p.drugie) == "PIT36L") z->lPit36L[p.drugiegoOsoba] = true;
      if (std::string(p.drugie) == "PIT38") z->lPit38[p.drugiegoOsoba] = true;
      if (std::string(p.drugie) == "PIT28") z->lPit28[p.drugiegoOsoba] = true;
      ASSERT_TRUE(z->StworzFormularze());
      z->UstalLiczbeDzieci(1);
      z->aDzieci[0].dataUrodzenia = "01012015";
      z->aDzieci[0].imie = "Ala";
      z->aDzieci[0].nazwisko = "Nowak";
      Glowny(r).T(r.przychodPodatnika, p.podatnik);
      Glowny(r).T(r.zaliczka, p.zaliczki);
      if (*p.skladki)
        for (int n : {r.skladki, r.skladki + 1}) Glowny(r).T(n, p.skladki);
      DaneOsob();
      if (*p.drugie) {
        FormularzDane* drugie = z->ZnajdzFormularz(p.drugiegoOsoba, std::string(p.drugie));
        ASSERT_NE(drugie, nullptr);
        for (const auto& [pozycja, wartosc] : p.pozycje) drugie->T(pozycja, wartosc);
      }
      for (int wczytany = 0; wczytany <= 1; ++wczytany) {
        SCOPED_TRACE(wczytany ? "zapisany i wczytany" : "");
        if (wczytany) {
          ASSERT_NO_FATAL_FAILURE(ZapiszIWczytaj());
        }
        z->ObliczWszystko();
        // The PIT-36L deducts its contributions and its loss as typed: the limit reads them.
        if (std::string(p.drugie) == "PIT36L")
          for (const auto& [pozycja, wartosc] : p.pozycje)
            if (pozycja >= 39) {
              EXPECT_EQ(z->ZnajdzFormularz(p.drugiegoOsoba, std::string("PIT36L"))->W(pozycja), Liczba::z(wartosc));
            }
        const Liczba ulga = Liczba::z(p.ulga);
        EXPECT_EQ(PitO(r).W(50) + PitO(r).W(51), ulga);
        EXPECT_EQ(Glowny(r).W(r.odliczenieOdPodatku) + Glowny(r).W(r.odliczenieMalzonka), ulga);
        EXPECT_EQ(Glowny(r).W(r.podatekNalezny), Liczba(p.nalezny));
        EXPECT_EQ(Glowny(r).W(r.zwrot), Liczba::z(p.zwrot));
        EXPECT_EQ(Wydruk(Glowny(r), r.podatekNalezny), p.nalezny ? MAGICZNALICZBAWYSWIETLANIA(Liczba(p.nalezny)) : "");
        if (pit37 && p.sklada == 2) {
          EXPECT_EQ(Glowny(r).W(149), Liczba::z("2500.00"));
        }
        const auto e = std::dynamic_pointer_cast<EDeklaracja>(Glowny(r).StworzEDeklaracje());
        ASSERT_NE(e, nullptr);
        const WynikSchematu schemat = e->SprawdzSchemat(true);
        EXPECT_NE(schemat, WynikSchematu::Nieprawidlowa)
            << (komunikaty->wpisy().empty() ? std::string() : komunikaty->wpisy().back().tekst);
        if (std::string(r.kod) == "PIT36") {
          EXPECT_EQ(schemat, WynikSchematu::Prawidlowa);
        }
        const std::string n = "P_" + std::to_string(r.podatekNalezny) + ">";
        EXPECT_NE(e->TekstXML().find("<" + n + std::to_string(p.nalezny) + "</" + n), std::string::npos);
        const std::vector<std::string> uwagi = z->UwagiOUldzeNaDzieci();
        const std::string poza =
            "Limit dochodu odliczenia na jedno dziecko porównano z dochodami zeznań, które zawiera zestawienie: nie "
            "zawiera ono zeznania małżonka.";
        EXPECT_EQ(std::find(uwagi.begin(), uwagi.end(), poza) != uwagi.end(), p.uwagaPozaZestawem);
        if (p.uwagaLimitu) {
          EXPECT_EQ(UwagaODochodziePonadLimitJednegoDziecka(*z).value_or(""), p.uwagaLimitu);
        }
      }
    }
  }
}

// Spouses filing separately whose returns name each other's contributions otherwise: his
// return gives his as 1 000 and hers as 500, hers gives hers as 700 and his as 1 300. Each
// person's own return is taken for that person's contributions: the couple's cap is 1 000 +
// 700 = 1 700.00 (before: each return its own two figures, 1 500 and 2 000, shared in
// proportion, 1 839.39 together). Four children all year as in case m) of the table, both
// taxes 0: not deducted 2 224.08 (his) and 4 700.04 (hers), 6 924.12; his refund 1 700 x
// 2 224.08 / 6 924.12 = 546.0529 -> 546.05, hers the rest, 1 153.95. The set names the
// contradiction, with both figures of each person, at opening and before signing, and does so
// again read back from its file.
TEST_F(UlgaNaJednoDzieckoTest, SprzeczneSkladkiMalzonkowOsobno) {
  for (const Zeznanie& r : {kPit37, kPit36}) {
    SCOPED_TRACE(r.kod);
    ZestawCzworgaDzieciOsobno(r);
    FormularzDane& jego = Glowny(r);
    FormularzDane& jej = *z->ZnajdzFormularz(2, std::string(r.kod));
    jego.T(r.przychodPodatnika, "30000.00");
    jej.T(r.przychodPodatnika, "29000.00");
    jego.T(r.skladki, "1000.00");
    jego.T(r.skladki + 1, "500.00");
    jej.T(r.skladki, "700.00");
    jej.T(r.skladki + 1, "1300.00");
    for (int wczytany = 0; wczytany <= 1; ++wczytany) {
      SCOPED_TRACE(wczytany ? "zapisany i wczytany" : "");
      if (wczytany) {
        ASSERT_NO_FATAL_FAILURE(ZapiszIWczytaj());
      }
      z->ObliczWszystko();
      FormularzDane& on = Glowny(r);
      FormularzDane& ona = *z->ZnajdzFormularz(2, std::string(r.kod));
      EXPECT_EQ(on.W(r.zwrot), Liczba::z("546.05")) << on.W(r.zwrot).tekst(2);
      EXPECT_EQ(ona.W(r.zwrot), Liczba::z("1153.95")) << ona.W(r.zwrot).tekst(2);
      EXPECT_EQ(Wydruk(on, r.zwrot), "546.05");
      EXPECT_EQ(Wydruk(ona, r.zwrot), "1 153.95");
      const std::string uwaga =
          "Zeznania małżonków podają różne składki, które ograniczają zwrot ulgi na dzieci: składki podatnika we "
          "własnym zeznaniu 1 000,00 zł, w zeznaniu drugiego z małżonków 1 300,00 zł; składki małżonka we własnym zeznaniu "
          "700,00 zł, w zeznaniu drugiego z małżonków 500,00 zł. Do wspólnego limitu zwrotu przyjęto składki każdego "
          "z małżonków z własnego zeznania (razem 1 700,00 zł); popraw zeznanie, które podaje je błędnie.";
      const std::vector<std::string> przyOtwarciu = z->UwagiOSkladzie();
      EXPECT_NE(std::find(przyOtwarciu.begin(), przyOtwarciu.end(), uwaga), przyOtwarciu.end());
      const std::vector<std::string> przedPodpisem = z->UwagiOUldzeNaDzieci();
      EXPECT_NE(std::find(przedPodpisem.begin(), przedPodpisem.end(), uwaga), przedPodpisem.end());
    }
    // Returns that agree say nothing.
    z->ZnajdzFormularz(2, std::string(r.kod))->T(r.skladki + 1, "1000.00");
    Glowny(r).T(r.skladki + 1, "700.00");
    z->ObliczWszystko();
    EXPECT_TRUE(z->UwagiOUldzeNaDzieci().empty());
    EXPECT_EQ(Glowny(r).W(r.zwrot) + z->ZnajdzFormularz(2, std::string(r.kod))->W(r.zwrot), Liczba::z("1700.00"));
  }
}

// A correction of one spouse's return never moves the other's filed figures. Spouses filing
// separately, both taxes 0 (30 000 and 29 000), the couple's contributions 1 000 + 1 000 named
// on both returns. Three children all year: the first two his, the third hers (ranked third,
// 2 000.04). Not deducted 2 224.08 + 2 000.04 = 4 224.12 over 2 000: his refund 2 000 x
// 2 224.08 / 4 224.12 = 1 053.04, hers 946.96. His return is then filed (its sending record
// sent, and again marked sent). Her correction adds a fourth child of hers (2 700.00): hers
// not deducted 4 700.04. Unfiled, his refund would move to 2 000 x 2 224.08 / 6 924.12 =
// 642.42; filed, his stays 1 053.04 as filed and hers takes what the cap leaves, 946.96 (not
// 1 357.58), so the two refunds stay within 2 000.00; and his return stays the original. Not
// filed, the refunds move to 642.42 and 1 357.58, and his e-declaration made before (1 053.04)
// is named, with both figures, before signing and at opening.
TEST_F(UlgaNaJednoDzieckoTest, KorektaMalzonkaNieZmieniaZlozonego) {
  USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  for (int status : {2, 5}) {
    SCOPED_TRACE("status wysyłki " + std::to_string(status));
    Zestaw(kPit37, 3, false, 3, true);
    for (std::size_t d = 0; d < 3; ++d)
      for (std::size_t m = 0; m < 12; ++m) {
        z->aDzieci[d].miesiace[1][m] = d < 2;
        z->aDzieci[d].miesiace[2][m] = d == 2;
      }
    FormularzDane& jego = Glowny(kPit37);
    FormularzDane& jej = *z->ZnajdzFormularz(2, std::string("PIT37"));
    jego.T(52, "30000.00");
    jej.T(52, "29000.00");
    for (FormularzDane* f : {&jego, &jej})
      for (int n : {144, 145}) f->T(n, "1000.00");
    z->ObliczWszystko();
    ASSERT_EQ(jego.W(148), Liczba::z("1053.04"));
    ASSERT_EQ(jej.W(148), Liczba::z("946.96"));
    const std::string celJego = jego.Pole(6);
    z->StworzEDeklaracje(&jego);
    auto e = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(z->ZnajdzEDeklaracje(jego));
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->EDek()->oWysylka, nullptr);
    e->EDek()->oWysylka->nStatus = status;

    // Her change made as an edit of her return: his filed figure does not move, so nothing is
    // said of his return.
    komunikaty->wyczysc();
    z->PrzedEdycja();
    z->UstalLiczbeDzieci(4);
    for (std::size_t m = 0; m < 12; ++m) {
      z->aDzieci[3].miesiace[1][m] = false;
      z->aDzieci[3].miesiace[2][m] = true;
    }
    z->ObliczWszystko();
    z->PoEdycji(2);
    EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy().front().tekst;
    EXPECT_EQ(jego.W(148), Liczba::z("1053.04")) << jego.W(148).tekst(2);
    EXPECT_EQ(jej.W(148), Liczba::z("946.96")) << jej.W(148).tekst(2);
    EXPECT_EQ(Wydruk(jej, 148), "946.96");
    EXPECT_EQ(jego.Pole(6), celJego);
    {
      const std::vector<std::string> uwagi = z->UwagiOUldzeNaDzieci();
      EXPECT_TRUE(std::none_of(uwagi.begin(), uwagi.end(),
                               [](const std::string& u) { return u.starts_with("Dodatkowy zwrot"); }));
    }
    // Not filed, the cap is shared by the reliefs again, and his e-declaration made before her
    // change is named before signing and at opening, with both figures.
    e->EDek()->oWysylka->nStatus = 0;
    z->ObliczWszystko();
    EXPECT_EQ(jego.W(148), Liczba::z("642.42"));
    EXPECT_EQ(jej.W(148), Liczba::z("1357.58"));
    const std::string zmiana =
        "Dodatkowy zwrot ulgi na dzieci w zeznaniu podatnika wynosi 642,42 zł, a jego e-deklaracja podaje 1 053,04 zł: "
        "zmiana zeznania drugiego z małżonków zmieniła podział wspólnego limitu składek. Przed podpisaniem utwórz "
        "e-deklarację podatnika ponownie.";
    const std::vector<std::string> przedPodpisem = z->UwagiOUldzeNaDzieci();
    EXPECT_NE(std::find(przedPodpisem.begin(), przedPodpisem.end(), zmiana), przedPodpisem.end());
    const std::vector<std::string> przyOtwarciu = z->UwagiOSkladzie();
    EXPECT_NE(std::find(przyOtwarciu.begin(), przyOtwarciu.end(), zmiana), przyOtwarciu.end());
    // His e-declaration made again: nothing to say.
    z->StworzEDeklaracje(&jego);
    EXPECT_TRUE(z->UwagiOUldzeNaDzieci().empty());
  }
  USLUGI_ZESTAWIENIA().edeklaracje = nullptr;
}

// A filed return is held whole as filed, not only its refund: its relief for each child, its
// tax and its refund. Spouses filing separately: his 60 000 (tax 60 000 x 12 % - 3 600 =
// 3 600.00), her 29 000 (tax 0), the couple's contributions 1 000 + 1 000 on both returns. His
// two children, Adam born 10 March 2016 and Bartek born 5 July 2018, ticked all year for him
// alone, rank first and second: 1 112.04 each, 2 224.08; his 3 600.00 less 2 224.08 =
// 1 375.92, due 1 376; nothing left to refund. His return is then filed (its sending record
// sent, and again marked sent). Her correction adds her child Celina, born 1 September 2014,
// ticked all year for her alone: the eldest, she ranks first, Adam second and Bartek third
// (2 000.04). Not filed, his relief would move to 1 112.04 + 2 000.04 = 3 112.08 and his tax
// to 3 600.00 - 3 112.08 = 487.92, due 488. Filed, his figures stay 1 112.04 and 1 112.04
// (Celina 0: his return did not claim her), 2 224.08, due 1 376; her return takes what the
// children's months leave: Celina's 1 112.04 is hers (she is ticked for no month of Bartek,
// so the 888.00 his filed return leaves of Bartek's 2 000.04 is nobody's), not deducted from
// her tax of 0, and refunded within the couple's 2 000.00 less his filed refund of 0: 149's
// refund 148 = 1 112.04. Read from the returns, their pages, his PIT/O's part E and her
// e-declaration, and again from the set saved and read back.
TEST_F(UlgaNaJednoDzieckoTest, ZlozoneZeznanieZostajeCale) {
  USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  struct Dziecko {
    const char* imie;
    const char* data;
    int osoba;
  };
  const Dziecko jegoDzieci[] = {{"Adam", "10032016", 1}, {"Bartek", "05072018", 1}};
  const Dziecko celina{"Celina", "01092014", 2};
  const auto ustaw = [&](std::size_t d, const Dziecko& dz) {
    z->aDzieci[d].imie = dz.imie;
    z->aDzieci[d].nazwisko = "Nowak";
    z->aDzieci[d].dataUrodzenia = dz.data;
    for (std::size_t m = 0; m < 12; ++m) {
      z->aDzieci[d].miesiace[1][m] = dz.osoba == 1;
      z->aDzieci[d].miesiace[2][m] = dz.osoba == 2;
    }
  };
  for (const Zeznanie& r : {kPit37, kPit36}) {
    for (int status : {2, 5}) {
      SCOPED_TRACE(std::string(r.kod) + ", status wysyłki " + std::to_string(status));
      Zestaw(r, 3, false, 2, true);
      DaneOsob();
      for (std::size_t d = 0; d < 2; ++d) ustaw(d, jegoDzieci[d]);
      const auto jego = [&]() -> FormularzDane& { return Glowny(r); };
      const auto jej = [&]() -> FormularzDane& { return *z->ZnajdzFormularz(2, std::string(r.kod)); };
      jego().T(r.przychodPodatnika, "60000.00");
      jej().T(r.przychodPodatnika, "29000.00");
      for (FormularzDane* f : {&jego(), &jej()})
        for (int n : {r.skladki, r.skladki + 1}) f->T(n, "1000.00");
      z->ObliczWszystko();
      ASSERT_EQ(jego().W(r.odliczenieOdPodatku), Liczba::z("2224.08"));
      ASSERT_EQ(jego().W(r.podatekNalezny), Liczba(1376));
      z->StworzEDeklaracje(&jego());
      auto e = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(z->ZnajdzEDeklaracje(jego()));
      ASSERT_NE(e, nullptr);
      ASSERT_NE(e->EDek()->oWysylka, nullptr);
      e->EDek()->oWysylka->nStatus = status;

      // Her correction, as an edit of her return.
      z->PrzedEdycja();
      z->UstalLiczbeDzieci(3);
      ustaw(2, celina);
      z->ObliczWszystko();
      z->PoEdycji(2);
      for (int wczytany = 0; wczytany <= 1; ++wczytany) {
        SCOPED_TRACE(wczytany ? "zapisany i wczytany" : "");
        if (wczytany) {
          ASSERT_NO_FATAL_FAILURE(ZapiszIWczytaj());
          z->ObliczWszystko();
        }
        EXPECT_EQ(jego().W(r.odliczenieOdPodatku), Liczba::z("2224.08")) << jego().W(r.odliczenieOdPodatku).tekst(2);
        EXPECT_EQ(jego().W(r.podatekNalezny), Liczba(1376));
        EXPECT_EQ(Wydruk(jego(), r.podatekNalezny), MAGICZNALICZBAWYSWIETLANIA(Liczba(1376)));
        EXPECT_TRUE(jego().W(r.zwrot).zero());
        FormularzDane& jegoPitO = PitO(r);
        EXPECT_EQ(jegoPitO.WSub(kPierwszeDziecko, 7), Liczba::z("1112.04"));
        EXPECT_EQ(jegoPitO.WSub(kPierwszeDziecko + 1, 7), Liczba::z("1112.04"));
        EXPECT_TRUE(jegoPitO.WSub(kPierwszeDziecko + 2, 7).zero());
        EXPECT_TRUE(jej().W(r.odliczenieOdPodatku).zero());
        EXPECT_EQ(jej().W(r.zwrot), Liczba::z("1112.04")) << jej().W(r.zwrot).tekst(2);
        EXPECT_EQ(Wydruk(jej(), r.zwrot), "1 112.04");
        const auto ej = std::dynamic_pointer_cast<EDeklaracja>(jej().StworzEDeklaracje());
        ASSERT_NE(ej, nullptr);
        const std::string xml = ej->TekstXML();
        EXPECT_NE(xml.find("<P_" + std::to_string(r.zwrot) + ">1112.04</P_"), std::string::npos) << xml;
      }

      // Not filed, his figures follow the children's new ranks.
      auto ep = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(z->ZnajdzEDeklaracje(jego()));
      ASSERT_NE(ep, nullptr);
      ep->EDek()->oWysylka->nStatus = 0;
      z->ObliczWszystko();
      EXPECT_EQ(jego().W(r.odliczenieOdPodatku), Liczba::z("3112.08")) << jego().W(r.odliczenieOdPodatku).tekst(2);
      EXPECT_EQ(jego().W(r.podatekNalezny), Liczba(488));
      EXPECT_EQ(PitO(r).WSub(kPierwszeDziecko + 1, 7), Liczba::z("2000.04"));
      EXPECT_EQ(jej().W(r.zwrot), Liczba::z("1112.04"));
    }
  }
  USLUGI_ZESTAWIENIA().edeklaracje = nullptr;
}

// A field's cap is what the recompute derives from the set's own figures, never what the file
// says. Spouses filing separately, both taxes 0, the couple's contributions 1 000 + 1 000 on
// both returns, four children all year, the first two his (1 112.04 each, 2 224.08), the third
// and fourth hers (2 000.04 + 2 700.00 = 4 700.04), none deducted: together 6 924.12 over
// 2 000.00, his refund 2 000 x 2 224.08 / 6 924.12 = 642.42, hers 1 357.58 (uncapped they
// would be 2 224.08 and 4 700.04). The set is opened as the program opens it: read, then
// recomputed (ObliczPoOtwarciu). A set saved now carries no caps; a file of the earlier
// version that wrote them after the children's summary ("@ Ograniczenia") opens with exactly
// the figures of the same file without them; caps it says that the recompute does not give
// (a refund lowered to 1.00, an income capped at 1 000.00, a form or a position the set does
// not have), a damaged section and values after it cap nothing and are named at opening.
TEST_F(UlgaNaJednoDzieckoTest, OgraniczeniaZapisaneZZestawem) {
  for (const Zeznanie& r : {kPit37, kPit36}) {
    SCOPED_TRACE(r.kod);
    ZestawCzworgaDzieciOsobno(r);
    Glowny(r).T(r.przychodPodatnika, "30000.00");
    z->ZnajdzFormularz(2, std::string(r.kod))->T(r.przychodPodatnika, "29000.00");
    for (FormularzDane* f : {&Glowny(r), z->ZnajdzFormularz(2, std::string(r.kod))})
      for (int n : {r.skladki, r.skladki + 1}) f->T(n, "1000.00");
    z->ObliczWszystko();
    const auto zwroty = [&] {
      return std::pair{Glowny(r).W(r.zwrot), z->ZnajdzFormularz(2, std::string(r.kod))->W(r.zwrot)};
    };
    const std::pair ograniczone{Liczba::z("642.42"), Liczba::z("1357.58")};
    ASSERT_EQ(zwroty(), ograniczone);
    const TablicaPtr zapisana = z->Eksportuj();
    ASSERT_TRUE(zapisana);
    // Nothing follows the children's summary: the caps are not the file's to say.
    ASSERT_GE(zapisana->size(), 2u);
    EXPECT_EQ((*zapisana)[zapisana->size() - 2], Wartosc(std::string("@ DzieciUZ")));
    const auto otworz = [&](const Tablica& t) {
      NowyZestaw();
      EXPECT_TRUE(z->Importuj(Wartosc::tablica(t), ""));
      EXPECT_TRUE(z->ObliczPoOtwarciu());
    };
    // Every entry of every form as it shows: its content and its cap.
    const auto wpisy = [&] {
      std::vector<std::tuple<std::string, int, int, std::string, std::string>> w;
      for (const auto& fd : z->aFormularzDane)
        fd->DlaKazdegoPola([&](int p, int q, const FormularzDanePole& e) {
          w.emplace_back(fd->cFormularz, p, q, e.ZawartoscWidoczna(), e.cOgraniczenie);
        });
      return w;
    };
    otworz(*zapisana);
    EXPECT_TRUE(z->aUszkodzeniaImportu.empty());
    EXPECT_EQ(zwroty(), ograniczone);
    EXPECT_EQ(Wydruk(Glowny(r), r.zwrot), "642.42");
    const auto bezSekcji = wpisy();

    // The section as the earlier version wrote it: a group a form, [filer, code, copy, main
    // return, [position, sub-index, cap, ...]].
    const auto zSekcja = [&](const Tablica& grupy, const Tablica& dalej = {}) {
      Tablica t = *zapisana;
      t.push_back(Wartosc(std::string("@ Ograniczenia")));
      t.push_back(Wartosc(vivevodo::PlikZestawu::koduj(Wartosc::tablica(grupy))));
      t.insert(t.end(), dalej.begin(), dalej.end());
      return t;
    };
    const auto grupa = [&](int kto, const char* kod, const Tablica& caps) {
      return Wartosc::tablica({Wartosc(kto), Wartosc(std::string(kod)), Wartosc(), Wartosc(), Wartosc::tablica(caps)});
    };
    const auto cap = [](int p, int s, const char* kwota) {
      return Tablica{Wartosc(p), Wartosc(s), Wartosc(std::string(kwota))};
    };
    const auto polacz = [](std::initializer_list<Tablica> czesci) {
      Tablica t;
      for (const Tablica& c : czesci) t.insert(t.end(), c.begin(), c.end());
      return t;
    };
    // The caps the recompute gives: nothing said, nothing changed.
    {
      SCOPED_TRACE("zgodne z przeliczeniem");
      otworz(zSekcja({grupa(1, r.kod, cap(r.zwrot, 1, "642.42")), grupa(2, r.kod, cap(r.zwrot, 1, "1357.58"))}));
      EXPECT_TRUE(z->aUszkodzeniaImportu.empty());
      EXPECT_EQ(wpisy(), bezSekcji);
      // Saved again, the set carries no section.
      EXPECT_EQ(Wartosc::tablica(*z->Eksportuj()), Wartosc::tablica(*zapisana));
    }
    struct Przypadek {
      const char* opis;
      Tablica tresc;
      std::vector<std::string> nazwane;  // what the notice at opening says
    };
    const Przypadek przypadki[] = {
        {"zwrot i przychód obniżone",
         zSekcja({grupa(1, r.kod, polacz({cap(r.zwrot, 1, "1.00"), cap(r.przychodPodatnika, 1, "1000.00")}))}),
         {"sekcja „@ Ograniczenia”: zapisane ograniczenia kwot różnią się od obliczonych",
          "poz. " + std::to_string(r.zwrot) + ": plik ogranicza kwotę do 1,00, a przeliczenie daje ograniczenie do 642,42",
          "poz. " + std::to_string(r.przychodPodatnika) +
              ": plik ogranicza kwotę do 1 000,00, a przeliczenie jej nie ogranicza (pole zawiera „30000.00”)",
          "żadnego z nich nie zastosowano"}},
        {"formularz i pozycja, których nie ma",
         zSekcja({grupa(1, "PIT28", cap(1, 1, "1.00")), grupa(1, r.kod, cap(9999, 1, "1.00"))}),
         {"PIT-28: ograniczenie do 1,00 formularza, którego zestawienie nie ma",
          "poz. 9999: ograniczenie do 1,00 pozycji, której formularz nie ma"}},
        {"kwota ujemna i nie kwota",
         zSekcja({grupa(1, r.kod, polacz({cap(r.zwrot, 1, "-1.00"), cap(r.przychodPodatnika, 1, "12x")}))}),
         {"zapisanych ograniczeń kwot nie odczytano w całości; żadnego z nich nie zastosowano"}},
        {"druga sekcja za pierwszą",
         zSekcja({grupa(1, r.kod, cap(r.zwrot, 1, "642.42"))},
                 {Wartosc(std::string("@ Ograniczenia")),
                  Wartosc(vivevodo::PlikZestawu::koduj(Wartosc::tablica({grupa(1, r.kod, cap(r.zwrot, 1, "1.00"))})))}),
         {"po ostatniej sekcji pliku zapisano 2 wartości, których program nie zna"}},
    };
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(p.opis);
      otworz(p.tresc);
      EXPECT_EQ(zwroty(), ograniczone);
      EXPECT_EQ(wpisy(), bezSekcji);
      EXPECT_EQ(Wydruk(Glowny(r), r.zwrot), "642.42");
      ASSERT_EQ(z->aUszkodzeniaImportu.size(), 1u);
      for (const std::string& n : p.nazwane)
        EXPECT_NE(z->aUszkodzeniaImportu.front().find(n), std::string::npos) << n << "\n" << z->aUszkodzeniaImportu.front();
      // Typed into the capped income, the amount is the one typed.
      Glowny(r).T(r.przychodPodatnika, "96000.00");
      z->ObliczWszystko();
      EXPECT_EQ(Wydruk(Glowny(r), r.przychodPodatnika), "96 000.00");
    }
  }
}

// The set's children and their months come back from its content with the relief they give
// (case h) of the table: 2 724.09). The forms' records end at "Koniec FD" even where the last
// record lacks its closing 0: its block stops before the marker, so the sections after it,
// the children among them, are still read and not taken for the record's entries.
TEST_F(UlgaNaJednoDzieckoTest, DzieciZaBlokiemFormularzy) {
  for (const Zeznanie& r : {kPit37, kPit36}) {
    for (bool bezZera : {false, true}) {
      SCOPED_TRACE(std::string(r.kod) + (bezZera ? ", ostatni rekord bez 0" : ""));
      Zestaw(r, 1, true, 3);
      for (std::size_t m = 3; m < 12; ++m) z->aDzieci[0].miesiace[1][m] = false;
      Glowny(r).T(r.przychodPodatnika, "100000.00");
      z->ObliczWszystko();
      ASSERT_EQ(Glowny(r).W(r.odliczenieOdPodatku), Liczba::z("2724.09"));
      Tablica t = *z->Eksportuj();
      const auto koniec = std::find(t.begin(), t.end(), Wartosc("Koniec FD"));
      ASSERT_NE(koniec, t.end());
      ASSERT_EQ(*(koniec - 1), Wartosc(0));
      if (bezZera) t.erase(koniec - 1);
      NowyZestaw();
      ASSERT_TRUE(z->Importuj(Wartosc::tablica(t), ""));
      z->ObliczWszystko();
      ASSERT_EQ(z->aDzieci.size(), 3u);
      EXPECT_EQ(z->aDzieci[0].IleMiesiecy(1), 3);
      EXPECT_EQ(z->aDzieci[2].IleMiesiecy(1), 12);
      EXPECT_EQ(Glowny(r).W(r.przychodPodatnika), Liczba(100000));
      EXPECT_EQ(Glowny(r).W(r.odliczenieOdPodatku), Liczba::z("2724.09"));
      EXPECT_EQ(PitO(r).W(50), Liczba::z("2724.09"));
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
