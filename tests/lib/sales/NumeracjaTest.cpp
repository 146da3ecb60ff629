// Invoice and warehouse-document numbering: numbers built and taken apart, keys, the format
// check, the yearly settings read from the company table, the numbering-change offer and the
// check for skipped numbers.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "lib/fixedassets/NumerDokumentuSrodkaTrwalego.h"
#include "lib/sales/FormatNumeru.h"
#include "lib/sales/HostSprzedazy.h"
#include "lib/sales/NumerDokumentuMagazynowego.h"
#include "lib/sales/NumerFaktury.h"
#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/core/StanPubliczny.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/ui/Komunikaty.h"
#include "tests/lib/sales/WierszeTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using testy::TabelaZWierszy;
using testy::Wiersz;
using qv::Wartosc;

// Runs of letters in a format become the number, month, year and third member, and other
// characters are copied. Capitals pad with zeros and small letters do not, so 17 in March gives
// 00017/03 or 17-3. A slash before an empty third member disappears, whereas a dash stays. Where
// YYYY marks the year, a lone R is plain text; a letter beyond the longest run is also copied, as
// in 2025R and 00017N.
TEST(FormatNumeruTest, BuildsNumbersFromTheirMembers) {
  struct Przypadek {
    std::string format;
    int miesiac;
    long long numer;
    std::string trzeci;
    std::string oczekiwany;
  };
  const Przypadek przypadki[] = {
      {NumerFaktury::kDomyslnyRoczny, 3, 17, "", "00017/2025"},
      {NumerFaktury::kDomyslnyRoczny, 3, 17, "ABC", "00017/2025/ABC"},
      {NumerFaktury::kDomyslnyMiesieczny, 3, 17, "", "00017/03/2025"},
      {"nnnnn-mm-RR", 3, 17, "", "17-3-25"},
      {"NNNNN-RRRR-CCCCCCCCC", 3, 17, "", "00017-2025-"},
      {"FV/NNNN/YYYY", 3, 5, "", "FV/0005/2025"},
      {"NNNNN/RYYYY", 3, 17, "", "00017/R2025"},
      {"NNNNN/RRRRR", 3, 17, "", "00017/2025R"},
      {"NNNNNN/RR", 3, 17, "", "00017N/25"},
  };
  // The format is printed with a failure, since the loop would otherwise not tell which row broke.
  for (const auto& p : przypadki)
    EXPECT_EQ(NumerFaktury::zrob(2025, p.miesiac, p.numer, p.trzeci, p.format), p.oczekiwany) << p.format;
}

TEST(FormatNumeruTest, TakesNumbersApart) {
  // Small letters stand for a number of varying width, so 17 is read up to the slash although the
  // run has five places.
  EXPECT_EQ(NumerFaktury::numer("17/2025", "nnnnn/RRRR"), 17);
  EXPECT_EQ(NumerFaktury::rok("17/2025", "nnnnn/RRRR"), 2025);
  // A two-digit year is added to 2000: 25 gives 2025. In the next case the year is absent, counts
  // as 0 and gives 2000.
  EXPECT_EQ(NumerFaktury::rok("00017/25", "NNNNN/RR"), 2025);
  EXPECT_EQ(NumerFaktury::rok("00017", "NNNNN/RRRR"), 2000);
  // The shorter month re-aligns at the separator.
  EXPECT_EQ(NumerFaktury::miesiac("00017/3/2025", "NNNNN/mm/RRRR"), 3);
  // The number is read from the same text to show that a month with one digit does not disturb the
  // members around it.
  EXPECT_EQ(NumerFaktury::numer("00017/3/2025", "NNNNN/mm/RRRR"), 17);
  EXPECT_EQ(NumerFaktury::trzeciCzlon("00017/2025/ABC", "NNNNN/RRRR/CCCCCCCCC"), "ABC");
  // The third member is cut to the length of its run, so three C letters keep ABC out of ABCDEF.
  EXPECT_EQ(NumerFaktury::trzeciCzlon("00017/2025/ABCDEF", "NNNNN/RRRR/CCC"), "ABC");
  EXPECT_EQ(NumerFaktury::numer("FV/0005/2025", "FV/NNNN/YYYY"), 5);
  EXPECT_EQ(NumerFaktury::rok("00017/R2025", "NNNNN/RYYYY"), 2025);
  // A text without digits gives 0. The check for skipped numbers relies on this to leave such
  // documents alone.
  EXPECT_EQ(NumerFaktury::numer("xyz", "NNNNN/RRRR"), 0);
}

