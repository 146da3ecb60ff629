// The pages of PIT/IP (3) as the launcher opens them: which copy it opens or adds when the main
// return is not named, the fields open to typing (only the entered positions), and an edit on
// page 3 recomputing the copy. The golden renders of the pages are the layout check's
// (tests/forms/uklad).
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "forms/ModulyProgramu.h"
#include "forms/attachments/pitip/oblicz/PozycjePitIP.h"
#include "forms/attachments/pitip/strony/UruchomPitIP.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"
#include "tests/pomocnicze/StronyZalacznikow.h"

namespace qv::test {
namespace {

using StronyPitIP = StronyZalacznikowTest;

// Not told the main return, the launcher opens a copy the filer has before adding one, and
// adds to PIT-36 before PIT-36L; with no return to attach to it opens and adds nothing.
TEST_F(StronyPitIP, GlownyWybranyGdyNieWskazany) {
  z->lPit36[1] = z->lPit36L[1] = true;
  z->lPit36LPitIP[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(UruchomPitIP(0, 0));
  EXPECT_EQ(zakladki->tytul, "PIT/IP (PIT36L)");
  EXPECT_EQ(STAN().oAktywnyFormularzDane()->cZalacznikDo, "PIT36L");
  EXPECT_FALSE(z->lPit36PitIP[1]);
  EXPECT_EQ(OKNO().Pamiec("PITIP").doKtoregoSklada, 4);

  z->OdlaczFormularz(1, std::string("PITIP"), std::nullopt, std::string("PIT36L"));
  ASSERT_TRUE(UruchomPitIP(0, 0));
  EXPECT_EQ(zakladki->tytul, "PIT/IP (PIT36)");
  EXPECT_TRUE(z->lPit36PitIP[1]);
  EXPECT_EQ(OKNO().Pamiec("PITIP").doKtoregoSklada, 1);
  // Opened by its data (printing the set), the copy of each return opens as itself.
  z->DodajFormularz(1, kKodPitIP, "PIT36L");
  FormularzDane* l = z->ZnajdzFormularz(1, std::string("PITIP"), 1, std::string("PIT36L"));
  ASSERT_NE(l, nullptr);
  ASSERT_TRUE(MODUL(kKodPitIP).UruchomDane(*l));
  EXPECT_EQ(STAN().oAktywnyFormularzDane(), l);

  // The spouse of a set of one person has no return.
  EXPECT_FALSE(UruchomPitIP(1, 0));
  EXPECT_FALSE(z->lPit36PitIP[2] || z->lPit36LPitIP[2]);
}

// Only the entered positions take typing: on page 2 the seven results and on page 3 positions
// 38, 40, 41 and 44 are the calculation's; the year is the set's.
TEST_F(StronyPitIP, EdytowalneTylkoWpisywanePozycje) {
  z->lPit36[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(UruchomPitIP(0, 1));
  const FormularzDane& fd = *STAN().oAktywnyFormularzDane();
  std::vector<int> tylkoDoOdczytu;
  fd.DlaKazdegoPola([&](int poz, int, const FormularzDanePole& w) {
    const CPole* p = F(w.nStrona).Pole(w.nPole);
    ASSERT_NE(p, nullptr) << poz;
    if (!p->editable) tylkoDoOdczytu.push_back(poz);
  });
  EXPECT_EQ(tylkoDoOdczytu, (std::vector<int>{2, 27, 28, 29, 31, 33, 34, 35, 38, 40, 41, 44}));
  // Filled on opening: the year and the identification from the set, zeros where shown.
  EXPECT_EQ(F(1).Pole(2)->tresc, "2025");
  EXPECT_EQ(F(1).Pole(3)->tresc, "Kowalski");
}

// An edit on page 3 recomputes the copy: the deduction counts up to the tax.
TEST_F(StronyPitIP, WpisNaStronie3) {
  z->lPit36[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_TRUE(UruchomPitIP(0, 1));
  FormularzDane& fd = *STAN().oAktywnyFormularzDane();
  F(1).Pole(20)->tresc = "12345";
  F(1).Zmiana(1, 20, false);
  EXPECT_EQ(fd.Pole(41), "617.00");
  F(3).Pole(6)->tresc = "1000";
  F(3).Zmiana(3, 6, false);
  EXPECT_EQ(fd.Pole(43), "1000");
  EXPECT_EQ(fd.W(43), Liczba(617));
  EXPECT_EQ(fd.Pole(44), "0.00");
}

}  // namespace
}  // namespace qv::test
