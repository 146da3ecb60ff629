/*
 * Computes check digits for bank account numbers and lays the numbers out in groups. Blanks and
 * hyphens are stripped first, and the work is done on characters instead of bytes. calculateCRC
 * rearranges the number into a long string of digits and passes it to mod, which reduces it piece
 * by piece because it would not fit a 64-bit integer.
 */
#include "lib/basics/IBAN.h"

#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace vivevodo {

namespace {

std::u32string bezSeparatorow(std::string_view numer) {
  return qv::NaZnaki(qv::UsunZnak(qv::UsunZnak(numer, ' '), '-'));
}

bool cyfra(char32_t c) { return c >= U'0' && c <= U'9'; }

std::string grupy(const std::u32string& z, std::initializer_list<std::size_t> dlugosci) {
  std::u32string w;
  std::size_t od = 0;
  for (std::size_t d : dlugosci) {
    if (!w.empty()) w += U' ';
    // substr throws when its start lies past the end, so groups a short number does not reach are
    // skipped.
    if (od < z.size()) w += z.substr(od, d);
    od += d;
  }
  return std::string(qv::Obetnij(qv::ZZnakow(w)));
}

}  // namespace

std::string IBAN::calculateCRC(std::string_view numer) {
  std::u32string z = bezSeparatorow(numer);
  // With the prefix added, the check digits sit at positions 2 and 3 in both forms; the flag takes
  // the prefix off again at the end.
  bool dodanoPL = !z.empty() && cyfra(z.front());
  if (dodanoPL) z.insert(0, U"PL");
  if (z.size() < 4) return qv::ZZnakow(z);
  // The old check digits must not influence the result: "BE99..." and "BE62..." both have to give
  // 62.
  z[2] = z[3] = U'0';
  // Country code and zeros go to the end and letters become two digits, A = 10 to Z = 35. BE00
  // turns into 111400, so 5100 0754 7061 is reduced as 510007547061111400.
  std::u32string obrocony = z.substr(4) + z.substr(0, 4);
  std::string cyfry;
  for (char32_t c : obrocony) {
    if (cyfra(c))
      cyfry += static_cast<char>(c);
    else if (c >= U'A' && c <= U'Z')
      cyfry += std::to_string(static_cast<int>(c - U'A') + 10);
  }
  // The remainder lies in 0 to 96, so the result is 2 to 98 and fits two digits, with a leading
  // zero below 10. For the Belgian number in the tests it is 98 - 36 = 62.
  std::int64_t kontrolne = 98 - mod(cyfry, 97);
  z[2] = static_cast<char32_t>(U'0' + kontrolne / 10);
  z[3] = static_cast<char32_t>(U'0' + kontrolne % 10);
  if (dodanoPL) z.erase(0, 2);
  return qv::ZZnakow(z);
}

std::int64_t IBAN::mod(std::string_view dzielna, std::int64_t dzielnik) {
  if (dzielnik == 0) qv::RAISEERROR("Can not mod " + std::string(dzielna) + " % 0");
  // Six digits at a time, the partial remainder put back in front: the text (glowa + reszta)
  // shrinks by at least two characters a step, so every number read has at most six digits.
  std::string glowa;
  std::string_view reszta = dzielna;
  while (glowa.size() + reszta.size() > 6) {
    // For 123456789012 mod 97, 123456 leaves 72, then 727890 leaves 2, and the final 212 gives 18.
    std::size_t wez = 6 - glowa.size();
    std::string szesc = glowa + std::string(reszta.substr(0, wez));
    reszta.remove_prefix(wez);
    std::string r = std::to_string(qv::WartoscLiczbowa(szesc).naInt64() % dzielnik);
    // With at most four digits carried over, wez is at least 2 in the next step.
    if (r.size() > 4) qv::RAISEERROR("Can not mod " + szesc + std::string(reszta) + " % " + std::to_string(dzielnik));
    glowa = std::move(r);
  }
  return qv::WartoscLiczbowa(glowa + std::string(reszta)).naInt64() % dzielnik;
}

std::int64_t IBAN::mod(const qv::Liczba& dzielna, std::int64_t dzielnik) { return mod(qv::STRTRIM(dzielna), dzielnik); }

std::string IBAN::format(std::string_view numer) {
  std::u32string z = bezSeparatorow(numer);
  // A leading digit means there is no country code, so the first group holds just the two check
  // digits.
  if (!z.empty() && cyfra(z.front())) return grupy(z, {2, 4, 4, 4, 4, 4, 4});
  return grupy(z, {4, 4, 4, 4, 4, 4, 4});
}

std::string IBAN::unformat(std::string_view numer) { return std::string(qv::Obetnij(qv::ZZnakow(bezSeparatorow(numer)))); }

std::vector<qv::XUnit::Metoda> IBANXUnit::metody() {
  return {{"mod", [this] { return mod(); }},
          {"calculateCRC", [this] { return calculateCRC(); }},
          {"format", [this] { return format(); }}};
}

bool IBANXUnit::mod() {
  return Assert(std::int64_t{18}, IBAN::mod(qv::Liczba(123456789012LL), 97)) &&
         Assert(std::int64_t{36}, IBAN::mod("510007547061111400", 97));
}

bool IBANXUnit::calculateCRC() {
  return Assert(std::string("BE62510007547061"), IBAN::calculateCRC("BE99 5100 0754 7061")) &&
         Assert(std::string("PL60109024020000000201349787"), IBAN::calculateCRC("PL11 1090 2402 0000 0002 0134 9787")) &&
         Assert(std::string("60109024020000000201349787"), IBAN::calculateCRC("11 1090 2402 0000 0002 0134 9787"));
}

bool IBANXUnit::format() {
  return Assert(std::string("BE99 5100 0754 7061"), IBAN::format("BE99510007547061")) &&
         Assert(std::string("PL60 1090 2402 0000 0002 0134 9787"), IBAN::format("PL60 10902402 0000 0002 0134 9787")) &&
         Assert(std::string("60 1090 2402 0000 0002 0134 9787"), IBAN::format("6010902402 0000 0002 0134 9787"));
}

}  // namespace vivevodo
