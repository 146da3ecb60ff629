/*
 * Turns the subjects of an e-declaration and their identities into XML and into rows of the
 * preview window. A subject creates its own element, hands its prefix down to the identity and the
 * address, and then lets each write itself inside that element. The order matters, because a child
 * builds its element names from the prefixes it holds at that moment. The preview reads the same
 * members without changing them, and a missing identity or address is skipped in both outputs.
 */
#include "edecl/EDeklaracjaPodmiot.h"

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaInterfejs.h"
#include "platform/core/Tekst.h"

namespace qv {

XmlElement EDeklaracjaIdentyfikator::Tekst(const XmlElement& element, std::string_view nazwa, const std::string& tekst) const {
  // The prefix is joined as plain text, so it must bring its own colon: "etd:" and "NIP" give
  // "etd:NIP".
  return element.addChild(XmlElement::nowy(element, cPrzedrostekDlaDzieci + std::string(nazwa), tekst));
}

// The choice also changes the order of the children. Without one, a filled NIP comes first and a
// filled PESEL last, after the birth date; with PESEL chosen, it moves to the front and the NIP is
// left out.
XmlElement EDeklaracjaIdentyfikatorOsobyFizycznej::StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa) {
  XmlElement e = rodzic.addChild(XmlElement::nowy(rodzic, cPrzedrostek + std::string(nazwa.value_or("OsobaFizyczna"))));
  if (nWyborNIPPESEL) {
    // The chosen identifier is written even when empty: the schema check shows it.
    if (*nWyborNIPPESEL == 0)
      Tekst(e, "NIP", cNIP);
    else
      Tekst(e, "PESEL", cPESEL);
  }
  // The test for no choice keeps a chosen NIP from being written a second time; PESEL below has
  // the same guard.
  if (!cNIP.empty() && !nWyborNIPPESEL) Tekst(e, "NIP", cNIP);
  if (!cImiePierwsze.empty()) Tekst(e, "ImiePierwsze", cImiePierwsze);
  if (!cNazwisko.empty()) Tekst(e, "Nazwisko", cNazwisko);
  if (!cDataUrodzenia.empty()) {
    XmlElement d = Tekst(e, "DataUrodzenia", cDataUrodzenia);
    if (!Pusty(cDataUrodzeniaPoz)) d.setAtribute("poz", cDataUrodzeniaPoz);
  }
  if (!cPESEL.empty() && !nWyborNIPPESEL) Tekst(e, "PESEL", cPESEL);
  return e;
}

XmlElement EDeklaracjaIdentyfikatorOsobyNiefizycznej::StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa) {
  XmlElement e = rodzic.addChild(XmlElement::nowy(rodzic, cPrzedrostek + std::string(nazwa.value_or("OsobaNiefizyczna"))));
  if (!cNIP.empty()) Tekst(e, "NIP", cNIP);
  if (!cPelnaNazwa.empty()) Tekst(e, "PelnaNazwa", cPelnaNazwa);
  if (!cREGON.empty()) Tekst(e, "REGON", cREGON);
  return e;
}

EDeklaracjaPodmiot& EDeklaracjaPodmiot::Stworz() {
  // An identity set beforehand stays, so a subject that is not a natural person must get its
  // identity before this call.
  if (!oOsoba) {
    oOsoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
    oOsoba->Stworz();
  }
  return *this;
}

XmlElement EDeklaracjaPodmiot::Element(const XmlElement& rodzic, std::optional<std::string_view> nazwa) const {
  // A name given by the caller replaces cPodmiotXML, but the subject's own prefix still goes in
  // front of it.
  return rodzic.addChild(XmlElement::nowy(rodzic, cPrzedrostek + std::string(nazwa.value_or(cPodmiotXML))));
}

void EDeklaracjaPodmiot::PrzekazPrzedrostek(EDeklaracjaIdentyfikator& dziecko) const {
  // A child with the flag off keeps its own prefixes. A natural person is such a child by default
  // and writes "OsobaFizyczna" holding "etd:NIP"; a non-natural one under a parent with "etd:"
  // writes "etd:OsobaNiefizyczna".
  if (dziecko.lDziedziczPrzedrostek) {
    dziecko.cPrzedrostek = cPrzedrostekDlaDzieci;
    dziecko.cPrzedrostekDlaDzieci = cPrzedrostekDlaDzieci;
  }
}

void EDeklaracjaPodmiot::PrzekazPrzedrostek(EDeklaracjaAdres& dziecko) const {
  if (dziecko.lDziedziczPrzedrostek) {
    dziecko.cPrzedrostek = cPrzedrostekDlaDzieci;
    dziecko.cPrzedrostekDlaDzieci = cPrzedrostekDlaDzieci;
  }
}

EDeklaracjaPodmiotDowolnyBezAdresu::EDeklaracjaPodmiotDowolnyBezAdresu(std::string podmiotXML)
    : EDeklaracjaPodmiot(std::move(podmiotXML)) {
  // Set in the body because the member belongs to the base class. It is a starting value that can
  // still be changed before writing.
  cPrzedrostekDlaDzieci = "etd:";
}

