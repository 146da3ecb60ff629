// The PIT-39 data model and calculation: the positions, the return worked out by hand
// (rounding boundaries included), the PIT/ZG revenue and costs, the 1.5 % request, the
// identification kept with the set's personal data, the correction's ORD-ZU and expert mode.
#include <gtest/gtest.h>

#include "SrodowiskoPit39.h"
#include "forms/attachments/pitzg/ModulPitZG.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/pit39/oblicz/PozycjePit39.h"

namespace qv::test {
namespace {

TEST_F(Pit39Test, PozycjeStronIDaneDodatkowe) {
  Zestaw(1);
  FormularzDane& fd = Pit39();
  ASSERT_EQ(fd.LiczbaPozycji(), 55);
  // Every page field once, in position order: page 1 fields 1 to 32, page 2 fields 1 to 25.
  int pole[3] = {0, 0, 0};
  for (int p = 1; p <= 55; ++p) {
    const int widoczne = p == 1 ? 3 : p == 7 ? 2 : p == 54 ? 0 : 1;
    for (int s = 1; s <= widoczne; ++s) {
      const FormularzDanePole* w = fd.Wpis(p, s);
      ASSERT_NE(w, nullptr) << p << "." << s;
      const int strona = p <= 29 ? 1 : 2;
      EXPECT_EQ(w->nStrona, strona) << p;
      EXPECT_EQ(w->nPole, ++pole[strona]) << p << "." << s;
      EXPECT_EQ(w->nSumator, kPoleStrony);
      EXPECT_EQ(w->nIlMPPrzecinku, 2);
    }
    int wszystkie = widoczne;
    switch (p) {
      case 6: wszystkie = 10; break;
      case 20: case 21: wszystkie = 3; break;
      case 28: wszystkie = 8; break;
      case 30: wszystkie = 3; break;
      case 31: wszystkie = 13; break;
      case 49: wszystkie = 2; break;
      default: break;
    }
    EXPECT_EQ(fd.PoleLiczbaSub(p), wszystkie) << p;
  }
  EXPECT_EQ(pole[1], 32);
  EXPECT_EQ(pole[2], 25);
  // The data-only lines: the section C sheet, the foreign-tax lines, the ORD-ZU, the request.
  for (int s : {2, 3}) {
    EXPECT_EQ(fd.Wpis(20, s)->nSumator, kSumatorDochoduPit39);
    EXPECT_EQ(fd.Wpis(21, s)->nSumator, kSumatorDochoduPit39);
    EXPECT_EQ(fd.Wpis(30, s)->nSumator, 97);
  }
  for (int s = 2; s <= 6; ++s) EXPECT_EQ(fd.Wpis(28, s)->nSumator, kSumatorPodatkuPit39);
  for (int s = 2; s <= 10; ++s) EXPECT_EQ(fd.Wpis(6, s)->nSumator, kTylkoDane);
  for (int s = 2; s <= 13; ++s) EXPECT_EQ(fd.Wpis(31, s)->nSumator, 99);
  EXPECT_EQ(fd.Wpis(49, 2)->nSumator, kTylkoDane);
}

struct Przypadek {
  const char* nazwa;
  const char *przychod, *koszty, *odpisy, *zwolniony, *zagranica;
  const char *p23, *p24, *p25, *p26, *p27, *p28, *p29;
};

TEST_F(Pit39Test, PodatekLiczonyRecznie) {
  const Przypadek przypadki[] = {
      // 19 % of 10 001 is 1 900.19; 100.40 paid abroad keeps its grosze, leaving 1 799.79: 1 800.
      {"issue's case", "10001", "", "", "", "100.40", "10001.00", "0.00", "", "10001.00", "1900.19", "100.40",
       "1800.00"},
      // 19 000.00 less 2 500.50 is 16 499.50, due 16 500 (the credit taken as 2 501 gave 16 499).
      {"credit in grosze", "100000", "", "", "", "2500.50", "100000.00", "0.00", "", "100000.00", "19000.00",
       "2500.50", "16500.00"},
      // The loss leaves the depreciation out, the income takes it in.
      {"loss and depreciation", "1000", "1500", "600", "", "", "100.00", "500.00", "", "100.00", "19.00", "0.00",
       "19.00"},
      // The exempt income is held to the income, as typed it stays.
      {"exempt above the income", "2000", "", "", "2500", "", "2000.00", "0.00", "2500", "0.00", "0.00", "0.00",
       "0.00"},
      {"base 0.50 rounds up", "1000.50", "", "", "", "", "1000.50", "0.00", "", "1001.00", "190.19", "0.00", "190.00"},
      {"base 0.49 rounds down", "1000.49", "", "", "", "", "1000.49", "0.00", "", "1000.00", "190.00", "0.00",
       "190.00"},
      // 10 003 gives 1 900.57, due 1 901; the tax abroad is taken to the grosz, only the tax due
      // after it is rounded: 1 900.07 and 1 900.08 give 1 900.
      {"due rounds up", "10003", "", "", "", "0.50", "10003.00", "0.00", "", "10003.00", "1900.57", "0.50",
       "1900.00"},
      {"tax abroad 0.49", "10003", "", "", "", "0.49", "10003.00", "0.00", "", "10003.00", "1900.57", "0.49",
       "1900.00"},
      // The grosz of the credit decides: 1 900.50 rounds up, 1 900.49 down.
      {"tax abroad 0.07", "10003", "", "", "", "0.07", "10003.00", "0.00", "", "10003.00", "1900.57", "0.07",
       "1901.00"},
      {"tax abroad 0.08", "10003", "", "", "", "0.08", "10003.00", "0.00", "", "10003.00", "1900.57", "0.08",
       "1900.00"},
      {"tax abroad above the tax", "1000", "", "", "", "500", "1000.00", "0.00", "", "1000.00", "190.00", "500.00",
       "0.00"},
      {"exempt part of the income", "5000", "1000", "", "1000.60", "", "4000.00", "0.00", "1000.60", "2999.00",
       "569.81", "0.00", "570.00"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    NoweZestawienie();
    Zestaw(1);
    FormularzDane& fd = Pit39();
    fd.TSub(20, 2, p.przychod);
    fd.TSub(21, 2, p.koszty);
    fd.T(22, p.odpisy);
    fd.T(25, p.zwolniony);
    fd.T(28, p.zagranica);
    fd.Oblicz(22);
    EXPECT_EQ(fd.Pole(23), p.p23);
    EXPECT_EQ(fd.Pole(24), p.p24);
    EXPECT_EQ(fd.Pole(25), p.p25);
    EXPECT_EQ(fd.Pole(26), p.p26);
    EXPECT_EQ(fd.Pole(27), p.p27);
    EXPECT_EQ(fd.Pole(28), p.p28);
    EXPECT_EQ(fd.Pole(29), p.p29);
    EXPECT_EQ(fd.Pole(34), p.p29);
  }
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

TEST_F(Pit39Test, PodatkiZryczaltowaneIKwotaDoZaplaty) {
  Zestaw(1);
  FormularzDane& fd = Pit39();
  fd.TSub(20, 2, "10001");
  fd.T(28, "100.40");
  fd.T(30, "12.345");
  fd.T(31, "100.55");
  fd.T(32, "50.25");
  fd.T(35, "12");
  fd.T(46, "7.5");
  fd.Oblicz(31);
  // The difference keeps its grosze; the tax to pay adds 29, 30 and 33.
  EXPECT_EQ(fd.Pole(30), "12.35");
  EXPECT_EQ(fd.Pole(33), "50.30");
  EXPECT_EQ(fd.Pole(34), "1862.65");
  EXPECT_EQ(fd.Pole(35), "12.00");
  EXPECT_EQ(fd.Pole(46), "7.50");
  // Tax abroad above the lump-sum tax is read as the tax.
  fd.T(32, "200");
  fd.Oblicz(32);
  EXPECT_EQ(fd.Pole(32), "200");
  EXPECT_EQ(fd.W(32), Liczba::z("100.55"));
  EXPECT_EQ(fd.Pole(33), "0.00");
  EXPECT_EQ(fd.Pole(34), "1812.35");
}

TEST_F(Pit39Test, WniosekOJednymIPolProcenta) {
  Zestaw(1);
  FormularzDane& fd = Pit39();
  // Tax due 1 234: 18.51 rounded down to tens of groszy.
  fd.TSub(20, 2, "6494.74");
  fd.T(48, " 12 345 ");
  fd.Oblicz(20);
  ASSERT_EQ(fd.Pole(29), "1234.00");
  EXPECT_EQ(fd.Pole(48), "0000012345");
  EXPECT_EQ(fd.Pole(49), "18.50");
  // A typed request above the 1.5 % is read as the 1.5 %; one below it as typed, brought down
  // to tens of groszy.
  fd.TSub(49, 2, "50");
  fd.Oblicz(20);
  EXPECT_EQ(fd.Pole(49), "50.00");
  EXPECT_EQ(fd.W(49), Liczba::z("18.50"));
  fd.TSub(49, 2, "10.05");
  fd.Oblicz(20);
  EXPECT_EQ(fd.Pole(49), "10.00");
  // The request cleared and the tax raised to 2 000: the amount follows the new tax, with no
  // limit of the old one left on it.
  fd.TSub(49, 2, "50");
  fd.Oblicz(20);
  fd.TSub(49, 2, "");
  fd.TSub(20, 2, "10526.32");
  fd.Oblicz(20);
  ASSERT_EQ(fd.Pole(29), "2000.00");
  EXPECT_EQ(fd.Pole(49), "30.00");
  EXPECT_EQ(fd.W(49), Liczba::z("30.00"));
  // No KRS: no request.
  fd.T(48, "");
  fd.TSub(49, 2, "20");
  fd.Oblicz(20);
  EXPECT_EQ(fd.Pole(49), "0.00");
}

// With the PIT/ZG module itself in the program: a copy whose amounts stand in PIT-39's section
// gives them to the return and is counted.
TEST_F(Pit39Test, KopiaPitZGZModulu) {
  RejestrModulow::Instancja().Zarejestruj(ModulPitZG());
  z->nPitZG[1] = 1;
  Zestaw(1);
  FormularzDane* zg = z->ZnajdzFormularz(1, std::string("PITZG"), 1);
  ASSERT_NE(zg, nullptr);
  zg->TSub(6, 1, "Niemcy");
  zg->Oblicz(6, 1);
  zg->TSub(33, 2, "800.00");
  zg->TSub(33, 3, "300.00");
  zg->Oblicz(33, 1);
  Wpisz(20, "2000", 2);
  RejestrModulow::Instancja().Wyrejestruj("PITZG");
  EXPECT_EQ(Pole(20, 3), "800.00");
  EXPECT_EQ(Pole(21, 3), "300.00");
  EXPECT_EQ(Pole(20), "2800.00");
  EXPECT_EQ(Pole(53), "1");
}

TEST_F(Pit39Test, PrzychodIKosztyZPitZG) {
  Zestaw(3, true);
  // Without the PIT/ZG row in the program there are no copies to read.
  Wpisz(20, "2000", 2);
  EXPECT_EQ(Pole(20, 3), "0.00");
  EXPECT_EQ(Pole(20), "2000.00");
  EXPECT_EQ(Pole(53), "0");

  ZarejestrujPitZG();
  pitZG.kwoty[1] = {Liczba(300), Liczba(100), Liczba(50)};
  pitZG.ile[1] = 2;
  pitZG.kwoty[2] = {Liczba(7), Liczba(0), Liczba(0)};
  Wpisz(21, "500", 2);
  // "W kraju" and "Za granicą (z PIT/ZG)": 2 000 + 300 and 500 + 100. The tax abroad is the
  // copies' credit: tax 1 700 x 19 % = 323, limit 323 x 200 / 1 700 = 38 below the 50 paid.
  EXPECT_EQ(Pole(20, 3), "300.00");
  EXPECT_EQ(Pole(21, 3), "100.00");
  EXPECT_EQ(Pole(20), "2300.00");
  EXPECT_EQ(Pole(21), "600.00");
  EXPECT_EQ(Pole(23), "1700.00");
  EXPECT_EQ(Pole(28), "38.00");
  EXPECT_EQ(Pole(53), "2");
  // Each filer reads their own copies; the whole form recomputed takes them in too.
  Pit39(2).Oblicz();
  EXPECT_EQ(Pole(20, 1, 2), "7.00");
  EXPECT_EQ(Pole(53, 1, 2), "0");
  // Lines that sum below zero give 0.
  Wpisz(20, "-500", 2);
  EXPECT_EQ(Pole(20), "0.00");
}

TEST_F(Pit39Test, DaneOsoboweIRokZestawu) {
  Zestaw(2, true);
  FormularzDane& fd = Pit39(2);
  fd.Oblicz();
  // The spouse's own data; the office of a joint return is the taxpayer's.
  EXPECT_EQ(fd.Pole(1, 1), "1");
  EXPECT_EQ(fd.Pole(1, 3), "85030512345");
  EXPECT_EQ(fd.Pole(9), "Ewa");
  EXPECT_EQ(fd.Pole(4), "2025");
  EXPECT_EQ(fd.Pole(5), "URZĄD SKARBOWY WARSZAWA-MOKOTÓW");
  EXPECT_EQ(fd.Pole(55), "Jan Pełnomocnik");
  // An edit goes into the set; the office into the taxpayer's row.
  Wpisz(15, "Nowa Ulica", 1, 2);
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Ulica), "Nowa Ulica");
  Wpisz(5, "URZĄD SKARBOWY W PIASECZNIE", 1, 2);
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), "URZĄD SKARBOWY W PIASECZNIE");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::UrzadSkarbowy), "URZĄD SKARBOWY WARSZAWA-URSYNÓW");
  // A PESEL typed in gives the birth date.
  Wpisz(1, "90010112345", 3, 2);
  EXPECT_EQ(fd.Pole(10), "01011990");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::DataUrodzenia), "01011990");
  // The year only mirrors the set's: typed in (expert mode lets it be) it never changes it.
  z->UstawTrybEksperta(true);
  Wpisz(4, "2030", 1, 2);
  EXPECT_EQ(z->cRok, "2025");
  EXPECT_EQ(fd.Pole(4), "2025");
  // A change in the set reaches the form on its next recomputation.
  z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Kowalska";
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(8), "Kowalska");
}

TEST_F(Pit39Test, KorektaZOrdZuITrybEksperta) {
  Zestaw(1);
  Wpisz(6, "2");
  EXPECT_NE(OrdZu(), nullptr);
  Wpisz(6, "3");
  EXPECT_EQ(Pole(6), "1");
  EXPECT_EQ(OrdZu(), nullptr);

  // In expert mode nothing is computed: what is typed stays.
  z->UstawTrybEksperta(true);
  FormularzDane& fd = Pit39();
  fd.TSub(20, 2, "10001");
  fd.T(27, "5");
  fd.T(48, "12345");
  fd.Oblicz(20);
  EXPECT_EQ(fd.Pole(20), "0.00");
  EXPECT_EQ(fd.Pole(27), "5");
  EXPECT_EQ(fd.Pole(48), "12345");
  EXPECT_EQ(fd.Pole(9), "Adam");
}

}  // namespace
}  // namespace qv::test
