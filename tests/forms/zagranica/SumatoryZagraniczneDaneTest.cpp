// What the foreign-income sheets keep in a return's data: the inputs declared on the main
// position, the stores' arithmetic, and the refusal of a target that is not as a sheet needs it.
#include <gtest/gtest.h>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"
#include "platform/core/StanPubliczny.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv {
namespace {

class SumatoryZagraniczneDane : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanPubliczny();
    // A return of positions 1 to 40, each a field of page 1; the sheets' inputs as a test
    // declares them.
    ModulFormularza m = qv::test::WierszZastepczy("PIT38");
    m.Inicjalizuj = [](FormularzDane& fd) {
      fd.UstalLiczbePol(40);
      for (int p = 1; p <= 40; ++p) fd.DodajPole(p, 1, p);
    };
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
    fd = std::make_unique<FormularzDane>(nullptr, 1, "PIT38");
  }
  void TearDown() override {
    fd.reset();
    ResetujStanPubliczny();
  }
  std::unique_ptr<FormularzDane> fd;
};

TEST_F(SumatoryZagraniczneDane, WejsciaNaPozycjiGlownej) {
  const std::pair<int, int> rodzaje[] = {{99, 12}, {98, 6}, {97, 2}, {96, 2}, {95, 0}};
  for (auto [rodzaj, pol] : rodzaje) EXPECT_EQ(PolSumatoraZagranicznego(rodzaj), pol) << rodzaj;
  DodajPolaSumatoraZagranicznego(*fd, 20, 99);
  ASSERT_EQ(fd->PoleLiczbaSub(20), 13);
  for (int k = 1; k <= 12; ++k) {
    const FormularzDanePole& w = *fd->Wpis(20, k + 1);
    EXPECT_EQ(w.nSumator, 99);
    EXPECT_EQ(w.nPole, k);
    EXPECT_EQ(w.nIlMPPrzecinku, 2);
  }
  // A page field is never found in place of the field a page shows.
  EXPECT_EQ(fd->ZnajdzNrPola(1, 30), 30);
  EXPECT_EQ(fd->ZnajdzNrPola(1, 12), 12);
}

TEST_F(SumatoryZagraniczneDane, CelMusiBycTakiJakArkusz) {
  EXPECT_FALSE(CelSumatoraZgodny(*fd, 99, 20, 1));  // no inputs declared
  DodajPolaSumatoraZagranicznego(*fd, 20, 99);
  EXPECT_TRUE(CelSumatoraZgodny(*fd, 99, 20, 1));
  DodajPolaSumatoraZagranicznego(*fd, 40, 99);
  EXPECT_FALSE(CelSumatoraZgodny(*fd, 99, 40, 1));  // P + S beyond the positions
  EXPECT_FALSE(CelSumatoraZgodny(*fd, 98, 20, 1));  // inputs of another sheet
  // Five inputs where PitX2_98 keeps six: refused, and nothing is written anywhere.
  for (int k = 1; k <= 5; ++k) fd->DodajPole(34, 0, k, 2, 98);
  fd->T(35, "77");
  EXPECT_FALSE(CelSumatoraZgodny(*fd, 98, 34, 1));
  EXPECT_FALSE(ZapiszPitX2_98(*fd, 34, 1, {"1000", "700", "133", "133", "300", "300"}));
  EXPECT_EQ(fd->Pole(35), "77");
  EXPECT_EQ(fd->Pole(34, 2), "");
  fd->DodajPole(34, 0, 6, 2, 98);
  EXPECT_TRUE(CelSumatoraZgodny(*fd, 98, 34, 1));
  EXPECT_FALSE(CelSumatoraZgodny(*fd, 98, 34, 3));  // P + 3S beyond the positions
  EXPECT_FALSE(ZapiszPitX2(*fd, 34, 1, TresciSumatora(12, "1")));
  EXPECT_EQ(fd->Pole(34), "");
}

TEST_F(SumatoryZagraniczneDane, Zapisy) {
  DodajPolaSumatoraZagranicznego(*fd, 20, 99);
  // Line A 1 000 (limited 700, 200 paid), line B 500 (limited 500, 100 paid).
  ASSERT_TRUE(ZapiszPitX2(*fd, 20, 2, {"1000", "500", "700", "133", "200", "500", "95", "100", "300", "", "", ""}));
  EXPECT_EQ(fd->Pole(20), "285.00");
  EXPECT_EQ(fd->Pole(22), "228.00");  // 133 + 95: each part's tax at most 19 % of it
  EXPECT_EQ(fd->Pole(20, 13), "");
  EXPECT_EQ(fd->Pole(20, 2), "1000");

  DodajPolaSumatoraZagranicznego(*fd, 34, 98);
  fd->T(33, "1000.40");
  ASSERT_TRUE(ZapiszPitX2_98(*fd, 34, 1, {"1000", "700", "133", "250", "300", "0"}));
  EXPECT_EQ(fd->Pole(34), "133.00");
  EXPECT_EQ(fd->Pole(35), "0.00");
  EXPECT_EQ(fd->Pole(36), "867.00");
  EXPECT_EQ(fd->Pole(37), "0.00");
  fd->T(33, "100");
  ASSERT_TRUE(ZapiszPitX2_98(*fd, 34, 1, {"1000", "700", "133", "250", "300", "0"}));
  EXPECT_EQ(fd->Pole(36), "0.00");
  EXPECT_EQ(fd->Pole(37), "33.00");

  // PitX1 on a position with room for one input: the first kept, the sum written all the same.
  fd->DodajPole(10, 0, 1, 2, 97);
  ZapiszPitX1(*fd, 10, {"123.45", "67.89"});
  EXPECT_EQ(fd->Pole(10), "191.45");
  EXPECT_EQ(fd->Pole(10, 2), "123.45");
  EXPECT_EQ(fd->PoleLiczbaSub(10), 2);

  DodajPolaSumatoraZagranicznego(*fd, 27, 96);
  ZapiszDochodZagranica(*fd, 27, {"1000", "250.50"});
  EXPECT_EQ(fd->Pole(27), "749.50");
  ZapiszDochodZagranica(*fd, 27, {"1000", "1200"});
  EXPECT_EQ(fd->Pole(27), "0.00");
  EXPECT_EQ(fd->Pole(27, 3), "1200");
}

