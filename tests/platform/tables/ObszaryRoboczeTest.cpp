// Work areas: opening by name and by path, the selection given back, moving over records,
// writes only under a lock, and the current-record reader of the library.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/core/BiezacyRekord.h"
#include "platform/core/Diagnostyka.h"
#include "platform/tables/KontekstZbioru.h"
#include "platform/tables/XQL.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace qv::testy {
namespace {

using namespace qv::literaly;

class ObszaryTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    // The base goes first: it creates the year folder and sets katalog_, which both tables below
    // are built under.
    FirmaTestowa::SetUp();
    ZbudujTabele(rok() / "KLIENT.dbf", {C("NAZWA_SKR", 10), N("SALDO", 10, 2)},
                 {{Wartosc("ALFA"), Wartosc(10.5_d)}, {Wartosc("BETA"), Wartosc(-3)}, {Wartosc("GAMMA"), Wartosc(0)}});
    // A table kept for the whole company, outside the year folders.
    ZbudujTabele(katalog_ / "WSPOLNIK.dbf", {C("NAZWISKO", 20)}, {{Wartosc("Kowalski")}});
  }
};

TEST_F(ObszaryTest, OtwarcieWybieraObszarNaPierwszymRekordzie) {
  int a = OTWORZZBIOR("KLIENT");
  ASSERT_GT(a, 0);
  EXPECT_EQ(a, WYBRANYOBSZAR());
  EXPECT_EQ(1, RECNO());
  EXPECT_EQ(3, RECCOUNT());
  // A text comes back padded to its field's width, so ALFA in a field of 10 carries six blanks.
  // Field names match in any letter case.
  EXPECT_EQ(Wartosc("ALFA      "), POLE("nazwa_skr"));
  EXPECT_TRUE(ISFIELDVAR("SALDO"));
  EXPECT_FALSE(ISFIELDVAR("BRAK"));
  // An unknown field gives no value, which keeps it apart from a field that is merely blank.
  EXPECT_EQ(std::nullopt, POLE("BRAK"));
  // The company-wide table is found when the year folder lacks it.
  int b = OTWORZZBIOR("wspolnik");
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(Wartosc(std::string("Kowalski") + std::string(12, ' ')), POLE("NAZWISKO"));
}

TEST_F(ObszaryTest, SlownikiZKataloguSlownikow) {
  KatalogTymczasowy slowniki;
  ZbudujTabele(slowniki.sciezka() / "kodus.dbf", {C("KOD", 4), C("NAZWA", 40)}, {{Wartosc("1471"), Wartosc("Urząd Skarbowy Warszawa-Mokotów")}});
  // The file exists, but its folder is not yet among the host's dictionary folders, so the name is
  // not found.
  EXPECT_EQ(-1, OTWORZZBIOR("KODUS"));
  DaneHosta().katalogiSlownikow = {slowniki.sciezka()};
  ASSERT_GT(OTWORZZBIOR("KODUS"), 0);
  EXPECT_EQ(Wartosc("1471"), POLE("KOD"));
  ZAMKNIJZBIOR();
  // The area was closed above, so the query has to find the dictionary table by itself.
  EXPECT_TRUE(XQLEXISTS("FROM KODUS WHERE NAZWA LIKE {1}", "%Mokotów%"));
}

TEST_F(ObszaryTest, NazwaLubSciezkaBezTabeliDajeMinusJeden) {
  for (const char* n : {"ROK", "NIEZNANA", "KLIENT; DROP", "../KLIENT", ""}) {
    EXPECT_EQ(-1, OTWORZZBIOR(n)) << n;
    EXPECT_EQ(0, WYBRANYOBSZAR());
  }
}

TEST_F(ObszaryTest, SciezkaZUkosnikamiWsteczBezRozszerzenia) {
  // On a POSIX system a backslash is an ordinary character of a file name, so this opens only if
  // the separators are converted, the extension is added and klient is matched to KLIENT.dbf.
  std::string sciezka = katalog_.string() + "\\2025\\klient";
  ASSERT_GT(OTWORZZBIOR(sciezka), 0);
  EXPECT_EQ(3, RECCOUNT());
  // The accounting product's file system ignores letter case, also of the extension.
  std::filesystem::rename(rok() / "KLIENT.dbf", rok() / "Klient.Dbf");
  ASSERT_GT(OTWORZZBIOR("KLIENT"), 0);
  EXPECT_EQ(3, RECCOUNT());
  ASSERT_TRUE(RECLOCK());
  EXPECT_TRUE(ZAPISZPOLE("SALDO", Wartosc(1)));
}

