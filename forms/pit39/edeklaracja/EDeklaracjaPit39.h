#pragma once
// The PIT-39 e-declaration: the whole document of the PIT-39 schema: the header,
// the filer as "Podatnik", the positions of sections A and C to J, the instruction
// element, then the filer's PIT/ZG copies of PIT-39 (prefix "zg39") and, for a correction
// with a justification, the ORD-ZU (prefix "zzu").
//
// FormularzDane::StworzEDeklaracje makes it through PIT-39's module row under the class name
// "EDeklaracjaPit39". The tax authority's PIT-39 schema is not among the official files the
// program has, so the document is built but cannot be checked against it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class FormularzDane;

class EDeklaracjaPit39 : public EDeklaracjaZeznania {
 public:
  // The filer's Polish address is written without the post office.
  explicit EDeklaracjaPit39(FormularzDane& fd);

  EDeklaracja& Stworz() override;

  // PIT-39's preview shows no computed tax (cWyliczonyPodatek stays unset).

 private:
  void DodajPozycjePit39();
  // A text the schema holds to `dlugosc` characters: a longer one is a remark and is not
  // written, so that the document never carries a text its schema refuses.
  void DodajTekstOgraniczony(int pozycja, std::size_t dlugosc);
  void UwagaODlugosci(int pozycja, std::size_t dlugosc);
};

// The description of the PIT-39 document, which its module row holds.
const OpisZeznania& OpisZeznaniaPit39();

}  // namespace qv
