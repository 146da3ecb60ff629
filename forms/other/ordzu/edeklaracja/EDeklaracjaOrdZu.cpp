/*
 * Turns an ORD-ZU's form data into its e-declaration: a fixed header and the justification as one
 * text in P_13. Stworz fills in the header and the position, and StworzXML writes the element,
 * either under the main return or as a root that declares its own namespace.
 */
#include "forms/other/ordzu/edeklaracja/EDeklaracjaOrdZu.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/other/ordzu/oblicz/PozycjeOrdZu.h"
#include "forms/other/ordzu/oblicz/SkladanieOrdZu.h"
#include "platform/core/Tekst.h"

namespace qv {

EDeklaracjaNaglowekOrdZU& EDeklaracjaNaglowekOrdZU::Stworz(const FormularzDane*) {
  // No tax code and no obligation kind: those attributes are left out.
  EDeklaracjaNaglowekKodFormularza& kod = oKodFormularza.emplace();
  kod.cKodFormularza = "ORD-ZU";
  // The variant number also goes into the system code, here "ORD-ZU (3)", so both follow
  // kWariantOrdZu.
  cWariantFormularza = std::to_string(kWariantOrdZu);
  kod.cKodSystemowy = "ORD-ZU (" + cWariantFormularza + ")";
  kod.cWersjaSchemy = "10-0E";
  lCelZlozeniaWymagany = false;
  EDeklaracjaNaglowek::Stworz();
  return *this;
}

std::string TrescUzasadnieniaOrdZu(const FormularzDane& oFD) {
  std::string tekst;
  for (int i = 1; i <= kLiniiUzasadnienia; ++i) {
    // linia is only a view, so the text is held in a local for as long as it is read.
    const std::string tresc = oFD.Pole(kPozycjaUzasadnienia, i);
    const std::string_view linia = Obetnij(tresc);
    if (linia.empty()) continue;
    // The blank goes in only before a later non-empty line: "a", "", "b" give "a b", with no blank
    // at either end. Nine empty lines give an empty string.
    if (!tekst.empty()) tekst += ' ';
    tekst += linia;
  }
  return tekst;
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaOrdZU::NowyNaglowek(const std::optional<std::string>& klasa) {
  // No class name means the ORD-ZU header; other names are left to the shared base.
  if (!klasa || *klasa == "EDeklaracjaNaglowekOrdZU") return std::make_unique<EDeklaracjaNaglowekOrdZU>();
  return EDeklaracjaWspolne::NowyNaglowek(klasa);
}

EDeklaracja& EDeklaracjaOrdZU::Stworz() {
  // A header that is already there is kept and not rebuilt.
  if (!oNaglowek) {
    auto naglowek = std::make_unique<EDeklaracjaNaglowekOrdZU>();
    naglowek->Stworz(oFD);
    oNaglowek = std::move(naglowek);
  }
  DodajPozycje("P_13", TrescUzasadnieniaOrdZu(*oFD));
  return EDeklaracja::Stworz();
}

XmlElement EDeklaracjaOrdZU::StworzXML(const XmlElement& rodzic) {
  XmlElement e = StworzXMLZalacznika(rodzic, kElementOrdZu);
  if (!rodzic) {
    // An empty prefix makes this the default namespace; "zzu" gives "xmlns:zzu".
    const std::string deklaracja = cPrzedrostek.empty() ? std::string("xmlns") : "xmlns:" + cPrzedrostek;
    e.setAtribute(deklaracja, PrzestrzenNazw(kPrzestrzenOrdZu));
  }
  return e;
}

EDeklaracja& EDeklaracjaOrdZU::WypelnijWierszeInterfejsu(EDeklaracjaInterfejs&) { return *this; }

void ZadeklarujPrzestrzenOrdZu(const XmlElement& deklaracja) {
  deklaracja.setAtribute(std::string("xmlns:") + kPrzedrostekOrdZu, EDeklaracja::PrzestrzenNazw(kPrzestrzenOrdZu));
}

}  // namespace qv
