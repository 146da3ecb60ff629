#pragma once
// Filling a natural-person subject's identity and address from the personal data the
// return set keeps for the taxpayer and the spouse; missing data become remarks of the
// e-declaration. The set is read, never changed.

#include <string>

namespace qv {

class EDeklaracjaWspolne;
class EDeklaracjaIdentyfikatorOsobyFizycznej;
class EDeklaracjaAdres;
class FormularzDane;

// The person of the form (FormularzDane::KtoSklada), or with `malzonek` the other one.
// `identyfikator`: "NIP", "PESEL", or "" for the choice kept in the personal data.
void EDEKUTILS_WYPELNIJPODMIOTOSOBA(EDeklaracjaWspolne& edeklaracja, EDeklaracjaIdentyfikatorOsobyFizycznej& osoba,
                                    const FormularzDane& formularz, const std::string& identyfikator = {},
                                    bool malzonek = false);
// Replaces the holder's concrete address; false when it is Polish and items 15 to 22 are
// all empty.
bool EDEKUTILS_WYPELNIJPODMIOTADRES(EDeklaracjaWspolne& edeklaracja, EDeklaracjaAdres& adres,
                                    const FormularzDane& formularz, bool malzonek = false);
void EDEKUTILS_WYPELNIJPODMIOTOSOBA_MALZONEK(EDeklaracjaWspolne& edeklaracja, EDeklaracjaIdentyfikatorOsobyFizycznej& osoba,
                                             const FormularzDane& formularz, const std::string& identyfikator = {});
bool EDEKUTILS_WYPELNIJPODMIOTADRES_MALZONEK(EDeklaracjaWspolne& edeklaracja, EDeklaracjaAdres& adres,
                                             const FormularzDane& formularz);

}  // namespace qv
