#pragma once
// The form, the page in view and the place on it, kept across a step that opens other forms
// on its way (the whole set printed, every e-declaration built) and given back after it: the
// user goes on where he was, not at the top of the first page of the main return the step
// ends with.

#include <optional>
#include <utility>

namespace qv {

class FormularzDane;

class WidokFormularzaWOknie {
 public:
  // What is in view now.
  WidokFormularzaWOknie();
  // The same form again (opened anew when the step left another one on screen) at its page,
  // scrolled as it was.
  void przywroc() const;

 private:
  bool otwarty_ = false;
  FormularzDane* formularz_ = nullptr;
  std::optional<int> typ_;
  int kto_ = 0;
  int strona_ = 0;
  // The scroll bars' positions on that page, where it had them.
  std::optional<std::pair<int, int>> przewiniecie_;
};

}  // namespace qv
