// Runs every self-test class the library registers, method by method.

#include <gtest/gtest.h>

#include <set>

#include "lib/basics/PESEL.h"
#include "platform/core/XUnit.h"

namespace {

// The next test walks only the registry, so a class that dropped out of it would go unnoticed
// without this check by name.
TEST(Samotesty, BibliotekaRejestrujeSwojeKlasy) {
  std::set<std::string> nazwy;
  for (const auto& z : qv::ZarejestrowaneXUnit()) nazwy.insert(z.nazwa);
  for (const char* n : {"PESELXUnit", "NIPXUnit", "IBANXUnit", "MikroRachunekXUnit", "NRSXUnit"})
    EXPECT_TRUE(nazwy.count(n)) << n;
}

TEST(Samotesty, KazdaMetodaPrzechodzi) {
  for (const auto& z : qv::ZarejestrowaneXUnit()) {
    auto test = z.fabryka();
    // All error texts are joined into one message, so a failure shows its class, method and
    // reasons together.
    for (const auto& wynik : test->uruchomWszystkie()) {
      std::string bledy;
      for (const auto& b : wynik.bledy) bledy += b + "; ";
      EXPECT_TRUE(wynik.zaliczony) << z.nazwa << ":" << wynik.metoda << " " << bledy;
    }
  }
}

}  // namespace
