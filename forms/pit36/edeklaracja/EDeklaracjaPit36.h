#pragma once
// The PIT-36 e-declaration: the document of the tax authority's PIT-36 schema (variant 32)
// built from the PIT-36 form data of one filer, with the attachments each built by its own
// form module, in the schema's fixed sequence.
//
// FormularzDane::StworzEDeklaracje makes it through the module table under the class name
// "EDeklaracjaPit36" (PIT-36's module row) and builds it whole. Headless.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/pit36/oblicz/PozycjePit36.h"

namespace qv {

class FormularzDane;

// The header: form code, variant, purpose of filing (position 10), year (5), office code (9).
class EDeklaracjaNaglowekPit36 : public EDeklaracjaNaglowekZeznania {
 public:
  explicit EDeklaracjaNaglowekPit36(const FormularzDane& fd);
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPit36"; }
};

class EDeklaracjaPit36 : public EDeklaracjaZeznania {
 public:
  explicit EDeklaracjaPit36(FormularzDane& fd);

  std::string NazwaKlasy() const override { return "EDeklaracjaPit36"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // The document with the 23 namespace declarations of the PIT-36 root.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
  // The gateway's reference number and status into positions 3 and 4 of the PIT-36 whose
  // e-declaration this is; nothing when the open set holds none.
  EDeklaracja& UzupelnijNumerReferencyjny() override;
  EDeklaracja& UsunNumerReferencyjny() override;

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

// The namespace declarations of the PIT-36 root, in their order; each path follows the
// schema repository's address.
struct PrzestrzenPit36 {
  const char* atrybut;
  const char* sciezka;
};
std::span<const PrzestrzenPit36> PrzestrzeniePit36();

}  // namespace qv
