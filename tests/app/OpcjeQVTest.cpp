/*
 * Checks that OpcjeQV gets its rules object from the registered factory, and that updating without
 * one is harmless.
 */
#include "app/OpcjeQV.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {
struct Zasady : ZasadyPlacyZestaw {
  int* licznik;
  explicit Zasady(int* l) : licznik(l) {}
  void uaktualnij() override { ++*licznik; }
};
}  // namespace

TEST(OpcjeQV, ZasadyPlacyZFabrykiABezNiejStartIdzieDalej) {
  ZarejestrujZasadyPlacy({});
  OpcjeQV bez;
  EXPECT_EQ(bez.oZasadyPlacy(), nullptr);
  EXPECT_NO_THROW(bez.uaktualnijZasadyPlacy());

  int ile = 0;
  ZarejestrujZasadyPlacy([&] { return std::make_unique<Zasady>(&ile); });
  OpcjeQV z;
  ASSERT_NE(z.oZasadyPlacy(), nullptr);
  z.uaktualnijZasadyPlacy().uaktualnijZasadyPlacy();
  EXPECT_EQ(ile, 2);
  // The factory is kept outside the test and captures a local by reference, so it must be
  // unregistered before returning.
  ZarejestrujZasadyPlacy({});
}
