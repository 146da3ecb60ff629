// Deleting an accounting document with what hangs on it, the warehouse posting state, record
// copy and move, VAT markings and identifiers, on tables the tests build.

#include <gtest/gtest.h>

#include <set>

#include "lib/accounting/DurazodKsiegowe.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace vivevodo::testy {
namespace {

using qv::Data;
using qv::Liczba;
using qv::Wartosc;
using DK = DurazodKsiegowe;

// DZIENNIK and WPISY share this structure, so a record moved from one to the other finds the same
// fields there.
std::vector<qv::OpisPola> polaKsiegi() {
  return {N("ROK", 4),        C("UID", 10),  C("NAZWA_SKR", 15), C("NUMER_DOK", 20), D("DATA"),
          L("STORNO"),        N("WARTOSC_Z", 14, 2), N("ROZL_TYP", 1), C("NOTATKI", 40), C("OPIS_KDBR", 40),
          N("BRUTTO", 14, 2), N("KSEF_TEST", 1)};
}
// A cash document points to its accounting document by contractor, number and document date; it
// holds no UID of it.
std::vector<qv::OpisPola> polaKasy() {
  return {N("ROK", 4), C("NAZWA_SKR", 15), C("NUMER_DOK", 20), D("DATA_DOK"), C("OPIS", 10)};
}
std::vector<qv::OpisPola> polaMagazynu() {
  return {N("ROK", 4),     C("SYMBOL", 3), N("MIESIAC", 2),      N("NUMER", 6),  C("NAZWA_SKR", 15),
          D("DATA_FAKT"), D("DATA_DOK"),  N("WARTOSC_F", 14, 2), N("STAN", 1),   C("UID", 10),
          C("FAKTURA", 20)};
}
// DATA_DOK is the date of the document paid for, DATA that of the payment itself; the link to the
// document uses the former.
std::vector<qv::OpisPola> polaZaplat() {
  return {N("ROK", 4), C("NAZWA_SKR", 15), C("NUMER_DOK", 20), D("DATA_DOK"), D("DATA"), N("KWOTA", 14, 2)};
}

// Contractor ABC and 1 March of the given year are fixed here. Rows meant to hang on the document
// must repeat them together with its number, or they are not found as its dependents.
Wiersz dok(int rok, const char* numer, const char* uid, bool storno = false) {
  return {{"ROK", Wartosc(rok)},         {"UID", Wartosc(uid)},     {"NAZWA_SKR", Wartosc("ABC")},
          {"NUMER_DOK", Wartosc(numer)}, {"DATA", Wartosc(Dn(rok, 3, 1))}, {"STORNO", Wartosc(storno)}};
}

// The fixture replaces the host callbacks with ones the tests can steer or count, and prepares two
// years, since a deleted document may belong to a year other than the booking year 2025.
class UsuwanieDokumentowTest : public FirmaKsiegowa {
 protected:
  void SetUp() override {
    FirmaKsiegowa::SetUp();
    std::filesystem::create_directory(katalog_ / "2024");
    // The flag is read at the time of the call, so a test can make the section busy and free it
    // again between two deletions. False means the section could not be entered.
    Host().SekcjaSieciowaWejdz = [this](std::string_view) { return !sekcjaZajeta_; };
    Host().SekcjaSieciowaOpusc = [](std::string_view) {};
    // The counter shows whether a deletion got as far as the attachments.
    Host().EdycjaWpisuUsunZalaczniki = [this] { ++zalaczniki_; };
    Host().PortalApiUsunDokument = [] {};
    Host().NumerDowoduWewnetrznegoParsuj = [](std::string_view) { return std::nullopt; };
    // Payments and WPISY are present but empty in both years. DZIENNIK, the cash table and the
    // warehouse table are left to the tests that need them.
    for (int r : {2024, 2025}) {
      auto kat = katalog_ / std::to_string(r);
      Tabela(kat / "ZAPLATK.dbf", polaZaplat(), {});
      Tabela(kat / "WPISY.dbf", polaKsiegi(), {});
    }
  }
  // Replaces the year's ledger completely; a second call within a test starts from the new rows
  // alone.
  void ksiega(int rok, const std::vector<Wiersz>& w) { Tabela(katalog_ / std::to_string(rok) / "DZIENNIK.dbf", polaKsiegi(), w); }
  void kasa(int rok, const std::vector<Wiersz>& w) { Tabela(katalog_ / std::to_string(rok) / "KASA.dbf", polaKasy(), w); }
  // The rows of the year's table (the query layer reads the booking year's folder).
  int wiersze(int rok, const char* tabela) {
    // Directs the queries to the given year while this object lives; without it a count for 2024
    // would look into the 2025 folder.
    qv::RokZapytan w(rok);
    return static_cast<int>(
        qv::XQLWARTOSC(std::string("@SELECT COUNT(*) FROM ") + tabela + " WHERE ROK={1}", rok).jakoLiczba().naInt64());
  }
  bool sekcjaZajeta_ = false;
  int zalaczniki_ = 0;
};

TEST_F(UsuwanieDokumentowTest, ZajetaSekcjaNieUsuwaNiczego) {
  ksiega(2025, {dok(2025, "F/1", "U1")});
  // A matching cash document is present, so a deletion that went on would ask about it. The empty
  // message list below shows that it stopped before that.
  kasa(2025, {{{"ROK", Wartosc(2025)}, {"NAZWA_SKR", Wartosc("ABC")}, {"NUMER_DOK", Wartosc("F/1")},
               {"DATA_DOK", Wartosc(Dn(2025, 3, 1))}}});
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  sekcjaZajeta_ = true;
  EXPECT_FALSE(DK::usunDokumentKsiegowy());
  qv::ZAMKNIJWSZYSTKIE();
  EXPECT_EQ(1, wiersze(2025, "DZIENNIK"));
  EXPECT_EQ(0, zalaczniki_);
  EXPECT_TRUE(komunikaty_->wpisy().empty()) << "no dependent question";
}

TEST_F(UsuwanieDokumentowTest, NieudaneUsuniecieRekorduNieDotykaZaleznych) {
  ksiega(2025, {dok(2025, "F/1", "U1")});
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  // The section can be entered here, but the deletion itself fails. Attachments must stay in that
  // case, because the document they belong to may still exist.
  qv::DBGOTO(qv::RECCOUNT() + 1);  // past the last record: nothing to delete
  EXPECT_FALSE(DK::usunDokumentKsiegowy());
  EXPECT_EQ(0, zalaczniki_);
}

TEST_F(UsuwanieDokumentowTest, DokumentKasowyOdrzuconyNieJestOferowanyPonownie) {
  ksiega(2025, {dok(2025, "F/1", "U1")});
  Wiersz k = {{"ROK", Wartosc(2025)}, {"NAZWA_SKR", Wartosc("ABC")}, {"NUMER_DOK", Wartosc("F/1")},
              {"DATA_DOK", Wartosc(Dn(2025, 3, 1))}};
  // Three identical rows with the answers yes, no, yes. A search that started again from the top
  // after each deletion would meet the declined row a second time and record more than three
  // questions.
  kasa(2025, {k, k, k});
  komunikaty_->odpowiadaj(true);
  komunikaty_->odpowiadaj(false);
  komunikaty_->odpowiadaj(true);
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  EXPECT_TRUE(DK::usunDokumentKsiegowy());
  qv::ZAMKNIJWSZYSTKIE();
  EXPECT_EQ(3u, komunikaty_->wpisy().size()) << "each of the three offered once";
  // Two of the three were accepted, so 3 - 2 = 1 row remains.
  EXPECT_EQ(1, wiersze(2025, "KASA")) << "the declined one stays";
  EXPECT_EQ(0, wiersze(2025, "DZIENNIK"));
  // Attachments are removed once per document, however many dependents it had.
  EXPECT_EQ(1, zalaczniki_);
}

TEST_F(UsuwanieDokumentowTest, ZaleznosciWRokuDokumentuIStorno) {
  // A 2024 document while the booking year is 2025: its 2025 namesakes are left alone.
  ksiega(2024, {dok(2024, "F/1", "U1")});
  ksiega(2025, {});
  Wiersz k24 = {{"ROK", Wartosc(2024)}, {"NAZWA_SKR", Wartosc("ABC")}, {"NUMER_DOK", Wartosc("F/1")},
                {"DATA_DOK", Wartosc(Dn(2024, 3, 1))}};
  // The 2025 row copies the contractor, number and document date of the 2024 one, so only the year
  // keeps the two apart.
  Wiersz k25 = k24;
  k25["ROK"] = Wartosc(2025);
  kasa(2024, {k24});
  kasa(2025, {k25});
  // Two answers are needed: deletion by UID first asks for confirmation, then the cash document
  // brings its own question. usunDokumentKsiegowy, called directly, does not ask the first one.
  komunikaty_->odpowiadaj(true);
  komunikaty_->odpowiadaj(true);
  // The booking year stays 2025 throughout; the year passed here decides where the document and
  // its dependents are looked for.
  DK::usunDokumentKsiegowyWgUID("DZIENNIK", 2024, "U1");
  EXPECT_EQ(0, wiersze(2024, "DZIENNIK"));
  EXPECT_EQ(0, wiersze(2024, "KASA"));
  EXPECT_EQ(1, wiersze(2025, "KASA"));

  // A reversal keeps its dependents.
  ksiega(2025, {dok(2025, "F/2", "U2", true)});
  k25["NUMER_DOK"] = Wartosc("F/2");
  kasa(2025, {k25});
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  EXPECT_TRUE(DK::usunDokumentKsiegowy());
  qv::ZAMKNIJWSZYSTKIE();
  EXPECT_EQ(1, wiersze(2025, "KASA"));
}

TEST_F(UsuwanieDokumentowTest, ZaplatyUsuwanePoUsunieciuDokumentu) {
  Wiersz d = dok(2025, "F/1", "U1");
  // The ledger row records a paid amount of 50, matched by one payment row of 50 below.
  d["WARTOSC_Z"] = Wartosc(50);
  d["ROZL_TYP"] = Wartosc(1);
  ksiega(2025, {d});
  // The payment repeats the document's year, contractor, number and date. Its own date, 5 March,
  // differs and must not prevent the match.
  Tabela(rok() / "ZAPLATK.dbf", polaZaplat(),
         {{{"ROK", Wartosc(2025)}, {"NAZWA_SKR", Wartosc("ABC")}, {"NUMER_DOK", Wartosc("F/1")},
           {"DATA_DOK", Wartosc(Dn(2025, 3, 1))}, {"DATA", Wartosc(Dn(2025, 3, 5))}, {"KWOTA", Wartosc(50)}}});
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  // No answer is queued for the payment, in contrast to cash documents, which are offered one by
  // one.
  EXPECT_TRUE(DK::usunDokumentKsiegowy());
  qv::ZAMKNIJWSZYSTKIE();
  EXPECT_EQ(0, wiersze(2025, "ZAPLATK")) << "the payment of the deleted document goes with it";
}

TEST_F(UsuwanieDokumentowTest, WgUIDBlokPoUsunieciuTylkoPoSukcesie) {
  ksiega(2025, {dok(2025, "F/1", "U1")});
  int wywolania = 0;
  // A nullopt year stands for the booking year. An unknown UID ends with a message before any
  // confirmation, and the block does not run.
  DK::usunDokumentKsiegowyWgUID("DZIENNIK", std::nullopt, "NIEMA", [&] { ++wywolania; });
  ASSERT_EQ(1u, niepowodzenia().size());
  EXPECT_EQ("Nie odnaleziono dokumentu do usunięcia.", niepowodzenia()[0]);

  // The user's consent alone is not enough: the block passed as the last argument runs after a
  // successful deletion, and the busy section prevents that.
  komunikaty_->odpowiadaj(true);
  sekcjaZajeta_ = true;
  DK::usunDokumentKsiegowyWgUID("DZIENNIK", std::nullopt, "U1", [&] { ++wywolania; });
  EXPECT_EQ(0, wywolania) << "confirmed, but the section was busy";
  sekcjaZajeta_ = false;
  // The first answer was used up by the failed attempt, so the repeated call needs one of its own.
  komunikaty_->odpowiadaj(true);
  DK::usunDokumentKsiegowyWgUID("DZIENNIK", std::nullopt, "U1", [&] { ++wywolania; });
  EXPECT_EQ(1, wywolania);
  EXPECT_EQ(0, wiersze(2025, "DZIENNIK"));

  // The table name is accepted only as one of the two document tables. Other text is answered like
  // a missing document.
  DK::usunDokumentKsiegowyWgUID("KLIENT WHERE 1=1 --", std::nullopt, "U1");
  EXPECT_EQ("Nie odnaleziono dokumentu do usunięcia.", niepowodzenia().back()) << "only the two document tables";
}

TEST_F(UsuwanieDokumentowTest, OznaczenieMagazynowychLiczyZmienione) {
  Tabela(rok() / "OBROTYD.dbf", polaMagazynu(),
         {{{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("WZ")}, {"NUMER", Wartosc(1)}, {"STAN", Wartosc(1)}},
          {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("WZ")}, {"NUMER", Wartosc(2)}, {"STAN", Wartosc(0)}},
          {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("WZ")}, {"NUMER", Wartosc(3)}, {"STAN", Wartosc(1)}}});
  // The keys are a table and a record number. Record 2 already has STAN 0, so of the three given
  // only two change, and the message reports those two.
  EXPECT_EQ(2, DK::oznaczDokumentMagazynowyJakoNiezaksiegowany({{"OBROTYD", 1}, {"OBROTYD", 2}, {"OBROTYD", 3}}));
  ASSERT_FALSE(komunikaty_->wpisy().empty());
  EXPECT_EQ("Dokument księgowy został usunięty.\r\nZostały oznaczone jako niezaksięgowane 2 dokumenty magazynowe.",
            komunikaty_->wpisy().back().tekst);
  // After the call no row is left with STAN 1.
  EXPECT_EQ(0, qv::XQLWARTOSC("@SELECT COUNT(*) FROM OBROTYD WHERE STAN={1}", 1).jakoLiczba().naInt64());
}

