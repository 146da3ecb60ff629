#pragma once
// The PIT/O part of a main return's e-declaration: the element "Zalacznik_PIT_O" built from
// copy 1 of the filer's PIT/O for that return (parts B and C), with the donees and children of
// every copy of the same filer and return (parts D and E), and the remarks on what is missing.
//
// EDeklaracjaPitO3x serves PIT-36, PIT-37 and PIT-36L, EDeklaracjaPitO28 serves PIT-28; they
// differ only in which one the form data make. The header follows the main return.

#include <string>
#include <vector>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class EDeklaracjaInterfejs;
class FormularzDane;

// What of a PIT/O copy its return's document carries: copy 1 whole, a later copy only its
// donees (part D) and children (part E) the document writes, row by row as below. A later copy
// with none of them adds nothing to the document, and is no attachment of the return printed
// either (OfertaPitO::KopiaWEDeklaracji).
bool ObdarowanyWDeklaracjiPitO(const FormularzDane& kopia, int wiersz);
bool DzieckoWDeklaracjiPitO(const FormularzDane& kopia, int wiersz);
bool KopiaPitOWDeklaracji(const FormularzDane& kopia);

class EDeklaracjaPitO : public EDeklaracjaWspolne {
 public:
  using EDeklaracjaWspolne::EDeklaracjaWspolne;

  EDeklaracja& Stworz() override;
  // The header of the main return the copy belongs to; of the three PIT/O headers only.
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // The subjects' rows are not shown for a PIT/O attachment.
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
  // A one-person set: the second subject from the spouse data written on the PIT/O copies.
  // The set's personal data of person 2 are used for the length of the build only and are
  // put back even when building fails.
  void stworzDrugiPodmiot();

 private:
  std::vector<FormularzDane*> kopie() const;
  void sekcja_P_D(const std::vector<FormularzDane*>& kopie);
  void sekcja_P_E(const std::vector<FormularzDane*>& kopie);
  void wierszUlgiNaDzieci();
};

class EDeklaracjaPitO3x : public EDeklaracjaPitO {
 public:
  using EDeklaracjaPitO::EDeklaracjaPitO;
  std::string NazwaKlasy() const override { return "EDeklaracjaPitO3x"; }
};

class EDeklaracjaPitO28 : public EDeklaracjaPitO {
 public:
  using EDeklaracjaPitO::EDeklaracjaPitO;
  std::string NazwaKlasy() const override { return "EDeklaracjaPitO28"; }
};

// The headers of PIT/O by main return: form code "PIT/O", schema version "1-0E", variant "30",
// no purpose of filing; the system code differs.
class EDeklaracjaNaglowekPitO3x : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitO3x"; }
  EDeklaracjaNaglowek& Stworz() override;
};
class EDeklaracjaNaglowekPitO36Lx : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitO36Lx"; }
  EDeklaracjaNaglowek& Stworz() override;
};
class EDeklaracjaNaglowekPitO28 : public EDeklaracjaNaglowek {
 public:
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekPitO28"; }
  EDeklaracjaNaglowek& Stworz() override;
};


}  // namespace qv
