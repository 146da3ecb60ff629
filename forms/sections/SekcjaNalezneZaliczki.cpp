/*
 * Lays out a table of monthly amounts in two blocks, with one function for the grid and its
 * numbers and one for the input fields. Both run the same nested loops over Bloki and
 * EtykietyWierszy and place columns with X0, so a column or row added to those tables reaches
 * drawing and fields alike. A row counter runs on through both blocks and is tested against nOd
 * and nDo; a row outside the range uses up no height, number or slot.
 */
#include "forms/sections/SekcjaNalezneZaliczki.h"

#include <array>
#include <string>
#include <vector>

#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocSekcji.h"

namespace qv {

using namespace sekcje;

namespace {

constexpr double kEtykiety = 165;  // the label column runs from here to kKolumny
constexpr double kKolumny = 495;
constexpr double kSzerokosc = 205;

// Column 1 starts at 495 and column 6 at 495 + 205 * 5 = 1520; column 7, which only the second
// block has, starts at 1725 and ends at 1930.
double X0(int i) { return kKolumny + kSzerokosc * (i - 1); }  // column i from 1

struct Blok {
  std::vector<const char*> naglowki;
};

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// The length of naglowki is the block's column count: 6, then 7.
const std::array<Blok, 2>& Bloki() {
  static const std::array<Blok, 2> bloki = {
      Blok{{"I", "II", "III / I kwartał", "IV", "V", "VI / II kwartał"}},
      Blok{{"VII", "VIII", "IX / III kwartał", "X", "XI", "XII / IV kwartał", "Razem"}},
  };
  return bloki;
}

const std::array<std::vector<const char*>, 4>& EtykietyWierszy() {
  static const std::array<std::vector<const char*>, 4> etykiety = {{
      {"Należna zaliczka"},
      {"Należny podatek,", "o którym mowa", "w art. 30g ustawy"},
      {"Zapłacony podatek,", "o którym mowa", "w art. 30g ustawy"},
      {"Zapłacona zaliczka"},
  }};
  return etykiety;
}

// Both ends are included; with nOd greater than nDo no row matches.
bool WZakresie(int wiersz, int nOd, int nDo) { return nOd <= wiersz && wiersz <= nDo; }

}  // namespace

// With the default range the table takes 4 * 6 + 4 * 7 = 52 position numbers and 2 * (30 + 4 * 80)
// = 700 units of height.
void NALEZNEZALICZKIRYSUJ(Formularz& oF, int& nPoz, double& nY, int nOd, int nDo) {
  oF.Linia({165, nY}, {1930, nY});
  int wiersz = 1;
  for (const Blok& blok : Bloki()) {
    const int kolumn = static_cast<int>(blok.naglowki.size());
    if (WZakresie(wiersz, nOd, nDo)) {
      oF.Prost({kEtykiety, nY - 30}, {kKolumny, nY});
      // 2 under the caption size: "Miesiące", accent to ogonek, fits the 30 of its band.
      oF.Tekst({kEtykiety, nY - 30}, kKolumny - kEtykiety, 34, "Miesiące", false, true);
      for (int i = 1; i <= kolumn; ++i) {
        oF.Prost({X0(i), nY - 30}, {X0(i) + kSzerokosc, nY});
        oF.Tekst({X0(i), nY - 31.3}, kSzerokosc, 36, blok.naglowki[static_cast<std::size_t>(i - 1)], false, true);
      }
      nY -= 30;
    }
    for (const auto& etykieta : EtykietyWierszy()) {
      if (WZakresie(wiersz, nOd, nDo)) {
        oF.Prost({kEtykiety, nY - 80}, {kKolumny, nY});
        for (std::size_t k = 0; k < etykieta.size(); ++k)
          // Lines 25 apart take the small print.
          oF.Tekst({180, nY - (etykieta.size() > 1 ? 30 : 32) - 25 * static_cast<double>(k)}, 320, etykieta.size() > 1 ? kTekstDrobny : 36,
                   etykieta[k]);
        for (int i = 1; i <= kolumn; ++i) {
          Ramka(oF, X0(i), nY - 80, kSzerokosc, 80, Nr(nPoz) + ".");
          ++nPoz;
        }
        nY -= 80;
      }
      // Counted outside the test, so that skipped rows keep their number and the second block
      // always begins at 5.
      ++wiersz;
    }
  }
}

void NALEZNEZALICZKIPOLA(Formularz& oF, int& nPole, double& nY, bool lEdytowalne, int nOd, int nDo) {
  int wiersz = 1;
  for (const Blok& blok : Bloki()) {
    const int kolumn = static_cast<int>(blok.naglowki.size());
    // Leaves room for the head band under the same condition that draws it; otherwise the fields
    // would sit 30 units too high.
    if (WZakresie(wiersz, nOd, nDo)) nY -= 30;
    for (std::size_t r = 0; r < EtykietyWierszy().size(); ++r) {
      if (WZakresie(wiersz, nOd, nDo)) {
        for (int i = 1; i <= kolumn; ++i) {
          NowePole p;
          // The field keeps 20 units clear on both sides of its column (205 - 40 = 165), the outer
          // rectangle 10 (205 - 20 = 185).
          p.pos = {X0(i) + 20, nY - 75};
          p.size = {165, 50};
          p._pos = {X0(i) + 10, nY - 75};
          p._size = {185, 50};
          p.typ = TypPola::Calkowita;
          p.dl = -1;
          // The total column of block 2 is computed, never typed.
          p.editable = lEdytowalne && i <= 6;
          // Slots are filled row by row from the left, the order in which the drawing numbers the
          // boxes. With the full range, the July advance due is the 25th field of the table.
          Dodaj(oF, nPole, p);
        }
        nY -= 80;
      }
      ++wiersz;
    }
  }
}

}  // namespace qv
