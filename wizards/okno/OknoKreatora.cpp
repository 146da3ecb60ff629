#include "wizards/okno/OknoKreatora.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "wizards/OknoNowegoZestawu.h"
#include "wizards/PolaKreatora.h"
#include "wizards/QVProstaPrzegladarka.h"
#include "wizards/okno/PrzegladarkaQt.h"
#include "wizards/okno/WidokPomocnikaQt.h"

namespace qv {

OknoKreatora::OknoKreatora(Kreator& k, QWidget* rodzic) : QDialog(rodzic), k_(k) {
  setWindowTitle(QString::fromStdString(k.tytul()));
  resize(k.currentSize().szerokosc, k.currentSize().wysokosc);
  auto* glowny = new QVBoxLayout(this);
  naglowek_ = new QLabel(QString::fromStdString(k.naglowek()), this);
  QFont f = naglowek_->font();
  f.setBold(true);
  naglowek_->setFont(f);
  glowny->addWidget(naglowek_);
  obszar_ = new QWidget(this);
  obszar_->setObjectName("drawingArea");
  glowny->addWidget(obszar_, 1);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  wstecz_ = new QPushButton("< Wstecz", this);
  wstecz_->setObjectName("Wstecz");
  dalej_ = new QPushButton("Dalej >", this);
  dalej_->setObjectName("Dalej");
  dalej_->setDefault(true);
  auto* anuluj = new QPushButton("Anuluj", this);
  przyciski->addWidget(wstecz_);
  przyciski->addWidget(dalej_);
  przyciski->addWidget(anuluj);
  glowny->addLayout(przyciski);
  connect(wstecz_, &QPushButton::clicked, this, [this] { naWstecz(); });
  connect(dalej_, &QPushButton::clicked, this, [this] { naDalej(); });
  connect(anuluj, &QPushButton::clicked, this, [this] { reject(); });

  k_.pokazano = [this] { pokazKrok(); };
  k_.zamknieto = [this] { accept(); };
  k_.zmienionoPrzyciski = [this] { uzgodnij(); };
  pokazKrok();
}

OknoKreatora::~OknoKreatora() {
  k_.pokazano = nullptr;
  k_.zamknieto = nullptr;
  k_.zmienionoPrzyciski = nullptr;
}

void OknoKreatora::reject() {
  // Closing the window ends the wizard; what was applied to the set stays.
  k_.zamknieto = nullptr;
  k_.destroy();
  QDialog::reject();
}

void OknoKreatora::pokazKrok() {
  // The previous page goes at once (never one of its own widgets is running here: the page
  // changes from the frame's buttons), so nothing of it can be found or clicked any more.
  delete uklad_;
  for (QObject* c : obszar_->children()) delete c;
  uklad_ = new QVBoxLayout(obszar_);
  takNie_ = nullptr;
  lista_ = nullptr;
  uzgodnienia_.clear();

  KrokKreatora& krok = k_.oKrok();
  for (const auto& l : krok.linie()) uklad_->addWidget(new QLabel(QString::fromStdString(l), obszar_));
  if (const auto& tn = krok.takNie()) {
    takNie_ = new QButtonGroup(obszar_);
    auto* tak = new QRadioButton(QString::fromStdString(tn->tak), obszar_);
    auto* nie = new QRadioButton(QString::fromStdString(tn->nie), obszar_);
    tak->setObjectName("Tak");
    nie->setObjectName("Nie");
    takNie_->addButton(tak, 1);
    takNie_->addButton(nie, 0);
    if (const auto o = krok.odpowiedzTakNie()) (*o ? tak : nie)->setChecked(true);
    // A label without an ampersand still has its access key.
    for (auto [przycisk, klawisz, tekst] : {std::tuple{tak, tn->klawiszTak, tn->tak}, std::tuple{nie, tn->klawiszNie, tn->nie}})
      if (tekst.find('&') == std::string::npos) {
        auto* s = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(klawisz)), obszar_);
        QRadioButton* r = przycisk;
        connect(s, &QShortcut::activated, r, [r] { r->setChecked(true); });
      }
    uklad_->addWidget(tak);
    uklad_->addWidget(nie);
  }
  for (const auto& p : krok.pola()) {
    if (auto* w = dynamic_cast<PoleWyboru*>(p.get())) {
      lista_ = new QComboBox(obszar_);
      lista_->setObjectName("PoleZwijane");
      for (const auto& t : w->pozycje()) lista_->addItem(QString::fromStdString(t));
      if (w->wybrana()) lista_->setCurrentIndex(static_cast<int>(*w->wybrana()));
      uklad_->addWidget(lista_);
      lista_->setFocus();
    } else if (auto* pp = dynamic_cast<PolePomocnika*>(p.get())) {
      if (auto* widok = dynamic_cast<WidokPomocnikaQt*>(&pp->pomocnik().widok()); widok && widok->drzewo()) {
        widok->drzewo()->setParent(obszar_);
        widok->drzewo()->show();
        uklad_->addWidget(widok->drzewo(), 1);
        widok->drzewo()->setFocus();
      }
    }
  }
  dodajWidoki(krok);
  uklad_->addStretch();
  // Widgets added to a window already shown stay hidden until shown themselves.
  for (QObject* c : obszar_->children())
    if (auto* w = qobject_cast<QWidget*>(c); w && !w->testAttribute(Qt::WA_WState_ExplicitShowHide)) w->show();
  uzgodnij();
  dalej_->setText(krok.koniec() ? "Zakończ" : "Dalej >");
}