TEST(FormatNumeruTest, TheDefaultWarehouseFormatWritesTheOldNumbersAndPassesTheCheck) {
  // The five-letter run used to be the default; the number it wrote must not change.
  const std::string stary = "nnnnn/RRRRR";
  const std::string nowy = NumerDokumentuMagazynowego::kRoczny;
  // Four of the five R letters take the year and the fifth is written as it is. The current
  // default must give the same 17/2025R by a format that the check accepts.
  EXPECT_EQ(NumerFaktury::zrob(2025, 3, 17, "", stary), "17/2025R");
  EXPECT_EQ(NumerFaktury::zrob(2025, 3, 17, "", nowy), "17/2025R");
  EXPECT_EQ(NumerFaktury::rok("17/2025R", nowy), 2025);
  EXPECT_EQ(NumerFaktury::numer("17/2025R", nowy), 17);
  // Numbers already stored under the old format must still be readable, even though the check now
  // refuses that format.
  EXPECT_EQ(NumerFaktury::rok("17/2025R", stary), 2025);
  EXPECT_TRUE(FormatNumeru::blad(stary, 0).has_value());
  // Each built-in format is paired with the numbering it is meant for, because a format without a
  // month is refused when monthly numbering is preferred.
  for (auto [f, pref] : {std::pair{NumerDokumentuMagazynowego::kRoczny, 0},
                         std::pair{NumerDokumentuMagazynowego::kMiesieczny, 1},
                         std::pair{NumerDokumentuMagazynowego::kBezFirmy, 0},
                         std::pair{NumerFaktury::kDomyslnyRoczny, 0}, std::pair{NumerFaktury::kDomyslnyMiesieczny, 1}})
    EXPECT_FALSE(FormatNumeru::blad(f, pref).has_value()) << f;
}

