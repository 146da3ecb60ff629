#include "app/Inicjalizacja.h"

#include <gtest/gtest.h>

#include "forms/engine/dane/StanSilnika.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/WierszPolecen.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "platform/settings/Katalogi.h"
#include "platform/settings/Rejestr.h"

using namespace qv;

namespace {
struct Inicjalizacja : ::testing::Test {
  TymczasowyKatalog t;
  std::filesystem::path przed = std::filesystem::current_path();
  void SetUp() override {
    UstawPlikRejestru({});
    ResetujStan();
  }
  void TearDown() override {
    std::filesystem::current_path(przed);
    ResetujStan();
  }
};
}  // namespace

TEST_F(Inicjalizacja, KatalogRdzeniaZaleznyOdIstnieniaZazorQV) {
  StanProgramu& s = Stan();
  s.KatalogDanychUzytkownika = t / "P/";
  ODSWIEZSCIEZKI(s);
  EXPECT_EQ(s.KatalogRdzenia, t / "P/Zazor/QV2025/");
  EXPECT_EQ(s.KatalogKorzenia, t / "P/Dane/");
  EXPECT_EQ(s.KatalogBiura, t / "P/Biuro");
  EXPECT_EQ(s.KatalogDanych, s.KatalogKorzenia);
  std::filesystem::create_directories(t.sciezka / "P/Zazor/QV");
  ODSWIEZSCIEZKI(s);
  EXPECT_EQ(s.KatalogRdzenia, t / "P/Zazor/QV/");
}

TEST_F(Inicjalizacja, PodkatalogFirmyPrzechodziNaNowyKorzen) {
  StanProgramu& s = Stan();
  s.KatalogDanychUzytkownika = "/C/P";
  ODSWIEZSCIEZKI(s);
  s.KatalogDanych = *s.KatalogKorzenia + "Firma1/";
  s.KatalogDanychUzytkownika = "/D/Q";
  ODSWIEZSCIEZKI(s);
  EXPECT_EQ(s.KatalogKorzenia, "/D/Q/Dane/");
  EXPECT_EQ(s.KatalogDanych, "/D/Q/Dane/Firma1/");
  // Equal to the root: nothing is carried over.
  s.KatalogDanych = s.KatalogKorzenia;
  s.KatalogDanychUzytkownika = "/E";
  ODSWIEZSCIEZKI(s);
  EXPECT_EQ(s.KatalogDanych, "/E/Dane/");
}

TEST_F(Inicjalizacja, DefinicjeUstawiajaStanPubliczny) {
  StanProgramu& s = Stan();
  STAN().UstawPOKAZUJ_INFORMACJE(false);
  s.RokKsiegowy = 1999;
  OpcjeQV* opcje = s.Opcje.get();
  DEFINICJE(s);
  EXPECT_TRUE(STAN().POKAZUJ_INFORMACJE());
  EXPECT_EQ(s.RokKsiegowy, 2025);
  EXPECT_EQ(s.MiesiacKsiegowy, 1);
  EXPECT_EQ(s.Opcje.get(), opcje);  // declared again: the options object stays
  ASSERT_EQ(s.Miesiace.size(), 12u);
  EXPECT_EQ(s.Miesiace[9], "Październik");
  EXPECT_EQ(s.KWARTALY.back(), "Kwartał IV");
  EXPECT_EQ(s.POLOWY_ROKU[1], "II połowa roku");
  EXPECT_EQ(s.LICZBY_RZYMSKIE[11], "XII");
  EXPECT_EQ(s.KatalogProgramu, KatalogPlikuWykonywalnego());
  EXPECT_EQ(s.KatalogDanychUzytkownika, KatalogDanychProgramu().string() + "/");
  EXPECT_EQ(s.NazwaProgramu, "Yearender 2025");
}

TEST_F(Inicjalizacja, RejestracjaZWlasnegoKatalogu) {
  StanProgramu& s = Stan();
  std::filesystem::create_directories(t.sciezka / "prog");
  { std::ofstream(t.sciezka / "prog/qv2025") << ""; }
  s.KatalogProgramu = t / "prog/";
  REJESTRUJ(s, "qv2025");
  const std::string E = t / "prog/qv2025";
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\.pit", ""), "PITFile");
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\PITFile", ""),
            "Zestaw Deklaracji Podatkowych Programu Yearender 2025");
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\PITFile\\CurVer", ""), "2025");
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\PITFile\\DefaultIcon", ""), "\"" + E + "\",1");
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\PITFile\\shell\\Otwórz\\command", ""),
            "\"" + E + "\" \"" + (t / "prog/") + "\" \"%1\"");
  EXPECT_TRUE(std::filesystem::exists(t.sciezka / "data/applications/yearender2025.desktop"));
  EXPECT_TRUE(std::filesystem::exists(t.sciezka / "data/mime/packages/x-yearender2025-pit.xml"));
  EXPECT_EQ(s.KatalogProgramu, t / "prog/");
}

