/*
 * Builds the ribbon's buttons, keeps their enabled state current and fits them to the available
 * width. Tabs own sections and sections own buttons; create() gives each button a tool button, and
 * layOut() chooses how captions are shown and stores the rectangles that paintEvent later draws
 * from. A timer that runs while the ribbon is shown asks the conditions again, and a click asks
 * once more before the action runs. The ribbon also filters its tool buttons' key presses, which
 * is how the keyboard moves among them.
 */
#include "platform/gui/Wstazka.h"

#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "platform/gui/Bitmapa.h"
#include "platform/gui/DpiScale.h"

#include <cstdlib>

namespace qv {

namespace {
// Each button's condition runs about five times a second while the ribbon is shown, so conditions
// must be cheap and free of side effects.
constexpr int kOdswiezanieMs = 200;

// A caption of many words broken at the blank nearest its middle; one word stays as it is.
QString PodpisWDwochWierszach(const QString& podpis) {
  // Index of the best blank so far, -1 for none. In "ab cd ef" the middle is 4 and the blanks
  // stand at 2 and 5, so 5 wins and the result is "ab cd" over "ef". On a tie the earlier blank
  // stays.
  int najlepszy = -1;
  for (int i = 0; i < podpis.size(); ++i)
    if (podpis[i] == QLatin1Char(' ') && (najlepszy < 0 || std::abs(i - podpis.size() / 2) < std::abs(najlepszy - podpis.size() / 2)))
      najlepszy = i;
  if (najlepszy < 0) return podpis;
  return podpis.left(najlepszy) + QLatin1Char('\n') + podpis.mid(najlepszy + 1);
}
}  // namespace

void RibbonButton::klik() {
  // The state on screen can be as old as the last refresh, so the condition decides here, and the
  // widget is corrected at once if the two differ.
  bool teraz = mozna();
  if (widget_ && teraz != wlaczony_) {
    wlaczony_ = teraz;
    widget_->setEnabled(teraz);
  }
  if (teraz && activate) {
    // The copy keeps the running function alive if the action assigns a new activate.
    auto akcja = activate;
    akcja(*this);
  }
}

RibbonButton& RibbonSection::addButton(QString nazwa, int image, std::optional<int> imageDisabled,
                                       std::function<void(RibbonButton&)> activate,
                                       std::function<bool()> canActivate) {
  auto b = std::make_unique<RibbonButton>();
  b->name = std::move(nazwa);
  b->image = image;
  b->imageDisabled = imageDisabled;
  b->activate = std::move(activate);
  b->canActivate = std::move(canActivate);
  buttons.push_back(std::move(b));
  // The reference outlives later additions: the vector holds pointers, and its growth moves those,
  // not the buttons.
  return *buttons.back();
}

RibbonSection& RibbonTab::addSection(QString nazwa, bool compactable) {
  sections.push_back(std::make_unique<RibbonSection>(std::move(nazwa), compactable));
  return *sections.back();
}

Ribbon::Ribbon(QWidget* rodzic) : QWidget(rodzic) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(245, 246, 248));
  setPalette(p);
  // Only prepared here; showEvent starts it and hideEvent stops it.
  zegar_ = new QTimer(this);
  zegar_->setInterval(kOdswiezanieMs);
  connect(zegar_, &QTimer::timeout, this, [this] { odswiez(); });
}

Ribbon::~Ribbon() = default;

RibbonTab& Ribbon::addTab(QString caption) {
  tabs_.push_back(std::make_unique<RibbonTab>(std::move(caption)));
  return *tabs_.back();
}

