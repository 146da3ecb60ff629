#pragma once
// The PIT-39 e-declaration: the whole document of the PIT-39 (12) schema (schema 2-0E): the
// header, the filer as "Podatnik", the positions of sections A and C to J, the instruction
// element, then the filer's PIT/ZG copies of PIT-39 (prefix "zg39") and, for a correction
// with a justification, the ORD-ZU (prefix "zzu").
//
// FormularzDane::StworzEDeklaracje makes it through PIT-39's module row under the class name
// "EDeklaracjaPit39". The tax authority's PIT-39 schema is not among the official files the
// program has, so the document is built but cannot be checked against it.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class FormularzDane;

// The header of the PIT-39 document, taken from the form data.
class EDeklaracjaNaglowekPit39 : public EDeklaracjaNaglowekZeznania {
 public:
  // Form code, variant 12, purpose of filing (position 6, as "P_6"), year (4) and office (5).
  explicit EDeklaracjaNaglowekPit39(const FormularzDane& fd);
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPit39"; }
};

class EDeklaracjaPit39 : public EDeklaracjaZeznania {
 public:
  // The filer's Polish address is written without the post office.
  explicit EDeklaracjaPit39(FormularzDane& fd);

  std::string NazwaKlasy() const override { return "EDeklaracjaPit39"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // The document with the seven namespace declarations of the PIT-39 root.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // Year and office, the filer, and the tax to pay (34) when above 0, or its absolute value
  // as an excess when below.
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
  // The gateway's reference number and status into positions 2 and 3 of the PIT-39 of the open
  // set whose e-declaration this is; nothing when the set holds none.
  EDeklaracja& UzupelnijNumerReferencyjny() override;
  EDeklaracja& UsunNumerReferencyjny() override;

  // PIT-39's preview shows no computed tax (cWyliczonyPodatek stays unset).

 private:
  void DodajPozycjePit39();
  // A text the schema holds to `dlugosc` characters: a longer one is a remark and is not
  // written, so that the document never carries a text its schema refuses.
  void DodajTekstOgraniczony(int pozycja, std::size_t dlugosc);
  void UwagaODlugosci(int pozycja, std::size_t dlugosc);
};

// The namespace paths of the PIT-39 root, in the order they are declared; each is preceded by
// the schema repository's address.
struct PrzestrzenPit39 {
  const char* atrybut;
  const char* sciezka;
};
std::span<const PrzestrzenPit39> PrzestrzeniePit39();

}  // namespace qv
