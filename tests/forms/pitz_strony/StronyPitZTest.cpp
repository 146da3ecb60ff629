// The pages of PIT/Z as the launcher opens them: every field bound to its position and lying in
// the box drawn with that position's number, an edit that recomputes the form, and what the
// opening makes read-only: the part not in force, and the revenue and costs PIT/B supplies. The
// golden renders of the pages are the layout check's (tests/forms/uklad).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <map>

#include "forms/ModulyProgramu.h"
#include "forms/attachments/pitz/oblicz/PozycjePitZ.h"
#include "forms/attachments/pitz/strony/UruchomPitZ.h"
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

std::vector<int> Od(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

class StronyPitZ : public StronyZalacznikowTest {
 protected:
  void SetUp() override {
    StronyZalacznikowTest::SetUp();
    z->lPit36[1] = true;
    z->lPit36PitZ[1] = true;
  }
};

// Part B in force: both pages' fields in their boxes, page 2 read-only; an edit of the exempt
// revenue splits the typed total at once.
TEST_F(StronyPitZ, CzescBPolaWRamkachIStrona2TylkoDoOdczytu) {
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(UruchomPitZ(0, 0));
  EXPECT_EQ(zakladki->tytul, "PIT/Z");
  PolaWRamkach(1, kPolPitZ1, Od(1, 26));
  PolaWRamkach(2, kPolPitZ2, Od(27, 39));
  EXPECT_EQ(F(1).Pole(1)->tresc, "5260250274");
  EXPECT_EQ(F(1).Pole(2)->tresc, "2025");
  EXPECT_EQ(Edytowalne(1), (std::vector<int>{1, 3, 4, 5, 6, 7, 10, 11, 14, 15}));
  EXPECT_TRUE(Edytowalne(2).empty());
  Wpisz(1, 6, "1000");
  Wpisz(1, 14, "400");
  EXPECT_EQ(F(1).Pole(10)->tresc, "600.00");
  EXPECT_EQ(F(1).Pole(8)->tresc, "1000.00");
  EXPECT_EQ(F(1).Pole(22)->tresc, "1000.00");
}

// Part C in force (PIT-36 with the option of the addition, or any PIT/Z of PIT-36L): page 1
// keeps only the header and A; with PIT/B copies, their revenue and costs are not typed over.
TEST_F(StronyPitZ, CzescCIPitBBlokuja) {
  z->nPit36Opcja[1] = Liczba(1);
  z->nPit36PitB[1] = 1;
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(UruchomPitZ(0, 0));
  EXPECT_EQ(Edytowalne(1), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(Edytowalne(2), (std::vector<int>{5, 6}));
  // A PIT/Z the set does not hold is not opened.
  EXPECT_FALSE(UruchomPitZ(1, 0));
  EXPECT_FALSE(UruchomPitZ(0, 1));
}

// In expert mode the opening takes nothing over from PIT/B and computes nothing: the pages show
// what the data hold.
TEST_F(StronyPitZ, TrybEksperta) {
  z->nPit36PitB[1] = 1;
  ASSERT_TRUE(z->StworzFormularze());
  FormularzDane* fd = z->ZnajdzFormularz(1, std::string("PITZ"), std::nullopt, std::string("PIT36"));
  ASSERT_NE(fd, nullptr);
  fd->T(6, "5");
  fd->T(22, "7");
  z->UstawTrybEksperta(true);
  ASSERT_TRUE(UruchomPitZ(0, 0));
  EXPECT_EQ(F(1).Pole(6)->tresc, "5");
  EXPECT_EQ(F(1).Pole(22)->tresc, "7");
  EXPECT_EQ(F(1).Pole(3)->tresc, "Kowalski");
  z->UstawTrybEksperta(false);
  ASSERT_TRUE(UruchomPitZ(0, 0));
  EXPECT_EQ(F(1).Pole(6)->tresc, "0.00");
  EXPECT_EQ(F(1).Pole(22)->tresc, "0.00");
}

}  // namespace
}  // namespace qv::test
