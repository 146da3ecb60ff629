#pragma once
// The income limit of the relief for one child: the relief for a taxpayer who raised
// one child is due only while the income, less the social contributions, stays within the
// limit. Two or more children, or one child with a disability certificate, have no limit.

#include <optional>
#include <string>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// The limit that applies to the set (the year's limits are in ParametryRoku), or nothing where the set cannot hold the income it
// needs (spouses filing separately: each return holds one spouse's income only).
std::optional<Liczba> LimitDochoduJednegoDziecka(const FormularzZestawienie& z);

// The income that the limit is held against, from the return carrying the child relief
// (PIT-36 or PIT-37 of the taxpayer): the taxpayer's income less his contributions, and in a
// joint return the spouse's added.
Liczba DochodDlaUlgiNaJednoDziecko(const FormularzZestawienie& z);

// True when the set's income is above its limit: the relief for one child is then 0. False
// where the set cannot tell, and where no return carries the relief.
bool DochodPonadLimitJednegoDziecka(FormularzZestawienie& z);

// The notice that the set's income is above the limit, naming the income and the limit (the
// relief for one child is then 0); nothing where it is within the limit or the set cannot tell.
std::optional<std::string> UwagaODochodziePonadLimitJednegoDziecka(FormularzZestawienie& z);

// After a calculation of the return the user is changing (naEkranie and a changed position):
// when that change took the relief for one child away, the user is told why, once.
void PowiadomOUtracieUlgiNaJednoDziecko(const FormularzZestawienie& z, bool ponadLimitemPrzed, bool zmianaUzytkownika);

}  // namespace qv
