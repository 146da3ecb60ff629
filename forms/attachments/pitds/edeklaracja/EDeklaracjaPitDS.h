#pragma once
// The PIT/DS part of the PIT-36 and PIT-36L e-declarations: one attachment per filer and
// return, built from copy 1, with the rows of B and C gathered from every copy of the filer's
// and D computed from those copies as the document is built, so that its totals agree with the
// rows whether or not copy 1 was recomputed. Made by the row's class "EDeklaracjaPitDS" (only
// named: the main return attaches it).

#include <memory>
#include <optional>
#include <string>

#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class EDeklaracjaNaglowekPitDS : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitDS"; }
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPitDS : public EDeklaracjaWspolne {
 public:
  explicit EDeklaracjaPitDS(FormularzDane& fd) : EDeklaracjaWspolne(fd) {}
  std::string NazwaKlasy() const override { return "EDeklaracjaPitDS"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // Attached to PIT-36 (creation parameter 1) the filer's identification stands under the
  // attachment; the schema of the PIT-36L part has no subject.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;

 private:
  // One row of B (`czescC` false, positions 7 to 13) or C (14 to 24) of a copy, when it holds
  // anything; a row the schema cannot take is left out with a remark.
  void DodajWiersz(const FormularzDane& kopia, int wiersz, bool czescC);
};

}  // namespace qv
