#pragma once
// The e-declaration parts of PIT/D ("Zalacznik_PIT_D", prefix "zd") and PIT-2K
// ("Zalacznik_PIT-2K", prefix "z2k"), written inside the e-declaration of the return that
// carries the PIT/D. They compute nothing: they read the positions the calculations stored.

#include <string>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class FormularzZestawienie;

class EDeklaracjaNaglowekPitD : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitD"; }
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPitD : public EDeklaracjaWspolne {
 public:
  explicit EDeklaracjaPitD(FormularzDane& fd) : EDeklaracjaWspolne(fd) {}
  std::string NazwaKlasy() const override { return "EDeklaracjaPitD"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
  // A set of one person: the spouse typed into the PIT/D itself becomes the second subject.
  EDeklaracjaPitD& StworzDrugiPodmiot();
  // Parts B.1 (10) and C.2 (29): seven positions from nPoz.
  EDeklaracjaPitD& DodajOdliczenia(int nPoz, bool lWymus = false);
  // Parts B.2 to B.3.1: the kind of expenses (17) and positions 18 to 26.
  EDeklaracjaPitD& DodajOdliczeniaMieszkaniowe(int nPoz);
};

class EDeklaracjaNaglowekPit2K : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPit2K"; }
  EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPit2K : public EDeklaracjaWspolne {
 public:
  explicit EDeklaracjaPit2K(FormularzDane& fd) : EDeklaracjaWspolne(fd) {}
  std::string NazwaKlasy() const override { return "EDeklaracjaPit2K"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
};

// Whether the return `glowny` (a PIT-28, PIT-36 or PIT-37) carries the set's PIT/D.
bool NiesiePitD(const FormularzZestawienie& z, const FormularzDane& glowny);
// What the carrying return's e-declaration does: attaches the PIT/D part ("zd") and, only
// when that was attached, the PIT-2K part ("z2k"); both looked up as filer 1's data.
// True when the PIT/D part was attached.
bool DolaczPitDIPit2K(EDeklaracjaWspolne& glowna, const FormularzZestawienie& z);
// Declares the two prefixes on the carrying return's root element.
void ZadeklarujPrzestrzeniePitD(XmlElement& korzen);

}  // namespace qv
