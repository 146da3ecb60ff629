// The query layer: the query shapes the library uses, nesting, values that never become query
// text, and writes through a result.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/tables/XQL.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace qv::testy {
namespace {

using namespace qv::literaly;

// Reads the raw bytes in binary mode, so a copy taken before and one after can be compared to show
// that queries left the table file unchanged.
std::string zawartosc(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Expected record numbers in the tests are row positions in SetUp, counted from 1: BETA is record
// 4 of KLIENT. Adding or reordering rows there changes the expectations of many tests.
class XQLTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    // Character fields come back padded to their width: "Łódź" in the 12-wide MIASTO reads as four
    // letters and eight blanks. The second and third names carry quotes and comment dashes as
    // plain data.
    ZbudujTabele(rok() / "KLIENT.dbf", {C("NAZWA_SKR", 30), C("MIASTO", 12), N("SALDO", 10, 2)},
                 {{Wartosc("ALFA"), Wartosc("Łódź"), Wartosc(10.5_d)},
                  {Wartosc("O'Brien \"Ltd\""), Wartosc("Kraków"), Wartosc(7)},
                  {Wartosc("' OR 1=1 --"), Wartosc("Gdańsk"), Wartosc(-3)},
                  {Wartosc("BETA"), Wartosc("Łódź"), Wartosc(0)}});
    // Dates deliberately do not follow ID: for M1 the order from newest is 2, 3, 1. Record 4 has
    // the latest date and highest price but lies in M2, so a lost MAGAZYN condition shows up in
    // the results.
    ZbudujTabele(rok() / "OBROTYT.dbf", {N("ID", 6), C("MAGAZYN", 3), C("INDEX", 10), C("SYMBOL", 3), D("DATA_DOK"), N("CENA", 10, 2)},
                 {{Wartosc(1), Wartosc("M1"), Wartosc("T1"), Wartosc("PZ "), Wartosc(Data::utworz(2025, 1, 10)), Wartosc(5.1_d)},
                  {Wartosc(2), Wartosc("M1"), Wartosc("T1"), Wartosc("WZ "), Wartosc(Data::utworz(2025, 3, 1)), Wartosc(6.2_d)},
                  {Wartosc(3), Wartosc("M1"), Wartosc("T1"), Wartosc("PZ "), Wartosc(Data::utworz(2025, 2, 5)), Wartosc(5.3_d)},
                  {Wartosc(4), Wartosc("M2"), Wartosc("T1"), Wartosc("PZ "), Wartosc(Data::utworz(2025, 4, 1)), Wartosc(9.9_d)}});
    // Only IDs 2 and 3 have a partner here, so a join on ID drops records 1 and 4 of OBROTYT.
    ZbudujTabele(rok() / "OBROTYD.dbf", {N("ID", 6), C("SYMBOL", 3), N("ROK", 4), C("NAZWA_SKR", 30)},
                 {{Wartosc(2), Wartosc("WZ "), Wartosc(2025), Wartosc("ALFA")},
                  {Wartosc(3), Wartosc("PZ "), Wartosc(2025), Wartosc("BETA")}});
  }
  // Collects the table record numbers in result order. The first XQLNEXT stays on the first row,
  // so no row is skipped. The result is used up but still open afterwards, and the caller has to
  // close it.
  std::vector<int> rekordyWyniku() {
    std::vector<int> r;
    while (XQLNEXT()) r.push_back(XQLRECNO());
    return r;
  }
};

TEST_F(XQLTest, FromWhereZWartosciaDajeWierszJakoWybranyObszar) {
  // An area is opened first so that there is a selection of the caller's to return to.
  int moj = OTWORZZBIOR("OBROTYD");
  ASSERT_TRUE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", "BETA"));
  EXPECT_NE(moj, WYBRANYOBSZAR());
  // XQL already stands on the first row, so fields can be read without calling XQLNEXT.
  EXPECT_EQ(4, XQLRECNO());
  EXPECT_EQ(Wartosc(Liczba()), POLE("SALDO"));
  EXPECT_EQ(Wartosc("Łódź        "), POLE("MIASTO"));
  XQLCLOSE();
  EXPECT_EQ(moj, WYBRANYOBSZAR());
  // No row: nothing opened, the caller's area still selected.
  EXPECT_FALSE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", "BRAK"));
  EXPECT_EQ(moj, WYBRANYOBSZAR());
}

