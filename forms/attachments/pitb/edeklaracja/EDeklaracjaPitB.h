#pragma once
// The PIT/B part of the PIT-36 and PIT-36L e-declarations: one attachment per filer and return,
// built from copy 1, with sections B and C gathered from every copy of the filer's and D to H
// from copy 1, which holds the totals. Made by the row's class "EDeklaracjaPitB" (only named:
// the main return attaches it).

#include <memory>
#include <optional>
#include <string>

#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class EDeklaracjaNaglowekPitB : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitB"; }
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPitB : public EDeklaracjaWspolne {
 public:
  // The filer's NIP is position 1.
  explicit EDeklaracjaPitB(FormularzDane& fd) : EDeklaracjaWspolne(fd) { pozycjaIdentyfikatora = 1; }
  std::string NazwaKlasy() const override { return "EDeklaracjaPitB"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // Attached to PIT-36 (creation parameter 1) the filer's identification stands under the
  // attachment; the schema of the PIT-36L part has no subject.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
};

}  // namespace qv
