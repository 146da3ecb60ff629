#pragma once
// The PIT/BR part of the PIT-36 and PIT-36L e-declarations: one attachment per filer and return,
// built from copy 1, which gathers the scientific units of every copy of the filer's. Made by
// the row's class "EDeklaracjaPitBR" (only named: the main return attaches it).

#include <memory>
#include <optional>
#include <string>

#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class EDeklaracjaNaglowekPitBR : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitBR"; }
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPitBR : public EDeklaracjaWspolne {
 public:
  explicit EDeklaracjaPitBR(FormularzDane& fd) : EDeklaracjaWspolne(fd) {}
  std::string NazwaKlasy() const override { return "EDeklaracjaPitBR"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // Attached to PIT-36 (creation parameter 1) the filer's identification stands under the
  // attachment; the schema of the PIT-36L part has no subject.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;

 private:
  void DodajJednostki();
};

}  // namespace qv
