// Whole PIT-36 returns worked out by hand: one person, a joint couple, PIT/O and PIT/D
// deductions, the tax by the scale with the rate method, rounding to whole złoty, and the
// examples of the sections (the exempt-revenue limit chain, the split of the business row).
#include <gtest/gtest.h>

#include "SrodowiskoPit36.h"
#include "forms/pit36/oblicz/ObliczPit36.h"
#include "tests/pomocnicze/ModulyZastepcze.h"

using namespace qv;
using namespace qv::literaly;
using qv::test::L;
using qv::test::Pit36Test;
using qv::test::ZASTEPCZE;

namespace {

struct Oczekiwana {
  int pozycja;
  const char* wartosc;
};

void Sprawdz(const FormularzDane& fd, std::initializer_list<Oczekiwana> lista) {
  for (const auto& o : lista) EXPECT_EQ(fd.W(o.pozycja), Liczba::z(o.wartosc)) << "poz. " << o.pozycja;
}

// One person with employment, a mandate and other income, losses and contributions, PIT/O
// deductions from income and tax, PIT/D interest and housing deductions. The base 69 499.50
// rounds up to 69 500.
TEST_F(Pit36Test, JednaOsobaZPitOIPitD) {
  z->nPit36PitO[1] = 1;
  z->lPitD = true;
  z->UstawPitDGdzie(2);
  z->UstawPitDKogo(1);
  Zestaw(1);
  ZASTEPCZE().odliczeniaPitO = [](int osoba, int rodzaj, std::string_view kod) {
    EXPECT_EQ(kod, "PIT36");
    if (osoba != 1) return Liczba();
    return rodzaj == 0 ? 1000_d : 500_d;
  };
  ZASTEPCZE().odliczeniaPitD = [](int osoba, int rodzaj, int) {
    if (osoba != 1) return Liczba();
    return rodzaj == 0 ? 300_d : rodzaj == 1 ? 200_d : 100_d;
  };
  FormularzDane& fd = Pit36();
  fd.TSub(208, 2, "5000.50");
  WpiszWszystkie({{77, "60000"}, {78, "3000"}, {81, "4000"}, {98, "20000"}, {99, "4000"}, {102, "1800"},
                  {124, "5000"}, {206, "2000"}, {510, "12 345"}});
  Sprawdz(fd, {{79, "57000"},    {80, "0"},        {100, "16000"},   {126, "5000"},   {135, "85000"},
               {136, "7000"},    {137, "78000"},   {138, "5800"},    {208, "5000.50"}, {210, "70999.50"},
               {212, "1000"},    {228, "300"},     {232, "69699.50"}, {234, "200"},   {280, "69499.50"},
               {290, "69499.50"}, {292, "69499.50"}, {295, "69500"},  {296, "4740"},    {301, "4740"},
               {302, "500"},     {304, "4240"},    {305, "100"},     {306, "4140"},    {307, "5800"},
               {308, "0"},       {309, "1660"},    {419, "5800"},    {433, "0"},       {434, "0"},
               {435, "1660"},    {436, "1660"},    {511, "62.10"}});
  EXPECT_EQ(fd.Pole(6), "1");
  EXPECT_EQ(fd.Pole(10), "1");
  EXPECT_EQ(fd.Pole(510), "0000012345");
  EXPECT_EQ(fd.Pole(525), "1");
  EXPECT_EQ(fd.Pole(522), "1");
  // The business row takes nothing while no PIT/B or PIT/Z is in the program.
  for (int p : {87, 88, 89, 90, 92}) EXPECT_TRUE(fd.W(p).zero()) << p;
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

// Spouses filing jointly on their request: each column with its own income, contributions and
// PIT/O deductions; the base halved, the tax doubled.
TEST_F(Pit36Test, MalzonkowieWspolnie) {
  Zestaw(2);
  ZASTEPCZE().odliczeniaPitO = [](int osoba, int rodzaj, std::string_view) {
    return osoba == 2 ? (rodzaj == 0 ? 500_d : 300_d) : Liczba();
  };
  FormularzDane& fd = Pit36();
  fd.TSub(208, 2, "2000");
  fd.TSub(209, 2, "1000");
  WpiszWszystkie({{77, "100000"}, {78, "3000"}, {81, "9000"}, {139, "40000"}, {140, "3000"}, {143, "2000"}});
  EXPECT_EQ(fd.Pole(6), "2");
  Sprawdz(fd, {{137, "97000"}, {199, "37000"}, {200, "2000"}, {208, "2000"}, {209, "1000"}, {210, "95000"},
               {211, "36000"}, {213, "500"},   {233, "35500"}, {292, "130500"}, {295, "65250"}, {296, "8460"},
               {301, "8460"},  {303, "300"},   {304, "8160"},  {306, "8160"},   {307, "11000"}, {309, "2840"},
               {419, "11000"}, {435, "2840"},  {436, "2840"}});
  // A widow's or widower's filing is method 3 and halves the same way.
  z->nOpcjaWspolnegoRozliczania = Liczba(2);
  z->ObliczWszystko(1);
  EXPECT_EQ(fd.Pole(6), "3");
  EXPECT_EQ(fd.W(296), 8460_d);
}

// The tax of position 296 for the rows of the worked examples.
TEST_F(Pit36Test, PodatekWgSkaliIMetodaStopy) {
  Zestaw(1);
  struct {
    const char* sposob;
    const char* podstawa;
    const char* zagranica;
    const char* podatek;
  } przypadki[] = {
      {"1", "100000", "0", "8400.00"},     {"1", "100000", "50000", "13600.00"}, {"2", "200000", "0", "16800.00"},
      {"2", "200000", "60000", "21540.00"}, {"1", "20000", "0", "0.00"},         {"1", "0", "10000", "0.00"},
      {"4", "100004.60", "0", "0"},
  };
  FormularzDane& fd = Pit36();
  for (const auto& p : przypadki) {
    fd.T(6, p.sposob);
    fd.T(292, p.podstawa);
    fd.T(293, p.zagranica);
    const Liczba baza = std::string(p.sposob) == "1" ? L(p.podstawa) : L(p.podstawa) / Liczba(2);
    fd.P(295, ZAOKRAGLIJ(baza, 0));
    if (std::string(p.podstawa) == "100004.60") {
      EXPECT_EQ(fd.W(295), 50002_d);
      continue;
    }
    EXPECT_EQ(POLICZPIT36PODATEK(fd), L(p.podatek)) << p.sposob << " " << p.podstawa << " " << p.zagranica;
  }
}

// The whole calculation with foreign income typed into 293 (no PIT/ZG copy): the rate of
// 13.60 applies to the base.
TEST_F(Pit36Test, DochodZagranicznyPodnosiStope) {
  Zestaw(1);
  WpiszWszystkie({{124, "100000"}, {293, "50000"}});
  EXPECT_EQ(W(292), 100000_d);
  EXPECT_EQ(W(296), 13600_d);
  EXPECT_EQ(W(306), 13600_d);
  EXPECT_EQ(W(433), 13600_d);
  EXPECT_EQ(W(511), 0_d);
}

TEST_F(Pit36Test, LimitPrzychodowZwolnionychDzielonyWKolejnosci) {
  Zestaw(1);
  WpiszWszystkie({{67, "60000"}, {69, "30000"}, {71, "10000"}, {68, "90000"}, {70, "100"}});
  EXPECT_EQ(W(67), 60000_d);
  EXPECT_EQ(W(69), 25528_d);
  EXPECT_TRUE(W(71).zero());
  EXPECT_EQ(Pole(71), "10000");  // the typed amount stays
  EXPECT_EQ(W(68), 85528_d);
  EXPECT_TRUE(W(70).zero());
}

// Row 3 of the second column of a one-person return, typed: the income split between 151 and
// 154 never exceeds the row's income.
TEST_F(Pit36Test, PodzialWiersza3) {
  Zestaw(1);
  WpiszWszystkie({{149, "100000"}, {150, "40000"}});
  Wpisz(154, "70000");
  EXPECT_EQ(W(154), 60000_d);
  EXPECT_TRUE(W(151).zero());
  Wpisz(151, "10000");
  EXPECT_EQ(W(151), 10000_d);
  EXPECT_EQ(W(154), 50000_d);
  EXPECT_EQ(W(199), 60000_d);
  // Costs above revenue: no income in either cell, the loss takes the difference.
  Wpisz(150, "120000");
  EXPECT_TRUE(W(151).zero());
  EXPECT_TRUE(W(154).zero());
  EXPECT_EQ(W(152), 20000_d);
}

// Losses and contributions are held to the income; the business reliefs to the business
// income, also above what the losses leave.
TEST_F(Pit36Test, LimityStratSkladekIUlg) {
  Zestaw(1);
  FormularzDane& fd = Pit36();
  fd.TSub(208, 2, "1000");
  WpiszWszystkie({{124, "10000"}, {206, "12000"}, {216, "500"}});
  EXPECT_EQ(W(206), 10000_d);
  EXPECT_TRUE(W(208).zero());
  EXPECT_TRUE(W(210).zero());
  EXPECT_TRUE(W(216).zero());  // no business income
  EXPECT_TRUE(W(232).zero());
}

TEST_F(Pit36Test, RozliczenieZwrotUlgiNaDzieciIPodatkiZryczaltowane) {
  Zestaw(1);
  WpiszWszystkie({{124, "50000"}, {421, "100.40"}, {423, "300"}, {425, "500"}, {437, "10.50"}, {414, "100"}});
  // Tax 50 000 x 12 % - 3 600 = 2 400; 421 to whole złoty; 425 limited by 423, nothing left.
  EXPECT_EQ(W(306), 2400_d);
  EXPECT_EQ(W(421), 100_d);
  EXPECT_EQ(W(425), 300_d);
  EXPECT_TRUE(W(427).zero());
  EXPECT_EQ(W(433), 2500_d);
  EXPECT_EQ(W(437), 11_d);
  EXPECT_TRUE(W(418).zero());  // no PIT/O: no child relief left over
  EXPECT_EQ(W(511), 0_d);
}

TEST_F(Pit36Test, TabeleZaliczekSumujaMiesiace) {
  Zestaw(1);
  WpiszWszystkie({{310, "100"}, {315, "50"}, {334, "10"}, {339, "5"}, {328, "1000"}, {355, "200"}});
  EXPECT_EQ(W(340), 165_d);
  EXPECT_EQ(W(361), 1200_d);
  // Advances paid (row 4) count in 419.
  EXPECT_EQ(W(419), 1200_d);
}

}  // namespace
