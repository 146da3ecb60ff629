#pragma once
// The working values of one run of the PIT/O calculation, shared by its steps (identification
// and part B in ObliczPitO.cpp, part C and the child rows in ObliczPitOCzescC.cpp): the one
// calculation context of the copy, and what only PIT/O's steps hand each other beside it.

#include <string>
#include <vector>

#include "forms/sections/dane/KontekstObliczenia.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

struct KontekstPitO {
  KontekstObliczenia& obl;  // the copy, its set, the position just changed, its filer
  FormularzDane* glowny;    // the main return, once it is found
  bool obieOsoby;           // the set holds two persons
  bool kolumnaMalzonka;     // joint return: the spouse column is computed
  std::string kod;          // the main return's code
  std::vector<FormularzDane*> inne;   // the filer's copy 1 of each other main return
  std::vector<FormularzDane*> kopie;  // copy 1 only: the copies its children take, itself first
};

// A deduction as it leaves a row for the totals and the running limits: a negative entry
// (the amount fields accept a sign) deducts nothing rather than adding to the income or tax.
Liczba Odliczenie(const FormularzDane& fd, int pozycja);

// Steps 14 to 25: the tax left for part C, the child rows of the copies that hold children,
// positions 48 to 58.
void ObliczCzescCPitO(KontekstPitO& k);

// The copies whose child rows copy 1 fills: those the set's children take, 8 a copy, and
// copy 1 always. The copies are numbered 1 to n without a gap (the set renumbers them when
// one goes), so these are copies 1 to KopiiZDziecmi.
int KopiiZDziecmi(const FormularzZestawienie& z);

// A value typed into a child row (who the child is, or a parent's months) goes into the set's
// children, which the rows are filled from: a row past the last child adds one, in the first
// free row. Copy 1 is computed again when a later copy's row was typed into.
void WpisWWierszuDziecka(KontekstPitO& k);

// A later copy beyond those empties its own child rows: copy 1 then touches only the copies
// that hold children, not every copy each time it is computed.
void WierszeDzieciDalszejKopii(KontekstPitO& k);

}  // namespace qv
