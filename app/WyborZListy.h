#pragma once
// The pick list of a page's field that takes one entry of a fixed list (a country): typing
// filters the list, Enter or a double click picks the entry marked, Esc gives up.

#include <optional>
#include <string>
#include <vector>

namespace qv {

std::optional<std::string> WybierzZListy(const std::vector<std::string>& pozycje, const std::string& tytul,
                                         const std::string& biezaca);

}  // namespace qv
