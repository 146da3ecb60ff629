/*
 * Answers two yes-or-no questions about a cooperating person from an argument or, without one,
 * from the current record.
 */
#include "lib/basics/OsobaWspolpracujaca.h"

#include <string>

#include "platform/core/BiezacyRekord.h"
#include "platform/core/Tekst.h"

namespace vivevodo {

bool OsobaWspolpracujaca::toOsobaWspolpracujaca(std::optional<std::string_view> kod) {
  // A given code wins even when empty; a field that cannot be read counts as empty and gives
  // false.
  std::string k = kod ? std::string(*kod) : qv::PoleBiezacegoRekordu("KOD_T_UB").value_or("");
  return qv::STARTSWITH(k, "0511");
}

bool OsobaWspolpracujaca::doliczDo(std::string_view peselWspolnika, std::optional<std::string_view> wspPesel) {
  std::string w = wspPesel ? std::string(*wspPesel) : qv::PoleBiezacegoRekordu("WSP_PESEL").value_or("");
  if (qv::Pusty(w)) return true;
  return qv::Obetnij(peselWspolnika) == qv::Obetnij(w);
}

}  // namespace vivevodo
