/*
 * Turns Qt events on the form area into calls on the engine's window object OKNO(), and puts the
 * engine's pages and scroll bars on screen. InstalujOknoFormularzaQt has to run first: it gives
 * the engine the functions that make the tab bar, the surfaces and the bitmaps. Page widgets flip
 * positions to the engine's origin before passing them on, and paint from one surface that the tab
 * bar owns. Two flags of the bar, przelaczanie_ and synchronizacja_, keep focus and scroll-bar
 * changes made by this code from being taken for the user's.
 */
#include "forms/engine/OknoFormularzaQt.h"

#include <QApplication>
#include <cmath>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTime>

#include "forms/engine/Formularz.h"
#include "forms/engine/FormularzSrodowisko.h"
#include "forms/engine/KodyKlawiszy.h"
#include "platform/draw/PlotnoQt.h"

namespace qv {

int KodKlawiszaQt(const QKeyEvent& e) {
  const auto m = e.modifiers();
  return klawisz::KodZKlawisza(e.key(),
                               {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)},
                               e.text().toStdString());
}

// ---- page widget ------------------------------------------------------------------------------

StronaFormularzaQt::StronaFormularzaQt(ZakladkiFormularzaQt& grupa, int zz, QWidget* rodzic)
    : QWidget(rodzic), grupa_(grupa), zz_(zz) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt reports moves only while a button is held, and Ruch would miss the rest.
  setMouseTracking(true);
  // Qt no longer clears the background before painting, so paintEvent has to supply the pixels
  // itself, white when there is no surface.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// With a height of 600, the top row y = 0 becomes 599 and the bottom row y = 599 becomes 0.
Punkt StronaFormularzaQt::Pozycja(const QPointF& p) const {
  // The engine counts window positions from the lower left corner.
  return Punkt{p.x(), height() - 1 - p.y()};
}

void StronaFormularzaQt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (BitmapaQt* b = grupa_.powierzchnia())
    p.drawImage(0, 0, b->obraz());
  else
    p.fillRect(rect(), Qt::white);
}

void StronaFormularzaQt::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    wcisniecie_ = e->position();
    moznaKlik_ = true;
    OKNO().LewyWcisniety(zz_, Pozycja(e->position()));
  } else if (e->button() == Qt::RightButton) {
    OKNO().PrawyWcisniety(zz_);
  }
}

void StronaFormularzaQt::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  OKNO().LewyPuszczony(zz_, Pozycja(e->position()));
  // A press and release on the same spot is a click; a drag of the page is not.
  const QPointF d = e->position() - wcisniecie_;
  // The two distances are added: 3 across and 1 down is still a click, 3 across and 2 down is not.
  if (moznaKlik_ && std::abs(d.x()) + std::abs(d.y()) <= 4) OKNO().LewyKlik(zz_, Pozycja(e->position()));
  moznaKlik_ = false;
}

// Qt sends the second press of a double click here and not to mousePressEvent. Clearing moznaKlik_
// keeps the release that follows from counting as one more click.
void StronaFormularzaQt::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  OKNO().LewyPuszczony(zz_, Pozycja(e->position()));
  moznaKlik_ = false;
}

void StronaFormularzaQt::mouseMoveEvent(QMouseEvent* e) { OKNO().Ruch(zz_, Pozycja(e->position())); }

void StronaFormularzaQt::focusInEvent(QFocusEvent*) { grupa_.naFocus(zz_, true); }
void StronaFormularzaQt::focusOutEvent(QFocusEvent*) { grupa_.naFocus(zz_, false); }

void StronaFormularzaQt::resizeEvent(QResizeEvent*) { OKNO().Zmieniono(zz_); }

void StronaFormularzaQt::keyPressEvent(QKeyEvent* e) {
  if (!grupa_.wlasneKlawisze) {
    QWidget::keyPressEvent(e);
    return;
  }
  OKNO().Klawisz(KodKlawiszaQt(*e));
}

// ---- tab bar ----------------------------------------------------------------------------------

ZakladkiFormularzaQt::ZakladkiFormularzaQt(QWidget* miejsce) : QWidget(miejsce) {
  if (miejsce) {
    setGeometry(miejsce->rect());
    miejsce->installEventFilter(this);  // the form area's size is the bar's size
  }
  suwakH_ = new QScrollBar(Qt::Horizontal, this);
  suwakV_ = new QScrollBar(Qt::Vertical, this);
  suwakH_->hide();
  suwakV_->hide();
  auto podlacz = [this](QScrollBar* b, bool poziomy) {
    connect(b, &QScrollBar::valueChanged, this, [this, poziomy](int v) {
      // ulozSuwaki sets the bar's value itself, which also fires this signal; without the return
      // the model's own position would come back as a scroll by the user.
      if (synchronizacja_) return;
      auto& o = OKNO();
      auto s = poziomy ? o.oScrH : o.oScrV;
      if (!s) return;
      s->ustawPozycje(v);
      s->przewin(7);
    });
  };
  podlacz(suwakH_, true);
  podlacz(suwakV_, false);
  show();
}

