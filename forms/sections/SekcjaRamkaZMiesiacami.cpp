/*
 * Draws a frame of monthly amounts in two half-year bands and creates the matching input fields.
 * Each public function only decides which rows fall in nOd to nDo and hands them to helpers, which
 * move nY down by what they used. The helpers for drawing and for fields share the column
 * positions from X0 but get the row height separately, so both calls need the same nWysokosc and
 * range.
 */
#include "forms/sections/SekcjaRamkaZMiesiacami.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocSekcji.h"

namespace qv {

using namespace sekcje;

namespace {

constexpr double kLewaKolumn = 520;  // the caption cell runs from 165 to here
constexpr double kSzerokosc = 235;   // every month column

// Column 0 starts at 520 and column 5 at 520 + 235 * 5 = 1695, ending at 1930.
double X0(int kolumna) { return kLewaKolumn + kSzerokosc * kolumna; }  // kolumna 0..5

bool WZakresie(int wiersz, int nOd, int nDo) { return nOd <= wiersz && nDo >= wiersz; }

// polrocze is used directly as an array index, so it must be 0 for January to June or 1 for July
// to December.
void RysujNaglowek(Formularz& oF, double& nY, int polrocze, bool lKwartaly) {
  static constexpr std::array<std::array<const char*, 6>, 2> kZwykle = {
      {{"I", "II", "III", "IV", "V", "VI"}, {"VII", "VIII", "IX", "X", "XI", "XII"}}};
  static constexpr std::array<std::array<const char*, 6>, 2> kKwartalne = {
      {{"I", "II", "III / I kwartał", "IV", "V", "VI / II kwartał"},
       {"VII", "VIII", "IX / III kwartał", "X", "XI", "XII / IV kwartał"}}};
  const auto& etykiety = lKwartaly ? kKwartalne[polrocze] : kZwykle[polrocze];
  oF.Prost({165, nY - 30}, {kLewaKolumn, nY});
  // 2 under the caption size: "Miesiące", accent to ogonek, fits the 30 of its band.
  oF.Tekst({165, nY - 30}, 355, 34, "Miesiące", false, true);
  for (int k = 0; k < 6; ++k) {
    oF.Prost({X0(k), nY - 30}, {X0(k) + kSzerokosc, nY});
    oF.Tekst({X0(k), nY - 31.3}, kSzerokosc, 36, etykiety[static_cast<std::size_t>(k)], false, true);
  }
  nY -= 30;
}

void RysujKwoty(Formularz& oF, double& nY, int& nPoz, std::string_view cOpis, double nWysokosc, bool lZaokraglenie) {
  oF.Prost({165, nY - nWysokosc}, {kLewaKolumn, nY});
  oF.Tekst({175, nY - 32}, 319, 36, cOpis);
  // The note's lines are at fixed distances, 55 and 80 below the row's top, whatever nWysokosc is.
  // They are laid out for rows of at least the default 80.
  if (lZaokraglenie) {
    // The note in small print under the caption: at the caption's size its lines, 25 apart,
    // would run into one another.
    oF.Tekst({175, nY - 55}, 319, kTekstDrobny, "(po zaokrągleniu do pełnych");
    oF.Tekst({175, nY - 80}, 319, kTekstDrobny, "złotych)");
  }
  for (int k = 0; k < 6; ++k) {
    oF.Prost({X0(k), nY - nWysokosc}, {X0(k) + kSzerokosc, nY});
    Ramka(oF, X0(k), nY - nWysokosc, kSzerokosc, nWysokosc, Nr(nPoz) + ".");
    ++nPoz;
  }
  nY -= nWysokosc;
}

void PolaKwot(Formularz& oF, double& nY, int& nPole, bool lEdytowalne, double nWysokosc, TypPola typ) {
  // Steps over the header row, which has no fields.
  nY -= 30;
  for (int k = 0; k < 6; ++k) {
    NowePole p;
    p.pos = {X0(k) + 20, nY - 75};
    p.size = {195, 50};
    // The outer rectangle follows the row height while the field does not. At height 80 it runs
    // from 75 to 25 below the row's top, at 100 from 95 to 25: the upper edge stays and the lower
    // one keeps 5 units from the frame.
    p._pos = {X0(k) + 10, nY - nWysokosc + 5};
    p._size = {215, nWysokosc - 30};
    p.typ = typ;
    p.dl = -1;
    p.editable = lEdytowalne;
    Dodaj(oF, nPole, p);
  }
  nY -= nWysokosc;
}

// nY as the plain number it is: whole values without a point, others in their shortest form.
std::string Liczbowo(double v) {
  // The limit keeps the value well inside long long, since converting a double that does not fit
  // is undefined. So 1300.0 becomes "1300", and 1234.5 goes on to the shortest form below.
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char bufor[64];
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v);
  // to_chars writes no terminating zero, so the string's end has to come from the returned
  // pointer.
  return std::string(bufor, wynik.ptr);
}

}  // namespace

// The full range takes 2 * (30 + 80) = 220 units at the default height and 12 position numbers.
// With rows 3 to 4 the second half-year moves up to the incoming nY and its numbers start at the
// incoming nPoz.
void FORMULARZWYSWIETLRAMKEZMIESIACAMI(Formularz& oF, double& nY, int& nPoz, std::string_view cOpis, bool lKwartaly,
                                       double nWysokosc, bool lZaokraglenie, int nOd, int nDo) {
  if (WZakresie(1, nOd, nDo)) RysujNaglowek(oF, nY, 0, lKwartaly);
  if (WZakresie(2, nOd, nDo)) RysujKwoty(oF, nY, nPoz, cOpis, nWysokosc, lZaokraglenie);
  if (WZakresie(3, nOd, nDo)) RysujNaglowek(oF, nY, 1, lKwartaly);
  if (WZakresie(4, nOd, nDo)) RysujKwoty(oF, nY, nPoz, cOpis, nWysokosc, lZaokraglenie);
}

// Creates six fields for each amount row in range, January first, in the order of the drawn
// numbers.
void FORMULARZDODAJPOLARAMKIZMIESIACAMI(Formularz& oF, double& nY, int& nPole, bool lEdytowalne, double nWysokosc,
                                        bool lZGroszami, int nOd, int nDo) {
  const TypPola typ = lZGroszami ? TypPola::Kwota : TypPola::Calkowita;
  if (WZakresie(2, nOd, nDo)) PolaKwot(oF, nY, nPole, lEdytowalne, nWysokosc, typ);
  if (WZakresie(4, nOd, nDo)) PolaKwot(oF, nY, nPole, lEdytowalne, nWysokosc, typ);
}

// nY comes by value, so the call does not move the caller's position and can stand between two
// sections.
void FORMULARZWYSWIETLPRZ(Formularz& oF, double nY) { oF.Tekst({1365, nY - 125}, 555, 125, Liczbowo(nY), true); }

}  // namespace qv
