// Fixed-asset document numbers and keys, the e-invoice data of an asset's sale and the guards
// of the register's earlier and later years.

#include <gtest/gtest.h>

#include "lib/fixedassets/DurazodSrodkowTrwalych.h"
#include "lib/fixedassets/NumerDokumentuSrodkaTrwalego.h"
#include "tests/lib/fixedassets/FiksturaSrodkow.h"

namespace vivevodo {
namespace {

using namespace testy;
using qv::Wartosc;
using N = NumerDokumentuSrodkaTrwalego;
using S = DurazodSrodkowTrwalych;

// Checks how fixed-asset document numbers and sorting keys are built and parsed, which sale
// document supplies the e-invoice data, and when assets in other years block a function. Number
// functions called without arguments read the current DOKUMENT record, so those tests open the
// table first. The year guards read their years and settings from HostST() and report through the
// recorded messages.
class NumerySrodkowTest : public FiksturaSrodkow {};

TEST_F(NumerySrodkowTest, NumbersOfTheFixedFormat) {
  EXPECT_EQ(N::zrob(2025, 1, 17), "17/2025");
  EXPECT_EQ(N::format(2019), "nnnnn/RRRR");
  EXPECT_EQ(N::preferowanaNumeracja(2019), 0);
  EXPECT_FALSE(N::formatZawieraMiesiac());
  // Only the nine-letter third member is a token here.
  EXPECT_EQ(N::zrob(2025, 1, 17, "ABC", "NNNNN/RRRR/CCC"), "00017/2025/CCC");
  // NNNNN pads 17 to five digits, unlike the default format, which gives a plain 17.
  EXPECT_EQ(N::zrob(2025, 1, 17, "ABC", "NNNNN/RRRR/CCCCCCCCC"), "00017/2025/ABC");
  EXPECT_EQ(N::numer("17/2025"), 17);
  EXPECT_EQ(N::rok("17/2025"), 2025);
  // The key is the year, two digits for the month and the number padded to five: 2025 + 00 +
  // 00017. The month stays 00 although 3 is passed, as the numbering is not monthly. Without a
  // number, only the first six characters are returned.
  EXPECT_EQ(N::indeks(2025, 3, 17), "20250000017");
  EXPECT_EQ(N::indeks(2025, 3), "202500");
}

TEST_F(NumerySrodkowTest, KeysOfTheCurrentDocument) {
  TabelaZWierszy(rok() / "DOKUMENT.dbf",
                 {qv::testy::C("NUMER_DOK", 20), qv::testy::D("DATA_DOK"), qv::testy::C("FAKTURA", 20)},
                 {{{"NUMER_DOK", Wartosc("17/2025")}, {"DATA_DOK", Wartosc(Dn(2025, 4, 1))}, {"FAKTURA", Wartosc("3/2025")}},
                  {{"DATA_DOK", Wartosc(Dn(2025, 4, 1))}}});
  ASSERT_GT(qv::OTWORZZBIOR("DOKUMENT"), 0);
  EXPECT_EQ(N::indeks(), "20250000017");
  EXPECT_EQ(S::kluczDokumentu(std::nullopt, ""), "20250000017");
  EXPECT_EQ(S::kluczDokumentu(std::nullopt, "OT"), "OT20250000017");
  // The number is taken from FAKTURA, 3/2025, whereas the key above came from NUMER_DOK, 17/2025.
  EXPECT_EQ(N::numer(), 3);
  qv::DBSKIP();
  // A record without a document number gives a key of zeros, although its date is filled in.
  EXPECT_EQ(N::indeks(), "00000000000");
  // Explicit arguments replace the current record: LT + 2024 + 00 + 00005.
  EXPECT_EQ(S::kluczDokumentu(2024, "LT", 1, 5), "LT20240000005");
}

TEST_F(NumerySrodkowTest, TheLastSaleDocumentOfTheYearGivesItsEInvoiceData) {
  // REF-2 must win: it is the later of the two LT rows of ST1. The MT row has another type and the
  // last row belongs to ST2.
  dokumenty({{{"DOKUMENT", Wartosc("LT")}, {"KSEF_TYP", Wartosc("ON")}, {"KSEF_REF", Wartosc("REF-1")}},
             {{"DOKUMENT", Wartosc("MT")}, {"KSEF_REF", Wartosc("REF-MT")}},
             {{"DOKUMENT", Wartosc("LT")}, {"KSEF_TYP", Wartosc("OFF")}, {"KSEF_REF", Wartosc("REF-2")}},
             {{"DOKUMENT", Wartosc("LT")}, {"NR_INWEN", Wartosc("ST2")}, {"KSEF_REF", Wartosc("REF-3")}}});
  DaneSprzedazySrodka d = S::informacjeODokumencieSprzedazy("ST1");
  EXPECT_EQ(qv::ObetnijPrawo(d.ksefTyp.value_or("-")), "OFF");
  EXPECT_EQ(qv::ObetnijPrawo(d.ksefRef.value_or("-")), "REF-2");
  d = S::informacjeODokumencieSprzedazy("ST1", 2024);
  // No documents exist for 2024, so the fields have no value at all, which differs from an empty
  // text.
  EXPECT_FALSE(d.ksefTyp);
  EXPECT_FALSE(d.ksefRef);
}

TEST_F(NumerySrodkowTest, GuardsOfEarlierAndLaterYears) {
  HostSrodkow& h = HostST();
  EXPECT_FALSE(S::istniejaSrodkiTrwaleWPoprzednichLatach());
  EXPECT_FALSE(S::istniejaSrodkiTrwaleWNastepnychLatach());
  h.srodkiTrwaleWPoprzednichLatach = 2023;
  // Passing false asks the question quietly: the answer is the same but no message is recorded.
  EXPECT_TRUE(S::istniejaSrodkiTrwaleWPoprzednichLatach(false));
  EXPECT_TRUE(komunikaty_->wpisy().empty());
  EXPECT_TRUE(S::istniejaSrodkiTrwaleWPoprzednichLatach());
  ASSERT_EQ(komunikaty_->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty_->wpisy()[0].tekst,
            "Nie można skorzystać z tej funkcji, ponieważ w poprzednich latach wprowadzono środki trwałe: \r\n\r\n"
            "Ostatnim rokiem w którym znajdują się środki trwałe jest 2023.\r\n\r\n"
            "Przejdź do tego roku i utwórz bilans otwarcia na następny rok.");
  // When the assets of that last year are all liquidated, there is nothing to carry over and the
  // guard lets the user through.
  h.srodkiTrwaleWOstatnimRokuWystepowaniaZlikwidowane = true;
  EXPECT_FALSE(S::istniejaSrodkiTrwaleWPoprzednichLatach());
  h.srodkiTrwaleWNastepnychLatach = 2026;
  EXPECT_TRUE(S::istniejaSrodkiTrwaleWNastepnychLatach());
  ASSERT_EQ(komunikaty_->wpisy().size(), 2u);
  EXPECT_NE(komunikaty_->wpisy()[1].tekst.find("jest 2026.\r\n\r\nAby skorzystać"), std::string::npos);
  // The setting switches both off, without a word.
  h.srodkiTrwaleWOstatnimRokuWystepowaniaZlikwidowane = false;
  // Both years are still set and the liquidation flag is off again, so only this setting can
  // explain the two false answers.
  h.ST_IIL = "T";
  EXPECT_FALSE(S::istniejaSrodkiTrwaleWPoprzednichLatach());
  EXPECT_FALSE(S::istniejaSrodkiTrwaleWNastepnychLatach());
  EXPECT_EQ(komunikaty_->wpisy().size(), 2u);
}

}  // namespace
}  // namespace vivevodo
