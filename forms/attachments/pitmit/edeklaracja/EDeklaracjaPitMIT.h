#pragma once
// The PIT/MIT part of the PIT-36 and PIT-36L e-declarations: one "Zalacznik_PIT_MIT" per filer
// and return, built from copy 1, with the asset blocks of every copy of the filer's and the
// monthly bases of copy 1. Made by the row's class "EDeklaracjaPitMIT" (only named: the main
// return attaches it). The schema wants every block with a name and a number above 0, and at
// least one block: a block short of either is left out with a remark, and a part without any
// block is not written into the main return at all (with a remark), rather than sent invalid.

#include <memory>
#include <optional>
#include <string>

#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class EDeklaracjaNaglowekPitMIT : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitMIT"; }
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPitMIT : public EDeklaracjaWspolne {
 public:
  explicit EDeklaracjaPitMIT(FormularzDane& fd) : EDeklaracjaWspolne(fd) {}
  std::string NazwaKlasy() const override { return "EDeklaracjaPitMIT"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // Attached to PIT-36 (creation parameter 1) the filer's identification stands under the
  // attachment; the schema of the PIT-36L part has no subject.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;

 private:
  // Whether the positions hold any asset block, the only containers of the part (the positions
  // are what the set file keeps of it).
  bool MaBlok() const;
};

}  // namespace qv
