/*
 * Runs the page strip and page containers of an open form. The strip's controls live in one shared
 * Kontrolki, and the bar constructed last takes over its paging buttons and page box. Paging by
 * button or typed number goes through pokazStrone, which either asks the przejdz callback or
 * switches here with ustawAktywna. A form is set up by formularz, which adds the containers and
 * empty page slots in Stan(), and finished by utworzono once those slots are filled. After
 * containers are added or the form area changes size, dostosuj has to run to lay everything out.
 */
#include "app/QVGrupaZakladek.h"

#include <QLabel>

#include "app/StanProgramu.h"
#include "platform/core/StanPubliczny.h"
#include "platform/gui/Bitmapa.h"
#include "platform/gui/DpiScale.h"
#include "platform/gui/UkladDolnyLewy.h"

namespace qv {

namespace {

// The bar that the shared paging controls act on. A new bar overwrites it without asking the
// previous one, so the destructor compares before clearing it.
QVGrupaZakladek* wlascicielPrzyciskow = nullptr;

std::string numer(int n, int z) { return std::to_string(n) + "/" + std::to_string(z); }

// A label at (x, y) logical units in its panel.
void napis(StatycznySkalowalny* panel, const QString& tekst, int x, int y) {
  auto* l = new QLabel(tekst, panel);
  l->setAttribute(Qt::WA_TranslucentBackground);
  int h = panel->ScaleSize(20);
  l->setGeometry(ProstokatZDolu(panel->height(), panel->ScaleSize(x), panel->ScaleSize(y),
                                l->sizeHint().width(), h));
}

QLineEdit* pole(StatycznySkalowalny* panel, int x, int y, int w, bool srodek) {
  auto* e = new QLineEdit(panel);
  e->setReadOnly(true);
  e->setEnabled(false);  // display only, but readable
  QPalette p = e->palette();
  p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
  p.setColor(QPalette::Disabled, QPalette::Base, QColor(250, 250, 250));
  e->setPalette(p);
  e->setFocusPolicy(Qt::NoFocus);
  e->setMaxLength(100);
  if (srodek) e->setAlignment(Qt::AlignCenter);
  e->setGeometry(ProstokatZDolu(panel->height(), panel->ScaleSize(x), panel->ScaleSize(y), panel->ScaleSize(w),
                                panel->ScaleSize(20)));
  return e;
}

StatycznySkalowalny* panel(QWidget* pasek, int w) {
  auto* p = new StatycznySkalowalny(pasek);
  p->resize(p->ScaleSize(w), p->ScaleSize(30));
  p->hide();
  return p;
}

}  // namespace

KontenerStrony::KontenerStrony(QWidget* rodzic) : QWidget(rodzic) {
  setFocusPolicy(Qt::ClickFocus);  // never reached with the Tab key
  setObjectName(QStringLiteral("KontenerStrony"));
}

void KontenerStrony::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  uruchomNaFocus();
}

QVGrupaZakladek::Kontrolki& QVGrupaZakladek::kontrolki() { return StanPubliczny::Instancja().Czesc<Kontrolki>(); }

