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

struct KontekstPitO {
  KontekstObliczenia& obl;  // the copy, its set, the position just changed, its filer
  FormularzDane* glowny;    // the main return, once it is found
  bool obieOsoby;           // the set holds two persons
  bool kolumnaMalzonka;     // joint return: the spouse column is computed
  std::string kod;          // the main return's code
  std::vector<FormularzDane*> inne;   // the filer's copy 1 of each other main return
  std::vector<FormularzDane*> kopie;  // the copies of this return, this one included
};

// A deduction as it leaves a row for the totals and the running limits: a negative entry
// (the amount fields accept a sign) deducts nothing rather than adding to the income or tax.
Liczba Odliczenie(const FormularzDane& fd, int pozycja);

// Steps 14 to 25: the tax left for part C, the child rows of every copy, positions 48 to 58.
void ObliczCzescCPitO(KontekstPitO& k);

}  // namespace qv
