// The print templates in Szablony.xml.

#include <gtest/gtest.h>

#include <fstream>

#include "lib/contractors/Szablony.h"
#include "platform/ui/Komunikaty.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

// Saves the print templates to Szablony.xml, loads them back and checks that a damaged file is
// left alone. The fixture puts a recording receiver of messages in place, so that the tests can
// count what the user would be told, and removes it before the base fixture tears down. plik()
// returns the raw text of the file for comparison.
class SzablonyTest : public qv::testy::FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    komunikaty_ = std::make_shared<qv::KomunikatyNagrywane>();
    qv::UstawKomunikaty(komunikaty_);
  }
  void TearDown() override {
    qv::UstawKomunikaty(nullptr);
    FirmaTestowa::TearDown();
  }
  std::string plik() {
    std::ifstream f(katalog_ / "Szablony.xml");
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::shared_ptr<qv::KomunikatyNagrywane> komunikaty_;
};

TEST_F(SzablonyTest, ZapisIOdczyt) {
  Szablony s;
  EXPECT_TRUE(s.load());
  EXPECT_EQ("", s.RWTytul);
  s.RWTytul = "  Rozchód wewnętrzny ";
  s.RPodpis = "Podpis";
  s.RNStopka = "";
  ASSERT_TRUE(s.save());
  // The folder was fixed when the object was made.
  qv::DaneHosta().katalogKorzenia = katalog_ / "2025";
  // Given the old folder explicitly, because the host's root has just moved to 2025; finding the
  // texts here shows where s wrote them.
  Szablony t(katalog_);
  ASSERT_TRUE(t.load());
  EXPECT_EQ("Rozchód wewnętrzny", t.RWTytul);
  EXPECT_EQ("Podpis", t.RPodpis);
  EXPECT_EQ("", t.RNStopka);
  {
    std::ofstream f(katalog_ / "Szablony.xml");
    f << "<Szablony><RPodpis>  z odstępami </RPodpis></Szablony>";
  }
  ASSERT_TRUE(t.load());
  EXPECT_EQ("  z odstępami ", t.RPodpis);
  // The new file has no RWTytul element, so a repeated load must clear the title left from the
  // first one.
  EXPECT_EQ("", t.RWTytul);
  EXPECT_TRUE(komunikaty_->wpisy().empty());
}

TEST_F(SzablonyTest, NieczytelnyPlikNieJestNadpisywany) {
  const std::string uszkodzony = "<Szablony><RWTytul>bez końca";
  {
    std::ofstream f(katalog_ / "Szablony.xml");
    f << uszkodzony;
  }
  Szablony s(katalog_);
  EXPECT_FALSE(s.load());
  ASSERT_EQ(1u, komunikaty_->wpisy().size());
  // After a failed load the object refuses to save, which keeps the unreadable text on disk for
  // repair.
  EXPECT_FALSE(s.save());
  EXPECT_EQ(uszkodzony, plik());
  // A folder that cannot be written: said so.
  Szablony z(katalog_ / "brak");
  z.load();
  EXPECT_FALSE(z.save());
  EXPECT_EQ(3u, komunikaty_->wpisy().size());
}

}  // namespace
}  // namespace vivevodo
