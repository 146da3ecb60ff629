// Every section, drawn and declared from the same nY as a page drawer and its page builder
// call it: both must leave nY at the same place (or every later section of the page is out
// of step), the counters must advance as the section promises, every slot the builder was
// told about must be filled and none beyond, and every field must lie inside a position box
// the drawing draws.
#include <gtest/gtest.h>

#include "PomocTestowSekcji.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv::test {
namespace {

bool Wewnatrz(ParaFormy pos, ParaFormy size, const Prostokat& r) {
  return pos.x >= r.x1 && pos.y >= r.y1 && pos.x + size.x <= r.x2 && pos.y + size.y <= r.y2;
}

bool WJakiejsRamce(ParaFormy pos, ParaFormy size, const std::vector<Prostokat>& ramki) {
  for (const Prostokat& r : ramki)
    if (Wewnatrz(pos, size, r)) return true;
  return false;
}

std::string Opis(ParaFormy pos, ParaFormy size) {
  return "{" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + "} {" + std::to_string(size.x) + ", " +
         std::to_string(size.y) + "}";
}

class Rownowaga : public SekcjeTest {};

TEST_F(Rownowaga, KazdaSekcjaRysujeIDeklarujeWTymSamymRytmie) {
  for (const PrzypadekSekcji& p : PrzypadkiSekcji()) {
    SCOPED_TRACE(p.rodzina + ": " + p.nazwa);
    plotno.wyczysc();
    auto strona = Strona();
    const int pierwszePole = 5;  // a builder that made other sections' fields before this one
    double yRysunku = 2735, yPol = 2735;
    int nPoz = 17, nPole = pierwszePole;
    p.rysuj(*strona, yRysunku, nPoz);
    p.pola(*strona, yPol, nPole);

    EXPECT_EQ(yRysunku, yPol);
    EXPECT_EQ(yRysunku, 2735 - p.wysokosc);
    EXPECT_EQ(nPoz, 17 + p.pozycji);
    EXPECT_EQ(nPole, pierwszePole + p.pol);

    for (int i = 1; i < pierwszePole; ++i) EXPECT_EQ(strona->Pole(i), nullptr) << "slot " << i;
    for (int i = nPole; i <= strona->ilPole(); ++i) ASSERT_EQ(strona->Pole(i), nullptr) << "slot " << i;

    const std::vector<Prostokat> ramki = RamkiPozycji(plotno);
    EXPECT_EQ(static_cast<int>(ramki.size()) > 0, p.pozycji > 0);
    for (int i = pierwszePole; i < nPole; ++i) {
      const CPole* pole = strona->Pole(i);
      ASSERT_NE(pole, nullptr) << "slot " << i;
      EXPECT_TRUE(WJakiejsRamce(pole->_pos, pole->_size, ramki)) << "outer rectangle of slot " << i << " "
                                                                 << Opis(pole->_pos, pole->_size);
      // The choice of NIP or PESEL writes its caption across its box's upper edge; every
      // other field's value area stays inside its box.
      if (pole->typ != TypPola::NiepotrzebneSkreslic) {
        EXPECT_TRUE(WJakiejsRamce(pole->pos, pole->size, ramki)) << "value area of slot " << i << " "
                                                                 << Opis(pole->pos, pole->size);
      }
      EXPECT_GE(pole->_pos.x, 165);
      EXPECT_LE(pole->_pos.x + pole->_size.x, 1930);
      EXPECT_LE(pole->_pos.y + pole->_size.y, 2735);
      EXPECT_GE(pole->_pos.y, 2735 - p.wysokosc);
    }
  }
}

TEST_F(Rownowaga, PoleZaStronaJestBledemBudowniczegoINieRozszerzaStrony) {
  // A page built with too few slots: the builder's fault is raised, the page keeps its size.
  for (const PrzypadekSekcji& p : PrzypadkiSekcji()) {
    if (p.pol == 0) continue;
    SCOPED_TRACE(p.rodzina + ": " + p.nazwa);
    auto strona = Strona(p.pol - 1);
    double y = 2735;
    int nPole = 1;
    EXPECT_ANY_THROW(p.pola(*strona, y, nPole));
    EXPECT_EQ(strona->ilPole(), p.pol - 1);
  }
}

TEST_F(Rownowaga, Separatory) {
  auto strona = Strona();
  double y = 2000;
  FORMULARZWYSWIETLSEPARATORSEKCJI(*strona, y);
  EXPECT_EQ(y, 1990);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(*strona, y);
  std::vector<std::string> linie;
  for (const std::string& l : plotno.log())
    if (l.rfind("linia", 0) == 0) linie.push_back(l);
  EXPECT_EQ(linie, (std::vector<std::string>{"linia 165,2000 1930,2000", "linia 165,1990 1930,1990",
                                             "linia 165,1990 1930,1990"}));
}

}  // namespace
}  // namespace qv::test
