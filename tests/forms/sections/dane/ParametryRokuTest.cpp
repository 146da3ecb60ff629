// The year's amounts as the messages write them: the limit a message names is the one the
// calculation holds to, so it is written from the same number.
#include <gtest/gtest.h>

#include <string>

#include "forms/sections/dane/ParametryRoku.h"

namespace qv {
namespace {

TEST(ParametryRoku, ZloteOddzielajaTysiaceSpacja) {
  const struct {
    int kwota;
    const char* tekst;
  } przypadki[] = {{0, "0"},           {760, "760"},         {1000, "1 000"},     {12900, "12 900"},
                   {85528, "85 528"},  {100000, "100 000"},  {1000000, "1 000 000"}, {-1234, "-1 234"}};
  for (const auto& p : przypadki) EXPECT_EQ(ParametryRoku::Zlote(p.kwota), p.tekst) << p.kwota;
}

}  // namespace
}  // namespace qv
