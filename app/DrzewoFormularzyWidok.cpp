/*
 * Keeps a tree of wrapper objects in step with the items of a Qt tree widget, so that selecting an
 * item runs the action its wrapper holds. An item carries its wrapper's address in a data role;
 * the change and click signals lead to oznaczono, which reads the address back and runs the
 * action. Wrappers own their items, except the root's, which belongs to the widget. One flag mutes
 * actions while the code moves the selection, another keeps one click from running an action
 * twice.
 */
#include "app/DrzewoFormularzyWidok.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>

namespace qv {

namespace {
constexpr int kRolaElementu = Qt::UserRole + 1;
constexpr int kRolaKlucza = Qt::UserRole + 2;
}  // namespace

// One item: the widget's item (or its invisible root) with the item's action and its children
// in display order.
class ElementDrzewaQt : public ElementDrzewa {
 public:
  ElementDrzewaQt(QTreeWidgetItem* element, bool korzen) : element_(element), korzen_(korzen) {
    // The raw address stays valid as long as the item exists, because the wrapper deletes the item
    // in its own destructor.
    if (!korzen_) element_->setData(0, kRolaElementu, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
  }
  ~ElementDrzewaQt() override {
    // Children go first: deleting a QTreeWidgetItem deletes its child items too, and the child
    // wrappers would then delete them again.
    dzieci_.clear();
    if (!korzen_) delete element_;
  }

  std::string podpis() const override { return korzen_ ? std::string() : element_->text(0).toStdString(); }
  std::string klucz() const override {
    return korzen_ ? std::string() : element_->data(0, kRolaKlucza).toString().toStdString();
  }
  std::vector<ElementDrzewa*> dzieci() const override {
    std::vector<ElementDrzewa*> w;
    for (const auto& d : dzieci_) w.push_back(d.get());
    return w;
  }
  ElementDrzewa* dodaj(const WezelDrzewa& w, Akcja akcja) override {
    return wstawNa(dzieci_.size(), w, std::move(akcja));
  }
  ElementDrzewa* wstaw(ElementDrzewa* po, const WezelDrzewa& w, Akcja akcja) override {
    std::size_t i = 0;
    // Null puts the new item first and an unknown sibling puts it last; after the sibling at index
    // 1 it goes to index 2.
    if (po) {
      auto it = std::find_if(dzieci_.begin(), dzieci_.end(), [po](const auto& d) { return d.get() == po; });
      i = it == dzieci_.end() ? dzieci_.size() : static_cast<std::size_t>(it - dzieci_.begin()) + 1;
    }
    return wstawNa(i, w, std::move(akcja));
  }
  void usun(ElementDrzewa* dziecko) override {
    auto it = std::find_if(dzieci_.begin(), dzieci_.end(), [dziecko](const auto& d) { return d.get() == dziecko; });
    if (it != dzieci_.end()) dzieci_.erase(it);
  }
  void ustawAkcje(Akcja akcja) override { akcja_ = std::move(akcja); }
  QTreeWidgetItem* element() const { return korzen_ ? nullptr : element_; }

  void uruchom() const {
    if (akcja_) akcja_();
  }
  void rozwin() {
    if (!korzen_) element_->setExpanded(true);
    for (auto& d : dzieci_) d->rozwin();
  }
  // The widget is gone with its items: forget them without touching them.
  void porzuc() {
    for (auto& d : dzieci_) d->porzuc();
    // Posing as a root makes the destructor skip its delete and the getters skip the dead item.
    korzen_ = true;
  }
  void usunWszystkie() {
    while (!dzieci_.empty()) {
      wylaczWszystkie(*dzieci_.back());
      dzieci_.pop_back();
    }
  }

 private:
  ElementDrzewa* wstawNa(std::size_t i, const WezelDrzewa& w, Akcja akcja) {
    auto* nowy = new QTreeWidgetItem();
    nowy->setText(0, QString::fromStdString(w.podpis.value_or("")));
    nowy->setData(0, kRolaKlucza, QString::fromStdString(w.klucz));
    nowy->setIcon(0, IkonaWezla(w.obraz));
    // One index serves both the widget and dzieci_, so the two lists must change together.
    element_->insertChild(static_cast<int>(i), nowy);
    auto e = std::make_unique<ElementDrzewaQt>(nowy, false);
    e->akcja_ = std::move(akcja);
    auto* p = e.get();
    dzieci_.insert(dzieci_.begin() + static_cast<std::ptrdiff_t>(i), std::move(e));
    return p;
  }

  QTreeWidgetItem* element_;
  bool korzen_;
  Akcja akcja_;
  std::vector<std::unique_ptr<ElementDrzewaQt>> dzieci_;
};

MenuFormularzy::MenuFormularzy(QTreeWidget* drzewo)
    : drzewo_(drzewo), korzen_(std::make_unique<ElementDrzewaQt>(drzewo->invisibleRootItem(), true)) {
  // A press on another item clears the flag in eventFilter, then changes the current item and runs
  // the action here; the click on release finds the flag set and does nothing.
  QObject::connect(drzewo, &QTreeWidget::currentItemChanged, this,
                   [this](QTreeWidgetItem* biezacy, QTreeWidgetItem*) {
                     oznaczono(biezacy);
                     uruchomionoPrzyNacisnieciu_ = true;
                   });
  QObject::connect(drzewo, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* element, int) {
    if (!uruchomionoPrzyNacisnieciu_) oznaczono(element);
  });
  drzewo->viewport()->installEventFilter(this);
  Wlacz();
}

MenuFormularzy::~MenuFormularzy() {
  // Deleting items can move the current item, and that signal must not run an action during
  // teardown.
  wlaczone_ = false;
  if (!drzewo_) korzen_->porzuc();
  korzen_->usunWszystkie();
}

ElementDrzewa& MenuFormularzy::korzen() { return *korzen_; }

void MenuFormularzy::Wlacz(bool wlacz) { wlaczone_ = wlacz; }

void MenuFormularzy::oznaczono(QTreeWidgetItem* element) {
  if (!wlaczone_ || !element) return;
  const QVariant v = element->data(0, kRolaElementu);
  // An item of another kind does nothing.
  if (!v.isValid()) return;
  reinterpret_cast<const ElementDrzewaQt*>(v.value<quintptr>())->uruchom();
}

bool MenuFormularzy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::MouseButtonPress || zdarzenie->type() == QEvent::MouseButtonDblClick)
    uruchomionoPrzyNacisnieciu_ = false;
  // The base returns false, so the press still reaches the widget.
  return QObject::eventFilter(obiekt, zdarzenie);
}

