// A set the whole-set print cannot give whole, in the program connected as the program
// connects it: the unattended print that leaves a return out ends with a status of its own,
// never 0, naming the return; and a PIT/M beside a PIT-37, which no return of the set takes,
// is named when the set opens in the window and after the print.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
#include "edecl/EDeklaracja.h"
#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {
namespace {

// The program's window connected as the program connects it, and in it a new set of one
// person with the returns `sklad` flags; null where the set makes no forms.
std::shared_ptr<FormularzZestawienie> ZestawWOknie(Okno& okno, const std::function<void(FormularzZestawienie&)>& sklad) {
  auto z = NowyZestawWOknieProgramu(okno);
  sklad(*z);
  DaneOsobyZNIP(*z);
  return z->StworzFormularze() ? z : nullptr;
}

// A return whose window does not open takes no page: the PDF is written with the rest, and the
// print ends with status 6 and the return named on a line of its own; the same set printed
// whole ends with 0 and says nothing of it.
TEST(ZestawNiepelnyProgramu, WydrukBezZeznaniaMaWlasnyStatus) {
  TymczasowyKatalog katalog;
  auto komunikaty = PrzygotujProgram();
  {
    Okno okno(QSize(1000, 700));
    const auto z = ZestawWOknie(okno, [](FormularzZestawienie& z) { z.lPit37[1] = z.lPit38[1] = true; });
    ASSERT_NE(z, nullptr);
    FormularzDane* pit38 = z->ZnajdzFormularz(1, std::string("PIT38"));
    ASSERT_NE(pit38, nullptr);

    const std::string caly = katalog / "caly.pdf";
    auto [kod, bledy] = DrukujBezObslugi(caly);
    EXPECT_EQ(kod, kPdfWydrukowany) << bledy;
    EXPECT_EQ(bledy.find("niepełny"), std::string::npos) << bledy;
    const int stronCalego = StronyPdf(caly);

    const FormularzDane::HookUruchom otwarcie = pit38->bUruchom;
    pit38->bUruchom = nullptr;
    const std::string bez = katalog / "bez-pit38.pdf";
    std::tie(kod, bledy) = DrukujBezObslugi(bez);
    EXPECT_EQ(kod, kPdfNiepelny) << bledy;
    EXPECT_EQ(kod, 6);
    EXPECT_EQ(bledy, "Yearender 2025: wydruk do PDF niepełny: Formularza PIT-38 nie udało się otworzyć, więc nie "
                     "został wydrukowany.\n");
    EXPECT_GT(StronyPdf(bez), 0);
    EXPECT_LT(StronyPdf(bez), stronCalego);
    pit38->bUruchom = otwarcie;

    ASSERT_TRUE(SerializatorProgramu().Zamknij());
    Stan().GOkno = nullptr;
  }
  KoniecProgramu();
}

// A return whose e-declaration its official schema refuses (a PIT-38 whose filer has no NIP):
// the PDF is written, and the print ends with status 8, the return named with the schema's
// errors on a line of its own; the same set with the filer's NIP ends with 0.
TEST(ZestawNiepelnyProgramu, EDeklaracjaNiezgodnaZeSchematemMaWlasnyStatus) {
  TymczasowyKatalog katalog;
  auto komunikaty = PrzygotujProgram();
  {
    Okno okno(QSize(1000, 700));
    const auto z = ZestawWOknie(okno, [](FormularzZestawienie& z) { z.lPit38[1] = true; });
    ASSERT_NE(z, nullptr);
    auto [kod, bledy] = DrukujBezObslugi(katalog / "z-nip.pdf");
    EXPECT_EQ(kod, kPdfWydrukowany) << bledy;
    EXPECT_EQ(bledy.find("niezgodna ze schematem"), std::string::npos) << bledy;

    z->DaneOsobowe(1, DanaOsoby::NIP) = "";
    z->ObliczWszystko();
    std::tie(kod, bledy) = DrukujBezObslugi(katalog / "bez-nip.pdf");
    EXPECT_EQ(kod, kPdfNiezgodnyZeSchematem) << bledy;
    EXPECT_EQ(kod, 8);
    EXPECT_NE(bledy.find("\nYearender 2025: e-deklaracja niezgodna ze schematem: PIT-38: Struktura pliku XML nie jest "
                         "prawidłowa. Formularz PIT-38, element NIP: wartość \"\" ma niedozwoloną postać.\n"),
              std::string::npos)
        << bledy;
    EXPECT_GT(StronyPdf(katalog / "bez-nip.pdf"), 0);

    ASSERT_TRUE(SerializatorProgramu().Zamknij());
    Stan().GOkno = nullptr;
  }
  KoniecProgramu();
}

// A PIT/M beside a PIT-37 (PIT-37 52 = 60 000.00, 53 = 3 000.00, 56 = 3 500; PIT/M 6 = 12 000.00,
// 7 = 2 000.00, 10 = 800): the set, saved and opened in the program's window, opens with the
// notice naming the PIT/M, the return it needs and what to do; PIT-37 takes none of its income,
// and the print into a PDF file leaves the same sentence for its caller.
TEST(ZestawNiepelnyProgramu, PitMPrzyPit37NazwanyWOknie) {
  TymczasowyKatalog katalog;
  auto komunikaty = PrzygotujProgram();
  const std::string zdanie =
      "PIT/M nie należy do żadnego zeznania zestawienia: PIT/M dołącza się tylko do PIT-36, a zestawienie nie "
      "zawiera PIT-36. Jego danych nie uwzględnia żadne zeznanie ani e-deklaracja. Dodaj PIT-36 (albo zmień na nie "
      "zeznanie, które zestawienie zawiera) lub odłącz PIT/M.";
  {
    Okno okno(QSize(1000, 700));
    const auto z = ZestawWOknie(okno, [](FormularzZestawienie& z) { z.lPit37[1] = z.lPitM[1] = true; });
    ASSERT_NE(z, nullptr);
    FormularzDane* pit37 = z->ZnajdzFormularz(1, std::string("PIT37"));
    FormularzDane* pitM = z->ZnajdzFormularz(1, std::string("PITM"));
    ASSERT_NE(pit37, nullptr);
    ASSERT_NE(pitM, nullptr);
    pit37->T(52, "60000.00");
    pit37->T(53, "3000.00");
    pit37->T(56, "3500");
    pitM->T(6, "12000.00");
    pitM->T(7, "2000.00");
    pitM->T(10, "800");
    const std::string plik = katalog / "pitm-przy-pit37.pit";
    ASSERT_TRUE(SerializatorProgramu().Zapisz(plik, true));
    ASSERT_TRUE(SerializatorProgramu().Zamknij());
  }
  {
    Okno okno(QSize(1000, 700));
    okno.create(false);
    Stan().GOkno = &okno;
    PolaczCzesciProgramu(Stan(), okno);
    komunikaty->wyczysc();
    ASSERT_TRUE(SerializatorProgramu().Otworz(katalog / "pitm-przy-pit37.pit"));
    ASSERT_EQ(komunikaty->wpisy().size(), 1u);
    EXPECT_EQ(komunikaty->wpisy()[0].tekst, zdanie);

    // The return's income is its own alone: 60 000.00 less 3 000.00.
    ASSERT_NE(SerializatorProgramu().zestawienie(), nullptr);
    FormularzZestawienie& z = *SerializatorProgramu().zestawienie();
    FormularzDane* pit37 = z.ZnajdzFormularz(1, std::string("PIT37"));
    ASSERT_NE(pit37, nullptr);
    const auto [kod, bledy] = DrukujBezObslugi(katalog / "x.pdf");
    EXPECT_EQ(kod, kPdfNiepelny) << bledy;
    EXPECT_EQ(bledy, "Yearender 2025: wydruk do PDF niepełny: " + zdanie + "\n");
    EXPECT_EQ(pit37->W(87), Liczba::z("57000"));
    EXPECT_EQ(z.BrakiWydruku(), std::vector<std::string>{zdanie});

    ASSERT_TRUE(SerializatorProgramu().Zamknij());
    Stan().GOkno = nullptr;
  }
  KoniecProgramu();
}

// A person whose incomes of art. 30h pass 1 000 000 zł with no DSF-1 in the set (PIT-37 52 =
// 900 000.00 beside PIT-38 20 = 200 000.00: 1 100 000, the levy 4 % of 100 000): the set,
// saved and opened in the program's window, opens with the notice, and the print into a PDF file
// says it again; the printout is whole, so its status stays 0.
TEST(ZestawNiepelnyProgramu, DaninaBezDsf1NazwanaWOknieIWydruku) {
  TymczasowyKatalog katalog;
  auto komunikaty = PrzygotujProgram();
  const std::string zdanie =
      "Dochody opodatkowane według skali, stawką liniową i od zysków kapitałowych, pomniejszone o składki (art. 30h "
      "ust. 2 ustawy), wynoszą 1 100 000,00 zł i przekraczają 1 000 000 zł, więc należy się danina solidarnościowa: "
      "4 000,00 zł (4% nadwyżki). Zestawienie nie zawiera deklaracji DSF-1: dodaj ją w składzie zestawienia.";
  const auto uwagi = [&komunikaty] {
    std::vector<std::string> t;
    for (const auto& w : komunikaty->wpisy()) t.push_back(w.tekst);
    return t;
  };
  {
    Okno okno(QSize(1000, 700));
    const auto z = ZestawWOknie(okno, [](FormularzZestawienie& z) { z.lPit37[1] = z.lPit38[1] = true; });
    ASSERT_NE(z, nullptr);
    z->ZnajdzFormularz(1, std::string("PIT37"))->T(52, "900000.00");
    z->ZnajdzFormularz(1, std::string("PIT38"))->T(20, "200000.00");
    z->ObliczWszystko();
    const std::string plik = katalog / "danina.pit";
    ASSERT_TRUE(SerializatorProgramu().Zapisz(plik, true));
    ASSERT_TRUE(SerializatorProgramu().Zamknij());
  }
  {
    Okno okno(QSize(1000, 700));
    okno.create(false);
    Stan().GOkno = &okno;
    PolaczCzesciProgramu(Stan(), okno);
    komunikaty->wyczysc();
    ASSERT_TRUE(SerializatorProgramu().Otworz(katalog / "danina.pit"));
    EXPECT_EQ(uwagi(), std::vector<std::string>{zdanie});

    // The unattended print writes it on the standard error stream.
    const auto [kod, bledy] = DrukujBezObslugi(katalog / "danina.pdf");
    EXPECT_EQ(kod, kPdfWydrukowany) << bledy;
    EXPECT_NE(bledy.find("UWAGA: " + zdanie + "\n"), std::string::npos) << bledy;
    EXPECT_GT(StronyPdf(katalog / "danina.pdf"), 0);

    ASSERT_TRUE(SerializatorProgramu().Zamknij());
    Stan().GOkno = nullptr;
  }
  KoniecProgramu();
}

// Every main return whose e-declaration the unattended print cannot make, or cannot check
// against its form's official schema, ends the print with a status other than 0 and a line
// naming the return and why: a document refused before its schema would refuse it (a PIT-38
// rate above the law's: art. 30b ust. 1, "podatek dochodowy wynosi 19% uzyskanego dochodu", a
// lower one only where a tax treaty gives it; a PIT/ZG copy without its country, a country
// or an office the dictionaries do not know) with 8, as a document the schema refuses; a
// document whose schema the program installs but which is missing from its data folder with 9;
// one whose schema cannot be read with 10.
struct PrzypadekBezEDeklaracji {
  const char* nazwa;
  std::function<void(FormularzZestawienie&)> sklad;
  std::function<void(FormularzZestawienie&)> wypelnij;
  // The schema folder as the case leaves it: the schema file of that name removed, or given
  // this text.
  const char* schemat = nullptr;
  const char* trescSchematu = nullptr;
  int kod;
  const char* wiersz;
};

FormularzDane& Formularz(FormularzZestawienie& z, const char* kod) {
  FormularzDane* fd = z.ZnajdzFormularz(1, std::string(kod));
  if (!fd) throw std::logic_error(std::string("no ") + kod);
  return *fd;
}

TEST(ZestawNiepelnyProgramu, ZeznanieBezEDeklaracjiMaStatusIPowod) {
  const auto pit38 = [](FormularzZestawienie& z) { z.lPit38[1] = true; };
  const std::vector<PrzypadekBezEDeklaracji> przypadki = {
      {"PIT-38, stawka 20", pit38, [](FormularzZestawienie& z) { Formularz(z, "PIT38").T(32, "20"); }, nullptr,
       nullptr, 8,
       "Yearender 2025: e-deklaracja nie do utworzenia: PIT-38: E-deklaracji PIT-38 nie utworzono. Stawka podatku w "
       "poz. 32 (20%) jest wyższa niż 19%. Stawka podatku wynosi 19%."},
      {"PIT/ZG bez kraju przy PIT-36",
       [](FormularzZestawienie& z) {
         z.lPit36[1] = true;
         z.nPitZG[1] = 1;
       },
       [](FormularzZestawienie& z) { Formularz(z, "PITZG").T(8, "10000.00"); }, nullptr, nullptr, 8,
       "Yearender 2025: e-deklaracja nie do utworzenia: PIT-36: E-deklaracji PIT-36 nie utworzono. PIT/ZG nr 1 "
       "podatnika: nie podano państwa uzyskania dochodu (poz. 6)."},
      {"PIT/ZG bez kraju przy PIT-36L",
       [](FormularzZestawienie& z) {
         z.lPit36L[1] = true;
         z.nPitZG[1] = 1;
       },
       [](FormularzZestawienie& z) { Formularz(z, "PITZG").TSub(27, kSubPrzychodPitZG, "10000.00"); }, nullptr, nullptr, 8,
       "Yearender 2025: e-deklaracja nie do utworzenia: PIT-36L: E-deklaracji PIT-36L nie utworzono. PIT/ZG nr 1 "
       "podatnika: nie podano państwa uzyskania dochodu (poz. 6)."},
      {"PIT/ZG bez kraju przy PIT-38",
       [](FormularzZestawienie& z) {
         z.lPit38[1] = true;
         z.nPitZG[1] = 1;
       },
       [](FormularzZestawienie& z) { Formularz(z, "PITZG").TSub(29, kSubPrzychodPitZG, "1000.00"); }, nullptr, nullptr, 8,
       "Yearender 2025: e-deklaracja nie do utworzenia: PIT-38: E-deklaracji PIT-38 nie utworzono. PIT/ZG nr 1 "
       "podatnika: nie podano państwa uzyskania dochodu (poz. 6)."},
      {"PIT/ZG z nieznanym krajem przy PIT-36L",
       [](FormularzZestawienie& z) {
         z.lPit36L[1] = true;
         z.nPitZG[1] = 1;
       },
       [](FormularzZestawienie& z) {
         Formularz(z, "PITZG").T(6, "ATLANTYDA");
         Formularz(z, "PITZG").TSub(27, kSubPrzychodPitZG, "10000.00");
       },
       nullptr, nullptr, 8,
       "Yearender 2025: e-deklaracja nie do utworzenia: PIT-36L: E-deklaracji PIT-36L nie utworzono. PIT/ZG nr 1 "
       "podatnika: nie rozpoznano państwa \"ATLANTYDA\" (poz. 6)."},
      {"nieznany urząd",
       [](FormularzZestawienie& z) { z.lPit37[1] = true; },
       [](FormularzZestawienie& z) { z.DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = "URZĄD SKARBOWY W ATLANTYDZIE"; },
       nullptr, nullptr, 8,
       "Yearender 2025: e-deklaracja nie do utworzenia: PIT-37: E-deklaracji PIT-37 nie utworzono. PIT-37: nie "
       "rozpoznano kodu Urzędu Skarbowego dla nazwy \"URZĄD SKARBOWY W ATLANTYDZIE\"."},
      {"brak schematu PIT-38", pit38, [](FormularzZestawienie& z) { z.DaneOsobowe(1, DanaOsoby::NIP) = ""; },
       "PIT-38(18)_v1-0E.xsd", nullptr, 9,
       "/EDeklaracje) brak oficjalnego schematu formularza PIT-38 (18), który program instaluje, więc e-deklaracji nie "
       "sprawdzono; zainstaluj program ponownie.\n"},
      {"nieczytelny schemat PIT-38", pit38, {}, "PIT-38(18)_v1-0E.xsd", "to nie jest schemat", 10,
       "Yearender 2025: e-deklaracja niesprawdzona, schemat nieczytelny: PIT-38: Struktura nie może być sprawdzona. "
       "Schemat PIT-38(18)_v1-0E.xsd nie daje się odczytać."},
  };
  const std::filesystem::path zainstalowane = EDeklaracja::KatalogSchematow();
  for (const PrzypadekBezEDeklaracji& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TymczasowyKatalog katalog;
    auto komunikaty = PrzygotujProgram();
    if (p.schemat) {
      const std::filesystem::path kopia = katalog / "EDeklaracje";
      std::filesystem::copy(zainstalowane, kopia, std::filesystem::copy_options::recursive);
      if (p.trescSchematu)
        std::ofstream(kopia / p.schemat, std::ios::binary | std::ios::trunc) << p.trescSchematu;
      else
        std::filesystem::remove(kopia / p.schemat);
      EDeklaracja::UstawKatalogSchematow(kopia);
    }
    {
      Okno okno(QSize(1000, 700));
      const auto z = ZestawWOknie(okno, p.sklad);
      ASSERT_NE(z, nullptr);
      if (p.wypelnij) p.wypelnij(*z);
      z->ObliczWszystko();
      const auto [kod, bledy] = DrukujBezObslugi(katalog / "x.pdf");
      EXPECT_EQ(kod, p.kod) << bledy;
      EXPECT_NE(bledy.find(p.wiersz), std::string::npos) << bledy;
      EXPECT_GT(StronyPdf(katalog / "x.pdf"), 0);
      ASSERT_TRUE(SerializatorProgramu().Zamknij());
      Stan().GOkno = nullptr;
    }
    EDeklaracja::UstawKatalogSchematow(zainstalowane);
    KoniecProgramu();
  }
}

}  // namespace
}  // namespace qv
