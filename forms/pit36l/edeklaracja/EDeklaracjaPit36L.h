#pragma once
// The PIT-36L e-declaration: the document of the tax authority's PIT-36L schema
// built from the PIT-36L form data of one filer, with the attachments each built by its own
// form module, in the schema's fixed sequence.
//
// FormularzDane::StworzEDeklaracje makes it through the module table under the class name
// "EDeklaracjaPit36L" (PIT-36L's module row) and builds it whole. Headless.

#include <memory>
#include <optional>
#include <string>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"

namespace qv {

class FormularzDane;

class EDeklaracjaPit36L : public EDeklaracjaZeznania {
 public:
  explicit EDeklaracjaPit36L(FormularzDane& fd);

  EDeklaracja& Stworz() override;

 private:
  void CzesciACD();
  void DochodyIPodstawa();
  void Zobowiazanie();
  void InformacjeOZalacznikach();
  void Zalaczniki();
  // One row of part E from position n: revenue, costs, income, loss (negative as 0) and the
  // advance in whole złoty; nothing for a row of zeros, else revenue, income and advance always.
  void WierszDzialalnosci(int n);
};

// The description of the PIT-36L document, which its module row holds.
const OpisZeznania& OpisZeznaniaPit36L();

}  // namespace qv
