// Malformed text of every kind gets each function's own empty answer, never an exception.

#include <gtest/gtest.h>

#include <random>

#include "lib/basics/IBAN.h"
#include "lib/basics/NIP.h"
#include "lib/basics/PESEL.h"
#include "lib/basics/RachunekZNIP.h"

namespace {

TEST(ZlyTekst, ZadnaFunkcjaNieZglaszaBledu) {
  // The fixed seed makes each run draw the same texts, so a failure can be repeated.
  std::mt19937 los(2025);
  // C5 82 is the UTF-8 form of ł, but bytes are drawn singly, so the halves usually land apart and
  // give broken sequences.
  const std::string alfabet = "0123456789 -PLplAZaz.,/\t\n\xC5\x82\xFF\x80";
  for (int i = 0; i < 20000; ++i) {
    std::string t;
    // Lengths run from 0 to 39, which includes empty text and text longer than the expected
    // numbers.
    int dl = static_cast<int>(los() % 40);
    for (int k = 0; k < dl; ++k) t += alfabet[los() % alfabet.size()];
    EXPECT_NO_THROW({
      vivevodo::PESEL::normalizuj(t);
      vivevodo::PESEL::data(t);
      vivevodo::PESEL::plec(t);
      vivevodo::PESEL::crc(t);
      vivevodo::NIP::normalizuj(t, true);
      vivevodo::NIP::crc(t);
      vivevodo::NIP::klucz(t);
      vivevodo::NIP::tenSam(t, t);
      vivevodo::IBAN::calculateCRC(t);
      vivevodo::IBAN::mod(t, 97);
      vivevodo::IBAN::format(t);
      vivevodo::IBAN::unformat(t);
      vivevodo::MikroRachunek::pobierz(t, t);
      vivevodo::NRS::doZapisu(t, t);
    }) << t;
  }
  EXPECT_EQ(vivevodo::PESEL::plec("\xFF\xFF"), " ");
}

}  // namespace
