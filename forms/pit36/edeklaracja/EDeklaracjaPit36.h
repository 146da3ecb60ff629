#pragma once
// The PIT-36 e-declaration: the document of the tax authority's PIT-36 schema
// built from the PIT-36 form data of one filer, with the attachments each built by its own
// form module, in the schema's fixed sequence.
//
// FormularzDane::StworzEDeklaracje makes it through the module table under the class name
// "EDeklaracjaPit36" (PIT-36's module row) and builds it whole. Headless.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/pit36/oblicz/PozycjePit36.h"

namespace qv {

class FormularzDane;

class EDeklaracjaPit36 : public EDeklaracjaZeznania {
 public:
  explicit EDeklaracjaPit36(FormularzDane& fd);

  EDeklaracja& Stworz() override;

  // The summary texts are positions 301 (always), 434 and 436 (only when above 0).

 private:
  void Strona1IC();
  void SekcjaD();
  void DochodyIPodstawa();
  void Zaliczki();
  void Zobowiazanie();
  void Zalaczniki(const std::vector<int>& osoby);
  void InformacjeOZalacznikach(const std::vector<int>& osoby);
};

// The description of the PIT-36 document, which its module row holds.
const OpisZeznania& OpisZeznaniaPit36();

}  // namespace qv
