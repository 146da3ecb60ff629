// A set file that carries caps of its forms' entries (the section "@ Ograniczenia" an earlier
// version wrote after the children's summary), as anything that can write a set file can forge
// it: every entry the set holds capped at 1.00, texts (a KRS number, a PESEL) and typed incomes
// among them. Opened in the program's window, saved and printed unattended, the set is the one
// the same file without the section gives: its figures and texts, the pages of the form shown,
// the file a save writes and the printout; the opening names the section's caps as damage.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "ProgramWOknie.h"
#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "app/Start.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/set/FormularzZestawienie.h"
#include "lib/setfile/PlikZestawu.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Przyklady() {
  std::vector<std::string> w;
  for (const auto& e : fs::directory_iterator(QV_PRZYKLADY))
    if (e.path().extension() == ".pit") w.push_back(e.path().string());
  std::sort(w.begin(), w.end());
  return w;
}

Wartosc opcjonalna(const std::optional<int>& v) { return v ? Wartosc(*v) : Wartosc(); }
Wartosc opcjonalna(const std::optional<std::string>& v) { return v ? Wartosc(*v) : Wartosc(); }

// What a set shows: every entry of every form (its visible text and its cap) and the texts of
// the pages of the form in view.
using Wpisy = std::vector<std::tuple<std::string, int, int, std::string, std::string>>;
struct Widok {
  Wpisy wpisy;
  std::vector<std::string> strony;
  bool operator==(const Widok&) const = default;
};

Widok CoPokazuje(const FormularzZestawienie& z) {
  Widok w;
  for (const auto& fd : z.aFormularzDane)
    fd->DlaKazdegoPola([&](int p, int q, const FormularzDanePole& e) {
      w.wpisy.emplace_back(fd->cFormularz + "/" + std::to_string(fd->nSklada.value_or(0)) + "/" +
                               std::to_string(fd->nZalacznikNr.value_or(0)),
                           p, q, e.ZawartoscWidoczna(), e.cOgraniczenie);
    });
  const StronyFormularza& strony = STRONY();
  for (int s = 1; s <= 12; ++s)
    if (const StronaPol* strona = strony.F(s))
      for (int f = 1; f <= strona->ilPole(); ++f)
        if (const CPole* pole = strona->Pole(f)) w.strony.push_back(std::to_string(s) + "." + std::to_string(f) + " " + pole->tresc);
  return w;
}

// The section capping every entry that holds anything at 1.00, one group a form, as the earlier
// version wrote it: [filer, code, copy, main return, [position, sub-index, cap, ...]].
Tablica ZmyslonaSekcja(const FormularzZestawienie& z) {
  Tablica grupy;
  for (const auto& fd : z.aFormularzDane) {
    Tablica wpisy;
    fd->DlaKazdegoPola([&](int p, int q, const FormularzDanePole& e) {
      if (e.cZawartosc.empty()) return;
      wpisy.insert(wpisy.end(), {Wartosc(p), Wartosc(q), Wartosc(std::string("1.00"))});
    });
    if (wpisy.empty()) continue;
    grupy.push_back(Wartosc::tablica({opcjonalna(fd->nSklada), Wartosc(fd->cFormularz), opcjonalna(fd->nZalacznikNr),
                                      opcjonalna(fd->cZalacznikDo), Wartosc::tablica(std::move(wpisy))}));
  }
  return {Wartosc(std::string("@ Ograniczenia")), Wartosc(vivevodo::PlikZestawu::koduj(Wartosc::tablica(grupy)))};
}

bool MaSekcje(const Tablica& t) {
  return std::any_of(t.begin(), t.end(), [](const Wartosc& w) { return w.jestTekst() && w.tekst() == "@ Ograniczenia"; });
}

// The sample as a file of its own (`czysty`), and the same file with every entry capped at 1.00
// (`zmyslony`), of the same name in another folder so that nothing but the section differs.
void ZrobPliki(const std::string& przyklad, const fs::path& czysty, const fs::path& zmyslony) {
  auto zrodlo = vivevodo::PlikZestawu::czytaj(przyklad);
  ASSERT_TRUE(zrodlo);
  fs::create_directories(czysty.parent_path());
  fs::create_directories(zmyslony.parent_path());
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(czysty, zrodlo->opis, zrodlo->zawartosc));
  Tablica sekcja;
  {
    ProgramWOknie program;
    ASSERT_TRUE(Stan().Serializator->otworz(czysty.string()));
    sekcja = ZmyslonaSekcja(*program.ser().zestawienie());
  }
  auto t = std::make_shared<Tablica>(*zrodlo->zawartosc);
  t->insert(t->end(), sekcja.begin(), sekcja.end());
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(zmyslony, zrodlo->opis, t));
}

