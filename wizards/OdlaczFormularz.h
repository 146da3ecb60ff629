#pragma once
// Detaching the form on screen from the open set: by the type of the shown form, the user is
// asked to confirm; the last main return of a filer and the ORD-ZU are refused; another form
// of the set is opened first (so the shown form's last edits reach its data), the form is
// removed, the return that the removed attachment fed is recomputed and the forms tree is
// rebuilt.

#include <optional>

#include "wizards/OtoczenieKreatorow.h"

namespace qv {

// None: no form shown (nothing happened); false: refused; true: ran through, also when the
// user declined.
std::optional<bool> OdlaczFormularz(const OtoczenieKreatorow& otoczenie);

}  // namespace qv
