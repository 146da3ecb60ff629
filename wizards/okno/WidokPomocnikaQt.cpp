/*
 * Shows the assistant's proposal as a Qt tree whose rows are themselves the headless elements, and
 * passes left presses and keys on to pomocnik_. KorzenPomocnikaQt stands for the top level,
 * ElementPomocnikaQt for a row beneath it. Before a press is passed on, the pressed row's path and
 * place on screen are noted; odmaluj then scrolls so that the row is back under the pointer after
 * rows were added or removed. Empty rows at either end give the list room for that.
 */
#include "wizards/okno/WidokPomocnikaQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace qv {

namespace {

// The empty row at the end that gives the list room to scroll when rows are added above the
// ones the user aims at, and the one at the start that gives it room when rows above them go
// while the list shows its top; neither is a row of the proposal.
constexpr int kTypZapasu = QTreeWidgetItem::UserType + 1;
constexpr int kTypZapasuNaGorze = QTreeWidgetItem::UserType + 2;

QTreeWidgetItem* zapas(QTreeWidget* t) {
  const int n = t->topLevelItemCount();
  QTreeWidgetItem* ostatni = n > 0 ? t->topLevelItem(n - 1) : nullptr;
  return ostatni && ostatni->type() == kTypZapasu ? ostatni : nullptr;
}

QTreeWidgetItem* zapasNaGorze(QTreeWidget* t) {
  QTreeWidgetItem* pierwszy = t->topLevelItemCount() > 0 ? t->topLevelItem(0) : nullptr;
  return pierwszy && pierwszy->type() == kTypZapasuNaGorze ? pierwszy : nullptr;
}

// A size hint that was never set has height -1, which counts as 0 here.
int wysokoscZapasu(const QTreeWidgetItem* z) { return z ? std::max(0, z->sizeHint(0).height()) : 0; }

QIcon ikona(int n) {
  QStyle* s = QApplication::style();
  switch (n) {
    case kIkonaSposob: return s->standardIcon(QStyle::SP_DirOpenIcon);
    case kIkonaZeznanie: return s->standardIcon(QStyle::SP_FileIcon);
    case kIkonaZalacznik: return s->standardIcon(QStyle::SP_FileLinkIcon);
    case kIkonaPodatnik:
    case kIkonaMalzonek: return s->standardIcon(QStyle::SP_DirHomeIcon);
    case kIkonaZeznanieBrak: return QIcon(s->standardIcon(QStyle::SP_FileIcon).pixmap(16, QIcon::Disabled));
    case kIkonaZalacznikBrak: return QIcon(s->standardIcon(QStyle::SP_FileLinkIcon).pixmap(16, QIcon::Disabled));
    case kIkonaOpcja: return s->standardIcon(QStyle::SP_DialogApplyButton);
    default: return {};
  }
}

// One object is both Qt's row and the headless element. The two bases are unrelated, so going from
// one to the other needs dynamic_cast, which also filters out the empty rows, as those are plain
// QTreeWidgetItem objects. Once inserted, a row belongs to the tree.
class ElementPomocnikaQt : public QTreeWidgetItem, public ElementPomocnika {
 public:
  explicit ElementPomocnikaQt(const WierszPomocnikaKreatoraZestawienia& w) : id_(w.cID) { odswiez(w); }

  bool jestWierszem() const override { return true; }
  std::string cID() const override { return id_; }
  std::vector<ElementPomocnika*> dzieci() const override;
  ElementPomocnika* dodaj(const WierszPomocnikaKreatoraZestawienia& w) override {
    auto* e = new ElementPomocnikaQt(w);
    addChild(e);
    return e;
  }
  ElementPomocnika* wstaw(ElementPomocnika* po, const WierszPomocnikaKreatoraZestawienia& w) override {
    auto* e = new ElementPomocnikaQt(w);
    const int i = po ? indexOfChild(dynamic_cast<ElementPomocnikaQt*>(po)) + 1 : 0;
    insertChild(i, e);
    return e;
  }
  // Deleting an item takes it out of its parent and deletes its children too, so pointers to any
  // of them end here.
  void usun(ElementPomocnika* d) override { delete dynamic_cast<ElementPomocnikaQt*>(d); }
  // The id stays as constructed, so a path of ids still finds the row; the action is replaced each
  // time, even one cleared before.
  void odswiez(const WierszPomocnikaKreatoraZestawienia& w) override {
    setText(0, QString::fromStdString(w.podpis()));
    setIcon(0, ikona(w.nIkona));
    akcja_ = w.bWykonaj;
  }
  const std::optional<AkcjaZestawienia>& akcja() const override { return akcja_; }
  void wyczyscAkcje() override { akcja_.reset(); }
  void rozwin() override { setExpanded(true); }

 private:
  std::string id_;
  std::optional<AkcjaZestawienia> akcja_;
};

std::vector<ElementPomocnika*> ElementPomocnikaQt::dzieci() const {
  std::vector<ElementPomocnika*> v;
  for (int i = 0; i < childCount(); ++i)
    if (auto* e = dynamic_cast<ElementPomocnikaQt*>(child(i))) v.push_back(e);
  return v;
}

}  // namespace