void QVGrupaZakladek::initClass() {
  Kontrolki& k = kontrolki();
  // oPasekGorny is a QPointer, so it turns null if the strip is deleted along with its parent, and
  // the next call then builds a new set. The other members are plain pointers to the strip's
  // descendants and are valid only while oPasekGorny is not null.
  if (k.oPasekGorny) return;
  // The strip has no parent until a bar adopts it, and stays hidden until then.
  auto* pasek = new StatycznySkalowalny(nullptr);
  pasek->setObjectName(QStringLiteral("PasekZakladek"));
  pasek->resize(pasek->ScaleSize(200), pasek->ScaleSize(30));
  pasek->setColorBG(QColor(236, 238, 242));
  pasek->hide();
  k.oPasekGorny = pasek;

  k.oPanelFormularz = panel(pasek, 200);
  napis(k.oPanelFormularz, QStringLiteral("Formularz"), 0, 5);
  k.oFormularz = pole(k.oPanelFormularz, 100, 5, 100, false);

  k.oPanelStrona = panel(pasek, 210);
  napis(k.oPanelStrona, QStringLiteral("Strona"), 0, 5);
  struct Opis {
    int panel;  // 0 page, 1 attachment
    int x;
    int obraz;
    const char* podpowiedz;
  };
  // A row's index is also the button's slot in aPrzycisk: 0 to 3 are first, previous, next and
  // last page, 4 to 7 are previous, next, attach and detach. The constructor, ustawAktywna and
  // deklaracja rely on these numbers.
  const Opis opisy[8] = {
      {0, 55, 32, "Pierwsza strona"},     {0, 85, 30, "Poprzednia strona"},
      {0, 155, 29, "Następna strona"},    {0, 185, 31, "Ostatnia strona"},
      {1, 95, 30, "Poprzedni załącznik"}, {1, 175, 29, "Następny załącznik"},
      {1, 205, 113, "Dołącz nowy załącznik"}, {1, 65, 112, "Odłącz nowy załącznik"},
  };
  auto przycisk = [&](int i, StatycznySkalowalny* rodzic) {
    const Opis& o = opisy[i];
    QPixmap obraz = BITMAPA(o.obraz, 1.0);
    auto* b = new PrzyciskGrafika(rodzic, {o.x, 5}, {20, 20}, {obraz, obraz});
    b->helpLink(QString::fromUtf8(o.podpowiedz));
    k.aPrzycisk[static_cast<std::size_t>(i)] = b;
    return b;
  };
  przycisk(0, k.oPanelStrona)->disable();
  przycisk(1, k.oPanelStrona)->disable();
  k.oStrona = pole(k.oPanelStrona, 110, 5, 40, true);
  // The page box takes a typed page number ("3" or "3/10") and Enter goes there; whatever was
  // typed, it shows the page that is open again once it is left.
  k.oStrona->setReadOnly(false);
  k.oStrona->setEnabled(true);
  k.oStrona->setFocusPolicy(Qt::ClickFocus);
  // Connected once for the life of the strip, so the handler looks up the current bar instead of
  // capturing one. "3/10" is cut at the slash and gives 3; "abc" gives 0, which turns no page and
  // only restores the number.
  QObject::connect(k.oStrona, &QLineEdit::returnPressed, k.oStrona, [] {
    if (!wlascicielPrzyciskow) return;
    const QString t = kontrolki().oStrona->text();
    bool liczba = false;
    const int n = t.section(QLatin1Char('/'), 0, 0).trimmed().toInt(&liczba);
    wlascicielPrzyciskow->przejdzDoStrony(liczba ? n : 0);
  });
  QObject::connect(k.oStrona, &QLineEdit::editingFinished, k.oStrona, [] {
    // editingFinished also comes with Enter, which the handler above deals with, so it is ignored
    // while the box still has the focus. Passing 0 just rewrites the page number.
    if (wlascicielPrzyciskow && !kontrolki().oStrona->hasFocus()) wlascicielPrzyciskow->przejdzDoStrony(0);
  });
  przycisk(2, k.oPanelStrona)->disable();
  przycisk(3, k.oPanelStrona)->disable();

  k.oPanelDeklaracja = panel(pasek, 230);
  napis(k.oPanelDeklaracja, QStringLiteral("Załącznik"), 0, 5);
  przycisk(7, k.oPanelDeklaracja);
  przycisk(4, k.oPanelDeklaracja);
  k.oDeklaracja = pole(k.oPanelDeklaracja, 120, 5, 50, true);
  przycisk(5, k.oPanelDeklaracja);
  przycisk(6, k.oPanelDeklaracja);
}

