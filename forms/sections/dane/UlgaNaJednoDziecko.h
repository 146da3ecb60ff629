#pragma once
// The income limit of the relief for one child: the relief for a taxpayer who raised
// one child is due only while the income, less the contributions, stays within the
// limit. A child with a disability certificate has no limit, and a taxpayer who raised two
// children or more in any part of the year has none for the whole year
// (FormularzZestawienie::OsobyJednegoDzieckaPonadLimitem).

#include <optional>
#include <string>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// The limit that applies to the set (the year's limits are in ParametryRoku): the couple's for
// spouses, whether they file jointly or separately; nothing for a set of no known filing.
std::optional<Liczba> LimitDochoduJednegoDziecka(const FormularzZestawienie& z);

// The income that the limit is held against: the taxpayer's income taxed by the scale, at 19 %
// from business (PIT-36L) and from capital (PIT-38), less his contributions, and the spouse's
// added, from every return of the set.
Liczba DochodDlaUlgiNaJednoDziecko(const FormularzZestawienie& z);

// True where spouses file separately and the set holds no return of the spouse: the limit is
// then held against the incomes of the returns the set holds
// (FormularzZestawienie::UwagaODochodachPozaZestawem says so).
bool DochodyMalzonkaPozaZestawem(const FormularzZestawienie& z);

// True when the set's income is above its limit: the relief for one child is then 0. False
// where the set cannot tell, and where no return carries the relief.
bool DochodPonadLimitJednegoDziecka(FormularzZestawienie& z);

// The notice that the set's income is above the limit, naming the income and the limit (the
// relief for one child is then 0); nothing where it is within the limit or the set cannot tell.
std::optional<std::string> UwagaODochodziePonadLimitJednegoDziecka(FormularzZestawienie& z);

// A widow or widower filing jointly with the spouse who died (art. 6a ust. 1) is held to the
// couple's limit, as one married all year (art. 27f ust. 1 pkt 1 lit. a): so where the spouse
// died after 2025. Where the spouse died during 2025 the person was not married all year, and
// the limit may be that of one unmarried, 56 000 zł of the person's own income (lit. b). The
// set holds no date of death: where the two readings part on whether the relief for one child
// is due, the notice names the assumption made and what the other reading gives; nothing
// elsewhere (another set, the readings agree).
std::optional<std::string> UwagaOLimicieWdowy(const FormularzZestawienie& z);

// The relief window's note: the income above the limit, and that the relief for a child
// without a disability certificate is not due to a person who raised two children in no month
// of the year (the window names the persons after it); nothing within the limit.
std::optional<std::string> UwagaOOsobachPonadLimitJednegoDziecka(FormularzZestawienie& z);

// After a calculation of the return the user is changing (naEkranie and a changed position):
// when that change took the relief for one child away, the user is told why, once.
void PowiadomOUtracieUlgiNaJednoDziecko(const FormularzZestawienie& z, bool ponadLimitemPrzed, bool zmianaUzytkownika);

}  // namespace qv
