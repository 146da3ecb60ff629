#pragma once
// The DSF-1 e-declaration: DSF-1 is filed on its own, so its document is a whole one of the
// DSF-1 schema (variant 2, schema 2-0E): the header, the filer as "Składający", the kind of
// correction and the levy (P_7, P_20 to P_27), the instruction element and, for a correction
// with a justification, the ORD-ZU attachment after it (prefix "zzu"), as the other returns
// attach theirs.
//
// FormularzDane::StworzEDeklaracje makes it through DSF-1's module row under the class name
// "EDeklaracjaDsf1" and builds it whole. The tax authority's DSF-1 schema is not among the
// official files the program has, so the document is built but cannot be checked against it.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class FormularzDane;

// The header of the DSF-1 document, taken from the form data.
class EDeklaracjaNaglowekDsf1 : public EDeklaracjaNaglowekZeznania {
 public:
  // Form code, variant 2, purpose of filing (position 6, as "P_6"), year of payment (4) and
  // office code (5).
  explicit EDeklaracjaNaglowekDsf1(const FormularzDane& fd);
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekDsf1"; }
};

class EDeklaracjaDsf1 : public EDeklaracjaWspolne {
 public:
  // The filer's Polish address is written without the post office.
  explicit EDeklaracjaDsf1(FormularzDane& fd);

  std::string NazwaKlasy() const override { return "EDeklaracjaDsf1"; }
  // The summary texts below, kept with the set so that the preview of a reopened set shows them.
  std::vector<PoleKlasy> PolaKlasy() override {
    return {{"cWyliczonyPodatek", &cWyliczonyPodatek}, {"cKwotaPodatku", &cKwotaPodatku}};
  }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // The document with the six namespace declarations of the DSF-1 root.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // Year and office, the filer, the levy and, when there is one to pay, the levy due.
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
  // The gateway's reference number and status into positions 2 and 3 of the DSF-1 of the open
  // set whose e-declaration this is; nothing when the set holds none.
  EDeklaracja& UzupelnijNumerReferencyjny() override;
  EDeklaracja& UsunNumerReferencyjny() override;

  // Display texts of the levy (25) and of the levy due (27, only when above 0), set by Stworz.
  std::optional<std::string> cWyliczonyPodatek;
  std::optional<std::string> cKwotaPodatku;
};

// The namespace paths of the DSF-1 root, in the order they are declared; each is preceded by
// the schema repository's address.
struct PrzestrzenDsf1 {
  const char* atrybut;
  const char* sciezka;
};
std::span<const PrzestrzenDsf1> PrzestrzenieDsf1();

}  // namespace qv