// Keeps the empty rows from the headless side: dzieci skips them, and dodaj and wstaw count around
// them. The tree may be deleted first, and dzieci then returns an empty list.
class KorzenPomocnikaQt : public ElementPomocnika {
 public:
  explicit KorzenPomocnikaQt(QTreeWidget* t) : t_(t) {}
  bool jestWierszem() const override { return false; }
  std::string cID() const override { return {}; }
  std::vector<ElementPomocnika*> dzieci() const override {
    std::vector<ElementPomocnika*> v;
    if (!t_) return v;
    for (int i = 0; i < t_->topLevelItemCount(); ++i)
      if (auto* e = dynamic_cast<ElementPomocnikaQt*>(t_->topLevelItem(i))) v.push_back(e);
    return v;
  }
  ElementPomocnika* dodaj(const WierszPomocnikaKreatoraZestawienia& w) override {
    auto* e = new ElementPomocnikaQt(w);
    t_->insertTopLevelItem(t_->topLevelItemCount() - (zapas(t_) ? 1 : 0), e);
    return e;
  }
  ElementPomocnika* wstaw(ElementPomocnika* po, const WierszPomocnikaKreatoraZestawienia& w) override {
    auto* e = new ElementPomocnikaQt(w);
    // Without po the new row comes first, yet below the empty top row when there is one.
    const int i = po ? t_->indexOfTopLevelItem(dynamic_cast<ElementPomocnikaQt*>(po)) + 1 : (zapasNaGorze(t_) ? 1 : 0);
    t_->insertTopLevelItem(i, e);
    return e;
  }
  void usun(ElementPomocnika* d) override { delete dynamic_cast<ElementPomocnikaQt*>(d); }
  void odswiez(const WierszPomocnikaKreatoraZestawienia&) override {}
  const std::optional<AkcjaZestawienia>& akcja() const override { return brak_; }
  void wyczyscAkcje() override {}
  void rozwin() override {}

 private:
  QPointer<QTreeWidget> t_;
  std::optional<AkcjaZestawienia> brak_;
};

WidokPomocnikaQt::WidokPomocnikaQt(QWidget* rodzic) : drzewo_(new QTreeWidget(rodzic)) {
  drzewo_->setHeaderHidden(true);
  drzewo_->setRootIsDecorated(true);
  drzewo_->setObjectName("PomocnikKreatoraZestawienia");
  // The anchor's arithmetic adds pixel distances to the scroll bar's value, so the bar must count
  // pixels, not rows.
  drzewo_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  korzen_ = std::make_unique<KorzenPomocnikaQt>(drzewo_);
  // Mouse presses arrive at the viewport and keys at the tree itself, so both are watched.
  drzewo_->viewport()->installEventFilter(this);
  drzewo_->installEventFilter(this);
  QObject::connect(drzewo_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* biezacy, QTreeWidgetItem*) {
    auto* e = dynamic_cast<ElementPomocnikaQt*>(biezacy);
    if (pomocnik_ && e) pomocnik_->ZaznaczonoElement(e, drzewo_->visualItemRect(biezacy).left());
  });
}

WidokPomocnikaQt::~WidokPomocnikaQt() {
  // The page area may have taken the tree already and deleted it with the page.
  if (drzewo_) drzewo_->deleteLater();
}

ElementPomocnika& WidokPomocnikaQt::korzen() { return *korzen_; }

ElementPomocnika* WidokPomocnikaQt::ElementZPozycji(PunktPomocnika p) {
  if (!drzewo_) return nullptr;
  return dynamic_cast<ElementPomocnikaQt*>(drzewo_->itemAt(QPoint(p.x, p.y)));
}

void WidokPomocnikaQt::odmaluj() {
  if (!drzewo_) return;
  przywrocKotwice();
  drzewo_->viewport()->update();
}

namespace {

// Ids from the top level down to the item. Unlike a pointer, the path still works when the row was
// deleted and created anew.
std::vector<std::string> sciezkaElementu(QTreeWidgetItem* i) {
  std::vector<std::string> s;
  for (; i; i = i->parent())
    if (auto* e = dynamic_cast<ElementPomocnikaQt*>(i)) s.insert(s.begin(), e->cID());
  return s;
}

// Null when a step is missing and also for an empty path, so the invisible root is never taken for
// a row.
QTreeWidgetItem* elementZeSciezki(QTreeWidget* t, const std::vector<std::string>& s) {
  QTreeWidgetItem* rodzic = t->invisibleRootItem();
  for (const std::string& id : s) {
    QTreeWidgetItem* znaleziony = nullptr;
    for (int i = 0; i < rodzic->childCount() && !znaleziony; ++i)
      if (auto* e = dynamic_cast<ElementPomocnikaQt*>(rodzic->child(i)); e && e->cID() == id) znaleziony = e;
    if (!znaleziony) return nullptr;
    rodzic = znaleziony;
  }
  return rodzic == t->invisibleRootItem() ? nullptr : rodzic;
}

}  // namespace