TEST_F(XQLTest, WartosciZeZnakamiZapytaniaZnajdowaneDokladnie) {
  std::string przed = zawartosc(rok() / "KLIENT.dbf");
  // Each name must find its own record and no other, first as a passed value and then as a literal
  // written into the text.
  for (auto [nazwa, rekord] : std::vector<std::pair<std::string, int>>{{"O'Brien \"Ltd\"", 2}, {"' OR 1=1 --", 3}}) {
    ASSERT_TRUE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", nazwa)) << nazwa;
    EXPECT_EQ((std::vector<int>{rekord}), rekordyWyniku()) << nazwa;
    XQLCLOSE();
    // The same through the finished text of XQLPARSE.
    std::string gotowy = XQLPARSE("FROM KLIENT WHERE NAZWA_SKR={1}", nazwa);
    ASSERT_TRUE(XQL(gotowy)) << gotowy;
    EXPECT_EQ((std::vector<int>{rekord}), rekordyWyniku()) << gotowy;
    XQLCLOSE();
  }
  // Spliced in unescaped, this value would make the condition true for every row; as a value it is
  // just a name that nobody has.
  EXPECT_FALSE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA' OR '1'='1"));
  // Nothing was open before the query, so area 0 is what a refused or rowless query leaves
  // selected.
  EXPECT_EQ(0, WYBRANYOBSZAR());
  EXPECT_EQ(przed, zawartosc(rok() / "KLIENT.dbf"));
}

TEST_F(XQLTest, TekstyKtoreNieSaJednymOdczytemOdrzucane) {
  std::string przed = zawartosc(rok() / "KLIENT.dbf");
  // "ALFA" is passed with each text, so {2} is refused for want of a second value. The other texts
  // include a second statement, comments, an unclosed quote, unknown tables and an unknown field.
  for (const char* t : {"FROM KLIENT; DELETE FROM KLIENT", "FROM KLIENT WHERE SALDO=1 -- reszta",
                        "FROM KLIENT /* */", "DELETE FROM KLIENT", "FROM sqlite_master", "FROM NIEZNANA",
                        "FROM KLIENT WHERE NAZWA_SKR={2}", "FROM KLIENT WHERE NAZWA_SKR='otwarty",
                        "SELECT * FROM KLIENT WHERE NIEMA=1", "FROM ROK", "SELECT load_extension('x') FROM KLIENT"}) {
    EXPECT_FALSE(XQL(t, "ALFA")) << t;
    EXPECT_EQ(0, WYBRANYOBSZAR()) << t;
  }
  EXPECT_EQ(przed, zawartosc(rok() / "KLIENT.dbf"));
}

