#pragma once
// The contract between the PIT/O copies and their main returns (PIT-36, PIT-37, PIT-28,
// PIT-36L): gathering the copies of one filer and main return, recomputing the main return
// for a copy, the deductions the main returns take, and the tax left for the child relief.
// None of these touches the screen.
//
// Amounts leave the PIT/O from copy 1 only. In a joint return both spouses' amounts are read
// from filer 1's copy 1 (taxpayer and spouse columns); otherwise each filer has his own copy 1
// and his amounts stand in its taxpayer column.


#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "forms/set/NaOsobe.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// The contract functions; the other forms reach them through PIT/O's module row (OfertaPitO).
namespace pito {

// Appends every existing copy of the same filer and main return as `oFD`, in copy-number
// order, `oFD` included, or only those numbered up to `doNumeru`. A main-return code other
// than the four appends nothing.
void ZBIERZZALICZNIKIPITO(const FormularzDane& oFD, std::vector<FormularzDane*>& aZalaczniki,
                          int doNumeru = std::numeric_limits<int>::max());

// Recomputes main return `cGlowny` of filer `nKto` (filer 1 in a joint return) of set `z`
// unless its calculation is the one running.
void PODLICZGLOWNYDLAPITO(FormularzZestawienie& z, int nKto, std::string_view cGlowny);

// The PIT/O deduction of filer `nKto` (0 none) for main return `cFormularz`: `nRodzaj` 0 the
// deductions from income (part B total), any other the deductions from tax (part C total).
// Recomputes copy 1 first unless it is already being recomputed.
Liczba ODLICZENIAPITO(FormularzZestawienie& z, int nKto, int nRodzaj, std::string_view cFormularz);

// The tax of main return `cFormularz` of filer `nKto` against which part C is limited, as the
// return's row offers it (KwotyDlaZalacznikow::podatekDoUlg); 0 for a return PIT/O does not
// attach to or one not filed.
Liczba LIMITZPODATKUPITO(const FormularzZestawienie* z, int nKto, std::string_view cFormularz);

// The tax left for the child relief after part C rows 1 and 2 of copy 1, whose positions 44
// to 47 are limited on the way; 0 without copy 1. No joint-return mapping: filer 2 reads his
// own main return and copy.
Liczba LIMITNADZIECIPOLICZPITO(FormularzZestawienie& z, int nKto, std::string_view cFormularz);

// The child relief entered in copy 1 for filer `nKto` (position 50, or 51 for the spouse of a
// joint return); 0 without copy 1.
Liczba WPISANEODLICZENIEZTYTULUDZIECIPITO(FormularzZestawienie& z, int nKto, std::string_view cFormularz);

}  // namespace pito

// What PIT/O offers the other forms (its module row carries it).
OfertaPitO OfertaModuluPitO();

// The set's counter of PIT/O copies of each filer attached to return `kod`; nullptr for a
// return that takes no PIT/O.
const NaOsobe<int>* LicznikKopiiPitO(const FormularzZestawienie& z, std::string_view kod);

}  // namespace qv
