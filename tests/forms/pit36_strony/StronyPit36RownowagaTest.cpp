// Each page drawn and made as the form opens it: the position boxes carry the page's position
// numbers in drawing order without a gap, every field slot holds a field, every field is the
// page-bound entry of the data model that names its page and slot, and it lies inside the box
// drawn for that position; maker and drawing end at the same height.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SrodowiskoStronPit36.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "tests/pomocnicze/RamkiRysunku.h"

namespace qv::test {
namespace {

bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 && pos.y >= r.y1 && pos.x + size.x <= r.x2 && pos.y + size.y <= r.y2;
}

std::string Opis(ParaFormy pos, ParaFormy size) {
  return "{" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + "} + {" + std::to_string(size.x) + ", " +
         std::to_string(size.y) + "}";
}

std::vector<int> Od(int a, int b, std::vector<int> v = {}) {
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

struct Strona {
  int nr;
  std::vector<int> numery;  // the labelled boxes, in drawing order
};

class Rownowaga : public StronyPit36Test {};

TEST_F(Rownowaga, RamkiPolaIPozycjeKazdejStronyZgodne) {
  // Page 1: the identifiers' boxes take their captions from the kind fields, position 4's
  // label stands in the dark box of position 3, 7 and 8 inside the frame of 6. Page 2: the
  // statements' numbers stand in one clear area, which takes the first of them.
  const std::vector<Strona> strony{{1, Od(9, 35, {3, 5, 6})}, {2, Od(58, 76, {36})}, {3, Od(77, 154)},
                                   {4, Od(155, 223)},          {5, Od(224, 269)},      {6, Od(270, 300)},
                                   {7, Od(301, 413)},          {8, Od(414, 472)},      {9, Od(473, 535)},
                                   {10, Od(536, 543)}};
  for (bool wspolne : {false, true}) {
    FormularzDane fd(nullptr, wspolne ? 2 : 1, std::string(kKodPit36));
    for (const Strona& s : strony) {
      SCOPED_TRACE("page " + std::to_string(s.nr) + (wspolne ? ", joint" : ""));
      const int pol = kPolNaStroniePit36[static_cast<std::size_t>(s.nr - 1)];
      auto strona = ZrobStronePit36(s.nr, wspolne);
      ASSERT_NE(strona, nullptr);
      ASSERT_EQ(strona->ilPole(), pol);
      PlotnoNagrywane plotno("strona");
      RysujWJednostkachFormy(*strona, plotno);
      const std::vector<RamkaRysunku> ramki = RamkiRysunku(plotno);
      EXPECT_NE(plotno.tekstLogu().find(s.nr % 2 ? "ramka 1530,200 1930,240\n" : "ramka 165,200 565,240\n"),
                std::string::npos);
      // Every drawing starts afresh: a second one is the same image.
      PlotnoNagrywane drugi("strona");
      RysujWJednostkachFormy(*strona, drugi);
      EXPECT_EQ(drugi.log(), plotno.log());

      std::vector<int> numery;
      std::map<int, Prostokat> ramkaPozycji;
      // The filled label cells of the income table's rows 3 and 4 carry the row's number.
      for (const RamkaRysunku& r : ramki)
        if (r.nr && !((s.nr == 3 || s.nr == 4) && *r.nr <= 11)) {
          numery.push_back(*r.nr);
          ramkaPozycji.emplace(*r.nr, r.r);
        }
      EXPECT_EQ(numery, s.numery);

      // Slot -> position, from the data model's page-bound entries (the sub-fields of 205
      // share one slot).
      std::map<int, int> pozycjaPola;
      fd.DlaKazdegoPola([&](int poz, int, const FormularzDanePole& w) {
        if (w.nSumator != kPoleStrony || w.nStrona != s.nr) return;
        EXPECT_GE(w.nPole, 1) << "position " << poz;
        EXPECT_LE(w.nPole, pol) << "position " << poz;
        const auto [it, nowe] = pozycjaPola.emplace(w.nPole, poz);
        EXPECT_TRUE(nowe || it->second == poz) << "slot " << w.nPole << " declared for two positions";
      });
      EXPECT_EQ(static_cast<int>(pozycjaPola.size()), pol);

      for (int i = 1; i <= pol; ++i) {
        const CPole* p = strona->Pole(i);
        ASSERT_NE(p, nullptr) << "slot " << i;
        const int poz = pozycjaPola[i];
        const bool bezAktywnego = p->_size.x == 0 && p->_size.y == 0;
        const ParaFormy pos = bezAktywnego ? p->pos : p->_pos, size = bezAktywnego ? p->size : p->_size;
        const auto it = ramkaPozycji.find(poz);
        if (it != ramkaPozycji.end()) {
          EXPECT_TRUE(Wewnatrz(pos, size, it->second))
              << "slot " << i << " (position " << poz << ") " << Opis(pos, size) << " outside its box";
          if (p->typ != TypPola::NiepotrzebneSkreslic) {
            EXPECT_TRUE(Wewnatrz(p->pos, p->size, it->second)) << "value area of slot " << i;
          }
        } else {
          bool gdzies = false;
          for (const RamkaRysunku& r : ramki) gdzies = gdzies || Wewnatrz(pos, size, r.r);
          EXPECT_TRUE(gdzies) << "slot " << i << " (position " << poz << ") " << Opis(pos, size) << " in no box";
        }
      }
    }
  }
}

TEST_F(Rownowaga, OtwarteZeznanieWypelniaKazdePoleStron) {
  // The data are copied into the ten pages without a single entry missing its field (the form
  // data report each one), and the pages are numbered as the form data address them.
  Otworz(2);
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(F(n).nr, n);
  EXPECT_EQ(STRONY().Filosc(), 10);
}

}  // namespace
}  // namespace qv::test