TEST(FormatNumeruTest, ChecksAFormatConditionByCondition) {
  // {format, preferred numbering, the first condition failed (0: accepted)}
  const std::tuple<std::string, int, int> przypadki[] = {
      {"NNNNN/MM/RRRR", 1, 0}, {"NNNNN/RRMM", 1, 0},  {"nn-YY-mm", 0, 0},       {"N/RRRR", 0, 1},
      {"NNNNN/MM", 0, 2},      {"NNNNN/RRRRR", 0, 3}, {"NNNNN/RRRR", 1, 4},     {"NNNNN/MM.RRRR", 0, 5},
      {"", 0, 1},
  };
  // The whole message of each condition: a word changed or cut off is a fault the user reads.
  const char* komunikaty[] = {
      "",
      "Pole formatu numeru faktury musi zawierać numer faktury (od 2 do 5 znaków \"N\" lub \"n\" pod rząd).",
      "Pole formatu numeru faktury musi zawierać przynajmniej rok w formacie \"RR\" lub \"RRRR\".",
      "Pole formatu numeru faktury nie może zawierać \"RRRRR\", jeżeli chcesz użyć litery \"R\" w numerze faktury przy "
      "roku użyj liter \"YYYY\" aby wskazać w których miejscach ma być umieszczony rok np. \"RYYYY\" lub \"YYYYR\".",
      "Ponieważ wybrana została preferowana numeracja faktur odrębna dla każdego miesiąca to pole formatu numeru "
      "faktury musi zawierać miesiąc \"MM\" lub \"mm\" przed rokiem lub po roku i być rozdzielony znakiem \"/\" lub "
      "\"-\" np. \"mm/RRRR\" lub \"RR/MM\".",
      "Jeżeli użyty jest miesiąc \"MM\" lub \"mm\" musi on występować przed rokiem lub po roku i być rozdzielony "
      "znakiem \"/\" lub \"-\" np. \"mm/RRRR\" lub \"RR/MM\"."};
  for (const auto& [f, pref, test] : przypadki) {
    auto b = FormatNumeru::blad(f, pref);
    if (test == 0) {
      EXPECT_FALSE(b) << f << ": " << b.value_or("");
    } else {
      // The assertion must stop the test here, since the next line reads the message out of the
      // optional.
      ASSERT_TRUE(b) << f;
      EXPECT_EQ(*b, komunikaty[test]) << f;
    }
  }
  // Fixed-asset documents know no unseparated pair.
  EXPECT_TRUE(NumerFaktury::walidujFormat("NNNNN/RRMM", 1));
  auto k = std::make_shared<qv::KomunikatyNagrywane>();
  qv::UstawKomunikaty(k);
  EXPECT_FALSE(NumerDokumentuSrodkaTrwalego::walidujFormat("NNNNN/RRMM", 1));
  // The recorder is taken out before the assertion below, which would leave the test on failure
  // and keep it installed for later tests.
  qv::UstawKomunikaty(nullptr);
  ASSERT_EQ(k->wpisy().size(), 1u);
  EXPECT_EQ(k->wpisy()[0].tekst, komunikaty[4]);
}

// Invoices and warehouse documents have a format and a numbering type each. Both pairs are needed
// because the warehouse settings can fall back on the invoice ones.
std::vector<qv::OpisPola> polaFirmy() {
  return {N("ROK", 4), C("FORMAT_FA", 30), N("TYP_NUMER", 1), C("FORMAT_DM", 30), N("TYP_NUM_DM", 1)};
}
std::vector<qv::OpisPola> polaObrotyd() {
  return {N("ROK", 4), C("SYMBOL", 3), C("FAKTURA", 30), L("FAKTURA_DN"), L("LPARA")};
}

// Shared ground for the tests that read settings from tables. Messages go to a recorder, so a test
// can answer a question and count what was shown.
class NumeracjaTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    // The public state is reset before and after each test, so that nothing set by one test
    // reaches another.
    qv::ResetujStanPubliczny();
    komunikaty_ = std::make_shared<qv::KomunikatyNagrywane>();
    qv::UstawKomunikaty(komunikaty_);
  }
  void TearDown() override {
    qv::UstawKomunikaty(nullptr);
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  // Writes the company table of one year with a single row. The row is copied because the year is
  // set in it, and a year given by the caller is overwritten. A second call for the same year
  // replaces the settings.
  void firma(const Wiersz& w, int r = 2025) {
    Wiersz wiersz = w;
    wiersz["ROK"] = Wartosc(r);
    TabelaZWierszy(katalog_ / std::to_string(r) / "FIRMA.dbf", polaFirmy(), {wiersz});
  }
  std::shared_ptr<qv::KomunikatyNagrywane> komunikaty_;
};

