#pragma once
// One QApplication for the window tests of this executable (offscreen, as qv_test sets).

#include <QApplication>
#include <cstdlib>

inline QApplication& AplikacjaTestowa() {
  static int argc = 1;
  static char nazwa[] = "test";
  static char* argv[] = {nazwa, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed: it must outlive every static of Qt and of the tests.
  static auto* app = new QApplication(argc, argv);
  return *app;
}
