// The PIT/MIT calculation of a copy: the count of the filer's copies, expert mode, and the
// identification copy 1 shares with the set in both directions while later copies share only
// the identifier.
#include <gtest/gtest.h>

#include "SrodowiskoPitB.h"
#include "forms/engine/dane/FormularzDanePole.h"

namespace qv::test {
namespace {

class ObliczPitMITTest : public PitBTest {
 protected:
  void ZestawMIT(int kopii, int kopiiL = 0) {
    z->nPit36PitMIT[1] = kopii;
    z->nPit36LPitMIT[1] = kopiiL;
    Zestaw(1, 0, 0, kopiiL > 0);
  }
  FormularzDane& Mit(int nr, std::string_view doKtorego = "PIT36") { return Formularz(1, "PITMIT", nr, doKtorego); }
};

TEST_F(ObliczPitMITTest, PozycjeIPolaStrony) {
  ZestawMIT(1);
  FormularzDane& fd = Mit(1);
  EXPECT_EQ(fd.LiczbaPozycji(), 22);
  EXPECT_EQ(fd.PoleLiczbaSub(9), 5);
  EXPECT_EQ(fd.PoleLiczbaSub(10), 5);
  EXPECT_EQ(fd.Wpis(4, 1)->nPole, 5);
  // Block 2's name and number, then December as the page's last field.
  EXPECT_EQ(fd.Wpis(9, 2)->nPole, 12);
  EXPECT_EQ(fd.Wpis(10, 2)->nPole, 13);
  EXPECT_EQ(fd.Wpis(22, 1)->nPole, 31);
  // The status box is the office's and has no field.
  EXPECT_EQ(fd.Wpis(3, 1)->nSumator, kTylkoDane);
}

TEST_F(ObliczPitMITTest, LiczbaKopiiITrybEksperta) {
  ZestawMIT(2, 10);
  Mit(2).Oblicz();
  EXPECT_EQ(Mit(2).Pole(5), " 2");
  Mit(10, "PIT36L").Oblicz();
  EXPECT_EQ(Mit(10, "PIT36L").Pole(5), "10");
  z->UstawTrybEksperta(true);
  Wpisz(Mit(1), 5, "7");
  EXPECT_EQ(Mit(1).Pole(5), "7");
  z->UstawTrybEksperta(false);
  Mit(1).Oblicz();
  EXPECT_EQ(Mit(1).Pole(5), " 2");
}

TEST_F(ObliczPitMITTest, IdentyfikacjaPierwszejIDalszychKopii) {
  ZestawMIT(2);
  FormularzDane& k1 = Mit(1);
  FormularzDane& k2 = Mit(2);
  k1.Oblicz();
  k2.Oblicz();
  EXPECT_EQ(k1.Pole(6), "Kowalski");
  EXPECT_EQ(k1.Pole(4), "2025");
  EXPECT_EQ(k2.Pole(4), "2025");
  EXPECT_EQ(k2.Pole(1, 2), "5260250274");
  // Copy 2 shows no names unless typed.
  EXPECT_EQ(k2.Pole(6), "");
  // Copy 2's identifier goes into the set; its surname does not.
  k2.TSub(1, 2, "1060000062");
  k2.Oblicz(1, 2);
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::NIP), "1060000062");
  Wpisz(k2, 6, "Inny");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Kowalski");
  // Copy 1 with the PESEL chosen: the birth date from it, into the set.
  k1.TSub(1, 1, "1");
  k1.TSub(1, 3, "02270803624");
  k1.Oblicz(1, 3);
  EXPECT_EQ(k1.Pole(8), "08072002");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "08072002");
  // With the NIP chosen an edit of the identifier leaves the birth date alone.
  k1.TSub(1, 1, "0");
  Wpisz(k1, 8, "01012000");
  k1.TSub(1, 3, "80031512349");
  k1.Oblicz(1, 3);
  EXPECT_EQ(k1.Pole(8), "01012000");
}

}  // namespace
}  // namespace qv::test
