#include "app/SilnikFormularzyOkna.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTime>
#include <cmath>
#include <optional>

#include "app/Okno.h"
#include "app/QVGrupaZakladek.h"
#include "app/StanProgramu.h"
#include "app/SuwakFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/okno/Klawiatura.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "platform/core/StanPubliczny.h"
#include "platform/draw/PlotnoQt.h"
#include "platform/gui/DpiScale.h"
#include "platform/gui/TekstQt.h"
#include "platform/ui/KomunikatyQt.h"

namespace qv {

namespace {

class ZakladkiOkna;

// What the form area's page widgets paint and where they are: the tab bar of the open form,
// the off-screen bitmaps of the pages (made once per run) and the main window.
struct StanOkna {
  QPointer<Okno> okno;
  std::weak_ptr<ZakladkiOkna> zakladki;
  std::unique_ptr<BitmapaQt> bitmapa, bitmapaSum;
};
StanOkna& Okna() { return StanPubliczny::Instancja().Czesc<StanOkna>(); }

// The drawing surface of one page container: it paints the window surface the engine copies
// the page into, and hands the mouse to the engine. It takes no focus itself: a click gives the
// focus to its container, whose focus callback is the page's.
class PowierzchniaStrony : public QWidget {
 public:
  PowierzchniaStrony(ZakladkiOkna& zakladki, int zz, QWidget* rodzic);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  // The engine counts window positions from the lower left corner.
  Punkt pozycja(const QPointF& p) const { return Punkt{p.x(), height() - 1 - p.y()}; }
  // A page of a form closed already waits for its deletion: it forwards nothing.
  bool biezaca() const;
  QPointer<ZakladkiOkna> zakladki_;
  int zz_;
  QPointF wcisniecie_;
  bool moznaKlik_ = false;
};

// The engine's tab bar over the main window's: the pages live in QVGrupaZakladek's containers
// under its strip, the scroll bars of the canvas in the form area over the shown container.
class ZakladkiOkna : public QObject, public ZakladkiFormularza {
 public:
  explicit ZakladkiOkna(Okno& okno);
  ~ZakladkiOkna() override;

  int wybrana() const override {
    return grupa_->Zakladka().empty() ? 0 : grupa_->NumerWybranejZakladki();
  }
  int liczba() const override { return static_cast<int>(grupa_->Zakladka().size()); }
  Rozmiar realSize() const override {
    const QSize r = grupa_->RealSize();
    return Rozmiar{double(std::max(0, r.width())), double(std::max(0, r.height()))};
  }
  void formularz(const std::string& tytul, int stron) override;
  void dostosuj() override;
  void usunWszystkie() override;
  void UstawAktywna(int n) override;
  bool maFocus(int n) const override { return fokus_ == n; }
  void dajFocus(int n) override;
  void odswiez(int n) override;
  void ustawWskaznik(int n, int wskaznik) override;
  void deklaracja(int nr, int ile, std::function<void()> poprzedni, std::function<void()> nastepny,
                  std::function<void()> nowy) override {
    grupa_->deklaracja(nr, ile, std::move(poprzedni), std::move(nastepny), std::move(nowy));
  }

  BitmapaQt* powierzchnia() const { return powierzchnia_.get(); }
  Plotno* utworzPowierzchnie();
  void zniszczPowierzchnie() { powierzchnia_.reset(); }
  // A container changed its size (the main window laid the form area out again).
  void poZmianieRozmiaru(int zz);
  // The point on the screen just under the selected field of the page in view (of its open
  // summing sheet, when one is open), where a tip about that field stands; none without one.
  std::optional<QPoint> podPolem() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  KontenerStrony* kontener(int n) const {
    const auto& z = grupa_->Zakladka();
    return n >= 1 && n <= static_cast<int>(z.size()) ? z[static_cast<std::size_t>(n - 1)] : nullptr;
  }
  void naFocus(int zz, bool zyskany);
  // The containers' focus handler and this bar's filter taken off them.
  void odlaczKontenery();
  void ulozSuwaki();

