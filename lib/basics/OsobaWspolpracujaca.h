#pragma once
// Cooperating persons of a partner: who is one, by the social-insurance title code, and for
// which partner one counts. Arguments left out are the fields KOD_T_UB and WSP_PESEL of the
// current record.

#include <optional>
#include <string_view>

#include "lib/Eksport.h"

namespace vivevodo {

class VIVEVODO_API OsobaWspolpracujaca {
 public:
  // True when the code, untrimmed, begins with "0511".
  static bool toOsobaWspolpracujaca(std::optional<std::string_view> kodTytuluUbezpieczenia = std::nullopt);
  // True when the person counts for every partner (an empty WSP_PESEL) or for this one.
  static bool doliczDo(std::string_view peselWspolnika, std::optional<std::string_view> wspPesel = std::nullopt);
};

}  // namespace vivevodo
