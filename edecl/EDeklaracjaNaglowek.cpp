/*
 * Builds the header element of an e-declaration from texts held in public members. They are read
 * when StworzXML runs, so a form's header class must have filled them by then. An empty text
 * leaves its element out, but the form code is written whenever oKodFormularza holds an object,
 * even one with empty texts. The order of the calls in StworzXML is the order of the children in
 * the document.
 */
#include "edecl/EDeklaracjaNaglowek.h"

namespace qv {

namespace {
XmlElement Dodaj(const XmlElement& rodzic, const std::string& nazwa, const std::string& tekst) {
  return rodzic.addChild(XmlElement::nowy(rodzic, nazwa, tekst));
}
}  // namespace

// All five texts are replaced on each call: Stworz() without arguments clears whatever was set
// before.
EDeklaracjaNaglowekKodFormularza& EDeklaracjaNaglowekKodFormularza::Stworz(std::string kod, std::string kodSystemowy,
                                                                           std::string kodPodatku,
                                                                           std::string rodzajZobowiazania,
                                                                           std::string wersjaSchemy) {
  cKodFormularza = std::move(kod);
  cKodSystemowy = std::move(kodSystemowy);
  cKodPodatku = std::move(kodPodatku);
  cRodzajZobowiazania = std::move(rodzajZobowiazania);
  cWersjaSchemy = std::move(wersjaSchemy);
  return *this;
}

XmlElement EDeklaracjaNaglowekKodFormularza::StworzXML(const XmlElement& rodzic) const {
  XmlElement e = Dodaj(rodzic, "KodFormularza", cKodFormularza);
  // The tax code first: the schema's order of the attributes, not that of Stworz.
  if (!cKodPodatku.empty()) e.setAtribute("kodPodatku", cKodPodatku);
  if (!cKodSystemowy.empty()) e.setAtribute("kodSystemowy", cKodSystemowy);
  if (!cRodzajZobowiazania.empty()) e.setAtribute("rodzajZobowiazania", cRodzajZobowiazania);
  if (!cWersjaSchemy.empty()) e.setAtribute("wersjaSchemy", cWersjaSchemy);
  return e;
}

EDeklaracjaNaglowek& EDeklaracjaNaglowek::Stworz() {
  // A form code that is already there is kept, so a derived class can fill it first and call this
  // afterwards without losing it.
  if (!oKodFormularza) oKodFormularza.emplace().Stworz();
  return *this;
}

XmlElement EDeklaracjaNaglowek::StworzXMLCelZlozenia(const XmlElement& naglowek) const {
  if (cCelZlozenia.empty()) return XmlElement();
  XmlElement e = XmlElement::nowy(naglowek, "CelZlozenia", cCelZlozenia);
  if (!cCelZlozeniaPoz.empty()) e.setAtribute("poz", cCelZlozeniaPoz);
  return naglowek.addChild(e);
}

XmlElement EDeklaracjaNaglowek::StworzXML(const XmlElement& rodzic) const {
  XmlElement n = rodzic.addChild(XmlElement::nowy(rodzic, "Naglowek"));
  if (oKodFormularza) oKodFormularza->StworzXML(n);
  if (!cWariantFormularza.empty()) Dodaj(n, "WariantFormularza", cWariantFormularza);
  // This test and its opposite after the period use the same flag, so the purpose is written at
  // most once, here or there.
  if (!lCelZlozeniaPoRokOkres) StworzXMLCelZlozenia(n);
  auto zPoz = [&](const std::string& nazwa, const std::string& tekst, const std::string& poz) {
    if (tekst.empty()) return;
    XmlElement e = Dodaj(n, nazwa, tekst);
    if (!poz.empty()) e.setAtribute("poz", poz);
  };
  zPoz("Rok", cRok, cRokPoz);
  // One text serves both kinds of period: cOkres "2" becomes Kwartal 2 with lOkresKwartal set,
  // Miesiac 2 without it.
  zPoz(lOkresKwartal ? "Kwartal" : "Miesiac", cOkres, cOkresPoz);
  zPoz("OkresOd", cOkresOd, cOkresOdPoz);
  zPoz("OkresDo", cOkresDo, cOkresDoPoz);
  if (lCelZlozeniaPoRokOkres) StworzXMLCelZlozenia(n);
  if (!cKodUrzedu.empty()) Dodaj(n, "KodUrzedu", cKodUrzedu);
  return n;
}

}  // namespace qv
