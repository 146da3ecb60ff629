// scripts/start.sh called from any folder: it builds in the repository's own build folder and
// starts the program in the caller's folder, so that a set file named relative to where the
// user stands is the one opened. The build tools and the package check are stand-ins that
// write down how they were called, so nothing is installed or built.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/pomocnicze/TymczasowyKatalog.h"

namespace {

namespace fs = std::filesystem;

void zapisz(const fs::path& plik, const std::string& tresc, bool wykonywalny = false) {
  fs::create_directories(plik.parent_path());
  std::ofstream(plik) << tresc;
  if (wykonywalny) ::chmod(plik.c_str(), 0755);
}

std::vector<std::string> linie(const fs::path& plik) {
  std::ifstream we(plik);
  std::vector<std::string> w;
  for (std::string l; std::getline(we, l);) w.push_back(l);
  return w;
}

std::string cytuj(const std::string& a) {
  std::string w = "'";
  for (char c : a) w += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return w + "'";
}

}  // namespace

TEST(Skrypty, StartZInnegoKataloguOtwieraPlikWzgledemWolajacego) {
  TymczasowyKatalog t;
  const fs::path repo = t.sciezka / "repozytorium";
  const fs::path narzedzia = t.sciezka / "narzedzia";
  const fs::path wolajacy = t.sciezka / "dokumenty";
  fs::create_directories(repo / "scripts");
  for (const char* s : {"start.sh", "setup.sh"})
    fs::copy_file(fs::path(QV_ZRODLA) / "scripts" / s, repo / "scripts" / s);
  const std::string wynik = (t.sciezka / "wynik").string();
  // The program as built: says where it runs and what it was given.
  zapisz(repo / "build/app/qv2025", "#!/bin/sh\npwd > '" + wynik + "/program'\nfor a in \"$@\"; do echo \"$a\" >> '" +
                                         wynik + "/program'; done\n",
         true);
  zapisz(narzedzia / "cmake", "#!/bin/sh\necho \"$PWD $@\" >> '" + wynik + "/cmake'\n", true);
  zapisz(narzedzia / "dpkg-query", "#!/bin/sh\nprintf 'install ok installed'\n", true);
  zapisz(wolajacy / "zestawy/kowalski.pit", "x");
  fs::create_directories(wynik);

  const std::string polecenie = "cd " + cytuj(wolajacy.string()) + " && PATH=" + cytuj(narzedzia.string()) +
                                ":\"$PATH\" bash ../repozytorium/scripts/start.sh zestawy/kowalski.pit -pdf wynik.pdf";
  ASSERT_EQ(std::system(polecenie.c_str()), 0);

  // Configured and built in the repository's build folder, wherever it was called from.
  const auto cmake = linie(fs::path(wynik) / "cmake");
  ASSERT_EQ(cmake.size(), 2u);
  // Each line: the folder cmake ran in, then its arguments; the build folder follows the option.
  auto katalogBudowy = [](const std::string& linia, const std::string& opcja) {
    const auto od = linia.find(opcja);
    if (od == std::string::npos) return fs::path();
    const auto poczatek = od + opcja.size();
    const fs::path katalog = linia.substr(poczatek, linia.find(' ', poczatek) - poczatek);
    return fs::weakly_canonical(fs::path(linia.substr(0, linia.find(' '))) / katalog);
  };
  EXPECT_EQ(katalogBudowy(cmake[0], " -B "), fs::canonical(repo) / "build") << cmake[0];
  EXPECT_EQ(katalogBudowy(cmake[1], " --build "), fs::canonical(repo) / "build") << cmake[1];
  // Started in the caller's folder with the arguments as given: the relative name is the
  // caller's file.
  EXPECT_EQ(linie(fs::path(wynik) / "program"),
            (std::vector<std::string>{fs::canonical(wolajacy).string(), "zestawy/kowalski.pit", "-pdf", "wynik.pdf"}));
}
