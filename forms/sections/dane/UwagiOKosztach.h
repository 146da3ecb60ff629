#pragma once
// The two notices on unusual costs that the returns with an income table (PIT-36, PIT-37)
// show right after the user has typed a cost: employment costs above the limit of several
// sources, and 50 % costs above their yearly limit. They only inform: the amount stays as
// typed and no limit is set.

namespace qv {

class FormularzDane;

// The employment costs in `pozycja` above 5 400 zł. PIT-36's notice closes its last sentence
// with a full stop, PIT-37's has none; each return keeps its own wording.
void UwagaOKosztachPracy(const FormularzDane& fd, int pozycja, bool kropkaNaKoncu);
// The 50 % costs in `pozycja` above 120 000 zł.
void UwagaOKosztach50(const FormularzDane& fd, int pozycja);

}  // namespace qv
