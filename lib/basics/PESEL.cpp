/*
 * Reads birth date, sex and check digit from fixed character positions of the number. Only
 * normalizuj removes separators; the other methods take the text as it stands, so a caller with a
 * typed number normalises it first.
 */
#include "lib/basics/PESEL.h"

#include <array>

#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace vivevodo {

namespace {

constexpr std::array<int, 10> kWagi = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};

// Characters other than digits count as 0 in the sum.
int wartoscCyfry(char32_t c) { return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : 0; }

bool pusty(const std::optional<std::string_view>& numer) { return !numer || qv::Pusty(*numer); }

}  // namespace

std::string PESEL::normalizuj(std::string_view numer) {
  std::string t = qv::UsunZnak(qv::UsunZnak(numer, '-'), ' ');
  if (qv::LiczbaZnakow(t) != 11 || t == "99999999999") return "";
  return t;
}

qv::Data PESEL::data(std::optional<std::string_view> numer) {
  if (pusty(numer)) return qv::Data{};
  std::u32string z = qv::NaZnaki(*numer);
  // Six characters are enough, so the date can be read from an unfinished number.
  if (z.size() < 6) return qv::Data{};
  auto para = [&](std::size_t od) { return qv::WartoscLiczbowa(qv::ZZnakow(z.substr(od, 2))); };
  qv::Liczba rr = para(0), kod = para(2), dd = para(4);
  // A pair such as "1." or ".5" reads as a number, but only whole numbers make a date.
  if (!rr.calkowita() || !kod.calkowita() || !dd.calkowita()) return qv::Data{};
  int rok = static_cast<int>(rr.naInt64()), miesiac = static_cast<int>(kod.naInt64());
  int dzien = static_cast<int>(dd.naInt64());
  int stulecie = 1900;
  // The month also carries the century: 27 means July of a 2000s year, 87 July of an 1800s one.
  // The tests have only lower bounds and must therefore run from the highest down.
  if (miesiac >= 80) {
    miesiac -= 80, stulecie = 1800;
  } else if (miesiac >= 60) {
    miesiac -= 60, stulecie = 2200;
  } else if (miesiac >= 40) {
    miesiac -= 40, stulecie = 2100;
  } else if (miesiac >= 20) {
    miesiac -= 20, stulecie = 2000;
  }
  return qv::Data::utworz(stulecie + rok, miesiac, dzien);
}

std::string PESEL::plec(std::optional<std::string_view> numer) {
  if (pusty(numer)) return " ";
  std::u32string z = qv::NaZnaki(*numer);
  if (z.size() != 11) return " ";
  // The tenth digit tells the sex, even for "K" and odd for "M"; 44051401359 has 5 there and gives
  // "M".
  char32_t c = z[9];
  if (c == U'0' || c == U'2' || c == U'4' || c == U'6' || c == U'8') return "K";
  if (c == U'1' || c == U'3' || c == U'5' || c == U'7' || c == U'9') return "M";
  return " ";
}

bool PESEL::crc(std::string_view numer) {
  std::u32string z = qv::NaZnaki(numer);
  if (z.size() != 11) return false;
  int suma = 0;
  // Only the last digit of each product is added. For 44051401359 the sum is 31, so the check
  // digit is 10 - 1 = 9.
  for (std::size_t i = 0; i < kWagi.size(); ++i) suma += (wartoscCyfry(z[i]) * kWagi[i]) % 10;
  // The outer remainder turns 10 into 0 when the sum ends in 0.
  int kontrolna = (10 - suma % 10) % 10;
  return wartoscCyfry(z[10]) == kontrolna;
}

std::vector<qv::XUnit::Metoda> PESELXUnit::metody() {
  return {{"crc", [this] { return crc(); }}};
}

bool PESELXUnit::crc() {
  return Assert(true, PESEL::crc("44051401359")) && Assert(false, PESEL::crc("44051401358"));
}

}  // namespace vivevodo
