#pragma once
// The window implementation of the message boxes: modal Qt message boxes over the
// application's main window, titled with the program's name.

#include <functional>
#include <string>

#include "platform/ui/Komunikaty.h"

class QWidget;

namespace qv {

class KomunikatyQt : public Komunikaty {
 public:
  // `tytul`: the boxes' title (the program's name); `wlasciciel` gives the window the boxes
  // open over (the main window once it exists), nullptr for none.
  explicit KomunikatyQt(std::string tytul, std::function<QWidget*()> wlasciciel = {});

  void niepowodzenie(std::string_view tekst, std::string_view tytul) override;
  void powiadomienie(std::string_view tekst) override;
  bool pytanie(std::string_view tekst) override;
  // An information box with the check box "Nie pokazuj ponownie tego komunikatu".
  bool powiadomienieZMozliwosciaUkrycia(std::string_view tekst) override;
  // A tip at the top left of the widget with the keyboard (the form's page), over the main
  // window; it takes no focus and goes by itself.
  void uwaga(std::string_view tekst) override;

 private:
  std::string tytul_;
  std::function<QWidget*()> wlasciciel_;
};

}  // namespace qv
