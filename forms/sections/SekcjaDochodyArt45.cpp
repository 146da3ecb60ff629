/*
 * Draws a title with one amount box and creates the amount field for it, in three layouts. The
 * basic layout places everything from the section's top and lowers nY once at the end; the other
 * two share a pair of helpers for a separate row under the title. Each drawing function has a
 * field function that lowers nY by the same total, so the two passes stay aligned when both start
 * from the same nY.
 */
#include "forms/sections/SekcjaDochodyArt45.h"

#include <string>

#include "forms/sections/PomocSekcji.h"

namespace qv {

using namespace sekcje;

namespace {

constexpr std::string_view kPodpis = ". Dochody (przychody)";

// "zł,  gr" right-aligned so that it ends 20 units inside the box's right edge (x 1930).
void ZlGr(Formularz& oF, double y) { oF.Tekst({1680, y}, 230, 36, "zł,  gr", true); }

NowePole Kwota(ParaFormy pos, ParaFormy size, ParaFormy _pos, ParaFormy _size) {
  NowePole p;
  p.pos = pos;
  p.size = size;
  p._pos = _pos;
  p._size = _size;
  p.typ = TypPola::Kwota;
  p.dl = -1;
  return p;
}

bool ZwyklaPisowniaJednejLinii(std::string_view kod) { return ZeznanieGlowne(kod); }

// The row under the title of the one-line and two-line layouts (nY already at top - 60).
void RysujWierszKwoty(Formularz& oF, double& nY, int& nPoz, bool odLewej) {
  // Both variants end at 1930: 165 + 1765 and 235 + 1695.
  Ramka(oF, odLewej ? 165 : 235, nY - 80, odLewej ? 1765 : 1695, 80, Nr(nPoz) + std::string(kPodpis));
  ++nPoz;
  ZlGr(oF, nY - 75);
  nY -= 80;
}

// Unlike RysujWierszKwoty, this takes off the title's 60 itself, so it must be called with nY at
// the section's top. From 1000 the row starts at 940, the field sits at 865, 5 above the box's
// edge at 860, and nY ends at 860.
void PoleWierszaKwoty(Formularz& oF, double& nY, int& nPole, bool odLewej) {
  nY -= 60;
  if (odLewej)
    Dodaj(oF, nPole, Kwota({185, nY - 75}, {1650, 50}, {175, nY - 75}, {1665, 50}));
  else
    Dodaj(oF, nPole, Kwota({245, nY - 75}, {1590, 50}, {240, nY - 75}, {1600, 50}));
  nY -= 80;
}

}  // namespace

void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                                                     std::string_view cFormularz) {
  const double gora = nY;
  const std::string litera = Litera(cSekcja);
  // This list is shorter than ZeznanieGlowne: "PIT-28" and "PIT-37" get capitals here but sentence
  // case in the other two layouts. Only the lettering depends on it; the positions are the same in
  // both branches.
  if (JedenZ(cFormularz, {"PIT-36", "PIT-36L", "PIT-38"})) {
    oF.Tekst({175, gora - 55}, 1700, 56, litera + ". Dochody (przychody) wykazane na podstawie");
    oF.Tekst({225, gora - 105}, 1645, 56, "art. 45 ust. 3c ustawy");
  } else {
    oF.Tekst({175, gora - 55}, 1700, 56, litera + ". DOCHODY (PRZYCHODY) WYKAZANE NA PODSTAWIE");
    oF.Tekst({225, gora - 105}, 1645, 56, "ART. 45 UST. 3C USTAWY");
  }
  // As high as the whole section, so the box stands beside both title lines and ends at 1480 + 450
  // = 1930.
  Ramka(oF, 1480, gora - 105, 450, 105, Nr(nPoz) + std::string(kPodpis));
  ++nPoz;
  ZlGr(oF, gora - 55);
  nY -= 105;
}

void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(Formularz& oF, double& nY, int& nPole,
                                                      std::string_view /*cFormularz*/) {
  // The lower edge is 7 above the box's, which lies 105 below the top. The value runs from 1500 to
  // 1910 and the outer rectangle from 1490 to 1920, 20 and 10 inside the box.
  Dodaj(oF, nPole, Kwota({1500, nY - 98}, {410, 50}, {1490, nY - 98}, {430, 50}));
  nY -= 105;
}

void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_JEDNALINIA(Formularz& oF, double& nY, int& nPoz,
                                                                std::string_view cSekcja,
                                                                std::string_view cFormularz) {
  const bool zwykla = ZwyklaPisowniaJednejLinii(cFormularz);
  oF.Tekst({175, nY - 60}, 1700, 56,
           Litera(cSekcja) + (zwykla ? ". Dochody (przychody wykazane na podstawie art. 45 ust. 3c ustawy"
                                     : ". DOCHODY (PRZYCHODY WYKAZANE NA PODSTAWIE ART. 45 UST. 3C USTAWY"));
  nY -= 60;
  // The code that picks the wording also picks the left edge, 165 or 235, so the field function
  // repeats the same test.
  RysujWierszKwoty(oF, nY, nPoz, zwykla);
}

void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_JEDNALINIA(Formularz& oF, double& nY, int& nPole,
                                                                 std::string_view cFormularz) {
  PoleWierszaKwoty(oF, nY, nPole, ZwyklaPisowniaJednejLinii(cFormularz));
}

void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_DWIELINIE(Formularz& oF, double& nY, int& nPoz,
                                                               std::string_view cSekcja,
                                                               std::string_view cFormularz) {
  const bool zwykla = ZwyklaPisowniaJednejLinii(cFormularz);
  oF.Tekst({175, nY - 55}, 1700, 56,
           Litera(cSekcja) + (zwykla ? ". Dochody (przychody) wykazywane na podstawie art. 45 ust. 3c ustawy"
                                     : ". DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY"));
  nY -= 60;
  // The left edge is fixed at 235 whatever the code, which is why the matching field function
  // takes no form code.
  RysujWierszKwoty(oF, nY, nPoz, false);
}

void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_DWIELINIE(Formularz& oF, double& nY, int& nPole) {
  PoleWierszaKwoty(oF, nY, nPole, false);
}

}  // namespace qv
