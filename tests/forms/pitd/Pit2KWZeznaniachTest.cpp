// The PIT-2K in the documents of the three returns that can carry the PIT/D, with their own
// modules: a statement its schema would refuse is left out with a remark, and the return's box
// of the PIT-2K attached goes with it, so that no document names a statement it does not carry;
// a complete one goes, its box "1". Each document against its official schema where the
// program has one (PIT-28, PIT-36).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/ZestawBezEkranu.h"

namespace qv::test {
namespace {

const OsobaTestowa kPodatnik{"Kowalski", "Jan", "15031980", "80031512349", "5260250274",
                             "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "MAZOWIECKIE", "Warszawa", "Warszawa",
                             "Marszałkowska", "10", "5", "Warszawa", "00-001", "POLSKA"};

const OsobaTestowa kMalzonka{"Kowalska", "Anna", "08072002", "02270803624", "",
                             "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "MAZOWIECKIE", "Warszawa", "Warszawa",
                             "Marszałkowska", "10", "5", "Warszawa", "00-001", "POLSKA"};

using Pit2KWZeznaniach = ZestawBezEkranu;

TEST_F(Pit2KWZeznaniach, PoleZeznaniaIdzieZaOswiadczeniem) {
  const struct {
    const char* kod;
    int gdzie;           // the PIT/D's return: 1 PIT-28, 2 PIT-36, 3 PIT-37
    const char* pole;    // the return's box of the PIT-2K
    bool schemat;        // the program has the return's official schema
  } zeznania[] = {{"PIT28", 1, "P_261", true}, {"PIT36", 2, "P_523", true}, {"PIT37", 3, "P_157", false}};
  for (const auto& r : zeznania)
    for (const bool pelny : {false, true}) {
      SCOPED_TRACE(std::string(r.kod) + (pelny ? " z pełnym PIT-2K" : " z pustym PIT-2K"));
      NowyZestaw();
      z->UstawSklada(1);
      z->cRok = "2025";
      const std::string kod = r.kod;
      z->lPit28[1] = kod == "PIT28";
      z->lPit36[1] = kod == "PIT36";
      z->lPit37[1] = kod == "PIT37";
      z->lPitD = true;
      z->lPit2K = true;
      z->UstawPitDKogo(1);
      z->UstawPitDGdzie(r.gdzie);
      WpiszDaneOsoby(*z, 1, kPodatnik);
      ASSERT_TRUE(z->StworzFormularze());
      FormularzDane* zeznanie = z->ZnajdzFormularz(1, kod);
      FormularzDane* pitD = z->ZnajdzFormularz(std::nullopt, "PITD");
      FormularzDane* pit2K = z->ZnajdzFormularz(std::nullopt, "PIT2K");
      ASSERT_TRUE(zeznanie && pitD && pit2K);
      if (kod == "PIT36") zeznanie->T(10, "1");
      if (kod == "PIT37") zeznanie->TSub(7, 1, "1");
      pitD->T(10, "500.00");
      if (pelny)
        for (auto [p, t] : {std::pair{10, "300000.00"}, {11, "250000.00"}, {14, "2004"}, {15, "200000.00"}}) pit2K->T(p, t);
      z->ObliczWszystko();
      auto e = std::dynamic_pointer_cast<EDeklaracja>(zeznanie->StworzEDeklaracje());
      ASSERT_NE(e, nullptr);
      const std::string t = e->TekstXML();
      EXPECT_NE(t.find("Zalacznik_PIT_D>"), std::string::npos) << t;
      EXPECT_EQ(t.find("Zalacznik_PIT-2K>") != std::string::npos, pelny) << t;
      EXPECT_EQ(t.find(std::string("<") + r.pole + ">1</" + r.pole + ">") != std::string::npos, pelny) << t;
      EXPECT_EQ(t.find(std::string("<") + r.pole + ">") != std::string::npos, pelny) << t;
      bool uwaga = false;
      for (const std::string& u : e->aUwagi) uwaga = uwaga || u.find("Oświadczenia PIT-2K nie dołączono") == 0;
      EXPECT_EQ(uwaga, !pelny);
      // A build without the schemas fails here rather than checking nothing.
      ASSERT_EQ(e->MaSchemat(), r.schemat) << "the build's schema folder (QV_SHARED_DIR)";
      if (r.schemat) {
        EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << t;
      }
      komunikaty->wyczysc();
    }
}

// Spouses filing separately, the PIT/D and its PIT-2K on the spouse's PIT-37: only that return
// marks them (157, 158) and attaches them; the taxpayer's own PIT-37 marks neither, in print as
// in its document.
TEST_F(Pit2KWZeznaniach, ZnacznikiTylkoNaZeznaniuZPitD) {
  NowyZestaw();
  z->UstawSklada(3);
  z->cRok = "2025";
  z->lPit37[1] = z->lPit37[2] = true;
  z->lPitD = true;
  z->lPit2K = true;
  z->UstawPitDKogo(2);
  z->UstawPitDGdzie(3);
  WpiszDaneOsoby(*z, 1, kPodatnik);
  WpiszDaneOsoby(*z, 2, kMalzonka);
  ASSERT_TRUE(z->StworzFormularze());
  FormularzDane* pitD = z->ZnajdzFormularz(std::nullopt, "PITD");
  FormularzDane* pit2K = z->ZnajdzFormularz(std::nullopt, "PIT2K");
  ASSERT_TRUE(pitD && pit2K);
  pitD->T(10, "500.00");
  for (auto [p, t] : {std::pair{10, "300000.00"}, {11, "250000.00"}, {14, "2004"}, {15, "200000.00"}}) pit2K->T(p, t);
  for (int kto : {1, 2}) z->ZnajdzFormularz(kto, "PIT37")->TSub(7, 1, "1");
  z->ObliczWszystko();
  for (int kto : {1, 2}) {
    SCOPED_TRACE(kto == 1 ? "PIT-37 podatnika" : "PIT-37 małżonka z PIT/D");
    FormularzDane* zeznanie = z->ZnajdzFormularz(kto, "PIT37");
    ASSERT_NE(zeznanie, nullptr);
    const bool niesie = kto == 2;
    EXPECT_EQ(zeznanie->Pole(157), niesie ? "1" : "0");
    EXPECT_EQ(zeznanie->Pole(158), niesie ? "1" : "0");
    auto e = std::dynamic_pointer_cast<EDeklaracja>(zeznanie->StworzEDeklaracje());
    ASSERT_NE(e, nullptr);
    const std::string t = e->TekstXML();
    EXPECT_EQ(t.find("<P_157>1</P_157>") != std::string::npos, niesie) << t;
    EXPECT_EQ(t.find("<P_158>1</P_158>") != std::string::npos, niesie) << t;
    EXPECT_EQ(t.find("Zalacznik_PIT-2K>") != std::string::npos, niesie) << t;
    EXPECT_EQ(t.find("Zalacznik_PIT_D>") != std::string::npos, niesie) << t;
    // PIT-37's schema is not among those the build has; its document is checked by content.
    EXPECT_FALSE(e->MaSchemat()) << "PIT-37 has a schema now: check the document against it here";
  }
}

}  // namespace
}  // namespace qv::test
