#include "wizards/okno/WidokPomocnikaQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace qv {

namespace {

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
  void usun(ElementPomocnika* d) override { delete dynamic_cast<ElementPomocnikaQt*>(d); }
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
    t_->addTopLevelItem(e);
    return e;
  }
  ElementPomocnika* wstaw(ElementPomocnika* po, const WierszPomocnikaKreatoraZestawienia& w) override {
    auto* e = new ElementPomocnikaQt(w);
    const int i = po ? t_->indexOfTopLevelItem(dynamic_cast<ElementPomocnikaQt*>(po)) + 1 : 0;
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
  korzen_ = std::make_unique<KorzenPomocnikaQt>(drzewo_);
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
  if (drzewo_) drzewo_->viewport()->update();
}

bool WidokPomocnikaQt::eventFilter(QObject* o, QEvent* e) {
  if (pomocnik_ && drzewo_) {
    // Before the tree view handles the press (and marks the item), as the reactions expect.
    if (o == drzewo_->viewport() && e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::LeftButton) {
        const QPoint p = m->position().toPoint();
        pomocnik_->LewyPrzycisk({p.x(), p.y()});
      }
    } else if (o == drzewo_ && e->type() == QEvent::KeyPress) {
      pomocnik_->Klawisz(static_cast<QKeyEvent*>(e)->key());
    }
  }
  return QObject::eventFilter(o, e);
}

}  // namespace qv
