/*
 * Draws the large family card section and creates its tick fields, in a version for one taxpayer
 * and one for a couple. In each, the heading and note take 80 and the box row another 80, and the
 * drawing and field functions go down by the same steps. The couple's version uses one position
 * number but two field slots, so nPoz and nPole do not advance together.
 */
#include "forms/sections/SekcjaKDR.h"

#include <string>

#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocSekcji.h"

namespace qv {

using namespace sekcje;

namespace {

// The tick itself is a fixed 20 by 20 square; the outer rectangle is 50 high and as wide as the
// caller asks.
NowePole Ptaszek(ParaFormy pos, ParaFormy _pos, double szerokoscRamki) {
  NowePole p;
  p.pos = pos;
  p.size = {20, 20};
  p._pos = _pos;
  p._size = {szerokoscRamki, 50};
  p.typ = TypPola::Ptaszek;
  p.dl = -1;
  return p;
}

std::string Nieobowiazkowe(int nPoz) { return "Wypełnienie poz. " + Nr(nPoz) + " nie jest obowiązkowe."; }

}  // namespace

void FORMULARZWYSWIETLKDR(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                          std::string_view cFormularz) {
  const bool zwykle = ZeznanieGlowne(cFormularz);
  oF.Tekst({175, nY - 55}, 1745, 56,
           Litera(cSekcja) + (zwykle ? ". Karta Dużej Rodziny (KDR)" : ". KARTA DUŻEJ RODZINY (KDR)"));
  // The note in small print, clear of the heading above it.
  oF.Tekst({235, nY - 80}, 1685, kTekstDrobny, Nieobowiazkowe(nPoz));
  nY -= 80;
  const double x = zwykle ? 165 : 235;
  // The width is derived from x so that the box ends at 1930 in both layouts.
  Ramka(oF, x, nY - 80, 1930 - x, 80, Nr(nPoz) + ". Podatnik posiada ważną KDR");
  ++nPoz;
  oF.Tekst({1090, nY - 67}, 1745, 36, "1. tak");
  nY -= 80;
}

void FORMULARZDODAJPOLAKDR(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz) {
  const double x = ZeznanieGlowne(cFormularz) ? 165 : 235;
  nY -= 80;
  // The tick ends at 1080, just before the "1. tak" text drawn at 1090. The outer rectangle is 10
  // inside the box on both sides: with x 165 it runs from 175 to 1920.
  Dodaj(oF, nPole, Ptaszek({1060, nY - 60}, {x + 10, nY - 75}, 1930 - x - 20));
  nY -= 80;
}

void FORMULARZWYSWIETLKDRMALZENSTWO(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                                    std::string_view cFormularz) {
  // Only "PIT-37" gets the full-width box here, unlike the single version, which uses
  // ZeznanieGlowne. "PIT-36" has its own heading but keeps the indented box and the general note
  // and caption.
  const bool pit37 = cFormularz == "PIT-37";
  const char* naglowek = pit37                     ? ". Karta Dużej Rodziny (KDR)"
                         : cFormularz == "PIT-36" ? ". Karta dużej rodziny (kdr)"
                                                  : ". KARTA DUŻEJ RODZINY (KDR)";
  oF.Tekst({175, nY - 55}, 1745, 56, Litera(cSekcja) + naglowek);
  oF.Tekst({235, nY - 80}, 1685, kTekstDrobny,
           pit37 ? std::string("Możesz nie podawać tej informacji.") : Nieobowiazkowe(nPoz));
  nY -= 80;
  const double x = pit37 ? 165 : 235;
  // "poz. 6" names the filing-mode position of the printed form: fixed text.
  const char* podpis = pit37 ? ". Osoba posiadająca ważną KDR (kwadrat nr 2 możesz zaznaczyć tylko wtedy, gdy "
                               "rozliczasz podatek wspólnie z małżonkiem):"
                             : ". Osoba posiadająca ważną KDR (kwadrat nr 2 można zaznaczyć wyłącznie w przypadku "
                               "zaznaczenia w poz. 6 kwadratu nr 2):";
  Ramka(oF, x, nY - 80, 1930 - x, 80, Nr(nPoz) + podpis);
  ++nPoz;
  oF.Tekst({800, nY - 67}, 1745, 36, "1. podatnik");
  oF.Tekst({1200, nY - 67}, 1745, 36, "2. małżonek");
  nY -= 80;
}

void FORMULARZDODAJPOLAKDRMALZENSTWO(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz) {
  // Takes off the heading's height only; the call below takes off the row's.
  nY -= 80;
  FORMULARZDODAJPOLAPODATNIKMALZONEK(oF, nY, nPole, cFormularz);
}

// Expects nY at the top of the box row, with any heading already subtracted. The ticks have fixed
// x positions in both layouts, so the code has no effect.
void FORMULARZDODAJPOLAPODATNIKMALZONEK(Formularz& oF, double& nY, int& nPole, std::string_view /*cFormularz*/) {
  // The ticks end at 790 and 1190, 10 before the texts "1. podatnik" at 800 and "2. małżonek" at
  // 1200. Their outer rectangles, 750 to 1100 and 1150 to 1500, do not overlap.
  Dodaj(oF, nPole, Ptaszek({770, nY - 60}, {750, nY - 75}, 350));
  Dodaj(oF, nPole, Ptaszek({1170, nY - 60}, {1150, nY - 75}, 350));
  nY -= 80;
}

}  // namespace qv
