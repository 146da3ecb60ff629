#include "lib/okno/YearenderLauncher.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/tables/KontekstDanych.h"
#include "platform/ui/Komunikaty.h"

namespace vivevodo {

namespace {
constexpr int kRolaPozycji = Qt::UserRole + 1;
}

struct YearenderLauncher::Okno {
  explicit Okno(int rok) : lista(rok) {}
  ListaZestawien lista;
  QDialog dialog;
  QTreeWidget* drzewo = nullptr;
  QPushButton* otworz = nullptr;
  QPushButton* usun = nullptr;
  QPushButton* anuluj = nullptr;
};

YearenderLauncher::YearenderLauncher(std::optional<int> rok)
    : o_(std::make_unique<Okno>(rok.value_or(qv::DaneHosta().rokKsiegowy))) {
  QDialog& d = o_->dialog;
  d.setWindowTitle(QString::fromUtf8(("Yearender " + std::to_string(o_->lista.rok())).c_str()));
  d.resize(600, 400);
  d.setMinimumSize(600, 400);

  o_->drzewo = new QTreeWidget(&d);
  o_->drzewo->setHeaderHidden(true);
  o_->drzewo->setItemsExpandable(true);

  auto przycisk = [&](const char* podpis, QStyle::StandardPixmap ikona, const char* podpowiedz) {
    auto* p = new QPushButton(d.style()->standardIcon(ikona), QString::fromUtf8(podpis), &d);
    p->setFixedSize(100, 25);
    p->setToolTip(QString::fromUtf8(podpowiedz));
    return p;
  };
  o_->otworz = przycisk("Otwórz", QStyle::SP_DialogOpenButton, "Naciśnij jeśli chcesz otworzyć wybraną opcję.");
  o_->otworz->setShortcut(QKeySequence(Qt::Key_F2));
  o_->usun = przycisk("Usuń", QStyle::SP_TrashIcon, "Naciśnij jeśli chcesz usunąć wybrane zeznanie.");
  o_->usun->setShortcut(QKeySequence(Qt::Key_F8));
  o_->anuluj = przycisk("Anuluj", QStyle::SP_DialogCancelButton, "Naciśnij jeśli chcesz zamknąć i wrócić.");

  auto* uklad = new QVBoxLayout(&d);
  uklad->setContentsMargins(10, 10, 10, 10);
  uklad->addWidget(o_->drzewo);
  auto* rzad = new QHBoxLayout;
  rzad->addStretch();
  rzad->addWidget(o_->otworz);
  rzad->addWidget(o_->usun);
  rzad->addWidget(o_->anuluj);
  uklad->addLayout(rzad);

  QObject::connect(o_->drzewo, &QTreeWidget::currentItemChanged, &d, [this] { uaktualnijPrzyciski(); });
  QObject::connect(o_->drzewo, &QTreeWidget::itemActivated, &d, [this] { uruchom(); });
  QObject::connect(o_->otworz, &QPushButton::clicked, &d, [this] { uruchom(); });
  QObject::connect(o_->usun, &QPushButton::clicked, &d, [this] { usun(); });
  QObject::connect(o_->anuluj, &QPushButton::clicked, &d, [this] { destroy(); });

  {
    QProgressDialog czekaj(QString::fromUtf8("Przygotowywanie danych..."), QString(), 0, 0, &d);
    czekaj.setWindowModality(Qt::WindowModal);
    czekaj.setMinimumDuration(0);
    czekaj.show();
    uzupelnijPozycje();
  }
}

YearenderLauncher::~YearenderLauncher() = default;

int YearenderLauncher::pokaz() { return o_->dialog.exec(); }
void YearenderLauncher::destroy() { o_->dialog.close(); }
QDialog* YearenderLauncher::okno() const { return &o_->dialog; }
const ListaZestawien& YearenderLauncher::lista() const { return o_->lista; }

void YearenderLauncher::uzupelnijPozycje() {
  o_->lista.uzupelnijPozycje();
  pokazDrzewo();
}

void YearenderLauncher::pokazDrzewo() {
  QTreeWidget* t = o_->drzewo;
  t->clear();
  auto element = [](const WezelListy& w) {
    auto* e = new QTreeWidgetItem(QStringList(QString::fromUtf8(w.podpis.c_str())));
    if (w.pozycja) e->setData(0, kRolaPozycji, static_cast<qulonglong>(*w.pozycja));
    return e;
  };
  for (const WezelListy& w : o_->lista.drzewo()) {
    QTreeWidgetItem* e = element(w);
    t->addTopLevelItem(e);
    for (const WezelListy& d : w.dzieci) e->addChild(element(d));
    e->setExpanded(true);
  }
  if (t->topLevelItemCount() > 0) t->setCurrentItem(t->topLevelItem(0));
  uaktualnijPrzyciski();
}

void YearenderLauncher::uaktualnijPrzyciski() {
  QTreeWidgetItem* e = o_->drzewo->currentItem();
  bool zestaw = false;
  if (e && e->data(0, kRolaPozycji).isValid())
    zestaw = o_->lista.pozycje().at(e->data(0, kRolaPozycji).toULongLong()).rodzaj == 3;
  o_->usun->setEnabled(zestaw);
}

void YearenderLauncher::uruchom() {
  QTreeWidgetItem* e = o_->drzewo->currentItem();
  if (!e) {
    o_->lista.uruchom(nullptr);
    destroy();
    return;
  }
  if (!e->data(0, kRolaPozycji).isValid()) return;  // a group item
  WezelListy w{"", static_cast<std::size_t>(e->data(0, kRolaPozycji).toULongLong()), {}};
  o_->lista.uruchom(&w);
  destroy();
}

void YearenderLauncher::usun() {
  QTreeWidgetItem* e = o_->drzewo->currentItem();
  if (!e || !e->data(0, kRolaPozycji).isValid()) return;
  std::size_t i = e->data(0, kRolaPozycji).toULongLong();
  if (o_->lista.pozycje().at(i).rodzaj != 3) return;
  if (!qv::PYTANIE("Czy jesteś pewien że chcesz usunąć wybrane zestawienie?\r\nUwaga!\r\nUsunięcie zestawienia jest "
                   "nieodwracalne."))
    return;
  o_->lista.usun(i);  // reads the list again
  pokazDrzewo();
}

}  // namespace vivevodo
