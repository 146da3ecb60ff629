#pragma once
// The ORD-ZU in the e-declarations: never a document of its own, always the attachment
// "Zalacznik_ORD-ZU" (prefix "zzu") of its main return, the last one of that return's
// attachments, and only when it holds justification text (EDeklaracjaWspolne::
// DodajZalacznikOrdZu, with the namespace and prefix). Its body is the
// header of ORD-ZU (3), schema 10-0E, and one position, P_13, the nine lines as one text; the
// identification of the ORD-ZU form is not sent.

#include <string>

#include "edecl/EDeklaracjaNaglowek.h"
#include "forms/edeklaracja/EDeklaracjaWspolne.h"

namespace qv {

class FormularzDane;

inline constexpr const char* kElementOrdZu = "Zalacznik_ORD-ZU";

class EDeklaracjaNaglowekOrdZU : public EDeklaracjaNaglowek {
 public:
  using EDeklaracjaNaglowek::Stworz;
  std::string NazwaKlasy() const override { return "EDeklaracjaNaglowekOrdZU"; }
  // The header is the same for every main return, and also without form data: no purpose of
  // filing, year, period or office.
  EDeklaracjaNaglowekOrdZU& Stworz(const FormularzDane* oFD);
};

class EDeklaracjaOrdZU : public EDeklaracjaWspolne {
 public:
  explicit EDeklaracjaOrdZU(FormularzDane& oFD) : EDeklaracjaWspolne(oFD) {}

  std::string NazwaKlasy() const override { return "EDeklaracjaOrdZU"; }
  EDeklaracja& Stworz() override;
  std::unique_ptr<EDeklaracjaNaglowek> NowyNaglowek(const std::optional<std::string>& klasa) override;
  // Under the main return's attachments. Without a parent the attachment makes a document of
  // its own, which then declares the ORD-ZU namespace itself.
  XmlElement StworzXML(const XmlElement& rodzic = XmlElement()) override;
  // The justification is not summarised in the e-declaration window.
  EDeklaracja& WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) override;
};

// P_13: each line trimmed, empty lines skipped, joined by single blanks; blanks inside a line
// stay as typed.
std::string TrescUzasadnieniaOrdZu(const FormularzDane& oFD);

// The prefix "zzu" declared on a main return's root and bound to the ORD-ZU namespace.
void ZadeklarujPrzestrzenOrdZu(const XmlElement& deklaracja);

}  // namespace qv
