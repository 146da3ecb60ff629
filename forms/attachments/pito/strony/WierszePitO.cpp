/*
 * Lays out the donee and child blocks of PIT/O twice, once as printed frames and captions and once
 * as input fields. Each function takes the starting y once and measures everything from it, with y
 * falling down the page, and moves the caller's y past the block at the end. The drawing functions
 * restart the box numbering for each block, while the field functions carry the caller's slot
 * number on. A change to a box therefore has to be made in both twins, or the fields leave their
 * frames.
 */
#include "forms/attachments/pito/strony/WierszePitO.h"

#include <memory>
#include <string>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"

namespace qv {

namespace {

// The slot number is the caller's and advances with each call, so the order of the calls is the
// order of the fields. Inserting a call shifts the slot of every field after it.
void Pole(Formularz& oF, int& nPole, ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_, TypPola typ,
          int dl, bool pola, bool editable) {
  oF.UstawPole(nPole++, std::make_unique<CPole>(pos, size, pos_, size_, "", typ, Liczba(dl), pola, editable, 0));
}

// The number is used before it is raised: starting from 1, the first two labels of a donee read
// "1. Nazwa pełna" and "2. Kraj", and the counter stands at 3.
std::string Nr(int& licznik, const char* podpis) { return std::to_string(licznik++) + podpis; }

}  // namespace

// The height is the sum of the strips: 60 for the heading, 80 for the name, 80 for the country, 60
// for the column captions and 80 for the amounts, 360 together.
void RYSUJPITO_OBDAROWANY(Formularz& oF, double& nY, int& licznik, int n) {
  const double y0 = nY;
  const std::string nr = std::to_string(n);
  oF.Tekst({175, y0 - 55}, 1745, 55, "D." + nr + ". Obdarowany (" + nr + ")");
  nY = y0 - 60;
  licznik = 1;
  oF.FPole({165, y0 - 140}, {1765, 80}, Nr(licznik, ". Nazwa pełna"));
  oF.FPole({165, y0 - 220}, {1515, 80}, Nr(licznik, ". Kraj"));
  // The country box ends at 165 + 1515 = 1680, where the frame of the country code begins; that
  // frame runs to the block's right edge, 1930.
  oF.Prost({1680, y0 - 220}, {1930, y0 - 140});
  oF.Tekst({1690, y0 - 172}, 230, 36, Nr(licznik, ". Kod kraju"));
  nY = y0 - 220;
  oF.Prost({1430, y0 - 280}, {1680, y0 - 220});
  oF.Prost({1680, y0 - 280}, {1930, y0 - 220});
  oF.Tekst({1430, y0 - 260}, 250, 36, "podatnik", false, true);
  oF.Tekst({1680, y0 - 260}, 250, 36, "małżonek", false, true);
  nY = y0 - 280;
  oF.Prost({165, y0 - 360}, {1500, y0 - 280});
  oF.Tekst({175, y0 - 312}, 1245, 36, "Wysokość darowizny przekazanej obdarowanemu");
  oF.FPole({1430, y0 - 360}, {250, 80}, Nr(licznik, "."));
  oF.FPole({1680, y0 - 360}, {250, 80}, Nr(licznik, "."));
  nY = y0 - kWysokoscObdarowanego;
}

void POLAPITO_OBDAROWANY(Formularz& oF, double& nY, int& nPole, bool obieOsoby) {
  const double y0 = nY;
  // The name box spans y0 - 140 to y0 - 60. The field starts 5 above its bottom and is 50 high,
  // which leaves 25 at the top for the printed label; the other text and amount fields of both
  // blocks keep the same spacing.
  Pole(oF, nPole, {185, y0 - 135}, {1725, 50}, {175, y0 - 135}, {1745, 50}, TypPola::Tekst, 400, false, true);
  Pole(oF, nPole, {185, y0 - 215}, {1475, 50}, {175, y0 - 215}, {1495, 50}, TypPola::Tekst, 50, false, true);
  // Nobody writes the country code: the e-declaration derives it from the country.
  Pole(oF, nPole, {1755, y0 - 215}, {100, 50}, {1690, y0 - 215}, {230, 50}, TypPola::Przygotowany, 2, true, false);
  Pole(oF, nPole, {1450, y0 - 355}, {210, 50}, {1440, y0 - 355}, {230, 50}, TypPola::Kwota, -1, false, true);
  // The slot is filled even when only one person files, just not editable, so the fields of the
  // following rows keep their numbers.
  Pole(oF, nPole, {1700, y0 - 355}, {210, 50}, {1690, y0 - 355}, {230, 50}, TypPola::Kwota, -1, false, obieOsoby);
  nY = y0 - kWysokoscObdarowanego;
}

// The strips add up to 60 + 80 + 80 + 60 + 3 * 80 = 520. The four identification boxes take
// numbers 1 to 4 and the three two-column rows 5 to 10.
void RYSUJPITO_DZIECKO(Formularz& oF, double& nY, int& licznik, int n) {
  const double y0 = nY;
  const std::string nr = std::to_string(n);
  oF.Tekst({175, y0 - 55}, 1745, 55, "E." + nr + ". Dane identyfikacyjne dziecka (" + nr + ")");
  nY = y0 - 60;
  licznik = 1;
  oF.FPole({165, y0 - 140}, {870, 80}, Nr(licznik, ". PESEL"));
  oF.FPole({1035, y0 - 140}, {895, 80}, Nr(licznik, ". Pierwsze imię"));
  nY = y0 - 140;
  oF.FPole({165, y0 - 220}, {870, 80}, Nr(licznik, ". Nazwisko"));
  oF.FPole({1035, y0 - 220}, {895, 80}, Nr(licznik, ". Data urodzenia (dzień-miesiąc-rok)"));
  nY = y0 - 220;
  oF.Prost({1035, y0 - 280}, {1482, y0 - 220});
  oF.Prost({1482, y0 - 280}, {1930, y0 - 220});
  oF.Tekst({1035, y0 - 260}, 447, 36, "podatnik", false, true);
  oF.Tekst({1482, y0 - 260}, 448, 36, "małżonek", false, true);
  const char* tytuly[] = {"Liczba miesięcy, za które przysługuje odliczenie (w tym niepełnych)",
                          "Przysługujące odliczenie z tytułu ulgi na dzieci 9)", "Ulga dla rodzin 4+"};
  // The row tops are y0 - 280, y0 - 360 and y0 - 440, so the last row ends at y0 - 520, the bottom
  // of the block. Numbers run across each row: 5 and 6, 7 and 8, 9 and 10.
  for (int i = 0; i < 3; ++i) {
    const double t = y0 - 280 - 80 * i;
    nY = t;
    oF.Prost({165, t - 80}, {1500, t});
    oF.Tekst({175, t - 32}, 1245, 36, tytuly[i]);
    oF.FPole({1035, t - 80}, {447, 80}, Nr(licznik, "."));
    oF.FPole({1482, t - 80}, {448, 80}, Nr(licznik, "."));
  }
  // The caption starts at 1255, exactly where the 20-wide tick field placed at 1235 ends; the
  // spouse's starts at 1702 for the same reason (1682 + 20).
  oF.Tekst({1255, y0 - 510}, 150, 36, "1. tak");
  oF.Tekst({1702, y0 - 510}, 150, 36, "1. tak");
  nY = y0 - kWysokoscDziecka;
}

void POLAPITO_DZIECKO(Formularz& oF, double& nY, int& nPole) {
  const double y0 = nY;
  // Who the child is and the months are typed into their cells, and go into the set's children
  // as the wizard's own entries do; the wizard opens on a double click or its button. The relief
  // is the set's computation, never typed.
  Pole(oF, nPole, {285, y0 - 135}, {730, 50}, {175, y0 - 135}, {850, 50}, TypPola::Pesel, 11, true, true);
  Pole(oF, nPole, {1055, y0 - 135}, {855, 50}, {1045, y0 - 135}, {875, 50}, TypPola::Tekst, 80, false, true);
  Pole(oF, nPole, {185, y0 - 215}, {830, 50}, {175, y0 - 215}, {850, 50}, TypPola::Tekst, 80, false, true);
  Pole(oF, nPole, {1450, y0 - 215}, {460, 50}, {1340, y0 - 215}, {580, 50}, TypPola::DataDzienna, 100, false, true);
  Pole(oF, nPole, {1208, y0 - 355}, {100, 50}, {1045, y0 - 355}, {427, 50}, TypPola::Calkowita, 2, true, true);
  Pole(oF, nPole, {1655, y0 - 355}, {100, 50}, {1492, y0 - 355}, {428, 50}, TypPola::Calkowita, 2, true, true);
  Pole(oF, nPole, {1055, y0 - 435}, {407, 50}, {1045, y0 - 435}, {427, 50}, TypPola::Kwota, -1, false, false);
  Pole(oF, nPole, {1502, y0 - 435}, {408, 50}, {1492, y0 - 435}, {428, 50}, TypPola::Kwota, -1, false, false);
  Pole(oF, nPole, {1235, y0 - 505}, {20, 20}, {1045, y0 - 515}, {427, 50}, TypPola::Ptaszek, -1, false, true);
  Pole(oF, nPole, {1682, y0 - 505}, {20, 20}, {1492, y0 - 515}, {428, 50}, TypPola::Ptaszek, -1, false, true);
  nY = y0 - kWysokoscDziecka;
}

}  // namespace qv
