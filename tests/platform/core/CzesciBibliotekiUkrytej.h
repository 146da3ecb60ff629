#pragma once
// A shared object built as libvivevodo.so is (its inline code hidden, its own copy of every
// header-held template), asking the public state for parts: the test of one numbering of the
// parts for the whole process.

namespace qv::test {

// A type both the program and the library ask for.
struct CzescWspolna {
  int wartosc = 0;
};

}  // namespace qv::test

extern "C" {
// The library's part of CzescWspolna.
__attribute__((visibility("default"))) qv::test::CzescWspolna* CzescWspolnaBiblioteki();
// A part of the library's own type (a struct of an anonymous namespace named as the test's
// own), holding 7 when made afresh.
__attribute__((visibility("default"))) int* CzescWlasnaBiblioteki();
}
