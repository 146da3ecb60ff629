#pragma once
// The PIT/Z part of the PIT-36 and PIT-36L e-declarations: part B (PIT-36 only, with the
// filer's identification) and part C of the filer's PIT/Z. Made by the row's class
// "EDeklaracjaPitZ" (only named: the main return attaches it through the row's offer).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class EDeklaracjaNaglowekPitZ : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitZ"; }
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPitZ : public EDeklaracjaWspolne {
 public:
  explicit EDeklaracjaPitZ(FormularzDane& fd) : EDeklaracjaWspolne(fd) {}
  std::string NazwaKlasy() const override { return "EDeklaracjaPitZ"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // Creation parameter 1: attached to PIT-36, with the subject; anything else: PIT-36L's part,
  // whose schema has neither the subject nor part B.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
};

// The filer's PIT/Z of the return `kod` ("PIT36" or "PIT36L") attached to the return's
// e-declaration ("z36" / "z36lx"). Both schemas take a PIT/Z only beside a PIT/B: without
// PIT/B copies the PIT/Z is left out and a remark says why.
void DodajPitZDoEDeklaracji(EDeklaracjaWspolne& glowna, int osoba, std::string_view kod);

}  // namespace qv