  std::shared_ptr<QVGrupaZakladek> grupa_;
  QPointer<Okno> okno_;
  std::vector<QPointer<PowierzchniaStrony>> powierzchnie_;
  // The containers this bar put its handler and filter on; a container the window has deleted
  // already reads as null.
  std::vector<QPointer<KontenerStrony>> kontenery_;
  std::unique_ptr<BitmapaQt> powierzchnia_;
  QPointer<QScrollBar> suwakH_, suwakV_;
  int fokus_ = 0;
  bool przelaczanie_ = false;
  bool synchronizacja_ = false;
};

// ---- page surface ------------------------------------------------------------------------------

PowierzchniaStrony::PowierzchniaStrony(ZakladkiOkna& zakladki, int zz, QWidget* rodzic)
    : QWidget(rodzic), zakladki_(&zakladki), zz_(zz) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setObjectName(QStringLiteral("PowierzchniaStrony"));
}

bool PowierzchniaStrony::biezaca() const {
  return zakladki_ && OKNO().ZFormularz.get() == static_cast<ZakladkiFormularza*>(zakladki_.data());
}

void PowierzchniaStrony::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (BitmapaQt* b = biezaca() ? zakladki_->powierzchnia() : nullptr)
    p.drawImage(0, 0, b->obraz());
  else
    p.fillRect(rect(), Qt::white);
}

void PowierzchniaStrony::mousePressEvent(QMouseEvent* e) {
  if (!biezaca()) return;
  if (e->button() == Qt::LeftButton) {
    wcisniecie_ = e->position();
    moznaKlik_ = true;
    OKNO().LewyWcisniety(zz_, pozycja(e->position()));
  } else if (e->button() == Qt::RightButton) {
    OKNO().PrawyWcisniety(zz_);
  }
}

void PowierzchniaStrony::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !biezaca()) return;
  OKNO().LewyPuszczony(zz_, pozycja(e->position()));
  // A press and release on the same spot is a click; dragging the page is not.
  const QPointF d = e->position() - wcisniecie_;
  if (moznaKlik_ && std::abs(d.x()) + std::abs(d.y()) <= 4) OKNO().LewyKlik(zz_, pozycja(e->position()));
  moznaKlik_ = false;
}

void PowierzchniaStrony::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt delivers the second press of a double click as this event (press, release, double
  // click, release): it is a press like the first, so that its release becomes the second
  // click, which the page counts as a double click within its own interval.
  mousePressEvent(e);
}

void PowierzchniaStrony::mouseMoveEvent(QMouseEvent* e) {
  if (biezaca()) OKNO().Ruch(zz_, pozycja(e->position()));
}

void PowierzchniaStrony::resizeEvent(QResizeEvent*) {
  if (biezaca()) zakladki_->poZmianieRozmiaru(zz_);
}

// ---- tab bar -----------------------------------------------------------------------------------

ZakladkiOkna::ZakladkiOkna(Okno& okno)
    : grupa_(std::make_shared<QVGrupaZakladek>(&okno, okno.drawingArea())), okno_(&okno) {
  QWidget* obszar = okno.drawingArea();
  suwakH_ = new SuwakFormularza(Qt::Horizontal, obszar);
  suwakV_ = new SuwakFormularza(Qt::Vertical, obszar);
  suwakH_->hide();
  suwakV_->hide();
  auto podlacz = [this](QScrollBar* b, bool poziomy) {
    connect(b, &QScrollBar::valueChanged, this, [this, poziomy](int v) {
      if (synchronizacja_) return;
      auto& s = poziomy ? OKNO().oScrH : OKNO().oScrV;
      if (!s) return;
      s->ustawPozycje(v);
      s->przewin(7);
    });
  };
  podlacz(suwakH_, true);
  podlacz(suwakV_, false);
  // Paging through the strip or the keys goes through the engine's switch of pages.
  grupa_->przejdz = [this](int n) { UstawAktywna(n); };
  // The main window lays the form area out through the program state's bar.
  Stan().formularz.ZFormularz = grupa_;
}

ZakladkiOkna::~ZakladkiOkna() {
  if (Stan().formularz.ZFormularz == grupa_) Stan().formularz.ZFormularz.reset();
  grupa_->przejdz = nullptr;
  // A bar replaced while its form's pages are still there leaves no handler of its own on them.
  odlaczKontenery();
  delete suwakH_.data();
  delete suwakV_.data();
}

