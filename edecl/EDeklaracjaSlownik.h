#pragma once
// A code dictionary of the e-declaration layer: pairs of code and name read from an XML
// Schema's enumerations (value and documentation text, as the tax authority's dictionaries
// of tax offices, countries and currencies carry them) or from its own small file
// ("Slownik" with "Wartosc klucz=..." elements), which it can also write.
//
// ZnajdzKlucz finds the code a typed name designates by matching words both ways, ignoring
// case, word order and the words of the skip list; ZnajdzWartosc is an exact look-up.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "platform/core/Tekst.h"

namespace qv {

class XmlElement;

struct EDeklaracjaSlownikKrotka {
  std::string cKlucz;
  std::string cWartosc;
  std::vector<std::string> aWartosci;  // the value's words under the skip list
};

class EDeklaracjaSlownik {
 public:
  // Reads the file at once; a file that gives no document leaves the dictionary empty.
  explicit EDeklaracjaSlownik(const std::filesystem::path& plik,
                              std::optional<std::vector<std::string>> pomijaj = std::nullopt);

  std::string ZnajdzKlucz(const std::string& tekst) const;
  std::string ZnajdzWartosc(const std::string& klucz) const;
  // Writes the dictionary file; nothing when there are no entries. False when it could not
  // be written.
  bool Zapisz(const std::filesystem::path& plik) const;

  const std::vector<EDeklaracjaSlownikKrotka>& Krotki() const { return aKrotki; }

 private:
  std::string Pomin(const std::string& tekst) const;
  std::vector<std::string> Podziel(const std::string& tekst) const;
  void PobierzKlucze(const XmlElement& element);
  void PobierzWartosc(const XmlElement& element, const std::string& klucz);

  std::vector<EDeklaracjaSlownikKrotka> aKrotki;
  std::optional<std::vector<std::string>> aPomijaj;
};

}  // namespace qv
