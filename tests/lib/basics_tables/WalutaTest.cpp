// Currency codes, the conversion factors of the table WALUTA with their cache, the appending
// of a missing currency and the default accounts of KONTAB.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "lib/basics/Waluta.h"
#include "platform/tables/XQL.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using qv::Liczba;
using qv::Wartosc;

// Binary mode returns the bytes unchanged, so comparing two readings shows whether the file was
// touched.
std::string zawartosc(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class WalutaTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    // The cache outlives a single test; without a reset the next test could meet factors read from
    // a table that is gone.
    Waluta::resetCache();
    ZbudujTabele(rok() / "WALUTA.dbf", {C("WALUTA", 3), N("PRZELICZ", 6)},
                 {{Wartosc("JPY"), Wartosc(100)}, {Wartosc("CHF"), Wartosc(0)}, {Wartosc("HUF"), Wartosc(100)}});
  }
  void TearDown() override {
    Waluta::resetCache();
    FirmaTestowa::TearDown();
  }
  // Counts through a query, so it sees rows appended by the code under test as well as those from
  // SetUp.
  int wierszeWaluty() { return qv::XQLWARTOSC("@SELECT COUNT(*) FROM WALUTA").jakoLiczba().naInt64(); }
};

TEST_F(WalutaTest, KrajowaIObca) {
  for (const char* k : {"", "   ", "pln", " PLN ", "zł", "ZŁ", "Zł", "zŁ"}) {
    EXPECT_TRUE(Waluta::krajowa(k)) << k;
    EXPECT_FALSE(Waluta::obca(k)) << k;
  }
  for (const char* k : {"EUR", "USD", "PLZ"}) {
    EXPECT_FALSE(Waluta::krajowa(k)) << k;
    EXPECT_TRUE(Waluta::obca(k)) << k;
  }
  // Without an argument: the current record's WALUTA; an area without it counts as national.
  EXPECT_TRUE(Waluta::krajowa());
  // The query leaves its result as the current area, and the calls without an argument read WALUTA
  // from there.
  ASSERT_TRUE(qv::XQL("FROM WALUTA WHERE WALUTA={1}", "JPY"));
  EXPECT_FALSE(Waluta::krajowa());
  EXPECT_TRUE(Waluta::obca());
  qv::XQLCLOSE();
  // Each spelling of the national currency becomes PLN, while a foreign code returns untouched,
  // neither trimmed nor put in upper case.
  EXPECT_EQ("PLN", Waluta::faktycznaWaluta("zł"));
  EXPECT_EQ(" eur ", Waluta::faktycznaWaluta(" eur "));
}

TEST_F(WalutaTest, PrzelicznikZTabeliIZPamieci) {
  EXPECT_EQ(Liczba(1), Waluta::przelicznik("PLN"));
  // Must stay ahead of the first foreign code, which fills the cache.
  EXPECT_FALSE(Waluta::jestCache());  // a national code needs no cache
  EXPECT_EQ(Liczba(100), Waluta::przelicznik("JPY"));
  EXPECT_TRUE(Waluta::jestCache());
  EXPECT_EQ(Liczba(1), Waluta::przelicznik("CHF"));  // a factor of 0 in the table
  EXPECT_EQ(Liczba(1), Waluta::przelicznik("XXX"));  // no row
  EXPECT_EQ(Liczba(1), Waluta::przelicznik("huf"));  // the code exactly as passed
  EXPECT_EQ(Liczba(100), Waluta::przelicznik("HUF"));
  // The cache answers until it is reset, whatever the table holds meanwhile.
  {
    auto t = qv::TabelaDBF::otworz(rok() / "WALUTA.dbf");
    ASSERT_TRUE(t->zablokuj(1, false));
    // Record 1 is JPY and field 1 is PRZELICZ: records count from 1, fields from 0. The record is
    // locked before the write, and the block ends the handle's life before the table is read
    // again.
    ASSERT_TRUE(t->zapisz(1, 1, Wartosc(50)));
  }
  EXPECT_EQ(Liczba(100), Waluta::przelicznik("JPY"));
  Waluta::resetCache();
  EXPECT_FALSE(Waluta::jestCache());
  EXPECT_EQ(Liczba(50), Waluta::przelicznik("JPY"));
}