TEST_F(NumeracjaTest, ReadsTheYearsFormatOnceUntilRefreshed) {
  firma({{"FORMAT_FA", Wartosc("FV/NNNN/YYYY")}, {"TYP_NUMER", Wartosc(0)}});
  // The column is 30 characters wide, so a stored format comes back padded and is trimmed before
  // comparing.
  EXPECT_EQ(qv::ObetnijPrawo(NumerFaktury::format(2025)), "FV/NNNN/YYYY");
  EXPECT_EQ(NumerFaktury::zrob(2025, 1, 5), "FV/0005/2025");
  firma({{"FORMAT_FA", Wartosc("NNNNN/MM/RRRR")}, {"TYP_NUMER", Wartosc(1)}});
  // The table already holds the monthly format, but the one read first is still returned. Code
  // that changes the settings must call odswiez before the new ones take effect.
  EXPECT_EQ(qv::ObetnijPrawo(NumerFaktury::format()), "FV/NNNN/YYYY");
  NumerFaktury::odswiez();
  EXPECT_EQ(qv::ObetnijPrawo(NumerFaktury::format()), "NNNNN/MM/RRRR");
  EXPECT_EQ(NumerFaktury::preferowanaNumeracja(), 1);
  EXPECT_TRUE(NumerFaktury::formatZawieraMiesiac());
  // No folder for the year: the yearly default.
  EXPECT_EQ(NumerFaktury::format(2019), NumerFaktury::kDomyslnyRoczny);
  EXPECT_EQ(NumerFaktury::preferowanaNumeracja(2019), 0);
}

TEST_F(NumeracjaTest, AnEmptyStoredFormatTakesTheDefaultOfItsNumberingType) {
  firma({{"TYP_NUMER", Wartosc(1)}});
  EXPECT_EQ(NumerFaktury::format(), NumerFaktury::kDomyslnyMiesieczny);
  // Type 7 has no default format, so the format is empty and so is any number built from it. The
  // type itself is returned unchanged.
  firma({{"TYP_NUMER", Wartosc(7)}}, 2024);
  EXPECT_EQ(NumerFaktury::format(2024), "");
  EXPECT_EQ(NumerFaktury::preferowanaNumeracja(2024), 7);
  EXPECT_EQ(NumerFaktury::zrob(2024, 1, 5), "");
}

TEST_F(NumeracjaTest, IndexKeysFollowThePreferredNumbering) {
  firma({{"TYP_NUMER", Wartosc(1)}});
  firma({{"TYP_NUMER", Wartosc(0)}}, 2024);
  // A key is the year in four digits, the month in two and the number in five: 2025, 03 and 00017.
  // Without a number it ends after the month, which gives a prefix of the full key.
  EXPECT_EQ(NumerFaktury::indeks(2025, 3, 17), "20250300017");
  EXPECT_EQ(NumerFaktury::indeks(2025, 3), "202503");
  // In a year numbered yearly the month is written as 00, so the March passed in does not split
  // the sequence.
  EXPECT_EQ(NumerFaktury::indeks(2024, 3, 17), "20240000017");
  // The warehouse functions key an invoice the same way: the month only where the year numbers monthly.
  EXPECT_EQ(DurazodMagazynu::kluczFaktury(2025, 3, 17), "20250300017");
  EXPECT_EQ(DurazodMagazynu::kluczFaktury(2024, 3, 17), "20240000017");

  TabelaZWierszy(rok() / "OBROTYD.dbf", polaObrotyd(),
                 {{{"ROK", Wartosc(2025)}, {"FAKTURA", Wartosc("00017/03/2025")}},
                  {{"ROK", Wartosc(2025)}, {"FAKTURA", Wartosc("")}},
                  {{"ROK", Wartosc(2024)}, {"FAKTURA", Wartosc("00017/2024")}}});
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  // With no arguments the key comes from the current record. Its number is taken apart by the
  // default format of its own year, monthly for 2025 and yearly for 2024.
  EXPECT_EQ(NumerFaktury::indeks(), "20250300017");
  EXPECT_EQ(DurazodMagazynu::kluczFaktury(), "20250300017");
  EXPECT_EQ(NumerFaktury::numer(), 17);
  qv::DBSKIP();
  // A record without an invoice number gives eleven zeros. Its year of 2025 does not enter the
  // key.
  EXPECT_EQ(NumerFaktury::indeks(), "00000000000");
  qv::DBSKIP();
  EXPECT_EQ(NumerFaktury::indeks(), "20240000017");
  // The search text is trimmed on both sides and then filled with blanks to 45 characters.
  EXPECT_EQ(NumerFaktury::doWyszukiwania("  FV/1  ").size(), 45u);
  EXPECT_TRUE(NumerFaktury::doWyszukiwania("  FV/1  ").starts_with("FV/1 "));
}