TEST_F(ObszaryTest, ZamkniecieZPrzywroceniemWybieraPoprzedniObszar) {
  int a = OTWORZZBIOR("KLIENT");
  // Leaves the first area on record 2, so that the checks below can tell a kept position from a
  // freshly opened table.
  DBSKIP();
  int b = OTWORZZBIOR("WSPOLNIK");
  ASSERT_EQ(b, WYBRANYOBSZAR());
  ZAMKNIJZBIOR(true);
  EXPECT_EQ(a, WYBRANYOBSZAR());
  EXPECT_EQ(2, RECNO());  // and the caller's record
  OTWORZZBIOR("WSPOLNIK");
  // Without the argument nothing is selected afterwards, although area a is still open and can be
  // chosen by its number.
  ZAMKNIJZBIOR();
  EXPECT_EQ(0, WYBRANYOBSZAR());
  EXPECT_TRUE(WYBIERZOBSZAR(a));
  EXPECT_EQ(Wartosc("BETA      "), POLE("NAZWA_SKR"));
  EXPECT_FALSE(WYBIERZOBSZAR(77));
}

TEST_F(ObszaryTest, PrzechodzeniePomijaUsunieteRekordy) {
  OTWORZZBIOR("KLIENT");
  DBSKIP();
  ASSERT_TRUE(RECLOCK());
  ASSERT_TRUE(USUNREKORD());
  RECUNLOCK();
  std::vector<int> rekordy;
  // Record numbers do not shift after a deletion: with record 2 deleted the walk gives 1 and 3.
  for (DBGOTOP(); !DBEOF(); DBSKIP()) rekordy.push_back(RECNO());
  EXPECT_EQ((std::vector<int>{1, 3}), rekordy);
  // Skipping at the end fails and stays at the end.
  EXPECT_FALSE(DBSKIP());
  EXPECT_TRUE(DBEOF());
  EXPECT_EQ(Wartosc(Liczba()), POLE("SALDO"));  // past the end: the empty value
  EXPECT_TRUE(DBGOTO(3));
  EXPECT_FALSE(DBGOTO(4));
}

TEST_F(ObszaryTest, ZapisTylkoPodBlokada) {
  OTWORZZBIOR("KLIENT");
  EXPECT_FALSE(ZAPISZPOLE("SALDO", Wartosc(1)));
  ASSERT_TRUE(RECLOCK());
  EXPECT_TRUE(ZAPISZPOLE("SALDO", Wartosc(99.99_d)));
  // The lock is held here, so the refusal comes from the missing field.
  EXPECT_FALSE(ZAPISZPOLE("BRAK", Wartosc(1)));
  RECUNLOCK();
  EXPECT_FALSE(ZAPISZPOLE("SALDO", Wartosc(1)));
  // Another work area on the same file reads what was written.
  OTWORZZBIOR("KLIENT");
  EXPECT_EQ(Wartosc(99.99_d), POLE("SALDO"));
}

TEST_F(ObszaryTest, DopisanyRekordJestBiezacyIZablokowany) {
  OTWORZZBIOR("KLIENT");
  ASSERT_TRUE(RECAPPEND());
  EXPECT_EQ(4, RECNO());
  // No RECLOCK is needed before this write, because appending already holds the lock on record 4.
  EXPECT_TRUE(ZAPISZPOLE("NAZWA_SKR", Wartosc("DELTA")));
  ZAMKNIJZBIOR();
  OTWORZZBIOR("KLIENT");
  EXPECT_EQ(4, RECCOUNT());
  DBGOTO(4);
  EXPECT_EQ(Wartosc("DELTA     "), POLE("NAZWA_SKR"));
}

TEST_F(ObszaryTest, CzytnikBiezacegoRekorduCzytaWybranyObszar) {
  EXPECT_EQ(std::nullopt, PoleBiezacegoRekordu("NAZWA_SKR"));
  OTWORZZBIOR("KLIENT");
  EXPECT_EQ("ALFA      ", PoleBiezacegoRekordu("NAZWA_SKR"));
  // The number is given without padding or a trailing zero, although its field has two decimal
  // places; the text above keeps its blanks.
  EXPECT_EQ("10.5", PoleBiezacegoRekordu("SALDO"));
  EXPECT_EQ(std::nullopt, PoleBiezacegoRekordu("BRAK"));
}

