#pragma once
// The page layer's share of the public state: the pages of the form open on screen (the
// public F, page n at F(n), 1-based) and the summing sheet open over it (FSum). The form
// data never see them; the page exchange (WymianaStron.h) carries values between the two.

#include <memory>
#include <vector>

#include "forms/engine/strona/StronaPol.h"

namespace qv {

class StronyFormularza {
 public:
  // The pages of the open form; nullptr for a page not built or a number outside 1..Filosc().
  StronaPol* F(int n) const {
    return n >= 1 && n <= Filosc() ? strony_[static_cast<std::size_t>(n - 1)].get() : nullptr;
  }
  int Filosc() const { return static_cast<int>(strony_.size()); }
  // Makes F a list of `ile` empty slots (the tab bar does this when a form is opened).
  void UstawFilosc(int ile);
  // Puts page n (1..Filosc()) in place; refused with a run-time error outside the slots.
  void UstawStrone(int n, std::shared_ptr<StronaPol> strona);
  // Drops every page and the summing sheet (the form window is closed); what the calculation
  // left for pages that are gone is dropped with them.
  void UsunStrony();

  // The summing sheet open over the current form, or nullptr.
  StronaPol* FSum() const { return fsum_.get(); }
  void UstawFSum(std::shared_ptr<StronaPol> s) { fsum_ = std::move(s); }

 private:
  std::vector<std::shared_ptr<StronaPol>> strony_;
  std::shared_ptr<StronaPol> fsum_;
};

StronyFormularza& STRONY();

}  // namespace qv
