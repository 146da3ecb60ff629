// The PIT/O calculation up to part B: identification, checks, and the limits of part B
// across all of a person's copies, with their notices.
#include <gtest/gtest.h>

#include "SrodowiskoPitO.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/dane/StanSilnika.h"

namespace qv::test {
namespace {

using ObliczPitOTest = PitOTest;

const std::string kDarowizny6 =
    "Łączna kwota z tytułu darowizn nie może przekroczyć w roku podatkowym 6% dochodu czyli 6 000,00 zł." +
    std::string(kWylacz);

TEST_F(ObliczPitOTest, DarowiznyDzielaJedenLimit6Procent) {
  Zloz("PIT37");
  Zbuduj(1);
  DochodPit37("100000.00");
  FormularzDane& k = PitO();
  Wpisz(k, 11, "7000.00");
  EXPECT_EQ(k.W(11), L("6000"));
  EXPECT_EQ(k.Pole(11), "7000.00");  // the entry stays as typed
  ASSERT_EQ(LiczbaKomunikatow(), 1);
  EXPECT_EQ(OstatniKomunikat(), kDarowizny6);
  Wpisz(k, 13, "500.00");
  EXPECT_TRUE(k.W(13).zero());
  EXPECT_EQ(k.W(42), L("6000"));
  EXPECT_EQ(LiczbaKomunikatow(), 2);
  // A whole recompute shows nothing; the hint switch silences the notice, not the limit.
  komunikaty->wyczysc();
  k.Oblicz();
  EXPECT_EQ(LiczbaKomunikatow(), 0);
  STAN().UstawPOKAZUJ_INFORMACJE(false);
  Wpisz(k, 11, "8000.00");
  EXPECT_EQ(LiczbaKomunikatow(), 0);
  EXPECT_EQ(k.W(11), L("6000"));
  // Raising the income frees what was typed.
  DochodPit37("200000.00");
  k.Oblicz();
  EXPECT_EQ(k.W(11), L("8000"));
  EXPECT_EQ(k.W(13), L("500"));
}

// Each row takes what the rows before it left of the income after contributions.
TEST_F(ObliczPitOTest, BiezacyLimitDochodu) {
  Zloz("PIT37");
  Zbuduj(1);
  DochodPit37("10000.00");
  Wpisz(Glowny(), 126, "1000.00", 2);
  FormularzDane& k = PitO();
  Wpisz(k, 21, "8000.00");
  Wpisz(k, 23, "5000.00");
  Wpisz(k, 40, "100.00");
  EXPECT_EQ(k.W(21), L("8000"));
  EXPECT_EQ(k.W(23), L("1000"));
  EXPECT_TRUE(k.W(40).zero());
  EXPECT_EQ(k.W(42), L("9000"));
  // IKZE is capped by its own limit alone, and still uses up the income for the rows after it.
  Wpisz(k, 31, "9500.00");
  EXPECT_EQ(k.W(31), L("9500"));
  EXPECT_TRUE(k.W(33).zero());
  EXPECT_EQ(k.W(42), L("18500"));
}

// The amount fields take a sign; a negative deduction stays as typed but deducts nothing,
// so it can neither raise the income nor give later rows more room.
TEST_F(ObliczPitOTest, UjemnaKwotaNieOdliczaNic) {
  Zloz("PIT37");
  Zbuduj(1);
  DochodPit37("1000.00");
  FormularzDane& k = PitO();
  Wpisz(k, 21, "-500.00");
  Wpisz(k, 23, "1500.00");
  EXPECT_EQ(k.Pole(21), "-500.00");
  EXPECT_EQ(k.W(23), L("1000"));
  EXPECT_EQ(k.W(42), L("1000"));
  Wpisz(k, 52, "-100.00");
  EXPECT_TRUE(k.W(57).zero());
  Glowny().Oblicz();
  EXPECT_EQ(Glowny().W(128), L("1000"));
}

TEST_F(ObliczPitOTest, InternetJedenLimitNaOsobeWeWszystkichPitO) {
  Zloz("PIT37");
  Zloz("PIT28");
  Zbuduj(1);
  DochodPit37("100000.00");
  Glowny("PIT28").P(63, L("100000"));
  FormularzDane& k28 = PitO(1, "PIT28");
  Wpisz(k28, 27, "760.00");
  EXPECT_EQ(k28.W(27), L("760"));
  komunikaty->wyczysc();
  FormularzDane& k = PitO();
  Wpisz(k, 27, "500.00");
  EXPECT_TRUE(k.W(27).zero());
  // The duplicate notice first (760 stands in the PIT-28 copy's position 27), then the cap.
  ASSERT_EQ(LiczbaKomunikatow(), 2);
  EXPECT_EQ(OstatniKomunikat(),
            "Łączna kwota z tytułu użytkowania sieci Internet nie może przekroczyć w roku podatkowym 760 zł."
            "\r\n\r\nW pozostałych dołączonych PIT/O wykorzystano już 760,00 zł (PIT/O do zeznania PIT-28)." +
                std::string(kWylacz));
}

// The couple's one internet amount fills the taxpayer's column up to his cap, the rest goes
// to the spouse.
TEST_F(ObliczPitOTest, InternetParyDzielonyMiedzyKolumny) {
  Zloz("PIT37");
  Zbuduj(2);
  DochodPit37("50000.00", 1);
  DochodPit37("50000.00", 2);
  FormularzDane& k = PitO();
  k.TSub(27, 2, "1000.00");
  k.Oblicz();
  EXPECT_EQ(k.Pole(27), "1000.00");
  EXPECT_EQ(k.W(27), L("760"));
  EXPECT_EQ(k.Pole(28), "240.00");
  EXPECT_EQ(k.W(43), L("240"));
}

// The higher IKZE cap is a business owner's: a PIT-28 beside the PIT-37 gives it only with
// business revenue on it (row 1), not with private rental alone (row 3).
TEST_F(ObliczPitOTest, LimitIKZEZaleznyOdDzialalnosci) {
  struct Przypadek {
    const char* opis;
    int pozycjaPit28;  // 0: no PIT-28
    const char* limit;
  };
  for (const Przypadek& c : {Przypadek{"bez PIT-28", 0, "10407.60"}, Przypadek{"PIT-28 z najmem", 46, "10407.60"},
                             Przypadek{"PIT-28 z działalnością", 26, "15611.40"}}) {
    SCOPED_TRACE(c.opis);
    NoweZestawienie();
    Zloz("PIT37");
    if (c.pozycjaPit28) Zloz("PIT28", 1, 0);
    Zbuduj(1);
    if (c.pozycjaPit28) Glowny("PIT28").P(c.pozycjaPit28, L("50000"));
    DochodPit37("300000.00");
    FormularzDane& k = PitO();
    Wpisz(k, 31, "20000.00");
    EXPECT_EQ(k.W(31), L(c.limit));
    EXPECT_EQ(OstatniKomunikat(), "Kwota z poz.31 stanowiąca odliczenie z tytułu wysokości wpłat na IKZE przekracza limit \r\n" +
                                      std::string(c.pozycjaPit28 == 26 ? "15 611,40 " : "10 407,60 ") + "zł." +
                                      std::string(kWylacz));
  }
}

TEST_F(ObliczPitOTest, TermomodernizacjaZKomunikatem) {
  Zloz("PIT37");
  Zbuduj(1);
  DochodPit37("1000000.00");
  FormularzDane& k = PitO();
  Wpisz(k, 29, "60000.00");
  EXPECT_EQ(k.W(29), L("53000"));
  EXPECT_EQ(OstatniKomunikat(),
            "Kwota z poz.29 stanowiąca odliczenie z wydatków na realizację przedsięwzięcia termomodernizacyjnego "
            "przekracza limit \r\n53 000,00 zł." + std::string(kWylacz));
  komunikaty->wyczysc();
  STAN().UstawPOKAZUJ_INFORMACJE(false);
  Wpisz(k, 29, "60000.01");
  EXPECT_EQ(LiczbaKomunikatow(), 0);
}

// Thermo-modernisation's cap is the person's for all of his undertakings: what his PIT-28's
// PIT/O deducts is not left to his PIT-37's, and the notice names where it went.
TEST_F(ObliczPitOTest, TermomodernizacjaJedenLimitNaOsobe) {
  Zloz("PIT37");
  Zloz("PIT28");
  Zbuduj(1);
  DochodPit37("1000000.00");
  Glowny("PIT28").P(63, L("1000000"));
  Wpisz(PitO(1, "PIT28"), 29, "30000.00");
  komunikaty->wyczysc();
  FormularzDane& k = PitO();
  Wpisz(k, 29, "30000.00");
  EXPECT_EQ(k.W(29), L("23000"));
  EXPECT_EQ(k.W(42), L("23000"));
  EXPECT_EQ(OstatniKomunikat(),
            "Kwota z poz.29 stanowiąca odliczenie z wydatków na realizację przedsięwzięcia termomodernizacyjnego "
            "przekracza limit \r\n53 000,00 zł.\r\n\r\nW pozostałych dołączonych PIT/O wykorzystano już "
            "30 000,00 zł (PIT/O do zeznania PIT-28)." +
                std::string(kWylacz));
  // Within what is left, no notice.
  komunikaty->wyczysc();
  Wpisz(k, 29, "23000.00");
  EXPECT_EQ(k.W(29), L("23000"));
  EXPECT_EQ(OstatniKomunikat().find("termomodernizacyjnego"), std::string::npos);
}

// The duplicate notice ignores the hint switch, and a zero entry raises none.
TEST_F(ObliczPitOTest, TaSamaUlgaWInnymPitO) {
  Zloz("PIT37");
  Zloz("PIT28");
  Zbuduj(1);
  DochodPit37("100000.00");
  Glowny("PIT28").P(63, L("100000"));
  Wpisz(PitO(1, "PIT28"), 23, "100.00");
  komunikaty->wyczysc();
  STAN().UstawPOKAZUJ_INFORMACJE(false);
  FormularzDane& k = PitO();
  Wpisz(k, 23, "200.00");
  EXPECT_EQ(OstatniKomunikat(),
            "Odliczenie w tej pozycji zostało już wprowadzone w innym PIT/O.\r\n\r\n"
            "Te same wydatki nie powinny być odliczane podwójnie, aczkolwiek mogą być rozbite i wprowadzone w osobnych "
            "PIT/O.");
  EXPECT_EQ(k.W(23), L("200"));
  komunikaty->wyczysc();
  Wpisz(k, 23, "0");
  EXPECT_EQ(LiczbaKomunikatow(), 0);
}

TEST_F(ObliczPitOTest, DalszaKopiaBezKwotIBezEdycji) {
  Zloz("PIT37", 1, 2);
  Zbuduj(2);
  DochodPit37("100000.00");
  FormularzDane& k2 = PitO(2);
  k2.T(11, "100.00");
  k2.T(50, "100.00");
  k2.TSub(50, 3, "100.00");
  k2.T(58, "100.00");
  ZbudujStrony(k2);
  k2.Oblicz();
  DoFormularza(k2);  // the pages apply what the calculation decided
  for (int p = 11; p <= 58; ++p)
    for (int s = 1; s <= k2.PoleLiczbaSub(p); ++s) EXPECT_EQ(k2.Pole(p, s), "") << p << "/" << s;
  for (int p = 11; p <= 56; ++p)
    if (CPole* pole = PoleStrony(k2, p); pole && p != 42 && p != 43) {
      EXPECT_FALSE(pole->editable) << p;
    }
  EXPECT_EQ(k2.Pole(4), " 2");
  // The deduction the later copy held (not what the calculation writes) went into copy 1,
  // which the return reads.
  EXPECT_EQ(PitO(1).W(11), L("100.00"));
  EXPECT_EQ(PitO(1).W(42), L("100.00"));
}

// Typed into a later copy, even in expert mode, an amount of parts B and C is refused at once
// with a notice; copy 1 keeps its own.
TEST_F(ObliczPitOTest, WpisWDalszejKopiiOdrzucony) {
  Zloz("PIT37", 1, 2);
  Zbuduj(1);
  DochodPit37("100000.00");
  Wpisz(PitO(1), 11, "50.00");
  for (bool ekspert : {false, true}) {
    SCOPED_TRACE(ekspert);
    z->UstawTrybEksperta(ekspert);
    FormularzDane& k2 = PitO(2);
    ZbudujStrony(k2);
    komunikaty->wyczysc();
    Wpisz(k2, 44, "300.00");
    EXPECT_EQ(k2.Pole(44), "");
    ASSERT_EQ(LiczbaKomunikatow(), 1);
    EXPECT_EQ(OstatniKomunikat(),
              "Odliczenia z części B i C wpisuje się w pierwszym załączniku PIT/O; kolejne załączniki zawierają tylko "
              "darowizny i dzieci, które nie zmieściły się w pierwszym.\r\n\r\nKwoty w poz. 44 nie zapisano w "
              "załączniku nr 2: wpisz ją w załączniku nr 1.");
    EXPECT_EQ(PitO(1).W(11), L("50.00"));
    EXPECT_TRUE(PitO(1).W(44).zero());
  }
  z->UstawTrybEksperta(false);
}

TEST_F(ObliczPitOTest, EdycjaKolumnIPozycjiZamknietychDlaPit36L) {
  Zloz("PIT36L");
  Zbuduj(1);
  FormularzDane& k = PitO(1, "PIT36L");
  ZbudujStrony(k);
  k.Oblicz();
  DoFormularza(k);
  for (int p : {11, 13, 15, 19, 23, 25, 27, 33, 44, 46}) EXPECT_FALSE(PoleStrony(k, p)->editable) << p;
  for (int p : {17, 21, 29, 31, 35, 37, 40, 39, 52, 55}) EXPECT_TRUE(PoleStrony(k, p)->editable) << p;
  // One person: the spouse column is closed and his identification empty.
  for (int p : {12, 14, 28, 41, 45, 51, 53, 56}) EXPECT_FALSE(PoleStrony(k, p)->editable) << p;
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(k.Pole(2, s), "");
}

TEST_F(ObliczPitOTest, JednaOsobaBezKolumnyMalzonka) {
  Zloz("PIT37");
  Zbuduj(1);
  z->DaneOsobowe(2, DanaOsoby::Nazwisko) = "Nowak";
  DochodPit37("100000.00");
  FormularzDane& k = PitO();
  k.T(12, "500.00");
  k.T(43, "7.00");
  k.Oblicz();
  EXPECT_EQ(k.Pole(43), "7.00");
  EXPECT_EQ(k.Pole(8), "");
  EXPECT_TRUE(pito::ODLICZENIAPITO(*z, 1, 0, "PIT37").zero());
}

TEST_F(ObliczPitOTest, TrybEksperta) {
  Zloz("PIT37");
  Zbuduj(1);
  DochodPit37("100000.00");
  FormularzDane& k = PitO();
  Wpisz(k, 11, "7000.00");
  ASSERT_EQ(k.W(11), L("6000"));
  z->UstawTrybEksperta(true);
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Kowalska";
  komunikaty->wyczysc();
  Wpisz(k, 21, "200000.00");
  EXPECT_EQ(k.Pole(5), "Kowalska");     // identification still in step
  EXPECT_EQ(k.W(11), L("6000"));        // the earlier limit holds
  EXPECT_EQ(k.W(21), L("200000"));      // no new limit
  EXPECT_EQ(k.W(42), L("6000"));        // no new total
  EXPECT_EQ(LiczbaKomunikatow(), 0);
}

// An identification edit goes into the set; the set's data come back into every copy.
TEST_F(ObliczPitOTest, IdentyfikacjaWZgodzieZZestawieniem) {
  Zloz("PIT37", 1, 2);
  Zbuduj(2);
  FormularzDane& k = PitO();
  k.TSub(2, 1, "1");
  Wpisz(k, 2, "02270803624", 3);
  EXPECT_EQ(k.Pole(10), "08072002");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::PESEL), "02270803624");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::DataUrodzenia), "08072002");
  Wpisz(k, 5, "Kowalski");
  // A PESEL that holds no date keeps the birth date, here and in the set.
  Wpisz(k, 2, "99999999999", 3);
  EXPECT_EQ(k.Pole(10), "08072002");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::DataUrodzenia), "08072002");
  Wpisz(k, 2, "02270803624", 3);
  komunikaty->wyczysc();
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Kowalski");
  Wpisz(k, 3, "2025");
  EXPECT_EQ(z->cRok, "2025");
  FormularzDane& k2 = PitO(2);
  k2.Oblicz();
  EXPECT_EQ(k2.Pole(5), "Kowalski");
  EXPECT_EQ(k2.Pole(2, 3), "02270803624");
  EXPECT_EQ(k2.Pole(3), "2025");
}

TEST_F(ObliczPitOTest, ZlyNIPDajeKomunikatINiczegoNieZmienia) {
  Zloz("PIT37");
  Zbuduj(1);
  FormularzDane& k = PitO();
  k.TSub(1, 1, "0");
  Wpisz(k, 1, "1234567890", 2);
  EXPECT_EQ(LiczbaKomunikatow(), 1);
  EXPECT_EQ(k.Pole(1, 2), "1234567890");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::NIP), "1234567890");
}

}  // namespace
}  // namespace qv::test
