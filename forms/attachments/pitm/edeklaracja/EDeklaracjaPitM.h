#pragma once
// The PIT/M part of the PIT-36 e-declaration: one "Zalacznik_PIT_M" per filer whose PIT/M the
// return carries, with the filer's identification and sections B.1 to B.3. Made by the row's
// class "EDeklaracjaPitM" (only named: PIT-36 attaches it).

#include <memory>
#include <optional>
#include <string>

#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class EDeklaracjaNaglowekPitM : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitM"; }
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPitM : public EDeklaracjaWspolne {
 public:
  explicit EDeklaracjaPitM(FormularzDane& fd) : EDeklaracjaWspolne(fd) {}
  std::string NazwaKlasy() const override { return "EDeklaracjaPitM"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // The attachment adds no rows of its own to the e-declaration window.
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
};

}  // namespace qv