TEST_F(WalutaTest, TaSamaIWymaganyPrzelicznik) {
  // Two national spellings are the same currency; other codes must match to the letter, trailing
  // blanks included.
  EXPECT_TRUE(Waluta::taSama("PLN", ""));
  EXPECT_TRUE(Waluta::taSama("EUR", "EUR"));
  EXPECT_FALSE(Waluta::taSama("EUR", "eur"));
  EXPECT_FALSE(Waluta::taSama("EUR", "EUR "));
  EXPECT_FALSE(Waluta::taSama("PLN", "EUR"));
  // These factors are known without the table, by exact upper-case code. A code outside the known
  // ones gets 1.
  EXPECT_EQ(Liczba(10000), Waluta::wymaganyPrzelicznik("IDR"));
  EXPECT_EQ(Liczba(10000), Waluta::wymaganyPrzelicznik("VND"));
  EXPECT_EQ(Liczba(100), Waluta::wymaganyPrzelicznik("HUF"));
  EXPECT_EQ(Liczba(100), Waluta::wymaganyPrzelicznik("VUV"));
  EXPECT_EQ(Liczba(1), Waluta::wymaganyPrzelicznik("EUR"));
  EXPECT_EQ(Liczba(1), Waluta::wymaganyPrzelicznik("idr"));
}

TEST_F(WalutaTest, MusiIstniecDopisujeBrakujacaWaluteRaz) {
  int wybrany = qv::OTWORZZBIOR("WALUTA");
  std::string przed = zawartosc(rok() / "WALUTA.dbf");
  Waluta::musiIstniec("zł");
  // Comparing the whole file, not the row count, shows that a national code causes no write at
  // all.
  EXPECT_EQ(przed, zawartosc(rok() / "WALUTA.dbf"));
  EXPECT_FALSE(Waluta::jestMasterCache());
  Waluta::musiIstniec("VND");
  EXPECT_EQ(wybrany, qv::WYBRANYOBSZAR());
  // Three rows from SetUp plus the new VND, whose factor 10000 is the one wymaganyPrzelicznik
  // gives.
  EXPECT_EQ(4, wierszeWaluty());
  ASSERT_TRUE(qv::XQL("FROM WALUTA WHERE WALUTA={1}", "VND"));
  EXPECT_EQ(Wartosc(10000), qv::POLE("PRZELICZ"));
  qv::XQLCLOSE();
  Waluta::musiIstniec("VND");  // the master cache answers
  Waluta::musiIstniec("JPY");  // has its row
  EXPECT_EQ(4, wierszeWaluty());
  // With the cache gone the row must be found in the table itself; otherwise VND would be appended
  // a second time.
  Waluta::resetCache();
  Waluta::musiIstniec("VND");  // found in the table
  EXPECT_EQ(4, wierszeWaluty());
}

TEST_F(WalutaTest, BrakTabeliWalutNieZapamietujeWaluty) {
  std::filesystem::remove(rok() / "WALUTA.dbf");
  // With no table the call must neither throw nor remember USD as present. If it did remember it,
  // the second call would skip the append and the count would be 0.
  Waluta::musiIstniec("USD");
  ZbudujTabele(rok() / "WALUTA.dbf", {C("WALUTA", 3), N("PRZELICZ", 6)}, {});
  Waluta::musiIstniec("USD");  // tried again once the table is there
  EXPECT_EQ(1, wierszeWaluty());
}

TEST_F(WalutaTest, DomyslneKontaWalutyPrzekazywaneWKolejnosci) {
  ZbudujTabele(rok() / "KONTAB.dbf", {C("KONTO", 8), C("WALUTA", 3), L("DOMWALUTA")},
               {{Wartosc("K1"), Wartosc("EUR"), Wartosc(true)},
                {Wartosc("K2"), Wartosc("USD"), Wartosc(true)},
                {Wartosc("K3"), Wartosc("EUR"), Wartosc(false)},
                {Wartosc("K4"), Wartosc("EUR"), Wartosc(true)}});
  int moj = qv::OTWORZZBIOR("WALUTA");
  std::vector<std::string> konta;
  // Only rows with both the currency and the DOMWALUTA flag reach the callback, in table order: K2
  // fails on the currency, K3 on the flag. Names arrive padded to the 8-character field, and the
  // caller's area is selected again afterwards.
  Waluta::ustawDomysleKontoWedlugWaluty([&](const std::string& k) { konta.push_back(k); }, "EUR");
  EXPECT_EQ((std::vector<std::string>{"K1      ", "K4      "}), konta);
  EXPECT_EQ(moj, qv::WYBRANYOBSZAR());
}

}  // namespace
}  // namespace vivevodo
