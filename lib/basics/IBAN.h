#pragma once
// International bank account numbers (ISO 13616, mod 97-10): check digits, the remainder of
// a number of any length, display in groups and back.

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/Eksport.h"
#include "platform/core/Liczba.h"
#include "platform/core/XUnit.h"

namespace vivevodo {

class VIVEVODO_API IBAN {
 public:
  // The number without blanks and hyphens and with right check digits in characters 3-4 of
  // its prefixed form; a number given without a country prefix is read as Polish and comes
  // back without one.
  static std::string calculateCRC(std::string_view numer);
  // The remainder of a decimal number of any length, taken six digits at a time. Raises a
  // run-time error when a partial remainder has more than four digits (a divisor above 10000).
  static std::int64_t mod(std::string_view dzielna, std::int64_t dzielnik);
  static std::int64_t mod(const qv::Liczba& dzielna, std::int64_t dzielnik);
  // Groups of four separated by single blanks (a Polish number without prefix: 2 + 6 x 4).
  static std::string format(std::string_view numer);
  // Blanks and hyphens removed.
  static std::string unformat(std::string_view numer);
};

class VIVEVODO_API IBANXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "IBANXUnit"; }
  std::vector<Metoda> metody() override;
  bool mod();
  bool calculateCRC();
  bool format();
};

}  // namespace vivevodo