// odstep_.y() becomes the full height of the strip: the caller's extra room plus 30 scaled units
// and one pixel, so 31 at scale 1 with the defaults.
QVGrupaZakladek::QVGrupaZakladek(QWidget*, QWidget* miejsce, QPoint pozycja, QPoint odstep, QPoint odstepPaneli)
    : odstepPaneli_(odstepPaneli),
      pozycja_(pozycja),
      odstep_(odstep.x(), odstep.y() + DpiScale::Scale(30) + 1),
      miejsce_(miejsce) {
  initClass();
  Kontrolki& k = kontrolki();
  // The shared controls may have been built for an earlier bar at another scale, so the present
  // one is applied to them again.
  double s = DpiScale::nScale();
  k.oPasekGorny->ustawNScale(s);
  k.oPanelStrona->ustawNScale(s);
  k.oPanelFormularz->ustawNScale(s);
  k.oPanelDeklaracja->ustawNScale(s);
  for (auto* b : k.aPrzycisk) b->ustawNScale(s);

  if (k.oPasekGorny->parentWidget() != miejsce) k.oPasekGorny->setParent(miejsce);
  // Qt hides a widget when its parent changes, and usunWszystkie hides the strip too, so show has
  // to come after the adoption.
  k.oPasekGorny->show();
  wlascicielPrzyciskow = this;
  // These lambdas hold a plain this and replace the previous bar's; the destructor must drop them
  // before the bar is gone.
  k.aPrzycisk[0]->activate = [this] { pierwsza(); };
  k.aPrzycisk[1]->activate = [this] { poprzednia(); };
  k.aPrzycisk[2]->activate = [this] { nastepna(); };
  k.aPrzycisk[3]->activate = [this] { ostatnia(); };
  dostosuj();
  k.oPanelFormularz->show();
  k.oPasekGorny->update();
}

QVGrupaZakladek::~QVGrupaZakladek() {
  if (wlascicielPrzyciskow == this) {
    Kontrolki& k = kontrolki();
    // The strip may already have been deleted with the form area, and its buttons with it.
    if (k.oPasekGorny)
      for (int i = 0; i < 4; ++i) k.aPrzycisk[static_cast<std::size_t>(i)]->activate = nullptr;
    wlascicielPrzyciskow = nullptr;
  }
}

// Counts from 1. It also returns 1 when no page is selected or the bar is empty, so a result of 1
// does not prove that a page exists.
int QVGrupaZakladek::NumerWybranejZakladki() const {
  for (std::size_t i = 0; i < zakladki_.size(); ++i)
    if (zakladki_[i] == wybrana_) return static_cast<int>(i) + 1;
  return 1;
}

QVGrupaZakladek& QVGrupaZakladek::dodaj() {
  if (!miejsce_) return *this;
  auto* z = new KontenerStrony(miejsce_);
  z->hide();
  UstawOdDolu(z, pozycja_.x(), pozycja_.y(), 0, 0);
  zakladki_.push_back(z);
  // The first page is selected without taking the focus. Next and last page become available with
  // the second one, while first and previous stay disabled because page 1 is showing.
  if (zakladki_.size() == 1) {
    wybrana_ = z;
    z->show();
  }
  if (zakladki_.size() == 2) {
    kontrolki().aPrzycisk[2]->enable();
    kontrolki().aPrzycisk[3]->enable();
  }
  return *this;
}

QVGrupaZakladek& QVGrupaZakladek::usunWszystkie() {
  for (auto* z : zakladki_) {
    // A page may be handling an event of its own right now: hide at once, delete later.
    z->hide();
    z->deleteLater();
  }
  // Both go at once, so that no later call on this bar reaches a container that is waiting for
  // deletion.
  zakladki_.clear();
  wybrana_ = nullptr;
  Kontrolki& k = kontrolki();
  if (k.oPasekGorny) {
    k.oPanelFormularz->hide();
    k.oPanelStrona->hide();
    k.oPanelDeklaracja->hide();
    k.oPasekGorny->hide();
  }
  return *this;
}

void QVGrupaZakladek::pokazNumer() {
  kontrolki().oStrona->setText(QString::fromStdString(numer(NumerWybranejZakladki(), static_cast<int>(zakladki_.size()))));
}

void QVGrupaZakladek::ulozPanele(bool zDeklaracja) {
  Kontrolki& k = kontrolki();
  StatycznySkalowalny* pasek = k.oPasekGorny;
  auto poloz = [&](StatycznySkalowalny* p, int xLog) {
    p->setGeometry(ProstokatZDolu(pasek->height(), pasek->ScaleSize(xLog), pasek->ScaleSize(1), p->width(),
                                  p->height()));
  };
  // Widths are taken back to logical units because poloz scales the sum again. With the default
  // margins 10 and 15, the page panel starts at 10 + 200 + 15 = 225; with the attachment panel
  // (230 wide) at 225, it moves to 470.
  const int szerFormularz = static_cast<int>(pasek->DescaleSize(k.oPanelFormularz->width()));
  const int szerDeklaracja = static_cast<int>(pasek->DescaleSize(k.oPanelDeklaracja->width()));
  int x = odstepPaneli_.x() + szerFormularz + odstepPaneli_.y();
  if (zDeklaracja) {
    poloz(k.oPanelDeklaracja, x);
    x += szerDeklaracja + odstepPaneli_.y();
  }
  poloz(k.oPanelStrona, x);
}

