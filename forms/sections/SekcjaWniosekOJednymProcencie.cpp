/*
 * Draws the request to pass 1,5% of the tax to a public benefit organisation and creates its four
 * fields: KRS number, amount, specific purpose and consent. UkladDla turns the form code into one
 * of three layouts, and both public functions ask it, so they agree on the geometry. Everything is
 * measured from the section's upper edge, and nY is moved alongside to tell the caller where the
 * section ends. Distances are repeated as literals in drawing and fields and have to be changed in
 * pairs.
 */
#include "forms/sections/SekcjaWniosekOJednymProcencie.h"

#include <string>

#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/PomocSekcji.h"

namespace qv {

using namespace sekcje;

namespace {

// A is the taller PIT-37 layout, B the one in sentence case from x 165, C the one in capitals from
// x 235.
enum class Uklad { A, B, C };

// Codes are compared exactly, and whatever is not listed, an empty code included, takes layout C.
Uklad UkladDla(std::string_view kod) {
  if (kod == "PIT-37") return Uklad::A;
  if (JedenZ(kod, {"PIT-28", "PIT-36", "PIT-36L", "PIT-38"})) return Uklad::B;
  return Uklad::C;
}

// "zł,  gr" right-aligned, ending 20 units inside the amount box's right edge (x 1930).
void ZlGr(Formularz& oF, double y) { oF.Tekst({1680, y}, 230, 36, "zł,  gr", true); }

// Draws one line of a note. The callers break the sentences into lines by hand, so a longer
// wording means dividing the text among the calls again.
void Notatka(Formularz& oF, double x, double y, double szerokosc, const std::string& tekst,
             double rozmiar = kTekstPodpisu) {
  oF.Tekst({x, y}, szerokosc, rozmiar, tekst);
}

void RysujA(Formularz& oF, double& nY, int& nPoz, const std::string& litera, const std::string& odwolanie) {
  const double gora = nY;
  // The notes above the boxes already quote their numbers, so these are reckoned from the starting
  // value while nPoz is still to be advanced. Entering with 130, the KRS number is 130, the amount
  // 131, the purpose 132 and the consent 133.
  const int n = nPoz;
  oF.Tekst({175, gora - 70}, 1745, 56,
           litera + ". Przekazanie 1,5% podatku należnego na rzecz organizacji pożytku publicznego (OPP)");
  nY = gora - 80;
  Notatka(oF, 225, gora - 105, 1695,
          "Jeśli podasz numer wpisu do Krajowego Rejestru Sądowego (numer KRS) OPP wybranej z wykazu zamieszczonego "
          "na stronie Narodowego Instytutu");
  Notatka(oF, 225, gora - 135, 1695,
          "Wolności - Centrum Rozwoju Społeczeństwa Obywatelskiego oraz wpiszesz kwotę, to złożysz wniosek o "
          "przekazanie tej kwoty OPP. W poz. " +
              Nr(n + 2) + " możesz");
  Notatka(oF, 225, gora - 165, 1695,
          "podać cel, na jaki chciałbyś, aby wskazana przez Ciebie OPP przeznaczyła tę kwotę (cel szczegółowy). "
          "Jeśli zaznaczysz kwadrat w poz. " +
              Nr(n + 3) + ", wyrazisz");
  Notatka(oF, 225, gora - 195, 1695,
          "zgodę na to, żeby urząd skarbowy przekazał OPP: imię, nazwisko, adres wraz z informacją o kwocie z poz. " +
              Nr(n + 1) + ".");
  nY = gora - 195;

  Ramka(oF, 165, gora - 300, 470, 105, Nr(nPoz) + ". Numer KRS");
  ++nPoz;
  // A plain rectangle without a number: it explains the amount box to its right, which bears the
  // number alone. The row fills the width without gaps, 165 + 470 = 635, then to 1430, then 1430 +
  // 500 = 1930.
  oF.Prost({635, gora - 300}, {1430, gora - 195});
  Notatka(oF, 645, gora - 227, 775, "Kwota dla OPP");
  // The caption's note in small print, its lines 25 apart.
  Notatka(oF, 645, gora - 250, 775, "Kwota, jaką chcesz przekazać, nie może być większa niż 1,5% podatku,",
          kTekstDrobny);
  Notatka(oF, 645, gora - 275, 775,
          "należnego (1,5% kwoty z poz. " + odwolanie + "). Zaokrąglij ją do pełnych dziesiątek", kTekstDrobny);
  Notatka(oF, 645, gora - 300, 775, "groszy w dół.", kTekstDrobny);
  Ramka(oF, 1430, gora - 300, 500, 105, Nr(nPoz) + ".");
  ++nPoz;
  ZlGr(oF, gora - 227);
  nY = gora - 300;

  Ramka(oF, 165, gora - 380, 1265, 80, Nr(nPoz) + ". Cel szczegółowy 1,5%");
  ++nPoz;
  Ramka(oF, 1430, gora - 380, 500, 80, Nr(nPoz) + ". Wyrażam zgodę");
  ++nPoz;
  nY = gora - 380;
}

// Layouts B and C differ only in the title's case and in the x of the left-hand texts and boxes.
void RysujBC(Formularz& oF, double& nY, int& nPoz, const std::string& litera, const std::string& odwolanie,
             bool wielkie) {
  const double gora = nY;
  const int n = nPoz;
  // Only the left edge depends on the layout. The KRS box always ends at 835, so its width is 670
  // in sentence case and 600 in capitals; the purpose box always ends at 1630, with widths of 1465
  // and 1395.
  const double xLewe = wielkie ? 235 : 165;
  const double xNotatek = wielkie ? 235 : 175;
  if (wielkie) {
    oF.Tekst({175, gora - 56}, 1745, 56,
             litera + ". WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI");
    oF.Tekst({235, gora - 105}, 1685, 56, "POŻYTKU PUBLICZNEGO (OPP)");
  } else {
    oF.Tekst({175, gora - 56}, 1745, 56,
             litera + ". Wniosek o przekazanie 1,5% podatku należnego na rzecz organizacji");
    oF.Tekst({175, gora - 105}, 1685, 56, "pożytku publicznego (OPP)");
  }
  // The notes end at the section's right edge; in capitals the title's second line reaches
  // further, so the first note starts after it.
  const double xPierwszej = wielkie ? 900 : 850;
  // All note lines end at x 1920, so each width is 1920 less the line's start: 1070 here in
  // sentence case, 1020 in capitals.
  Notatka(oF, xPierwszej, gora - 105, 1920 - xPierwszej,
          "Należy podać numer wpisu do Krajowego Rejestru Sądowego (numer KRS) organizacji wybranej z");
  Notatka(oF, xNotatek, gora - 135, 1920 - xNotatek,
          "wykazu prowadzonego na podstawie odrębnych przepisów oraz wysokość kwoty na jej rzecz. W poz. " +
              Nr(n + 2) + " można podać cel szczegółowy 1,5%,");
  Notatka(oF, xNotatek, gora - 165, 1920 - xNotatek,
          "a zaznaczając kwadrat w poz. " + Nr(n + 3) +
              ", wyrazić zgodę na przekazanie OPP swojego imienia, nazwiska i adresu wraz z informacją o kwocie z "
              "poz. " +
              Nr(n + 1) + ".");
  nY = gora - 180;

  Ramka(oF, xLewe, gora - 260, 835 - xLewe, 80, Nr(nPoz) + ". Numer KRS");
  ++nPoz;
  oF.Prost({835, gora - 260}, {1630, gora - 180});
  Notatka(oF, 845, gora - 212, 775, "Wnioskowana kwota");
  Notatka(oF, 845, gora - 235, 775,
          "Kwota z poz. " + Nr(n + 1) + " nie może przekroczyć 1,5% kwoty z poz. " + odwolanie + ",", kTekstDrobny);
  Notatka(oF, 845, gora - 260, 775, "po zaokrągleniu do pełnych dziesiątek groszy w dół", kTekstDrobny);
  Ramka(oF, 1630, gora - 260, 300, 80, Nr(nPoz) + ".");
  ++nPoz;
  ZlGr(oF, gora - 212);
  nY = gora - 260;

  Ramka(oF, xLewe, gora - 340, 1630 - xLewe, 80, Nr(nPoz) + ". Cel szczegółowy 1,5%");
  ++nPoz;
  Ramka(oF, 1630, gora - 340, 300, 80, Nr(nPoz) + ". Wyrażam zgodę");
  ++nPoz;
  nY = gora - 340;
}

// The order is the field's own place and size, then those of the outer rectangle. Swapping the
// pairs would still compile, as all four have the same type.
NowePole Pole(ParaFormy pos, ParaFormy size, ParaFormy _pos, ParaFormy _size, TypPola typ, Liczba dl) {
  NowePole p;
  p.pos = pos;
  p.size = size;
  p._pos = _pos;
  p._size = _size;
  p.typ = typ;
  p.dl = dl;
  return p;
}

}  // namespace

void FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                                              std::string_view cFormularz, int nPozPodatku,
                                              std::optional<int> nPozPodatku2) {
  // The tax positions the limit refers to: 45 alone gives "45", 45 with 46 gives "45 i 46". The
  // text goes into the note beside the amount box.
  const std::string odwolanie = Nr(nPozPodatku) + (nPozPodatku2 ? " i " + Nr(*nPozPodatku2) : std::string());
  const std::string litera = Litera(cSekcja);
  switch (UkladDla(cFormularz)) {
    case Uklad::A: RysujA(oF, nY, nPoz, litera, odwolanie); break;
    case Uklad::B: RysujBC(oF, nY, nPoz, litera, odwolanie, false); break;
    case Uklad::C: RysujBC(oF, nY, nPoz, litera, odwolanie, true); break;
  }
}

