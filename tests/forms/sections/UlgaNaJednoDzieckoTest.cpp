// The income limit of the relief for one child, through the program's own PIT-37, PIT-36 and
// PIT/O: the set's children, the PIT/O's part C, the return's deduction from tax and the field
// of the return's page that prints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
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
  int skladki;                               // the taxpayer's contributions capping the refund (the spouse's next)
  int zwrot;                                 // the additional refund of the child relief
};
constexpr Zeznanie kPit37{"PIT37", 52, 89, 137, 138, 141, 56, 139, 142, 143, 144, 148};
constexpr Zeznanie kPit36{"PIT36", 77, 139, 302, 303, 306, 81, 304, 433, 435, 414, 418};

class UlgaNaJednoDzieckoTest : public ZestawBezEkranu {
 protected:
  void SetUp() override {
    ZestawBezEkranu::SetUp();
    NowyZestaw();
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
// taxpayer; none for two children, nor for a child with a disability certificate). Income is
// the revenue (no costs, no contributions); the scale's tax is 12 % less 3 600, of half the
// income twice in a joint return and for a single parent. Over the limit only the months with
// two children keep the relief. Each case is read from the return, from its printed page and
// from its e-declaration (the tax due, the refund, and the PIT/O's amounts of each child).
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
// h) a single parent, 100 000, three children, the first January to March only: January to
//    March three children, 92.67 + 92.67 + 166.67 = 352.01 a month, April to December the other
//    two, 2 x 92.67 = 185.34 a month; 3 x 352.01 + 9 x 185.34 = 2 724.09 (the children
//    278.01, 1 112.04 and 3 x 166.67 + 9 x 92.67 = 1 334.04: the last is the second child from
//    April). Tax 2 x (50 000 x 12 % - 3 600) = 4 800.00, less 2 724.09 = 2 075.91, due 2 076;
//    advances 6 000, 3 924 back.
// i) single, 120 000, four children, the first January to June, the fourth born in 1990 with
//    the certificate (its age sets no bound): January to June 92.67 + 92.67 + 166.67 + 225 =
//    577.01, July to December 352.01; 6 x 577.01 + 6 x 352.01 = 5 574.12 (556.02, 1 112.04,
//    6 x 166.67 + 6 x 92.67 = 1 556.04, 6 x 225 + 6 x 166.67 = 2 350.02). Tax 14 400 - 3 600
//    = 10 800.00, less 5 574.12 = 5 225.88, due 5 226; advances 10 000, 4 774 back.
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
// n) as e) with the taxpayer's limit for the first child typed as 1 112.04: the typed limit
//    brings back none of the nine months the income limit took; 556.02 as in e).
// o) as c) with the second child raised by the spouse alone: January to March still count two
//    children; 556.02 as in c).
// p) as a) with the child raised all year by the taxpayer alone, and a second raised January to
//    March by the spouse alone, on the spouse's PIT/O: January to March count two children, the
//    taxpayer's child 3 x 92.67 = 278.01; 2 040.00 less 278.01 = 1 761.99, due 1 762; advances
//    2 000, 238 back.
// q) single, 60 000 (over 56 000), one child all year and a second born 10 May 2025 with every
//    month ticked: January to April raise one child alone and carry nothing, May to December
//    two, 8 x 92.67 = 741.36 each, 1 482.72; 3 600.00 less 1 482.72 = 2 117.28, due 2 117; 117
//    to pay.
TEST_F(UlgaNaJednoDzieckoTest, UlgaMiesiacamiIMalzonkowieOsobno) {
  struct Dziecko {
    const char* miesiace = "111111111111";  // the taxpayer's, January first
    const char* miesiaceMalzonka = nullptr;  // nullptr: the taxpayer's
    const char* dataUrodzenia = "";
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
  };
  const Przypadek przypadki[] = {
      {"a) osobno 47 000 + 67 000", 3, false, {rok}, "47000.00", "67000.00", "2000.00", "0.00", "2040.00", 2040, 40, 0},
      {"b) osobno 60 000 + 30 000", 3, false, {rok}, "60000.00", "30000.00", "2000.00", "1112.04", "2487.96", 2488, 488,
       0},
      {"c) razem ponad limit, drugie do marca", 2, false, {rok, doMarca}, "100000.00", "14000.00", "10000.00", "556.02",
       "5923.98", 5924, 0, 4076},
      {"d) razem w limicie, drugie do marca", 2, false, {rok, doMarca}, "100000.00", "12000.00", "10000.00", "1390.05",
       "4849.95", 4850, 0, 5150},
      {"e) samotny ponad limit, drugie do marca", 1, false, {rok, doMarca}, "60000.00", "", "2000.00", "556.02",
       "3043.98", 3044, 1044, 0},
      {"f) samotny w limicie, drugie do marca", 1, false, {rok, doMarca}, "50000.00", "", "2000.00", "1390.05", "1009.95",
       1010, 0, 990},
      {"g) jedyne dziecko z orzeczeniem ponad limit", 1, false, {{.orzeczenie = true}}, "60000.00", "", "2000.00",
       "1112.04", "2487.96", 2488, 488, 0},
      {"h) samotny rodzic, troje dzieci, pierwsze do marca", 1, true, {doMarca, rok, rok}, "100000.00", "", "6000.00",
       "2724.09", "2075.91", 2076, 0, 3924, {"278.01", "1112.04", "1334.04"}},
      {"i) czworo dzieci, pierwsze do czerwca, czwarte z orzeczeniem", 1, false,
       {{"111111000000"}, rok, rok, {.dataUrodzenia = "15031990", .orzeczenie = true}}, "120000.00", "", "10000.00",
       "5574.12", "5225.88", 5226, 0, 4774, {"556.02", "1112.04", "1556.04", "2350.02"}},
      {"j) pierwsze dziecko bez miesięcy", 1, false, {{"000000000000"}, rok, rok}, "60000.00", "", "2000.00", "2224.08",
       "1375.92", 1376, 0, 624, {"1112.04", "1112.04"}},
      {"k) urodzone 10 maja 2025, zaznaczone wszystkie miesiące", 1, false, {{.dataUrodzenia = "10052025"}}, "50000.00",
       "", "2000.00", "741.36", "1658.64", 1659, 0, 341, {"741.36"}},
      {"l) 25 lat w kwietniu, bez orzeczenia", 1, false, {{.pesel = "00242012348"}}, "50000.00", "", "2000.00", "370.68",
       "2029.32", 2029, 29, 0, {"370.68"}},
      {"m) osobno, czworo dzieci, oba podatki 0", 3, false,
       {{"111111111111", "000000000000"}, {"111111111111", "000000000000"}, {"000000000000", "111111111111"},
        {"000000000000", "111111111111"}},
       "30000.00", "29000.00", "0.00",
       "0.00", "0.00", 0, 0, 0, {"1112.04", "1112.04"}, "1000.00", "642.42", "1357.58", true},
      {"n) wpisany limit nie przywraca miesięcy", 1, false, {{.limitPodatnika = "1112.04"}, doMarca}, "60000.00", "",
       "2000.00", "556.02", "3043.98", 3044, 1044, 0, {"278.01", "278.01"}},
      {"o) razem, drugie dziecko tylko małżonka", 2, false, {rok, {"000000000000", "111000000000"}}, "100000.00",
       "14000.00", "10000.00", "556.02", "5923.98", 5924, 0, 4076},
      {"p) osobno, drugie dziecko tylko małżonka", 3, false,
       {{"111111111111", "000000000000"}, {"000000000000", "111000000000"}}, "47000.00", "67000.00", "2000.00",
       "278.01", "1761.99", 1762, 0, 238, {"278.01"}, "", "0.00", "0.00", true},
      {"q) ponad limit, drugie urodzone w maju", 1, false, {rok, {.dataUrodzenia = "10052025"}}, "60000.00", "",
       "2000.00", "1482.72", "2117.28", 2117, 117, 0, {"741.36", "741.36"}},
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
      EXPECT_EQ(fd.W(r.zwrot), Liczba::z(p.zwrot));
      EXPECT_EQ(Wydruk(fd, r.podatekNalezny), druk(std::to_string(p.nalezny).c_str()));
      EXPECT_EQ(Wydruk(fd, r.zwrot), druk(p.zwrot));
      // And sends it: the return's e-declaration carries the same tax due and refund, and its
      // PIT/O the amount of each child.
      const auto e = std::dynamic_pointer_cast<EDeklaracja>(fd.StworzEDeklaracje());
      ASSERT_NE(e, nullptr);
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
