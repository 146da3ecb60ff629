#pragma once
// The ordered value list in which a return set's content is saved: values are appended in the
// content's order and read back in the same order with typed reads.

#include <cstddef>
#include <string>

#include "lib/Eksport.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

class VIVEVODO_API QVBinEksport {
 public:
  QVBinEksport();
  // Starts over the given array (the list then shares it); an empty one changes nothing.
  explicit QVBinEksport(const qv::Wartosc& tablica);

  // Appends at the end, whatever the read position.
  void Zapisz(qv::Wartosc wartosc);
  // The next value, or no value past the end; the position always moves on.
  qv::Wartosc Czytaj();
  // The same, lent in its place rather than copied: valid until the list is next written to.
  const qv::Wartosc& Wez() {
    ++nKursor_;
    return nKursor_ <= aDane_->size() ? (*aDane_)[nKursor_ - 1] : Brak();
  }
  // How many values the reading has passed: the index in Dane() of the one it reads next.
  std::size_t Pozycja() const { return nKursor_; }
  // The next value when it is of the kind, else "" / 0 / false; the value is consumed either way.
  std::string CzytajC();
  qv::Liczba CzytajN();
  bool CzytajL();
  bool CzyCosDoCzytania() const;
  // The value Czytaj would give next, left in place (no value past the end).
  const qv::Wartosc& Nastepna() const;

  // The list's own array: changing it changes the list.
  const qv::TablicaPtr& Dane() const { return aDane_; }
  // An array replaces the values and restarts reading; anything else is ignored.
  void Dane(const qv::Wartosc& tablica);

 private:
  static const qv::Wartosc& Brak();

  qv::TablicaPtr aDane_;
  std::size_t nKursor_ = 0;
};

// The generation of the program that wrote a set of the given format version (0 to 15; the
// current format 26 gives 15, a set of an earlier year's program gives less than 15).
VIVEVODO_API int QVWERSJANADUZA(const qv::Liczba& wersja);

}  // namespace vivevodo
