#pragma once
// What the form data need of an e-declaration: the e-declaration classes of the form modules
// (EDeklaracjaPit37, EDeklaracjaPitO3x, ...) derive from this and register a factory under
// their class name. FormularzDane::StworzEDeklaracje picks the class by the form code and
// either builds the whole document (main returns, DSF-1) or only names it (attachments).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class FormularzDane;

class EDeklaracjaFormularza {
 public:
  virtual ~EDeklaracjaFormularza() = default;
  // Builds the positions, the XML and the sending record and sets the list name.
  virtual void StworzWszystko(const std::string& nazwaPrzyjazna, const std::string& nazwaID) = 0;
  // Sets the object's name and full name (an attachment, completed by its main return).
  virtual void UstalNazwe(const std::string& nazwaKrotka) = 0;
};

// The e-declaration class of a form: its name and whether it gets the whole document.
struct KlasaEDeklaracji {
  std::string_view klasa;
  bool calyDokument;
};
// The class of the form code (PIT/O by its main return); nullopt when the code has none.
std::optional<KlasaEDeklaracji> KlasaEDeklaracjiDla(std::string_view kod, std::string_view zalacznikDo);

class RejestrEDeklaracji {
 public:
  // Makes a new e-declaration object of the class for the given form data.
  using Fabryka = std::function<std::shared_ptr<EDeklaracjaFormularza>(FormularzDane&)>;

  static RejestrEDeklaracji& Instancja();
  // A class registered twice is refused with a run-time error.
  void Zarejestruj(std::string klasa, Fabryka fabryka);
  const Fabryka* Znajdz(std::string_view klasa) const;
  void Wyrejestruj(std::string_view klasa);

 private:
  std::map<std::string, Fabryka, std::less<>> fabryki_;
};

}  // namespace qv