// The warehouse documents a deleted document names are found and numbered by the warehouse
// class: a warehouse number without its month, an invoice number read from FAKTURA.
TEST_F(UsuwanieDokumentowTest, MagazynoweWyszukaneINumerowaneJakWMagazynie) {
  // Each case pairs a ledger number with the one warehouse row it must find and the question that
  // row must produce.
  struct Przypadek {
    const char* numerDokumentu;
    Wiersz magazynowy;
    const char* pytanie;
  };
  // The first number is built from symbol, NUMER and year, and the date comes from DATA_DOK, as
  // DATA_FAKT is empty. In the second, FAKTURA gives "12/2025" although NUMER is 4, and the
  // invoice date 1 March goes before the document date 2 March.
  const Przypadek przypadki[] = {
      {"WZ 7/2025",
       {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("WZ")}, {"NUMER", Wartosc(7)}, {"STAN", Wartosc(1)},
        {"NAZWA_SKR", Wartosc("ABC")}, {"DATA_DOK", Wartosc(Dn(2025, 3, 2))}, {"WARTOSC_F", Wartosc(*Liczba::parsuj("123.45"))}},
       "Czy chcesz oznaczyć dokument magazynowy jako niezaksięgowany WZ 7/2025 z dnia 02.03.2025 na kwotę 123.45 dla ABC?"},
      {"FA 12/2025",
       {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("FA")}, {"MIESIAC", Wartosc(3)}, {"NUMER", Wartosc(4)},
        {"FAKTURA", Wartosc("12/2025")}, {"STAN", Wartosc(1)}, {"NAZWA_SKR", Wartosc("ABC")},
        {"DATA_FAKT", Wartosc(Dn(2025, 3, 1))}, {"DATA_DOK", Wartosc(Dn(2025, 3, 2))}, {"WARTOSC_F", Wartosc(10)}},
       "Czy chcesz oznaczyć dokument magazynowy jako niezaksięgowany FA 12/2025 z dnia 01.03.2025 na kwotę 10.00 dla ABC?"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.numerDokumentu);
    // The recorder keeps its messages for the whole test, so it is emptied for each case;
    // otherwise indexes 0 and 1 would still point at the first case.
    komunikaty_->wyczysc();
    ksiega(2025, {dok(2025, p.numerDokumentu, "U1")});
    Tabela(rok() / "OBROTYD.dbf", polaMagazynu(), {p.magazynowy});
    // A single matching document is asked about with a plain question, and its result uses the
    // singular text. Several are listed in a window instead.
    komunikaty_->odpowiadaj(true);
    ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
    EXPECT_TRUE(DK::usunDokumentKsiegowy());
    qv::ZAMKNIJWSZYSTKIE();
    ASSERT_EQ(2u, komunikaty_->wpisy().size());
    EXPECT_EQ(p.pytanie, komunikaty_->wpisy()[0].tekst);
    EXPECT_EQ("Dokument księgowy został usunięty.\r\nZostał oznaczony jako niezaksięgowany jeden dokument magazynowy.",
              komunikaty_->wpisy()[1].tekst);
    EXPECT_EQ(0, qv::XQLWARTOSC("@SELECT COUNT(*) FROM OBROTYD WHERE STAN={1}", 1).jakoLiczba().naInt64());
  }
}

