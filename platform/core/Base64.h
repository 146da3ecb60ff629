#pragma once
// Base64 (the standard alphabet, with padding, no line breaks when written): the signed
// documents go to the gateway and stay in the sending record so, and the e-declaration
// record carries texts that XML cannot hold so. Decoding is strict: a text that is not Base64
// gives nothing, never a guess.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

std::string KodujBase64(std::string_view bajty);
// Line breaks and blanks between the groups are allowed (files written by other programs
// wrap their Base64); any other character, padding anywhere but at the end, or a wrong
// length gives nullopt. The empty text decodes to the empty text.
std::optional<std::string> DekodujBase64(std::string_view tekst);

}  // namespace qv
