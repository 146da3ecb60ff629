#pragma once
// The PIT/IP calculation of one copy, the recomputation of the return it belongs to, and the
// 5 % tax handed to PIT-36 and PIT-36L.

#include <string_view>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;
struct OfertaPitIP;

// ObliczFormularzDanePitIP (copy, position just changed or 0, its sub-field, checks on: false
// in expert mode): the identification shared with the set, the NIP check after an edit of
// position 1, every derived position; on a whole recomputation outside expert mode, after the
// positions, the main return too, so that it reads this pass's tax.
void ObliczFormularzDanePitIP(FormularzDane& oFD, int nPoz, int nSub, bool lSprawdzaj);

// PODLICZGLOWNYDLAPITIP (filer 1 or 2 of the copy, "PIT36" or "PIT36L"): recomputes the copy's
// main return as a whole, unless it is on screen or its own calculation is running (it is the
// one that asked for the copy).
void PODLICZGLOWNYDLAPITIP(FormularzZestawienie& z, int osoba, std::string_view kod);

// PODATEKPITIP (filer 1 or 2, the calling return's code): position 44 of the filer's copy for
// that return, the copy computed first unless it is on screen or being computed; 0 when the
// filer has no such copy.
Liczba PODATEKPITIP(FormularzZestawienie& z, int osoba, std::string_view kod);

// What PIT/IP offers the other forms through its row.
OfertaPitIP OfertaModuluPitIP();

}  // namespace qv