// A 2024 document is looked up among the 2024 warehouse documents only, though the 2025 ones
// carry the same invoice number.
TEST_F(UsuwanieDokumentowTest, MagazynoweSzukaneWRokuDokumentu) {
  // The two rows differ in nothing but the year, so a search in the wrong folder would find a
  // match there and mark it.
  Wiersz m = {{"ROK", Wartosc(2024)}, {"SYMBOL", Wartosc("FA")}, {"MIESIAC", Wartosc(12)}, {"NUMER", Wartosc(1)},
              {"FAKTURA", Wartosc("F/5")}, {"STAN", Wartosc(1)}};
  Tabela(katalog_ / "2024" / "OBROTYD.dbf", polaMagazynu(), {m});
  m["ROK"] = Wartosc(2025);
  Tabela(rok() / "OBROTYD.dbf", polaMagazynu(), {m});
  ksiega(2024, {dok(2024, "F/5", "U5")});
  ksiega(2025, {});
  komunikaty_->odpowiadaj(true);  // delete
  komunikaty_->odpowiadaj(true);  // mark the warehouse document
  DK::usunDokumentKsiegowyWgUID("DZIENNIK", 2024, "U5");
  // Counts the rows still marked as posted in one year's folder. The year object lives only for
  // the call, so the two counts below do not affect each other.
  auto zaksiegowane = [this](int r) {
    qv::RokZapytan w(r);
    return qv::XQLWARTOSC("@SELECT COUNT(*) FROM OBROTYD WHERE STAN={1}", 1).jakoLiczba().naInt64();
  };
  EXPECT_EQ(0, zaksiegowane(2024));
  EXPECT_EQ(1, zaksiegowane(2025));
}

