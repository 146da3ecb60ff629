#pragma once
// A form page as the form data see it: numbered slots of fields and a change block. The page
// object of the form window (Formularz) and the summing sheet (Sumator) derive from it and add
// their drawing and input handling; the form data, the summing-sheet exchange and the
// reference-number lock use only what is here, so they are tested without any window.
//
// How a page holds its fields: slot n (1 <= n <= ilPole()) holds the field shown as field n
// of the page, or nothing until the page builder fills it. The form data's entries name a
// field by (page number in F, slot number); the page exchange reads and writes `tresc` and
// `ograniczenie` of the field in that slot.

#include <functional>
#include <memory>
#include <vector>

#include "forms/engine/strona/CPole.h"

namespace qv {

class StronaPol {
 public:
  // The page's change action: called with (page number, number of the field just left or 0,
  // force flag) when a field has been left or the page loses the focus. Page builders bind
  // it to their form module's change function for the page.
  using AkcjaZmiany = std::function<void(int nrStrony, int nrPola, bool wymus)>;

  explicit StronaPol(int ilPole = 0) : pole_(ilPole > 0 ? static_cast<std::size_t>(ilPole) : 0) {}
  virtual ~StronaPol() = default;
  StronaPol(const StronaPol&) = delete;
  StronaPol& operator=(const StronaPol&) = delete;

  int ilPole() const { return static_cast<int>(pole_.size()); }
  // The field in slot n, or nullptr for an empty slot and a number outside 1..ilPole().
  CPole* Pole(int n) {
    return n >= 1 && n <= ilPole() ? pole_[static_cast<std::size_t>(n - 1)].get() : nullptr;
  }
  const CPole* Pole(int n) const {
    return n >= 1 && n <= ilPole() ? pole_[static_cast<std::size_t>(n - 1)].get() : nullptr;
  }
  // Puts a field into slot n (1..ilPole()) and gives it back; outside the slots it is refused
  // with a run-time error.
  CPole& UstawPole(int n, std::unique_ptr<CPole> pole);
  // Empties slot n (its field is dropped); outside the slots nothing happens.
  void UsunPole(int n);

  // Set when the page's changed fields were redrawn; the change cycle clears it before it
  // takes a field into the data.
  bool przerysuj = false;
  // Number of the page within the open form, from 1 (set once all pages are built).
  int nr = 0;
  AkcjaZmiany Zmiana;

 private:
  std::vector<std::unique_ptr<CPole>> pole_;
};

}  // namespace qv
