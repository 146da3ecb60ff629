#include "platform/core/XUnit.h"

#include <gtest/gtest.h>

namespace {

// A self-test class with one passing, one failing and two careless methods.
class Probna : public qv::XUnit {
 public:
  int wywolanDrugiej = 0;
  std::string nazwa() const override { return "Probna"; }
  std::vector<Metoda> metody() override {
    return {{"dobra", [this] { return Assert(1, 1) && Assert(std::string("a"), std::string("a")); }},
            {"zla", [this] { return Assert(2, 3) && drugaAsercja(); }},
            {"gubiWynik", [this] { Assert(true, false); return true; }},
            {"pusta", [] { return true; }}};
  }
  bool drugaAsercja() {
    ++wywolanDrugiej;
    return Assert(1, 1);
  }
};

TEST(XUnit, WynikiMetod) {
  Probna p;
  auto wyniki = p.uruchomWszystkie();
  ASSERT_EQ(wyniki.size(), 4u);
  EXPECT_TRUE(wyniki[0].zaliczony);
  EXPECT_EQ(wyniki[0].asercji, 2);
  EXPECT_FALSE(wyniki[1].zaliczony);
  EXPECT_EQ(p.wywolanDrugiej, 0);  // stopped at the first failed assertion
  ASSERT_EQ(wyniki[1].bledy.size(), 1u);
  EXPECT_EQ(wyniki[1].bledy[0], "oczekiwano 2, jest 3");
  EXPECT_FALSE(wyniki[2].zaliczony);  // a failed assertion counts even if the method says true
  EXPECT_FALSE(wyniki[3].zaliczony);  // a method that checks nothing does not pass
}

TEST(XUnit, Rejestr) {
  qv::ZarejestrujXUnit("Probna", [] { return std::make_unique<Probna>(); });
  qv::ZarejestrujXUnit("Probna", [] { return std::make_unique<Probna>(); });
  int ile = 0;
  for (const auto& z : qv::ZarejestrowaneXUnit())
    if (z.nazwa == "Probna") {
      ++ile;
      EXPECT_EQ(z.fabryka()->nazwa(), "Probna");
    }
  EXPECT_EQ(ile, 1);
}

}  // namespace