void ZakladkiOkna::formularz(const std::string& tytul, int stron) {
  grupa_->formularz(tytul, stron);
  powierzchnie_.clear();
  for (int n = 1; n <= liczba(); ++n) {
    KontenerStrony* k = kontener(n);
    auto* p = new PowierzchniaStrony(*this, n, k);
    p->setGeometry(k->rect());
    p->show();  // made after its container: not shown with it by itself
    powierzchnie_.emplace_back(p);
    // The container may outlive this bar (the engine replaces the bar of a form it opens
    // again): the handler then finds no bar and does nothing.
    k->naFocus = [bar = QPointer<ZakladkiOkna>(this), n] {
      if (bar) bar->naFocus(n, true);
    };
    k->installEventFilter(this);
    kontenery_.emplace_back(k);
  }
  fokus_ = 0;
  Stan().formularz.JestFormularz = STAN().JestFormularz();
  if (okno_ && okno_->pustyObszar) okno_->pustyObszar->hide();
  if (suwakH_) suwakH_->raise();
  if (suwakV_) suwakV_->raise();
}

void ZakladkiOkna::dostosuj() {
  grupa_->dostosuj();
  poZmianieRozmiaru(wybrana());
}

void ZakladkiOkna::poZmianieRozmiaru(int zz) {
  if (zz == 0 || zz != wybrana()) return;
  if (powierzchnia_ && powierzchnia_->rozmiar() != realSize() && OKNO().ZFormularz.get() == this) {
    SRODOWISKOFORMULARZY().oPSForm = utworzPowierzchnie();
    // The new surface is empty: the shown page is copied into it again from its bitmap.
    if (Formularz* f = OknoFormularza::Strona(zz)) {
      scrolle(*f, zz);
      pokaz(*f, zz, false);
    }
  } else {
    OKNO().Zmieniono(zz);
  }
  ulozSuwaki();
}

void ZakladkiOkna::odlaczKontenery() {
  for (const QPointer<KontenerStrony>& k : kontenery_)
    if (k) {
      k->naFocus = nullptr;
      k->removeEventFilter(this);
    }
  kontenery_.clear();
}

void ZakladkiOkna::usunWszystkie() {
  fokus_ = 0;
  powierzchnie_.clear();
  // The containers go later (one may be handling an event now); until then they are inert.
  odlaczKontenery();
  grupa_->usunWszystkie();
  if (suwakH_) suwakH_->hide();
  if (suwakV_) suwakV_->hide();
  if (okno_ && okno_->pustyObszar) okno_->pustyObszar->show();
}

void ZakladkiOkna::UstawAktywna(int n) {
  KontenerStrony* nowa = kontener(n);
  const int stara = wybrana();
  if (nowa == nullptr || n == stara) return;
  przelaczanie_ = true;
  grupa_->ustawAktywna(nowa);
  przelaczanie_ = false;
  ZmianaStronyZakladek(fokus_, stara, n);
  ulozSuwaki();
}

void ZakladkiOkna::dajFocus(int n) {
  KontenerStrony* k = kontener(n);
  if (!k) return;
  przelaczanie_ = true;
  k->setFocus(Qt::MouseFocusReason);
  przelaczanie_ = false;
  if (fokus_ != n) ZmianaStronyZakladek(fokus_, fokus_, n);
}

void ZakladkiOkna::naFocus(int zz, bool zyskany) {
  // The event loop gives the page the focus back when the main window gets it: the page is
  // shown already and only takes the keys again.
  StanFormularza& f = Stan().formularz;
  if (zyskany && f.TylkoUstawFocus) {
    f.TylkoUstawFocus = false;
    if (zz == wybrana() && STAN().JestFormularz()) {
      fokus_ = zz;
      OKNO().TylkoUstawFocus = true;
      OKNO().ZyskanieFocusu(zz);
    }
    return;
  }
  if (przelaczanie_) return;
  if (zyskany && fokus_ != zz && zz == wybrana()) {
    fokus_ = zz;
    OKNO().ZyskanieFocusu(zz);
  } else if (!zyskany && fokus_ == zz) {
    fokus_ = 0;
    OKNO().UtrataFocusu(zz);
  }
}

bool ZakladkiOkna::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    for (int n = 1; n <= liczba(); ++n)
      if (o == kontener(n)) naFocus(n, false);
  } else if (e->type() == QEvent::Resize) {
    // The surface fills its container at once (not on a later layout pass), so the page is
    // copied at the size the engine takes from the bar.
    for (int n = 1; n <= static_cast<int>(powierzchnie_.size()); ++n)
      if (o == kontener(n))
        if (auto& p = powierzchnie_[static_cast<std::size_t>(n - 1)]) p->setGeometry(kontener(n)->rect());
  } else if (e->type() == QEvent::KeyPress) {
    // Tab and Shift+Tab move between the page's fields (the event loop has handed the key to
    // the page already); Qt's focus chain must not take the focus off the page as well.
    const auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return true;
  }
  return false;
}

