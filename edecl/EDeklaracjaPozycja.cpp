/*
 * Holds the positions of an e-declaration and writes them as XML, a container calling its entries
 * in turn with its own element as their parent. Containers can therefore be nested.
 */
#include "edecl/EDeklaracjaPozycja.h"

#include "edecl/NarzedziaEDeklaracji.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

EDeklaracjaPozycja::EDeklaracjaPozycja(std::string nazwa, std::string wartosc, bool obowiazkowe)
    : cNazwa(std::move(nazwa)), cWartosc(Obetnij(wartosc)), lObowiazkowe(obowiazkowe) {
  // The check runs in the constructor alone; a value emptied later through the public member
  // brings no notice.
  if (cWartosc.empty() && lObowiazkowe) {
    // The user sees what is wrong; where it was found is for the trace.
    NIEPOWODZENIE("Pole " + cNazwa + " jest puste. Deklaracja może być nieprawidłowa.");
    if (DIAGNOSTYKA().wlaczona()) DIAGNOSTYKA().trace("Puste pole obowiązkowe " + cNazwa + ": " + CALLSTACK());
  }
}

XmlElement EDeklaracjaPozycja::StworzXML(const XmlElement& rodzic) {
  // Breaks go before the emptiness test, so a value of "\r\n" becomes empty and is written only if
  // mandatory. No space replaces them: "A\nB" becomes "AB".
  cWartosc = UsunZnak(UsunZnak(cWartosc, '\n'), '\r');
  if ((!cWartosc.empty() || lObowiazkowe) && !cNazwa.empty()) {
    rodzic.addChild(XmlElement::nowy(rodzic, cNazwa, std::string(Obetnij(cWartosc))));
  }
  return rodzic;
}

EDeklaracjaPozycjaZbiornik::EDeklaracjaPozycjaZbiornik(std::string nazwa, bool obowiazkowe)
    : cNazwa(std::move(nazwa)), lObowiazkowe(obowiazkowe) {}

EDeklaracjaPozycjaZbiornik& EDeklaracjaPozycjaZbiornik::DodajAtrybut(std::string nazwa, std::string wartosc) {
  aAtrybuty.emplace_back(std::move(nazwa), std::move(wartosc));
  return *this;
}

XmlElement EDeklaracjaPozycjaZbiornik::StworzXML(const XmlElement& rodzic) {
  if ((!aPozycje.empty() || lObowiazkowe) && !cNazwa.empty()) {
    XmlElement grupa = rodzic.addChild(XmlElement::nowy(rodzic, cNazwa));
    // Entries receive the group, not the outer parent.
    for (auto& wpis : aPozycje) wpis->StworzXML(grupa);
    for (const auto& [nazwa, wartosc] : aAtrybuty) grupa.setAtribute(nazwa, wartosc);
  }
  return rodzic;
}

}  // namespace qv
