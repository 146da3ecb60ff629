#pragma once
// What the form data need of an e-declaration: the e-declaration classes of the form modules
// (EDeklaracjaPit37, EDeklaracjaPitO3x, ...) derive from this, and each module's row names its
// classes (ModulyFormularzy.h). FormularzDane::StworzEDeklaracje picks the class through the
// row and either builds the whole document (main returns, DSF-1) or only names it
// (attachments).

#include <memory>
#include <string>
#include <vector>

namespace qv {

class FormularzDane;

class EDeklaracjaFormularza {
 public:
  virtual ~EDeklaracjaFormularza() = default;
  // Builds the positions, the XML and the sending record and sets the list name.
  virtual void StworzWszystko(const std::string& nazwaPrzyjazna, const std::string& nazwaID) = 0;
  // Sets the object's name and full name (an attachment, completed by its main return).
  virtual void UstalNazwe(const std::string& nazwaKrotka) = 0;
  // What stops the built document from being used (empty: nothing); the form data refuse a
  // document that has any.
  virtual std::vector<std::string> Blokady() const { return {}; }
};

}  // namespace qv
