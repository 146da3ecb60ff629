#pragma once
// The descriptor of a saved return set: its name, its file, the dates of its last save, its
// creation and its printing, and whether it is the set saved automatically for the accounting
// product. It is stored in the set file as an object of this class with its fields by name.

#include <optional>
#include <string>

#include "lib/Eksport.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

class VIVEVODO_API QVZestawFormularzy {
 public:
  static constexpr const char* kKlasa = "QVZestawFormularzy";

  std::string Nazwa = "Zestaw formularzy podatkowych";
  std::string Plik;
  std::string dataModyfikacji;  // "yyyy.mm.dd hh:mm:ss"
  std::string dataUtworzenia;
  std::string dataDrukowania;
  bool lAutomatycznyZapisZQ = false;

  // The name and the three dates run together: what the change test compares.
  std::string Ciag() const { return Nazwa + dataModyfikacji + dataUtworzenia + dataDrukowania; }

  qv::Obiekt doObiektu() const;
  // Only an object of this class with exactly these six fields, each of its kind.
  static std::optional<QVZestawFormularzy> zObiektu(const qv::Obiekt& o);

  friend bool operator==(const QVZestawFormularzy&, const QVZestawFormularzy&) = default;
};

}  // namespace vivevodo
