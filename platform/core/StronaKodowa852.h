#pragma once
// Code page 852 exists only at the edges: the accounting product's tables and files hold it,
// the program holds UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

std::string Cp852NaUtf8(std::string_view cp852);
// Characters that code page 852 lacks become '?'; malformed UTF-8 bytes become '?' too.
std::string Utf8NaCp852(std::string_view utf8);

// The text in code page 852 as it is, for a table that must keep what it was given. The few
// typographic characters that word processors put in place of plain ones and that the code
// page lacks are written as those plain ones: the quotes ‘ ’ ‚ ‛ as ', “ ” „ ‟ as ", the dashes
// ‐ ‑ ‒ – — as -, the ellipsis … as "...". Any other character the code page lacks (or a
// malformed byte) gives nothing, with those characters listed in `brakujace`.
std::optional<std::string> Utf8NaCp852Dokladnie(std::string_view utf8, std::string* brakujace = nullptr);

}  // namespace qv
