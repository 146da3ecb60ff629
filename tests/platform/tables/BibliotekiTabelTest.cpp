// The tables' outside libraries, opened when first used: SQLite's callbacks through the table of
// pointers, and a table or a query when shapelib or SQLite cannot be opened, which fails with
// the reason, never as an empty table or an empty result. That test runs itself again in a
// process of its own whose dynamic loader finds, under the library's soname, a file that is no
// library.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/core/Diagnostyka.h"
#include "platform/tables/BibliotekaSqlite.h"
#include "platform/tables/XQL.h"
#include "tests/platform/tables/FiksturyTabel.h"
#include "tests/pomocnicze/BezBiblioteki.h"

namespace qv::testy {
namespace {

namespace fs = std::filesystem;

constexpr const char* kZmiennaFirmy = "QV_TEST_FIRMA";

std::string zawartosc(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// In the process without the library `brak`: what the tables and the queries do.
void sprawdzBez(const std::string& brak, const fs::path& firma) {
  DaneHosta().katalogKorzenia = firma;
  DaneHosta().rokKsiegowy = 2025;
  const fs::path slad = firma / "slad.txt";
  DIAGNOSTYKA().ustawPlik(slad);
  DIAGNOSTYKA().wlacz();
  const fs::path klient = firma / "2025" / "KLIENT.dbf";
  std::string blad;
  if (brak == QV_SHAPELIB_SONAME) {
    const std::string powod = "nie można załadować biblioteki " QV_SHAPELIB_SONAME;
    EXPECT_EQ(TabelaDBF::otworz(klient, &blad), nullptr);
    EXPECT_NE(blad.find(powod), std::string::npos) << blad;
    EXPECT_NE(blad.find(klient.string()), std::string::npos) << blad;
    blad.clear();
    EXPECT_FALSE(TabelaDBF::utworz(firma / "2025" / "NOWA.dbf", {C("NAZWA", 10)}, &blad));
    EXPECT_NE(blad.find(powod), std::string::npos) << blad;
    EXPECT_FALSE(fs::exists(firma / "2025" / "NOWA.dbf"));
    EXPECT_EQ(OTWORZZBIOR("KLIENT"), -1);
    // The query layer loads the table through shapelib: the query fails with its reason.
    EXPECT_FALSE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA"));
    EXPECT_TRUE(XQLWARTOSC("@SELECT COUNT(*) FROM KLIENT").brak());
  } else {
    ASSERT_EQ(brak, QV_SQLITE_SONAME);
    // The tables themselves need no SQLite.
    auto t = TabelaDBF::otworz(klient, &blad);
    ASSERT_NE(t, nullptr) << blad;
    EXPECT_EQ(t->czytaj(1, 0).jakoTekst(), "ALFA");
    EXPECT_FALSE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA"));
    EXPECT_TRUE(XQLWARTOSC("@SELECT COUNT(*) FROM KLIENT").brak());
    EXPECT_FALSE(XQLEXISTS("FROM KLIENT"));
    EXPECT_FALSE(XQLISKNOWN("FROM KLIENT"));
    EXPECT_EQ(WYBRANYOBSZAR(), 0);
  }
  DIAGNOSTYKA().wlacz(false);
  DIAGNOSTYKA().ustawPlik({});
  const std::string s = zawartosc(slad);
  EXPECT_NE(s.find("nie można załadować biblioteki " + brak), std::string::npos) << s;
}

int tylkoOdczyt(void*, int akcja, const char*, const char*, const char*, const char*) {
  return akcja == SQLITE_SELECT || akcja == SQLITE_READ ? SQLITE_OK : SQLITE_DENY;
}

// What the query layer hands SQLite through the table of pointers: its own authorizer, called
// back, and the destructor constant that makes SQLite copy a bound text.
TEST(BibliotekiTabelTest, SqliteWolaAutoryzacjeIKopiujeTekstPrzezWskazniki) {
  std::string powod;
  const BibliotekaSqlite* f = Sqlite(&powod);
  ASSERT_NE(f, nullptr) << powod;
  sqlite3* db = nullptr;
  ASSERT_EQ(f->open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
  ASSERT_EQ(f->exec(db, "CREATE TABLE T (A TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
  f->set_authorizer(db, tylkoOdczyt, nullptr);
  sqlite3_stmt* s = nullptr;
  EXPECT_NE(f->prepare_v2(db, "DELETE FROM T", -1, &s, nullptr), SQLITE_OK);
  EXPECT_EQ(s, nullptr);
  ASSERT_EQ(f->prepare_v2(db, "SELECT ?1 FROM (SELECT 1) UNION ALL SELECT A FROM T", -1, &s, nullptr), SQLITE_OK) << f->errmsg(db);
  f->set_authorizer(db, nullptr, nullptr);
  std::string tekst = "Łódź";
  ASSERT_EQ(f->bind_text(s, 1, tekst.data(), static_cast<int>(tekst.size()), SQLITE_TRANSIENT), SQLITE_OK);
  tekst.assign(tekst.size(), 'x');
  ASSERT_EQ(f->step(s), SQLITE_ROW);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f->column_text(s, 0)), static_cast<std::size_t>(f->column_bytes(s, 0))), "Łódź");
  EXPECT_EQ(f->step(s), SQLITE_DONE);
  f->finalize(s);
  f->close(db);
}

TEST(BibliotekiTabelTest, BezBibliotekiTabelaIZapytanieZawodzaZPowodem) {
  if (const char* brak = test::BrakujacaBiblioteka()) {
    const char* firma = std::getenv(kZmiennaFirmy);
    ASSERT_NE(firma, nullptr);
    sprawdzBez(brak, firma);
    return;
  }
  KatalogTymczasowy tmp;
  ASSERT_FALSE(tmp.sciezka().empty());
  const fs::path firma = tmp.sciezka() / "firma";
  fs::create_directories(firma / "2025");
  ZbudujTabele(firma / "2025" / "KLIENT.dbf", {C("NAZWA_SKR", 4)}, {{Wartosc("ALFA")}});

  for (const std::string brak : {QV_SHAPELIB_SONAME, QV_SQLITE_SONAME}) {
    SCOPED_TRACE(brak);
    const auto w = test::UruchomBezBiblioteki(brak, "BibliotekiTabelTest.BezBibliotekiTabelaIZapytanieZawodzaZPowodem",
                                              tmp.sciezka(), {std::string(kZmiennaFirmy) + "=" + firma.string()});
    EXPECT_TRUE(w.zakonczony) << w.wyjscie;
  }
}

}  // namespace
}  // namespace qv::testy
