#pragma once
// The one exact decimal number of the program: every amount, share and rate a form holds.
//
// A value is a signed 128-bit mantissa and a count of decimals (0..kMaksMiejsc), kept in
// canonical form (no trailing zeros in the mantissa), so equal values have equal
// representations. Sums and differences are exact; products are exact up to kMaksMiejsc
// decimals and quotients are carried to kMaksMiejsc decimals, both rounded half away from
// zero there. Rounding to the decimals a form stores is always explicit: ZAOKRAGLIJ and
// ZAOKRAGLIJWDOL. There is deliberately no conversion from or to double.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv {

class Liczba {
 public:
  __extension__ typedef __int128 Mantysa;

  // Decimals carried by products and quotients. Values below 10^20 keep all of them; larger
  // ones keep 38 significant digits.
  static constexpr int kMaksMiejsc = 18;

  constexpr Liczba() = default;
  template <class T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
  constexpr Liczba(T calkowita) : m_(static_cast<Mantysa>(calkowita)) {}
  Liczba(double) = delete;
  Liczba(float) = delete;
  Liczba(long double) = delete;

  // mantysa × 10^-miejsca; miejsca in 0..kMaksMiejsc (more are rounded half away from zero).
  static Liczba zMantysy(Mantysa mantysa, int miejsca);

  // Strict reading: optional sign, digits with at most one point, nothing else (surrounding
  // blanks allowed). Decimals beyond kMaksMiejsc are rounded; nullopt for anything else.
  static std::optional<Liczba> parsuj(std::string_view tekst);
  // Strict reading for literals in code and tests; throws std::invalid_argument.
  static Liczba z(std::string_view tekst);

  Mantysa mantysa() const { return m_; }
  int miejsca() const { return s_; }
  bool zero() const { return m_ == 0; }
  bool ujemna() const { return m_ < 0; }
  int znak() const { return m_ < 0 ? -1 : (m_ > 0 ? 1 : 0); }
  bool calkowita() const { return s_ == 0; }

  // Whole part, cut toward zero; throws std::overflow_error when it does not fit 64 bits.
  std::int64_t naInt64() const;

  // Exact text: "." as point, no grouping, as many decimals as the value has ("2.675", "-3").
  std::string tekst() const;
  // The value rounded half away from zero and written with exactly `miejsc` decimals.
  std::string tekst(int miejsc) const;

  // Rounded half away from zero to n decimals (n may be negative: tens, hundreds...).
  Liczba zaokraglij(int n) const;
  // Rounded down (toward minus infinity) to n decimals.
  Liczba zaokraglijWDol(int n) const;
  // Cut toward zero to n decimals.
  Liczba obetnij(int n) const;

  Liczba abs() const { return m_ < 0 ? -*this : *this; }
  Liczba operator-() const;
  Liczba operator+() const { return *this; }

  friend Liczba operator+(const Liczba& a, const Liczba& b);
  friend Liczba operator-(const Liczba& a, const Liczba& b);
  friend Liczba operator*(const Liczba& a, const Liczba& b);
  // Throws std::domain_error on division by zero.
  friend Liczba operator/(const Liczba& a, const Liczba& b);
  Liczba& operator+=(const Liczba& b) { return *this = *this + b; }
  Liczba& operator-=(const Liczba& b) { return *this = *this - b; }
  Liczba& operator*=(const Liczba& b) { return *this = *this * b; }
  Liczba& operator/=(const Liczba& b) { return *this = *this / b; }

  friend bool operator==(const Liczba& a, const Liczba& b) { return a.m_ == b.m_ && a.s_ == b.s_; }
  friend std::strong_ordering operator<=>(const Liczba& a, const Liczba& b);

 private:
  // tekst() with `zera` zeros more after the last digit (the point placed to match).
  std::string tekstZZerami(int zera) const;

  Mantysa m_ = 0;
  int s_ = 0;
};

Liczba min(const Liczba& a, const Liczba& b);
Liczba max(const Liczba& a, const Liczba& b);

// The suite's rounding functions under their own names.
Liczba ZAOKRAGLIJ(const Liczba& x, int miejsc);
Liczba ZAOKRAGLIJWDOL(const Liczba& x, int miejsc);

// The numeric value of a text as forms read it: leading blanks skipped, an optional sign,
// digits with at most one point, up to the first other character. Empty or non-numeric
// text is 0 ("1e3" -> 1, " -12.5x" -> -12.5, ".5" -> 0.5, "1,5" -> 1). Never throws: a text
// whose number is too large to hold is 0 as well.
Liczba WartoscLiczbowa(std::string_view tekst);

// The number a person means by a text brought in from elsewhere (a paste, a wizard's field),
// read whole: blanks at either end skipped (spaces of every kind, and the tab or line break a
// spreadsheet's cell ends with), an optional minus, the whole part's digits either unbroken or
// in groups of three after the first, divided by one space of any kind (U+0020, or U+00A0,
// U+2007, U+202F as a bank's page or a spreadsheet in the Polish locale groups them), then a
// decimal comma or point with the digits after it. nullopt for any other text, never a part of
// it: "12 34", "12a", "1e5", "1.234,56", "12,", "" are not numbers a person writes so.
std::optional<Liczba> LiczbaWpisana(std::string_view tekst);

// The number of a text as the set file writes numbers held as text: an optional "-", digits,
// and an optional "." followed by digits; nothing before, between or after them. Anything else
// ("12,50", "1 000.00", "1e308", "+5", ".5", "NaN", "inf", more decimals or digits than a
// number holds) is not a number of that format: nullopt, never a part of it read leniently.
std::optional<Liczba> LiczbaZZapisu(std::string_view tekst);
// The digits of a text LiczbaZZapisu reads, found without making the number: how many stand
// before the point (leading zeros not counted) and after it; nullopt for a text it does not read.
struct CyfryZapisu {
  int calych;
  int poKropce;
};
std::optional<CyfryZapisu> CyfryLiczbyZapisu(std::string_view tekst);
// Whether LiczbaZZapisu reads the text.
inline bool ZapisLiczby(std::string_view tekst) { return CyfryLiczbyZapisu(tekst).has_value(); }

// The number as text: with `miejsc` decimals (rounded half away from zero), or as a whole
// number when absent; "." as point, no grouping, no blanks. The width is accepted for the
// callers that pass one and does not pad: the result is always trimmed.
std::string STRTRIM(const Liczba& x, std::optional<int> szerokosc = std::nullopt,
                     std::optional<int> miejsc = std::nullopt);

namespace literaly {
// 2.675_d is the exact decimal 2.675, read from the literal's characters.
Liczba operator""_d(const char* tekst);
}  // namespace literaly

}  // namespace qv
