#pragma once
// The base of the library's document finders: `pokaz` opens the host's browse window of a
// document's table and moves it to the document's record. A finder derives from it and
// supplies wyszukaj and wybierz.

#include <string>
#include <string_view>

#include "lib/Eksport.h"

namespace vivevodo {

class VIVEVODO_API WyszukajDokument {
 public:
  virtual ~WyszukajDokument() = default;
  // The host's browse class for the table: PlanWpisow, PlanDziennika, and for OBROTYD
  // PlanDokumentowMagazynu (a firm with warehouse management) or PlanFaktur; "" for any other.
  static std::string klasaPrzegladarki(std::string_view tabela);
  // Opens that browse on the record; an unknown table opens nothing.
  static void pokaz(std::string_view tabela, int rekord);
  virtual bool wyszukaj() = 0;
  virtual void wybierz() = 0;
};

}  // namespace vivevodo
