#pragma once
// The PIT/ZG part of a main return's e-declaration: the element "Zalacznik_PIT_ZG" of one
// copy, written inside the document of the return the copy belongs to, with the return's prefix
// ("zg36", "zg36l", "zg38", "zg39"). The creation parameter is the return's selector (1 PIT-36,
// 2 PIT-36L, 3 PIT-38, 4 PIT-39; absent or 0: every section): the copy writes the country code
// and the section of that return; only a copy of PIT-36 carries the filer (Podmiot1).

#include <string>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class EDeklaracjaInterfejs;
class FormularzDane;

class EDeklaracjaNaglowekPitZG : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitZG"; }
  // Form code "PIT/ZG", system code "PIT/ZG (8)", schema version "1-0E", variant "8", no
  // purpose of filing.
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPitZG : public EDeklaracjaWspolne {
 public:
  using EDeklaracjaWspolne::EDeklaracjaWspolne;
  std::string NazwaKlasy() const override { return "EDeklaracjaPitZG"; }

  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // A PIT/ZG adds no rows to the e-declaration window's list.
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;

 private:
  int wybor() const;
};

// The filer's copies of the selector's return attached to the main return's document under the
// prefix (OfertaPitZG::DodajDoEDeklaracji).
void DodajPitZGDoEDeklaracjiGlownej(EDeklaracjaWspolne& glowna, int osoba, int wybor, const std::string& przedrostek);

}  // namespace qv
