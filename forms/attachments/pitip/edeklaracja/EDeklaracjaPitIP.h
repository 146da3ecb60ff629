#pragma once
// The PIT/IP part of the PIT-36 and PIT-36L e-declarations: one attachment per copy, its
// header, the filer's identification (PIT-36 only: the PIT-36L part has no subject) and the
// positions 6 to 44. Made by the row's class "EDeklaracjaPitIp" (only named: the main return
// attaches it).

#include <memory>
#include <optional>
#include <string>

#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class EDeklaracjaNaglowekPitIp : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitIp"; }
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPitIp : public EDeklaracjaWspolne {
 public:
  explicit EDeklaracjaPitIp(FormularzDane& fd) : EDeklaracjaWspolne(fd) {}
  std::string NazwaKlasy() const override { return "EDeklaracjaPitIp"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // The attachment shows nothing of its own in the e-declaration window.
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;

  // The years the schema takes in position 25.
  static constexpr int kPierwszyRokZwolnienia = 2018, kOstatniRokZwolnienia = 2090;
};

}  // namespace qv
