/*
 * Draws the box for a NIP or PESEL number and manages the three fields that share it: a choice and
 * the two numbers it switches between. The general functions handle one identifier at a given
 * place and slot; the suffixed ones combine them for one person, two persons in a column or a row,
 * or two subjects. After the fields are created, the fill function has to run to hide the number
 * not chosen, and the change function repeats that after edits. The suffixed fill and change
 * functions assume slots 1 and 4, so the identifiers must be the first fields of their page.
 */
#include "forms/sections/SekcjaNipPesel.h"

#include <string>
#include <vector>

#include "forms/sections/PomocSekcji.h"
#include "platform/core/Liczba.h"

namespace qv {

using namespace sekcje;

// nPoz is only counted here, not printed: the number in the caption comes from nNr of the field
// function, and the caller has to keep the two in step.
void FORMULARZWYSWIETLNIPPESEL(Formularz& oF, double& nY, int& nPoz, PozycjaNipPesel aPozycja) {
  nY -= 80;
  Ramka(oF, aPozycja.x, nY, aPozycja.szerokosc, 80, "");
  ++nPoz;
}

void FORMULARZDODAJPOLADANYCHNIPPESEL(Formularz& oF, double& nY, int& nPole, bool lEdytowalne, int nNr,
                                      std::string_view cKogo, PozycjaNipPesel aPozycja, std::string_view cUwaga,
                                      std::string_view cOpisNIP) {
  const double x = aPozycja.x, w = aPozycja.szerokosc;
  // Together with the 5 at the end this makes the 80 of the frame. From nY 1000, dol is 920, the
  // frame's lower edge, and nY also ends at 920.
  nY -= 75;
  const double dol = nY - 5;

  NowePole wybor;
  wybor.pos = {x + 10, dol + 45};
  wybor.size = {w - 40, 36};
  wybor._pos = {x + 5, dol + 55};
  wybor._size = {w - 20, 19};
  wybor.typ = TypPola::NiepotrzebneSkreslic;
  wybor.editable = lEdytowalne;
  CPole& pole = Dodaj(oF, nPole, wybor);
  const std::string wlasciciel =
      cUwaga.empty() ? " " + std::string(cKogo) : " (" + std::string(cUwaga) + ") " + std::string(cKogo);
  // Joined with the defaults, the pieces read "1. Identyfikator podatkowy NIP / numer PESEL
  // (niepotrzebne skreślić) podatnika". The two names are separate pieces so that one can be
  // struck out without the rest.
  pole.aNiepotrzebneSkreslic =
      std::vector<std::string>{Nr(nNr) + ". ", std::string(cOpisNIP), " / ", "numer PESEL", wlasciciel};

  // The identifier's boxes end under the caption's descenders (its ink reaches down to 45
  // above the box's bottom): a redraw clears the content box and the frame, which would
  // otherwise take the lower part of "podatkowy" with them.
  NowePole nip;
  nip.pos = {x + 20, dol + 5};
  nip.size = {w - 40, 40};
  nip._pos = {x + 10, dol + 3};
  nip._size = {w - 20, 42};
  nip.typ = TypPola::Nip;
  nip.dl = 13;
  nip.pola = true;
  nip.editable = lEdytowalne;
  Dodaj(oF, nPole, nip);

  // A copy of the NIP field, so place and editability are the same. Both start with a visible
  // kind; UZUPELNIJFORMULARZNIPPESEL hides one of them.
  NowePole pesel = nip;
  pesel.typ = TypPola::Pesel;
  pesel.dl = 11;
  Dodaj(oF, nPole, pesel);

  nY -= 5;
}

namespace {
bool WybranyNIP(const CPole& wybor) { return WartoscLiczbowa(wybor.tresc).zero(); }
}  // namespace

// nPole must be the slot of the choice, with NIP and PESEL right behind it. Both kinds are set on
// every call, so repeating it changes nothing more, and the content of the hidden number stays as
// it was.
void UZUPELNIJFORMULARZNIPPESEL(Formularz& oF, int nPole) {
  CPole& wybor = PoleStrony(oF, nPole);
  CPole& nip = PoleStrony(oF, nPole + 1);
  CPole& pesel = PoleStrony(oF, nPole + 2);
  if (WybranyNIP(wybor)) {
    wybor.tresc = "0";
    nip.typ = TypPola::Nip;
    pesel.typ = TypPola::Ukryty;
  } else {
    wybor.tresc = "1";
    nip.typ = TypPola::Ukryty;
    pesel.typ = TypPola::Pesel;
  }
}

void ZMIANAFORMULARZNIPPESEL(Formularz& oF, int nPole, int nAktPole) {
  UZUPELNIJFORMULARZNIPPESEL(oF, nPole);
  // Tested after the fill, when the choice is already "0" or "1": a choice at slot 4 that now asks
  // for PESEL redraws slot 6.
  if (nAktPole == nPole) oF.PrzerysujPole(WybranyNIP(PoleStrony(oF, nPole)) ? nPole + 1 : nPole + 2);
}

// ---- taxpayer only

void FORMULARZWYSWIETLNIPPESEL_1(Formularz& oF, double& nY, int& nPoz) { FORMULARZWYSWIETLNIPPESEL(oF, nY, nPoz); }

void FORMULARZDODAJPOLADANYCHNIPPESEL_1(Formularz& oF, double& nY, int& nPole) {
  FORMULARZDODAJPOLADANYCHNIPPESEL(oF, nY, nPole, true, 1, "podatnika");
}

void ZMIANAFORMULARZNIPPESEL_1(Formularz& oF, int nAktPole) { ZMIANAFORMULARZNIPPESEL(oF, 1, nAktPole); }
void UZUPELNIJFORMULARZNIPPESEL_1(Formularz& oF) { UZUPELNIJFORMULARZNIPPESEL(oF, 1); }

// ---- taxpayer and spouse, one under the other

void FORMULARZWYSWIETLNIPPESEL_2(Formularz& oF, double& nY, int& nPoz) {
  FORMULARZWYSWIETLNIPPESEL(oF, nY, nPoz);
  FORMULARZWYSWIETLNIPPESEL(oF, nY, nPoz);
}

void FORMULARZDODAJPOLADANYCHNIPPESEL_2(Formularz& oF, double& nY, int& nPole, bool lEdytowalneMalzonka,
                                        std::string_view cOpisNIP) {
  // The empty braces stand for the default position. cOpisNIP goes only into the first caption;
  // the second keeps the default wording.
  FORMULARZDODAJPOLADANYCHNIPPESEL(oF, nY, nPole, true, 1, "podatnika", {}, kUwagaNipPesel, cOpisNIP);
  FORMULARZDODAJPOLADANYCHNIPPESEL(oF, nY, nPole, lEdytowalneMalzonka, 2, "małżonka");
}

// Both identifiers are brought up to date whichever field changed, but a redraw follows only for
// the one whose choice is nAktPole.
void ZMIANAFORMULARZNIPPESEL_2(Formularz& oF, int nAktPole) {
  ZMIANAFORMULARZNIPPESEL(oF, 1, nAktPole);
  ZMIANAFORMULARZNIPPESEL(oF, 4, nAktPole);
}

void UZUPELNIJFORMULARZNIPPESEL_2(Formularz& oF) {
  UZUPELNIJFORMULARZNIPPESEL(oF, 1);
  UZUPELNIJFORMULARZNIPPESEL(oF, 4);
}

// ---- taxpayer and spouse side by side

namespace {
// The halves meet without a gap: 165 + 883 = 1048, and 1048 + 882 = 1930.
constexpr PozycjaNipPesel kLewa{165, 883};
constexpr PozycjaNipPesel kPrawa{1048, 882};
constexpr std::string_view kUwagaKrotka = "niepotrz.skreślić";
}  // namespace

void FORMULARZWYSWIETLNIPPESEL_2_ZAL(Formularz& oF, double& nY, int& nPoz) {
  // The left box moves a copy of nY, so the right one starts at the same height and the caller's
  // nY drops by 80 once, while nPoz still grows by 2.
  double nYLewej = nY;
  FORMULARZWYSWIETLNIPPESEL(oF, nYLewej, nPoz, kLewa);
  FORMULARZWYSWIETLNIPPESEL(oF, nY, nPoz, kPrawa);
}

void FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(Formularz& oF, double& nY, int& nPole, bool lEdytowalneMalzonka) {
  double nYLewej = nY;
  FORMULARZDODAJPOLADANYCHNIPPESEL(oF, nYLewej, nPole, true, 1, "podatnika", kLewa, kUwagaKrotka);
  FORMULARZDODAJPOLADANYCHNIPPESEL(oF, nY, nPole, lEdytowalneMalzonka, 2, "małżonka", kPrawa, kUwagaKrotka);
}

// ---- two subjects

void FORMULARZWYSWIETLNIPPESEL_2PODMIOTY(Formularz& oF, double& nY, int& nPoz) {
  FORMULARZWYSWIETLNIPPESEL_2(oF, nY, nPoz);
}

// Each identifier takes three slots, so from slot 1 the choices land on 1 and 4, which lets this
// pair reuse the change and fill of the _2 variant.
void FORMULARZDODAJPOLADANYCHNIPPESEL_2PODMIOTY(Formularz& oF, double& nY, int& nPole, bool lEdytowalnePodmiotu2) {
  FORMULARZDODAJPOLADANYCHNIPPESEL(oF, nY, nPole, true, 1, "podmiotu 1");
  FORMULARZDODAJPOLADANYCHNIPPESEL(oF, nY, nPole, lEdytowalnePodmiotu2, 2, "podmiotu 2");
}

void ZMIANAFORMULARZNIPPESEL_2PODMIOTY(Formularz& oF, int nAktPole) { ZMIANAFORMULARZNIPPESEL_2(oF, nAktPole); }
void UZUPELNIJFORMULARZNIPPESEL_2PODMIOTY(Formularz& oF) { UZUPELNIJFORMULARZNIPPESEL_2(oF); }

}  // namespace qv
