#pragma once
// A field of a record of the accounting product's tables, as the import reads it: a field the
// table does not have reads as empty (0, false, ""), since older company folders lack some.

#include <string>

#include "platform/core/Tekst.h"
#include "platform/tables/TabelaDBF.h"

namespace qv::import {

inline Liczba LiczbaPola(TabelaDBF& t, int rekord, const std::string& nazwa) {
  const int i = t.indeksPola(nazwa);
  return i >= 0 ? t.czytaj(rekord, i).jakoLiczba() : Liczba();
}

inline bool LogicznePola(TabelaDBF& t, int rekord, const std::string& nazwa) {
  const int i = t.indeksPola(nazwa);
  return i >= 0 && t.czytaj(rekord, i).jakoLogiczna();
}

// Without the blanks the table pads it with.
inline std::string TekstPola(TabelaDBF& t, int rekord, const std::string& nazwa) {
  const int i = t.indeksPola(nazwa);
  return i >= 0 ? std::string(Obetnij(t.czytaj(rekord, i).jakoTekst())) : std::string();
}

// The month in the monthly fields' names: UDZIAL01 … UDZIAL12.
inline std::string DwieCyfry(int m) { return (m < 10 ? "0" : "") + std::to_string(m); }

}  // namespace qv::import
