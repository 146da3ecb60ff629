/*
 * Builds the block that names the tax office, the purpose of filing and the kind of correction,
 * once as printed frames and texts and once as fields to fill in. The drawing function takes its
 * wording from SlowaDla; the field function needs none of it. Both walk down from the same nY
 * through title, office row and purpose row, and both choose the layout by the PIT-37 test and
 * UrzadOdLewej. They share no geometry constants, so a frame moved in one function needs the
 * matching field moved in the other.
 */
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"

#include <string>

#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/PomocSekcji.h"

namespace qv {

using namespace sekcje;

namespace {

// Holds one form's wording. The title follows the section letter, and urzad, cel and rodzaj follow
// a position number, which is why these four begin with a full stop; the option texts carry their
// own "1." and "2.". The members only point at string literals, so returning the struct by value
// leaves nothing dangling.
struct Slowa {
  const char* tytul;
  const char* urzad;
  const char* cel;
  const char* cel1;
  const char* cel2;
  const char* rodzaj;
  const char* rodzaj1;
  const char* rodzaj2;
};

constexpr const char* kCel = ". Cel złożenia formularza (zaznaczyć właściwy kwadrat):";
constexpr const char* kRodzaj = ". Rodzaj korekty (zaznaczyć właściwy kwadrat):";

// The footnote markers at the ends of the texts differ by form; the section draws only them.
Slowa SlowaDla(std::string_view kod) {
  // The last text breaks off in mid-phrase on purpose: the drawing function adds "opodatkowania
  // 3)" as a third line for PIT-37. Change the two together.
  if (kod == "PIT-37")
    return {". Urząd skarbowy oraz cel złożenia zeznania",
            ". Urząd skarbowy właściwy według miejsca zamieszkania w dniu składania zeznania 1)",
            ". Składasz (zaznacz właściwy kwadrat):",
            "1. zeznanie",
            "2. korektę zeznania",
            ". Rodzaj korekty (zaznacz właściwy kwadrat):",
            "1. korekta zeznania 2)",
            "2. korekta zeznania składana w postępowaniu podatkowym dotyczącym unikania"};
  if (kod == "PIT-28")
    return {". Miejsce i cel składania zeznania",
            ". Urząd, do którego jest adresowane zeznanie 1)",
            kCel,
            "1. złożenie zeznania",
            "2. korekta zeznania",
            kRodzaj,
            "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 2)",
            "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej 3)"};
  if (JedenZ(kod, {"PIT-36", "PIT-36L", "PIT-38"}))
    return {". Miejsce i cel składania zeznania",
            ". Urząd, do którego jest adresowane zeznanie",
            kCel,
            "1. złożenie zeznania",
            "2. korekta zeznania",
            kRodzaj,
            "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 1)",
            "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej 2)"};
  if (kod == "DSF-1")
    return {". MIEJSCE I CEL SKŁADANIA DEKLARACJI",
            ". Urząd skarbowy, do którego jest adresowana deklaracja",
            kCel,
            "1. złożenie zeznania",
            "2. korekta zeznania",
            kRodzaj,
            "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 3)",
            "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej 4)"};
  // An empty code, the default argument of both public functions, also ends up here.
  return {". MIEJSCE I CEL SKŁADANIA ZEZNANIA",
          ". Urząd, do którego jest adresowane zeznanie",
          kCel,
          "1. złożenie zeznania",
          "2. korekta zeznania",
          kRodzaj,
          "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 1)",
          "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej 2)"};
}

// Asked by both public functions, so frame and field move together: the office frame starts at x
// 165 with its field at 185, or at 235 with the field at 255.
bool UrzadOdLewej(std::string_view kod) { return ZeznanieGlowne(kod); }

// The first pair of arguments is the box itself, the second the larger rectangle around it.
// Without tresc the box starts with empty content.
NowePole Ptaszek(ParaFormy pos, ParaFormy size, ParaFormy _pos, ParaFormy _size, std::string tresc = {}) {
  NowePole p;
  p.pos = pos;
  p.size = size;
  p._pos = _pos;
  p._size = _size;
  p.typ = TypPola::Ptaszek;
  p.tresc = std::move(tresc);
  return p;
}

}  // namespace

// From nY 1000 a PIT-37 section ends at 1000 - 80 - 80 - 170 = 670, any other at 1000 - 60 - 80 -
// 170 = 690. The field function has to subtract the same steps, or the sections below it slip out
// of their frames.
void FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(Formularz& oF, double& nY, int& nPoz, std::string_view cSekcja,
                                          std::string_view cFormularz) {
  const bool pit37 = cFormularz == "PIT-37";
  const bool odLewej = UrzadOdLewej(cFormularz);
  const Slowa s = SlowaDla(cFormularz);
  const double gora = nY;

  oF.Tekst({175, gora - (pit37 ? 70 : 60)}, 1745, 56, Litera(cSekcja) + s.tytul);
  nY = gora - (pit37 ? 80 : 60);  // T, the top of the office row

  // Start and width change together so that the right edge stays put: 165 + 1765 and 235 + 1695
  // both give 1930.
  Ramka(oF, odLewej ? 165 : 235, nY - 80, odLewej ? 1765 : 1695, 80, Nr(nPoz) + s.urzad);
  ++nPoz;
  nY -= 80;  // R, the top of the purpose row
  const double R = nY;

  Ramka(oF, odLewej ? 165 : 235, R - 170, odLewej ? 800 : 730, 170, Nr(nPoz) + s.cel);
  ++nPoz;
  // The option texts stand beside the fields made later: two stacked lines for the two PIT-37 tick
  // boxes, two texts on one line for the single choice field of the other forms.
  if (pit37) {
    oF.Tekst({270, R - 75}, 0, 36, s.cel1);
    oF.Tekst({270, R - 125}, 0, 36, s.cel2);
  } else {
    oF.Tekst({300, R - 75}, 0, 36, s.cel1);
    oF.Tekst({600, R - 75}, 0, 36, s.cel2);
  }

  // The caption is put together before nPoz moves on. Entering with 5, the office gets 5, the
  // purpose 6 and the kind of correction 7, and the caller goes on with 8.
  const std::string podpisRodzaju = Nr(nPoz) + s.rodzaj;
  ++nPoz;
  // Again a fixed right edge: 885 + 1045 and 935 + 995 are both 1930.
  Ramka(oF, pit37 ? 885 : 935, R - 170, pit37 ? 1045 : 995, 170, podpisRodzaju);
  const double xOpcji = pit37 ? 950 : 1000;
  oF.Tekst({xOpcji, R - 75}, 0, 36, s.rodzaj1);
  oF.Tekst({xOpcji, R - 125}, 0, 36, s.rodzaj2);
  // The option's second line a caption's pitch below its first.
  if (pit37) oF.Tekst({xOpcji, R - 125 - kOdstepPodpisu}, 0, 36, "   opodatkowania 3)");

  nY -= 170;
}

void FormularzDodajPolaDanychMiejsceICelSkladania(Formularz& oF, double& nY, int& nPole, std::string_view cFormularz) {
  const bool pit37 = cFormularz == "PIT-37";
  nY -= pit37 ? 80 : 60;
  const double T = nY;

  NowePole urzad;
  if (UrzadOdLewej(cFormularz)) {
    urzad.pos = {185, T - 75};
    urzad.size = {1735, 50};
    urzad._pos = {175, T - 75};
    urzad._size = {1755, 50};
  } else {
    urzad.pos = {255, T - 75};
    urzad.size = {1655, 50};
    urzad._pos = {245, T - 75};
    urzad._size = {1675, 50};
  }
  urzad.typ = TypPola::Tekst;
  urzad.dl = 200;
  // PoleUrzedu works on the field that Dodaj has just put on the page, so the field has to be
  // created first.
  PoleUrzedu(Dodaj(oF, nPole, urzad));
  nY -= 80;
  const double R = nY;

  if (pit37) {
    // The purpose takes two slots here and one in the other layout. Counted from the office field,
    // the kind-of-correction boxes are therefore at +3 and +4 for PIT-37 but at +2 and +3
    // elsewhere; code that addresses them by slot must tell the two apart.
    Dodaj(oF, nPole, Ptaszek({230, R - 60}, {260, 20}, {175, R - 75}, {700, 50}, "1"));
    Dodaj(oF, nPole, Ptaszek({230, R - 110}, {260, 20}, {175, R - 165}, {700, 80}));
    Dodaj(oF, nPole, Ptaszek({910, R - 60}, {20, 20}, {890, R - 75}, {1030, 50}));
    Dodaj(oF, nPole, Ptaszek({910, R - 110}, {20, 20}, {890, R - 165}, {1030, 80}));
  } else {
    NowePole cel;
    cel.pos = {270, R - 63};
    cel.size = {300, 20};
    cel._pos = {245, R - 75};
    cel._size = {680, 50};
    // One field stands for both purposes; its starting content "1" selects the first, the return
    // itself.
    cel.typ = TypPola::Wybor;
    cel.dl = 2;
    cel.tresc = "1";
    Dodaj(oF, nPole, cel);
    Dodaj(oF, nPole, Ptaszek({960, R - 63}, {20, 20}, {940, R - 75}, {980, 50}));
    Dodaj(oF, nPole, Ptaszek({960, R - 113}, {20, 20}, {940, R - 165}, {980, 80}));
  }

  nY -= 170;
}

}  // namespace qv
