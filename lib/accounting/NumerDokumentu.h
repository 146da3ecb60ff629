#pragma once
// Which accounting document an attachment belongs to, and the comparison form of a document
// number in which prefixes, letter case, blanks and punctuation no longer matter.

#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"

namespace vivevodo {

class VIVEVODO_API DurazodZalacznikowDokumentowKsiegowych {
 public:
  static std::string obiekt() { return "Dokument ksiegowy"; }
  // An absent number or UID is the current record's NUMER_DOK or UID; "" for a blank number.
  static std::string identyfikator(std::optional<std::string> numer = std::nullopt,
                                   std::optional<std::string> uid = std::nullopt);
};

class VIVEVODO_API NumerDokumentu {
 public:
  // Capitals, one leading "WN ", "FV " or "FS " dropped, only digits and A..Z kept, 45 wide.
  static std::string normalizuj(std::string_view numer);
};

}  // namespace vivevodo
