#pragma once
// The window implementation of the message boxes: modal Qt message boxes over the
// application's main window, titled with the program's name.

#include <functional>
#include <optional>
#include <string>

#include <QPoint>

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
  // A tip under the field being typed into (where the form window tells, see
  // UstawMiejsceUwagi), else at the top left of the widget with the keyboard; it takes no
  // focus, stays while the user types on and goes by itself after a time its length asks for.
  void uwaga(std::string_view tekst) override;

  // Where a tip stands: a point on the screen just under the field being typed into, or none.
  static void UstawMiejsceUwagi(std::function<std::optional<QPoint>()> miejsce);
  // The tip shown now, or null.
  static QWidget* Dymek();

 private:
  std::string tytul_;
  std::function<QWidget*()> wlasciciel_;
};

}  // namespace qv
