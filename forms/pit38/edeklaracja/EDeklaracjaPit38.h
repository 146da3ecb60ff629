#pragma once
// The PIT-38 e-declaration: the document of the tax authority's PIT-38 schema (variant 18)
// built from the PIT-38 form data of one filer, with the filer's PIT/ZG copies of PIT-38
// (each built by the PIT/ZG module, under the prefix "zg38") and the ORD-ZU of a correction.
//
// FormularzDane::StworzEDeklaracje makes it through PIT-38's module row under the class name
// "EDeklaracjaPit38" and builds it whole; the row makes none while a rate of the return keeps
// it from being right (BrakiStawekPit38).

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class FormularzDane;

// The header of the PIT-38 document: form code, variant, purpose (position 6), year (4) and
// the office's code (5).
class EDeklaracjaNaglowekPit38 : public EDeklaracjaNaglowekZeznania {
 public:
  explicit EDeklaracjaNaglowekPit38(const FormularzDane& fd);
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPit38"; }
};

class EDeklaracjaPit38 : public EDeklaracjaZeznania {
 public:
  // The filer's Polish address is written without the post office.
  explicit EDeklaracjaPit38(FormularzDane& fd);

  std::string NazwaKlasy() const override { return "EDeklaracjaPit38"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // The document with the namespace declarations of the PIT-38 root.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // Year and office, the subject, then what is to pay or overpaid.
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
  // The gateway's reference number and status into positions 2 and 3 of the PIT-38.
  EDeklaracja& UzupelnijNumerReferencyjny() override;
  EDeklaracja& UsunNumerReferencyjny() override;

  // The summary texts are positions 51 and 52, only when above 0; PIT-38's preview shows no
  // computed tax.

 private:
  void DodajPozycjePit38();
};

// The namespace paths of the PIT-38 root, in the order they are declared; each is preceded by
// the schema repository's address.
struct PrzestrzenPit38 {
  const char* atrybut;
  const char* sciezka;
};
std::span<const PrzestrzenPit38> PrzestrzeniePit38();

// The e-declaration of PIT-38's module row: none, with a notice naming why, while a rate keeps
// the document from being right.
std::shared_ptr<EDeklaracjaPit38> StworzEDeklaracjePit38(FormularzDane& fd);

}  // namespace qv
