#include "platform/core/Base64.h"

namespace qv {

namespace {

constexpr char kZnaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of a character of the alphabet, -1 for any other.
int wartosc(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string KodujBase64(std::string_view bajty) {
  std::string wynik;
  wynik.reserve(4 * ((bajty.size() + 2) / 3));
  auto bajt = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bajty[i])); };
  std::size_t i = 0;
  for (; i + 2 < bajty.size(); i += 3) {
    const unsigned v = bajt(i) << 16 | bajt(i + 1) << 8 | bajt(i + 2);
    for (int k = 18; k >= 0; k -= 6) wynik += kZnaki[(v >> k) & 63];
  }
  if (i < bajty.size()) {
    const bool dwa = i + 1 < bajty.size();
    const unsigned v = bajt(i) << 16 | (dwa ? bajt(i + 1) << 8 : 0u);
    wynik += kZnaki[(v >> 18) & 63];
    wynik += kZnaki[(v >> 12) & 63];
    wynik += dwa ? kZnaki[(v >> 6) & 63] : '=';
    wynik += '=';
  }
  return wynik;
}

std::optional<std::string> DekodujBase64(std::string_view tekst) {
  std::string czysty;
  czysty.reserve(tekst.size());
  for (char c : tekst) {
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
    if (wartosc(c) < 0 && c != '=') return std::nullopt;
    czysty += c;
  }
  if (czysty.size() % 4 != 0) return std::nullopt;
  // Padding only at the very end, at most two characters.
  std::size_t dopelnienie = 0;
  const auto rownosc = czysty.find('=');
  if (rownosc != std::string::npos) {
    dopelnienie = czysty.size() - rownosc;
    if (dopelnienie > 2) return std::nullopt;
    for (std::size_t i = rownosc; i < czysty.size(); ++i)
      if (czysty[i] != '=') return std::nullopt;
  }
  std::string wynik;
  wynik.reserve(czysty.size() / 4 * 3);
  for (std::size_t i = 0; i < czysty.size(); i += 4) {
    unsigned v = 0;
    for (std::size_t k = 0; k < 4; ++k) v = v << 6 | static_cast<unsigned>(czysty[i + k] == '=' ? 0 : wartosc(czysty[i + k]));
    wynik += static_cast<char>(v >> 16 & 0xff);
    wynik += static_cast<char>(v >> 8 & 0xff);
    wynik += static_cast<char>(v & 0xff);
  }
  wynik.resize(wynik.size() - dopelnienie);
  return wynik;
}

}  // namespace qv