ZakladkiFormularzaQt::~ZakladkiFormularzaQt() = default;

Rozmiar ZakladkiFormularzaQt::realSize() const { return Rozmiar{double(width()), double(height())}; }

StronaFormularzaQt* ZakladkiFormularzaQt::strona(int n) const {
  return n >= 1 && n <= liczba() ? strony_[static_cast<std::size_t>(n - 1)] : nullptr;
}

// Pages are added after those already in strony_, but numbered from 1 again, so a bar that already
// has pages must go through usunWszystkie first.
void ZakladkiFormularzaQt::formularz(const std::string& tytul, int stron) {
  tytul_ = tytul;
  for (int i = 1; i <= stron; ++i) {
    auto* s = new StronaFormularzaQt(*this, i, this);
    s->setGeometry(rect());
    s->hide();
    strony_.push_back(s);
  }
  if (!strony_.empty()) {
    wybrana_ = 1;
    strony_.front()->show();
  }
  // The pages were created after the scroll bars and would lie on top of them.
  suwakH_->raise();
  suwakV_->raise();
}

void ZakladkiFormularzaQt::dostosuj() {
  if (QWidget* p = parentWidget()) setGeometry(p->rect());
  for (auto* s : strony_) s->setGeometry(rect());
  // Making a surface frees the old one, so oPSForm must take the new pointer in the same step. A
  // bar that is no longer the engine's current one leaves oPSForm alone.
  if (powierzchnia_ && powierzchnia_->rozmiar() != realSize() && OKNO().ZFormularz.get() == this) {
    SRODOWISKOFORMULARZY().oPSForm = utworzPowierzchnie();
    // The new surface is empty: the shown page is copied into it again from its bitmap.
    if (Formularz* f = OknoFormularza::Strona(wybrana_)) {
      scrolle(*f, wybrana_);
      pokaz(*f, wybrana_, false);
    }
  }
  ulozSuwaki();
}

bool ZakladkiFormularzaQt::eventFilter(QObject* o, QEvent* e) {
  if (o == parentWidget() && e->type() == QEvent::Resize) dostosuj();
  // False lets the form area go on to handle its own resize.
  return false;
}

void ZakladkiFormularzaQt::usunWszystkie() {
  // Cleared before the pages are hidden: hiding the focused page sends a focus-out event, and
  // naFocus then finds no match and does not call UtrataFocusu.
  fokus_ = 0;
  wybrana_ = 0;
  for (auto* s : strony_) {
    s->hide();
    // Deferred deletion lets this run from inside an event handler of one of the pages.
    s->deleteLater();
  }
  strony_.clear();
  suwakH_->hide();
  suwakV_->hide();
}

void ZakladkiFormularzaQt::UstawAktywna(int n) {
  StronaFormularzaQt* nowa = strona(n);
  if (nowa == nullptr || n == wybrana_) return;
  const int stara = wybrana_;
  // Hiding the old page and focusing the new one can send focus events at once. They are muted
  // here, and ZmianaStronyZakladek handles the whole change in one call, after wybrana_ already
  // names the new page.
  przelaczanie_ = true;
  if (StronaFormularzaQt* s = strona(stara)) s->hide();
  nowa->show();
  wybrana_ = n;
  nowa->setFocus(Qt::OtherFocusReason);
  przelaczanie_ = false;
  ZmianaStronyZakladek(fokus_, stara, n);
  ulozSuwaki();
}

void ZakladkiFormularzaQt::dajFocus(int n) {
  if (StronaFormularzaQt* s = strona(n)) {
    przelaczanie_ = true;
    s->setFocus(Qt::MouseFocusReason);
    przelaczanie_ = false;
    if (fokus_ != n) ZmianaStronyZakladek(fokus_, fokus_, n);
  }
}

// A gain counts only for the selected page when it is not yet recorded as focused, a loss only for
// the recorded page. fokus_ changes before the engine is called, so maFocus already gives the new
// answer during that call.
void ZakladkiFormularzaQt::naFocus(int zz, bool zyskany) {
  if (przelaczanie_) return;
  if (zyskany && fokus_ != zz && zz == wybrana_) {
    fokus_ = zz;
    OKNO().ZyskanieFocusu(zz);
  } else if (!zyskany && fokus_ == zz) {
    fokus_ = 0;
    OKNO().UtrataFocusu(zz);
  }
}

void ZakladkiFormularzaQt::odswiez(int n) {
  ulozSuwaki();
  if (StronaFormularzaQt* s = strona(n)) s->update();
}

void ZakladkiFormularzaQt::ustawWskaznik(int n, int wskaznik) {
  if (StronaFormularzaQt* s = strona(n)) s->setCursor(wskaznik == 4 ? Qt::ClosedHandCursor : Qt::ArrowCursor);
}

