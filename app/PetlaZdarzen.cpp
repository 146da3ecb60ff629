#include "app/PetlaZdarzen.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QWheelEvent>

#include "app/Okno.h"
#include "app/QVGrupaZakladek.h"
#include "app/StanProgramu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/gui/KodKlawisza.h"
#include "platform/gui/StatycznySkalowalny.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

QEvent::Type ZdarzenieUzytkownika::typ() {
  static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
  return t;
}

namespace {

bool statyczny(QObject* o) {
  // Labels, pictures and frames; an editable or focusable control is never one of them.
  if (qobject_cast<QLabel*>(o)) return true;
  if (dynamic_cast<StatycznySkalowalny*>(o)) return true;
  auto* f = qobject_cast<QFrame*>(o);
  return f && f->metaObject() == &QFrame::staticMetaObject;
}

// Dialogs, wizards and menus run loops of their own in which the main window's shortcuts and
// the page's keys have no business: only events of the main window itself count, and none
// while a modal window is open.
bool wOknieGlownym(const QWidget* w) {
  return w && Stan().GOkno && w->window() == Stan().GOkno && !QApplication::activeModalWidget();
}

bool wObszarzeFormularza(QObject* o) {
  Okno* okno = Stan().GOkno;
  auto* w = qobject_cast<QWidget*>(o);
  if (!okno || !w) return false;
  QWidget* obszar = okno->drawingArea();
  return w == obszar || obszar->isAncestorOf(w);
}

// The ribbon's buttons take the keyboard only when F10 hands it to them: their keys move among
// them and press them, and are not the page's.
bool wWstazce(const QObject* o) {
  Okno* okno = Stan().GOkno;
  auto* w = qobject_cast<const QWidget*>(o);
  return okno && okno->oRibbon && w && okno->oRibbon->isAncestorOf(w);
}

void focusDlaStrony() {
  StanFormularza& f = Stan().formularz;
  if (!f.JestFormularz || !f.ZFormularz) return;
  if (KontenerStrony* w = f.ZFormularz->Wybrana()) {
    f.TylkoUstawFocus = true;
    w->uruchomNaFocus();
  }
}

// The page box of the tab bar takes a typed page number; its keys are not the page's.
bool polePrzejsciaNaStrone(const QObject* o) {
  return o && o == QVGrupaZakladek::kontrolki().oStrona;
}

void klawisz(int kod, bool dlaStrony) {
  StanProgramu& s = Stan();
  StanFormularza& f = s.formularz;
  switch (kod) {
    case K_F10:
      if (s.GOkno && s.GOkno->oRibbon && s.GOkno->oRibbon->wejdzKlawiatura()) return;
      break;
    case K_CTRL_N: s.Serializator->nowy(); break;
    case K_CTRL_O: s.Serializator->otworz(); break;
    case K_CTRL_S: s.Serializator->zapisz(); break;
    case K_CTRL_P: s.Serializator->drukuj(); break;
    case K_PGDN:
      if (f.ZFormularz) f.ZFormularz->nastepna();
      break;
    case K_PGUP:
      if (f.ZFormularz) f.ZFormularz->poprzednia();
      break;
    default: break;
  }
  if (kod != 0 && dlaStrony && f.JestFormularz && f.ObslugaKlawiatury) {
    auto akcja = f.ObslugaKlawiatury;  // the page may replace it while handling the key
    akcja(kod);
  }
}

}  // namespace

