#pragma once
// The Polish tax identification number: plain form, check digit, fixed-width key and the
// test whether two typed numbers are the same. No method reports an error.

#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"
#include "platform/core/XUnit.h"

namespace vivevodo {

class VIVEVODO_API NIP {
 public:
  // Hyphens and blanks removed, and with `bezPL` a leading "PL" too. An empty number (absent,
  // zero length or white space only) comes back unchanged, an absent one stays absent.
  static std::optional<std::string> normalizuj(std::optional<std::string_view> numer,
                                               std::optional<bool> bezPL = std::nullopt);
  // True when the number passes the check digit test, or is empty.
  static bool crc(std::optional<std::string_view> numer);
  // The normalised number (a "PL" prefix kept) as a key of 17 characters.
  static std::string klucz(std::string_view numer);
  // True when both normalise, without "PL", to the very same text.
  static bool tenSam(std::optional<std::string_view> numer1, std::optional<std::string_view> numer2);
};

class VIVEVODO_API NIPXUnit : public qv::XUnit {
 public:
  std::string nazwa() const override { return "NIPXUnit"; }
  std::vector<Metoda> metody() override;
  bool crc();
};

}  // namespace vivevodo
