/*
 * Checks the tax on an income against the 2025 scale: nothing up to 30 000, then 12 %, and 32 %
 * above 120 000, so 200 000 gives 10 800 + 25 600 = 36 400.
 */
#include "forms/sections/dane/SkalaPodatkowa.h"

#include <gtest/gtest.h>

using qv::Liczba;

namespace {

TEST(PodatekWgSkali, Rok2025) {
  struct {
    const char* podstawa;
    const char* podatek;
  } przypadki[] = {{"30000", "0"},         {"0", "0"},         {"-5000", "0"},       {"30000.01", "0.0012"},
                   {"50000", "2400"},      {"100000", "8400"}, {"120000", "10800"},  {"120000.01", "10800.0032"},
                   {"200000", "36400"},    {"1000000", "292400"}};
  for (const auto& p : przypadki)
    EXPECT_EQ(qv::OBLICZPODATEKWGSKALI(Liczba::z(p.podstawa)), Liczba::z(p.podatek)) << p.podstawa;
}

}  // namespace
