#pragma once
// The PIT-28 e-declaration: the document of the tax authority's PIT-28 schema
// built from the PIT-28 form data of one filer, with its attachments PIT/O, PIT/D with PIT-2K,
// PIT-28/B and ORD-ZU, each built by its own form module; and the PIT-28/B attachment part,
// which carries the partnerships of all the filer's PIT-28/B copies.
//
// FormularzDane::StworzEDeklaracje makes them through the module table under the class names
// "EDeklaracjaPit28" (the whole document) and "EDeklaracjaPit28B" (only named).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "edecl/EDeklaracjaPozycja.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"
#include "forms/pit28/oblicz/PozycjePit28.h"

namespace qv {

class FormularzDane;

class EDeklaracjaPit28 : public EDeklaracjaZeznania {
 public:
  // The taxpayer's Polish address is written without the post office.
  explicit EDeklaracjaPit28(FormularzDane& fd);

  EDeklaracja& Stworz() override;

  // The summary texts are positions 232, 237 and 238 (the last two only when above 0).

 private:
  void DodajPozycjePit28();
  void DodajUlgi();
  void DodajZalaczniki(int kto);
  // A row of the rate table: `ile` amounts from n, the last always; `warunkowy`: nothing at
  // all when every one is 0.
  void DodajWierszKwot(int n, int ile, bool warunkowy);
  void DodajProcenty(int n, int ile);
  void DodajKwotyRoku(int n);

  // Positions 259 and 262, settled once the attachments are known (see Stworz).
  std::shared_ptr<EDeklaracjaPozycja> poz259_, poz262_;
};

class EDeklaracjaNaglowekPit28B : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPit28B"; }
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPit28B : public EDeklaracjaWspolne {
 public:
  explicit EDeklaracjaPit28B(FormularzDane& fd) : EDeklaracjaWspolne(fd) {}
  std::string NazwaKlasy() const override { return "EDeklaracjaPit28B"; }
  // Every copy of the filer's attached to the same return: one "P_C" per partnership, the
  // totals of part D from the last copy, part E from every copy.
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
};

// The description of the PIT-28 document, which its module row holds.
const OpisZeznania& OpisZeznaniaPit28();

}  // namespace qv
