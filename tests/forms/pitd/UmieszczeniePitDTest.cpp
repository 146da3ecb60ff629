// The PIT/D placement: the eight predicates, the hand-over between the spouses and the
// attachment boxes of the main returns (PIT-37 as built, PIT-28 and PIT-36 as stand-ins that
// call the placement the way their calculations do).
#include <gtest/gtest.h>

#include "SrodowiskoPitD.h"
#include "forms/attachments/pitd/oblicz/UmieszczeniePitD.h"
#include "forms/engine/dane/StanSilnika.h"

namespace qv::test {
namespace {

using Umieszczenie = PitDTest;

// Each row gives a set and the four answers expected for PIT-28, then the four for PIT-36 and
// PIT-37, which count as one group.
TEST_F(Umieszczenie, Predykaty) {
  struct Przypadek {
    const char* opis;
    Sklad s;
    bool akt28, osobno28, wniosek28;
    int kto28;
    bool akt3637, osobno3637, wniosek3637;
    int kto3637;
  };
  // The kto columns are relative to the person carrying the PIT/D, not to person 1 and 2: 1 is the
  // carrier, 2 the other spouse, 3 both, 0 no request. With PIT-37 filed only by the taxpayer, the
  // answer is 1 when the taxpayer carries the PIT/D and 2 when the spouse does. The osobno columns
  // are true only when both spouses, filing separately, have a return of the group.
  const Przypadek przypadki[] = {
      {"jedna osoba z PIT-37", {.sklada = 1, .pit37_1 = true}, false, false, false, 0, true, false, false, 0},
      {"jedna osoba z PIT-28", {.sklada = 1, .pit28_1 = true, .gdzie = 1}, true, false, false, 0, false, false, false, 0},
      // A joint set never makes the spouses' request, also when only the spouse files PIT-28.
      {"wspólnie, PIT-28 tylko małżonka", {.sklada = 2, .pit37_1 = true, .pit28_2 = true}, true, false, false, 0, true,
       false, false, 0},
      {"wspólnie, PIT-28 tylko podatnika", {.sklada = 2, .pit28_1 = true, .pit37_1 = true}, true, false, false, 0, true,
       false, false, 0},
      {"osobno, oboje PIT-37, niesie podatnik", {.sklada = 3, .pit37_1 = true, .pit37_2 = true}, false, false, false, 0,
       true, true, true, 3},
      {"osobno, oboje PIT-37, niesie małżonek", {.sklada = 3, .pit37_1 = true, .pit37_2 = true, .kogo = 2}, false,
       false, false, 0, true, true, true, 3},
      {"osobno, PIT-37 tylko podatnika, niesie podatnik", {.sklada = 3, .pit37_1 = true}, false, false, false, 0, true,
       false, true, 1},
      {"osobno, PIT-37 tylko podatnika, niesie małżonek", {.sklada = 3, .pit37_1 = true, .kogo = 2}, false, false,
       false, 0, true, false, true, 2},
      {"osobno, PIT-37 podatnika, PIT-28 małżonka, niesie małżonek",
       {.sklada = 3, .pit37_1 = true, .pit28_2 = true, .kogo = 2}, true, false, true, 1, true, false, true, 2},
      {"osobno, PIT-28 i PIT-37", {.sklada = 3, .pit28_1 = true, .pit37_2 = true, .gdzie = 1}, true, false, true, 1,
       true, false, true, 2},
      {"osobno, oboje PIT-28", {.sklada = 3, .pit28_1 = true, .pit28_2 = true, .gdzie = 1}, true, true, true, 3, false,
       false, false, 0},
      {"osobno, PIT-36 i PIT-37", {.sklada = 3, .pit36_1 = true, .pit37_2 = true, .gdzie = 2}, false, false, false, 0,
       true, true, true, 3},
      {"bez zeznań", {.sklada = 3}, false, false, false, 0, false, false, false, 0},
  };
  // Zestaw builds a new set for every row, so no row sees the placement left by the one before.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw(p.s);
    EXPECT_EQ(AKTYWNYPITDDLAPIT28(*z), p.akt28);
    EXPECT_EQ(OSOBNOPITDDLAPIT28(*z), p.osobno28);
    EXPECT_EQ(WNIOSEKMALZONKOWPITDDLAPIT28(*z), p.wniosek28);
    EXPECT_EQ(KTOWNIOSEKMALZONKOWPITDDLAPIT28(*z), p.kto28);
    EXPECT_EQ(AKTYWNYPITDDLAPIT3637(*z), p.akt3637);
    EXPECT_EQ(OSOBNOPITDDLAPIT3637(*z), p.osobno3637);
    EXPECT_EQ(WNIOSEKMALZONKOWPITDDLAPIT3637(*z), p.wniosek3637);
    EXPECT_EQ(KTOWNIOSEKMALZONKOWPITDDLAPIT3637(*z), p.kto3637);
  }
}

TEST_F(Umieszczenie, PrzekazanieZamieniaKolumnyWniosku) {
  Zestaw({.sklada = 3, .pit37_1 = true, .pit37_2 = true});
  // Each pair is the carrier's column and the other spouse's. As the columns follow the carrier, a
  // change of carrier must swap them for the amounts to stay with their people.
  const int pary[][2] = {{13, 14}, {15, 16}, {23, 24}, {25, 26}, {32, 33}, {34, 35}};
  for (auto [a, b] : pary) {
    // Every position holds its own number as its amount, so the swap is visible: position 13
    // starts with 13.00 and ends with 14.00.
    PitD().T(a, std::to_string(a) + ".00");
    PitD().T(b, std::to_string(b) + ".00");
  }
  PITDBEDZIETERAZDOLACZONYDO(*z, 2);
  EXPECT_EQ(z->nPitDKogo(), 2);
  for (auto [a, b] : pary) {
    EXPECT_EQ(PitD().Pole(a), std::to_string(b) + ".00");
    EXPECT_EQ(PitD().Pole(b), std::to_string(a) + ".00");
  }
  // The same carrier again exchanges nothing.
  PITDBEDZIETERAZDOLACZONYDO(*z, 2);
  // A second swap would have put 13.00 back here.
  EXPECT_EQ(PitD().Pole(13), "14.00");
}

TEST_F(Umieszczenie, Pit37MalzonkaPokazujeGdzieJestPitD) {
  Zestaw({.sklada = 3, .pit37_1 = true, .pit37_2 = true});
  Osoba(1, "Kowalski", "Jan", "1234563218");
  Osoba(2, "Kowalska", "Anna", "5260250274");
  Zeznanie(2, "PIT37").Oblicz();
  // The person box is relative to the return's own filer: "2" means the PIT/D is with the other
  // spouse, "1" with the same person. The code in 160 is the return carrying it, here 3 for
  // PIT-37.
  EXPECT_EQ(Zeznanie(2, "PIT37").Pole(159), "2");
  EXPECT_EQ(Zeznanie(2, "PIT37").Pole(160), "3");
  // The carrier's identification comes from the set: the NIP, surname, first name and tax office
  // that Osoba stored.
  EXPECT_EQ(Zeznanie(2, "PIT37").Pole(161), "1234563218 Kowalski Jan 1435");
  // The carrying return shows nothing.
  Zeznanie(1, "PIT37").Oblicz();
  for (int p : {159, 160, 161}) EXPECT_EQ(Zeznanie(1, "PIT37").Pole(p), "") << p;
}

TEST_F(Umieszczenie, PoleOsobyPrzenosiPitDDoMalzonka) {
  Zestaw({.sklada = 3, .pit37_1 = true, .pit37_2 = true});
  Osoba(1, "Kowalski", "Jan", "1234563218");
  PitD().T(15, "100.00");
  PitD().T(16, "200.00");
  FormularzDane& pit37m = Zeznanie(2, "PIT37");
  // Entering "1" in the spouse's return claims the PIT/D for that spouse, so the carrier changes
  // from 1 to 2 and the pair 15 and 16 is swapped.
  Wpisz(pit37m, 159, "1");
  EXPECT_EQ(z->nPitDKogo(), 2);
  EXPECT_EQ(z->nPitDGdzie(), 3);
  EXPECT_EQ(PitD().Pole(15), "200.00");
  EXPECT_EQ(PitD().Pole(16), "100.00");
  // This return carries the PIT/D now, so its three boxes no longer point anywhere, and the "1"
  // just typed goes too.
  for (int p : {159, 160, 161}) EXPECT_EQ(pit37m.Pole(p), "") << p;
  // The taxpayer's return is computed explicitly before its boxes are read; they now point to the
  // spouse's PIT-37.
  Zeznanie(1, "PIT37").Oblicz();
  EXPECT_EQ(Zeznanie(1, "PIT37").Pole(159), "2");
  EXPECT_EQ(Zeznanie(1, "PIT37").Pole(160), "3");
}

TEST_F(Umieszczenie, NowyNosicielPit28WygrywaZPit37) {
  Zestaw({.sklada = 3, .pit37_1 = true, .pit28_2 = true, .pit37_2 = true});
  // The entry is made on the PIT-37, yet the PIT/D lands on the PIT-28, because the new carrier
  // files both.
  Wpisz(Zeznanie(2, "PIT37"), 159, "1");
  EXPECT_EQ(z->nPitDKogo(), 2);
  EXPECT_EQ(z->nPitDGdzie(), 1);
}

TEST_F(Umieszczenie, DrugieZeznanieTejSamejOsoby) {
  Zestaw({.sklada = 1, .pit28_1 = true, .pit36_1 = true, .gdzie = 1});
  FormularzDane& pit36 = Zeznanie(1, "PIT36");
  // Old text in 535 must disappear: with the PIT/D on another return of the same person there is
  // no spouse to identify.
  pit36.TSub(535, 1, "stare");
  pit36.Oblicz();
  // "1" for the same person and "1" for PIT-28.
  EXPECT_EQ(pit36.Pole(533), "1");
  EXPECT_EQ(pit36.Pole(534), "1");
  EXPECT_EQ(pit36.Pole(535, 1), "");
  EXPECT_EQ(pit36.Pole(535, 2), "");
  // PIT-28 carries it: its boxes stay empty.
  Zeznanie(1, "PIT28").Oblicz();
  EXPECT_EQ(Zeznanie(1, "PIT28").Pole(263), "");
}

TEST_F(Umieszczenie, KodZeznaniaKtoregoNosicielNieSkladaNicNiePrzenosi) {
  Zestaw({.sklada = 3, .pit37_1 = true, .pit37_2 = true});
  FormularzDane& pit37m = Zeznanie(2, "PIT37");
  // Code 2 is PIT-36, but the carrier, person 1, files only PIT-37. The entry is refused and the
  // box goes back to 3.
  Wpisz(pit37m, 160, "2");
  EXPECT_EQ(z->nPitDKogo(), 1);
  EXPECT_EQ(z->nPitDGdzie(), 3);
  EXPECT_EQ(pit37m.Pole(160), "3");
  // A whole-form computation never moves it, whatever the boxes hold.
  pit37m.T(159, "1");
  pit37m.Oblicz();
  EXPECT_EQ(z->nPitDKogo(), 1);
  EXPECT_EQ(pit37m.Pole(159), "2");
}

TEST_F(Umieszczenie, PoleOsobyWZeznaniuNosicielaNaEkranie) {
  // One person: the notice, and both boxes end empty.
  Zestaw({.sklada = 1, .pit37_1 = true});
  FormularzDane& pit37 = Zeznanie(1, "PIT37");
  STAN().UstawAktywnyFormularzDane(&pit37);
  // "2" names the other spouse, whom a single filer does not have, so there is nowhere to move the
  // PIT/D.
  Wpisz(pit37, 159, "2");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, "PIT/D jest dołączony do obecnego zeznania,\r\npole nie zostanie zaznaczone.");
  EXPECT_EQ(pit37.Pole(159), "");
  EXPECT_EQ(pit37.Pole(160), "");

