// Two PIT/ZG copies of one state in the program connected as the program connects it: the
// foreign-tax credit is the state's, and the set is named at opening, by the unattended print
// and before signing.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/Start.h"
#include "app/StanProgramu.h"
#include "app/WierszPolecen.h"
#include "app/ZestawienieEDeklaracjiProgramu.h"
#include "edecl/EDeklaracja.h"
#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

// One return's PIT/ZG copies as the table below gives them: the state as written in position
// 6, the revenue of the return's income row, and the tax paid there.
struct KopiaZG {
  const char* panstwo;
  const char* przychod;
  const char* podatek;
};

// A return of one person with its PIT/ZG copies, the tax 19 000 on a whole income of 100 000
// (19 %; PIT-36 on the scale below), of which 30 000 earned in Germany over two copies: "DE" with 20 000 and 5 000 paid,
// "Niemcy" with 10 000 and 500 paid. Copy by copy the limits would be 3 800 and 1 900, and the
// credit 3 800 + 500 = 4 300; the state's limit is 19 000 × 30 000 / 100 000 = 5 700, so the
// whole 5 500 paid there is credited.
//
// Art. 27 ust. 9: "... od podatku obliczonego od łącznej sumy dochodów odlicza się kwotę równą
// podatkowi dochodowemu zapłaconemu w obcym państwie. Odliczenie to nie może przekroczyć tej
// części podatku obliczonego przed dokonaniem odliczenia, która proporcjonalnie przypada na
// dochód uzyskany w obcym państwie." Art. 30c ust. 5 (PIT-36L): "... przepis art. 27 ust. 9 i
// 9a stosuje się odpowiednio." The limit is the state's income's part of the tax, whatever
// number of copies it is written on; the form itself asks one PIT/ZG per state.
struct ZeznanieZG {
  const char* nazwa;  // the return as the notice names it
  std::function<void(FormularzZestawienie&)> sklad;
  std::function<void(FormularzZestawienie&)> dochodKrajowy;  // 70 000 of income at home
  int wierszZG;                                              // the copy's row of that return
  int pozycjaPodatkuZG;                                      // its tax paid abroad
  const char* kodZeznania;
  int pozycjaKredytu;     // the return's credit
  const char* kredyt;     // the state's credit
  const char* naWydruku;  // as the printout shows its whole złoty
};

void PrintTo(const ZeznanieZG& z, std::ostream* os) { *os << z.nazwa; }

// The income of a PIT/ZG row: its revenue sub-field where the row sums revenue and costs,
// the row itself for PIT-36's income by source.
void DochodZG(FormularzDane& zg, int wiersz, const char* kwota) {
  if (wiersz == 9)
    zg.T(wiersz, kwota);
  else
    zg.TSub(wiersz, kSubPrzychodPitZG, kwota);
}

FormularzDane& Formularz(FormularzZestawienie& z, const char* kod, std::optional<int> nr = std::nullopt) {
  FormularzDane* fd = z.ZnajdzFormularz(1, std::string(kod), nr);
  if (!fd) throw std::logic_error(std::string("no ") + kod);
  return *fd;
}

const std::vector<ZeznanieZG>& Zeznania() {
  static const std::vector<ZeznanieZG> z{
      {"PIT-36L",
       [](FormularzZestawienie& z) {
         z.lPit36L[1] = true;
         z.nPit36LPitB[1] = 1;
       },
       [](FormularzZestawienie& z) {
         FormularzDane& b = *z.ZnajdzFormularz(1, std::string("PITB"), 1, std::string("PIT36L"));
         b.T(7, "170000.00");
         b.T(8, "100000.00");
       },
       27, 28, "PIT36L", 77, "5500.00", "5 500"},
      {"PIT-38", [](FormularzZestawienie& z) { z.lPit38[1] = true; },
       [](FormularzZestawienie& z) {
         FormularzDane& p = Formularz(z, "PIT38");
         p.T(20, "170000.00");
         p.T(21, "100000.00");
       },
       29, 30, "PIT38", 34, "5500.00", "5 500"},
      {"PIT-39", [](FormularzZestawienie& z) { z.lPit39[1] = true; },
       [](FormularzZestawienie& z) {
         FormularzDane& p = Formularz(z, "PIT39");
         p.TSub(20, 2, "170000.00");
         p.TSub(21, 2, "100000.00");
       },
       33, 34, "PIT39", 28, "5500.00", "5 500"},
      // On the scale the tax of 100 000 is 8 400, the state's limit 8 400 × 30 % = 2 520 (copy
      // by copy 1 680 + 500 = 2 180); the return declares the 30 000 of employment abroad.
      {"PIT-36", [](FormularzZestawienie& z) { z.lPit36[1] = true; },
       [](FormularzZestawienie& z) {
         FormularzDane& p = Formularz(z, "PIT36");
         p.T(124, "70000.00");
         p.T(77, "30000.00");
       },
       9, 10, "PIT36", 299, "2520.00", "2 520"},
  };
  return z;
}

