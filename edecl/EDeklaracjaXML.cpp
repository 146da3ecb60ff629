// The XML writer of EDeklaracja: the layout of a main return's document and of an
// attachment written inside it.

#include "edecl/EDeklaracja.h"

namespace qv {

namespace {
XmlElement DodajTekst(const XmlElement& rodzic, const std::string& nazwa, const std::string& tekst) {
  return rodzic.addChild(XmlElement::nowy(rodzic, nazwa, tekst));
}
}  // namespace

// Builds the main return's document anew at each call, so a repeated call does not append to the
// earlier one. The order of the calls below is the order of elements in the document.
XmlElement EDeklaracja::StworzXML(const XmlElement& /*rodzic*/) {
  oXMLDocument = std::make_shared<XmlDokument>();
  XmlElement korzen = oXMLDocument->GetRootElement();
  // Kept in the field, not only passed on, because DodajOswiadczenie and DodajPouczenie take no
  // parent and write through it.
  oXMLDeklaracja = korzen.addChild(XmlElement::nowy(korzen, "Deklaracja"));
  if (oNaglowek) oNaglowek->StworzXML(oXMLDeklaracja);
  if (oPodmiot) oPodmiot->StworzXML(oXMLDeklaracja);
  if (oPodmiot2) oPodmiot2->StworzXML(oXMLDeklaracja);
  StworzPoPodmiocieXML(oXMLDeklaracja);
  DodajPozycjeXML(oXMLDeklaracja);
  DodajOswiadczeniaIPouczeniaXML();
  DodajZalacznikiXML(oXMLDeklaracja);
  // DodajOswiadczeniaIPouczeniaXML left the notes out under this flag, so they are written once,
  // here, after the attachments.
  if (lNajpierwZalacznikiPotemPouczenie) DodajPouczenie();
  return oXMLDeklaracja;
}

// Adds nothing here; both layouts call it between the subjects and the positions.
void EDeklaracja::StworzPoPodmiocieXML(const XmlElement& /*element*/) {}

XmlElement EDeklaracja::DodajPozycjeXML(const XmlElement& element) {
  XmlElement pozycje = element.addChild(XmlElement::nowy(element, "PozycjeSzczegolowe"));
  for (auto& wpis : aPozycje) wpis->StworzXML(pozycje);
  return pozycje;
}

XmlElement EDeklaracja::DodajZalacznikiXML(const XmlElement& element) {
  // Without attachments no empty "Zalaczniki" element is written and the returned element is
  // empty.
  if (aZalaczniki.empty()) return XmlElement();
  XmlElement zalaczniki = element.addChild(XmlElement::nowy(element, "Zalaczniki"));
  for (auto& z : aZalaczniki) {
    // The attachment's element lives in this document: it keeps the document alive.
    z->dokumentElementu_ = oXMLDocument;
    z->StworzXML(zalaczniki);
  }
  return zalaczniki;
}

// With both flags false the order is notes, statement; with only
// lNajpierwOswiadczeniePotemPouczenie set it is statement, notes. With
// lNajpierwZalacznikiPotemPouczenie set only the statement is written here.
void EDeklaracja::DodajOswiadczeniaIPouczeniaXML() {
  if (lNajpierwOswiadczeniePotemPouczenie) DodajOswiadczenie();
  if (!lNajpierwZalacznikiPotemPouczenie) DodajPouczenie();
  if (!lNajpierwOswiadczeniePotemPouczenie) DodajOswiadczenie();
}

void EDeklaracja::DodajOswiadczenie() {
  if (!cOswiadczenie.empty()) DodajTekst(oXMLDeklaracja, "Oswiadczenie", cOswiadczenie);
}

void EDeklaracja::DodajPouczenie() {
  if (!cPouczenia.empty()) DodajTekst(oXMLDeklaracja, "Pouczenia", cPouczenia);
  if (!cPouczenie.empty()) DodajTekst(oXMLDeklaracja, "Pouczenie", cPouczenie);
}

// With an empty parent the attachment gets a document of its own; otherwise its element is added
// to the parent's document.
XmlElement EDeklaracja::StworzXMLZalacznika(const XmlElement& rodzic, const std::string& nazwa, bool zPodmiotami,
                                            bool zOsobami) {
  // Remembered so that EDeklaracjaOdtworzona can repeat the same layout after reading; a set
  // layout also marks the e-declaration as an attachment.
  uklad_ = UkladZalacznika{nazwa, zPodmiotami, zOsobami};
  const std::string element = cZalacznik.empty() ? nazwa : cZalacznik;
  if (!rodzic) {
    oXMLDocument = std::make_shared<XmlDokument>();
    dokumentElementu_.reset();
    XmlElement korzen = oXMLDocument->GetRootElement();
    oXMLDeklaracja = korzen.addChild(XmlElement::nowy(korzen, element));
  } else {
    // oXMLDocument stays untouched here, so TekstXML still gives the attachment's own earlier
    // document while oXMLDeklaracja points into the parent's.
    oXMLDeklaracja = rodzic.addChild(XmlElement::nowy(rodzic, element));
  }
  if (oNaglowek) oNaglowek->StworzXML(oXMLDeklaracja);
  if (zPodmiotami) {
    if (zOsobami) {
      // The person under the subject's name, with the role and without the address.
      for (EDeklaracjaPodmiot* p : {oPodmiot.get(), oPodmiot2.get()}) {
        if (p == nullptr || !p->oOsoba) continue;
        // The subject's own StworzXML is bypassed in this layout, so its prefixes are handed down
        // here, before the person is written.
        if (p->oOsoba->lDziedziczPrzedrostek) {
          p->oOsoba->cPrzedrostek = p->cPrzedrostek;
          p->oOsoba->cPrzedrostekDlaDzieci = p->cPrzedrostekDlaDzieci;
        }
        XmlElement e = p->oOsoba->StworzXML(oXMLDeklaracja, p->cPodmiotXML);
        if (!p->cRola.empty()) e.setAtribute("rola", p->cRola);
      }
    } else {
      if (oPodmiot) oPodmiot->StworzXML(oXMLDeklaracja);
      if (oPodmiot2) oPodmiot2->StworzXML(oXMLDeklaracja);
    }
    StworzPoPodmiocieXML(oXMLDeklaracja);
  }
  DodajPozycjeXML(oXMLDeklaracja);
  DodajOswiadczeniaIPouczeniaXML();
  if (!cPrzedrostek.empty()) oXMLDeklaracja.setPrefix(cPrzedrostek);
  return oXMLDeklaracja;
}

// Empty until a document has been built.
std::string EDeklaracja::TekstXML() const { return oXMLDocument ? oXMLDocument->save() : std::string(); }

std::string EDeklaracja::PrzestrzenNazw(const std::string& sciezka) { return AdresRepozytoriumSchematow() + sciezka; }

}  // namespace qv
