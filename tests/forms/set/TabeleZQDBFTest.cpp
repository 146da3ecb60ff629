// The linked set's facts read from DBF fixtures of the accounting product's tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include "forms/set/TabeleZQDBF.h"
#include "platform/tables/TabelaDBF.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Builds small DBF tables in a temporary directory and checks what TabeleZQDBF reads back from
// them. The helpers write into the "2025" subfolder while the reader is given only its parent, so
// the tests also cover finding the tables below that path. SetUp must run first, since the helpers
// create files but no folders.
class ZestawTabeleDBF : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at once apart; leftovers under a reused id are
    // removed first.
    katalog = fs::temp_directory_path() / ("qv_set_dbf_" + std::to_string(::getpid()));
    fs::remove_all(katalog);
    fs::create_directories(katalog / "2025");
  }
  void TearDown() override { fs::remove_all(katalog); }

  void Firma(bool ryczalt, bool ryczaltN) {
    const fs::path plik = katalog / "2025" / "FIRMA.dbf";
    ASSERT_TRUE(TabelaDBF::utworz(plik, {{"NAZWA", TypPolaDBF::Tekst, 20, 0},
                                         {"RYCZALT", TypPolaDBF::Logiczne, 1, 0},
                                         {"RYCZALT_N", TypPolaDBF::Logiczne, 1, 0}}));
    auto t = TabelaDBF::otworz(plik);
    ASSERT_TRUE(t && t->otworzDoZapisu());
    // The table was just created empty, so the appended record must be number 1.
    const int r = t->dopisz();
    ASSERT_EQ(r, 1);
    ASSERT_TRUE(t->zapisz(r, t->indeksPola("RYCZALT"), Wartosc(ryczalt)));
    ASSERT_TRUE(t->zapisz(r, t->indeksPola("RYCZALT_N"), Wartosc(ryczaltN)));
  }
  void Wspolnicy(std::vector<int> pit5l) {
    const fs::path plik = katalog / "2025" / "wspolnik.dbf";
    ASSERT_TRUE(TabelaDBF::utworz(plik, {{"NAZWISKO", TypPolaDBF::Tekst, 20, 0}, {"PIT5L", TypPolaDBF::Liczba, 1, 0}}));
    auto t = TabelaDBF::otworz(plik);
    ASSERT_TRUE(t && t->otworzDoZapisu());
    // One record per value, in order: {1, 2} gives record 1 the value 1 and record 2 the value 2.
    for (int v : pit5l) ASSERT_TRUE(t->zapisz(t->dopisz(), t->indeksPola("PIT5L"), Wartosc(v)));
  }
  fs::path katalog;
};

TEST_F(ZestawTabeleDBF, CzytaFirmeIWspolnika) {
  TabeleZQDBF tabele;
  // With no tables written yet, both reads give an empty result.
  EXPECT_FALSE(tabele.CzytajFirme(katalog.string()));
  EXPECT_FALSE(tabele.PIT5LWspolnika(katalog.string(), 1));
  // The two flags differ, so reading one column for the other would fail the test.
  Firma(false, true);
  Wspolnicy({1, 2});
  auto f = tabele.CzytajFirme(katalog.string());
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->ryczalt);
  EXPECT_TRUE(f->ryczaltN);
  EXPECT_EQ(tabele.PIT5LWspolnika(katalog.string(), 1), 1);
  EXPECT_EQ(tabele.PIT5LWspolnika(katalog.string(), 2), 2);
  // Once the table exists, a number beyond its two records gives 0, not an empty result.
  EXPECT_EQ(tabele.PIT5LWspolnika(katalog.string(), 9), 0);
  EXPECT_FALSE(tabele.CzytajFirme(""));
}

}  // namespace
}  // namespace qv::test
