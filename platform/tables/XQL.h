#pragma once
// The query layer over the accounting product's tables. A query text is SQL with numbered
// placeholders: "FROM KLIENT WHERE NAZWA_SKR={1}" (the whole rows), "SELECT * FROM ... ORDER
// BY ... DESC", "#SELECT NAZWA FROM ..." (one field), "@SELECT COUNT(*) FROM ..." (one value),
// "!SELECT TOP 1 ... JOIN ...", bracketed names, IN lists. The tables named are loaded into an
// in-memory SQLite database (again whenever their file changes) and every {n} is bound as a
// parameter: a value never becomes query text. Only reading statements are run.
//
// A result is a work area of its own, selected on its first row until XQLCLOSE; results nest.
// When every row of a result is a record of one table, the area stands on that table's
// records, so fields read the file and writes under a record lock reach it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Wartosc.h"

namespace qv {

using WartosciZapytania = std::vector<Wartosc>;

// True when a row matches: the result is then selected on its first row. False (a trace line
// for a bad text, a missing table or a missing value) leaves nothing open and the caller's
// area selected. A text beginning with "@" opens nothing and answers whether it gave a value.
bool XQLTABLICA(std::string_view tekst, const WartosciZapytania& wartosci);
template <class... A>
  requires(std::constructible_from<Wartosc, A> && ...)
bool XQL(std::string_view tekst, A&&... wartosci) {
  return XQLTABLICA(tekst, WartosciZapytania{Wartosc(std::forward<A>(wartosci))...});
}

// The single value of a query ("@SELECT COUNT(*) FROM OBROTYD WHERE ROK={1}"); no value when
// there is no row or the query fails. Nothing stays open.
Wartosc XQLWARTOSCTABLICA(std::string_view tekst, const WartosciZapytania& wartosci);
template <class... A>
  requires(std::constructible_from<Wartosc, A> && ...)
Wartosc XQLWARTOSC(std::string_view tekst, A&&... wartosci) {
  return XQLWARTOSCTABLICA(tekst, WartosciZapytania{Wartosc(std::forward<A>(wartosci))...});
}

// True when the query has a row; nothing stays open.
bool XQLEXISTSTABLICA(std::string_view tekst, const WartosciZapytania& wartosci);
template <class... A>
  requires(std::constructible_from<Wartosc, A> && ...)
bool XQLEXISTS(std::string_view tekst, A&&... wartosci) {
  return XQLEXISTSTABLICA(tekst, WartosciZapytania{Wartosc(std::forward<A>(wartosci))...});
}

// True when the query layer can run the text: its tables are there, its names known, and it
// is one reading statement. Nothing is run and nothing stays open.
bool XQLISKNOWN(std::string_view tekst);

// The first call after XQL keeps the first row, each later one moves on; false after the last.
bool XQLNEXT();
// Closes the newest result and selects again the area selected before its XQL.
void XQLCLOSE();
// The record number of the selected area's current row (0 for computed rows).
int XQLRECNO();
// Puts the selected area on that record of its table.
bool XQLDBGOTO(int rekord);

// The text with its placeholders filled by literals: texts quoted with every quote doubled,
// numbers as exact decimals, dates as 'YYYYMMDD', logicals as 1 or 0, no value as NULL. The
// empty text (and a trace line) when a placeholder has no value or a value has no literal.
std::string XQLPARSEARRAY(std::string_view tekst, const WartosciZapytania& wartosci);
template <class... A>
  requires(std::constructible_from<Wartosc, A> && ...)
std::string XQLPARSE(std::string_view tekst, A&&... wartosci) {
  return XQLPARSEARRAY(tekst, WartosciZapytania{Wartosc(std::forward<A>(wartosci))...});
}

}  // namespace qv
