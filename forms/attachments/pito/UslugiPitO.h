#pragma once
// The contract between the PIT/O copies and their main returns (PIT-36, PIT-37, PIT-28,
// PIT-36L): gathering the copies of one filer and main return, recomputing the main return
// for a copy, the deductions the main returns take, and the tax left for the child relief.
// None of these touches the screen.
//
// Amounts leave the PIT/O from copy 1 only. In a joint return both spouses' amounts are read
// from filer 1's copy 1 (taxpayer and spouse columns); otherwise each filer has his own copy 1
// and his amounts stand in its taxpayer column.
//
// What PIT/O needs of modules that come later sits in UslugiPitO (USLUGI_PITO()); a seam that
// is not installed does nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;
class OknoPitO;

struct UslugiPitO {
  // UZUPELNIJPIT28ZZALACZNIKOW (filer): brings the PIT-28/B rate totals into the filer's
  // PIT-28. Installed by the PIT-28 module; not installed: the PIT-28 is recomputed as it is.
  std::function<void(FormularzZestawienie&, int kto)> uzupelnijPit28ZZalacznikow;
  // UruchomPitO (filer index from 0, main return 1..4 or 0, copy index from 0, add a missing
  // copy), installed by the pages' library. Not installed: no copy can be shown (false).
  std::function<bool(int kto, int glowny, int nr, bool nowy)> uruchom;
  // The form window of the launcher. Not installed: no copy can be shown.
  std::shared_ptr<OknoPitO> okno;

  // KreatorDzieci():new(): the children wizard, which stores the children in the set and
  // refreshes the open form. Not installed: the child fields of page 2 open nothing.
  std::function<void()> kreatorDzieci;

  void Resetuj();
};

UslugiPitO& USLUGI_PITO();

// The set open in the engine, or nullptr.
FormularzZestawienie* ZestawieniePitO();

// The contract functions live in qv::pito: PIT-37 and the set keep functions of the same
// names in qv that reach these through their seams (ZainstalujPitO), so a caller that uses the
// qv ones gets these once the module is loaded.
namespace pito {

// Appends every existing copy of the same filer and main return as `oFD`, in copy-number
// order, `oFD` included. A main-return code other than the four appends nothing.
void ZBIERZZALICZNIKIPITO(const FormularzDane& oFD, std::vector<FormularzDane*>& aZalaczniki);

// Recomputes main return `cGlowny` of filer `nKto` (filer 1 in a joint return) unless it is
// the form on screen.
void PODLICZGLOWNYDLAPITO(int nKto, std::string_view cGlowny);

// The PIT/O deduction of filer `nKto` (0 none) for main return `cFormularz`: `nRodzaj` 0 the
// deductions from income (part B total), any other the deductions from tax (part C total).
// Recomputes copy 1 first unless it is on screen or already being recomputed as a whole.
Liczba ODLICZENIAPITO(FormularzZestawienie& z, int nKto, int nRodzaj, std::string_view cFormularz);

// The tax of main return `cFormularz` of filer `nKto` against which part C is limited.
Liczba LIMITZPODATKUPITO(const FormularzZestawienie* z, int nKto, std::string_view cFormularz);

// The tax left for the child relief after part C rows 1 and 2 of copy 1, whose positions 44
// to 47 are limited on the way; 0 without copy 1. No joint-return mapping: filer 2 reads his
// own main return and copy.
Liczba LIMITNADZIECIPOLICZPITO(FormularzZestawienie& z, int nKto, std::string_view cFormularz);

// The child relief entered in copy 1 for filer `nKto` (position 50, or 51 for the spouse of a
// joint return); 0 without copy 1.
Liczba WPISANEODLICZENIEZTYTULUDZIECIPITO(FormularzZestawienie& z, int nKto, std::string_view cFormularz);

}  // namespace pito

// The launcher (UruchomPitO): through the window seam above.
bool UruchomPitO(int nKto, int nGlowny = 0, int nNr = 0, bool lNowy = true);

// Installs the functions above into the seams of the main returns and of the set (PIT-37's
// ODLICZENIAPITO, the set's child-relief readers). Done once when the library loads; tests
// that reset those seams call it again.
void ZainstalujPitO();

}  // namespace qv
