/*
 * Turns an address into XML elements and into preview rows. The holder writes its outer element
 * first, hands its child prefix down when the concrete address inherits it, and then lets that
 * address write its own element beneath. Children are appended in the order of the calls, so that
 * order is the order in the document. The preview only reads the fields and marks missing ones,
 * while the XML is written whatever they hold.
 */
#include "edecl/EDeklaracjaAdres.h"

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaInterfejs.h"
#include "platform/core/Tekst.h"

namespace qv {

XmlElement EDeklaracjaAdresKonkretny::Element(const XmlElement& rodzic, std::string_view nazwa) const {
  return rodzic.addChild(XmlElement::nowy(rodzic, cPrzedrostek + std::string(nazwa)));
}

// The prefix is joined as it stands, so it must bring its own colon: "x:" and "Ulica" give
// "x:Ulica", an empty one gives "Ulica".
void EDeklaracjaAdresKonkretny::Tekst(const XmlElement& element, std::string_view nazwa, const std::string& tekst) const {
  element.addChild(XmlElement::nowy(element, cPrzedrostekDlaDzieci + std::string(nazwa), tekst));
}

XmlElement EDeklaracjaAdresPolski::StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa) {
  XmlElement e = Element(rodzic, nazwa.value_or("AdresPol"));
  Tekst(e, "KodKraju", cKodKraju);
  Tekst(e, "Wojewodztwo", cWojewodztwo);
  Tekst(e, "Powiat", cPowiat);
  Tekst(e, "Gmina", cGmina);
  // An empty optional text leaves out its whole element, while a required one is written even when
  // empty. Only empty() decides, so a single space still produces the element.
  if (!cUlica.empty()) Tekst(e, "Ulica", cUlica);
  Tekst(e, "NrDomu", cNrDomu);
  if (!cNrLokalu.empty()) Tekst(e, "NrLokalu", cNrLokalu);
  Tekst(e, "Miejscowosc", cMiejscowosc);
  Tekst(e, "KodPocztowy", cKodPocztowy);
  if (!cPoczta.empty()) Tekst(e, "Poczta", cPoczta);
  return e;
}

XmlElement EDeklaracjaAdresZagraniczny::StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa) {
  XmlElement e = Element(rodzic, nazwa.value_or("AdresZagr"));
  // There is no default country here, unlike the Polish address with its "PL": an unset code is
  // written as an empty element.
  Tekst(e, "KodKraju", cKodKraju);
  if (!cKodPocztowy.empty()) Tekst(e, "KodPocztowy", cKodPocztowy);
  Tekst(e, "Miejscowosc", cMiejscowosc);
  if (!cUlica.empty()) Tekst(e, "Ulica", cUlica);
  if (!cNrDomu.empty()) Tekst(e, "NrDomu", cNrDomu);
  if (!cNrLokalu.empty()) Tekst(e, "NrLokalu", cNrLokalu);
  return e;
}

EDeklaracjaAdres& EDeklaracjaAdres::Stworz() {
  // An address already present, foreign included, is kept, so repeated calls lose no data.
  if (!oAdres) {
    oAdres = std::make_unique<EDeklaracjaAdresPolski>();
    oAdres->Stworz();
  }
  return *this;
}

XmlElement EDeklaracjaAdres::StworzXML(const XmlElement& rodzic, std::optional<std::string_view> nazwa) {
  XmlElement e = rodzic.addChild(XmlElement::nowy(rodzic, cPrzedrostek + std::string(nazwa.value_or("AdresZamieszkaniaSiedziby"))));
  if (!cRodzajAdresu.empty()) e.setAtribute("rodzajAdresu", cRodzajAdresu);
  if (oAdres) {
    // The concrete address is itself a child of the holder, so both its prefixes come from the
    // holder's child prefix: with "a:" and "b:" the result is a:AdresZamieszkaniaSiedziby holding
    // b:AdresPol holding b:KodKraju. The inherited values overwrite those stored in the address.
    if (oAdres->lDziedziczPrzedrostek) {
      oAdres->cPrzedrostek = cPrzedrostekDlaDzieci;
      oAdres->cPrzedrostekDlaDzieci = cPrzedrostekDlaDzieci;
    }
    oAdres->StworzXML(e);
  }
  return e;
}

// --- Preview rows -----------------------------------------------------------------------

void EDeklaracjaAdres::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const {
  if (oAdres) oAdres->WypelnijWierszeInterfejsu(okno);
}

void EDeklaracjaAdresPolski::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const {
  okno.NowyWierszOpisu().DodajOpis(20, "Kraj").DodajOpis(140, "Województwo").DodajOpis(280, "Powiat").DodajOpis(420, "Gmina");
  okno.NowyWierszPola()
      .DodajPole(20, 100, EDeklaracja::ZdekodujKodKraju(cKodKraju).value_or(""), EDeklaracja::SprawdzKodKraju(cKodKraju))
      .DodajPole(140, 120, cWojewodztwo, !Pusty(cWojewodztwo))
      .DodajPole(280, 120, cPowiat, !Pusty(cPowiat))
      .DodajPole(420, 120, cGmina, !Pusty(cGmina));
  okno.NowyWierszOpisu().DodajOpis(20, "Ulica").DodajOpis(180, "Nr Domu").DodajOpis(240, "Nr Lokalu").DodajOpis(300, "Miejscowość");
  okno.NowyWierszPola()
      .DodajPole(20, 140, cUlica)
      .DodajPole(180, 40, cNrDomu, !Pusty(cNrDomu))
      .DodajPole(240, 40, cNrLokalu)
      .DodajPole(300, 160, cMiejscowosc, !Pusty(cMiejscowosc));
  okno.NowyWierszOpisu().DodajOpis(20, "Kod Pocztowy");
  // Cells go to the newest row, so this caption must be added before the field row is opened
  // below. Both tests of cPoczta must agree, or a caption would stand without its field.
  if (!Pusty(cPoczta)) okno.DodajOpis(110, "Poczta");
  okno.NowyWierszPola().DodajPole(20, 70, cKodPocztowy, !Pusty(cKodPocztowy));
  if (!Pusty(cPoczta)) okno.DodajPole(110, 120, cPoczta);
}

void EDeklaracjaAdresZagraniczny::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs& okno) const {
  okno.NowyWierszOpisu().DodajOpis(20, "Kraj").DodajOpis(160, "Miejscowość").DodajOpis(300, "Kod Pocztowy");
  // Only the country and the town carry a check, matching the two elements StworzXML writes
  // unconditionally.
  okno.NowyWierszPola()
      .DodajPole(20, 120, EDeklaracja::ZdekodujKodKraju(cKodKraju).value_or(""), EDeklaracja::SprawdzKodKraju(cKodKraju))
      .DodajPole(160, 120, cMiejscowosc, !Pusty(cMiejscowosc))
      .DodajPole(300, 60, cKodPocztowy);
  okno.NowyWierszOpisu().DodajOpis(20, "Ulica").DodajOpis(180, "Nr Domu").DodajOpis(250, "Nr Lokalu");
  okno.NowyWierszPola().DodajPole(20, 160, cUlica).DodajPole(180, 50, cNrDomu).DodajPole(250, 50, cNrLokalu);
}

}  // namespace qv
