#pragma once
// What the PIT-37 page files share: what every form's pages share (forms/sections/PomocStron.h)
// and a described row of a band with the persons' column heads.
//
// Internal to the PIT-37 pages.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "forms/sections/PomocStron.h"

namespace qv::pit37 {

using strony::DodajPole;
using strony::Etykieta;
using strony::kGora;
using strony::kLewa;
using strony::kPrawa;
using strony::NowaStrona;
using strony::PrzerysujStrone;
using strony::Ramka;
using strony::Strona;
using strony::ZmianaWDanych;
inline constexpr int kWariant = kWariantPit37;  // the official form's variant, in the page-number box
inline constexpr int kStron = 5;

// A row with a description: the outlined cell x 165 to 1430 over the row's height and its
// lines at x 175, 30 below the top and 25 lower each; an empty line leaves its place empty.
void OpisWiersza(Formularz& strona, double gora, double wysokosc, std::initializer_list<std::string_view> linie);

// The column heads of the taxpayer and the spouse over x 1430 to 1930 of a band.
void NaglowkiKolumn(Formularz& strona, double gora, double wysokosc);

}  // namespace qv::pit37
