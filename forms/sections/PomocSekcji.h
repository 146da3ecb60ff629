#pragma once
// What the shared sections have in common: the position label, the trimmed section letter,
// the exact comparison of a form code with a section's list, and storing a new field into
// the page's slot `nPole` (the page's slots are made with the page; a slot outside them is
// the page builder's fault and raises a run-time error, it never grows the page).
//
// Internal to forms/sections: the page modules call the section functions, not these.

#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "platform/core/Liczba.h"

namespace qv::sekcje {

// A position number as the labels and notes write it: plain digits, no blanks.
std::string Nr(int n);
// The section letter without surrounding blanks.
std::string Litera(std::string_view cSekcja);
// True when the form code equals one of the codes exactly (same case, same length).
bool JedenZ(std::string_view cFormularz, std::initializer_list<std::string_view> kody);

// The codes that print their sections in sentence case with boxes from x 165.
inline bool ZeznanieGlowne(std::string_view cFormularz) {
  return JedenZ(cFormularz, {"PIT-28", "PIT-36", "PIT-36L", "PIT-37", "PIT-38"});
}

// A position box of a row whose lower edge is `y`: the frame and its label.
inline void Ramka(Formularz& oF, double x, double y, double szerokosc, double wysokosc, std::string_view podpis) {
  oF.FPole({x, y}, {szerokosc, wysokosc}, podpis);
}

// One field of a section as the page builders create it; the later constructor arguments
// keep the field's defaults.
struct NowePole {
  ParaFormy pos, size;    // value area
  ParaFormy _pos, _size;  // outer rectangle
  TypPola typ = TypPola::Tekst;
  Liczba dl = 1;
  bool pola = false;
  bool editable = true;
  std::string tresc;
};

// Stores the field at slot nPole of the page, advances nPole and gives the field back.
CPole& Dodaj(Formularz& oF, int& nPole, const NowePole& p);

// A boxed value in a box at x, `szerokosc` wide, on a row whose lower edge is `dol`: value
// area {x + 20, dol + 5} {w - 40, 50}, outer rectangle {x + 10, dol + 5} {w - 20, 50}.
NowePole WRamce(double x, double dol, double szerokosc, TypPola typ, Liczba dl, bool editable = true);

// The field in slot n of the page; an empty slot is the caller's fault (run-time error).
CPole& PoleStrony(Formularz& oF, int n);

}  // namespace qv::sekcje