  // Spouses filing separately: the same entry moves the PIT/D, without a notice.
  Zestaw({.sklada = 3, .pit37_1 = true, .pit37_2 = true});
  // The people and the form reference are set up again because Zestaw has replaced the set; the
  // recorder survives it, so it is cleared by hand.
  Osoba(2, "Kowalska", "Anna", "5260250274");
  komunikaty->wyczysc();
  FormularzDane& moj = Zeznanie(1, "PIT37");
  STAN().UstawAktywnyFormularzDane(&moj);
  Wpisz(moj, 159, "2");
  EXPECT_TRUE(komunikaty->wpisy().empty());
  // After the move this return is no longer the carrier, so its typed "2" stays and the code and
  // the spouse's identification are filled in.
  EXPECT_EQ(z->nPitDKogo(), 2);
  EXPECT_EQ(moj.Pole(159), "2");
  EXPECT_EQ(moj.Pole(160), "3");
  EXPECT_EQ(moj.Pole(161), "5260250274 Kowalska Anna 0202");
}

TEST_F(Umieszczenie, PoleKoduPrzenosiDoInnegoZeznania) {
  Zestaw({.sklada = 1, .pit28_1 = true, .pit37_1 = true, .gdzie = 3});
  FormularzDane& pit37 = Zeznanie(1, "PIT37");
  STAN().UstawAktywnyFormularzDane(&pit37);
  // Zeroed after the set is built, so that only refreshes caused by the entry are counted.
  odswiezeniaDrzewa = 0;
  // Code 1 is PIT-28, which the same person also files, so only the return changes and the carrier
  // stays.
  Wpisz(pit37, 160, "1");
  EXPECT_EQ(z->nPitDGdzie(), 1);
  EXPECT_EQ(odswiezeniaDrzewa, 1);  // the tree shows the PIT/D under its new return
  EXPECT_EQ(pit37.Pole(159), "1");
  EXPECT_EQ(pit37.Pole(160), "1");
  // Empty because the carrier is the same person.
  EXPECT_EQ(pit37.Pole(161), "");
}

}  // namespace
}  // namespace qv::test