QVGrupaZakladek& QVGrupaZakladek::dostosuj() {
  Kontrolki& k = kontrolki();
  if (!miejsce_ || !k.oPasekGorny) return *this;
  QSize R = miejsce_->size();
  // At scale 1 with the defaults, a 1000 x 700 area leaves 1000 x 669 for a page. In a very small
  // area the result can be negative; the containers are clamped to zero below, but RealSize
  // returns the unclamped value.
  wielkosc_ = QSize(R.width() - odstep_.x() - pozycja_.x(), R.height() - odstep_.y() - pozycja_.y());
  // The strip covers the top Odstep[2] pixels across the whole area.
  k.oPasekGorny->setGeometry(0, 0, R.width(), odstep_.y());
  for (auto* z : zakladki_)
    z->setGeometry(ProstokatZDolu(R.height(), pozycja_.x(), pozycja_.y(), std::max(0, wielkosc_.width()),
                                  std::max(0, wielkosc_.height())));
  k.oPanelFormularz->setGeometry(ProstokatZDolu(k.oPasekGorny->height(), k.oPasekGorny->ScaleSize(odstepPaneli_.x()),
                                                k.oPasekGorny->ScaleSize(1), k.oPanelFormularz->width(),
                                                k.oPanelFormularz->height()));
  if (zakladki_.size() <= 1) k.oPanelStrona->hide();
  // isHidden tells whether the panel itself was hidden; isVisible would also be false while a
  // parent is not on screen yet, and the panel would lose its place.
  ulozPanele(!k.oPanelDeklaracja->isHidden());
  if (zakladki_.size() > 1) {
    k.oPanelStrona->show();
    pokazNumer();
  }
  k.oPasekGorny->update();
  return *this;
}

QVGrupaZakladek& QVGrupaZakladek::ustawAktywna(KontenerStrony* zakladka) {
  if (zakladka == wybrana_ || !zakladka) return *this;
  zakladka->show();
  if (wybrana_) wybrana_->hide();
  // Set before setFocus, because gaining the focus can run the page's naFocus at once, and that
  // code must already find the new page selected.
  wybrana_ = zakladka;
  zakladka->setFocus(Qt::OtherFocusReason);
  Kontrolki& k = kontrolki();
  const int n = NumerWybranejZakladki();
  const int z = static_cast<int>(zakladki_.size());
  if (n == 1) {
    k.aPrzycisk[0]->disable();
    k.aPrzycisk[1]->disable();
  } else {
    k.aPrzycisk[0]->enable();
    k.aPrzycisk[1]->enable();
  }
  // Tested apart from n == 1, so a form with a single page has both pairs disabled.
  if (n == z) {
    k.aPrzycisk[2]->disable();
    k.aPrzycisk[3]->disable();
  } else {
    k.aPrzycisk[2]->enable();
    k.aPrzycisk[3]->enable();
  }
  pokazNumer();
  return *this;
}

// n counts from 1 and is not checked here; callers keep it within the pages. With przejdz set, the
// selection changes only if the callback brings that about.
void QVGrupaZakladek::pokazStrone(int n) {
  if (przejdz) {
    auto p = przejdz;  // the engine may replace the bar while it switches
    p(n);
  } else {
    ustawAktywna(zakladki_[static_cast<std::size_t>(n - 1)]);
  }
}

QVGrupaZakladek& QVGrupaZakladek::pierwsza() {
  if (!zakladki_.empty() && NumerWybranejZakladki() != 1) pokazStrone(1);
  return *this;
}

QVGrupaZakladek& QVGrupaZakladek::poprzednia() {
  int n = NumerWybranejZakladki();
  if (n > 1 && n <= static_cast<int>(zakladki_.size())) pokazStrone(n - 1);
  return *this;
}