TEST_F(NumeracjaTest, WarehouseFormatsFallBackOnTheInvoiceNumbering) {
  // For 2025 and 2024 the two numbering types disagree on purpose and no warehouse format is
  // stored, so the results show which type wins.
  firma({{"TYP_NUMER", Wartosc(1)}, {"TYP_NUM_DM", Wartosc(0)}});
  firma({{"TYP_NUMER", Wartosc(0)}, {"TYP_NUM_DM", Wartosc(1)}}, 2024);
  firma({{"FORMAT_DM", Wartosc("WZ/nnnnn/RRRR")}, {"TYP_NUMER", Wartosc(1)}, {"TYP_NUM_DM", Wartosc(0)}}, 2023);
  // Without a format of its own the warehouse takes the invoice type: 1 makes 2025 monthly and 0
  // makes 2024 yearly, against its own TYP_NUM_DM.
  EXPECT_EQ(NumerDokumentuMagazynowego::format(), "nnnnn/MM/RRRR");
  EXPECT_EQ(NumerDokumentuMagazynowego::preferowanaNumeracja(), 1);
  EXPECT_EQ(NumerDokumentuMagazynowego::format(2024), NumerDokumentuMagazynowego::kRoczny);
  EXPECT_EQ(NumerDokumentuMagazynowego::preferowanaNumeracja(2024), 0);
  EXPECT_EQ(qv::ObetnijPrawo(NumerDokumentuMagazynowego::format(2023)), "WZ/nnnnn/RRRR");
  // A stored warehouse format brings its own numbering type with it, so 2023 gives 0 although its
  // invoices are numbered monthly.
  EXPECT_EQ(NumerDokumentuMagazynowego::preferowanaNumeracja(2023), 0);
  // A year without a folder has a default of its own, which writes 17/2025 where kRoczny writes
  // 17/2025R.
  EXPECT_EQ(NumerDokumentuMagazynowego::format(2019), "nnnnn/RRRR");
  EXPECT_EQ(NumerDokumentuMagazynowego::preferowanaNumeracja(2019), 0);
  EXPECT_TRUE(NumerDokumentuMagazynowego::formatZawieraMiesiac(std::string("nnnnn/MM/RRRR")));
  EXPECT_TRUE(NumerDokumentuMagazynowego::formatZawieraMiesiac(2025));
  EXPECT_FALSE(NumerDokumentuMagazynowego::formatZawieraMiesiac(2024));
}

TEST_F(NumeracjaTest, OffersANumberingChangeOnceWhileTheYearIsEmpty) {
  firma({{"TYP_NUMER", Wartosc(1)}});
  // The table of documents is created empty, which is the condition for the offer to be made.
  TabelaZWierszy(rok() / "OBROTYD.dbf", polaObrotyd(), {});
  std::vector<std::string> strony;
  HostSprzed().otworzOpcje = [&](const std::string& s) { strony.push_back(s); };
  // The answer has to be set before the call, because the question is asked inside it. A yes leads
  // to the options page recorded in strony.
  komunikaty_->odpowiadaj(true);
  EXPECT_TRUE(NumerFaktury::sprawdzCzyMoznaZmienic());
  ASSERT_EQ(komunikaty_->wpisy().size(), 1u);
  const std::string& pytanie = komunikaty_->wpisy()[0].tekst;
  // The question shows a sample number built by the monthly format in force and then that format
  // itself, so both must follow the settings of the year.
  EXPECT_NE(pytanie.find("\r\nPrzykład:\r\n00012/03/2025\r\n"), std::string::npos) << pytanie;
  EXPECT_NE(pytanie.find("ustawiona jest jako:\r\nNNNNN/MM/RRRR/CCCCCCCCC\r\n"), std::string::npos) << pytanie;
  EXPECT_EQ(strony, std::vector<std::string>{"Numeracja faktur oraz dokumentów magazynowych"});
  // Once a run.
  EXPECT_FALSE(NumerFaktury::sprawdzCzyMoznaZmienic());
  EXPECT_EQ(komunikaty_->wpisy().size(), 1u);
}

