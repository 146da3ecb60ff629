#pragma once
// A field of a form of the host, as the library's business classes fill and read it: a
// choice field takes entries and selects one by position, any field gives and takes its
// value and can be made editable or not. The host (or a test) hands in its own.

#include <string>

#include "lib/Eksport.h"
#include "platform/core/Wartosc.h"

namespace vivevodo {

class VIVEVODO_API PoleFormularza {
 public:
  virtual ~PoleFormularza() = default;
  // Appends an entry to a choice field.
  virtual void addItem(const std::string& tekst) = 0;
  // Sets the value; with a number, a choice field selects the entry at that position (from 1).
  virtual void ustawDana(const qv::Wartosc& wartosc) = 0;
  virtual qv::Wartosc pobierzDana() const = 0;
  virtual void enable() = 0;
  virtual void disable() = 0;
};

}  // namespace vivevodo
