// The program's folders found from where its libraries lie, in the build's layout and in an
// install's: nothing of the build's paths is compiled in.
#include "platform/core/MiejsceProgramu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/pomocnicze/TymczasowyKatalog.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(MiejsceProgramu, BibliotekiTamGdzieWarstwaWykonawcza) {
  // This test links the build's runtime layer: its folder is the build's libraries' folder,
  // where the modules lie too, and the data folder is the build's.
  EXPECT_EQ(KatalogBibliotekProgramu(), fs::canonical(QV_KATALOG_BIBLIOTEK));
  EXPECT_EQ(ModulProgramu("libqv_podpis.so"), fs::canonical(QV_KATALOG_BIBLIOTEK) / "libqv_podpis.so");
  EXPECT_EQ(KatalogZasobowProgramu(), (fs::canonical(QV_KATALOG_BIBLIOTEK) / ".." / "dane").lexically_normal());
}

TEST(MiejsceProgramu, DaneInstalacjiObokJejBibliotek) {
  TymczasowyKatalog t;
  // The install's own layout (lib/<multiarch>/yearender2025 on Debian).
  const fs::path biblioteki = t.sciezka / "opt/usr" / QV_INSTALL_BIBLIOTEKI;
  fs::create_directories(biblioteki);
  // No data folder of an install beside them: the build's layout.
  EXPECT_EQ(KatalogZasobowDla(biblioteki), (biblioteki / ".." / "dane").lexically_normal());
  fs::create_directories(t.sciezka / "opt/usr" / QV_INSTALL_ZASOBY);
  EXPECT_EQ(KatalogZasobowDla(biblioteki), t.sciezka / "opt/usr" / QV_INSTALL_ZASOBY);
}

}  // namespace
}  // namespace qv
