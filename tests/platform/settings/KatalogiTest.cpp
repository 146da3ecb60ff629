/*
 * Checks path normalisation, the XDG folder lookup and quiet folder creation against a temporary
 * folder. The environment and working directory belong to the whole process, so what one test
 * changes can reach the next.
 */
#include "platform/settings/Katalogi.h"

#include <gtest/gtest.h>

#include "tests/pomocnicze/TymczasowyKatalog.h"

using namespace qv;

TEST(Katalogi, SciezkiZUkosnikamiWsteczStajaSieRzeczywiste) {
  // Runs of separators collapse to one slash and a trailing one is kept: `/p\\Zazor\QV\` becomes
  // `/p/Zazor/QV/`.
  const std::pair<const char*, const char*> przypadki[] = {
      {"/home/u/yearender2025/\\Dane\\", "/home/u/yearender2025/Dane/"},
      {"/p\\\\Zazor\\QV\\", "/p/Zazor/QV/"},
      {"/p//Raporty", "/p/Raporty"},
      {"Biblioteki\\Grafika", "Biblioteki/Grafika"},
      {"", ""},
  };
  for (auto [wej, wyj] : przypadki) EXPECT_EQ(SciezkaRzeczywista(wej), wyj) << wej;
}

TEST(Katalogi, FolderyXdgIWzgledneWartosciPomijane) {
  TymczasowyKatalog t;
  EXPECT_EQ(KatalogKonfiguracjiProgramu(), t.sciezka / "cfg" / "yearender2025");
  EXPECT_EQ(KatalogDanychProgramu(), t.sciezka / "data" / "yearender2025");
  ::setenv("XDG_DATA_HOME", "wzgledny", 1);
  ::setenv("HOME", t.sciezka.c_str(), 1);
  // A relative XDG_DATA_HOME is ignored, so the result falls back to `.local/share` under HOME.
  EXPECT_EQ(XdgDane(), t.sciezka / ".local/share");
}

TEST(Katalogi, KatalogRoboczyITworzeniePoCichu) {
  TymczasowyKatalog t;
  auto przed = std::filesystem::current_path();
  UtworzKatalogPoCichu(t / "a\\b\\c");
  EXPECT_TRUE(IstniejeKatalog(t / "a/b/c"));
  UtworzKatalogPoCichu(t / "a/b/c");  // exists: passed over
  ASSERT_TRUE(ZmienKatalogRoboczy(t / "a\\b"));
  EXPECT_EQ(CURDIREX(), std::filesystem::canonical(t.sciezka / "a/b").string() + "/");
  EXPECT_FALSE(ZmienKatalogRoboczy(t / "nie-ma"));
  // Undoes the directory change, which would otherwise outlast this test.
  std::filesystem::current_path(przed);
  EXPECT_FALSE(IstniejePlik(t / "a"));  // a folder is not a file
  EXPECT_EQ(KatalogPlikuWykonywalnego().back(), '/');
}
