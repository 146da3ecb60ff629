/*
 * Each function returns a fresh list of field descriptions, with name, type, width and decimals,
 * from which a test creates a table or a current record. Headers and lines meet on ROK, SYMBOL,
 * MIESIAC and NUMER, lines and goods on MAGAZYN and INDEX.
 */
#pragma once
// The fields of the warehouse tables the tests build: document headers, document lines and
// goods. Tests of other parts of the library that read warehouse documents build theirs
// with the same fields.

#include <vector>

#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo::testy {

using namespace qv::testy;

// KROK, KSYMBOL, KMIESIAC and KNUMER repeat the key fields with the same widths, as they hold the
// key of a corrected document.
inline std::vector<qv::OpisPola> polaNaglowka() {
  return {N("ID", 8),         N("ROK", 4),       C("SYMBOL", 3),     N("MIESIAC", 2),   N("NUMER", 6),
          N("KROK", 4),       C("KSYMBOL", 3),   N("KMIESIAC", 2),   N("KNUMER", 6),    D("DATA_DOK"),
          D("DATA_FAKT"),     N("TYP_FAKT", 2),  L("CENA_BRT"),      C("WALUTA", 3),    N("KURS", 12, 4),
          C("NAZWA_SKR", 15), C("KRAJ", 2),      C("FAKTURAT", 10),  C("FAKTURA", 20),  L("FAKTURA_DN"),
          C("NIP", 13),       L("LPARA"),        L("LFISK"),         L("LFAKT"),        L("LFAKT_SF"),
          L("ZREALIZ"),       N("WARTOSC_F", 14, 2), C("PARAGON", 20), D("DATA_PARA"), C("KSEF_REF", 40),
          C("KSEF_TYP", 3),   D("KSEF_DATA"),    L("ZALACZNIK"),    N("REJESTR", 2),
          N("WARTOSC_D", 14, 2), C("OPIS", 40)};
}

// Fields ending in _RZ hold the state before a correction. On a corrective line ILOSC and RABAT
// are changes to it, while CENA and STAWKAVAT are the state after it.
inline std::vector<qv::OpisPola> polaLinii() {
  return {N("ID", 8),          N("ROK", 4),          C("SYMBOL", 3),        N("MIESIAC", 2),     N("NUMER", 6),
          C("MAGAZYN", 3),     C("INDEX", 30),       D("DATA_DOK"),         N("ILOSC", 12, 3),   N("ILOSC_RZ", 12, 3),
          N("CENA", 12, 4),    N("CENA_RZ", 12, 4),  N("RABAT", 6, 2),      N("RABAT_RZ", 6, 2), N("STAWKAVAT", 3),
          N("STAWKA_RZ", 3),   N("CENA_ZAK", 12, 4), N("CENA_WAZ", 12, 4),  C("NAZWA", 40),      C("NAZWA_RZ", 40),
          C("OPIS", 40),       C("OPIS_RZ", 40),     C("SWW", 10),          C("SWW_RZ", 10),     N("GTU", 2),
          N("GTU_RZ", 2),      C("JM", 5)};
}

// Prices have two decimals here but four on document lines.
inline std::vector<qv::OpisPola> polaTowaru() {
  return {C("MAGAZYN", 3),  C("INDEX", 30),   C("NAZWA", 40),    L("TOWAR"),        N("STAN", 12, 3),
          N("REZERWA", 12, 3), N("CENA", 12, 2), N("CENA2", 12, 2), N("CENA3", 12, 2), N("CENA4", 12, 2),
          N("CENA_ZAK", 12, 2), N("STAWKAVAT", 3), C("SCHEMATKS", 10), N("STAWKAR", 5, 2)};
}

}  // namespace vivevodo::testy
