#include "forms/sections/dane/ParametryRoku.h"

namespace qv {

std::string ParametryRoku::Zlote(int kwota) {
  const std::string cyfry = std::to_string(kwota < 0 ? -static_cast<long long>(kwota) : kwota);
  // Appended digit by digit: a space before each group of three from the right.
  std::string tekst = kwota < 0 ? "-" : "";
  for (std::size_t i = 0; i < cyfry.size(); ++i) {
    if (i > 0 && (cyfry.size() - i) % 3 == 0) tekst += ' ';
    tekst += cyfry[i];
  }
  return tekst;
}

}  // namespace qv
