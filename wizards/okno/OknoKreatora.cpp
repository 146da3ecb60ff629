#include "wizards/okno/OknoKreatora.h"

#include "platform/gui/OknoPlikow.h"
#include "platform/gui/TekstQt.h"
#include "platform/gui/ZbieranieKlawiszy.h"
#include "platform/ui/Komunikaty.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "wizards/OknoNowegoZestawu.h"
#include "wizards/PolaKreatora.h"
#include "wizards/QVProstaPrzegladarka.h"
#include "wizards/okno/PrzegladarkaQt.h"
#include "wizards/okno/SiatkaQt.h"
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
  czeka_ = new QLabel(this);
  czeka_->setObjectName("DalejCzeka");
  czeka_->setWordWrap(true);
  czeka_->hide();
  glowny->addWidget(czeka_);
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
  // A page whose lines scroll holds them in a scrolled area that takes the page's free height.
  QWidget* rodzicLinii = obszar_;
  QVBoxLayout* ukladLinii = uklad_;
  if (krok.liniePrzewijane()) {
    auto* przewijany = new QScrollArea(obszar_);
    przewijany->setObjectName("LiniePrzewijane");
    przewijany->setWidgetResizable(true);
    przewijany->setFrameShape(QFrame::NoFrame);
    przewijany->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* linie = new QWidget(przewijany);
    ukladLinii = new QVBoxLayout(linie);
    ukladLinii->setContentsMargins(0, 0, 0, 0);
    przewijany->setWidget(linie);
    uklad_->addWidget(przewijany, 1);
    rodzicLinii = linie;
  }
  for (const auto& l : krok.linie()) {
    // A long line (a change named on the last page: "Urząd Skarbowy: … → …") wraps in the
    // wizard's width rather than widening the window, which would move "Dalej" away from the
    // pointer; its width counts for nothing in what the page asks of the window.
    auto* linia = new QLabel(QString::fromStdString(l), rodzicLinii);
    linia->setWordWrap(true);
    QSizePolicy p = linia->sizePolicy();
    p.setHorizontalPolicy(QSizePolicy::Ignored);
    linia->setSizePolicy(p);
    ukladLinii->addWidget(linia);
  }
  if (ukladLinii != uklad_) ukladLinii->addStretch();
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
      if (klawisz != 0 && tekst.find('&') == std::string::npos) {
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
  // The wizard's own size (or the one the user gave the window) is where every page starts; a
  // page whose content needs more gets it, up to a 1024×768 screen, so nothing of the page is
  // cut or hidden, and the next page that needs less has the window back at that size.
  if (QLayout* l = layout()) l->activate();
  const QSize wlasny = bylaStrona_ && size() != ustawiony_
                           ? size()
                           : QSize(k_.currentSize().szerokosc, k_.currentSize().wysokosc);
  bylaStrona_ = true;
  const int szerokosc = std::min(std::max(wlasny.width(), sizeHint().width()), kNajwiekszeOkno.width());
  QLayout* l = layout();
  const int tresc = l && l->hasHeightForWidth() ? l->totalHeightForWidth(szerokosc) : sizeHint().height();
  // Scrolled lines ask for no height of their own: the page keeps the size it starts at.
  const QSize potrzeba(szerokosc, krok.liniePrzewijane()
                                      ? wlasny.height()
                                      : std::min(std::max(wlasny.height(), tresc), kNajwiekszeOkno.height()));
  ustawiony_ = potrzeba;
  if (potrzeba != size()) resize(potrzeba);
}

