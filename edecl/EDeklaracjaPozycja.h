#pragma once
// The detailed part of an e-declaration: positions (one element "P_n" with its value text)
// and position containers (a group element holding further entries, one per row of a
// repeating table). Both write themselves under a given parent; an entry list may mix them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/xml/XmlElement.h"

namespace qv {

class EDeklaracjaWpis {
 public:
  virtual ~EDeklaracjaWpis() = default;
  // Writes the entry under the parent (or nothing) and returns the parent.
  virtual XmlElement StworzXML(const XmlElement& rodzic) = 0;
};

using ListaPozycji = std::vector<std::shared_ptr<EDeklaracjaWpis>>;

class EDeklaracjaPozycja : public EDeklaracjaWpis {
 public:
  // The value is trimmed. A mandatory position left empty brings the failure notice
  // "Pole <name> jest puste. Deklaracja może być nieprawidłowa." at once; the build goes on.
  explicit EDeklaracjaPozycja(std::string nazwa = {}, std::string wartosc = {}, bool obowiazkowe = false);

  // Written when it has a name and (a value or the mandatory flag); line breaks inside the
  // value are dropped, in the stored value too.
  XmlElement StworzXML(const XmlElement& rodzic) override;

  std::string cNazwa;
  std::string cWartosc;
  bool lObowiazkowe = false;
};

class EDeklaracjaPozycjaZbiornik : public EDeklaracjaWpis {
 public:
  explicit EDeklaracjaPozycjaZbiornik(std::string nazwa = {}, bool obowiazkowe = false);

  // Appends an attribute (the same name twice is appended twice); returns the container.
  EDeklaracjaPozycjaZbiornik& DodajAtrybut(std::string nazwa, std::string wartosc);

  // Written when it has a name and (any entry, written or not, or the mandatory flag): the
  // group element, its entries in order, then its attributes in order.
  XmlElement StworzXML(const XmlElement& rodzic) override;

  std::string cNazwa;
  bool lObowiazkowe = false;
  ListaPozycji aPozycje;
  std::vector<std::pair<std::string, std::string>> aAtrybuty;
};

}  // namespace qv
