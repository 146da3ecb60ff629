// The PIT/D calculation: identification shared with the set, the split of the three groups
// by return and by spouse, the housing-savings cap, expert mode.
#include <gtest/gtest.h>

#include "SrodowiskoPitD.h"
#include "forms/engine/dane/StanSilnika.h"

namespace qv::test {
namespace {

using ObliczPitD = PitDTest;

// One person files PIT-28 and PIT-37: the return the PIT/D is filed with takes the total, less
// the part entered for the other one; the other part is a part, never the whole.
TEST_F(ObliczPitD, PodzialMiedzyRodzajeZeznan) {
  struct Przypadek {
    const char* opis;
    int gdzie;
    int nazwana, inna;  // the named return's column and the other's
    const char* zeznanie;
  };
  for (const Przypadek& p : {Przypadek{"PIT/D przy PIT-37", 3, 12, 11, "PIT-37"},
                             Przypadek{"PIT/D przy PIT-28", 1, 11, 12, "PIT-28"}}) {
    SCOPED_TRACE(p.opis);
    Zestaw({.sklada = 1, .pit28_1 = true, .pit37_1 = true, .gdzie = p.gdzie});
    komunikaty->wyczysc();
    PitD().T(10, "1000.00");
    PitD().Oblicz();
    EXPECT_EQ(PitD().W(p.nazwana), L("1000"));
    EXPECT_EQ(PitD().W(p.inna), Liczba());
    Wpisz(PitD(), p.inna, "300");
    EXPECT_EQ(PitD().W(p.inna), L("300"));
    EXPECT_EQ(PitD().W(p.nazwana), L("700"));
    EXPECT_TRUE(komunikaty->wpisy().empty());
    // The whole (or more) typed for the other return is not a part: it is removed, and said.
    Wpisz(PitD(), p.inna, "1500");
    EXPECT_EQ(PitD().W(p.inna), Liczba());
    EXPECT_EQ(PitD().W(p.nazwana), L("1000"));
    ASSERT_EQ(komunikaty->wpisy().size(), 1u);
    EXPECT_EQ(komunikaty->wpisy()[0].tekst,
              "PIT/D jest dołączony do zeznania " + std::string(p.zeznanie) +
                  ", więc to zeznanie odlicza całą kwotę 1 000,00 zł.\r\nW poz. " + std::to_string(p.inna) +
                  " wpisuje się tylko część, której ono nie odliczy; kwota z poz. " + std::to_string(p.inna) +
                  " została usunięta.");
    // The named part typed keeps its value; the other takes the rest.
    Wpisz(PitD(), p.nazwana, "250");
    EXPECT_EQ(PitD().W(p.nazwana), L("250"));
    EXPECT_EQ(PitD().W(p.inna), L("750"));
    // A whole total the other column holds from before (a set computed when the PIT/D went
    // elsewhere) goes to the named return on the next computation.
    PitD().T(p.inna, "1000.00");
    PitD().Oblicz();
    EXPECT_EQ(PitD().W(p.nazwana), L("1000"));
    EXPECT_EQ(PitD().W(p.inna), Liczba());
  }
}

TEST_F(ObliczPitD, JedenRodzajZeznaniaBierzeCalosc) {
  struct Przypadek {
    Sklad s;
    int calosc, zero;
  };
  for (const Przypadek& p : {Przypadek{{.sklada = 1, .pit28_1 = true, .gdzie = 1}, 1, 2},
                             Przypadek{{.sklada = 1, .pit37_1 = true}, 2, 1}}) {
    Zestaw(p.s);
    PitD().T(10, "100.00");
    PitD().T(18, "200.00");
    PitD().T(27, "300.00");
    PitD().T(12, "55.00");
    PitD().T(11, "55.00");
    PitD().Oblicz();
    for (int b : {10, 20, 29}) {
      EXPECT_EQ(PitD().W(b + p.calosc), PitD().W(b)) << b;
      EXPECT_EQ(PitD().W(b + p.zero), Liczba()) << b;
      // No request outside separate filing: every request column is 0.
      for (int k = 3; k <= 6; ++k) EXPECT_EQ(PitD().W(b + k), Liczba()) << b + k;
    }
  }
}

TEST_F(ObliczPitD, WniosekMalzonkow) {
  // Both file PIT-37 separately: both columns are open; with nothing entered the carrier's
  // column takes the whole part.
  Zestaw({.sklada = 3, .pit37_1 = true, .pit37_2 = true});
  PitD().T(18, "1000.00");
  PitD().Oblicz();
  EXPECT_EQ(PitD().Pole(22), "1000.00");
  EXPECT_EQ(PitD().Pole(25), "1000.00");
  EXPECT_EQ(PitD().W(26), Liczba());
  Wpisz(PitD(), 25, "400");
  EXPECT_EQ(PitD().Pole(26), "600.00");
  Wpisz(PitD(), 26, "1200");
  EXPECT_EQ(PitD().W(26), L("1000"));
  EXPECT_EQ(PitD().W(25), Liczba());

  // Only the other spouse files PIT-37: everything goes to the "małżonek" column.
  Zestaw({.sklada = 3, .pit28_1 = true, .pit37_2 = true, .gdzie = 1});
  PitD().T(10, "500.00");
  PitD().T(11, "200.00");
  PitD().Oblicz(11);
  EXPECT_EQ(PitD().W(13), L("200"));
  EXPECT_EQ(PitD().W(14), Liczba());
  EXPECT_EQ(PitD().W(15), Liczba());
  EXPECT_EQ(PitD().W(16), L("300"));
}

TEST_F(ObliczPitD, OszczednosciMieszkanioweISumy) {
  Zestaw({.sklada = 1, .pit37_1 = true});
  STAN().UstawPOKAZUJ_INFORMACJE(true);
  PitD().T(27, "12000");
  PitD().T(28, "500");
  PitD().T(18, "5000.50");
  PitD().T(19, "0.25");
  PitD().Oblicz();
  EXPECT_EQ(PitD().Pole(27), "12000");
  EXPECT_EQ(PitD().W(27), L("11340"));
  EXPECT_EQ(PitD().Pole(29), "11840.00");
  EXPECT_EQ(PitD().Pole(20), "5000.75");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_NE(komunikaty->wpisy()[0].tekst.find("nie więcej niż 11 340 zł"), std::string::npos);
  EXPECT_NE(komunikaty->wpisy()[0].tekst.find("Informację tę możesz wyłączyć w menu Opcje."), std::string::npos);
  // Up to the cap no notice.
  komunikaty->wyczysc();
  Wpisz(PitD(), 27, "11340");
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

TEST_F(ObliczPitD, IdentyfikacjaZawszeOsoba1IOsoba2) {
  Zestaw({.sklada = 3, .pit37_1 = true, .pit37_2 = true, .kogo = 2});
  Osoba(1, "Kowalski", "Jan", "1234563218");
  Osoba(2, "Kowalska", "Anna", "5260250274");
  z->cRok = "2025";
  PitD().Oblicz();
  EXPECT_EQ(PitD().Pole(1, 2), "1234563218");
  EXPECT_EQ(PitD().Pole(4), "Kowalski");
  EXPECT_EQ(PitD().Pole(2, 2), "5260250274");
  EXPECT_EQ(PitD().Pole(7), "Kowalska");
  EXPECT_EQ(PitD().Pole(3), "2025");

  // One person: the spouse's positions are emptied and their edits never reach the set.
  Zestaw({.sklada = 1, .pit37_1 = true});
  Osoba(2, "Kowalska", "Anna", "5260250274");
  PitD().T(7, "stare");
  PitD().Oblicz();
  EXPECT_EQ(PitD().Pole(7), "");
  EXPECT_EQ(PitD().Pole(2, 2), "");
  Wpisz(PitD(), 7, "Nowa");
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Kowalska");
  Wpisz(PitD(), 2, "abc", 2);  // no spouse checks either
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

TEST_F(ObliczPitD, EdycjaPeselIKwotDoZestawienia) {
  Zestaw({.sklada = 1, .pit37_1 = true});
  PitD().TSub(1, 1, "1");
  Wpisz(PitD(), 1, "02270803624", 3);
  EXPECT_EQ(PitD().Pole(6), "08072002");
  // A PESEL that holds no date keeps the birth date, here and in the set.
  Wpisz(PitD(), 1, "99999999999", 3);
  EXPECT_EQ(PitD().Pole(6), "08072002");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::DataUrodzenia), "08072002");
  Wpisz(PitD(), 1, "02270803624", 3);
  komunikaty->wyczysc();
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::PESEL), "02270803624");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Identyfikator), "1");
  EXPECT_TRUE(komunikaty->wpisy().empty());
  // An amount edit stores positions 1 and 3 to 6 as well; an edit of 30 to 35 reloads them.
  PitD().T(4, "Nowak");
  Wpisz(PitD(), 10, "100");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak");
  z->DaneOsobowe(1, DanaOsoby::Nazwisko) = "Zmieniony";
  Wpisz(PitD(), 31, "0");
  EXPECT_EQ(PitD().Pole(4), "Zmieniony");
}

TEST_F(ObliczPitD, TrybEksperta) {
  Zestaw({.sklada = 1, .pit37_1 = true});
  PitD().T(10, "100.00");
  PitD().Oblicz();
  z->UstawTrybEksperta(true);
  PitD().T(4, "Ekspert");
  Wpisz(PitD(), 10, "900");
  EXPECT_EQ(PitD().Pole(12), "100.00");
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Ekspert");
  PitD().T(27, "200.00");
  PitD().Oblicz();
  EXPECT_EQ(PitD().Pole(29), "0.00");
}

}  // namespace
}  // namespace qv::test