TEST_F(XQLTest, KsztaltyZapytan) {
  // Full selection with an order and a bracketed reserved name.
  ASSERT_TRUE(XQL("SELECT * FROM OBROTYT WHERE MAGAZYN={1} AND [INDEX]={2} ORDER BY DATA_DOK DESC", "M1", "T1"));
  // MAGAZYN leaves out record 4; the rest run 1 March, 5 February, 10 January.
  EXPECT_EQ((std::vector<int>{2, 3, 1}), rekordyWyniku());
  XQLCLOSE();
  // The same name unbracketed, and an IN list of blank-padded symbols.
  ASSERT_TRUE(XQL("FROM OBROTYT WHERE INDEX={1} AND SYMBOL IN ('PZ ', 'KPZ') ORDER BY ID", "T1"));
  // There is no MAGAZYN condition here, so record 4 stays, and the symbol list removes only record
  // 2.
  EXPECT_EQ((std::vector<int>{1, 3, 4}), rekordyWyniku());
  XQLCLOSE();
  // One field.
  ASSERT_TRUE(XQL("#SELECT CENA FROM OBROTYT WHERE ID={1}", 3));
  EXPECT_EQ(Wartosc(5.3_d), POLE("CENA"));
  XQLCLOSE();
  // One value.
  EXPECT_EQ(Wartosc(4), XQLWARTOSC("@SELECT COUNT(*) FROM OBROTYT WHERE CENA>{1}", 0));
  // From 1 February on, M1 has records 2 and 3. Record 4 is late enough but belongs to M2.
  EXPECT_EQ(Wartosc(2), XQLWARTOSC("@SELECT COUNT(*) FROM OBROTYT WHERE DATA_DOK>={1} AND MAGAZYN={2}",
                                    Data::utworz(2025, 2, 1), "M1"));
  EXPECT_TRUE(XQL("@SELECT COUNT(*) FROM OBROTYT"));
  // A one-value query run through XQL succeeds without leaving an area selected, so there is
  // nothing to close.
  EXPECT_EQ(0, WYBRANYOBSZAR());
  // A join with TOP 1: the newest purchase price of the goods for a contractor.
  ASSERT_TRUE(XQL("!SELECT TOP 1 OBROTYT.CENA, OBROTYD.NAZWA_SKR FROM OBROTYT JOIN OBROTYD ON OBROTYT.ID = OBROTYD.ID "
                  "WHERE OBROTYD.SYMBOL IN ('PZ ') AND OBROTYT.MAGAZYN={1} AND OBROTYT.[INDEX]={2} ORDER BY OBROTYT.DATA_DOK DESC",
                  "M1", "T1"));
  // The join leaves IDs 2 and 3, and the symbol condition on OBROTYD keeps only 3, priced 5.3.
  EXPECT_EQ(Wartosc(5.3_d), POLE("CENA"));
  EXPECT_EQ(Wartosc("BETA" + std::string(26, ' ')), POLE("NAZWA_SKR"));
  // The first call confirms the row XQL already stands on; the second finds the end.
  EXPECT_TRUE(XQLNEXT());
  EXPECT_FALSE(XQLNEXT());  // one row only
  XQLCLOSE();
  // The marker suffix of the SQL server changes nothing.
  EXPECT_TRUE(XQLEXISTS("FROM OBROTYD WHERE ROK={1} AND ID={2} IMPORTANT_SIGN", 2025, 3));
  // XQLEXISTS leaves no result open, so it needs no XQLCLOSE.
  EXPECT_EQ(0, WYBRANYOBSZAR());
}