class PanstwaPitZG : public ::testing::TestWithParam<ZeznanieZG> {};

TEST_P(PanstwaPitZG, KredytPanstwaINazwanyZestaw) {
  const ZeznanieZG& p = GetParam();
  TymczasowyKatalog katalog;
  auto komunikaty = PrzygotujProgram();
  const std::vector<KopiaZG> kopie{{"DE", "20000.00", "5000.00"}, {"Niemcy", "10000.00", "500.00"}};
  const std::string uwaga =
      "PIT/ZG nr 1 podatnika (poz. 6: „DE”) i PIT/ZG nr 2 podatnika (poz. 6: „Niemcy”) dołączone do zeznania " +
      std::string(p.nazwa) +
      " dotyczą jednego państwa (DE), a dla każdego państwa składa się jeden PIT/ZG. Odliczenie podatku zapłaconego za "
      "granicą policzono dla tego państwa łącznie, z dochodu i podatku ze wszystkich tych załączników; połącz je w "
      "jeden PIT/ZG przed podpisaniem e-deklaracji.";
  const std::string plik = katalog / "dwa-zg.pit";
  {
    Okno okno(QSize(1000, 700));
    auto z = NowyZestawWOknieProgramu(okno);
    p.sklad(*z);
    z->nPitZG[1] = static_cast<int>(kopie.size());
    DaneOsobyZNIP(*z);
    ASSERT_TRUE(z->StworzFormularze());
    p.dochodKrajowy(*z);
    for (std::size_t i = 0; i < kopie.size(); ++i) {
      FormularzDane& zg = Formularz(*z, "PITZG", static_cast<int>(i) + 1);
      zg.T(6, kopie[i].panstwo);
      DochodZG(zg, p.wierszZG, kopie[i].przychod);
      zg.T(p.pozycjaPodatkuZG, kopie[i].podatek);
    }
    z->ObliczWszystko();
    ASSERT_TRUE(SerializatorProgramu().Zapisz(plik, true));
    ASSERT_TRUE(SerializatorProgramu().Zamknij());
  }
  {
    Okno okno(QSize(1000, 700));
    okno.create(false);
    Stan().GOkno = &okno;
    PolaczCzesciProgramu(Stan(), okno);
    komunikaty->wyczysc();
    ASSERT_TRUE(SerializatorProgramu().Otworz(plik));
    std::vector<std::string> przyOtwarciu;
    for (const auto& w : komunikaty->wpisy()) przyOtwarciu.push_back(w.tekst);
    EXPECT_EQ(przyOtwarciu, std::vector<std::string>{uwaga});

    FormularzZestawienie& z = *SerializatorProgramu().zestawienie();
    FormularzDane& zeznanie = Formularz(z, p.kodZeznania);
    EXPECT_EQ(zeznanie.W(p.pozycjaKredytu).tekst(2), p.kredyt);

    const std::string pdf = katalog / "dwa-zg.pdf";
    const auto [kod, bledy] = DrukujBezObslugi(pdf);
    EXPECT_EQ(kod, kPdfWydrukowany) << bledy;
    EXPECT_NE(bledy.find("UWAGA: " + uwaga + "\n"), std::string::npos) << bledy;
    EXPECT_NE(test::TekstPdf(pdf, 1, StronyPdf(pdf)).find(p.naWydruku), std::string::npos);

    const auto e = std::dynamic_pointer_cast<EDeklaracja>(zeznanie.StworzEDeklaracje());
    ASSERT_NE(e, nullptr);
    const std::string xml = e->TekstXML();
    EXPECT_NE(xml.find("<P_" + std::to_string(p.pozycjaKredytu) + ">" + p.kredyt + "</P_"), std::string::npos) << xml;

    // Before signing, the same words (the window's controller, not owned here).
    ZestawienieEDeklaracjiProgramu eDeklaracje(std::shared_ptr<Serializator>(std::shared_ptr<Serializator>(),
                                                                             &SerializatorProgramu()),
                                               SerializatorProgramu().zestawieniePtr());
    EXPECT_EQ(eDeklaracje.UwagiPrzedPodpisem(zeznanie.PobierzNazweIDEDeklaracji()), std::vector<std::string>{uwaga});

    ASSERT_TRUE(SerializatorProgramu().Zamknij());
    Stan().GOkno = nullptr;
  }
  KoniecProgramu();
}

INSTANTIATE_TEST_SUITE_P(Zeznania, PanstwaPitZG, ::testing::ValuesIn(Zeznania()),
                         [](const ::testing::TestParamInfo<ZeznanieZG>& i) {
                           std::string n = i.param.kodZeznania;
                           return n;
                         });

}  // namespace
}  // namespace qv