void OknoKreatora::dodajWidoki(KrokKreatora& krok) {
  QWidget* fokus = nullptr;
  // Labelled entries stand in a form, label beside entry.
  QFormLayout* formularz = nullptr;
  const auto wFormularzu = [&](const std::string& podpis, QWidget* w) {
    if (!formularz) {
      formularz = new QFormLayout;
      uklad_->addLayout(formularz);
    }
    formularz->addRow(QString::fromStdString(podpis), w);
  };
  for (const auto& e : krok.widoki()) {
    QWidget* w = nullptr;
    if (auto p = std::dynamic_pointer_cast<QVProstaPrzegladarka>(e)) {
      auto* v = new PrzegladarkaQt(p, obszar_);
      w = v;
      fokus = v;
      uklad_->addWidget(v, 1);
      formularz = nullptr;
    } else if (auto o = std::dynamic_pointer_cast<PoleOpisu>(e)) {
      auto* l = new QLabel(obszar_);
      l->setObjectName("PoleOpisu");
      l->setWordWrap(true);
      w = l;
      uklad_->addWidget(l);
      formularz = nullptr;
      uzgodnienia_.push_back([o, l] { l->setText(QString::fromStdString(o->tekst)); });
    } else if (auto z = std::dynamic_pointer_cast<PoleZaznaczenia>(e)) {
      auto* c = new QCheckBox(QString::fromStdString(z->podpis), obszar_);
      c->setObjectName(QString::fromStdString(z->podpis).trimmed());
      w = c;
      uklad_->addWidget(c);
      formularz = nullptr;
      connect(c, &QCheckBox::clicked, this, [this, z] {
        z->kliknieto();
        uzgodnij();
      });
      uzgodnienia_.push_back([z, c] { c->setChecked(z->wlaczone); });
    } else if (auto t = std::dynamic_pointer_cast<PoleTekstowe>(e)) {
      auto* l = new QLineEdit(obszar_);
      l->setObjectName(t->podpis.empty() ? QString("PoleTekstowe") : QString::fromStdString(t->podpis));
      // No length of the widget's own: it would cut a longer paste unseen; the field's rule
      // refuses it whole, and says so.
      l->setText(QString::fromStdString(t->tekst));
      w = l;
      if (t->podpis.empty()) {
        uklad_->addWidget(l);
        formularz = nullptr;
      } else
        wFormularzu(t->podpis, l);
      connect(l, &QLineEdit::editingFinished, this, [this, t, l] {
        t->wpisano(TekstUtf8(l->text()));
        uzgodnij();
      });
      connect(l, &QLineEdit::textEdited, this, [this, t, l](const QString& tekst) {
        {
          // A refusal's box takes the focus from the field, which would hand the same refused
          // text over again as finished: one paste, one refusal.
          const QSignalBlocker cisza(l);
          t->zmieniono(TekstUtf8(tekst));
        }
        if (l->text().toStdString() != t->tekst) l->setText(QString::fromStdString(t->tekst));
        uzgodnij();
      });
      // The page empties the field (another row marked): the text on screen follows.
      uzgodnienia_.push_back([t, l] {
        if (l->text().toStdString() != t->tekst) l->setText(QString::fromStdString(t->tekst));
      });
    } else if (auto d = std::dynamic_pointer_cast<PoleDaty>(e)) {
      auto* l = new QLineEdit(obszar_);
      l->setObjectName(QString::fromStdString(d->podpis));
      l->setPlaceholderText("DD.MM.RRRR");
      w = l;
      wFormularzu(d->podpis, l);
      connect(l, &QLineEdit::editingFinished, this, [this, d, l] {
        d->ustawDana(DataZTekstu(l->text()));
        uzgodnij();
      });
      uzgodnienia_.push_back([d, l] {
        const QString t = QString::fromStdString(d->data.tekst('.'));
        if (!l->hasFocus() && l->text() != t) l->setText(t);
      });
    } else if (auto zw = std::dynamic_pointer_cast<PoleZwijaneEdytowalne>(e)) {
      auto* c = new QComboBox(obszar_);
      c->setObjectName(QString::fromStdString(zw->podpis));
      c->setEditable(true);
      w = c;
      wFormularzu(zw->podpis, c);
      connect(c, &QComboBox::currentTextChanged, this, [this, zw](const QString& t) {
        zw->wpisano(TekstUtf8(t));
        uzgodnij();
      });
      uzgodnienia_.push_back([zw, c] {
        QStringList pozycje;
        for (const auto& p : zw->pozycje) pozycje << QString::fromStdString(p);
        QStringList obecne;
        for (int i = 0; i < c->count(); ++i) obecne << c->itemText(i);
        const QString tekst = QString::fromStdString(zw->tekst);
        if (obecne != pozycje) {
          const QSignalBlocker b(c);
          c->clear();
          c->addItems(pozycje);
        }
        // With a list the value is picked from it (a stored one matched whatever its case);
        // without one it is typed.
        const bool zListy = !pozycje.isEmpty();
        if (c->isEditable() == zListy) {
          const QSignalBlocker b(c);
          c->setEditable(!zListy);
        }
        const QSignalBlocker b(c);
        if (zListy)
          c->setCurrentIndex(c->findText(tekst, Qt::MatchFixedString));
        else if (c->currentText() != tekst)
          c->setEditText(tekst);
      });
    } else if (auto n = std::dynamic_pointer_cast<PoleObrotowe>(e)) {
      auto* sp = new QSpinBox(obszar_);
      sp->setObjectName("PoleObrotowe");
      sp->setRange(n->od, n->doWartosci);
      sp->setValue(n->wartosc);
      sp->setMaximumWidth(150);
      w = sp;
      wFormularzu(n->podpis, sp);
      connect(sp, &QSpinBox::valueChanged, this, [n](int v) { n->ustawDana(v); });
      fokus = sp;
    } else if (auto pl = std::dynamic_pointer_cast<PoleWyboruPliku>(e)) {
      auto* rzad = new QWidget(obszar_);
      auto* poziomo = new QHBoxLayout(rzad);
      poziomo->setContentsMargins(0, 0, 0, 0);
      auto* l = new QLineEdit(rzad);
      l->setObjectName("PoleWyboruPliku");
      auto* przegladaj = new QPushButton("...", rzad);
      przegladaj->setObjectName("Przegladaj");
      poziomo->addWidget(l, 1);
      poziomo->addWidget(przegladaj);
      w = rzad;
      fokus = l;
      uklad_->addWidget(rzad);
      formularz = nullptr;
      l->setText(QString::fromStdString(pl->tekst));
      connect(l, &QLineEdit::textChanged, this, [pl](const QString& t) { pl->ustawDana(t.toStdString()); });
      connect(przegladaj, &QPushButton::clicked, this, [this, pl, l] {
        QStringList filtry;
        for (const auto& f : pl->filtr)
          filtry << QString::fromStdString(f.opis) + " (" + QString::fromStdString(f.wzorzec) + ")";
        const QString plik = WybierzPlikDoOtwarcia(this, QString(), l->text(), filtry.join(";;"));
        if (!plik.isEmpty()) l->setText(plik);
      });
    } else if (auto g = std::dynamic_pointer_cast<SiatkaKreatora>(e)) {
      auto* v = new SiatkaQt(g, obszar_);
      w = v;
      fokus = v->tabela();
      uklad_->addWidget(v, 1);
      formularz = nullptr;
    }
    if (w) {
      w->setVisible(e->widoczny);
      w->setEnabled(e->aktywny);
      // A page rule may switch an entry on or off (the spouse's address copied).
      uzgodnienia_.push_back([e, w] { w->setEnabled(e->aktywny); });
    }
  }
  if (fokus) fokus->setFocus();
}