void Ribbon::create() {
  for (auto* b : przyciski()) {
    // Calling create() again after adding buttons makes widgets for the new ones only.
    if (b->widget_) continue;
    auto* w = new QToolButton(this);
    w->setIcon(IkonaBitmapy(b->image, b->imageDisabled, DpiScale::nScale()));
    w->setIconSize(DpiScale::Scale(QSize(32, 32)));
    w->setText(b->name);
    w->setToolTip(b->skrot.isEmpty() ? b->name : b->name + QStringLiteral(" (") + b->skrot + QLatin1Char(')'));
    w->setAutoRaise(true);
    // Neither a click nor Tab moves the focus to the button; setFocus still can, and that is how
    // keyboard access works.
    w->setFocusPolicy(Qt::NoFocus);
    w->setToolButtonStyle(b->name.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    // The button is captured by address, so it must stay in its section as long as its widget can
    // be clicked.
    connect(w, &QToolButton::clicked, this, [b] { b->klik(); });
    w->installEventFilter(this);
    b->widget_ = w;
    w->show();
  }
  odswiez();
  layOut();
}

std::vector<RibbonButton*> Ribbon::przyciski() const {
  std::vector<RibbonButton*> w;
  for (const auto& t : tabs_)
    for (const auto& s : t->sections)
      for (const auto& b : s->buttons) w.push_back(b.get());
  return w;
}

// With duplicate names the first in ribbon order is returned.
RibbonButton* Ribbon::przycisk(const QString& nazwa) const {
  for (auto* b : przyciski())
    if (b->name == nazwa) return b;
  return nullptr;
}

bool Ribbon::wejdzKlawiatura() {
  // Refreshed first, so the search below does not pick a button whose condition has just stopped
  // holding.
  odswiez();
  for (auto* b : przyciski())
    if (b->widget_ && b->wlaczony_ && b->widget_->isVisible()) {
      b->widget_->setFocus(Qt::ShortcutFocusReason);
      return true;
    }
  return false;
}

bool Ribbon::eventFilter(QObject* cel, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(cel, e);
  auto* k = static_cast<QKeyEvent*>(e);
  // The buttons that can take the focus, in the ribbon's order.
  std::vector<RibbonButton*> dostepne;
  // Stays -1 when the key was not meant for an available button; the event is then passed on, and
  // past that check the list has at least one entry, so the modulo below never divides by zero.
  int biezacy = -1;
  for (auto* b : przyciski())
    if (b->widget_ && b->widget_->isEnabled() && b->widget_->isVisible()) {
      if (b->widget_ == cel) biezacy = static_cast<int>(dostepne.size());
      dostepne.push_back(b);
    }
  if (biezacy < 0) return QWidget::eventFilter(cel, e);
  const int n = static_cast<int>(dostepne.size());
  int nastepny = -1;
  switch (k->key()) {
    // Adding n before the modulo keeps the index from going negative: with 4 buttons, Left from 0
    // gives (0 + 4 - 1) % 4 = 3, and Right from 3 gives 0.
    case Qt::Key_Left: nastepny = (biezacy + n - 1) % n; break;
    case Qt::Key_Right: nastepny = (biezacy + 1) % n; break;
    case Qt::Key_Home: nastepny = 0; break;
    case Qt::Key_End: nastepny = n - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      RibbonButton* b = dostepne[static_cast<std::size_t>(biezacy)];
      // The focus goes back before the command runs, so that what it opens (a menu, a wizard)
      // returns to the page when it closes.
      if (wyjdz) wyjdz();
      b->klik();
      // Reporting the key as handled keeps the tool button from reacting to it as well and
      // clicking a second time.
      return true;
    }
    case Qt::Key_Escape:
      if (wyjdz) wyjdz();
      return true;
    default: return QWidget::eventFilter(cel, e);
  }
  dostepne[static_cast<std::size_t>(nastepny)]->widget_->setFocus(Qt::TabFocusReason);
  return true;
}

void Ribbon::pokazStan(RibbonButton& b) {
  bool teraz = b.mozna();
  // Recorded even without a widget, so wlaczony() is meaningful before create().
  b.wlaczony_ = teraz;
  if (b.widget_ && b.widget_->isEnabled() != teraz) b.widget_->setEnabled(teraz);
}

void Ribbon::odswiez() {
  for (auto* b : przyciski()) pokazStan(*b);
}

// Looks the text up by itself, without the font, so layOut() must empty the cache on a font change
// before the first call.
int Ribbon::szerokoscTekstu(const QFontMetrics& fm, const QString& tekst) {
  auto it = szerokosci_.constFind(tekst);
  if (it == szerokosci_.constEnd()) it = szerokosci_.insert(tekst, fm.horizontalAdvance(tekst));
  return *it;
}

