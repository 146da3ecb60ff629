#pragma once
// The Qt side of the form window: a thin layer over the headless engine (OknoFormularza.h).
// The form area holds one page widget per tab; a page widget paints the window surface, a
// QImage-backed surface into which the engine copies the visible part of the page bitmap, and
// forwards its mouse, focus and resize events to the engine. The two scroll bars follow the
// engine's scroll-bar models.
//
// InstalujOknoFormularzaQt puts it all in place: the tab bar maker, the surfaces, the bitmaps,
// the clipboard, the clock and the desktop size. In the program the main event loop hands the
// keys over (OKNO().Klawisz with KodKlawiszaQt); a page widget takes keys itself only when
// asked to (wlasneKlawisze), as a stand-alone form area in tests does.

#include <QScrollBar>
#include <QWidget>
#include <memory>
#include <vector>

#include "forms/engine/OknoFormularza.h"

class QKeyEvent;

namespace qv {

class BitmapaQt;
class ZakladkiFormularzaQt;

// The code of a key event (the engine's key table, KodyKlawiszy.h).
int KodKlawiszaQt(const QKeyEvent& e);

class StronaFormularzaQt : public QWidget {
 public:
  StronaFormularzaQt(ZakladkiFormularzaQt& grupa, int zz, QWidget* rodzic);
  int zz() const { return zz_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool) override { return false; }  // Tab belongs to the page

 private:
  Punkt Pozycja(const QPointF& p) const;
  ZakladkiFormularzaQt& grupa_;
  int zz_;
  QPointF wcisniecie_;
  bool moznaKlik_ = false;
};

class ZakladkiFormularzaQt : public QWidget, public ZakladkiFormularza {
 public:
  explicit ZakladkiFormularzaQt(QWidget* miejsce);
  ~ZakladkiFormularzaQt() override;

  int wybrana() const override { return wybrana_; }
  int liczba() const override { return static_cast<int>(strony_.size()); }
  Rozmiar realSize() const override;
  void formularz(const std::string& tytul, int stron) override;
  void dostosuj() override;
  void usunWszystkie() override;
  void UstawAktywna(int n) override;
  bool maFocus(int n) const override { return fokus_ == n; }
  void dajFocus(int n) override;
  void odswiez(int n) override;
  void ustawWskaznik(int n, int wskaznik) override;

  StronaFormularzaQt* strona(int n) const;
  const std::string& tytul() const { return tytul_; }
  // The window surface the pages are shown on (the engine's oPSForm).
  BitmapaQt* powierzchnia() const { return powierzchnia_.get(); }
  Plotno* utworzPowierzchnie();
  void zniszczPowierzchnie();

  // Keys taken by the page widgets themselves (a form area without the program's event loop).
  bool wlasneKlawisze = false;

  // Called by the page widgets.
  void naFocus(int zz, bool zyskany);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ulozSuwaki();
  std::vector<StronaFormularzaQt*> strony_;
  std::string tytul_;
  int wybrana_ = 0;
  int fokus_ = 0;
  bool przelaczanie_ = false;
  bool synchronizacja_ = false;
  std::unique_ptr<BitmapaQt> powierzchnia_;
  QScrollBar* suwakH_ = nullptr;
  QScrollBar* suwakV_ = nullptr;
};

// Installs the Qt side into OKNO(): the tab bars are made in `miejsce` (the form area).
// Returns a getter of the tab bar last made.
void InstalujOknoFormularzaQt(QWidget* miejsce);
ZakladkiFormularzaQt* ZakladkiQt();

}  // namespace qv
