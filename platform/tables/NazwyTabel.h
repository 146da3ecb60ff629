#pragma once
// Names that reach query text: table names are checked against the tables of the accounting
// product and the dictionaries that the program and the library use, and every name against
// the form an xBase name has, so that nothing a caller passes as a name can change a query.

#include <string>
#include <string_view>

#include "platform/core/Tekst.h"

namespace qv {

// Letters, digits and "_", starting with a letter, at most 32 characters.
bool PoprawnaNazwa(std::string_view nazwa);
// A table the program or the library reads or writes (letter case ignored).
bool ZnanaTabela(std::string_view nazwa);

}  // namespace qv
