#pragma once
// The parts that recur on the pages of the official forms: the banner along the top edge
// and the page-number box near the bottom edge. Both draw through the page's primitives, so
// they serve the screen and the printer alike.

#include <string_view>

namespace qv {

class Formularz;

// The label, the one-line filling instruction and the rule under them.
void ZAZAZO(Formularz& strona);
// The form symbol with the official form's variant number, the page number and the number
// of pages: at the bottom right of odd pages, at the bottom left of even ones.
void NUMERSTRONY(Formularz& strona, std::string_view symbol, int wariant, int nrStrony, int ileStron);

}  // namespace qv
