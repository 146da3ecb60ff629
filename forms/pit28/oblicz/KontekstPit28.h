#pragma once
// What the two halves of the PIT-28 calculation share within one call.

#include <vector>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

struct KontekstPit28 {
  KontekstPit28(FormularzDane& f, FormularzZestawienie& zz) : fd(f), z(zz) {}
  FormularzDane& fd;
  FormularzZestawienie& z;
  int nPoz = 0;
  int nSub = 1;
  int nKto = 1;       // 1 taxpayer, 2 spouse
  int nInny = 2;      // the other person
  int nKtoUrzad = 1;  // whose personal data keep the tax office
  bool naEkranie = false;
  bool odswiezDrzewo = false;  // the PIT/D moved: the forms tree must be rebuilt
  // The shares of the twelve columns and, as a thirteenth element, of the art. 17 revenue in
  // the revenue of rows 1, 2, 4 and 6: how increases, decreases and earlier years' amounts
  // are apportioned.
  std::vector<Liczba> aUdzialy;
  Liczba nSuma;  // the running sum of section G (131 to 142)
};

// Sections D to G (positions 26 to 142).
void ObliczPrzychodyPit28(KontekstPit28& k);
// Sections G (143) to V: the lump sum, the amounts due, the monthly table, the 1.5 % amount,
// the attachment information and where the PIT/D went.
void ObliczRyczaltPit28(KontekstPit28& k);

}  // namespace qv