// Run from a system install (bin/ beside a share/ with the install's MIME type and desktop
// entry): the user's default application names the install's entry, and the user gets no
// entry or package of his own that would shadow it. Without the install's entry the user's
// are written as from any folder.
TEST_F(Inicjalizacja, RejestracjaZInstalacjiSystemowejUstawiaTylkoDomyslnaAplikacje) {
  StanProgramu& s = Stan();
  const auto prefiks = t.sciezka / "usr";
  std::filesystem::create_directories(prefiks / "bin");
  std::filesystem::create_directories(prefiks / "share/mime/packages");
  { std::ofstream(prefiks / "bin/qv2025") << ""; }
  { std::ofstream(prefiks / "share/mime/packages/x-yearender2025-pit.xml") << "<mime-info/>"; }
  s.KatalogProgramu = t / "usr/bin/";
  REJESTRUJ(s, "qv2025");
  EXPECT_TRUE(std::filesystem::exists(t.sciezka / "data/applications/yearender2025.desktop"));

  std::filesystem::remove_all(t.sciezka / "data");
  std::filesystem::remove_all(t.sciezka / "cfg");
  std::filesystem::create_directories(prefiks / "share/applications");
  { std::ofstream(prefiks / "share/applications/yearender2025.desktop") << "[Desktop Entry]\n"; }
  REJESTRUJ(s, "qv2025");
  EXPECT_FALSE(std::filesystem::exists(t.sciezka / "data/applications/yearender2025.desktop"));
  EXPECT_FALSE(std::filesystem::exists(t.sciezka / "data/mime/packages/x-yearender2025-pit.xml"));
  std::ifstream domyslne(t.sciezka / "cfg/mimeapps.list");
  std::string linia, wszystko;
  while (std::getline(domyslne, linia)) wszystko += linia + "\n";
  EXPECT_EQ(wszystko, "[Default Applications]\napplication/x-yearender2025-pit=yearender2025.desktop\n");
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\.pit", ""), "PITFile");
}

namespace {

// The value of a key of the desktop entry's group, as the entry holds it (escapes undone).
std::optional<std::string> WartoscWpisu(const std::filesystem::path& plik, const std::string& klucz) {
  std::ifstream f(plik);
  std::string linia;
  while (std::getline(f, linia)) {
    if (linia.rfind(klucz + "=", 0) != 0) continue;
    std::string w;
    for (std::size_t i = klucz.size() + 1; i < linia.size(); ++i) {
      if (linia[i] != '\\' || i + 1 == linia.size()) {
        w += linia[i];
        continue;
      }
      const char c = linia[++i];
      w += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return w;
  }
  return std::nullopt;
}

// What a desktop gives the program it starts from an entry's Exec, by the Desktop Entry rules:
// arguments apart at blanks outside double quotes, inside them '\\' escaping '"', '`', '$' and
// '\\'; a bare %f is the file, or no argument at all when the entry is started without one;
// "%%" is a '%'. The program's own name first.
std::vector<std::string> ArgumentyStartu(const std::string& exec, const std::optional<std::string>& plik) {
  std::vector<std::string> a;
  std::size_t i = 0;
  while (i < exec.size()) {
    if (exec[i] == ' ') {
      ++i;
      continue;
    }
    std::string arg;
    bool cytat = false, kodPola = false;
    for (; i < exec.size() && (cytat || exec[i] != ' '); ++i) {
      const char c = exec[i];
      if (c == '"') {
        cytat = !cytat;
      } else if (cytat && c == '\\' && i + 1 < exec.size()) {
        arg += exec[++i];
      } else if (c == '%' && i + 1 < exec.size()) {
        const char k = exec[++i];
        if (k == '%') {
          arg += '%';
        } else {
          EXPECT_EQ(k, 'f') << exec;
          EXPECT_FALSE(cytat) << "a field code inside quotes: " << exec;
          kodPola = true;
        }
      } else {
        arg += c;
      }
    }
    if (!kodPola)
      a.push_back(arg);
    else if (plik)
      a.push_back(*plik);
  }
  return a;
}

}  // namespace

// A start from the build folder registers an entry whose command line, as the desktop runs it,
// gives the program the file to open, or nothing at all when the entry is started from the
// menu: the program then opens as it does without an argument. The entry names the picture the
// build put beside its data, as the package's entry names the installed one.
TEST_F(Inicjalizacja, WpisZKataloguBudowyZPlikiemIBezPliku) {
  StanProgramu& s = Stan();
  std::filesystem::create_directories(t.sciezka / "build $x/app");
  { std::ofstream(t.sciezka / "build $x/app/qv2025") << ""; }
  s.KatalogProgramu = t / "build $x/app/";
  REJESTRUJ(s, "qv2025");
  const auto wpis = t.sciezka / "data/applications/yearender2025.desktop";
  const std::optional<std::string> exec = WartoscWpisu(wpis, "Exec");
  ASSERT_TRUE(exec) << wpis;
  const std::vector<std::string> bezArgumentow{};

  std::vector<std::string> a = ArgumentyStartu(*exec, std::nullopt);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a.front(), t / "build $x/app/qv2025");
  a.erase(a.begin());
  const ParametryStartu menu = CzytajWierszPolecen(a);
  const ParametryStartu bez = CzytajWierszPolecen(bezArgumentow);
  EXPECT_EQ(menu.cFile, bez.cFile) << *exec;
  EXPECT_EQ(menu.katalogProgramu, bez.katalogProgramu) << *exec;

