#pragma once
// The income limit of the relief for one child: the relief for a taxpayer who raised
// one child is due only while the income, less the social contributions, stays within the
// limit. Two or more children, or one child with a disability certificate, have no limit. The
// relief is reckoned month by month, so above the limit the months in which one child alone is
// raised carry none (FormularzZestawienie::MiesiaceJednegoDzieckaPonadLimitem).

#include <optional>
#include <string>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// The limit that applies to the set (the year's limits are in ParametryRoku): the couple's for
// spouses, whether they file jointly or separately; nothing for a set of no known filing.
std::optional<Liczba> LimitDochoduJednegoDziecka(const FormularzZestawienie& z);

// The income that the limit is held against, from the returns carrying the child relief
// (PIT-36 or PIT-37): the taxpayer's income less his contributions, and the spouse's added,
// from the joint return or from the spouse's own return where they file separately.
Liczba DochodDlaUlgiNaJednoDziecko(const FormularzZestawienie& z);

// True when the set's income is above its limit: the relief for one child is then 0. False
// where the set cannot tell, and where no return carries the relief.
bool DochodPonadLimitJednegoDziecka(FormularzZestawienie& z);

// The notice that the set's income is above the limit, naming the income and the limit (the
// relief for one child is then 0); nothing where it is within the limit or the set cannot tell.
std::optional<std::string> UwagaODochodziePonadLimitJednegoDziecka(FormularzZestawienie& z);

// The relief window's note over the months: the income above the limit, and that the months
// of one child carry no relief (the window names them after it); nothing within the limit.
std::optional<std::string> UwagaOMiesiacachPonadLimitJednegoDziecka(FormularzZestawienie& z);

// After a calculation of the return the user is changing (naEkranie and a changed position):
// when that change took the relief for one child away, the user is told why, once.
void PowiadomOUtracieUlgiNaJednoDziecko(const FormularzZestawienie& z, bool ponadLimitemPrzed, bool zmianaUzytkownika);

}  // namespace qv
