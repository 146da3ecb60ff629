#pragma once
// The official list of special branches of agricultural production as PIT/DS prints it on its
// page 3: six sections, eight groups and the 46 branches with their two-digit numbers and units
// of measure. The numbers are the ones the tax authority's dictionary of branches accepts (the
// tests hold the list against it); the units are the form's, since that dictionary has none.

#include <span>
#include <string_view>

namespace qv {

enum class RodzajWierszaDS { Sekcja, Grupa, Dzial, Pusty };

struct WierszWykazuDS {
  RodzajWierszaDS rodzaj;
  int numer;  // a branch's number, 0 on the other rows
  std::string_view tekst;
};

// A unit as the form prints it: its base and the exponent set above it ("m" and "2").
struct JednostkaDS {
  std::string_view podstawa;
  std::string_view wykladnik;
};

// The 62 rows of the list, in print order.
std::span<const WierszWykazuDS> WykazDzialowPitDS();
// The unit branch `numer` is measured in (a number off the list: "szt.").
JednostkaDS JednostkaDzialuPitDS(int numer);
// Whether `numer` is the two-digit number of a branch of the list ("05" is, "5" and "09" not).
bool JestDzialemPitDS(std::string_view numer);

}  // namespace qv
