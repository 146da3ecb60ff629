#pragma once
// The header "Naglowek" of an e-declaration and its first child "KodFormularza". A form's
// header class derives from EDeklaracjaNaglowek, sets the members in its Stworz and calls
// the base Stworz last.

#include <optional>
#include <string>

#include "platform/xml/XmlElement.h"

namespace qv {

class EDeklaracjaNaglowekKodFormularza {
 public:
  // The five texts, in this order; returns the object.
  EDeklaracjaNaglowekKodFormularza& Stworz(std::string kod = {}, std::string kodSystemowy = {},
                                           std::string kodPodatku = {}, std::string rodzajZobowiazania = {},
                                           std::string wersjaSchemy = {});
  // "KodFormularza" with the code as text (even empty), then the attributes that are set:
  // kodPodatku, kodSystemowy, rodzajZobowiazania, wersjaSchemy.
  XmlElement StworzXML(const XmlElement& rodzic) const;

  std::string cKodFormularza;
  std::string cKodSystemowy;
  std::string cKodPodatku;
  std::string cRodzajZobowiazania;
  std::string cWersjaSchemy;
};

class EDeklaracjaNaglowek {
 public:
  virtual ~EDeklaracjaNaglowek() = default;

  // The class name as the program knows it ("EDeklaracjaNaglowekPit37"); kept in the set file,
  // so that the header comes back as the class that wrote it. A form's header class names
  // itself.
  virtual std::string NazwaKlasy() const { return "EDeklaracjaNaglowek"; }
  // Gives the header an empty form code when it has none; returns the header.
  virtual EDeklaracjaNaglowek& Stworz();
  // Writes "Naglowek" under the parent and returns it.
  virtual XmlElement StworzXML(const XmlElement& rodzic) const;

  std::optional<EDeklaracjaNaglowekKodFormularza> oKodFormularza;
  std::string cWariantFormularza;
  bool lCelZlozeniaWymagany = false;
  bool lCelZlozeniaPoRokOkres = false;
  std::string cCelZlozenia;
  std::string cCelZlozeniaPoz;
  std::string cRok;
  std::string cRokPoz;
  std::string cOkres;
  std::string cOkresPoz;
  bool lOkresKwartal = false;
  std::string cOkresOd;
  std::string cOkresDo;
  std::string cOkresOdPoz;
  std::string cOkresDoPoz;
  std::string cKodUrzedu;

 private:
  XmlElement StworzXMLCelZlozenia(const XmlElement& naglowek) const;
};

}  // namespace qv
