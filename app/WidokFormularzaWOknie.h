#pragma once
// The form and the page in view, kept across a step that opens other forms on its way (the
// whole set printed, every e-declaration built) and given back after it: the user goes on
// where he was, not on the first page of the main return the step ends with.

#include <optional>

namespace qv {

class FormularzDane;

class WidokFormularzaWOknie {
 public:
  // What is in view now.
  WidokFormularzaWOknie();
  // The same form again (opened anew when the step left another one on screen) at its page.
  void przywroc() const;

 private:
  bool otwarty_ = false;
  FormularzDane* formularz_ = nullptr;
  std::optional<int> typ_;
  int kto_ = 0;
  int strona_ = 0;
};

}  // namespace qv