void ZakladkiOkna::odswiez(int n) {
  ulozSuwaki();
  if (n >= 1 && n <= static_cast<int>(powierzchnie_.size()))
    if (auto& p = powierzchnie_[static_cast<std::size_t>(n - 1)]) p->update();
}

void ZakladkiOkna::ustawWskaznik(int n, int wskaznik) {
  if (n >= 1 && n <= static_cast<int>(powierzchnie_.size()))
    if (auto& p = powierzchnie_[static_cast<std::size_t>(n - 1)])
      p->setCursor(wskaznik == 4 ? Qt::ClosedHandCursor : Qt::ArrowCursor);
}

void ZakladkiOkna::ulozSuwaki() {
  KontenerStrony* k = kontener(wybrana());
  synchronizacja_ = true;
  auto uloz = [k](QScrollBar* b, const std::shared_ptr<SuwakModel>& m) {
    if (!b) return;
    if (!k || !m || !m->widoczny) {
      b->hide();
      return;
    }
    const Prostokat g = m->geometria;
    // The model's geometry counts from the container's lower left corner.
    const QPoint o = k->geometry().topLeft();
    b->setGeometry(o.x() + int(g.x1), o.y() + int(k->height() - g.y2), int(g.szerokosc()), int(g.wysokosc()));
    b->setRange(m->zakresOd(), std::max(m->zakresOd(), m->zakresDo()));
    b->setPageStep(std::max(1, m->rozmiarSuwaka));
    b->setValue(m->pozycja());
    b->show();
    b->raise();
  };
  uloz(suwakH_, OKNO().oScrH);
  uloz(suwakV_, OKNO().oScrV);
  synchronizacja_ = false;
}

std::optional<QPoint> ZakladkiOkna::podPolem() const {
  const int zz = wybrana();
  Formularz* g = OknoFormularza::Strona(zz);
  if (!g || zz < 1 || zz > static_cast<int>(powierzchnie_.size())) return std::nullopt;
  const QWidget* w = powierzchnie_[static_cast<std::size_t>(zz - 1)].data();
  if (!w) return std::nullopt;
  // The sheet lies over the page at its own place; its fields are in its own units.
  const Formularz* f = g->AktSum && g->FormSum ? g->FormSum : g;
  const double dx = f == g ? 0 : f->XX, dy = f == g ? 0 : f->YY;
  const CPole* p = f->Pole(f->aktPole);
  if (!p) return std::nullopt;
  const double sg = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
  // Positions of the tab count from its lower left, as the mouse's do.
  const double x = p->pos.x * f->wX / f->pX + dx - g->X + 1;
  const double dol = p->pos.y * f->wY / f->pY + dy - g->Y + 1 + sg;
  const QPoint lokalny(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(w->height() - 1 - dol)) + 4);
  return w->mapToGlobal(lokalny);
}

Plotno* ZakladkiOkna::utworzPowierzchnie() {
  const Rozmiar r = realSize();
  powierzchnia_ = std::make_unique<BitmapaQt>(std::max(1, int(r.w)), std::max(1, int(r.h)));
  return &powierzchnia_->plotno();
}

// A scroll bar of the canvas as the program state offers it (the event loop turns the vertical
// one with the mouse wheel): the engine's model of the open form.
class SuwakSilnika : public SuwakObszaruFormularza {
 public:
  explicit SuwakSilnika(bool poziomy) : poziomy_(poziomy) {}
  int pozycja() const override { return model() ? model()->pozycja() : 0; }
  bool ustawPozycje(int p) override {
    if (!model()) return false;
    model()->ustawPozycje(p);
    return true;  // the model holds the position inside its range itself
  }
  int rozmiarSuwaka() const override { return model() ? model()->rozmiarSuwaka : 0; }
  void przewin(int polecenie) override {
    if (model()) model()->przewin(polecenie);
    // The bar on screen follows the position the wheel gave the model.
    if (auto z = Okna().zakladki.lock(); z && z->wybrana() > 0) z->odswiez(z->wybrana());
  }

 private:
  SuwakModel* model() const { return (poziomy_ ? OKNO().oScrH : OKNO().oScrV).get(); }
  bool poziomy_;
};

}  // namespace

