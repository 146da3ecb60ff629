// The contract between the PIT/O copies and their main returns.
#include <gtest/gtest.h>

#include "SrodowiskoPitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/dane/StanSilnika.h"

namespace qv::test {
namespace {

using UslugiPitOTest = PitOTest;

TEST_F(UslugiPitOTest, BezPitONieMaOdliczen) {
  Zloz("PIT37", 1, 0);
  Zbuduj(2);
  for (int osoba : {0, 1, 2})
    for (int rodzaj : {0, 1}) EXPECT_TRUE(pito::ODLICZENIAPITO(*z, osoba, rodzaj, "PIT37").zero());
  EXPECT_TRUE(pito::LIMITNADZIECIPOLICZPITO(*z, 1, "PIT37").zero());
  EXPECT_TRUE(pito::WPISANEODLICZENIEZTYTULUDZIECIPITO(*z, 1, "PIT37").zero());
}

// Copy 1 on screen is read as it stands (a form on screen is never recomputed from here).
TEST_F(UslugiPitOTest, WspolnieObieKolumnyZKopii1Podatnika) {
  Zloz("PIT37", 1, 2);
  Zbuduj(2);
  FormularzDane& k1 = PitO(1);
  FormularzDane& k2 = PitO(2);
  STAN().UstawAktywnyFormularzDane(&k1);
  k1.P(42, L("100"));
  k1.P(43, L("200"));
  k1.P(57, L("300"));
  k1.P(58, L("400"));
  k2.P(43, L("999"));
  k2.P(58, L("999"));
  EXPECT_EQ(pito::ODLICZENIAPITO(*z, 1, 0, "PIT37"), L("100"));
  EXPECT_EQ(pito::ODLICZENIAPITO(*z, 2, 0, "PIT37"), L("200"));
  EXPECT_EQ(pito::ODLICZENIAPITO(*z, 1, 1, "PIT37"), L("300"));
  EXPECT_EQ(pito::ODLICZENIAPITO(*z, 2, 5, "PIT37"), L("400"));  // any kind but 0 is from tax
  EXPECT_TRUE(pito::ODLICZENIAPITO(*z, 2, 0, "PIT36").zero());
}

TEST_F(UslugiPitOTest, OsobnoKazdyZeSwojejKopii) {
  Zloz("PIT37", 1, 1);
  Zloz("PIT37", 2, 1);
  Zbuduj(3);
  FormularzDane& malz = PitO(1, "PIT37", 2);
  STAN().UstawAktywnyFormularzDane(&malz);
  malz.P(42, L("150"));
  malz.P(50, L("75"));
  malz.P(51, L("999"));
  EXPECT_EQ(pito::ODLICZENIAPITO(*z, 2, 0, "PIT37"), L("150"));
  EXPECT_EQ(pito::WPISANEODLICZENIEZTYTULUDZIECIPITO(*z, 2, "PIT37"), L("75"));
}

// The main return's tax is taken by the part C rows 1 and 2 in turn: 1000 - 300 leaves 700
// for position 45, nothing for 46 and 47.
TEST_F(UslugiPitOTest, LimitNaDzieciPoRzedach1I2) {
  Zloz("PIT37", 1, 1);
  Zloz("PIT38", 1, 0);
  Zbuduj(2);
  FormularzDane& g = Glowny();
  g.P(134, L("600"));
  g.P(136, L("400"));
  EXPECT_EQ(pito::LIMITZPODATKUPITO(z.get(), 1, "PIT37"), L("1000"));
  EXPECT_TRUE(pito::LIMITZPODATKUPITO(z.get(), 1, "PIT38").zero());
  EXPECT_TRUE(pito::LIMITZPODATKUPITO(nullptr, 1, "PIT37").zero());
  FormularzDane& k = PitO();
  k.P(44, L("300"));
  k.P(45, L("900"));
  EXPECT_TRUE(pito::LIMITNADZIECIPOLICZPITO(*z, 1, "PIT37").zero());
  EXPECT_EQ(k.Wpis(44)->cOgraniczenie, "1000.00");
  EXPECT_EQ(k.Wpis(45)->cOgraniczenie, "700.00");
  EXPECT_EQ(k.Wpis(46)->cOgraniczenie, "0.00");
  EXPECT_EQ(k.Wpis(47)->cOgraniczenie, "0.00");
  EXPECT_EQ(k.W(45), L("700"));
  // No joint mapping here: filer 2 has neither a main return nor a copy of his own.
  EXPECT_TRUE(pito::LIMITZPODATKUPITO(z.get(), 2, "PIT37").zero());
  EXPECT_TRUE(pito::LIMITNADZIECIPOLICZPITO(*z, 2, "PIT37").zero());
}

TEST_F(UslugiPitOTest, ZbieraKopieTejSamejOsobyIZeznania) {
  Zloz("PIT37", 1, 3);
  Zloz("PIT28", 1, 1);
  Zbuduj(1);
  std::vector<FormularzDane*> kopie;
  pito::ZBIERZZALICZNIKIPITO(PitO(2), kopie);
  ASSERT_EQ(kopie.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kopie[static_cast<std::size_t>(i)], &PitO(i + 1));
  FormularzDane bez(z.get(), 1, "PITO", 1, std::string());
  kopie.clear();
  pito::ZBIERZZALICZNIKIPITO(bez, kopie);
  EXPECT_TRUE(kopie.empty());
}

TEST_F(UslugiPitOTest, PodliczenieGlownegoPit28) {
  Zloz("PIT28", 1, 1);
  Zbuduj(1);
  int uzupelnien = 0, obliczen = 0;
  UzupelnieniePit28() = [&](FormularzZestawienie&, int kto) {
    EXPECT_EQ(kto, 1);
    ++uzupelnien;
  };
  FormularzDane& g = Glowny("PIT28");
  g.bOblicz = [&](FormularzDane&, int, int, bool) { ++obliczen; };
  pito::PODLICZGLOWNYDLAPITO(1, "PIT28");
  EXPECT_EQ(uzupelnien, 1);
  EXPECT_EQ(obliczen, 1);
  STAN().UstawAktywnyFormularzDane(&g);
  pito::PODLICZGLOWNYDLAPITO(1, "PIT28");
  EXPECT_EQ(uzupelnien, 2);
  EXPECT_EQ(obliczen, 1);
}

// The deductions reach PIT-37 through PIT/O's module row.
TEST_F(UslugiPitOTest, Pit37CzytaPrzezWierszModulu) {
  Zloz("PIT37", 1, 1);
  Zbuduj(1);
  DochodPit37("50000.00");
  Wpisz(PitO(), 21, "1234.56");
  Glowny().Oblicz();
  EXPECT_EQ(Glowny().W(128), L("1234.56"));
}

}  // namespace
}  // namespace qv::test
