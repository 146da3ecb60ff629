#pragma once
// The steps of the PIT-36 calculation, shared by its source files: who the return is for, and
// the runs of the calculation in their order. Not part of the module's interface.

#include <array>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

struct KontekstPit36 {
  FormularzDane& fd;
  FormularzZestawienie& z;
  int nPoz;
  int nSub;
  int nKto;        // the filer: 1 taxpayer, 2 spouse
  int nDrugi;      // 3 - the filer
  int nMalz;       // the joint spouse: the other person in a joint return, else 0
  int nOsob;       // persons of the return: 2 in a joint return, else 1
  int nPodatnik;   // the row of the personal data that holds the tax office
  bool naEkranie;  // the return is the form on screen
  bool odswiezDrzewo = false;  // the calculation changed which forms the set holds

  // The person of column c (1 or 2) of the income table.
  int Osoba(int kolumna) const { return kolumna == 1 ? nKto : nDrugi; }
};

// Section by section, in the order ObliczFormularzDanePIT36 runs them.
void ObliczDochodyPit36(KontekstPit36& k);       // cost limits, PIT/Z boxes, section D, income table
void ObliczPodatekPit36(KontekstPit36& k);       // PIT/M, losses, deductions, base and tax
void ObliczRozliczeniePit36(KontekstPit36& k);   // advances, child relief, settlement, counts

}  // namespace qv
