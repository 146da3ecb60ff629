#pragma once
// The taxpayer-identifier sections.
//
// Every shared section is a pair of plain functions: the drawing function paints the
// section's printed layout on every paint and print of the page, the field function creates
// its fields once, while the page builder fills the page's slots. Both take the page first and
// the upper edge of the free band `nY` second (form units, y upward; the section leaves `nY`
// at its own lower edge), then the running position number `nPoz` (drawing) or the running
// field slot `nPole` (fields). A page's drawing function and its builder call the same
// sections in the same order from the same `nY`, so the fields fall into the drawn boxes.
//
// One identifier is three consecutive fields: the strike-out choice between NIP and PESEL
// ("0" or anything numerically 0: NIP, else PESEL), the NIP and the PESEL on the same spot,
// only the chosen one shown (the other hidden, kind -2). In the form data they are sub-fields
// 1, 2 and 3 of the person's identifier position.

#include <string_view>

#include "forms/engine/strona/Formularz.h"

namespace qv {

// {x, width} of an identifier box.
struct PozycjaNipPesel {
  double x = 165;
  double szerokosc = 1100;
};

inline constexpr std::string_view kUwagaNipPesel = "niepotrzebne skreślić";
inline constexpr std::string_view kOpisNIP = "Identyfikator podatkowy NIP";

// One identifier box, 80 high, without a label (the choice field writes the caption).
void FORMULARZWYSWIETLNIPPESEL(Formularz& oF, double& nY, int& nPoz, PozycjaNipPesel aPozycja = {});
// The three fields of one identifier: choice, NIP, PESEL. `nNr` is the position number in the
// caption, `cKogo` the owner ("podatnika", "małżonka" ...); an empty note leaves it out.
void FORMULARZDODAJPOLADANYCHNIPPESEL(Formularz& oF, double& nY, int& nPole, bool lEdytowalne, int nNr,
                                      std::string_view cKogo, PozycjaNipPesel aPozycja = {},
                                      std::string_view cUwaga = kUwagaNipPesel,
                                      std::string_view cOpisNIP = kOpisNIP);
// Shows the field the choice at slot nPole asks for (and writes the choice as "0" or "1").
void UZUPELNIJFORMULARZNIPPESEL(Formularz& oF, int nPole);
// The same after field nAktPole of the page changed; when that was the choice, the field
// now shown is redrawn.
void ZMIANAFORMULARZNIPPESEL(Formularz& oF, int nPole, int nAktPole);

// Taxpayer only: the identifier at slot 1.
void FORMULARZWYSWIETLNIPPESEL_1(Formularz& oF, double& nY, int& nPoz);
void FORMULARZDODAJPOLADANYCHNIPPESEL_1(Formularz& oF, double& nY, int& nPole);
void ZMIANAFORMULARZNIPPESEL_1(Formularz& oF, int nAktPole);
void UZUPELNIJFORMULARZNIPPESEL_1(Formularz& oF);

// Taxpayer and spouse, one under the other: identifiers at slots 1 and 4.
void FORMULARZWYSWIETLNIPPESEL_2(Formularz& oF, double& nY, int& nPoz);
void FORMULARZDODAJPOLADANYCHNIPPESEL_2(Formularz& oF, double& nY, int& nPole, bool lEdytowalneMalzonka = true,
                                        std::string_view cOpisNIP = kOpisNIP);
void ZMIANAFORMULARZNIPPESEL_2(Formularz& oF, int nAktPole);
void UZUPELNIJFORMULARZNIPPESEL_2(Formularz& oF);

// Taxpayer and spouse side by side on one row (attachments); they use the _2 change and fill.
void FORMULARZWYSWIETLNIPPESEL_2_ZAL(Formularz& oF, double& nY, int& nPoz);
void FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(Formularz& oF, double& nY, int& nPole, bool lEdytowalneMalzonka = true);

// Two subjects, one under the other: identifiers at slots 1 and 4.
void FORMULARZWYSWIETLNIPPESEL_2PODMIOTY(Formularz& oF, double& nY, int& nPoz);
void FORMULARZDODAJPOLADANYCHNIPPESEL_2PODMIOTY(Formularz& oF, double& nY, int& nPole,
                                                bool lEdytowalnePodmiotu2 = true);
void ZMIANAFORMULARZNIPPESEL_2PODMIOTY(Formularz& oF, int nAktPole);
void UZUPELNIJFORMULARZNIPPESEL_2PODMIOTY(Formularz& oF);

}  // namespace qv