// Takes four slots in the order of the printed numbers. From nY 1000 layout A ends at 1000 - 195 -
// 105 - 80 = 620, and B and C at 1000 - 180 - 80 - 80 = 660, the same as the drawing.
void FormularzDodajPolaWnioskuOJednymProcencie(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz) {
  const Uklad uklad = UkladDla(cFormularz);
  const double gora = nY;

  // First row: the KRS number and the amount. Its fields sit 75 below the row's top (78 in
  // layout C, whose texts would otherwise reach the boxes' captions); in layout A the fields'
  // outer rectangles fill the taller row.
  nY -= uklad == Uklad::A ? 80 + 115 : 180;
  if (uklad == Uklad::A) {
    const double y = gora - 270;
    // Dodaj returns the field it created, and the action is attached to that one, the KRS number.
    // The other three fields get none.
    Dodaj(oF, nPole, Pole({185, y}, {430, 50}, {175, gora - 295}, {450, 75}, TypPola::Tekst, 400)).bWykonaj =
        AkcjaKreatorOPP();
    Dodaj(oF, nPole, Pole({1450, y}, {460, 50}, {1440, gora - 295}, {480, 75}, TypPola::Kwota, -1));
  } else {
    const double y = uklad == Uklad::B ? gora - 255 : gora - 258;
    // Must equal xLewe of RysujBC. The field then keeps 20 units from both sides of its frame: in
    // layout B it runs from 185 to 815 inside 165 to 835, in C from 255 to 815 inside 235 to 835.
    const double x = uklad == Uklad::B ? 165 : 235;
    Dodaj(oF, nPole, Pole({x + 20, y}, {835 - x - 40, 50}, {x + 10, y}, {835 - x - 20, 50}, TypPola::Tekst, 400))
        .bWykonaj = AkcjaKreatorOPP();
    // Ends at 1650 + 260 = 1910, the same x at which the "zł,  gr" text ends.
    Dodaj(oF, nPole, Pole({1650, y}, {260, 50}, {1640, y}, {280, 50}, TypPola::Kwota, -1));
  }
  nY -= uklad == Uklad::A ? 105 : 80;

  // Second row: the specific purpose and the consent tick box, 7 units above the row's fields.
  if (uklad == Uklad::A) {
    const double y = gora - 375;
    Dodaj(oF, nPole, Pole({185, y}, {1225, 50}, {175, y}, {1245, 50}, TypPola::Tekst, 400));
    // The square starts at the middle of its frame, 1430 + 500 / 2 = 1680, but the outer rectangle
    // runs from 1440 to 1920, nearly the frame's whole width.
    Dodaj(oF, nPole, Pole({1680, y + 7}, {20, 20}, {1440, y}, {480, 50}, TypPola::Ptaszek, -1));
  } else {
    const double y = uklad == Uklad::B ? gora - 335 : gora - 338;
    const double x = uklad == Uklad::B ? 165 : 235;
    Dodaj(oF, nPole, Pole({x + 20, y}, {1630 - x - 40, 50}, {x + 10, y}, {1630 - x - 20, 50}, TypPola::Tekst, 400));
    // The same arrangement in the narrower frame: 1630 + 300 / 2 = 1780, with the outer rectangle
    // from 1640 to 1920.
    Dodaj(oF, nPole, Pole({1780, y + 7}, {20, 20}, {1640, y}, {280, 50}, TypPola::Ptaszek, -1));
  }
  nY -= 80;
}

}  // namespace qv