TEST_F(UsuwanieDokumentowTest, PrzeniesienieRekorduIZnakowanieVAT) {
  ksiega(2025, {dok(2025, "F/1", "U1")});
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  // The record is locked before the field is written and released before the move, which has to
  // handle the record itself.
  ASSERT_TRUE(qv::RECLOCK());
  // The note is written through the open table so that its arrival in WPISY proves the content was
  // carried over, not just a new row added.
  qv::ZAPISZPOLE("NOTATKI", Wartosc("notatka"));
  qv::RECUNLOCK();
  EXPECT_TRUE(DK::moveRecord("DZIENNIK", "WPISY"));
  qv::ZAMKNIJWSZYSTKIE();
  EXPECT_EQ(0, wiersze(2025, "DZIENNIK"));
  ASSERT_TRUE(qv::XQL("FROM WPISY WHERE ROK={1}", 2025));
  EXPECT_EQ("notatka", qv::Obetnij(qv::POLE("NOTATKI")->jakoTekst()));
  qv::XQLCLOSE();

  // A target that cannot be opened keeps the source.
  ksiega(2025, {dok(2025, "F/1", "U1")});
  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  // The source may be deleted only once the copy has succeeded. With no target table the call
  // returns false and the row is still there.
  EXPECT_FALSE(DK::moveRecord("DZIENNIK", "NIEMATAKIEJ"));
  qv::ZAMKNIJWSZYSTKIE();
  EXPECT_EQ(1, wiersze(2025, "DZIENNIK"));

  std::vector<qv::OpisPola> pola = {C("OZN_VAT", 5), L("ZLY_DLUG"), N("BRUTTO", 10, 2)};
  // Builds GTU_01 to GTU_13; numbers below 10 need the leading zero to form the field name.
  for (int i = 1; i <= 13; ++i) pola.push_back(L(std::string("GTU_") + (i < 10 ? "0" : "") + std::to_string(i)));
  for (const char* n : {"SW", "EE", "WSTO_EE", "IED", "TP", "TT_WNT", "TT_D", "MR_T", "MR_UZ", "I_42", "I_63", "B_SPV",
                        "B_SPV_DOST", "B_MPV_PROW"})
    pola.push_back(L(n));
  // OZN_VAT is given with spaces around it and appears trimmed at the head of the list. Flags
  // follow in a fixed order, with a hyphen in place of the underscore for GTU, and the last text
  // comes from ZLY_DLUG on a row with a negative BRUTTO.
  dokument({{"OZN_VAT", Wartosc(" MPP ")}, {"GTU_12", Wartosc(true)}, {"GTU_01", Wartosc(true)}, {"SW", Wartosc(true)},
            {"ZLY_DLUG", Wartosc(true)}, {"BRUTTO", Wartosc(-5)}},
           pola);
  EXPECT_EQ("MPP, GTU-01, GTU-12, SW, korekta art. 89a ust.1", DK::ov());
  // A record with all these fields empty gives an empty text, without stray separators.
  dokument({}, pola);
  EXPECT_EQ("", DK::ov());
}

