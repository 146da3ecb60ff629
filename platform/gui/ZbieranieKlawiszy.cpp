#include "platform/gui/ZbieranieKlawiszy.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>

#include "platform/gui/KodKlawisza.h"
#include "platform/ui/KlawiszeDlaListy.h"

namespace qv {

namespace {

// Takes the user's input while the queue is emptied: keys to the hand-over, the rest nowhere.
class Zbieracz : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        KLAWISZEDLALISTY().dodaj(KodKlawisza(*static_cast<QKeyEvent*>(e)));
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

std::vector<int> ZbierzKlawiszeDlaListy() {
  if (!KLAWISZEDLALISTY().trwa()) return {};
  if (QCoreApplication::instance()) {
    Zbieracz z;
    QCoreApplication::instance()->installEventFilter(&z);
    // What waits now (the window system's events and those posted), timers not: no timer's
    // work runs in the middle of the list's opening.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QCoreApplication::instance()->removeEventFilter(&z);
  }
  return KLAWISZEDLALISTY().wez();
}

}  // namespace qv