TEST_F(NumeracjaTest, NoOfferOnceTheYearHoldsADocument) {
  TabelaZWierszy(rok() / "OBROTYD.dbf", polaObrotyd(), {{{"ROK", Wartosc(2025)}}});
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  // The check looks into the same table that is open here, and must give the caller back the work
  // area that was selected.
  const int wybrany = qv::WYBRANYOBSZAR();
  EXPECT_FALSE(NumerFaktury::sprawdzCzyMoznaZmienic());
  EXPECT_TRUE(komunikaty_->wpisy().empty());
  EXPECT_EQ(qv::WYBRANYOBSZAR(), wybrany);
  // The flag fell with the first call: an emptied year is not offered again in this run.
  qv::ZAMKNIJWSZYSTKIE();
  TabelaZWierszy(rok() / "OBROTYD.dbf", polaObrotyd(), {});
  EXPECT_FALSE(NumerFaktury::sprawdzCzyMoznaZmienic());
  EXPECT_TRUE(komunikaty_->wpisy().empty());
}

// The sequences answer from a set of free numbers and record what they were asked.
class CiagloscTest : public NumeracjaTest {
 protected:
  void SetUp() override {
    NumeracjaTest::SetUp();
    // A true answer means the number is free, that is, skipped. The set is read at each call, so a
    // test can fill it after this setup. Each question is recorded with its sequence before it is
    // answered, and the year must be the one from the invoice.
    HostSprzed().wolny = [this](CiagNumeracji c, int r, const std::string&, int, long long n, const std::string&) {
      pytania_.push_back({c, n});
      EXPECT_EQ(r, 2025);
      return wolne_.count(n) > 0;
    };
  }
  std::set<long long> wolne_;
  std::vector<std::pair<CiagNumeracji, long long>> pytania_;
};

TEST_F(CiagloscTest, WarnsAboutTheFirstFreeNumberBelowTheDocuments) {
  // Both 3 and 2 are free, but the search goes down from 5 and stops at the first hit. The warning
  // therefore names 3, and 2 is not asked about.
  wolne_ = {3, 2};
  EXPECT_FALSE(NumerFaktury::sprawdzCzyZachowanaCiaglosc("00005/2025", false, "FA ", false));
  ASSERT_EQ(komunikaty_->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty_->wpisy()[0].tekst,
            "Pominięto fakturę 00003/2025. Proszę sprawdzić wprowadzaną numerację.\r\n\r\n"
            "Ostrzeżenie to można wyłączyć w opcjach programu dotyczących numeracji faktur.");
  EXPECT_EQ(komunikaty_->wpisy()[0].rodzaj, qv::KomunikatyNagrywane::Rodzaj::Niepowodzenie);
  EXPECT_EQ(komunikaty_->wpisy()[0].tytul, "Ostrzeżenie");
  EXPECT_EQ(pytania_, (std::vector<std::pair<CiagNumeracji, long long>>{
                          {CiagNumeracji::Faktur, 5}, {CiagNumeracji::Faktur, 4}, {CiagNumeracji::Faktur, 3}}));
}

