/*
 * Exercises the INI store both in memory, through text parsing and output, and on disk, through a
 * save and a fresh load. Section and key names match without regard to case, and lines that were
 * not set keep their place.
 */
#include "platform/settings/PlikINI.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/pomocnicze/TymczasowyKatalog.h"

using qv::PlikINI;

TEST(PlikINI, ZachowujeCudzeLinieIZmieniaTylkoSwoje) {
  PlikINI ini;
  ini.zTekstu("; komentarz\r\n[Default Applications]\ntext/plain=edytor.desktop\nx=a\\b\n\n[Inne]\nk = v \n");
  ini.ustaw("default applications", "application/x-test", "qv.desktop");
  ini.ustaw("Inne", "K", "nowa");
  // CRLF comes out as LF. The new key lands after the section's last entry, before the blank line,
  // and `k = v ` becomes `k=nowa`, keeping the file's spelling of the key although "K" was set.
  EXPECT_EQ(ini.tekst(),
            "; komentarz\n[Default Applications]\ntext/plain=edytor.desktop\nx=a\\b\n"
            "application/x-test=qv.desktop\n\n[Inne]\nk=nowa\n");
  EXPECT_EQ(ini.czytaj("INNE", "k", "?"), "nowa");
  EXPECT_EQ(ini.czytaj("Brak", "k", "dom"), "dom");
}

TEST(PlikINI, WartosciZeZnakamiSpecjalnymiWracajaJakByly) {
  TymczasowyKatalog t;
  PlikINI ini(t / "a/b/c.ini");
  // A raw line break would split the entry in two, so the value must be stored in a form that
  // reads back exactly.
  const std::string wartosc = "linia 1\r\nlinia 2 C:\\P\\ \"cytat\" = ;#";
  ini.ustaw("S", "k", wartosc);
  ini.ustaw("S", "pusty", "");
  ASSERT_TRUE(ini.zapisz());
  PlikINI drugi(t / "a/b/c.ini");
  ASSERT_TRUE(drugi.wczytaj());
  EXPECT_EQ(drugi.czytaj("S", "k"), wartosc);
  EXPECT_EQ(drugi.czytaj("S", "pusty"), "");
  EXPECT_EQ(drugi.klucze("s"), (std::vector<std::string>{"k", "pusty"}));
}

TEST(PlikINI, LogiczneIUsuwanie) {
  PlikINI ini;
  ini.zTekstu("[S]\na=1\nb=.F.\nc=tak\nd=cokolwiek\n");
  // For a, b and c the default is the opposite of the expected result, so the stored text has to
  // decide.
  EXPECT_TRUE(ini.czytajLogiczna("S", "a", false));
  EXPECT_FALSE(ini.czytajLogiczna("S", "b", true));
  EXPECT_TRUE(ini.czytajLogiczna("S", "c", false));
  EXPECT_TRUE(ini.czytajLogiczna("S", "d", true));
  EXPECT_FALSE(ini.czytajLogiczna("S", "brak", false));
  ini.usun("s", "A");
  // Without a default the read returns an optional, which tells a removed key from an empty one.
  EXPECT_FALSE(ini.czytaj("S", "a").has_value());
}

TEST(PlikINI, NieczytelnegoPlikuNieNadpisuje) {
  TymczasowyKatalog t;
  // A name that exists but cannot be read as a file (a folder here; the same path for a file
  // without read permission).
  const std::string p = t / "nie-plik.ini";
  std::filesystem::create_directories(std::filesystem::path(p) / "zawartosc");
  PlikINI ini(p);
  EXPECT_FALSE(ini.wczytaj());
  ini.ustaw("S", "k", "nowa");
  std::string blad;
  // After the failed load the save must refuse too, and report why.
  EXPECT_FALSE(ini.zapisz(&blad));
  EXPECT_FALSE(blad.empty());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(p) / "zawartosc"));
}
