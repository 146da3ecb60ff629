#pragma once
// The identification and address sections: the identification row (surname, first name, date
// of birth), the address block (three rows: country, voivodeship, county; commune, street,
// house and flat number; town, postcode) and the full block, the row followed by the address.
//
// Two layouts, by the form code compared exactly: the first box of every row starts at x 165
// (full width), or at x 235 and 70 narrower (indented); every row ends at x 1930. The short
// row is full width for "PIT/O", "PIT/B" and "PIT-36L"; the full block and the address block
// for "PIT-36", "PIT-37", "PIT-38" and "PIT-28"; every other code (or none) is indented.
//
// The caller draws the heading and sets the first position number. The fields are created
// empty; their content comes from the form data.

#include <string_view>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// Identification row: nY 80 lower, nPoz + 3 / nPole + 3.
void FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(Formularz& oF, double& nY, int& nPoz, std::string_view cFormularz = {});
void FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(Formularz& oF, double& nY, int& nPole,
                                                     std::string_view cFormularz = {}, bool lEdytowalne = true);
// Address block: nY 240 lower, nPoz + 9 / nPole + 9.
void FORMULARZWYSWIETLDANEADRESOWE(Formularz& oF, double& nY, int& nPoz, std::string_view cFormularz = {});
void FORMULARZDODAJPOLADANYCHADRESOWYCH(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz = {},
                                        bool lEdytowalne = true);
// Full block: nY 320 lower, nPoz + 12 / nPole + 12.
void FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(Formularz& oF, double& nY, int& nPoz, std::string_view cFormularz = {});
void FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(Formularz& oF, double& nY, int& nPole,
                                               std::string_view cFormularz = {}, bool lEdytowalne = true);

}  // namespace qv
