#include "platform/settings/Rejestr.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

TEST(Rejestr, WartoscJuzZapisanaNieJestZapisywanaPonownie) {
  TymczasowyKatalog t;
  UstawPlikRejestru(t / "rejestr.ini");
  SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\.pit", "", "PITFile");
  // The store written again would be a new file in its place (an atomic write): a new inode.
  auto inode = [&] {
    struct stat st {};
    return ::stat((t / "rejestr.ini").c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const auto przed = inode();
  ASSERT_NE(przed, 0u);
  SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\.pit", "", "PITFile");
  EXPECT_EQ(inode(), przed);
  SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\.pit", "", "Inny");
  EXPECT_NE(inode(), przed);
  EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\.pit", ""), "Inny");
  UstawPlikRejestru({});
}

TEST(Rejestr, NieudanyZapisZglaszaBladINieNiszczyMagazynu) {
  TymczasowyKatalog t;
  // The store's folder is a file: nothing can be written there.
  UstawPlikRejestru(std::filesystem::path(t / "plik") / "rejestr.ini");
  { std::ofstream(t / "plik") << "x"; }
  EXPECT_THROW(SETREGISTRY(HKEY_CURRENT_USER, "K", "", "v"), BladWykonania);
  UstawPlikRejestru({});
}
