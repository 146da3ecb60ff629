/*
 * Draws the contact or additional information section and creates its text fields. The form code
 * selects two boxes or one, and with that how many positions and slots are used up, so both
 * functions must get the same code or the following sections lose their numbering.
 */
#include "forms/sections/SekcjaInformacjeUzupelniajace.h"

#include <string>

#include "forms/sections/PomocSekcji.h"

namespace qv {

using namespace sekcje;

namespace {

// Both rectangles share y and the height of 50; only their horizontal extent differs.
NowePole Tekstowe(double x, double y, double szerokosc, double xRamki, double szerokoscRamki) {
  NowePole p;
  p.pos = {x, y};
  p.size = {szerokosc, 50};
  p._pos = {xRamki, y};
  p._size = {szerokoscRamki, 50};
  p.typ = TypPola::Tekst;
  p.dl = 400;
  return p;
}

}  // namespace

void FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                                              std::string_view cFormularz) {
  const std::string litera = Litera(cSekcja);
  if (ZeznanieGlowne(cFormularz)) {
    oF.Tekst({175, nY - 55}, 1745, 56, litera + ". Dane kontaktowe");
    oF.Tekst({235, nY - 85}, 1745, 36,
             "Możesz podać telefon lub e-mail, które ułatwią urzędowi skarbowemu kontakt z Tobą w sprawie tego "
             "formularza.");
    nY -= 85;
    Ramka(oF, 165, nY - 80, 885, 80, Nr(nPoz) + ". Telefon");
    ++nPoz;
    Ramka(oF, 1050, nY - 80, 880, 80, Nr(nPoz) + ". E-Mail");
    ++nPoz;
  } else {
    oF.Tekst({175, nY - 55}, 1745, 56, litera + ". INFORMACJE UZUPEŁNIAJĄCE");
    // The note names the position of the box below it, so the text must be built before nPoz
    // advances.
    oF.Tekst({235, nY - 85}, 1745, 36,
             "W poz. " + Nr(nPoz) +
                 " można podać dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail).");
    nY -= 85;
    Ramka(oF, 235, nY - 80, 1695, 80, Nr(nPoz) + ". Informacje dodatkowe");
    ++nPoz;
  }
  // Both branches leave nY at the top of the box row, so this one step closes the section for
  // either.
  nY -= 80;
}

void FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz) {
  nY -= 85;
  if (ZeznanieGlowne(cFormularz)) {
    // The boxes meet at 1050. The first field ends at 185 + 855 = 1040 and the second at 1070 +
    // 850 = 1920, each 10 short of its box's right edge and 7 above the lower one.
    Dodaj(oF, nPole, Tekstowe(185, nY - 73, 855, 175, 865));
    Dodaj(oF, nPole, Tekstowe(1070, nY - 73, 850, 1060, 860));
  } else {
    // 78 below the top, so that a full line of text stays under the box's caption.
    Dodaj(oF, nPole, Tekstowe(255, nY - 78, 1655, 245, 1675));
  }
  nY -= 80;
}

}  // namespace qv
