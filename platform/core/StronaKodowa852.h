#pragma once
// Code page 852 exists only at the edges: the accounting product's tables and files hold it,
// the program holds UTF-8.

#include <string>
#include <string_view>

namespace qv {

std::string Cp852NaUtf8(std::string_view cp852);
// Characters that code page 852 lacks become '?'; malformed UTF-8 bytes become '?' too.
std::string Utf8NaCp852(std::string_view utf8);

}  // namespace qv
