#pragma once
// Where the set's one PIT/D is filed, as every main return that can carry it asks: the
// return's attachment count marks it, its e-declaration attaches it (with the PIT-2K), and
// only a return that does not carry it names the return that does (the person and form-code
// boxes). One answer for all of them, so that the PIT/D is never filed twice, nor announced
// by one return while another carries it.
//
// Headless.

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// True when the set holds a PIT/D and `zeznanie` (a PIT-28, PIT-36 or PIT-37) is the return
// it is filed with: the return named by nPitDGdzie, of the person nPitDKogo.
bool PitDNaZeznaniu(const FormularzZestawienie& z, const FormularzDane& zeznanie);
// The PIT-2K goes with the PIT/D: true when the set holds one and `zeznanie` carries the PIT/D.
// A return marks it (its attachment box) only then, as its e-declaration attaches it only then.
bool Pit2KNaZeznaniu(const FormularzZestawienie& z, const FormularzDane& zeznanie);

}  // namespace qv
