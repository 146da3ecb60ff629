// Linked into the test programs of code that names forms (the wizards) without their modules:
// before the tests run, every form has a row that says what it is.
#include <gtest/gtest.h>

#include "tests/pomocnicze/WierszZastepczy.h"

namespace {

class TozsamosciFormularzy : public ::testing::Environment {
 public:
  void SetUp() override { qv::test::ZarejestrujTozsamosciFormularzy(); }
};

::testing::Environment* const kTozsamosci = ::testing::AddGlobalTestEnvironment(new TozsamosciFormularzy);

}  // namespace