XmlElement EDeklaracjaPodmiotDowolnyBezAdresu::StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa) {
  XmlElement e = Element(rodzic, nazwa);
  if (!cRola.empty()) e.setAtribute("rola", cRola);
  if (oOsoba) {
    PrzekazPrzedrostek(*oOsoba);
    oOsoba->StworzXML(e);
  }
  return e;
}

EDeklaracjaPodmiot& EDeklaracjaPodmiotDowolny::Stworz() {
  EDeklaracjaPodmiotDowolnyBezAdresu::Stworz();
  if (!oAdres) {
    oAdres = std::make_unique<EDeklaracjaAdres>();
    oAdres->Stworz();
  }
  return *this;
}

XmlElement EDeklaracjaPodmiotDowolny::StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa) {
  // The base writes the element with the identity and returns it, so the address lands inside the
  // same element, after the identity.
  XmlElement e = EDeklaracjaPodmiotDowolnyBezAdresu::StworzXML(rodzic, nazwa);
  if (oAdres) {
    PrzekazPrzedrostek(*oAdres);
    oAdres->StworzXML(e);
  }
  return e;
}

// Stworz is not overridden for this class, so it creates an identity but no address; an address is
// written only if someone has put one into oAdres.
XmlElement EDeklaracjaOsobaFizyczna::StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa) {
  XmlElement e = Element(rodzic, nazwa);
  if (!cRola.empty()) e.setAtribute("rola", cRola);
  if (!cPoz.empty()) e.setAtribute("poz", cPoz);
  if (oOsoba) {
    PrzekazPrzedrostek(*oOsoba);
    oOsoba->StworzXML(e);
  }
  if (oAdres) {
    PrzekazPrzedrostek(*oAdres);
    oAdres->StworzXML(e, "AdresZamieszkania");
  }
  return e;
}

// --- Preview rows -----------------------------------------------------------------------

void EDeklaracjaIdentyfikatorOsobyFizycznej::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const {
  // Captions and values are separate rows that share their x positions, so each caption stands
  // over its field. A choice leaves two columns, at 20 and 140; otherwise there are three, and the
  // birth date moves to 260.
  if (nWyborNIPPESEL) {
    bool nip = *nWyborNIPPESEL == 0;
    okno.NowyWierszOpisu().DodajOpis(20, nip ? "NIP" : "PESEL").DodajOpis(140, "Data urodzenia");
    okno.NowyWierszPola()
        .DodajPole(20, 100, nip ? cNIP : cPESEL, nip ? EDeklaracja::SprawdzNIP(cNIP) : EDeklaracja::SprawdzPESEL(cPESEL))
        .DodajPole(140, 100, cDataUrodzenia, EDeklaracja::SprawdzDate(cDataUrodzenia));
  } else {
    okno.NowyWierszOpisu().DodajOpis(20, "NIP").DodajOpis(140, "PESEL").DodajOpis(260, "Data urodzenia");
    okno.NowyWierszPola()
        .DodajPole(20, 100, cNIP, EDeklaracja::SprawdzNIP(cNIP))
        .DodajPole(140, 100, cPESEL, EDeklaracja::SprawdzPESEL(cPESEL))
        .DodajPole(260, 100, cDataUrodzenia, EDeklaracja::SprawdzDate(cDataUrodzenia));
  }
  okno.NowyWierszOpisu().DodajOpis(20, "Imię pierwsze").DodajOpis(260, "Nazwisko");
  // Both names are marked when blank, although StworzXML just leaves an empty one out. The first
  // field ends at 20 + 220 = 240, 20 before the next.
  okno.NowyWierszPola().DodajPole(20, 220, cImiePierwsze, !Pusty(cImiePierwsze)).DodajPole(260, 220, cNazwisko, !Pusty(cNazwisko));
}

void EDeklaracjaIdentyfikatorOsobyNiefizycznej::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const {
  okno.NowyWierszOpisu().DodajOpis(20, "NIP").DodajOpis(140, "REGON");
  okno.NowyWierszPola().DodajPole(20, 100, cNIP, EDeklaracja::SprawdzNIP(cNIP)).DodajPole(140, 100, cREGON, EDeklaracja::SprawdzREGON(cREGON));
  okno.NowyWierszOpisu().DodajOpis(20, "Pełna nazwa");
  okno.NowyWierszPola().DodajPole(20, 440, cPelnaNazwa, !Pusty(cPelnaNazwa));
}

void EDeklaracjaPodmiotDowolnyBezAdresu::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const {
  if (oOsoba) oOsoba->WypelnijWierszeInterfejsu(okno);
}

void EDeklaracjaPodmiotDowolny::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const {
  // Identity rows come before address rows, as in the XML.
  EDeklaracjaPodmiotDowolnyBezAdresu::WypelnijWierszeInterfejsu(okno);
  if (oAdres) oAdres->WypelnijWierszeInterfejsu(okno);
}

void EDeklaracjaOsobaFizyczna::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const {
  // A caption row without cells, there as a gap above the role line.
  okno.NowyWierszOpisu();
  okno.NowyWierszOpisu().DodajOpis(20, cRola);
  if (oOsoba) oOsoba->WypelnijWierszeInterfejsu(okno);
  if (oAdres) oAdres->WypelnijWierszeInterfejsu(okno);
}

}  // namespace qv
