#pragma once
// What the firm's automatic posting rules (table REGKS) prescribe for a document symbol and a
// contractor: a posting code, a settlement code and the description of the economic event.
// A rule's condition is read and evaluated by WarunekKsiegowania, never run as code. The
// first use in a process moves the rules of earlier versions from Ustawienia.ini into REGKS.

#include <optional>
#include <string>
#include <string_view>

#include "lib/Eksport.h"
#include "platform/core/Liczba.h"

namespace vivevodo {

struct VIVEVODO_API RegulaKsiegowania {
  qv::Liczba konto;
  qv::Liczba rozrachunek;
  std::string opis;
};

class VIVEVODO_API KsiegowanieAutomatyczne {
 public:
  static qv::Liczba ksiegowanie(std::string_view symbol, std::string_view kontrahent);
  static qv::Liczba rozrachunki(std::string_view symbol, std::string_view kontrahent);
  static std::string opisZdarzenia(std::string_view symbol, std::string_view kontrahent);
  // The rule that applies, the ones with a condition first (in descending order of the
  // condition text), the unconditional one last. A condition that cannot be evaluated is
  // reported ("Błąd w trakcie wykonywania warunku ...") and its rule does not apply.
  static std::optional<RegulaKsiegowania> wyszukaj(std::string_view symbol, std::string_view kontrahent);
  // The move of the rules of earlier versions; runs once per process, before the first answer.
  static void initClass();
};

}  // namespace vivevodo