void ZakladkiFormularzaQt::ulozSuwaki() {
  auto& o = OKNO();
  const int H = height();
  synchronizacja_ = true;
  auto uloz = [H](QScrollBar* b, const std::shared_ptr<SuwakModel>& m) {
    if (!m || !m->widoczny) {
      b->hide();
      return;
    }
    // In an area 600 high, a bar with its upper edge at y2 = 20 gets the Qt top 580.
    const Prostokat g = m->geometria;
    // The model's geometry counts from the lower left corner.
    b->setGeometry(int(g.x1), int(H - g.y2), int(g.szerokosc()), int(g.wysokosc()));
    // The range goes in before the value, because setValue clamps to the range in force. The upper
    // end is never let below the lower one.
    b->setRange(m->zakresOd(), std::max(m->zakresOd(), m->zakresDo()));
    b->setPageStep(std::max(1, m->rozmiarSuwaka));
    b->setValue(m->pozycja());
    b->show();
    b->raise();
  };
  uloz(suwakH_, o.oScrH);
  uloz(suwakV_, o.oScrV);
  synchronizacja_ = false;
}

// At least 1 by 1, even for a bar with no area yet. The returned pointer belongs to the bitmap and
// is good only until the next call or zniszczPowierzchnie.
Plotno* ZakladkiFormularzaQt::utworzPowierzchnie() {
  powierzchnia_ = std::make_unique<BitmapaQt>(std::max(1, width()), std::max(1, height()));
  return &powierzchnia_->plotno();
}

void ZakladkiFormularzaQt::zniszczPowierzchnie() { powierzchnia_.reset(); }

// ---- installation -----------------------------------------------------------------------------

namespace {
// The bar is only observed here, since its shared owner is whoever took it from TworzZakladki. The
// two page bitmaps are owned here, while SRODOWISKOFORMULARZY() holds plain pointers to them.
struct StanQt {
  QWidget* miejsce = nullptr;
  std::weak_ptr<ZakladkiFormularzaQt> zakladki;
  std::unique_ptr<BitmapaQt> bitmapa, bitmapaSum;
};
StanQt& Qt_() {
  static StanQt s;
  return s;
}
}  // namespace

// Gives nullptr before the first bar is made and after its last owner lets it go, so callers test
// the result.
ZakladkiFormularzaQt* ZakladkiQt() { return Qt_().zakladki.lock().get(); }

void InstalujOknoFormularzaQt(QWidget* miejsce) {
  auto& q = Qt_();
  q.miejsce = miejsce;
  auto& o = OKNO();
  o.TworzZakladki = [] {
    // The bar of the previous form has lost its tabs already; it goes now.
    auto* nowy = new ZakladkiFormularzaQt(Qt_().miejsce);
    QPointer<ZakladkiFormularzaQt> straz(nowy);
    // The form area may go first (it owns the bar as a child): then nothing is left to delete.
    std::shared_ptr<ZakladkiFormularzaQt> z(nowy, [straz](ZakladkiFormularzaQt*) {
      if (straz) straz->deleteLater();
    });
    Qt_().zakladki = z;
    SRODOWISKOFORMULARZY().oPSForm = z->utworzPowierzchnie();
    return std::static_pointer_cast<ZakladkiFormularza>(z);
  };
  // The window surface belongs to the tab bar made for the form, so it is made with the bar
  // (and again when the bar is laid out at another size).
  o.UtworzPSForm = [] { return static_cast<Plotno*>(nullptr); };
  o.ZniszczPSForm = [] {
    if (auto* z = ZakladkiQt()) z->zniszczPowierzchnie();
  };
  o.UtworzBitmapy = [](double w, double h, double ws, double hs) {
    auto& s = Qt_();
    // Sizes are rounded up so that a fraction of a pixel is not cut off: a width of 595.3 gives
    // 596.
    s.bitmapa = std::make_unique<BitmapaQt>(int(std::ceil(w)), int(std::ceil(h)));
    s.bitmapaSum = std::make_unique<BitmapaQt>(int(std::ceil(ws)), int(std::ceil(hs)));
    SRODOWISKOFORMULARZY().oBitmap = s.bitmapa.get();
    SRODOWISKOFORMULARZY().oBitmapSum = s.bitmapaSum.get();
  };
  o.ZniszczBitmapy = [] {
    // The shared pointers are cleared before the bitmaps are freed, so they never point at freed
    // memory.
    SRODOWISKOFORMULARZY().oBitmap = nullptr;
    SRODOWISKOFORMULARZY().oBitmapSum = nullptr;
    Qt_().bitmapa.reset();
    Qt_().bitmapaSum.reset();
  };
  o.SchowekCzytaj = [] { return QGuiApplication::clipboard()->text().toStdString(); };
  o.SchowekPisz = [](const std::string& t) { QGuiApplication::clipboard()->setText(QString::fromStdString(t)); };
  // Seconds since midnight with a fraction: 00:01:30.250 gives 90.25. The count starts from 0
  // again at midnight.
  o.Zegar = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; };
  if (QScreen* ekran = QGuiApplication::primaryScreen()) o.SzerokoscPulpitu = ekran->size().width();
}

}  // namespace qv
