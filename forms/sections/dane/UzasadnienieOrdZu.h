#pragma once
// The correction justification (ORD-ZU) as the main returns hold it. The nine lines of the
// justification live in the main return's own data, as hidden sub-fields of its purpose-of-
// filing position, so that they survive the ORD-ZU leaving the set and coming back; the ORD-ZU
// form shows and edits them in its position 13. Every return that carries an ORD-ZU (PIT-28,
// PIT-36, PIT-36L, PIT-37, PIT-38, PIT-39, DSF-1) declares the lines, and its e-declaration
// attaches the ORD-ZU, through these functions. The coupling with the set (adding and removing
// the ORD-ZU) is the ORD-ZU module's (forms/other/ordzu/oblicz/SkladanieOrdZu.h).

#include <string_view>

namespace qv {

class FormularzDane;

inline constexpr std::string_view kKodOrdZu = "ORDZU";
inline constexpr int kLiniiUzasadnienia = 9;
// The position of the ORD-ZU that holds the nine lines.
inline constexpr int kPozycjaUzasadnienia = 13;

// Appends the nine justification lines to position `pozycja` of a main return: data-only
// sub-fields (page 1, field 1, 2 decimals, binding -1), never shown on a page. Called by the
// return's data initialisation after its own sub-fields of that position.
void DODAJPOLAUZASADNIENIADLAORDZU(FormularzDane& oFD, int pozycja);

// The ORD-ZU of the return's filer and return, or nullptr (also outside a set).
FormularzDane* ZnajdzOrdZuZeznania(const FormularzDane& zeznanie);

// True when the ORD-ZU holds any justification text: one of the nine lines of its position
// 13 is not empty (a line of blanks is empty). False for no ORD-ZU.
bool CZYCOSJESTORDZU(const FormularzDane* oFD);

}  // namespace qv