void OknoKreatora::dodajWidoki(KrokKreatora& krok) {
  QWidget* fokus = nullptr;
  for (const auto& e : krok.widoki()) {
    QWidget* w = nullptr;
    if (auto p = std::dynamic_pointer_cast<QVProstaPrzegladarka>(e)) {
      auto* v = new PrzegladarkaQt(p, obszar_);
      w = v;
      fokus = v;
      uklad_->addWidget(v, 1);
    } else if (auto o = std::dynamic_pointer_cast<PoleOpisu>(e)) {
      auto* l = new QLabel(obszar_);
      l->setObjectName("PoleOpisu");
      l->setWordWrap(true);
      w = l;
      uklad_->addWidget(l);
      uzgodnienia_.push_back([o, l] { l->setText(QString::fromStdString(o->tekst)); });
    } else if (auto z = std::dynamic_pointer_cast<PoleZaznaczenia>(e)) {
      auto* c = new QCheckBox(QString::fromStdString(z->podpis), obszar_);
      c->setObjectName(QString::fromStdString(z->podpis).trimmed());
      w = c;
      uklad_->addWidget(c);
      connect(c, &QCheckBox::clicked, this, [this, z] {
        z->kliknieto();
        uzgodnij();
      });
      uzgodnienia_.push_back([z, c] { c->setChecked(z->wlaczone); });
    } else if (auto t = std::dynamic_pointer_cast<PoleTekstowe>(e)) {
      if (!t->podpis.empty()) uklad_->addWidget(new QLabel(QString::fromStdString(t->podpis), obszar_));
      auto* l = new QLineEdit(obszar_);
      l->setObjectName("PoleTekstowe");
      if (t->dlugosc > 0) l->setMaxLength(t->dlugosc);
      w = l;
      uklad_->addWidget(l);
      connect(l, &QLineEdit::editingFinished, this, [t, l] { t->wpisano(l->text().toStdString()); });
      // The page empties the field (another row marked): the text on screen follows.
      uzgodnienia_.push_back([t, l] {
        if (l->text().toStdString() != t->tekst) l->setText(QString::fromStdString(t->tekst));
      });
    }
    if (w) {
      w->setVisible(e->widoczny);
      w->setEnabled(e->aktywny);
    }
  }
  if (fokus) fokus->setFocus();
}

void OknoKreatora::uzgodnij() {
  for (const auto& u : uzgodnienia_) u();
  wstecz_->setEnabled(k_.moznaWstecz());
  dalej_->setEnabled(k_.moznaDalej());
}

void OknoKreatora::przepiszOdpowiedz() {
  KrokKreatora& krok = k_.oKrok();
  if (takNie_ && takNie_->checkedId() >= 0) krok.Odpowiedz(takNie_->checkedId() == 1);
  if (lista_)
    for (const auto& p : krok.pola())
      if (auto* w = dynamic_cast<PoleWyboru*>(p.get())) w->ustawNumer(lista_->currentIndex() + 1);
}

void OknoKreatora::naDalej() {
  przepiszOdpowiedz();
  k_.Dalej();
}

void OknoKreatora::naWstecz() {
  przepiszOdpowiedz();
  k_.Wstecz();
}

void PetlaModalnaKreatora(Kreator& k, QWidget* rodzic) {
  if (k.zamkniety()) return;
  OknoKreatora okno(k, rodzic);
  okno.exec();
}

}  // namespace qv
