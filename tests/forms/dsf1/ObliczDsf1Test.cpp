// The DSF-1 data model and calculation: the positions, the levy worked out by hand (rounding
// boundaries included), the identification kept with each filer's own personal data, the
// correction's ORD-ZU and expert mode.
#include <gtest/gtest.h>

#include "SrodowiskoDsf1.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/other/dsf1/oblicz/PozycjeDsf1.h"

namespace qv::test {
namespace {

TEST_F(Dsf1Test, PozycjeNaStronie1IUzasadnienieOrdZu) {
  Zestaw(1);
  FormularzDane& fd = Dsf1();
  ASSERT_EQ(fd.LiczbaPozycji(), 29);
  // Every page field once, in position order: 1 has three, 7 two, 28 none.
  int pole = 0;
  for (int p = 1; p <= 29; ++p) {
    const int widoczne = p == 1 ? 3 : p == 7 ? 2 : p == 28 ? 0 : 1;
    for (int s = 1; s <= widoczne; ++s) {
      const FormularzDanePole* w = fd.Wpis(p, s);
      ASSERT_NE(w, nullptr) << p << "." << s;
      EXPECT_EQ(w->nStrona, 1);
      EXPECT_EQ(w->nPole, ++pole) << p << "." << s;
      EXPECT_EQ(w->nSumator, kPoleStrony);
      EXPECT_EQ(w->nIlMPPrzecinku, 2);
    }
    EXPECT_EQ(fd.PoleLiczbaSub(p), p == kPozycjaCeluDsf1 ? 10 : widoczne) << p;
  }
  EXPECT_EQ(pole, 31);
  for (int s = 2; s <= 10; ++s) EXPECT_EQ(fd.Wpis(6, s)->nSumator, kTylkoDane);
}

struct Przypadek {
  const char* nazwa;
  const char *dochody, *skladki, *kwoty30f, *zagranica;
  const char *p23, *p24, *p25, *p27;
};

TEST_F(Dsf1Test, DaninaLiczonaRecznie) {
  const Przypadek przypadki[] = {
      // 1 500 000 - 20 000 = 1 480 000; 480 000 above the threshold; 4 % is 19 200; less 1 000.
      {"issue's case", "1500000", "20000", "", "1000", "1480000.00", "480000.00", "19200.00", "18200.00"},
      // 100.60 above the threshold rounds to 101 zł; 4 % of it 4.04, due 4 zł.
      {"grosze", "1000100.60", "", "", "", "1000100.60", "101.00", "4.04", "4.00"},
      {"50 groszy round up", "1000100.50", "", "", "", "1000100.50", "101.00", "4.04", "4.00"},
      {"49 groszy round down", "1000100.49", "", "", "", "1000100.49", "100.00", "4.00", "4.00"},
      {"at the threshold", "1000000", "", "", "500", "1000000.00", "0.00", "0.00", "0.00"},
      {"below the threshold", "750000", "1000", "", "", "749000.00", "0.00", "0.00", "0.00"},
      // 2 010 000 - 3 000 - 7 000; 4 % of 1 000 000 = 40 000; less 39 999.50 is 0.50, which
      // rounds up; 0.51 abroad leaves 0.49, which rounds down.
      {"due 0.50 rounds up", "2010000", "3000", "7000", "39999.50", "2000000.00", "1000000.00", "40000.00", "1.00"},
      {"due 0.49 rounds down", "2010000", "3000", "7000", "39999.51", "2000000.00", "1000000.00", "40000.00", "0.00"},
      {"tax abroad above the levy", "1100000", "", "", "9000", "1100000.00", "100000.00", "4000.00", "0.00"},
      {"contributions above the income", "50000", "60000", "", "", "0.00", "0.00", "0.00", "0.00"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    NoweZestawienie();
    Zestaw(1);
    FormularzDane& fd = Dsf1();
    fd.T(20, p.dochody);
    fd.T(21, p.skladki);
    fd.T(22, p.kwoty30f);
    fd.T(26, p.zagranica);
    fd.Oblicz(20);
    EXPECT_EQ(fd.Pole(23), p.p23);
    EXPECT_EQ(fd.Pole(24), p.p24);
    EXPECT_EQ(fd.Pole(25), p.p25);
    EXPECT_EQ(fd.Pole(27), p.p27);
  }
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

TEST_F(Dsf1Test, NowyFormularzBierzeDaneOsobyIRok) {
  Zestaw(1);
  FormularzDane& fd = Dsf1();
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(4), "2026");
  EXPECT_EQ(fd.Pole(6), "1");
  EXPECT_EQ(fd.Pole(1, 1), "0");
  EXPECT_EQ(fd.Pole(1, 2), "5260250274");
  EXPECT_EQ(fd.Pole(1, 3), "70071512344");
  EXPECT_EQ(fd.Pole(5), "URZĄD SKARBOWY WARSZAWA-MOKOTÓW");
  EXPECT_EQ(fd.Pole(8), "Nowak");
  EXPECT_EQ(fd.Pole(9), "Adam");
  EXPECT_EQ(fd.Pole(10), "15071970");
  EXPECT_EQ(fd.Pole(11), "POLSKA");
  EXPECT_EQ(fd.Pole(12), "MAZOWIECKIE");
  EXPECT_EQ(fd.Pole(15), "Puławska");
  EXPECT_EQ(fd.Pole(19), "02-566");

  // An unexpected purpose is a declaration; a correction stays one.
  fd.T(6, "7");
  fd.Oblicz();
  EXPECT_EQ(fd.Pole(6), "1");
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

TEST_F(Dsf1Test, EdycjaIdentyfikacjiWracaDoDanychOsoby) {
  Zestaw(1);
  Dsf1().Oblicz();
  Wpisz(15, "Marszałkowska");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Ulica), "Marszałkowska");
  Wpisz(29, "Anna Pełnomocnik");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::OsobaPodpisujaca), "Anna Pełnomocnik");
  Wpisz(5, "PIERWSZY URZĄD SKARBOWY KRAKÓW");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), "PIERWSZY URZĄD SKARBOWY KRAKÓW");
  // An amount's edit takes the personal data back into the form.
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Nowak-Kowalski";
  Wpisz(20, "100");
  EXPECT_EQ(Pole(8), "Nowak-Kowalski");

  // PESEL chosen and typed: the birth date it encodes goes into position 10 and the set.
  Wpisz(1, "1", 1);
  Wpisz(1, "85030512345", 3);
  EXPECT_EQ(Pole(10), "05031985");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "05031985");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Identyfikator), "1");
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
}