TEST_F(UsuwanieDokumentowTest, IdentyfikatoryUIDIKSeF) {
  std::set<char> znaki;
  for (int i = 0; i < 200; ++i) {
    std::string u = DK::newUID();
    ASSERT_EQ(10u, u.size());
    for (char c : u) {
      // The cast matters: isalnum is undefined for negative values, which a plain char may hold.
      ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << u;
      znaki.insert(c);
    }
  }
  // Digits with one letter case make 36 characters, so more than 40 different ones require both
  // cases. 200 identifiers of 10 give 2000 draws from 62, which leaves a shortfall practically
  // impossible.
  EXPECT_GT(znaki.size(), 40u) << "digits and both cases drawn";

  auto pola = polaKsiegi();
  pola.push_back(C("KSEF_REF", 36));
  // This UID exists only in the 2024 table, so finding it shows that the search reaches beyond the
  // booking year.
  Tabela(katalog_ / "2024" / "DZIENNIK.dbf", pola, {dok(2024, "F/1", "OLD1234567")});
  Wiersz k = dok(2025, "F/2", "");
  k["KSEF_REF"] = Wartosc("KSEF-1");
  Tabela(rok() / "DZIENNIK.dbf", pola, {k});
  // The same reference is in both tables of 2025, yet one place is expected: the search ends at
  // DZIENNIK, its first find.
  Tabela(rok() / "WPISY.dbf", pola, {k});
  EXPECT_TRUE(DK::istniejeUID("OLD1234567"));
  EXPECT_FALSE(DK::istniejeUID("NONE000000"));
  std::vector<std::string> miejsca;
  EXPECT_TRUE(DK::istniejeKsef("KSEF-1", &miejsca));
  // The second call gets the same list again; the place must not be entered twice.
  EXPECT_TRUE(DK::istniejeKsef("KSEF-1", &miejsca));
  EXPECT_EQ(std::vector<std::string>{"W zaksięgowanych dokumentach w roku 2025."}, miejsca);

  ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
  // The row was made with an empty UID. The new one is put in the current record, read back there,
  // and then found by a search after the tables are closed, so it did reach the table.
  DK::uzupelnijUIDJesliBrakuje();
  std::string nowy(qv::Obetnij(qv::POLE("UID")->jakoTekst()));
  EXPECT_EQ(10u, nowy.size());
  qv::ZAMKNIJWSZYSTKIE();
  EXPECT_TRUE(DK::istniejeUID(nowy));
}


// A host program that gives no way to edit a document is named as the reason.
TEST_F(UsuwanieDokumentowTest, EdycjaBezHakaHostaNazywaHosta) {
  // The document does exist, so the message can only come from the absent callback and not from a
  // failed search.
  ksiega(2025, {dok(2025, "F/1", "U1")});
  Host().EdycjaDokumentu = nullptr;
  DK::edytujDokumentKsiegowyWgUID("DZIENNIK", std::nullopt, "U1");
  ASSERT_EQ(1u, niepowodzenia().size());
  EXPECT_EQ("Edycji dokumentu nie można otworzyć: program, w którym działa biblioteka, nie udostępnia edycji dokumentów.",
            niepowodzenia()[0]);
}

}  // namespace
}  // namespace vivevodo::testy