QVGrupaZakladek& QVGrupaZakladek::nastepna() {
  int n = NumerWybranejZakladki();
  if (n < static_cast<int>(zakladki_.size())) pokazStrone(n + 1);
  return *this;
}

// Any number outside the pages, 0 included, serves as a plain refresh: with page 3 of 10 open,
// typing 12 puts "3/10" back.
void QVGrupaZakladek::przejdzDoStrony(int n) {
  if (n >= 1 && n <= static_cast<int>(zakladki_.size()) && n != NumerWybranejZakladki()) pokazStrone(n);
  pokazNumer();
  // Back to the page, whether it moved or not: the next key is the page's again.
  if (wybrana_ && kontrolki().oStrona->hasFocus()) wybrana_->setFocus(Qt::OtherFocusReason);
}

QVGrupaZakladek& QVGrupaZakladek::ostatnia() {
  if (NumerWybranejZakladki() < static_cast<int>(zakladki_.size())) pokazStrone(static_cast<int>(zakladki_.size()));
  return *this;
}

void QVGrupaZakladek::formularz(const std::string& nazwa, int stron) {
  kontrolki().oFormularz->setText(QString::fromStdString(nazwa));
  // Without pages only the name is shown, and the form state in Stan() stays untouched.
  if (stron <= 0) return;
  for (int i = 0; i < stron; ++i) dodaj();
  StanFormularza& f = Stan().formularz;
  f.Filosc = stron;
  // One empty slot per page, to be filled before utworzono, which takes the page count from this
  // vector.
  f.F.assign(static_cast<std::size_t>(stron), nullptr);
  f.FormSzary = {217, 217, 217};
  f.FormCiemny = {191, 191, 191};
  f.FormKolor = {217, 217, 217};
}

void QVGrupaZakladek::utworzono() {
  StanFormularza& f = Stan().formularz;
  const int n = static_cast<int>(f.F.size());
  for (int i = 0; i < n; ++i)
    if (auto& strona = f.F[static_cast<std::size_t>(i)]) strona->ustawNumery(i + 1, 1, n);
  // The size is tested first, as front() on an empty vector is undefined. The first page sets both
  // scroll bars, and either bar may be absent.
  if (n == 0 || !f.F.front()) return;
  if (f.oScrH) f.oScrH->ustawPozycje(f.F.front()->X());
  if (f.oScrV) f.oScrV->ustawPozycje(f.F.front()->wY() - f.F.front()->Y() - f.oScrV->rozmiarSuwaka());
}

void QVGrupaZakladek::deklaracja(int nr, int ile, std::function<void()> poprzedni, std::function<void()> nastepny,
                                 std::function<void()> nowy, int maks) {
  Kontrolki& k = kontrolki();
  // The attachment panel may still be hidden here, so its room is asked for explicitly instead of
  // being read from its state as in dostosuj.
  ulozPanele(true);
  k.oDeklaracja->setText(QString::fromStdString(numer(nr + 1, ile)));
  auto ustaw = [](PrzyciskGrafika* b, bool wylaczony, std::function<void()> akcja) {
    if (wylaczony) {
      b->disable();
      // Clearing the action also releases whatever the callback set for the previous copy had
      // captured.
      b->activate = nullptr;
    } else {
      b->enable();
      b->activate = std::move(akcja);
    }
  };
  // For nr 0 of 3 copies the box reads "1/3", previous is disabled and next enabled; for nr 2 it
  // reads "3/3" and next is disabled. A single copy cannot be detached, and none can be added once
  // ile reaches maks.
  ustaw(k.aPrzycisk[4], nr == 0, std::move(poprzedni));
  ustaw(k.aPrzycisk[5], nr + 1 >= ile, std::move(nastepny));
  ustaw(k.aPrzycisk[6], ile >= maks, std::move(nowy));
  ustaw(k.aPrzycisk[7], ile <= 1, [] {
    // The hook is looked up at the click, so one assigned after this call is still used.
    if (Stan().punkty.OdlaczFormularz) Stan().punkty.OdlaczFormularz();
  });
  k.oPanelDeklaracja->show();
  k.oPasekGorny->update();
}

}  // namespace qv