TEST_F(Dsf1Test, ZlyIdentyfikatorJestZgloszonyAleLiczenieTrwa) {
  Zestaw(1);
  Dsf1().T(20, "1100000");
  Wpisz(1, "1234567890", 2);
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_NE(komunikaty->wpisy()[0].tekst.find("NIP"), std::string::npos) << komunikaty->wpisy()[0].tekst;
  EXPECT_EQ(Pole(25), "4000.00");
  komunikaty->wyczysc();
  // A PESEL that does not match the birth date.
  Wpisz(1, "1", 1);
  Wpisz(1, "85030512345", 3);
  EXPECT_TRUE(komunikaty->wpisy().empty());  // the date follows the PESEL typed in
  Wpisz(10, "06031985");
  EXPECT_FALSE(komunikaty->wpisy().empty());
}

TEST_F(Dsf1Test, KazdyMalzonekSkladaZeSwoimiDanymi) {
  // The levy is owed per person: in a joint return the spouse's DSF-1 is the spouse's own.
  for (int sklada : {2, 3}) {
    SCOPED_TRACE(sklada);
    NoweZestawienie();
    Zestaw(sklada, true);
    FormularzDane& malzonka = Dsf1(2);
    malzonka.T(20, "1200000");
    malzonka.Oblicz();
    EXPECT_EQ(malzonka.Pole(9), "Ewa");
    EXPECT_EQ(malzonka.Pole(1, 1), "1");
    EXPECT_EQ(malzonka.Pole(1, 3), "85030512345");
    EXPECT_EQ(malzonka.Pole(5), "URZĄD SKARBOWY WARSZAWA-URSYNÓW");
    EXPECT_EQ(malzonka.Pole(29), "Jan Pełnomocnik");
    EXPECT_EQ(malzonka.Pole(25), "8000.00");
    Wpisz(14, "Ursynów", 1, 2);
    EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Gmina), "Ursynów");
    EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Gmina), "Warszawa");
    Dsf1(1).Oblicz();
    EXPECT_EQ(Pole(9, 1, 1), "Adam");
    EXPECT_EQ(Pole(25, 1, 1), "0.00");
  }
}

TEST_F(Dsf1Test, KorektaDolaczaOrdZuIOdlaczaGo) {
  Zestaw(1);
  Dsf1().Oblicz();
  Wpisz(6, "2");
  ASSERT_NE(OrdZu(), nullptr);
  EXPECT_TRUE(z->lDsf1OrdZU[1]);
  EXPECT_EQ(odswiezeniaDrzewa, 1);
  // The justification lives in DSF-1's own position 6, so it outlives the ORD-ZU.
  Dsf1().TSub(6, 2, "Błędna kwota dochodów.");
  Wpisz(6, "1");
  EXPECT_EQ(OrdZu(), nullptr);
  EXPECT_FALSE(z->lDsf1OrdZU[1]);
  EXPECT_EQ(Pole(6, 2), "Błędna kwota dochodów.");
  // An edit of another position leaves the ORD-ZU alone.
  Wpisz(6, "2");
  Wpisz(20, "5");
  EXPECT_NE(OrdZu(), nullptr);
}

TEST_F(Dsf1Test, TrybEksperta) {
  Zestaw(1);
  FormularzDane& fd = Dsf1();
  fd.T(20, "1500000");
  fd.Oblicz();
  ASSERT_EQ(fd.Pole(25), "20000.00");
  z->UstawTrybEksperta(true);
  // Nothing computed, no check: the user's own amounts stay; the identification and the
  // purpose are still kept.
  fd.T(25, "123.45");
  fd.T(6, "");
  Wpisz(20, "1600000");
  EXPECT_EQ(fd.Pole(25), "123.45");
  EXPECT_EQ(fd.Pole(6), "1");
  Wpisz(1, "1234567890", 2);
  EXPECT_TRUE(komunikaty->wpisy().empty());
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::NIP), "1234567890");
}

}  // namespace
}  // namespace qv::test
