#pragma once
// Base64 of the signed documents: the gateway takes them so and the sending record keeps them
// so. Decoding is strict: a text that is not Base64 gives nothing, never a guess.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

std::string KodujBase64(std::string_view bajty);
// Line breaks and blanks between the groups are allowed (files written by other programs
// wrap their Base64); any other character, or a wrong length, gives nullopt.
std::optional<std::string> DekodujBase64(std::string_view tekst);

}  // namespace qv
