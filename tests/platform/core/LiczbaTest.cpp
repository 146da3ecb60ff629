#include "platform/core/Liczba.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

using qv::Liczba;

namespace qv {
void PrintTo(const Liczba& x, std::ostream* os) { *os << x.tekst(); }
}  // namespace qv
using namespace qv::literaly;

namespace {

struct Zaokraglenie {
  const char* x;
  int miejsc;
  const char* wynik;
};

TEST(Liczba, ZaokraglijPolowaOdZera) {
  // Halves that binary floating point holds just below the half and so rounds the wrong way.
  const Zaokraglenie przypadki[] = {
      {"2.675", 2, "2.68"},  {"1.005", 2, "1.01"},     {"-2.5", 0, "-3"},   {"617.25", 0, "617"},
      {"1000.50", 0, "1001"}, {"0.285", 2, "0.29"},    {"1.115", 2, "1.12"}, {"-1.005", 2, "-1.01"},
      {"2.5", 0, "3"},       {"0.49999", 0, "0"},      {"-0.4", 0, "0"},    {"123.456", 5, "123.456"},
      {"1234.5", -1, "1230"}, {"1235", -1, "1240"},    {"-1250", -2, "-1300"}, {"0.000000000000000005", 17, "0.00000000000000001"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(qv::ZAOKRAGLIJ(Liczba::z(p.x), p.miejsc), Liczba::z(p.wynik)) << p.x << " do " << p.miejsc;
}

TEST(Liczba, ZaokraglijWDol) {
  const Zaokraglenie przypadki[] = {
      {"52.99", 1, "52.9"}, {"52.9", 1, "52.9"}, {"0.05", 1, "0"}, {"-1.01", 1, "-1.1"}, {"7", 1, "7"},
      {"1.999", 0, "1"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(qv::ZAOKRAGLIJWDOL(Liczba::z(p.x), p.miejsc), Liczba::z(p.wynik)) << p.x;
}

TEST(Liczba, DzialaniaSaDokladne) {
  EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
  EXPECT_EQ(1.15_d * 100_d, 115_d);
  EXPECT_EQ(0.07_d * 100_d, 7_d);
  EXPECT_EQ(120000.01_d * 0.12_d - 3600_d, 10800.0012_d);
  EXPECT_EQ((120000.01_d - 120000_d) * 0.32_d + 10800_d, 10800.0032_d);
  EXPECT_EQ(10_d / 4_d, 2.5_d);
  EXPECT_EQ(-7_d / 2_d, -3.5_d);
  EXPECT_EQ(100_d - 100.01_d, -0.01_d);
  // A quotient is carried to 18 decimals, so a third times three rounds back to a whole.
  Liczba trzecia = 1_d / 3_d;
  EXPECT_EQ(trzecia.tekst(), "0.333333333333333333");
  EXPECT_EQ(qv::ZAOKRAGLIJ(trzecia * 3_d, 2), 1_d);
  EXPECT_EQ((2_d / 3_d).tekst(), "0.666666666666666667");
  // A hundred thousand additions of a grosz give exactly the sum.
  Liczba suma;
  for (int i = 0; i < 100000; ++i) suma += 0.01_d;
  EXPECT_EQ(suma, 1000_d);
}

TEST(Liczba, DuzeWartosciPosrednie) {
  // Products and dividends beyond 128 bits still give the exactly rounded result.
  Liczba a = Liczba::z("12345678901234567.123456789012345678");
  EXPECT_EQ(a * 1_d, a);
  EXPECT_EQ((a * 0.5_d).tekst(), "6172839450617283.561728394506172839");
  Liczba duzyDzielnik = Liczba::z("98765432109876543210.5");  // mantissa above 2^64
  EXPECT_EQ((duzyDzielnik / duzyDzielnik), 1_d);
  Liczba dzielnik = Liczba::z("98.765432109876543211");  // mantissa above 2^64, 18 decimals
  EXPECT_EQ((1_d / dzielnik).tekst(), "0.010124999998860938");
  EXPECT_EQ((Liczba::z("-1000000.000000000000000001") / dzielnik).tekst(), "-10124.999998860937500013");
  EXPECT_EQ((0.000000000000000001_d * 0.5_d), 0.000000000000000001_d);  // half away at the 18th place
  EXPECT_EQ((-0.000000000000000001_d * 0.4_d), 0_d);
}

TEST(Liczba, PorownaniaIMiejsca) {
  EXPECT_EQ(1.50_d, 1.5_d);
  EXPECT_EQ((1.50_d).miejsca(), 1);
  EXPECT_LT(1.49_d, 1.5_d);
  EXPECT_LT(-2_d, -1.99_d);
  EXPECT_GT(0.000000000000000001_d, 0_d);
  EXPECT_LT(Liczba::z("-99999999999999999999.5"), Liczba::z("-99999999999999999999.49"));
  EXPECT_EQ(qv::min(3_d, 2.5_d), 2.5_d);
  EXPECT_EQ(qv::max(-3_d, -2.5_d), -2.5_d);
  EXPECT_EQ((-0.0_d).tekst(), "0");
}

TEST(Liczba, Tekst) {
  EXPECT_EQ((2.675_d).tekst(), "2.675");
  EXPECT_EQ((-0.05_d).tekst(), "-0.05");
  EXPECT_EQ((2.675_d).tekst(2), "2.68");
  EXPECT_EQ((5_d).tekst(2), "5.00");
  EXPECT_EQ((-0.001_d).tekst(2), "0.00");
  EXPECT_EQ((1234567.5_d).tekst(0), "1234568");
  EXPECT_EQ(qv::STRTRIM(617.25_d), "617");
  EXPECT_EQ(qv::STRTRIM(12_d, 30), "12");
  EXPECT_EQ(qv::STRTRIM(1.005_d, 20, 2), "1.01");
  EXPECT_EQ(qv::STRTRIM(-3_d, {}, 2), "-3.00");
  EXPECT_EQ(qv::STRTRIM(123456789012_d), "123456789012");
}

TEST(Liczba, NaGranicyLiczb64Bitowych) {
  // Amounts whose mantissa fits 64 bits take a shorter road than larger ones: sums,
  // comparisons and texts must not tell the two apart.
  struct {
    const char* a;
    const char* b;
    const char* suma;
  } sumy[] = {
      {"9223372036854775807", "1", "9223372036854775808"},
      {"9223372036854775807", "9223372036854775807", "18446744073709551614"},
      {"9223372036854775807", "0.5", "9223372036854775807.5"},
      {"-9223372036854775808", "-1", "-9223372036854775809"},
      {"92233720368547758.07", "0.93", "92233720368547759"},
      {"92233720368547758.07", "-92233720368547758.07", "0"},
      {"12345678901234567890.5", "-0.5", "12345678901234567890"},
      {"0.000000000000000001", "99999999999999999.999999999999999999", "100000000000000000"},
  };
  for (const auto& p : sumy) {
    const Liczba a = Liczba::z(p.a), b = Liczba::z(p.b), suma = a + b;
    EXPECT_EQ(suma, Liczba::z(p.suma)) << p.a << " + " << p.b;
    EXPECT_EQ(suma.tekst(), p.suma) << p.a << " + " << p.b;
    EXPECT_EQ(b + a, suma);
    EXPECT_EQ(suma - b, a);
  }

  struct {
    const char* mniejsza;
    const char* wieksza;
  } porownania[] = {
      {"9223372036854775807", "9223372036854775807.1"},
      {"922337203685477580", "922337203685477580.7"},
      {"-0.000000000000000001", "0"},
      {"-92233720368547758.08", "-92233720368547758.07"},
      {"0.099999999999999999", "0.1"},
      {"-9223372036854775809", "-9223372036854775808"},
      {"1.5", "18446744073709551616"},
  };
  for (const auto& p : porownania) {
    const Liczba a = Liczba::z(p.mniejsza), b = Liczba::z(p.wieksza);
    EXPECT_LT(a, b) << p.mniejsza << " < " << p.wieksza;
    EXPECT_GT(b, a) << p.wieksza << " > " << p.mniejsza;
    EXPECT_EQ(qv::min(a, b), a);
    EXPECT_EQ(qv::max(b, a), b);
  }

  struct {
    const char* x;
    int miejsc;
    const char* tekst;
  } teksty[] = {
      {"-92233720368547758.08", 2, "-92233720368547758.08"},
      {"123456789012345678901234.5", 1, "123456789012345678901234.5"},
      {"0.000000000000000001", 18, "0.000000000000000001"},
      {"0.5", 3, "0.500"},
      {"12.345", 20, "12.34500000000000000000"},
      {"5", 20, "5.00000000000000000000"},
      {"-0.05", 18, "-0.050000000000000000"},
      {"0", 2, "0.00"},
  };
  for (const auto& p : teksty) {
    EXPECT_EQ(Liczba::z(p.x).tekst(p.miejsc), p.tekst) << p.x;
    EXPECT_EQ(Liczba::z(p.tekst).tekst(), Liczba::z(p.x).tekst()) << p.x;
  }
}

TEST(Liczba, WartoscLiczbowaTekstu) {
  struct {
    const char* tekst;
    const char* wartosc;
  } przypadki[] = {
      {"1e3", "1"},     {" -12.5x", "-12.5"}, {".5", "0.5"},  {"1,5", "1"},    {"", "0"},
      {"abc", "0"},     {"   ", "0"},         {"-", "0"},     {".", "0"},      {"+7", "7"},
      {"1 234", "1"},   {"12.34.56", "12.34"}, {"-.25", "-0.25"}, {"007", "7"}, {"1.", "1"},
      {"\t3", "3"},     {"--1", "0"},          {"0.1234567890123456789", "0.123456789012345679"},
      {"99999999999999999999999999999999999999999", "0"},  // too large to hold: not a number
  };
  for (const auto& p : przypadki) EXPECT_EQ(qv::WartoscLiczbowa(p.tekst), Liczba::z(p.wartosc)) << '"' << p.tekst << '"';
}

// The set file's own reading: exactly what its writer gives, every other text refused rather
// than read in part.
TEST(Liczba, LiczbaZZapisuPrzyjmujeTylkoFormatPliku) {
  for (const auto& [tekst, wartosc] : std::initializer_list<std::pair<const char*, const char*>>{
           {"1234.50", "1234.5"}, {"-0.01", "-0.01"}, {"0", "0"}, {"007", "7"}, {"31122025", "31122025"}})
  {
    EXPECT_EQ(qv::LiczbaZZapisu(tekst), Liczba::z(wartosc)) << tekst;
    EXPECT_TRUE(qv::ZapisLiczby(tekst)) << tekst;
  }
  // Its digits, leading zeros not counted before the point.
  for (const auto& [tekst, calych, poKropce] : std::initializer_list<std::tuple<const char*, int, int>>{
           {"007.50", 1, 2}, {"-0.01", 0, 2}, {"0", 0, 0}, {"1234", 4, 0}, {"-100000000000000.5", 15, 1}}) {
    const auto cyfry = qv::CyfryLiczbyZapisu(tekst);
    ASSERT_TRUE(cyfry) << tekst;
    EXPECT_EQ(cyfry->calych, calych) << tekst;
    EXPECT_EQ(cyfry->poKropce, poKropce) << tekst;
  }
  // The largest that holds: 38 digits, 18 of them decimals.
  for (const char* tekst : {"99999999999999999999999999999999999999", "-12345678901234567890.123456789012345678"}) {
    EXPECT_EQ(qv::LiczbaZZapisu(tekst), Liczba::z(tekst)) << tekst;
    EXPECT_TRUE(qv::ZapisLiczby(tekst)) << tekst;
  }
  for (const char* tekst : {"12,50", "1 000.00", "1e308", "NaN", "nan", "inf", "-inf", "", " 1", "1 ", "+5", ".5", "5.",
                            "-", "-.5", "1.2.3", "1.2x", "0x10", "\xd9\xa3", "0.1234567890123456789",
                            "99999999999999999999999999999999999999999", "999999999999999999999999999999999999999"}) {
    EXPECT_FALSE(qv::LiczbaZZapisu(tekst)) << '"' << tekst << '"';
    EXPECT_FALSE(qv::ZapisLiczby(tekst)) << '"' << tekst << '"';
  }
}

// Whole numbers of up to 18 digits are read on a path of their own, the rest by the general
// one: either way the same value, sign, decimals and refusals, on both sides of the hand-over.
TEST(Liczba, LiczbaZZapisuCalkowitaJakOgolna) {
  struct Przypadek {
    const char* tekst;
    const char* wartosc;  // the value's exact text; nullptr: refused
    int miejsc = 0;
  };
  for (const Przypadek& p : std::initializer_list<Przypadek>{
           {"0", "0"},
           {"-0", "0"},
           {"00", "0"},
           {"-000", "0"},
           {"7", "7"},
           {"-7", "-7"},
           {"007", "7"},
           {"-0012", "-12"},
           {"2147483648", "2147483648"},
           // the longest the whole-number path takes, and one digit more
           {"999999999999999999", "999999999999999999"},
           {"-999999999999999999", "-999999999999999999"},
           {"9999999999999999999", "9999999999999999999"},
           {"-9999999999999999999", "-9999999999999999999"},
           {"000000000000000001", "1"},
           {"0000000000000000001", "1"},
           {"-000000000000000000", "0"},
           {"1000000000000000000", "1000000000000000000"},
           {"10.50", "10.5", 1},
           {"-0.0", "0"},
           {"", nullptr},
           {"-", nullptr},
           {"--1", nullptr},
           {"1-", nullptr},
           {"-12a", nullptr},
           {"+1", nullptr},
           {"1.", nullptr},
       }) {
    const std::optional<Liczba> w = qv::LiczbaZZapisu(p.tekst);
    EXPECT_EQ(qv::ZapisLiczby(p.tekst), p.wartosc != nullptr) << '"' << p.tekst << '"';
    if (!p.wartosc) {
      EXPECT_FALSE(w) << '"' << p.tekst << '"';
      continue;
    }
    ASSERT_TRUE(w) << p.tekst;
    EXPECT_EQ(w->tekst(), p.wartosc) << p.tekst;
    EXPECT_EQ(w->miejsca(), p.miejsc) << p.tekst;
    EXPECT_EQ(w->ujemna(), p.wartosc[0] == '-') << p.tekst;
    // The general reading of the same text: the very same representation.
    EXPECT_EQ(*w, Liczba::z(p.tekst)) << p.tekst;
  }
}

// A number a person brings in is read whole, as they mean it, or not at all: a prefix read up to
// a space or a comma would be another number.
TEST(Liczba, LiczbaWpisanaCalaAlboZadna) {
  for (const auto& [tekst, wartosc] : std::initializer_list<std::pair<const char*, const char*>>{
           {"12 345", "12345"},
           {"12\u00A0345", "12345"},
           {"12\u202F345", "12345"},
           {"12\u2007345", "12345"},
           {"12 345,67", "12345.67"},
           {"1 000 000.5", "1000000.5"},
           {"-1 234,00", "-1234"},
           {"1234567,8", "1234567.8"},
           {" \u00A012 345,67\t\r\n", "12345.67"},
           {"0,05", "0.05"},
       }) {
    const auto l = qv::LiczbaWpisana(tekst);
    ASSERT_TRUE(l) << tekst;
    EXPECT_EQ(l->tekst(), wartosc) << tekst;
  }
  for (const char* tekst : {"", " ", "12 34", "1234 567", "12  345", "12 3456", "12a", "1e5",
                            "1.234,56", "12,", ",5", "12 345,6 7", "--5", "+5", "5-", "12\t345", "12\u200B345"}) {
    EXPECT_FALSE(qv::LiczbaWpisana(tekst)) << '"' << tekst << '"';
  }
}

TEST(Liczba, ParsujJestScisle) {
  EXPECT_EQ(Liczba::parsuj(" 12.50 "), 12.5_d);
  EXPECT_EQ(Liczba::parsuj("-0"), 0_d);
  for (const char* zly : {"", "1e3", "1,5", "12a", ".", "-", "1.2.3", "1 2"})
    EXPECT_FALSE(Liczba::parsuj(zly).has_value()) << zly;
  EXPECT_THROW(Liczba::z("x"), std::invalid_argument);
}

TEST(Liczba, BledyArytmetyki) {
  EXPECT_THROW(1_d / 0_d, std::domain_error);
  Liczba ogromna = Liczba::z("100000000000000000000000000000000000");
  EXPECT_THROW(ogromna * ogromna, std::overflow_error);
  EXPECT_THROW((Liczba::z("99999999999999999999.5")).naInt64(), std::overflow_error);
  EXPECT_EQ((-12.9_d).naInt64(), -12);
}

}  // namespace

namespace {

// Cases computed once with an arbitrary-precision decimal library; every line must agree to
// the last of the 18 decimals.
TEST(Liczba, ZgodnaZPrzypadkamiWzorcowymi) {
  std::ifstream plik(std::string(QV_TEST_DATA) + "/liczba_przypadki.txt");
  ASSERT_TRUE(plik) << "brak pliku z przypadkami";
  std::string linia;
  int sprawdzonych = 0;
  while (std::getline(plik, linia)) {
    if (linia.empty() || linia[0] == '#') continue;
    std::istringstream s(linia);
    std::string op, a, b, wynik;
    s >> op >> a >> b >> wynik;
    Liczba x = Liczba::z(a), oczekiwany = Liczba::z(wynik), faktyczny;
    if (op == "+") faktyczny = x + Liczba::z(b);
    else if (op == "-") faktyczny = x - Liczba::z(b);
    else if (op == "*") faktyczny = x * Liczba::z(b);
    else if (op == "/") faktyczny = x / Liczba::z(b);
    else faktyczny = qv::ZAOKRAGLIJ(x, std::stoi(b));
    EXPECT_EQ(faktyczny, oczekiwany) << linia;
    ++sprawdzonych;
  }
  EXPECT_GT(sprawdzonych, 0);
}

}  // namespace
