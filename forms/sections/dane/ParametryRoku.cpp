#include "forms/sections/dane/ParametryRoku.h"

namespace qv {

std::string ParametryRoku::Zlote(int kwota) {
  std::string cyfry = std::to_string(kwota < 0 ? -kwota : kwota);
  for (auto i = static_cast<std::ptrdiff_t>(cyfry.size()) - 3; i > 0; i -= 3) cyfry.insert(static_cast<std::size_t>(i), " ");
  return kwota < 0 ? "-" + cyfry : cyfry;
}

}  // namespace qv
