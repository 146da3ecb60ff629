#pragma once
// The import tests' fixture: the PIT-28 tests' return set beside a company folder of the
// accounting product in a temporary folder, with its 2025 year folder; the tables the tests
// build there are closed again after each test.

#include <filesystem>
#include <map>
#include <string>

#include "SrodowiskoPit28.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace qv::test {

class KatalogFirmy : public Pit28Test {
 protected:
  void SetUp() override {
    Pit28Test::SetUp();
    ASSERT_FALSE(tmp.sciezka().empty());
    c = tmp.sciezka() / "Firma";
    std::filesystem::create_directories(c / "2025");
  }
  void TearDown() override {
    ZAMKNIJWSZYSTKIE();
    Pit28Test::TearDown();
  }
  // A monthly field of the company's tables: UDZIAL01 … UDZIAL12.
  static std::string Mm(const char* prefiks, int m) {
    return prefiks + std::string(m < 10 ? "0" : "") + std::to_string(m);
  }

  testy::KatalogTymczasowy tmp;
  std::filesystem::path c;
};

}  // namespace qv::test
