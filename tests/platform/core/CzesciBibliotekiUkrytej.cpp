#include "tests/platform/core/CzesciBibliotekiUkrytej.h"

#include "platform/core/StanPubliczny.h"

// Named as the test's own type of its anonymous namespace: another type all the same.
namespace qv {
namespace {

struct Lokalna {
  int wartosc = 7;
};

}  // namespace
}  // namespace qv

qv::test::CzescWspolna* CzescWspolnaBiblioteki() { return &qv::StanPubliczny::Instancja().Czesc<qv::test::CzescWspolna>(); }

int* CzescWlasnaBiblioteki() { return &qv::StanPubliczny::Instancja().Czesc<qv::Lokalna>().wartosc; }
