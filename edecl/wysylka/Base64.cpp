/*
 * Turns bytes into Base64 text and back through OpenSSL's block functions. Encoding accepts
 * whatever bytes it is given, while decoding first filters and checks the text itself, because the
 * OpenSSL call tells neither padding from data nor a bad layout in enough detail.
 */
#include "edecl/wysylka/Base64.h"

#include <openssl/evp.h>

namespace qv {

std::string KodujBase64(std::string_view bajty) {
  // Each started group of three bytes gives four characters, and the extra one holds the NUL that
  // EVP_EncodeBlock writes: 5 bytes reserve 9, and the resize to the returned 8 drops it.
  std::string wynik(4 * ((bajty.size() + 2) / 3) + 1, '\0');
  const int dl = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(wynik.data()),
                                 reinterpret_cast<const unsigned char*>(bajty.data()), static_cast<int>(bajty.size()));
  wynik.resize(static_cast<std::size_t>(dl));
  return wynik;
}

std::optional<std::string> DekodujBase64(std::string_view tekst) {
  std::string czysty;
  czysty.reserve(tekst.size());
  for (char c : tekst) {
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
    const bool dozwolony = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                           c == '/' || c == '=';
    if (!dozwolony) return std::nullopt;
    czysty += c;
  }
  if (czysty.size() % 4 != 0) return std::nullopt;
  // Padding only at the very end, at most two characters.
  const auto rownosc = czysty.find('=');
  // Counted from the first '=': "QQ==" has it at 2, so 4 - 2 passes, while "Q===" leaves 3 and
  // fails.
  if (rownosc != std::string::npos) {
    if (czysty.size() - rownosc > 2) return std::nullopt;
    for (std::size_t i = rownosc; i < czysty.size(); ++i)
      if (czysty[i] != '=') return std::nullopt;
  }
  // Empty or all-blank text is a valid encoding of nothing, kept apart from the nullopt of a
  // failure.
  if (czysty.empty()) return std::string();
  std::string wynik(czysty.size() / 4 * 3, '\0');
  const int dl = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(wynik.data()),
                                 reinterpret_cast<const unsigned char*>(czysty.data()), static_cast<int>(czysty.size()));
  if (dl < 0) return std::nullopt;
  std::size_t n = static_cast<std::size_t>(dl);
  // EVP_DecodeBlock counts the padding as zero bytes.
  if (czysty.ends_with("==")) n -= 2;
  else if (czysty.ends_with("=")) n -= 1;
  wynik.resize(n);
  return wynik;
}

}  // namespace qv
