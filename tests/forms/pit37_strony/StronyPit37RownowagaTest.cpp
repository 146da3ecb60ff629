// Each page drawn and made as the form opens it: the position boxes carry the page's position
// numbers in drawing order without a gap, every field slot holds a field, every field is the
// one page-bound entry of the data model that names its page and slot, and it lies inside
// the box drawn for that position.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "SrodowiskoStronPit37.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/pit37/strony/StronyPit37.h"

namespace qv::test {
namespace {

bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 && pos.y >= r.y1 && pos.x + size.x <= r.x2 && pos.y + size.y <= r.y2;
}

std::string Opis(ParaFormy pos, ParaFormy size) {
  return "{" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + "} + {" + std::to_string(size.x) + ", " +
         std::to_string(size.y) + "}";
}

struct Strona {
  int nr;
  int pol;
  std::vector<int> numery;  // the labelled boxes, in drawing order
};

std::vector<int> Od(int a, int b, std::vector<int> v = {}) {
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

class Rownowaga : public StronyPit37Test {};

TEST_F(Rownowaga, RamkiPolaIPozycjeKazdejStronyZgodne) {
  // Page 1: the identifiers' boxes take their captions from the kind fields, position 4's
  // label stands in the same dark box as position 3's.
  const std::vector<Strona> strony{{1, 44, Od(5, 33, {3})},
                                   {2, 55, Od(34, 88)},
                                   {3, 52, Od(89, 140)},
                                   {4, 27, Od(141, 165)},
                                   {5, 5, Od(166, 171)}};
  FormularzDane fd(nullptr, 1, std::string(kKodPit37));
  for (bool wspolne : {false, true})
    for (const Strona& s : strony) {
      SCOPED_TRACE("page " + std::to_string(s.nr) + (wspolne ? ", joint" : ""));
      auto strona = ZrobStronePit37(s.nr, wspolne);
      ASSERT_NE(strona, nullptr);
      ASSERT_EQ(strona->ilPole(), s.pol);
      PlotnoNagrywane plotno("strona");
      RysujWJednostkachFormy(*strona, plotno);
      const std::vector<RamkaRysunku> ramki = RamkiRysunku(plotno);
      // The page-number box: on the right of odd pages, on the left of even ones.
      EXPECT_NE(plotno.tekstLogu().find(s.nr % 2 ? "ramka 1530,200 1930,240\n" : "ramka 165,200 565,240\n"),
                std::string::npos);
      // Every drawing starts afresh: a second one is the same image.
      PlotnoNagrywane drugi("strona");
      RysujWJednostkachFormy(*strona, drugi);
      EXPECT_EQ(drugi.log(), plotno.log());

      std::vector<int> numery;
      std::map<int, Prostokat> ramkaPozycji;
      for (const RamkaRysunku& r : ramki)
        if (r.nr) {
          numery.push_back(*r.nr);
          ramkaPozycji.emplace(*r.nr, r.r);
        }
      EXPECT_EQ(numery, s.numery);

      // Slot -> position, from the data model's page-bound entries.
      std::map<int, int> pozycjaPola;
      fd.DlaKazdegoPola([&](int poz, int, const FormularzDanePole& w) {
        if (w.nSumator != kPoleStrony || w.nStrona != s.nr) return;
        EXPECT_GE(w.nPole, 1) << "position " << poz;
        EXPECT_LE(w.nPole, s.pol) << "position " << poz;
        EXPECT_TRUE(pozycjaPola.emplace(w.nPole, poz).second) << "slot " << w.nPole << " declared twice";
      });
      EXPECT_EQ(static_cast<int>(pozycjaPola.size()), s.pol);

      for (int i = 1; i <= s.pol; ++i) {
        const CPole* p = strona->Pole(i);
        ASSERT_NE(p, nullptr) << "slot " << i;
        const int poz = pozycjaPola[i];
        // A display field without an active area is checked by its text area.
        const bool bezAktywnego = p->_size.x == 0 && p->_size.y == 0;
        const ParaFormy pos = bezAktywnego ? p->pos : p->_pos, size = bezAktywnego ? p->size : p->_size;
        const auto it = ramkaPozycji.find(poz);
        if (it != ramkaPozycji.end()) {
          EXPECT_TRUE(Wewnatrz(pos, size, it->second)) << "slot " << i << " (position " << poz << ") "
                                                       << Opis(pos, size) << " outside its box";
          // The identifier kind writes its caption across its box's upper edge.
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

TEST_F(Rownowaga, OtwarteZeznanieWypelniaKazdePoleStron) {
  // The data are copied into the five pages without a single entry missing its field (the
  // form data report each one), and the pages are numbered as the form data address them.
  Otworz(2);
  EXPECT_TRUE(komunikaty->wpisy().empty()) << komunikaty->wpisy()[0].tekst;
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(F(n).nr, n);
  EXPECT_EQ(STRONY().Filosc(), 5);
}

}  // namespace
}  // namespace qv::test
