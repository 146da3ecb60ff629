#pragma once
// The loading indicator of the start-up: a small window in the middle of the screen with the
// program's name and version, and the wait cursor, from the start of the initialisation until
// the main window is ready. The unattended PDF print shows none.

#include <QPointer>
#include <QWidget>
#include <string>

namespace qv {

class WskaznikLadowania {
 public:
  WskaznikLadowania() = default;
  ~WskaznikLadowania();
  WskaznikLadowania(const WskaznikLadowania&) = delete;
  WskaznikLadowania& operator=(const WskaznikLadowania&) = delete;

  // Shows the indicator (once: a second call leaves the one shown).
  void RozpocznijLadowanie(const std::string& nazwaProgramu, const std::string& wersja);
  // Removes it and gives the cursor back; nothing when none is shown.
  void ZakonczLadowanie();

  // The indicator's window while it is shown.
  QWidget* okno() const { return okno_.data(); }

 private:
  QPointer<QWidget> okno_;
};

}  // namespace qv