bool FiltrZdarzen::eventFilter(QObject* cel, QEvent* e) {
  StanProgramu& s = Stan();
  switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
      if (s.GOkno && cel == s.GOkno) focusDlaStrony();
      break;
    case QEvent::Wheel: {
      // Only the widget under the mouse handles it once (Qt offers an ignored wheel event to
      // each parent in turn).
      auto* w = qobject_cast<QWidget*>(cel);
      auto* we = static_cast<QWheelEvent*>(e);
      if (!w || w->childAt(we->position().toPoint()) != nullptr) break;
      // A scroll bar scrolls by itself; turning the wheel over it must not scroll twice.
      if (qobject_cast<QAbstractSlider*>(w)) break;
      auto suwak = s.formularz.oScrV;
      if (suwak && wOknieGlownym(w) && wObszarzeFormularza(cel)) {
        const int p = suwak->pozycja();
        if (suwak->ustawPozycje(p - we->angleDelta().y()) && suwak->pozycja() != p) suwak->przewin(7);
      }
      break;
    }
    case QEvent::KeyPress: {
      // The key handed on below, on its way from its target up through the parents.
      if (e == przekazywany_) break;
      // A key travels from the focused widget up through its parents; handle it once, where
      // it starts.
      auto* w = qobject_cast<QWidget*>(cel);
      QWidget* fokus = QApplication::focusWidget();
      bool poczatek = w && (w == fokus || (!fokus && w->isWindow()));
      if (!poczatek || !wOknieGlownym(w)) break;
      const int kod = KodKlawisza(*static_cast<QKeyEvent*>(e));
      QPointer<QObject> docelowy(cel);
      // Home and End in the forms tree would open the first or the last form; with a form open
      // they are the page's: the page takes the focus back and the key moves its caret.
      const bool doStronyZDrzewa = (kod == K_HOME || kod == K_END) && s.formularz.JestFormularz &&
                                   s.formularz.ZFormularz && qobject_cast<QAbstractItemView*>(cel);
      if (doStronyZDrzewa)
        if (KontenerStrony* strona = s.formularz.ZFormularz->Wybrana()) {
          s.formularz.TylkoUstawFocus = true;
          strona->setFocus(Qt::OtherFocusReason);
        }
      klawisz(kod, !polePrzejsciaNaStrone(cel) && !wWstazce(cel));
      if (doStronyZDrzewa) return true;
      if (statyczny(cel)) return true;
      // The open form's pages take Page Down and Page Up wherever the focus is; the forms tree
      // or a control must not also move on them.
      if ((kod == K_PGDN || kod == K_PGUP) && s.formularz.JestFormularz && s.formularz.ZFormularz) return true;
      // The key goes on to its target and up through its parents here and now, and nowhere
      // else: a shortcut may have moved the focus (a dialog shown and closed, a set opened),
      // and Qt's own way up would otherwise meet the window with no focus in it and take the
      // key for one starting there, acting on it a second time.
      if (docelowy) {
        QEvent* poprzedni = przekazywany_;
        przekazywany_ = e;
        QCoreApplication::instance()->notify(docelowy, e);
        przekazywany_ = poprzedni;
      }
      e->accept();
      return true;
    }
    default:
      if (e->type() == ZdarzenieUzytkownika::typ()) static_cast<ZdarzenieUzytkownika*>(e)->uruchom();
      break;
  }
  return false;
}

AplikacjaQt::AplikacjaQt(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplikacjaQt::notify(QObject* cel, QEvent* e) {
  try {
    return QApplication::notify(cel, e);
  } catch (const std::exception& ex) {
    DIAGNOSTYKA().trace("Błąd wewnętrzny", ex.what());
    NIEPOWODZENIE(std::string("Wystąpił błąd wewnętrzny programu:\r\n") + ex.what());
  } catch (...) {
    DIAGNOSTYKA().trace("Błąd wewnętrzny", "nieznany wyjątek");
    NIEPOWODZENIE("Wystąpił błąd wewnętrzny programu.");
  }
  return false;
}

namespace {
class KoniecPetli : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* cel, QEvent* e) override {
    if (e->type() == QEvent::Hide && Stan().GOkno && cel == Stan().GOkno && !Stan().GOkno->isVisible() &&
        !Stan().GOkno->isMinimized())
      QCoreApplication::quit();
    return false;
  }
};
}  // namespace

int UruchomPetle(QApplication& app) {
  Okno* okno = Stan().GOkno;
  if (!okno || !okno->isVisible()) return 0;
  app.setQuitOnLastWindowClosed(false);
  KoniecPetli koniec;
  okno->installEventFilter(&koniec);
  int kod = app.exec();
  okno->removeEventFilter(&koniec);
  return kod;
}

}  // namespace qv
