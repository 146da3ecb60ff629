#pragma once
// The Polish personal identification number: plain form, birth date, sex and check digit.
// No method reports an error: malformed text gets each method's own empty answer.

#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"
#include "platform/core/Data.h"
#include "platform/core/XUnit.h"

namespace vivevodo {

class VIVEVODO_API PESEL {
 public:
  // Without hyphens and blanks when it is then 11 characters and not eleven nines; else "".
  static std::string normalizuj(std::string_view numer);
  // The birth date from the first six characters, or the empty date.
  static qv::Data data(std::optional<std::string_view> numer = std::nullopt);
  // "K", "M", or a single blank when the sex cannot be read.
  static std::string plec(std::optional<std::string_view> numer = std::nullopt);
  // True when the number has 11 characters and a right check digit.
  static bool crc(std::string_view numer);
};

class VIVEVODO_API PESELXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "PESELXUnit"; }
  std::vector<Metoda> metody() override;
  bool crc();
};

}  // namespace vivevodo
