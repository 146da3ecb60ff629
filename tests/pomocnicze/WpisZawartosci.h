#pragma once
// Where a form's entry stands in a set's content, for tests that write a value into a set file
// as another program (or damage) would.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/core/Liczba.h"
#include "platform/core/Wartosc.h"

namespace qv::test {

// The index in the content of the entry (position, sub-index) of the first record of `kod`.
inline std::size_t Wpis(const Tablica& t, const std::string& kod, int pozycja, int sub) {
  std::size_t i = 152;
  while (i + 5 <= t.size() && !(t[i].jestTekst() && t[i].tekst() == "Koniec FD")) {
    const bool ten = t[i + 1].jestTekst() && t[i + 1].tekst() == kod;
    i += 5;
    for (; t[i].jestLiczba() && t[i].liczba() >= Liczba(1); i += 3)
      if (ten && t[i] == Wartosc(pozycja) && t[i + 1] == Wartosc(sub)) return i + 2;
    ++i;  // the record's 0
  }
  ADD_FAILURE() << "brak wpisu " << kod << " " << pozycja << "/" << sub;
  return 0;
}

}  // namespace qv::test
