// The pages of PIT/B (2) and PIT/BR (4) as their launchers open them: every field bound to its
// position and lying in the box drawn with that position's number, the edits that recompute
// the copy, and the copies the launchers open, add and navigate. The golden renders of the
// pages are the layout check's (tests/forms/uklad).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <map>

#include "forms/ModulyProgramu.h"
#include "forms/attachments/pitb/oblicz/PozycjePitB.h"
#include "forms/attachments/pitb/strony/UruchomPitB.h"
#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"
#include "forms/attachments/pitbr/strony/UruchomPitBR.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit36/ModulPit36.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/RamkiRysunku.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"
#include "tests/pomocnicze/StronyZalacznikow.h"

namespace qv::test {
namespace {

class StronyPitB : public StronyZalacznikowTest {
 protected:
  void SetUp() override {
    StronyZalacznikowTest::SetUp();
    z->lPit36[1] = true;
    z->lPit36L[1] = true;
    z->nPit36PitB[1] = 2;
    z->nPit36PitBR[1] = 1;
    ASSERT_TRUE(z->StworzFormularze());
  }
};

std::vector<int> Od(int a, int b, std::vector<int> v = {}) {
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

TEST_F(StronyPitB, PolaPitBLezaWRamkach) {
  ASSERT_TRUE(UruchomPitB(0, 0, 0));
  EXPECT_EQ(zakladki->tytul, "PIT/B");
  PolaWRamkach(1, kPolPitB1, Od(22, 25, Od(11, 21, Od(11, 21, Od(1, 10)))));
  PolaWRamkach(2, kPolPitB2, Od(26, 39));
  EXPECT_EQ(F(1).Pole(1)->tresc, "5260250274");
  EXPECT_EQ(F(1).Pole(3)->tresc, " 1");
}

TEST_F(StronyPitB, PolaPitBRLezaWRamkach) {
  ASSERT_TRUE(UruchomPitBR(0, 0, 0));
  EXPECT_EQ(zakladki->tytul, "PIT/BR");
  // Positions 2 and 3, the office's, are labels in its dark box: 2 shows what it holds there,
  // 3 has no field.
  PolaWRamkach(1, kPolPitBR[0], Od(4, 32, {1, 2}), 2);
  PolaWRamkach(2, kPolPitBR[1], Od(33, 67));
  PolaWRamkach(3, kPolPitBR[2], Od(68, 81));
  PolaWRamkach(4, kPolPitBR[3], Od(82, 91, Od(82, 91, Od(82, 91))));
}

// A value typed into the second partnership reaches sub-field 2 only; the copy is recomputed
// and its computed fields redrawn.
TEST_F(StronyPitB, WpisWDrugiejSpolce) {
  ASSERT_TRUE(UruchomPitB(0, 0, 0));
  FormularzDane& fd = *STAN().oAktywnyFormularzDane();
  Wpisz(1, 22 + 3, "900");   // position 14 of partnership 2
  Wpisz(1, 22 + 5, "1200");  // position 16 of partnership 2
  EXPECT_EQ(fd.Pole(14, 2), "900");
  EXPECT_EQ(fd.Pole(14, 1), "");
  EXPECT_EQ(F(1).Pole(22 + 9)->tresc, "300.00");  // position 20 of partnership 2: its loss
  Wpisz(1, 7, "100");
  EXPECT_EQ(F(1).Pole(9)->tresc, "100.00");
  EXPECT_EQ(F(1).Pole(33)->tresc, "100.00");
  EXPECT_FALSE(F(1).Pole(9)->editable);
  EXPECT_TRUE(F(1).Pole(14)->editable);
  EXPECT_FALSE(F(1).Pole(18)->editable);
}

TEST_F(StronyPitB, KopieOtwieraneIDodawane) {
  // PIT-36L has no copy yet: one is added and shown as 1/1.
  ASSERT_TRUE(UruchomPitB(0, 1, 0));
  EXPECT_EQ(z->nPit36LPitB[1], 1);
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->cZalacznikDo, "PIT36L");
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{0, 1}));
  // Far past the last copy: one copy is added, not several.
  ASSERT_TRUE(UruchomPitB(0, 0, 9));
  EXPECT_EQ(z->nPit36PitB[1], 3);
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->nZalacznikNr, 3);
  EXPECT_EQ(OKNO().Pamiec("PITB").ktorySklada[0], 9);
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{2, 3}));
  zakladki->poprzedni();
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->nZalacznikNr, 2);
  zakladki->nowy();
  EXPECT_EQ(z->nPit36PitB[1], 4);
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{3, 4}));
  // PIT/BR past its last copy: one is added, and the index asked for is kept.
  ASSERT_TRUE(UruchomPitBR(0, 0, 5));
  EXPECT_EQ(z->nPit36PitBR[1], 2);
  EXPECT_EQ(OKNO().Pamiec("PITBR").ktorySklada[0], 5);
  EXPECT_EQ(zakladki->kopia, (std::pair<int, int>{1, 2}));
  EXPECT_EQ(F(1).Pole(4)->tresc, " 2");
}

}  // namespace
}  // namespace qv::test