// The class handles no resize event, and ustawSzerokoscWidoczna only stores its value, so the
// caller has to run this after either changes.
void Ribbon::layOut() {
  const int podpis = DpiScale::Scale(18);
  const int margines = DpiScale::Scale(4);
  // What is left between the margins above the strip for section captions: a height of 96 with a
  // strip of 18 and margins of 4 leaves 70.
  const int wysPrzycisku = height() - podpis - 2 * margines;
  QFontMetrics fm(font());
  // Widths measured in another font (or at another resolution) are measured again.
  if (const QString czcionka = font().key() + QLatin1Char('@') + QString::number(fm.fontDpi());
      czcionka != czcionkaSzerokosci_) {
    szerokosci_.clear();
    czcionkaSzerokosci_ = czcionka;
  }
  // How a section shows its buttons: captions on one line, captions on two lines, icons alone.
  enum Tryb { Jednowierszowy, Dwuwierszowy, Ikony };
  // A button is never narrower than its icon cell; with a caption, its longest line plus padding
  // may widen it.
  auto szerokosc = [&](const RibbonButton& b, Tryb tryb) {
    int ikona = DpiScale::Scale(40);
    if (tryb == Ikony || b.name.isEmpty()) return ikona;
    int tekst = 0;
    for (const QString& linia : (tryb == Dwuwierszowy ? PodpisWDwochWierszach(b.name) : b.name).split(QLatin1Char('\n')))
      tekst = std::max(tekst, szerokoscTekstu(fm, linia));
    return std::max(ikona, tekst + DpiScale::Scale(14));
  };
  auto szerokoscSekcji = [&](const RibbonSection& s, Tryb tryb) {
    int w = 0;
    for (const auto& b : s.buttons) w += szerokosc(*b, tryb);
    // A section with few buttons still has to hold its own caption, so that sets the minimum
    // width.
    w = std::max(w, szerokoscTekstu(fm, s.name) + DpiScale::Scale(12));
    return w + 2 * margines;
  };
  // Two lines of caption under the icon fit the button only when it is tall enough for them.
  const bool dwaWiersze = wysPrzycisku >= DpiScale::Scale(32) + 2 * fm.lineSpacing() + DpiScale::Scale(6);
  for (const auto& t : tabs_) {
    // Zero or less means that no visible width was given, and the whole widget counts.
    int dostepna = widoczna_ > 0 ? widoczna_ : width();
    // Total width of the tab if its compactable sections used the given mode; the others count
    // with one-line captions throughout.
    const auto calosc = [&](Tryb zwijane) {
      int w = 0;
      for (const auto& s : t->sections) w += szerokoscSekcji(*s, s->compactable ? zwijane : Jednowierszowy);
      return w;
    };
    // The narrowest step that is needed: captions stay readable as long as they can.
    Tryb tryb = Jednowierszowy;
    // With 800 pixels available and 900 needed on one line, two lines are taken if they need 780,
    // but not if they need 820. Icons alone are the last step and are used even when they do not
    // fit either.
    if (calosc(Jednowierszowy) > dostepna) tryb = dwaWiersze && calosc(Dwuwierszowy) <= dostepna ? Dwuwierszowy : Ikony;
    int x = 0;
    for (const auto& s : t->sections) {
      const Tryb ts = s->compactable ? tryb : Jednowierszowy;
      s->zwiniety = ts == Ikony;
      s->dwuwierszowy = ts == Dwuwierszowy;
      int ws = szerokoscSekcji(*s, ts);
      s->obszar = QRect(x, 0, ws, height());
      int bx = x + margines;
      for (const auto& b : s->buttons) {
        int wb = szerokosc(*b, ts);
        if (b->widget_) {
          b->widget_->setToolButtonStyle(s->zwiniety || b->name.isEmpty() ? Qt::ToolButtonIconOnly
                                                                           : Qt::ToolButtonTextUnderIcon);
          b->widget_->setText(ts == Dwuwierszowy ? PodpisWDwochWierszach(b->name) : b->name);
          // A ribbon lower than its caption strip and margins would give a negative height, hence
          // the floor at zero.
          b->widget_->setGeometry(bx, margines, wb, std::max(0, wysPrzycisku));
        }
        bx += wb;
      }
      x += ws;
    }
  }
  // Section captions and dividers are painted from the rectangles just set, so moving the widgets
  // alone would leave the old ones on screen.
  update();
}

void Ribbon::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), palette().window());
  g.setPen(QColor(200, 200, 205));
  g.drawLine(0, height() - 1, width(), height() - 1);
  const int podpis = DpiScale::Scale(18);
  for (const auto& t : tabs_)
    for (const auto& s : t->sections) {
      // Taken from the last layout; nothing is measured while painting.
      QRect r = s->obszar;
      g.setPen(QColor(90, 90, 95));
      g.drawText(QRect(r.left(), r.bottom() - podpis, r.width(), podpis), Qt::AlignCenter, s->name);
      g.setPen(QColor(210, 210, 215));
      g.drawLine(r.right(), DpiScale::Scale(6), r.right(), r.bottom() - DpiScale::Scale(6));
    }
}

void Ribbon::showEvent(QShowEvent* e) {
  // Conditions are not asked on the timer while the ribbon is hidden, so states are brought up to
  // date now instead of one interval later.
  odswiez();
  zegar_->start();
  QWidget::showEvent(e);
}

void Ribbon::hideEvent(QHideEvent* e) {
  zegar_->stop();
  QWidget::hideEvent(e);
}

}  // namespace qv