// Every sample, every entry capped at 1.00 by the file: the window opens it as it opens the file
// without the section (every entry, and the pages of the form in view), names the section's caps
// at opening, and a save writes what the save of the file without it writes, with no section.
TEST(OgraniczeniaZPlikuProgramu, OknoIZapisJakBezSekcji) {
  const std::vector<std::string> przyklady = Przyklady();
  ASSERT_GE(przyklady.size(), 18u);
  for (const std::string& przyklad : przyklady) {
    SCOPED_TRACE(przyklad);
    TymczasowyKatalog katalog;
    const fs::path czysty = katalog.sciezka / "czysty" / "zestaw.pit", zmyslony = katalog.sciezka / "zmyslony" / "zestaw.pit";
    ZrobPliki(przyklad, czysty, zmyslony);
    if (HasFatalFailure()) return;
    const auto otworzIZapisz = [](const fs::path& plik, Widok& widok, std::string& komunikaty) {
      ProgramWOknie program;
      ASSERT_TRUE(Stan().Serializator->otworz(plik.string()));
      ASSERT_TRUE(STAN().JestFormularz());
      widok = CoPokazuje(*program.ser().zestawienie());
      komunikaty = program.Komunikaty();
      ASSERT_TRUE(Stan().Serializator->zapisz());
    };
    Widok bez, z;
    std::string komunikatyBez, komunikatyZ;
    otworzIZapisz(czysty, bez, komunikatyBez);
    otworzIZapisz(zmyslony, z, komunikatyZ);
    EXPECT_TRUE(bez == z);
    EXPECT_EQ(bez.strony, z.strony);
    EXPECT_EQ(komunikatyBez.find("@ Ograniczenia"), std::string::npos) << komunikatyBez;
    EXPECT_NE(komunikatyZ.find("sekcja „@ Ograniczenia”: zapisane ograniczenia kwot różnią się od obliczonych"),
              std::string::npos)
        << komunikatyZ;
    EXPECT_NE(komunikatyZ.find("żadnego z nich nie zastosowano, kwoty są takie, jakie daje przeliczenie zestawienia"),
              std::string::npos);
    const auto zapisanyBez = vivevodo::PlikZestawu::czytaj(czysty), zapisanyZ = vivevodo::PlikZestawu::czytaj(zmyslony);
    ASSERT_TRUE(zapisanyBez && zapisanyZ);
    EXPECT_FALSE(MaSekcje(*zapisanyZ->zawartosc));
    EXPECT_TRUE(*zapisanyBez->zawartosc == *zapisanyZ->zawartosc);
  }
}

int Pdf(const std::string& pdf, const std::string& plik) {
  PrzygotujProgram();
  std::vector<std::string> argumenty{"qv2025", "-pdf", pdf, plik};
  std::vector<char*> argv;
  for (auto& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int kod = MAIN(static_cast<int>(argumenty.size()), argv.data(),
                       [](StanProgramu& s, Okno& okno) { PolaczCzesciProgramu(s, okno); });
  KoniecProgramu();
  return kod;
}

// `-pdf` of a PIT-37 and of a PIT-38 whose file caps every entry (the income of the PIT-37 at
// 1.00, its identifiers too) prints what the file without the section prints, and ends as it does.
TEST(OgraniczeniaZPlikuProgramu, PdfJakBezSekcji) {
  TymczasowyKatalog katalog;
  for (const char* przyklad : {"pit37-jedna-osoba.pit", "pit38-akcje-dywidendy.pit"}) {
    SCOPED_TRACE(przyklad);
    const fs::path czysty = katalog.sciezka / przyklad / "czysty" / "zestaw.pit",
                   zmyslony = katalog.sciezka / przyklad / "zmyslony" / "zestaw.pit";
    ZrobPliki(std::string(QV_PRZYKLADY) + "/" + przyklad, czysty, zmyslony);
    if (HasFatalFailure()) return;
    const std::string pdfBez = (katalog.sciezka / przyklad / "bez.pdf").string(),
                      pdfZ = (katalog.sciezka / przyklad / "z.pdf").string();
    EXPECT_EQ(Pdf(pdfBez, czysty.string()), kPdfWydrukowany);
    EXPECT_EQ(Pdf(pdfZ, zmyslony.string()), kPdfWydrukowany);
    const int strony = StronyPdf(pdfBez);
    ASSERT_GT(strony, 0);
    EXPECT_EQ(StronyPdf(pdfZ), strony);
    const std::string tekst = test::TekstPdf(pdfBez, 1, strony);
    ASSERT_FALSE(tekst.empty());
    EXPECT_EQ(test::TekstPdf(pdfZ, 1, strony), tekst);
  }
}

}  // namespace
}  // namespace qv