TEST(SumatoryZagraniczneZaokraglenia, GroszeIZlote) {
  EXPECT_EQ(PITX2ZAOKRAGLIJDOZLOTOWKI(Liczba::z("867.50")), Liczba(868));
  EXPECT_EQ(PITX2ZAOKRAGLIJDOZLOTOWKI(Liczba::z("867.49")), Liczba(867));
  EXPECT_EQ(PITX2ZAOKRAGLIJ(Liczba::z("0.125")), Liczba::z("0.13"));
  EXPECT_EQ(PITX2LIMITUJ(Liczba(5), Liczba(3)), Liczba(3));
  // The pkt 1-3 tax goes up to the next grosz, and stays when it is a whole grosz.
  EXPECT_EQ(PodatekPitX2Pkt1do3(Liczba::z("1000.01")), Liczba::z("190.01"));
  EXPECT_EQ(PodatekPitX2Pkt1do3(Liczba::z("1000")), Liczba::z("190"));
  EXPECT_EQ(PodatekPitX2Pkt1do3(Liczba::z("0.05")), Liczba::z("0.01"));
  // The other 19 % (the pkt 4-5 tax, the credit's limit) to the nearest grosz, half away from
  // zero: 0.095 up, 0.0019 down.
  EXPECT_EQ(Podatek19PitX2(Liczba::z("0.50")), Liczba::z("0.10"));
  EXPECT_EQ(Podatek19PitX2(Liczba::z("0.01")), Liczba());
  EXPECT_EQ(Podatek19PitX2(Liczba::z("1000.01")), Liczba::z("190.00"));
}

// The tax the returns carry on from the sheets: the part on interest and discount (art. 30a
// ust. 1 pkt 1-3) in grosze, the rest in whole złoty; typed without the lines, whole złoty,
// half up, never below 0.
TEST_F(SumatoryZagraniczneDane, PodatekOdsetekWGroszach) {
  DodajPolaSumatoraZagranicznego(*fd, 20, 99);
  DodajPolaSumatoraZagranicznego(*fd, 10, 97);
  const struct {
    const char *podatek, *odliczenie, *wynik;
  } wpisane[] = {{"285.00", "132.50", "153"}, {"285.00", "132.51", "152"}, {"100", "190", "0"}, {"7.98", "", "8"}};
  for (const auto& p : wpisane) {
    fd->T(20, p.podatek);
    fd->T(22, p.odliczenie);
    EXPECT_EQ(PodatekPoOdliczeniuPitX2(*fd, 20, 2).tekst(), Liczba::z(p.wynik).tekst()) << p.podatek;
  }
  const struct {
    TresciSumatora linie;
    const char* wynik;
  } arkusze[] = {
      // Interest of 42.00: 7.98 to the grosz.
      {{"42", "", "", "", "", "", "", "", "", "", "", ""}, "7.98"},
      // Interest of 63.05 (11.9795, up to 11.98) beside dividends of 1 000 (190) with 150 paid
      // abroad on them: 11.98 + (190 - 150) = 51.98.
      {{"63.05", "1000", "", "", "", "1000", "190", "150", "", "", "", ""}, "51.98"},
      // Interest of 1 000, 700 of it limited, 200 paid there (credit 133): 190 - 133 = 57 in
      // grosze, with dividends of 500.50 (95.10) and nothing paid on them: 57 + 95 = 152.
      {{"1000", "500.50", "700", "133", "200", "", "", "", "300", "", "", ""}, "152.00"},
  };
  for (const auto& a : arkusze) {
    ASSERT_TRUE(ZapiszPitX2(*fd, 20, 2, a.linie));
    EXPECT_EQ(PodatekPoOdliczeniuPitX2(*fd, 20, 2).tekst(), Liczba::z(a.wynik).tekst()) << a.linie[0];
  }
  // PitX1: 7.98 of interest tax alone stays 7.98; beside 67.89 of other tax, 7.98 + 68.
  ZapiszPitX1(*fd, 10, {"7.98", ""});
  EXPECT_EQ(PodatekPitX1(*fd, 10).tekst(), Liczba::z("7.98").tekst());
  ZapiszPitX1(*fd, 10, {"7.98", "67.89"});
  EXPECT_EQ(PodatekPitX1(*fd, 10).tekst(), Liczba::z("75.98").tekst());
  // Typed without lines: whole złoty.
  ZapiszPitX1(*fd, 10, {"", ""});
  fd->T(10, "7.98");
  EXPECT_EQ(PodatekPitX1(*fd, 10).tekst(), Liczba(8).tekst());
}

}  // namespace
}  // namespace qv
