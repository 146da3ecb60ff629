#pragma once
// The display text of a vehicle kind code of the accounting product.

#include <optional>
#include <string>

#include "lib/Eksport.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

class VIVEVODO_API Pojazd {
 public:
  // A code left out is the field RODZAJ of the current record; an unknown code is "Inny".
  static std::string rodzaj(std::optional<qv::Liczba> kod = std::nullopt);
};

}  // namespace vivevodo
