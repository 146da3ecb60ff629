#pragma once
// The PIT-37 e-declaration: the document of the tax authority's PIT-37 schema (variant 31)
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
#include <span>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "edecl/EDeklaracjaPozycja.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/pit37/oblicz/PozycjePit37.h"

namespace qv {

class FormularzDane;

// The header of the PIT-37 document, taken from the form data.
class EDeklaracjaNaglowekPit37 : public EDeklaracjaNaglowek {
 public:
  explicit EDeklaracjaNaglowekPit37(const FormularzDane& fd) : oFD(&fd) {}
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPit37"; }
  // Form code, variant, purpose of filing (position 7), year (5) and office code (6).
  EDeklaracjaNaglowek& Stworz() override;

  const FormularzDane* oFD;  // not owning
};

class EDeklaracjaPit37 : public EDeklaracjaZeznania {
 public:
  // The subjects' Polish addresses are written without the post office.
  explicit EDeklaracjaPit37(FormularzDane& fd);

  std::string NazwaKlasy() const override { return "EDeklaracjaPit37"; }
  EDeklaracja& Stworz() override;
  // The PIT-37 header, for the form data of this e-declaration.
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // The document with the namespace declarations of the PIT-37 root.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // Year and office, the subjects, then the computed tax and what is to pay or overpaid.
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
  // The gateway's reference number and status into positions 3 and 4 of the PIT-37 of the
  // open set whose e-declaration this is; nothing when the set holds none.
  EDeklaracja& UzupelnijNumerReferencyjny() override;
  EDeklaracja& UsunNumerReferencyjny() override;

  // The summary texts are positions 141, 142 and 143 (142 and 143 only when above 0).

 private:
  void DodajPozycjePit37();
  // True when the PIT/O was attached.
  bool DodajZalaczniki(int kto);

  // Position 155 while the document is built (see Stworz).
  std::shared_ptr<EDeklaracjaPozycja> poz155_;
};

// The namespace paths of the PIT-37 root, in the order they are declared; each is preceded by
// the schema repository's address.
struct PrzestrzenPit37 {
  const char* atrybut;
  const char* sciezka;
};
std::span<const PrzestrzenPit37> PrzestrzeniePit37();

// Puts "EDeklaracjaPit37" into the e-declaration registry; a second call does nothing.

}  // namespace qv