  const std::string plik = t / "zestawy/Jan \"Nowak\" $HOME 100%.pit";
  a = ArgumentyStartu(*exec, plik);
  ASSERT_FALSE(a.empty());
  a.erase(a.begin());
  const ParametryStartu zPlikiem = CzytajWierszPolecen(a);
  EXPECT_EQ(zPlikiem.cFile, plik) << *exec;

  const std::optional<std::string> ikona = WartoscWpisu(wpis, "Icon");
  ASSERT_TRUE(ikona) << "the entry names no icon";
  EXPECT_TRUE(std::filesystem::path(*ikona).is_absolute()) << *ikona;
  EXPECT_TRUE(std::filesystem::is_regular_file(*ikona)) << *ikona;
}

TEST_F(Inicjalizacja, RejestracjaZInnegoKataloguZInstPath) {
  StanProgramu& s = Stan();
  std::filesystem::create_directories(t.sciezka / "inst");
  std::filesystem::create_directories(t.sciezka / "inny");
  { std::ofstream(t.sciezka / "inst/qv2025") << ""; }
  SETREGISTRY(HKEY_CURRENT_USER, "Software\\Abacor\\", "InstPath", t / "inst");
  s.KatalogProgramu = t / "inny/";
  REJESTRUJ(s, "qv2025");
  EXPECT_EQ(SciezkaRzeczywista(s.KatalogProgramu), t / "inst/");
  EXPECT_EQ(CURDIREX(), std::filesystem::canonical(t.sciezka / "inst").string() + "/");
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\PITFile\\DefaultIcon", ""),
            "\"" + (t / "inst/qv2025") + "\",1");
}

TEST_F(Inicjalizacja, BezProgramuIBezInstPathNicNieJestRejestrowane) {
  StanProgramu& s = Stan();
  std::filesystem::create_directories(t.sciezka / "inny");
  std::filesystem::current_path(t.sciezka / "inny");
  s.KatalogProgramu = t / "gdzies/";
  REJESTRUJ(s, "qv2025");
  EXPECT_EQ(s.KatalogProgramu, CURDIREX());
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\.pit", ""), "");
  EXPECT_FALSE(std::filesystem::exists(t.sciezka / "data/applications/yearender2025.desktop"));
}

TEST_F(Inicjalizacja, ZapisRejestruNieudanyNieZatrzymujeStartu) {
  StanProgramu& s = Stan();
  std::filesystem::create_directories(t.sciezka / "prog");
  { std::ofstream(t.sciezka / "prog/qv2025") << ""; }
  { std::ofstream(t.sciezka / "blok") << ""; }
  UstawPlikRejestru(t.sciezka / "blok" / "rejestr.ini");
  s.KatalogProgramu = t / "prog/";
  EXPECT_NO_THROW(REJESTRUJ(s, "qv2025"));
  // The first failure ends the writing: the desktop files come after the registry keys.
  EXPECT_FALSE(std::filesystem::exists(t.sciezka / "data/applications/yearender2025.desktop"));
  UstawPlikRejestru({});
}

TEST_F(Inicjalizacja, TworzyFolderyZapisuIUstawienTylkoGdyIchUkladIstnieje) {
  StanProgramu& s = Stan();
  const auto P = KatalogDanychProgramu();
  std::filesystem::create_directories(P / "Zazor/QV");
  INICJALIZACJA(s, false);
  EXPECT_TRUE(std::filesystem::is_directory(P / "Raporty"));
  EXPECT_TRUE(std::filesystem::is_directory(P / "Zazor/QV/Ustawienia"));
  EXPECT_FALSE(std::filesystem::exists(P / "Zazor/2025"));
  EXPECT_TRUE(s.IgnorujOgraniczeniaDrukarki);
  EXPECT_EQ(s.KatalogRdzenia, (P / "Zazor/QV/").string());
}
