// The contract between the PIT/O copies and their main returns.
#include <gtest/gtest.h>

#include "SrodowiskoPitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/engine/dane/ModulyFormularzy.h"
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

// Copy 1 being recomputed as a whole is read as it stands (it is the one asking).
TEST_F(UslugiPitOTest, WspolnieObieKolumnyZKopii1Podatnika) {
  Zloz("PIT37", 1, 2);
  Zbuduj(2);
  FormularzDane& k1 = PitO(1);
  FormularzDane& k2 = PitO(2);
  k1.lUaktualniany = true;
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
  malz.lUaktualniany = true;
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

// The tax comes from the return's row, whichever position holds it; a return that takes a
// PIT/O and offers none is a fault of its row, never a zero limit.
TEST_F(UslugiPitOTest, PodatekDoUlgZWierszaZeznania) {
  Zloz("PIT36", 1, 1);
  Zbuduj(1);
  Glowny("PIT36").P(301, L("500"));
  Glowny("PIT36").P(5, L("70"));
  EXPECT_EQ(pito::LIMITZPODATKUPITO(z.get(), 1, "PIT36"), L("500"));
  RejestrModulow& r = RejestrModulow::Instancja();
  const ModulFormularza wiersz = *r.Znajdz("PIT36");
  auto podmien = [&](std::function<Liczba(const FormularzDane&)> podatek) {
    ModulFormularza m = wiersz;
    m.dlaZalacznikow.podatekDoUlg = std::move(podatek);
    r.Wyrejestruj("PIT36");
    r.Zarejestruj(std::move(m));
  };
  podmien([](const FormularzDane& fd) { return fd.W(5); });
  EXPECT_EQ(pito::LIMITZPODATKUPITO(z.get(), 1, "PIT36"), L("70"));
  podmien(nullptr);
  EXPECT_THROW(pito::LIMITZPODATKUPITO(z.get(), 1, "PIT36"), BladWewnetrzny);
  r.Wyrejestruj("PIT36");
  r.Zarejestruj(wiersz);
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
  bool pytaZWnetrza = false;
  g.bOblicz = [&](FormularzDane&, int, int, bool) {
    ++obliczen;
    if (pytaZWnetrza) pito::PODLICZGLOWNYDLAPITO(*z, 1, "PIT28");
  };
  pito::PODLICZGLOWNYDLAPITO(*z, 1, "PIT28");
  EXPECT_EQ(uzupelnien, 1);
  EXPECT_EQ(obliczen, 1);
  // The return on screen is recomputed all the same: the window does not count.
  STAN().UstawAktywnyFormularzDane(&g);
  pito::PODLICZGLOWNYDLAPITO(*z, 1, "PIT28");
  EXPECT_EQ(uzupelnien, 2);
  EXPECT_EQ(obliczen, 2);
  // Asked from inside its own calculation, the return is not computed again within itself.
  pytaZWnetrza = true;
  pito::PODLICZGLOWNYDLAPITO(*z, 1, "PIT28");
  EXPECT_EQ(uzupelnien, 4);
  EXPECT_EQ(obliczen, 3);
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