// Notes the pressed row and the one shown below it, so the second can serve if the press makes the
// first disappear. The top is in viewport pixels.
void WidokPomocnikaQt::zapamietajKotwice(const QPoint& p) {
  kotwica_.clear();
  QTreeWidgetItem* klikniety = drzewo_->itemAt(p);
  for (QTreeWidgetItem* e : {klikniety, klikniety ? drzewo_->itemBelow(klikniety) : nullptr})
    if (dynamic_cast<ElementPomocnikaQt*>(e)) kotwica_.push_back({sciezkaElementu(e), drzewo_->visualItemRect(e).top()});
  if (kotwica_.empty()) return;
  // A press that changes nothing leaves no anchor for a later redraw.
  QTimer::singleShot(0, this, [this] { kotwica_.clear(); });
}

void WidokPomocnikaQt::przywrocKotwice() {
  if (kotwica_.empty()) return;
  // Taken out before use, so one press moves the list at most once.
  const std::vector<Kotwica> kotwice = std::move(kotwica_);
  kotwica_.clear();
  QTreeWidgetItem* e = nullptr;
  Kotwica k;
  for (const Kotwica& kk : kotwice)
    if ((e = elementZeSciezki(drzewo_, kk.sciezka))) {
      k = kk;
      break;
    }
  if (!e) return;
  drzewo_->doItemsLayout();
  // Positive when the row moved down: noted at 100 and now at 160 gives 60, and a bar at 40 must
  // go to 100.
  const int przesuniecie = drzewo_->visualItemRect(e).top() - k.gora;
  if (przesuniecie == 0) return;
  QScrollBar* suwak = drzewo_->verticalScrollBar();
  int cel = suwak->value() + przesuniecie;
  // Rows gone above while the list shows its top: there is nothing above to scroll back into,
  // so the empty first row grows by what went. Rows coming back above take its room first.
  QTreeWidgetItem* gora = zapasNaGorze(drzewo_);
  const int bylo = wysokoscZapasu(gora);
  // A target below zero becomes room at the top. With the bar at 0 and the row 40 higher, the
  // target is -40, the empty row gets 40 and the target returns to 0. If 30 then come back above,
  // the target is 30, the empty row shrinks to 10 and the target is 0 again.
  const int zapasGory = std::max(0, bylo - cel);
  if (zapasGory != bylo) {
    if (!gora) {
      gora = new QTreeWidgetItem(kTypZapasuNaGorze);
      gora->setFlags(Qt::NoItemFlags);
      drzewo_->insertTopLevelItem(0, gora);
    }
    gora->setSizeHint(0, QSize(1, zapasGory));
    cel += zapasGory - bylo;
    drzewo_->doItemsLayout();
    // updateGeometries is a protected slot, hence the call by name; it renews the bar's maximum,
    // which the next test reads.
    QMetaObject::invokeMethod(drzewo_.data(), "updateGeometries", Qt::DirectConnection);
  }
  if (cel > suwak->maximum()) {
    // Not enough below to scroll into: the empty last row grows until the list reaches that far.
    QTreeWidgetItem* z = zapas(drzewo_);
    if (!z) {
      z = new QTreeWidgetItem(kTypZapasu);
      z->setFlags(Qt::NoItemFlags);
      drzewo_->addTopLevelItem(z);
      drzewo_->doItemsLayout();
    }
    // The rows' height without the empty row, from the top of the list.
    const QRect r = drzewo_->visualItemRect(z);
    const int tresc = r.top() + suwak->value();
    // With 500 pixels of rows, a viewport of 300 and a target of 260, the empty row needs 260 +
    // 300 - 500 = 60, which makes the largest offset exactly 260.
    const int potrzeba = cel + drzewo_->viewport()->height() - tresc;
    z->setSizeHint(0, QSize(1, std::max(0, potrzeba)));
    drzewo_->doItemsLayout();
    // The scroll bar takes its new range only from the view's geometry update.
    QMetaObject::invokeMethod(drzewo_.data(), "updateGeometries", Qt::DirectConnection);
  }
  suwak->setValue(std::max(0, cel));
}

bool WidokPomocnikaQt::eventFilter(QObject* o, QEvent* e) {
  if (pomocnik_ && drzewo_) {
    // Before the tree view handles the press (and marks the item), as the reactions expect.
    if (o == drzewo_->viewport() && e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::LeftButton) {
        const QPoint p = m->position().toPoint();
        // Must come before LewyPrzycisk, which may change the rows whose places are noted.
        zapamietajKotwice(p);
        pomocnik_->LewyPrzycisk({p.x(), p.y()});
      }
    } else if (o == drzewo_ && e->type() == QEvent::KeyPress) {
      pomocnik_->Klawisz(static_cast<QKeyEvent*>(e)->key());
    }
  }
  // The presses and keys are only watched, so the tree still handles them afterwards.
  return QObject::eventFilter(o, e);
}

}  // namespace qv
