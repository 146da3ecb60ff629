// The PIT/D amounts the main returns read, and the recomputation of the returns for the PIT/D.
#include <gtest/gtest.h>

#include <utility>

#include "SrodowiskoPitD.h"
#include "forms/attachments/pitd/oblicz/OdliczeniaPitD.h"
#include "forms/attachments/pitd/oblicz/PitD.h"

namespace qv::test {
namespace {

using Odliczenia = PitDTest;

// Every position 10 to 35 holds its own number, so an answer names the position it read.
void Numeruj(FormularzDane& pitD) {
  for (int p = 10; p <= 35; ++p) pitD.T(p, std::to_string(p));
}

TEST_F(Odliczenia, PozycjaWedlugZeznaniaIOsoby) {
  struct Przypadek {
    const char* opis;
    Sklad s;
    int kto, forma;
    int odsetki, odDochodu, odPodatku;
  };
  const Przypadek przypadki[] = {
      {"jedna osoba, PIT-37", {.sklada = 1, .pit37_1 = true}, 1, 1, 12, 22, 31},
      {"jedna osoba, PIT-37, pytanie PIT-28", {.sklada = 1, .pit37_1 = true}, 1, 2, 0, 0, 0},
      {"jedna osoba, PIT-28", {.sklada = 1, .pit28_1 = true, .gdzie = 1}, 1, 2, 11, 21, 30},
      {"osobno, oboje PIT-37, niesie małżonek: podatnik", {.sklada = 3, .pit37_1 = true, .pit37_2 = true, .kogo = 2},
       1, 1, 16, 26, 35},
      {"osobno, oboje PIT-37, niesie małżonek: małżonek", {.sklada = 3, .pit37_1 = true, .pit37_2 = true, .kogo = 2},
       2, 1, 15, 25, 34},
      {"osobno, oboje PIT-37, niesie podatnik: podatnik", {.sklada = 3, .pit37_1 = true, .pit37_2 = true}, 1, 1, 15, 25,
       34},
      {"osobno, oboje PIT-37, niesie podatnik: małżonek", {.sklada = 3, .pit37_1 = true, .pit37_2 = true}, 2, 1, 16, 26,
       35},
      {"osobno, PIT-28 małżonka", {.sklada = 3, .pit37_1 = true, .pit28_2 = true}, 2, 2, 14, 24, 33},
      // A joint set takes the single amounts, also for the spouse's PIT-28.
      {"wspólnie, PIT-28 małżonka", {.sklada = 2, .pit37_1 = true, .pit28_2 = true}, 2, 2, 11, 21, 30},
      {"wspólnie, PIT-37", {.sklada = 2, .pit37_1 = true}, 1, 1, 12, 22, 31},
      // Both spouses' PIT-28 in a joint set: only the carrier's takes the PIT-28 part.
      {"wspólnie, PIT-28 obojga, niesie podatnik: podatnik",
       {.sklada = 2, .pit28_1 = true, .pit37_1 = true, .pit28_2 = true, .gdzie = 1}, 1, 2, 11, 21, 30},
      {"wspólnie, PIT-28 obojga, niesie podatnik: małżonek",
       {.sklada = 2, .pit28_1 = true, .pit37_1 = true, .pit28_2 = true, .gdzie = 1}, 2, 2, 0, 0, 0},
      {"wspólnie, PIT-28 obojga, niesie małżonek: podatnik",
       {.sklada = 2, .pit28_1 = true, .pit37_1 = true, .pit28_2 = true, .kogo = 2, .gdzie = 1}, 1, 2, 0, 0, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw(p.s);
    Numeruj(PitD());
    EXPECT_EQ(ODLICZENIAPITD(std::as_const(*z), p.kto, 0, p.forma), Liczba(p.odsetki));
    EXPECT_EQ(ODLICZENIAPITD(std::as_const(*z), p.kto, 1, p.forma), Liczba(p.odDochodu));
    EXPECT_EQ(ODLICZENIAPITD(std::as_const(*z), p.kto, 2, p.forma), Liczba(p.odPodatku));
    EXPECT_EQ(ODLICZENIAPITD(std::as_const(*z), p.kto, 5, p.forma), Liczba(p.odPodatku));  // any other kind: from tax
  }
}

TEST_F(Odliczenia, BezPitDZero) {
  Zestaw({.sklada = 1, .pit37_1 = true});
  Numeruj(PitD());
  z->lPitD = false;
  EXPECT_EQ(ODLICZENIAPITD(std::as_const(*z), 1, 0, 1), Liczba());
  // The set says it has a PIT/D but holds none: 0, not a failure.
  Zestaw({.sklada = 1, .pit37_1 = true, .pitD = false});
  z->lPitD = true;
  EXPECT_EQ(ODLICZENIAPITD(std::as_const(*z), 1, 0, 1), Liczba());
  EXPECT_EQ(ODLICZENIAPITD(std::as_const(*z), 1, 2, 2), Liczba());
}

TEST_F(Odliczenia, Pit37BierzeOdliczeniaPitD) {
  Zestaw({.sklada = 1, .pit37_1 = true});
  FormularzDane& pit37 = Zeznanie(1, "PIT37");
  Wpisz(pit37, 52, "85000.00");
  PitD().T(10, "1200.00");
  PitD().T(18, "800.00");
  PitD().T(27, "12000.00");
  PitD().Oblicz();
  PODLICZDLAPITD(*z);
  EXPECT_EQ(pit37.Pole(130), "1200.00");
  EXPECT_EQ(pit37.Pole(132), "800.00");
  EXPECT_EQ(pit37.Pole(140), "11340.00");
}

TEST_F(Odliczenia, PodliczenieTylkoOsobPrzeliczanych) {
  int pit28 = 0;
  UzupelnieniePit28() = [&](int osoba) { pit28 += osoba; };
  // Joint: person 1 only (the spouse's PIT-28 is not reached).
  Zestaw({.sklada = 2, .pit28_1 = true, .pit37_1 = true, .pit28_2 = true, .gdzie = 1});
  Numeruj(PitD());
  PODLICZDLAPITD(*z);
  EXPECT_EQ(pit28, 1);
  // Separately: both persons.
  pit28 = 0;
  Zestaw({.sklada = 3, .pit28_1 = true, .pit28_2 = true, .gdzie = 1});
  PODLICZDLAPITD(*z);
  EXPECT_EQ(pit28, 3);
  // A flag without its form data is skipped.
  z->lPit36[1] = true;
  EXPECT_NO_THROW(PODLICZDLAPITD(*z));
}

}  // namespace
}  // namespace qv::test
