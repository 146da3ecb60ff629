// The PIT-2K calculation: identification exchanged with the set, the default investment
// kind and the year corrections, expert mode.
#include <gtest/gtest.h>

#include "SrodowiskoPitD.h"

namespace qv::test {
namespace {

using ObliczPit2K = PitDTest;

TEST_F(ObliczPit2K, NowyPit2KZDanychOsobowych) {
  Zestaw({.sklada = 1, .pit37_1 = true, .pit2K = true});
  Osoba(1, "Kowalski", "Jan", "1234563218");
  Osoba(2, "Kowalska", "Anna", "5260250274");
  z->DaneOsobowe(1, DanaOsoby::OsobaPodpisujaca) = "pełnomocnik";
  Pit2K().T(6, "stare");
  Pit2K().Oblicz();
  EXPECT_EQ(Pit2K().Pole(1, 2), "1234563218");
  EXPECT_EQ(Pit2K().Pole(3), "Kowalski");
  EXPECT_EQ(Pit2K().Pole(16), "pełnomocnik");
  EXPECT_EQ(Pit2K().Pole(6), "");
  EXPECT_EQ(Pit2K().Pole(2, 2), "");
  EXPECT_EQ(Pit2K().Pole(9, 1), "1");
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(Pit2K().Pole(9, k), "");
  for (int p : {10, 11, 12, 13, 14, 15}) EXPECT_EQ(Pit2K().Pole(p), "") << p;
}

TEST_F(ObliczPit2K, PoprawkiLat) {
  struct Przypadek {
    const char *start, *koniec, *kredyt;
    const char *startPo, *koniecPo, *kredytPo;
  };
  const Przypadek przypadki[] = {
      {"1985", "", "", "1990", "2002", ""},
      {"2004", "2003", "", "2004", "2004.00", ""},
      {"", "1999", "", "", "2002", ""},
      {"", "", "2001", "", "", "2002"},
      {"", "", "2007", "", "", "2006"},
      {"2003", "2005", "2004", "2003", "2005", "2004"},
  };
  Zestaw({.sklada = 1, .pit37_1 = true, .pit2K = true});
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.start) + "/" + p.koniec + "/" + p.kredyt);
    Pit2K().T(12, p.start);
    Pit2K().T(13, p.koniec);
    Pit2K().T(14, p.kredyt);
    Pit2K().Oblicz(12);
    EXPECT_EQ(Pit2K().Pole(12), p.startPo);
    EXPECT_EQ(Pit2K().Pole(13), p.koniecPo);
    EXPECT_EQ(Pit2K().Pole(14), p.kredytPo);
  }
  // Expert mode keeps the entries as they are.
  z->UstawTrybEksperta(true);
  Pit2K().T(12, "1985");
  Pit2K().T(14, "2010");
  for (int k = 1; k <= 4; ++k) Pit2K().TSub(9, k, "0");
  Pit2K().Oblicz(12);
  EXPECT_EQ(Pit2K().Pole(12), "1985");
  EXPECT_EQ(Pit2K().Pole(14), "2010");
  EXPECT_EQ(Pit2K().Pole(9, 1), "0");
}

TEST_F(ObliczPit2K, EdycjaDoZestawienia) {
  Zestaw({.sklada = 2, .pit37_1 = true, .pit2K = true, .kogo = 2});
  Osoba(2, "Kowalska", "Anna", "5260250274");
  Pit2K().TSub(1, 1, "1");
  Wpisz(Pit2K(), 1, "02270803624", 3);
  EXPECT_EQ(Pit2K().Pole(5), "08072002");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "08072002");
  // A PESEL that holds no date keeps the birth date, here and in the set.
  Wpisz(Pit2K(), 1, "99999999999", 3);
  EXPECT_EQ(Pit2K().Pole(5), "08072002");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "08072002");
  Wpisz(Pit2K(), 1, "02270803624", 3);
  komunikaty->wyczysc();
  Pit2K().T(6, "Nowakowa");
  Wpisz(Pit2K(), 12, "2003");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Kowalska");  // person 2 only from its own positions
  Wpisz(Pit2K(), 7, "Ewa");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Nowakowa");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Imie), "Ewa");
  Wpisz(Pit2K(), 16, "Jan Pełnomocny");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::OsobaPodpisujaca), "Jan Pełnomocny");
  // A whole recomputation validates nothing and the taxpayer stays person 1.
  z->DaneOsobowe(1, DanaOsoby::NIP) = "123";
  Pit2K().Oblicz();
  EXPECT_TRUE(komunikaty->wpisy().empty());
  EXPECT_EQ(Pit2K().Pole(1, 2), "123");
  // A bad NIP typed in brings the notice and stays.
  Pit2K().TSub(1, 1, "0");
  Wpisz(Pit2K(), 1, "123", 2);
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(Pit2K().Pole(1, 2), "123");
}

}  // namespace
}  // namespace qv::test