void PodlaczSilnikFormularzy(StanProgramu& s, Okno& okno) {
  auto& q = Okna();
  q.okno = &okno;
  auto& o = OKNO();
  PolaczStronyZDanymi();
  o.TworzZakladki = [] {
    // The bar of the previous form has lost its tabs already; it goes when the engine lets
    // go of it, after the new one has taken the program state's place.
    Okno* w = Okna().okno;
    if (!w) return std::shared_ptr<ZakladkiFormularza>{};
    auto z = std::make_shared<ZakladkiOkna>(*w);
    Okna().zakladki = z;
    z->dostosuj();
    SRODOWISKOFORMULARZY().oPSForm = z->utworzPowierzchnie();
    return std::static_pointer_cast<ZakladkiFormularza>(z);
  };
  // The window surface belongs to the tab bar made for the form (its size is the bar's), so
  // it is made with the bar.
  o.UtworzPSForm = [] { return static_cast<Plotno*>(nullptr); };
  o.ZniszczPSForm = [] {
    if (auto z = Okna().zakladki.lock()) z->zniszczPowierzchnie();
    Stan().formularz.JestFormularz = false;
  };
  o.UtworzBitmapy = [](double w, double h, double ws, double hs) {
    auto& b = Okna();
    b.bitmapa = std::make_unique<BitmapaQt>(int(std::ceil(w)), int(std::ceil(h)));
    b.bitmapaSum = std::make_unique<BitmapaQt>(int(std::ceil(ws)), int(std::ceil(hs)));
    SRODOWISKOFORMULARZY().oBitmap = b.bitmapa.get();
    SRODOWISKOFORMULARZY().oBitmapSum = b.bitmapaSum.get();
  };
  o.ZniszczBitmapy = [] {
    SRODOWISKOFORMULARZY().oBitmap = nullptr;
    SRODOWISKOFORMULARZY().oBitmapSum = nullptr;
    Okna().bitmapa.reset();
    Okna().bitmapaSum.reset();
  };
  o.UaktualnijTlo = [] {
    if (Okno* w = Okna().okno) w->UaktualnijTlo();
  };
  o.SchowekCzytaj = [] { return TekstUtf8(QGuiApplication::clipboard()->text()); };
  o.SchowekPisz = [](const std::string& t) { QGuiApplication::clipboard()->setText(QString::fromStdString(t)); };
  o.Zegar = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; };
  if (QScreen* ekran = QGuiApplication::primaryScreen()) o.SzerokoscPulpitu = ekran->size().width();
  o.nScale = DpiScale::nScale();
  SRODOWISKOFORMULARZY().SCROLLGRUBOSC = DpiScale::Scale(20);
  // A tip about what was typed stands under the field it is about.
  KomunikatyQt::UstawMiejsceUwagi([]() -> std::optional<QPoint> {
    auto z = Okna().zakladki.lock();
    return z && STAN().JestFormularz() ? z->podPolem() : std::nullopt;
  });

  // The main window's side of the open form: the keys of the event loop go to the page that
  // has them, the wheel turns the canvas's vertical bar.
  StanFormularza& f = s.formularz;
  f.ObslugaKlawiatury = [](int kod) { OKNO().Klawisz(kod); };
  f.oScrH = std::make_shared<SuwakSilnika>(true);
  f.oScrV = std::make_shared<SuwakSilnika>(false);

  PunktyWejscia& p = s.punkty;
  p.FORMULARZEINIT = [] {
    OKNO().FORMULARZEINIT();
    Stan().formularz.JestFormularz = false;
  };
  p.BezEkranu = [](bool b) { SRODOWISKOFORMULARZY().bezEkranu = b; };
  p.ZakonczenieFormularza = [] { OKNO().ZakonczenieFormularza(); };
  p.UruchomFormularzAktualny = [] { OKNO().UruchomFormularzAktualny(); };
  // The start-up has passed this point before the parts are put together; the engine starts
  // from it now, before any set is opened. The bitmaps wait for the first form shown.
  p.FORMULARZEINIT();

  // The window goes before the engine's statics: nothing may be left pointing into it.
  QObject::connect(&okno, &QObject::destroyed, [] {
    auto& w = OKNO();
    w.ZFormularz.reset();
    Stan().formularz.ZFormularz.reset();
    Okna().zakladki.reset();
  });
}

}  // namespace qv
