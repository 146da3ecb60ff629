#pragma once
// One QApplication for the window tests of this executable (offscreen, as qv_test sets).

#include <QApplication>

namespace qv::test {

inline QApplication& AplikacjaTestowa() {
  static int argc = 1;
  static char nazwa[] = "test_kreatory_zestawu_qt";
  static char* argv[] = {nazwa, nullptr};
  static auto* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace qv::test
