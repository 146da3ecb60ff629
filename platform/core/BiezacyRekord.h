#pragma once
// The current record of the selected work area, as the library's methods read it when an
// argument is left out. The table layer installs the reader; while none is installed there
// is no current record and every field reads as absent.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The field's value as text (trailing blanks of the field kept), or nullopt when the
// selected table has no such field or no table is selected.
using CzytnikPolaRekordu = std::function<std::optional<std::string>(std::string_view nazwaPola)>;

void UstawCzytnikBiezacegoRekordu(CzytnikPolaRekordu czytnik);
std::optional<std::string> PoleBiezacegoRekordu(std::string_view nazwaPola);

}  // namespace qv
