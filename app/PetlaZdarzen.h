#pragma once
// The program's single event loop, on Qt's: an application-wide event filter gives the global
// shortcuts (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+P, Page Down, Page Up), turns the wheel over the
// form area into vertical scrolling of the form, hands the input focus to the open page when
// the main window gets it, runs the user event's code block and gives every key to the open
// page's keyboard action. Each event then still goes to its target, once, except a key aimed
// at a static element (label, picture, frame), which is dropped, and Page Down or Page Up while
// a form is open, which turn its pages and nothing else. The loop ends when the main window is
// hidden.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <any>
#include <functional>

namespace qv {

// The user event: a code block and its argument.
class ZdarzenieUzytkownika : public QEvent {
 public:
  static QEvent::Type typ();
  ZdarzenieUzytkownika(std::function<void(const std::any&)> blok, std::any argument)
      : QEvent(typ()), blok_(std::move(blok)), argument_(std::move(argument)) {}
  void uruchom() const {
    if (blok_) blok_(argument_);
  }

 private:
  std::function<void(const std::any&)> blok_;
  std::any argument_;
};

class FiltrZdarzen : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* cel, QEvent* e) override;

 private:
  // The key being handed on to its target after the shortcuts.
  QEvent* przekazywany_ = nullptr;
};

// The application: catches what an event handler throws, writes it to the trace and tells
// the user in a failure box, instead of letting it end the program.
class AplikacjaQt : public QApplication {
 public:
  AplikacjaQt(int& argc, char** argv);
  bool notify(QObject* cel, QEvent* e) override;
};

// Runs the loop while the main window is visible.
int UruchomPetle(QApplication& app);

}  // namespace qv
