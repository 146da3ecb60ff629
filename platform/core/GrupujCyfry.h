#pragma once
// A number's text with its whole part in groups of three digits separated by one blank, as
// the program shows amounts: "-1234567.50" -> "-1 234 567.50". The text is taken as it
// stands (sign, digits, "." and decimals); it is neither rounded nor checked.

#include <string>
#include <string_view>

namespace qv {

std::string GrupujCyfry(std::string_view liczba);

}  // namespace qv
