#pragma once
// The PIT-37 e-declaration: the document of the tax authority's PIT-37 schema
// built from the PIT-37 form data of one filer, with its attachments PIT/O, PIT/D with
// PIT-2K, and ORD-ZU, each built by its own form module.
//
// FormularzDane::StworzEDeklaracje makes it through the module table under the
// class name "EDeklaracjaPit37" (PIT-37's module row) and builds it whole.
//
// Headless: the preview rows go to an EDeklaracjaInterfejs, the refresh of the open form goes
// through EDeklaracja::OdrysujBiezacyFormularz.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "edecl/EDeklaracjaPozycja.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/pit37/oblicz/PozycjePit37.h"

namespace qv {

class FormularzDane;

class EDeklaracjaPit37 : public EDeklaracjaZeznania {
 public:
  // The subjects' Polish addresses are written without the post office.
  explicit EDeklaracjaPit37(FormularzDane& fd);

  EDeklaracja& Stworz() override;

  // The summary texts are positions 141, 142 and 143 (142 and 143 only when above 0).

 private:
  void DodajPozycjePit37();
  // True when the PIT/O was attached.
  bool DodajZalaczniki(int kto);

  // Position 155 while the document is built (see Stworz).
  std::shared_ptr<EDeklaracjaPozycja> poz155_;
};

// The description of the PIT-37 document, which its module row holds.
const OpisZeznania& OpisZeznaniaPit37();

}  // namespace qv