void OknoKreatora::uzgodnij() {
  for (const auto& u : uzgodnienia_) u();
  wstecz_->setEnabled(k_.moznaWstecz());
  dalej_->setEnabled(k_.moznaDalej());
  const std::string czeka = k_.zamkniety() ? std::string() : k_.oKrok().dalejCzeka();
  czeka_->setText(QString::fromStdString(czeka));
  czeka_->setVisible(!czeka.empty());
}

void OknoKreatora::przepiszOdpowiedz() {
  KrokKreatora& krok = k_.oKrok();
  if (takNie_ && takNie_->checkedId() >= 0) krok.Odpowiedz(takNie_->checkedId() == 1);
  if (lista_)
    for (const auto& p : krok.pola())
      if (auto* w = dynamic_cast<PoleWyboru*>(p.get())) w->ustawNumer(lista_->currentIndex() + 1);
}

void OknoKreatora::keyPressEvent(QKeyEvent* e) {
  QWidget* f = focusWidget();
  const bool pole = qobject_cast<QLineEdit*>(f) || qobject_cast<QComboBox*>(f) ||
                    (f && qobject_cast<QComboBox*>(f->parentWidget()));
  if (pole && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
    // What the field holds is taken as it is when it is left with Tab.
    if (auto* l = qobject_cast<QLineEdit*>(f)) emit l->editingFinished();
    focusNextChild();
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void OknoKreatora::naDalej() {
  przepiszOdpowiedz();
  // A page that waits for a choice says so instead of ignoring the button.
  const bool bezOdpowiedzi = k_.oKrok().takNie() && !k_.oKrok().odpowiedzTakNie();
  if (!k_.Dalej() && bezOdpowiedzi) POWIADOMIENIE(kProsbaOWybor);
}

void OknoKreatora::naWstecz() {
  przepiszOdpowiedz();
  k_.Wstecz();
}

void PetlaModalnaKreatora(Kreator& k, QWidget* rodzic) {
  if (k.zamkniety()) return;
  OknoKreatora okno(k, rodzic);
  // Opened by a key typed into a field picked from the wizard's list: that key and the ones
  // typed after it are the list's search, taken before the window shows and blocks the one
  // they were typed into.
  const std::vector<int> klawisze = ZbierzKlawiszeDlaListy();
  if (!klawisze.empty())
    for (QWidget* w : okno.findChildren<QWidget*>())  // the view has no meta-object of its own
      if (auto* lista = dynamic_cast<PrzegladarkaQt*>(w)) {
        lista->wpisz(klawisze);
        break;
      }
  okno.exec();
}

}  // namespace qv
