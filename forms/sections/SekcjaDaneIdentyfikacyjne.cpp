/*
 * Draws the identification and address rows and creates their input fields from the same tables,
 * so a box and its field take their x and width from one entry. The drawing functions advance nPoz
 * and the field functions nPole, while both lower nY by the same total. A drawing and its field
 * function must therefore start from the same nY and get the same form code, or the fields land
 * outside their boxes.
 */
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"

#include <span>

#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/PomocSekcji.h"

namespace qv {

using namespace sekcje;

namespace {

// One box of a row, in the full-width layout; the indented layout moves the first box of a
// row 70 to the right and makes it 70 narrower.
struct Komorka {
  // Starts with its own dot, because the position number is put directly in front: number 5 gives
  // "5. Nazwisko".
  const char* podpis;
  double x;
  double szerokosc;
  TypPola typ;
  int dl;
  bool kraj = false;  // picked from the list of countries
};

// In each of these tables a box ends where the next begins and the last ends at 1930: here 165 +
// 670 = 835, 835 + 600 = 1435, 1435 + 495 = 1930. Changing one width means moving its neighbours.
// The order of entries is also the order of position numbers and field slots.
constexpr Komorka kIdentyfikacja[] = {
    {". Nazwisko", 165, 670, TypPola::Tekst, 40},
    {". Pierwsze imię", 835, 600, TypPola::Tekst, 40},
    // The date field sets its own length (8); 100 is what the builders pass.
    {". Data urodzenia (dzień-miesiąc-rok)", 1435, 495, TypPola::DataDzienna, 100},
};
constexpr Komorka kAdres1[] = {
    {". Kraj", 165, 520, TypPola::Tekst, 50, true},
    {". Województwo", 685, 625, TypPola::Tekst, 50},
    {". Powiat", 1310, 620, TypPola::Tekst, 50},
};
constexpr Komorka kAdres2[] = {
    {". Gmina", 165, 535, TypPola::Tekst, 50},
    {". Ulica", 700, 830, TypPola::Tekst, 50},
    {". Nr domu", 1530, 200, TypPola::Tekst, 50},
    {". Nr lokalu", 1730, 200, TypPola::Tekst, 50},
};
constexpr Komorka kAdres3[] = {
    {". Miejscowość", 165, 1185, TypPola::Tekst, 50},
    {". Kod pocztowy", 1350, 580, TypPola::Tekst, 7},
};

// This list and the next share no code, so the layout depends on the function called: "PIT-36L" is
// full width in the short identification row but indented in the full block.
bool PelnaSzerokoscKrotko(std::string_view kod) { return JedenZ(kod, {"PIT/O", "PIT/B", "PIT-36L"}); }
bool PelnaSzerokoscAdresu(std::string_view kod) { return JedenZ(kod, {"PIT-36", "PIT-37", "PIT-38", "PIT-28"}); }

// Works on a copy, so the tables stay in full-width coordinates. Moving x and width by the same 70
// keeps the right edge: surname 165 + 670 becomes 235 + 600, both ending at 835.
Komorka WUkladzie(Komorka k, bool pierwsza, bool pelnaSzerokosc) {
  if (pierwsza && !pelnaSzerokosc) {
    k.x += 70;
    k.szerokosc -= 70;
  }
  return k;
}

// A row of boxes whose lower edge is nY (already lowered by the caller).
void RysujWiersz(Formularz& oF, double nY, int& nPoz, std::span<const Komorka> wiersz, bool pelnaSzerokosc) {
  for (std::size_t i = 0; i < wiersz.size(); ++i) {
    const Komorka k = WUkladzie(wiersz[i], i == 0, pelnaSzerokosc);
    Ramka(oF, k.x, nY, k.szerokosc, 80, Nr(nPoz) + k.podpis);
    ++nPoz;
  }
}

// The fields of a row whose lower edge is `dol`.
void PolaWiersza(Formularz& oF, double dol, int& nPole, std::span<const Komorka> wiersz, bool pelnaSzerokosc,
                 bool lEdytowalne) {
  for (std::size_t i = 0; i < wiersz.size(); ++i) {
    const Komorka k = WUkladzie(wiersz[i], i == 0, pelnaSzerokosc);
    CPole& pole = Dodaj(oF, nPole, WRamce(k.x, dol, k.szerokosc, k.typ, k.dl, lEdytowalne));
    // The field is already in the page; PoleKraju works on it through the reference Dodaj
    // returned.
    if (k.kraj) PoleKraju(pole);
  }
}

void RysujIdentyfikacje(Formularz& oF, double& nY, int& nPoz, bool pelnaSzerokosc) {
  nY -= 80;
  RysujWiersz(oF, nY, nPoz, kIdentyfikacja, pelnaSzerokosc);
}

void PolaIdentyfikacji(Formularz& oF, double& nY, int& nPole, bool pelnaSzerokosc, bool lEdytowalne) {
  // The 75 here and the 5 below add up to the 80 that the drawing takes in one step. From nY 1000
  // the row edge passed on is 925 - 5 = 920, the same edge RysujIdentyfikacje draws at.
  nY -= 75;
  PolaWiersza(oF, nY - 5, nPole, kIdentyfikacja, pelnaSzerokosc, lEdytowalne);
  nY -= 5;
}

}  // namespace

void FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(Formularz& oF, double& nY, int& nPoz, std::string_view cFormularz) {
  RysujIdentyfikacje(oF, nY, nPoz, PelnaSzerokoscKrotko(cFormularz));
}

void FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(Formularz& oF, double& nY, int& nPole,
                                                     std::string_view cFormularz, bool lEdytowalne) {
  PolaIdentyfikacji(oF, nY, nPole, PelnaSzerokoscKrotko(cFormularz), lEdytowalne);
}

void FORMULARZWYSWIETLDANEADRESOWE(Formularz& oF, double& nY, int& nPoz, std::string_view cFormularz) {
  const bool pelna = PelnaSzerokoscAdresu(cFormularz);
  nY -= 80;
  RysujWiersz(oF, nY, nPoz, kAdres1, pelna);
  nY -= 80;
  RysujWiersz(oF, nY, nPoz, kAdres2, pelna);
  nY -= 80;
  RysujWiersz(oF, nY, nPoz, kAdres3, pelna);
}

void FORMULARZDODAJPOLADANYCHADRESOWYCH(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz,
                                        bool lEdytowalne) {
  const bool pelna = PelnaSzerokoscAdresu(cFormularz);
  // After this first 75 nY stays 5 above each row's edge, which is why every call passes nY - 5.
  // From 1000 the edges are 920, 840 and 760, and the final 5 brings nY to 760, as in the drawing.
  nY -= 75;
  PolaWiersza(oF, nY - 5, nPole, kAdres1, pelna, lEdytowalne);
  nY -= 80;
  PolaWiersza(oF, nY - 5, nPole, kAdres2, pelna, lEdytowalne);
  nY -= 80;
  PolaWiersza(oF, nY - 5, nPole, kAdres3, pelna, lEdytowalne);
  nY -= 5;
}

void FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(Formularz& oF, double& nY, int& nPoz, std::string_view cFormularz) {
  // The identification row uses the address list here, not the short row's list, so that all four
  // rows share one left edge. The address block then continues from the lowered nY and the
  // advanced nPoz.
  RysujIdentyfikacje(oF, nY, nPoz, PelnaSzerokoscAdresu(cFormularz));
  FORMULARZWYSWIETLDANEADRESOWE(oF, nY, nPoz, cFormularz);
}

void FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz,
                                               bool lEdytowalne) {
  PolaIdentyfikacji(oF, nY, nPole, PelnaSzerokoscAdresu(cFormularz), lEdytowalne);
  FORMULARZDODAJPOLADANYCHADRESOWYCH(oF, nY, nPole, cFormularz, lEdytowalne);
}

}  // namespace qv
