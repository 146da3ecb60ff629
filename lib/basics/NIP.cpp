/*
 * Normalises tax numbers by removing separators, and builds the check digit test, the fixed-width
 * key and the comparison on that one plain form.
 */
#include "lib/basics/NIP.h"

#include <array>

#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace vivevodo {

namespace {
// For 1234563218 the weighted sum of the first nine digits is 118, and 118 mod 11 = 8 equals the
// last digit.
constexpr std::array<int, 9> kWagi = {6, 5, 7, 2, 3, 4, 5, 6, 7};
int wartoscCyfry(char32_t c) { return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : 0; }
}  // namespace

std::optional<std::string> NIP::normalizuj(std::optional<std::string_view> numer, std::optional<bool> bezPL) {
  if (!numer) return std::nullopt;
  if (qv::Pusty(*numer)) return std::string(*numer);
  std::string t = qv::UsunZnak(qv::UsunZnak(*numer, '-'), ' ');
  // Tested after the separators are gone, so "PL-123" loses its prefix too.
  if (bezPL.value_or(false) && qv::STARTSWITH(t, "PL")) t.erase(0, 2);
  return t;
}

bool NIP::crc(std::optional<std::string_view> numer) {
  if (!numer || qv::Pusty(*numer)) return true;
  // The prefix is kept here, so a number with "PL" has 12 characters and fails the length test.
  std::u32string z = qv::NaZnaki(*normalizuj(numer));
  if (z.size() != 10) return false;
  int suma = 0;
  for (std::size_t i = 0; i < kWagi.size(); ++i) suma += wartoscCyfry(z[i]) * kWagi[i];
  // A remainder of 10 matches no digit, so such a number never passes.
  return qv::WartoscLiczbowa(qv::ZZnakow(z.substr(9, 1))) == qv::Liczba(suma % 11);
}

std::string NIP::klucz(std::string_view numer) { return qv::FILL(normalizuj(numer).value_or(""), 17); }

bool NIP::tenSam(std::optional<std::string_view> numer1, std::optional<std::string_view> numer2) {
  // Two absent numbers are equal, but an absent one differs from an empty text.
  return normalizuj(numer1, true) == normalizuj(numer2, true);
}

std::vector<qv::XUnit::Metoda> NIPXUnit::metody() {
  return {{"crc", [this] { return crc(); }}};
}

bool NIPXUnit::crc() { return Assert(true, NIP::crc("1234563218")) && Assert(false, NIP::crc("1234563219")); }

}  // namespace vivevodo
