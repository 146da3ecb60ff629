#pragma once
// The PIT/D attachment's data model and calculation: 35 positions on two pages, the
// identification kept in step with the set's personal data, the identifier checks, the
// housing-savings cap and the split of the three deduction groups (base positions 10, 20
// and 29) between the kinds of return and, on the spouses' request, between the spouses.
//
// Headless; the form window and the pages come in through UslugiPitD.

#include <functional>

namespace qv {

class FormularzDane;
class FormularzZestawienie;

inline constexpr const char* kKodPitD = "PITD";
inline constexpr int kTypPitD = 3;
// The housing-savings deduction is capped at this amount.
inline constexpr int kLimitOszczednosciPitD = 11340;

// What the PIT/D and PIT-2K modules need of parts built later (the form windows, the PIT-28
// module). A member not installed gives the answer the set would give without that part.
struct UslugiPitD {
  // UruchomPitD, UruchomPit2K: the form windows. Not installed: the form is not opened.
  std::function<bool()> uruchomPitD;
  std::function<bool()> uruchomPit2K;
  // UZUPELNIJPIT28ZZALACZNIKOW (person): the PIT-28/B totals brought into the person's PIT-28.
  // Not installed: the PIT-28 is recomputed as it stands.
  std::function<void(FormularzZestawienie&, int osoba)> uzupelnijPit28ZZalacznikow;
  void Resetuj();
};
UslugiPitD& USLUGI_PITD();

void InicjalizujFormularzDanePITD(FormularzDane& fd);
void ObliczFormularzDanePITD(FormularzDane& fd, int nNr, int nSub, bool lLicz);
// Splits the group of base `nBaza` (10, 20, 29); `nNr` the position just edited.
void OBLICZFORMULARZDANEPITDODLICZENIA(FormularzDane& fd, int nNr, bool lAktywny28, bool lAktywny3637,
                                       bool lWniosek28, bool lWniosek3637, int nKtoWniosek28, int nKtoWniosek3637,
                                       int nBaza);

// Registers the PIT/D and PIT-2K modules and their e-declaration classes (once; later calls
// do nothing).
void ZarejestrujModulPitD();

// Installs the PIT/D readers and handlers in PIT-37's seams.
void ZainstalujPitDWPit37();

}  // namespace qv
