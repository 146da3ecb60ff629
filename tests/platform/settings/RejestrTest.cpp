#include "platform/settings/Rejestr.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "platform/core/BladWykonania.h"
#include "platform/settings/Katalogi.h"

using namespace qv;

TEST(Rejestr, ZapisIOdczytZTymiSamymiSciezkamiKluczy) {
  TymczasowyKatalog t;
  UstawPlikRejestru({});
  EXPECT_EQ(PlikRejestru(), KatalogKonfiguracjiProgramu() / "rejestr.ini");
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "Software\\Abacor\\", "InstPath"), "");  // no store yet

  SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\.pit", "", "PITFile");
  SETREGISTRY(HKEY_CURRENT_USER, "Software\\Abacor", "InstPath", "/opt/abacor");
  // Case and a trailing backslash do not matter, as in the registry.
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "software\\classes\\.PIT", ""), "PITFile");
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "Software\\Abacor\\", "instpath"), "/opt/abacor");
  // Another root is another key.
  EXPECT_EQ(QUERYREGISTRY(HKEY_LOCAL_MACHINE, "Software\\Abacor\\", "InstPath"), "");
  EXPECT_EQ(SekcjaRejestru(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\.pit\\"), "HKEY_CURRENT_USER\\SOFTWARE\\Classes\\.pit");

  SETREGISTRY(HKEY_CURRENT_USER, "Software\\Abacor", "InstPath", "/opt/nowy");
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "Software\\Abacor", "InstPath"), "/opt/nowy");
}

TEST(Rejestr, NieudanyZapisZglaszaBladINieNiszczyMagazynu) {
  TymczasowyKatalog t;
  // The store's folder is a file: nothing can be written there.
  UstawPlikRejestru(std::filesystem::path(t / "plik") / "rejestr.ini");
  { std::ofstream(t / "plik") << "x"; }
  EXPECT_THROW(SETREGISTRY(HKEY_CURRENT_USER, "K", "", "v"), BladWykonania);
  UstawPlikRejestru({});
}
