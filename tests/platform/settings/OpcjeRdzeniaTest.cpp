/*
 * Saves options to Opcje.ini and loads them through a second object, so the compared values come
 * from disk and not from memory. It also covers a missing file, foreign sections and unusable
 * separators.
 */
#include "platform/settings/OpcjeRdzenia.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "platform/settings/Katalogi.h"

using namespace qv;

TEST(OpcjeRdzenia, DomyslneZapisIOdczytWPlikuUstawien) {
  TymczasowyKatalog t;
  OpcjeRdzenia o;
  EXPECT_EQ(o.plik(), KatalogKonfiguracjiProgramu() / "Opcje.ini");
  EXPECT_TRUE(o.wczytaj());  // no file: the defaults
  EXPECT_EQ(o.separatorDaty, ".");
  EXPECT_TRUE(o.sprawdzajPoprawnoscDokumentowXml);
  o.separatorDaty = "-";
  o.darkMode = true;
  o.sprawdzajPoprawnoscDokumentowXml = false;
  ASSERT_TRUE(o.zapisz());
  OpcjeRdzenia d;
  ASSERT_TRUE(d.wczytaj());
  EXPECT_EQ(d.separatorDaty, "-");
  EXPECT_TRUE(d.darkMode);
  EXPECT_FALSE(d.sprawdzajPoprawnoscDokumentowXml);
  // Other sections of the file (the printer options, the addresses) survive a save.
  auto ini = d.otworzINI();
  // `d` was loaded before this section was written, so its later save must keep what is on disk by
  // then, not just what it read earlier.
  ini.ustaw("Drukarka", "Nazwa", "PDF");
  ASSERT_TRUE(ini.zapisz());
  ASSERT_TRUE(d.zapisz());
  EXPECT_EQ(d.otworzINI().czytaj("Drukarka", "Nazwa", ""), "PDF");
}

TEST(OpcjeRdzenia, ZlySeparatorZPlikuNieJestPrzyjmowany) {
  TymczasowyKatalog t;
  // Empty, two-character, digit and space values are each refused: loading still succeeds and the
  // separator stays ".".
  for (const char* zly : {"", "12", "5", " ", "--"}) {
    std::filesystem::create_directories(KatalogKonfiguracjiProgramu());
    { std::ofstream(KatalogKonfiguracjiProgramu() / "Opcje.ini") << "[Opcje]\nseparatorDaty=" << zly << "\n"; }
    OpcjeRdzenia o;
    ASSERT_TRUE(o.wczytaj());
    EXPECT_EQ(o.separatorDaty, ".") << "'" << zly << "'";
  }
}
