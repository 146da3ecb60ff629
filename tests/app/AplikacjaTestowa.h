#pragma once
// One application for the window tests of this executable (offscreen, as qv_test sets): the
// program's own, so that its handling of faults in event handlers is what the tests see.

#include <cstdlib>

#include "app/PetlaZdarzen.h"

inline QApplication& AplikacjaTestowa() {
  static int argc = 1;
  static char nazwa[] = "test";
  static char* argv[] = {nazwa, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed: it must outlive every static of Qt and of the tests.
  static auto* app = new qv::AplikacjaQt(argc, argv);
  return *app;
}
