#pragma once
// The PIT-38 e-declaration: the document of the tax authority's PIT-38 schema
// built from the PIT-38 form data of one filer, with the filer's PIT/ZG copies of PIT-38
// (each built by the PIT/ZG module, under the prefix "zg38") and the ORD-ZU of a correction.
//
// FormularzDane::StworzEDeklaracje makes it through PIT-38's module row under the class name
// "EDeklaracjaPit38" and builds it whole; the row makes none while a rate of the return keeps
// it from being right (BrakiStawekPit38).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class FormularzDane;

class EDeklaracjaPit38 : public EDeklaracjaZeznania {
 public:
  // The filer's Polish address is written without the post office.
  explicit EDeklaracjaPit38(FormularzDane& fd);

  EDeklaracja& Stworz() override;

  // The summary texts are positions 51 and 52, only when above 0; PIT-38's preview shows no
  // computed tax.

 private:
  void DodajPozycjePit38();
};

// The description of the PIT-38 document, which its module row holds.
const OpisZeznania& OpisZeznaniaPit38();

// The e-declaration of PIT-38's module row: none, with a notice naming why, while a rate keeps
// the document from being right.
std::shared_ptr<EDeklaracjaPit38> StworzEDeklaracjePit38(FormularzDane& fd);

}  // namespace qv