TEST_F(ObszaryTest, KopiaRekorduIUsuniecieZapytaniem) {
  ZbudujTabele(rok() / "KLIENTP.dbf", {C("NAZWA_SKR", 10), C("SALDO", 5), C("UWAGI", 8)}, {});
  int zrodlo = OTWORZZBIOR("KLIENT");
  // COPYRECORD takes the source area's current record, so this step makes BETA the one copied.
  DBSKIP();
  int cel = OTWORZZBIOR("KLIENTP");
  ASSERT_TRUE(COPYRECORD(zrodlo, cel, {"uwagi"}));
  EXPECT_EQ(1, RECNO());
  EXPECT_EQ(Wartosc("BETA      "), POLE("NAZWA_SKR"));
  EXPECT_EQ(Wartosc("     "), POLE("SALDO"));  // a number is not copied into a text
  EXPECT_TRUE(ZAPISZPOLE("UWAGI", Wartosc("kopia")));  // the copy is locked
  // No work area has the number 99, so there is nothing to copy into.
  EXPECT_FALSE(COPYRECORD(zrodlo, 99));
  ASSERT_TRUE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA"));
  // Deletes the record the query stopped on, ALFA, and not BETA, where the area zrodlo stands; the
  // two checks below tell these apart.
  EXPECT_TRUE(XQLDELETERECORD("KLIENT"));
  XQLCLOSE();
  EXPECT_FALSE(XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA"));
  EXPECT_TRUE(XQLEXISTS("FROM KLIENT WHERE NAZWA_SKR={1}", "BETA"));
}

TEST_F(ObszaryTest, KontekstZamykaSwojeTabeleIPrzywracaWybor) {
  int moj = OTWORZZBIOR("KLIENT");
  {
    KontekstZbioru k;
    ASSERT_TRUE(k.otworz("WSPOLNIK"));
    ASSERT_TRUE(k.otworz("KLIENT"));
    EXPECT_FALSE(k.otworz("NIEZNANA"));
    // Closes only the table opened last, KLIENT, and selects the one before it, so WSPOLNIK can be
    // read next. The failed open in between left nothing to close.
    k.zamknij();
    EXPECT_EQ(Wartosc(std::string("Kowalski") + std::string(12, ' ')), POLE("NAZWISKO"));
  }
  // The end of the block closed WSPOLNIK as well and gave back the area selected before the
  // context opened anything.
  EXPECT_EQ(moj, WYBRANYOBSZAR());
  // This also closes the table opened directly with OTWORZZBIOR, not just those opened through a
  // context.
  KONTEKSTZBIORU().zamknijWszystkie();
  EXPECT_EQ(0, WYBRANYOBSZAR());
  EXPECT_EQ(std::nullopt, POLE("NAZWA_SKR"));
  // A context whose table was closed by another leaves the table now under that number alone.
  {
    KontekstZbioru k;
    ASSERT_TRUE(k.otworz("KLIENT"));
    ZAMKNIJWSZYSTKIE();
    int inny = OTWORZZBIOR("WSPOLNIK");
    // The context still remembers its closed table, so it must notice that the table is gone and
    // leave both WSPOLNIK and the selection alone.
    k.zamknij();
    EXPECT_EQ(inny, WYBRANYOBSZAR());
    EXPECT_TRUE(ISFIELDVAR("NAZWISKO"));
  }
}

TEST_F(ObszaryTest, UszkodzonaTabelaDajeOdpowiedzPorazkiILinieSladu) {
  auto slad = katalog_ / "slad.txt";
  DIAGNOSTYKA().ustawPlik(slad);
  DIAGNOSTYKA().wlacz();
  // Eleven bytes in all, too short for the 32-byte header of a DBF file, though the first byte is
  // that of a plain table.
  std::ofstream(rok() / "KLIENT.dbf", std::ios::binary | std::ios::trunc) << "\x03uszkodzona";
  EXPECT_EQ(-1, OTWORZZBIOR("KLIENT"));
  EXPECT_FALSE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", "ALFA"));
  EXPECT_TRUE(XQLWARTOSC("@SELECT COUNT(*) FROM KLIENT").brak());
  OTWORZZBIOR("WSPOLNIK");
  EXPECT_EQ(std::nullopt, POLE("NIEMA"));
  // Tracing stops and lets go of the file before it is read back, and before the test's folder is
  // removed.
  DIAGNOSTYKA().wlacz(false);
  DIAGNOSTYKA().ustawPlik({});
  std::ifstream f(slad);
  std::string tresc{std::istreambuf_iterator<char>(f), {}};
  EXPECT_NE(std::string::npos, tresc.find("KLIENT")) << tresc;
  EXPECT_NE(std::string::npos, tresc.find("NIEMA")) << tresc;
}

}  // namespace
}  // namespace qv::testy