void MenuFormularzy::oznacz(ElementDrzewa* element) {
  if (!drzewo_) return;
  const bool bylo = wlaczone_;
  // setCurrentItem emits currentItemChanged, which would otherwise run the item's action. The
  // earlier state is put back afterwards, so a muted view stays muted.
  wlaczone_ = false;
  auto* e = dynamic_cast<ElementDrzewaQt*>(element);
  drzewo_->setCurrentItem(e ? e->element() : nullptr);
  if (!e) drzewo_->clearSelection();
  wlaczone_ = bylo;
}

void MenuFormularzy::rozwin() { korzen_->rozwin(); }

void MenuFormularzy::usun() {
  if (!drzewo_) korzen_->porzuc();
  korzen_->usunWszystkie();
  if (odswiezObszar) odswiezObszar();
}

// Draws a picture once and keeps it by number; a number with no branch of its own gets the plain
// page.
QIcon IkonaWezla(int obraz) {
  static std::map<int, QIcon> ikony;
  if (auto it = ikony.find(obraz); it != ikony.end()) return it->second;
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the pixmap is copied into the icon.
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, false);
    if (obraz == kObrazFolder) {
      g.setPen(QColor(150, 110, 30));
      g.setBrush(QColor(240, 200, 90));
      g.drawRect(1, 4, 13, 10);
      g.setBrush(Qt::white);
      g.drawRect(4, 2, 8, 7);
    } else {
      g.setPen(QColor(90, 90, 90));
      g.setBrush(Qt::white);
      g.drawRect(3, 1, 10, 14);
      g.setPen(QColor(160, 160, 160));
      for (int y = 4; y <= 12; y += 2) g.drawLine(5, y, 11, y);
      if (obraz == kObrazZalacznik) {
        g.setPen(QPen(QColor(80, 80, 160), 1));
        g.drawLine(12, 0, 12, 6);
        g.drawLine(14, 0, 14, 6);
      } else if (obraz == kObrazPodatnik || obraz == kObrazMalzonek) {
        const QColor k = obraz == kObrazPodatnik ? QColor(200, 30, 30) : QColor(30, 60, 200);
        g.setPen(Qt::NoPen);
        g.setBrush(k);
        g.drawEllipse(9, 7, 5, 5);
        g.drawRect(8, 12, 7, 3);
      }
    }
  }
  return ikony[obraz] = QIcon(p);
}

}  // namespace qv
