/*
 * Checks the two account numbers derived from a NIP. A stored account wins over a generated one on
 * reading, and a value that can be generated again is not stored. Omitted arguments come from a
 * current-record reader, which the last test installs and removes.
 */
#include "lib/basics/RachunekZNIP.h"

#include <gtest/gtest.h>

#include <map>

#include "lib/basics/IBAN.h"
#include "platform/core/BiezacyRekord.h"

using vivevodo::MikroRachunek;
using vivevodo::NRS;
using vivevodo::IBAN;

namespace {

TEST(RachunekZNIP, Generuj) {
  const std::string mikro = MikroRachunek::generuj("1234563218");
  // The parts are check digits 88, the fixed 101000712222, the NIP and a closing 00; in NRS the
  // NIP comes last.
  EXPECT_EQ(mikro, "88101000712222123456321800");
  EXPECT_EQ(mikro.substr(2, 12), "101000712222");
  EXPECT_EQ(IBAN::calculateCRC(mikro), mikro);  // its check digits are right
  EXPECT_EQ(MikroRachunek::generuj("123-456-32-18"), mikro);
  EXPECT_EQ(MikroRachunek::generuj("123 456 32 18"), mikro);
  EXPECT_EQ(MikroRachunek::generuj("PL1234563218"), "");
  EXPECT_EQ(MikroRachunek::generuj("123456321"), "");
  EXPECT_EQ(MikroRachunek::generuj(""), "");

  const std::string nrs = NRS::generuj("1234563218");
  EXPECT_EQ(nrs, "68600000020260011234563218");
  EXPECT_EQ(IBAN::calculateCRC(nrs), nrs);
  EXPECT_EQ(NRS::generuj("12345632180"), "");
}

TEST(RachunekZNIP, PobierzIDoZapisu) {
  const std::string mikro = MikroRachunek::generuj("1234563218");
  EXPECT_EQ(MikroRachunek::pobierz("11 2222", "1234563218"), "11 2222");
  EXPECT_EQ(MikroRachunek::pobierz("   ", "1234563218"), mikro);
  EXPECT_EQ(MikroRachunek::pobierz("", "12345"), "");
  EXPECT_EQ(MikroRachunek::doZapisu(mikro, "1234563218"), "");
  EXPECT_EQ(MikroRachunek::doZapisu("99 1234", "1234563218"), "99 1234");
  // The comparison is literal: the same account with grouping blanks counts as different and is
  // kept.
  EXPECT_EQ(MikroRachunek::doZapisu(IBAN::format(mikro), "1234563218"), IBAN::format(mikro));
  EXPECT_EQ(NRS::doZapisu(NRS::generuj("1234563218"), "1234563218"), "");
}

TEST(RachunekZNIP, BrakujaceArgumentyZBiezacegoRekordu) {
  // The transparent std::less<> lets find() take a string_view key.
  std::map<std::string, std::string, std::less<>> rekord = {{"NIP", "1234563218"}, {"MIKRO_R", ""}, {"NRS", "55 5555"}};
  qv::UstawCzytnikBiezacegoRekordu([&](std::string_view pole) -> std::optional<std::string> {
    auto it = rekord.find(pole);
    if (it == rekord.end()) return std::nullopt;
    return it->second;
  });
  EXPECT_EQ(MikroRachunek::pobierz(), MikroRachunek::generuj("1234563218"));
  EXPECT_EQ(NRS::pobierz(), "55 5555");
  // The record's NRS is found first, so the passed NIP is not needed.
  EXPECT_EQ(NRS::pobierz(std::nullopt, "9999999999"), "55 5555");
  EXPECT_EQ(MikroRachunek::doZapisu(MikroRachunek::generuj("1234563218")), "");
  EXPECT_EQ(NRS::doZapisu(), "55 5555");
  // The reader holds a reference to the local map, so it must be removed before the test returns.
  qv::UstawCzytnikBiezacegoRekordu(nullptr);
  // Without a table there is no record: nothing to read, nothing generated.
  EXPECT_EQ(MikroRachunek::pobierz(), "");
}

}  // namespace
