// The accounting product's installation as the import reads it: the settings file's data
// folder, which folders are companies, their order and preselection, the registry entries,
// and a company folder made current only when its settings could be read.
#include <gtest/gtest.h>

#include <fstream>

#include "import/FirmaZQ.h"
#include "import/Importowanie.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/core/StanPubliczny.h"
#include "platform/settings/Rejestr.h"
#include "platform/tables/KontekstDanych.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace qv::import {
namespace {

namespace fs = std::filesystem;
using testy::C;
using testy::KatalogTymczasowy;
using testy::L;
using testy::N;

// Lays out a program folder with its companies in a temporary directory and checks what the import
// finds there. A folder becomes a company through Tabele/Rok.dbf, written here with the year 2025;
// the settings file decides which data folder is searched, and the registry is redirected to a
// file. wyluskajFirmy starts from the path of Zq.exe, while Importowanie takes a company folder
// directly and makes it current in the host's public state. That state outlives a test, so the
// fixture resets it before and after each one.
void Firma(const fs::path& katalog) {
  fs::create_directories(katalog / "Tabele");
  testy::Tabela(katalog / "Tabele" / "Rok.dbf", {N("ROK_KS", 4)}, {{{"ROK_KS", Wartosc(2025)}}});
}

// Opening the file truncates it, so each call replaces the previous settings and a loop over cases
// carries nothing over.
void Ustawienia(const fs::path& program, const std::string& tresc) {
  fs::create_directories(program / "Zazor/Biuro/Ustawienia");
  std::ofstream(program / "Zazor/Biuro/Ustawienia/Ustawienia.ini") << "[Inne]\n" << tresc;
}

class FirmaZQTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetujStanPubliczny(); }
  // The registry file lies in this test's temporary folder, so the redirection must end here or a
  // later test would use a path that is gone.
  void TearDown() override {
    UstawPlikRejestru({});
    ResetujStanPubliczny();
  }
  std::string plik() const { return (tmp.sciezka() / "Zq.exe").string(); }
  // Searches again on every call and keeps the order found, so a settings file changed between two
  // calls takes effect.
  std::vector<std::string> Nazwy() {
    std::vector<std::string> n;
    for (const auto& f : wyluskajFirmy(plik())) n.push_back(f.nazwa);
    return n;
  }
  KatalogTymczasowy tmp;
};

TEST_F(FirmaZQTest, KatalogDanychZUstawien) {
  const fs::path p = tmp.sciezka();
  // One company in each candidate folder: the name that comes back tells which folder was
  // searched.
  Firma(p / "Biuro/Alfa");
  Firma(p / "Zdalny/Beta");
  Firma(p / "BiuroLokalne/Gamma");
  fs::create_directories(p / "Biuro/BezTabel");
  std::ofstream(p / "Biuro/plik.txt") << "x";
  struct Przypadek {
    std::string ini;
    std::vector<std::string> firmy;
  };
  const std::string zdalny = (p / "Zdalny").string();
  for (const auto& [ini, firmy] : {
           // The type is spelled out on the first case because the braced cases after it give the
           // compiler nothing to deduce the list's type from. Among the cases, an empty remote
           // path falls back to Biuro, and the local copy wins over a remote folder that is also
           // switched on.
           Przypadek{"", {"Alfa"}},
           {"UzywajZdalnegoKatalogu=tak\nZdalnyKatalogDanych=" + zdalny + "\n", {"Beta"}},
           {"UzywajZdalnegoKatalogu=tak\nZdalnyKatalogDanych=\n", {"Alfa"}},
           {"UzywajZdalnegoKatalogu=nie\nZdalnyKatalogDanych=" + zdalny + "\n", {"Alfa"}},
           {"UzywajZdalnegoKatalogu=tak\nZdalnyKatalogDanych=" + zdalny + "\nPracujNaLokalnejKopiiDanych=tak\n",
            {"Gamma"}},
       }) {
    Ustawienia(p, ini);
    EXPECT_EQ(firmy, Nazwy()) << ini;
  }
  fs::remove_all(p / "Zazor");
  EXPECT_EQ(std::vector<std::string>{"Alfa"}, Nazwy()) << "no settings file: Biuro";
}

