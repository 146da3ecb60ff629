#pragma once
// The PIT-36L e-declaration: the document of the tax authority's PIT-36L schema (variant 21)
// built from the PIT-36L form data of one filer, with the attachments each built by its own
// form module, in the schema's fixed sequence.
//
// FormularzDane::StworzEDeklaracje makes it through the module table under the class name
// "EDeklaracjaPit36L" (PIT-36L's module row) and builds it whole. Headless.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"

namespace qv {

class FormularzDane;

// The header: form code, variant, purpose of filing (position 6), year (4), office code (5).
class EDeklaracjaNaglowekPit36L : public EDeklaracjaNaglowekZeznania {
 public:
  explicit EDeklaracjaNaglowekPit36L(const FormularzDane& fd);
  // The system code of this schema has no hyphen ("PIT36L (21)") where the form code has one.
  EDeklaracjaNaglowek& Stworz() override;
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPit36L"; }
};

class EDeklaracjaPit36L : public EDeklaracjaZeznania {
 public:
  explicit EDeklaracjaPit36L(FormularzDane& fd);

  std::string NazwaKlasy() const override { return "EDeklaracjaPit36L"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // The document with the 19 namespace declarations of the PIT-36L root.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
  // The gateway's reference number and status into positions 2 and 3 of the PIT-36L whose
  // e-declaration this is; nothing when the open set holds none.
  EDeklaracja& UzupelnijNumerReferencyjny() override;
  EDeklaracja& UsunNumerReferencyjny() override;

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

// The namespace declarations of the PIT-36L root, in their order; each path follows the
// schema repository's address.
struct PrzestrzenPit36L {
  const char* atrybut;
  const char* sciezka;
};
std::span<const PrzestrzenPit36L> PrzestrzeniePit36L();

}  // namespace qv
