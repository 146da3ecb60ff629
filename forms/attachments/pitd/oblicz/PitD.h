#pragma once
// The PIT/D attachment's data model and calculation: 35 positions on two pages, the
// identification kept in step with the set's personal data, the identifier checks, the
// housing-savings cap and the split of the three deduction groups (base positions 10, 20
// and 29) between the kinds of return and, on the spouses' request, between the spouses.
//
// Headless; the pages and the form window are in strony/.

#include "forms/set/OfertyModulow.h"

namespace qv {

// The variant of the official PIT/D form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPitD = 31;

class FormularzDane;
class FormularzZestawienie;

inline constexpr const char* kKodPitD = "PITD";
inline constexpr int kTypPitD = 3;
// The housing-savings deduction is capped at this amount.
inline constexpr int kLimitOszczednosciPitD = 11340;

void InicjalizujFormularzDanePITD(FormularzDane& fd);
void ObliczFormularzDanePITD(FormularzDane& fd, int nNr, int nSub, bool lLicz);
// Splits the group of base `nBaza` (10, 20, 29); `nNr` the position just edited; `nZeznanie`
// the return that carries the PIT/D (1 PIT-28, 2 PIT-36, 3 PIT-37), whose kind takes what is
// not split off to the other kind.
void OBLICZFORMULARZDANEPITDODLICZENIA(FormularzDane& fd, int nNr, bool lAktywny28, bool lAktywny3637,
                                       bool lWniosek28, bool lWniosek3637, int nKtoWniosek28, int nKtoWniosek3637,
                                       int nBaza, int nZeznanie);

// What PIT/D offers the main returns that carry it (its module row carries it).
OfertaPitD OfertaModuluPitD();

}  // namespace qv