TEST_F(FirmaZQTest, FirmaPodstawowaIKolejnosc) {
  const fs::path p = tmp.sciezka();
  Firma(p / "Dane");
  // The line end after the path must not spoil the folder derived from it.
  auto jedna = wyluskajFirmy(plik() + "\r\n");
  ASSERT_EQ(1u, jedna.size());
  EXPECT_EQ((FirmaNaLiscie{"Firma podstawowa", (p / "Dane").string()}), jedna[0]);
  Firma(p / "Biuro/Zeta");
  Firma(p / "Biuro/Alfa");
  auto firmy = wyluskajFirmy(plik());
  // Reversed first, so that the expected order has to come from UporzadkujFirmy and not from the
  // search.
  std::reverse(firmy.begin(), firmy.end());
  UporzadkujFirmy(firmy);
  ASSERT_EQ(3u, firmy.size());
  EXPECT_EQ("Firma podstawowa", firmy[0].nazwa);
  EXPECT_EQ("Alfa", firmy[1].nazwa);
  EXPECT_EQ("Zeta", firmy[2].nazwa);

  const std::vector<FirmaNaLiscie> lista = {{"A", "c:\\biuro\\a"}, {"B", "c:\\biuro\\b"}};
  // The result counts from 1. Case, slash direction, a doubled separator and a trailing one are
  // ignored, so this path matches the second entry; an empty or unknown path gives 1.
  EXPECT_EQ(2, WybranaFirma(lista, "C:/Biuro//B/"));
  EXPECT_EQ(1, WybranaFirma(lista, ""));
  EXPECT_EQ(1, WybranaFirma(lista, "c:\\inna"));
  EXPECT_EQ("c:\\a\\\\b", ZNORMALIZOWANYKATALOG("C:\\A\\\\\\B\\\\"));
  EXPECT_EQ("", KatalogProgramuZPliku("Zq.exe"));
  EXPECT_EQ("C:\\ZQ\\", KatalogProgramuZPliku("C:\\ZQ\\Zq.exe"));
}

TEST_F(FirmaZQTest, WpisyRejestru) {
  UstawPlikRejestru(tmp.sciezka() / "rejestr.ini");
  EXPECT_FALSE(Abacor::jestZainstalowana());
  // Nothing is proposed that is not there.
  EXPECT_EQ("", PoczatkowyPlikProgramu(""));
  const char* klucz = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Abacor)";
  SETREGISTRY(HKEY_LOCAL_MACHINE, klucz, "DisplayName", "Abacor");
  SETREGISTRY(HKEY_LOCAL_MACHINE, klucz, "UninstallString", "\"C:\\ZQ\\unins000.exe\"");
  SETREGISTRY(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Velmora\Abacor)", "Wersja", "25.1");
  EXPECT_TRUE(Abacor::jestZainstalowana());
  EXPECT_EQ("C:\\ZQ\\", Abacor::katalogProgramu());
  EXPECT_EQ("25.1", Abacor::wersja());
  EXPECT_EQ("", PoczatkowyPlikProgramu("")) << "the registry's folder of another system";
  std::ofstream(tmp.sciezka() / "Zq.exe") << "x";
  EXPECT_EQ((tmp.sciezka() / "Zq.exe").string(), PoczatkowyPlikProgramu(tmp.sciezka().string()));
}

// A company whose settings cannot be read leaves the current company as it was.
TEST_F(FirmaZQTest, UszkodzonaFirmaNicNieZmienia) {
  const fs::path dobra = tmp.sciezka() / "Dobra", zla = tmp.sciezka() / "Zla";
  Firma(dobra);
  // The folder's name is the year that Firma wrote to Rok.dbf, and it is expected below as the
  // data folder.
  fs::create_directories(dobra / "2025");
  testy::Tabela(dobra / "2025/FIRMA.dbf",
                {C("NAZWA", 40), C("FORMA", 2), L("RYCZALT"), L("RYCZALT_K1"), L("RYCZALT_K2"), L("RYCZALT_K3"),
                 L("RYCZALT_K4")},
                {{{"NAZWA", Wartosc("Dobra")}, {"FORMA", Wartosc("f")}, {"RYCZALT", Wartosc(true)},
                  {"RYCZALT_K2", Wartosc(true)}}});
  Importowanie imp;
  imp.przygotujDlaKatalogu(dobra.string());
  ASSERT_TRUE(imp.wczytajDaneFirmy());
  EXPECT_EQ(dobra, DaneHosta().katalogKorzenia);
  EXPECT_EQ(dobra / "2025", DaneHosta().katalogDanych);
  EXPECT_TRUE(vivevodo::Host().Ryczalt);
  ASSERT_TRUE(vivevodo::Host().oFirma);
  EXPECT_TRUE(vivevodo::Host().oFirma->ryczalt);
  EXPECT_EQ("F", imp.firma()->formaPrawnaZnormalizowana);
  // RYCZALT_K1 to RYCZALT_K4 land at indexes 0 to 3, so K2 alone sets index 1; the fields left out
  // of the record read as false.
  EXPECT_EQ((std::array<bool, 4>{false, true, false, false}), imp.firma()->ryczaltKW);

  // The broken company has a valid Rok.dbf, so it passes for a company and the failure comes from
  // FIRMA.dbf alone.
  Firma(zla);
  fs::create_directories(zla / "2025");
  std::ofstream(zla / "2025/FIRMA.dbf") << "to nie jest tabela";
  Importowanie drugi;
  drugi.przygotujDlaKatalogu(zla.string());
  EXPECT_FALSE(drugi.wczytajDaneFirmy());
  EXPECT_FALSE(drugi.firma());
  EXPECT_EQ(dobra, DaneHosta().katalogKorzenia);
  EXPECT_TRUE(vivevodo::Host().Ryczalt);
  // The same importer tries again with the table gone, a second cause of failure that must also
  // leave the first company current.
  fs::remove(zla / "2025/FIRMA.dbf");
  EXPECT_FALSE(drugi.wczytajDaneFirmy()) << "no FIRMA at all";
  EXPECT_EQ(dobra, DaneHosta().katalogKorzenia);
}

}  // namespace
}  // namespace qv::import
