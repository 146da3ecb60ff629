#pragma once
// The DSF-1 e-declaration: DSF-1 is filed on its own, so its document is a whole one of the
// DSF-1 schema: the header, the filer as "Składający", the kind of
// correction and the levy (P_7, P_20 to P_27), the instruction element and, for a correction
// with a justification, the ORD-ZU attachment after it (prefix "zzu"), as the other returns
// attach theirs.
//
// FormularzDane::StworzEDeklaracje makes it through DSF-1's module row under the class name
// "EDeklaracjaDsf1" and builds it whole. The tax authority's DSF-1 schema is not among the
// official files the program has, so the document is built but cannot be checked against it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class FormularzDane;

class EDeklaracjaDsf1 : public EDeklaracjaZeznania {
 public:
  // The filer's Polish address is written without the post office.
  explicit EDeklaracjaDsf1(FormularzDane& fd);

  EDeklaracja& Stworz() override;

  // The summary texts are the levy (25) and the levy due (27, only when above 0); DSF-1 has
  // no overpayment.
};

// The description of the DSF-1 document, which its module row holds.
const OpisZeznania& OpisZeznaniaDsf1();

}  // namespace qv