TEST_F(XQLTest, TekstPorownywanyBezKoncowychSpacjiZWielkosciaLiter) {
  // Trailing blanks are ignored because the stored field is itself padded. Letter case and leading
  // blanks still count.
  EXPECT_TRUE(XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA   "));
  EXPECT_FALSE(XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", "alfa"));
  EXPECT_FALSE(XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", " ALFA"));
  EXPECT_TRUE(XQLEXISTS("FROM KLIENT WHERE MIASTO={1} AND SALDO={2}", "Łódź", 10.5_d));
}

TEST_F(XQLTest, ZagniezdzoneWynikiPrzywracajaObszarWywolujacego) {
  int moj = OTWORZZBIOR("KLIENT");
  // Record 3 is set as a marker: the last line checks that the queries on the same and other areas
  // never moved it.
  DBGOTO(3);
  ASSERT_TRUE(XQL("FROM OBROTYT WHERE MAGAZYN={1} ORDER BY ID", "M1"));
  int zewn = WYBRANYOBSZAR();
  ASSERT_TRUE(XQLNEXT());
  ASSERT_TRUE(XQLNEXT());
  EXPECT_EQ(2, XQLRECNO());
  // This second result is stacked on the first, so closing must go from the inner one outwards.
  ASSERT_TRUE(XQL("FROM OBROTYD WHERE ID={1}", 2));
  EXPECT_EQ(Wartosc("WZ "), POLE("SYMBOL"));
  // A query without a row inside leaves the inner result intact.
  EXPECT_FALSE(XQL("FROM OBROTYD WHERE ID={1}", 99));
  EXPECT_EQ(Wartosc("WZ "), POLE("SYMBOL"));
  XQLCLOSE();
  EXPECT_EQ(zewn, WYBRANYOBSZAR());
  EXPECT_EQ(2, XQLRECNO());  // the outer result where it stood
  ASSERT_TRUE(XQLNEXT());
  EXPECT_EQ(3, XQLRECNO());
  EXPECT_FALSE(XQLNEXT());
  XQLCLOSE();
  EXPECT_EQ(moj, WYBRANYOBSZAR());
  EXPECT_EQ(3, RECNO());
}

TEST_F(XQLTest, ZapisPrzezWynikPodBlokadaTrafiaDoPlikuIDoKolejnychZapytan) {
  ASSERT_TRUE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA"));
  // A write through a result needs RECLOCK on the current record first, and is refused without it.
  EXPECT_FALSE(ZAPISZPOLE("SALDO", Wartosc(1)));  // no lock yet
  ASSERT_TRUE(RECLOCK());
  ASSERT_TRUE(ZAPISZPOLE("SALDO", Wartosc(123.45_d)));
  RECUNLOCK();
  XQLCLOSE();
  // Opening the table separately reads what reached the file. Records count from 1 and fields from
  // 0, so (1, 2) is SALDO of ALFA.
  auto t = TabelaDBF::otworz(rok() / "KLIENT.dbf");
  EXPECT_EQ(Wartosc(123.45_d), t->czytaj(1, 2));
  EXPECT_TRUE(XQLEXISTS("FROM KLIENT WHERE SALDO={1}", 123.45_d));
  // A change made by another writer is seen by the next query.
  ASSERT_TRUE(t->otworzDoZapisu());
  ASSERT_TRUE(t->zablokuj(4, false));
  // Renames BETA through this second handle; the queries below must find the new name and no
  // longer the old one.
  ASSERT_TRUE(t->zapisz(4, 0, Wartosc("ZETA")));
  t->odblokuj(4);
  EXPECT_TRUE(XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", "ZETA"));
  EXPECT_FALSE(XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", "BETA"));
}

TEST_F(XQLTest, WynikWartosciObliczonychNieDajeSieZapisac) {
  ASSERT_TRUE(XQL("SELECT COUNT(*) AS ILE FROM KLIENT"));
  EXPECT_EQ(Wartosc(4), POLE("ILE"));
  // A counted row has no table record behind it, so its record number is 0 and there is nothing to
  // lock or write.
  EXPECT_EQ(0, XQLRECNO());
  EXPECT_FALSE(RECLOCK());
  EXPECT_FALSE(ZAPISZPOLE("ILE", Wartosc(1)));
  XQLCLOSE();
}

TEST_F(XQLTest, XQLDBGOTOUstawiaRekordTabeliWyniku) {
  ASSERT_TRUE(XQL("FROM KLIENT WHERE SALDO>{1}", 0));
  // The query selects only records 1 and 2, yet record 3 with its -3 can be reached: the move goes
  // by table record number and not by place in the result. Record 99 is beyond the table's four
  // rows.
  EXPECT_TRUE(XQLDBGOTO(3));
  EXPECT_EQ(Wartosc(-3), POLE("SALDO"));
  EXPECT_FALSE(XQLDBGOTO(99));
  XQLCLOSE();
}

TEST_F(XQLTest, XQLPARSEPiszeLiteralyKazdegoRodzaju) {
  // The apostrophe is doubled while double quotes stay, a negative number gets brackets, a date
  // becomes quoted year, month and day digits, true becomes 1 and an empty value NULL.
  EXPECT_EQ("FROM KLIENT WHERE NAZWA_SKR='O''Brien \"Ltd\"' AND SALDO=(-3.5) AND DATA='20250131' AND A=1 AND B=NULL",
            XQLPARSE("FROM KLIENT WHERE NAZWA_SKR={1} AND SALDO={2} AND DATA={3} AND A={4} AND B={5}",
                     "O'Brien \"Ltd\"", -3.5_d, Data::utworz(2025, 1, 31), true, Wartosc()));
  // A placeholder inside a quoted text of the query stays as written.
  EXPECT_EQ("SELECT '{1}' FROM KLIENT WHERE ID=7", XQLPARSE("SELECT '{1}' FROM KLIENT WHERE ID={1}", 7));
  // Only one value is given, so {2} has nothing to take. In the next check the value is an array,
  // which has no literal form.
  EXPECT_EQ("", XQLPARSE("FROM KLIENT WHERE ID={2}", 7));
  EXPECT_EQ("", XQLPARSE("FROM KLIENT WHERE ID={1}", Wartosc::tablica()));
  // A negative number after a minus never starts a comment.
  EXPECT_EQ("SELECT 1-(-5) FROM KLIENT", XQLPARSE("SELECT 1-{1} FROM KLIENT", -5));
}

}  // namespace
}  // namespace qv::testy
