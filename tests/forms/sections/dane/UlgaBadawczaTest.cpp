// The research and development relief of PIT/BR on the two returns that take it (PIT-36,
// PIT-36L): held to the income the deductions of PIT/O before it left (art. 26 ust. 1 and
// art. 26e ust. 6 and 8), so that the return declares as used only what it takes and the rest
// carries on. Through the program's own modules, the documents against their official schemas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "tests/pomocnicze/ZestawBezEkranu.h"

namespace qv::test {
namespace {

const OsobaTestowa kPodatnik{"Nowak",     "Jan",      "15031980", "80031512349", "5260250274", "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE",
                             "MAZOWIECKIE", "Warszawa", "Warszawa", "Marszałkowska", "10", "5", "Warszawa", "00-001"};

using UlgaBadawcza = ZestawBezEkranu;

// The firm's 179 500 - 100 000 = 79 500 of income, 50 000 of thermo-modernisation on the PIT/O
// taken first: 29 500 is left, so of the 50 000 of research salaries on the PIT/BR 29 500 is
// deducted (not 50 000) and 20 500 carries on; nothing is left to tax.
TEST_F(UlgaBadawcza, UlgaDoDochoduPozostalegoPoOdliczeniachPitO) {
  const struct {
    const char* kod;
    std::vector<std::pair<int, const char*>> pozycje;
    std::vector<std::string> xml;
  } zeznania[] = {
      {"PIT36",
       {{89, "79500"}, {210, "79500"}, {212, "50000"}, {214, "29500"}, {232, "0"}, {296, "0"}},
       {"<P_212>50000.00</P_212>", "<P_214>29500.00</P_214>"}},
      {"PIT36L",
       {{30, "79500"}, {42, "50000"}, {43, "29500"}, {50, "0"}, {74, "0"}},
       {"<P_42>50000.00</P_42>", "<P_43>29500.00</P_43>"}},
  };
  for (const auto& r : zeznania) {
    SCOPED_TRACE(r.kod);
    NowyZestaw();
    const std::string kod = r.kod;
    const bool liniowy = kod == "PIT36L";
    z->UstawSklada(1);
    z->cRok = "2025";
    WpiszDaneOsoby(*z, 1, kPodatnik);
    if (liniowy) {
      z->lPit36L[1] = true;
      z->nPit36LPitB[1] = z->nPit36LPitBR[1] = z->nPit36LPitO[1] = 1;
    } else {
      z->lPit36[1] = true;
      z->nPit36PitB[1] = z->nPit36PitBR[1] = z->nPit36PitO[1] = 1;
    }
    ASSERT_TRUE(z->StworzFormularze());
    FormularzDane* zeznanie = z->ZnajdzFormularz(1, kod);
    FormularzDane* pitB = z->ZnajdzFormularz(1, std::string("PITB"), 1, kod);
    FormularzDane* pitBR = z->ZnajdzFormularz(1, std::string("PITBR"), 1, kod);
    FormularzDane* pitO = z->ZnajdzFormularz(1, std::string("PITO"), 1, kod);
    ASSERT_TRUE(zeznanie && pitB && pitBR && pitO);
    if (!liniowy) zeznanie->T(10, "1");
    pitB->T(7, "179500.00");
    pitB->T(8, "100000.00");
    pitBR->T(9, "2");
    pitBR->T(13, "50000.00");
    pitBR->T(79, "2");
    pitBR->T(80, "2");
    pitO->T(29, "50000.00");
    z->ObliczWszystko();
    for (const auto& [p, w] : r.pozycje) EXPECT_EQ(zeznanie->W(p).tekst(), Liczba::z(w).tekst()) << "poz. " << p;
    auto e = std::dynamic_pointer_cast<EDeklaracja>(zeznanie->StworzEDeklaracje());
    ASSERT_NE(e, nullptr) << (komunikaty->wpisy().empty() ? std::string() : komunikaty->wpisy().back().tekst);
    EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << e->TekstXML();
    const std::string t = e->TekstXML();
    for (const std::string& f : r.xml) EXPECT_NE(t.find(f), std::string::npos) << f << "\n" << t;
  }
}

}  // namespace
}  // namespace qv::test
