#pragma once
// Fields of the current record that the document tables of the accounting product do not all
// carry, each with its fallback, so that business code reads them alike whichever document
// table is selected. Values come back as stored, with the field's type.

#include "lib/Eksport.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

class VIVEVODO_API Pole {
 public:
  // The argument when it is a number; else the field TYP_FAKT when the table has it; else 0.
  static qv::Wartosc TYP_FAKT(const qv::Wartosc& wartosc = {});
  // The argument when it is a number; else the field REJESTR; else, from the field SYMBOL,
  // 1 for a sales symbol and 5 for any other; else 0.
  static qv::Wartosc REJESTR(const qv::Wartosc& wartosc = {});
  // The V field of a pair, or its base field when the V field is empty and the base is not.
  // Both fields must be in the table; a missing one gives no value (and a trace line).
  static qv::Wartosc KURSV();
  static qv::Wartosc TABELAV();
  static qv::Wartosc TABELA_DV();
};

}  // namespace vivevodo
