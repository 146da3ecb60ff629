// The PIT-36L data model: the sub-fields of each position, the page field each one is shown in,
// and every sub-field kept through saving and reopening the set.
#include <gtest/gtest.h>

#include <map>

#include "SrodowiskoPit36L.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/ZestawWPliku.h"

namespace qv::test {
namespace {

TEST_F(Pit36LTest, PozycjeIPolaStron) {
  Zestaw();
  FormularzDane& fd = Pit36L();
  ASSERT_EQ(fd.LiczbaPozycji(), kPozycjiPit36L);
  const std::map<int, int> podpola{{6, 10}, {7, 2}, {28, 3}, {77, 6}, {139, 3}, {140, 13}, {173, 2}, {192, 2}};
  for (int p = 1; p <= kPozycjiPit36L; ++p) {
    auto it = podpola.find(p);
    EXPECT_EQ(fd.PoleLiczbaSub(p), it == podpola.end() ? 1 : it->second) << "poz. " << p;
  }
  // Each page's fields run from 1 without a gap, one sub-field each.
  for (int s = 1; s <= kStronPit36L; ++s)
    for (int f = 1; f <= kPolNaStroniePit36L[static_cast<std::size_t>(s - 1)] + 1; ++f) {
      const bool jest = f <= kPolNaStroniePit36L[static_cast<std::size_t>(s - 1)];
      EXPECT_EQ(fd.ZnajdzNrPola(s, f) != 0 && fd.Wpis(fd.ZnajdzNrPola(s, f), fd.ZnajdzNrSubPola(s, f))->nSumator == 0,
                jest)
          << "strona " << s << " pole " << f;
    }
  struct Adres {
    int strona, pole, pozycja, sub;
  };
  for (const Adres a : {Adres{1, 7, 7, 1}, {1, 8, 7, 2}, {1, 9, 8, 1}, {1, 28, 27, 1}, {2, 1, 28, 1}, {3, 19, 77, 1},
                        {4, 68, 146, 1}, {5, 46, 192, 1}, {5, 47, 192, 2}, {5, 50, 195, 1}}) {
    EXPECT_EQ(fd.ZnajdzNrPola(a.strona, a.pole), a.pozycja) << a.strona << "/" << a.pole;
    EXPECT_EQ(fd.ZnajdzNrSubPola(a.strona, a.pole), a.sub) << a.strona << "/" << a.pole;
  }
  // Without a sub-field number a position with two page fields is its first.
  fd.T(7, "1");
  EXPECT_EQ(fd.Pole(7, 1), "1");
  EXPECT_EQ(fd.Pole(7, 2), "");
}

// Every sub-field, the hidden ones too, comes back from the set file where it was.
TEST_F(Pit36LTest, PodpolaPrzezPlikZestawu) {
  Zestaw();
  FormularzDane& fd = Pit36L();
  std::map<std::pair<int, int>, std::string> wpisane;
  for (int p = 1; p <= kPozycjiPit36L; ++p)
    for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s) {
      const std::string t = std::to_string(p) + "." + std::to_string(s);
      fd.TSub(p, s, t);
      wpisane[{p, s}] = t;
    }
  TymczasowyKatalog katalog;
  auto w = ZapiszIOtworzPonownie(*z, katalog.sciezka / "pit36l.pit");
  ASSERT_NE(w, nullptr);
  FormularzDane* o = w->ZnajdzFormularz(1, std::string("PIT36L"));
  ASSERT_NE(o, nullptr);
  // Positions 2 and 3 hold the gateway's reference number and status, which only the return's
  // own sending record fills: the opening takes out what the entries hold without one.
  for (const auto& [ps, t] : wpisane)
    EXPECT_EQ(o->Pole(ps.first, ps.second), ps.first == 2 || ps.first == 3 ? "" : t) << t;
}

}  // namespace
}  // namespace qv::test
