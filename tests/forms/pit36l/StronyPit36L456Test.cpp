// Pages 4 to 6 of PIT-36L as the form opens them: the position boxes carry the page's position
// numbers in drawing order without a gap, every field is the page-bound entry of the data
// model for its page and slot and lies inside the box drawn for that position, and what the
// user may type into outside expert mode is what the form lets the taxpayer fill in.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SrodowiskoPit36L.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/pit36l/strony/StronyPit36L.h"
#include "forms/pit36l/strony/SumatoryPit36L.h"
#include "forms/pit36l/strony/UruchomPit36L.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "tests/pomocnicze/RamkiRysunku.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

std::vector<int> Od(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 && pos.y >= r.y1 && pos.x + size.x <= r.x2 && pos.y + size.y <= r.y2;
}

using StronyPit36L456 = Pit36LTest;

TEST_F(StronyPit36L456, PolaLezaWRamkachSwoichPozycji) {
  Zestaw();
  const FormularzDane& fd = Pit36L();
  struct Strona {
    int nr;
    std::vector<int> numery;  // the labelled boxes, in drawing order
  };
  for (const Strona& s : {Strona{4, Od(79, 146)}, Strona{5, Od(147, 195)}, Strona{6, {}}}) {
    SCOPED_TRACE("page " + std::to_string(s.nr));
    auto strona = ZrobStronePit36L(s.nr);
    ASSERT_NE(strona, nullptr);
    ASSERT_EQ(strona->ilPole(), kPolNaStroniePit36L[static_cast<std::size_t>(s.nr - 1)]);
    PlotnoNagrywane plotno("strona");
    RysujWJednostkachFormy(*strona, plotno);
    // Even pages carry their number box at the left, odd ones at the right.
    EXPECT_NE(plotno.tekstLogu().find(s.nr % 2 ? "ramka 1530,200 1930,240\n" : "ramka 165,200 565,240\n"),
              std::string::npos);

    std::vector<int> numery;
    std::map<int, Prostokat> ramkaPozycji;
    for (const RamkaRysunku& r : RamkiRysunku(plotno))
      if (r.nr) {
        numery.push_back(*r.nr);
        ramkaPozycji.emplace(*r.nr, r.r);
      }
    EXPECT_EQ(numery, s.numery);

    for (int i = 1; i <= strona->ilPole(); ++i) {
      const CPole* p = strona->Pole(i);
      ASSERT_NE(p, nullptr) << "slot " << i;
      const int poz = fd.ZnajdzNrPola(s.nr, i);
      ASSERT_NE(poz, 0) << "slot " << i << " shows no position";
      const auto r = ramkaPozycji.find(poz);
      ASSERT_NE(r, ramkaPozycji.end()) << "no box for position " << poz;
      EXPECT_TRUE(Wewnatrz(p->pos, p->size, r->second)) << "slot " << i << ", position " << poz;
    }
  }
}

// Outside expert mode: on page 4 the monthly cells, 139, 140, 141 and 144 take input, the
// results (79 taken over from PIT/O, the yearly totals, 80-84, 137, 138, 142, 143, 145, 146)
// do not; on page 5 everything but the attachment counts does. Whole złoty only in 81 and the
// monthly cells (table and parts M, N); a zero result shows as 0 where the form asks for it.
TEST_F(StronyPit36L456, CoWpisujePodatnik) {
  Zestaw();
  const FormularzDane& fd = Pit36L();
  std::set<int> wpisywane4{139, 140, 141, 144};
  for (int p = 85; p <= 136; ++p)
    if (p != 115 && p != 122 && p != 129 && p != 136) wpisywane4.insert(p);
  const std::set<int> zlote4 = [] {
    std::set<int> z{81};
    for (int p = 85; p <= 136; ++p) z.insert(p);
    return z;
  }();
  const std::set<int> zerowpis4{83, 84, 137, 138, 142, 143, 145, 146};
  auto s4 = ZrobStronePit36L(4);
  for (int i = 1; i <= s4->ilPole(); ++i) {
    const CPole& p = *s4->Pole(i);
    const int poz = fd.ZnajdzNrPola(4, i);
    EXPECT_EQ(poz, 78 + i);
    EXPECT_EQ(p.editable, wpisywane4.count(poz) == 1) << poz;
    EXPECT_EQ(p.typ, zlote4.count(poz) ? TypPola::Calkowita : TypPola::Kwota) << poz;
    EXPECT_EQ(p.zerowpis, zerowpis4.count(poz) == 1) << poz;
  }
  EXPECT_TRUE(s4->Pole(59)->zachowajPuste);  // 137: nothing paid stays empty
  EXPECT_EQ(s4->Pole(61)->sumator, kSumatorPitX1);
  EXPECT_EQ(s4->Pole(62)->sumator, kSumatorPitX2);
  EXPECT_EQ(s4->Pole(63)->sumator, kSumatorPitX2);

  auto s5 = ZrobStronePit36L(5);
  for (int i = 1; i <= s5->ilPole(); ++i) {
    const CPole& p = *s5->Pole(i);
    const int poz = fd.ZnajdzNrPola(5, i);
    EXPECT_EQ(p.editable, poz < 178 || poz > 189) << poz;
    if (poz <= 170) {
      EXPECT_EQ(p.typ, TypPola::Calkowita) << poz;
    }
  }
  EXPECT_EQ(s5->Pole(25)->typ, TypPola::Kwota);  // 171
  EXPECT_EQ(s5->Pole(27)->typ, TypPola::Kwota);  // 173
  EXPECT_EQ(s5->Pole(29)->typ, TypPola::Ptaszek);
  EXPECT_EQ(s5->Pole(48)->typ, TypPola::Ptaszek);
  EXPECT_TRUE(static_cast<bool>(s5->Pole(26)->bWykonaj));  // the KRS number opens the OPP wizard
}

// The tax paid abroad (141) opens the foreign lump-sum sheet of 140 on its own row.
TEST_F(StronyPit36L456, PodatekZaGranicaOtwieraArkuszNaSwoimWierszu) {
  auto zakladki = std::make_shared<ZakladkiNagrywane>();
  OKNO().TworzZakladki = [zakladki] { return zakladki; };
  ZarejestrujSumatoryPit36L();
  Zestaw();
  ASSERT_TRUE(UruchomPit36L(0));
  std::shared_ptr<Sumator> od140 = ZROBSUMATOR(kSumatorPitX2, 4, 62);
  std::shared_ptr<Sumator> od141 = ZROBSUMATOR(kSumatorPitX2, 4, 63);
  ASSERT_NE(od140, nullptr);
  ASSERT_NE(od141, nullptr);
  EXPECT_EQ(od140->aktPole, 1);
  EXPECT_EQ(od141->aktPole, 5);
}

}  // namespace
}  // namespace qv::test