TEST_F(CiagloscTest, AsksAtMostTheFourNumbersDownToOne) {
  // The range starts at the document's own number and covers at most four, without passing 1: from
  // 1 just 1, from 2 the pair 2 and 1, from 9 the numbers 9 to 6. A WZ document is checked in the
  // invoice sequence, RR in its own.
  EXPECT_TRUE(NumerFaktury::sprawdzCzyZachowanaCiaglosc("00001/2025", false, "FA ", false));
  EXPECT_TRUE(NumerFaktury::sprawdzCzyZachowanaCiaglosc("00002/2025", false, "WZ ", false));
  EXPECT_TRUE(NumerFaktury::sprawdzCzyZachowanaCiaglosc("00009/2025", false, "RR ", false));
  EXPECT_EQ(pytania_, (std::vector<std::pair<CiagNumeracji, long long>>{{CiagNumeracji::Faktur, 1},
                                                                        {CiagNumeracji::Faktur, 2},
                                                                        {CiagNumeracji::Faktur, 1},
                                                                        {CiagNumeracji::FakturRR, 9},
                                                                        {CiagNumeracji::FakturRR, 8},
                                                                        {CiagNumeracji::FakturRR, 7},
                                                                        {CiagNumeracji::FakturRR, 6}}));
  EXPECT_TRUE(komunikaty_->wpisy().empty());
}

TEST_F(CiagloscTest, TheSymbolChoosesTheSequence) {
  // Number 7 is the document's own and is free, so each call stops after one question. That is why
  // the entries at 0 and 2 belong to the first and third call.
  wolne_ = {7};
  EXPECT_FALSE(NumerFaktury::sprawdzCzyZachowanaCiaglosc("00007/2025", false, "KPA", false));
  // The last argument turns an FA document into a receipt, with the same wording as KPA.
  EXPECT_FALSE(NumerFaktury::sprawdzCzyZachowanaCiaglosc("00007/2025", false, "FA ", true));
  EXPECT_FALSE(NumerFaktury::sprawdzCzyZachowanaCiaglosc("00007/2025", false, "KRA", false));
  ASSERT_EQ(komunikaty_->wpisy().size(), 3u);
  EXPECT_TRUE(komunikaty_->wpisy()[0].tekst.starts_with("Pominięto paragon 00007/2025."));
  EXPECT_TRUE(komunikaty_->wpisy()[1].tekst.starts_with("Pominięto paragon 00007/2025."));
  EXPECT_TRUE(komunikaty_->wpisy()[2].tekst.starts_with("Pominięto rachunek 00007/2025."));
  EXPECT_EQ(pytania_[0].first, CiagNumeracji::Paragonow);
  EXPECT_EQ(pytania_[2].first, CiagNumeracji::Rachunkow);
}

TEST_F(CiagloscTest, LeftOutDocumentsAskNothing) {
  // No sequence may be asked: the hook would record it.
  wolne_ = {1, 2, 3, 4, 5};
  // Three separate reasons end the check early with true: a symbol outside the sequences, the
  // second argument set, and a text from which no number can be read.
  EXPECT_TRUE(NumerFaktury::sprawdzCzyZachowanaCiaglosc("00005/2025", false, "PZ ", false));
  EXPECT_TRUE(NumerFaktury::sprawdzCzyZachowanaCiaglosc("00005/2025", true, "FA ", false));
  EXPECT_TRUE(NumerFaktury::sprawdzCzyZachowanaCiaglosc("abc", false, "FA ", false));
  EXPECT_TRUE(pytania_.empty());
  // From the current record.
  TabelaZWierszy(rok() / "OBROTYD.dbf", polaObrotyd(),
                 {{{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("FA ")}, {"FAKTURA", Wartosc("00005/2025")}}});
  ASSERT_GT(qv::OTWORZZBIOR("OBROTYD"), 0);
  // Without arguments the symbol and number come from the open record. Number 5 is free at once,
  // so a single question is enough.
  EXPECT_FALSE(NumerFaktury::sprawdzCzyZachowanaCiaglosc());
  EXPECT_EQ(pytania_.size(), 1u);
}

}  // namespace
}  // namespace vivevodo
