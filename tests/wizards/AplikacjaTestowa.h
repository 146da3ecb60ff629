#pragma once
// One QApplication for the window tests of this executable (offscreen, as qv_test sets).

#include <QApplication>

#include "forms/set/FormularzZestawienie.h"
#include "wizards/OtoczenieKreatorow.h"
#include "wizards/okno/OknoKreatora.h"

namespace qv::test {

inline QApplication& AplikacjaTestowa() {
  static int argc = 1;
  static char nazwa[] = "test_kreatory_zestawu_qt";
  static char* argv[] = {nazwa, nullptr};
  static auto* app = new QApplication(argc, argv);
  return *app;
}

// The wizards' surroundings as the window tests give them: the set `z` open, no form on
// screen, each wizard in its own modal loop.
inline OtoczenieKreatorow OtoczenieOknaKreatora(FormularzZestawienie& z) {
  OtoczenieKreatorow o;
  o.aktywneZestawienie = [&z] { return &z; };
  o.formularzNaEkranie = [] { return nullptr; };
  o.oddajFocus = [] {};
  o.petlaModalna = [](Kreator& k) { PetlaModalnaKreatora(k); };
  return o;
}

}  // namespace qv::test
