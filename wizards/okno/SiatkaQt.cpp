/*
 * Draws a headless wizard grid and a headless row edit window as Qt widgets and carries the user's
 * input back to them. The headless objects hold the values and the widgets are copies, so after a
 * change odswiez writes the current values out again. In the grid wOdswiezaniu_ marks those
 * writes, so that they are not taken for typing; in the edit window each element leaves a closure
 * in uzgodnienia_ that updates its widget. Headless rows, columns and choices count from 1, Qt's
 * from 0.
 */
#include "wizards/okno/SiatkaQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "platform/gui/TekstQt.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

// Only the digits count, so "05.03.2024" and "05-03-2024" both reach zDDMMRRRR as "05032024".
Data DataZTekstu(const QString& t) {
  QString cyfry;
  for (QChar c : t)
    if (c.isDigit()) cyfry += c;
  return Data::zDDMMRRRR(cyfry.toStdString());
}


QString TekstKwoty(const std::optional<Liczba>& k) {
  // Written as every amount a person reads outside a form's page (1 234,50); typing takes the
  // blanks back out and reads a comma or a full stop alike.
  return k ? QString::fromStdString(KwotaDoOdczytu(*k)) : QString();
}

SiatkaQt::SiatkaQt(std::shared_ptr<SiatkaKreatora> s, QWidget* rodzic) : QWidget(rodzic), s_(std::move(s)) {
  setObjectName("PrzegladarkaKreator");
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  tabela_ = new QTableWidget(this);
  tabela_->setObjectName("Siatka");
  tabela_->setColumnCount(static_cast<int>(s_->kolumny().size()));
  QStringList naglowki;
  for (const auto& k : s_->kolumny()) naglowki << QString::fromStdString(k.naglowek);
  tabela_->setHorizontalHeaderLabels(naglowki);
  tabela_->verticalHeader()->hide();
  // Each column at least as wide as its heading and its planned width, and a short entry (a
  // PESEL, a date) as wide as the longest one it takes, so that none is cut; the table as wide
  // as its columns, so the last one (the row's button) is never pushed out of sight.
  const QFontMetrics miara(tabela_->horizontalHeader()->font());
  const QFontMetrics komorki(tabela_->font());
  constexpr int kMargines = 24;
  constexpr int kKrotkiWpis = 20;
  int szerokosc = 2 * tabela_->frameWidth() + 24;
  for (int c = 0; c < tabela_->columnCount(); ++c) {
    const auto& kol = s_->kolumny()[static_cast<std::size_t>(c)];
    int wpis = 0;
    // Longer or unlimited texts keep wpis at 0, so their planned width and heading decide.
    if (kol.rodzaj == SiatkaKreatora::RodzajKolumny::Data)
      wpis = komorki.horizontalAdvance(QStringLiteral("00.00.0000")) + kMargines;
    else if (kol.rodzaj == SiatkaKreatora::RodzajKolumny::Tekst && kol.dlugosc > 0 && kol.dlugosc <= kKrotkiWpis)
      wpis = komorki.horizontalAdvance(QString(kol.dlugosc, QChar('0'))) + kMargines;
    // The widest need wins, never under 30 pixels: a planned width of 10 asks for 90, a heading 80
    // pixels wide asks for 80 + 24 = 104, and the column gets 104.
    const int w = std::max({30, kol.szerokosc * 9, wpis,
                            miara.horizontalAdvance(QString::fromStdString(kol.naglowek)) + kMargines});
    tabela_->setColumnWidth(c, w);
    szerokosc += w;
  }
  tabela_->setMinimumWidth(std::min(szerokosc, kNajwiekszeOkno.width() - 60));
  uklad->addWidget(tabela_, 1);
  connect(tabela_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
    // itemChanged also fires for the writes odswiez makes; without this return they would go back
    // into the grid as input and start another refresh inside the first.
    if (wOdswiezaniu_) return;
    const int w = it->row() + 1, k = it->column() + 1;
    switch (s_->kolumny()[static_cast<std::size_t>(it->column())].rodzaj) {
      case SiatkaKreatora::RodzajKolumny::Tekst:
        s_->wpisano(w, k, TekstUtf8(it->text()));
        break;
      case SiatkaKreatora::RodzajKolumny::Data:
        s_->wpisanoDate(w, k, DataZTekstu(it->text()));
        break;
      case SiatkaKreatora::RodzajKolumny::Zaznaczenie:
        s_->zaznaczono(w, k, it->checkState() == Qt::Checked);
        break;
      default:
        break;
    }
    // The cell is rewritten with the grid's own text for the value, which need not be what was
    // typed.
    odswiez();
  });
  if (s_->moznaUsuwac()) {
    usun_ = new QPushButton("Usuń zaznaczony formularz", this);
    usun_->setObjectName("UsunWiersz");
    uklad->addWidget(usun_, 0, Qt::AlignLeft);
    connect(usun_, &QPushButton::clicked, this, [this] {
      if (tabela_->currentRow() >= 0) s_->usunWiersz(tabela_->currentRow() + 1);
      odswiez();
    });
  }
  s_->zmieniono = [this] {
    if (!wOdswiezaniu_) odswiez();
  };
  odswiez();
}

// The grid is shared and may outlive this view, and the callback holds a bare this.
SiatkaQt::~SiatkaQt() { s_->zmieniono = nullptr; }

// Cells are reused by position, not by row identity, and their values are rewritten. After the
// second of three rows goes, the table drops its third row and the second takes the values of the
// former third.
void SiatkaQt::odswiez() {
  wOdswiezaniu_ = true;
  tabela_->setRowCount(s_->ileWierszy());
  for (int w = 1; w <= s_->ileWierszy(); ++w)
    for (int k = 1; k <= static_cast<int>(s_->kolumny().size()); ++k) {
      const auto& kol = s_->kolumny()[static_cast<std::size_t>(k - 1)];
      using R = SiatkaKreatora::RodzajKolumny;
      if (kol.rodzaj == R::Wybor) {
        auto* c = qobject_cast<QComboBox*>(tabela_->cellWidget(w - 1, k - 1));
        if (!c) {
          c = new QComboBox(tabela_);
          for (const auto& p : kol.pozycje) c->addItem(QString::fromStdString(p));
          // The drop-down finds its cell when used rather than remembering a row number. activated
          // comes only from the user, so setting the index below does not report a choice back.
          connect(c, &QComboBox::activated, this, [this, c](int i) {
            for (int r = 0; r < tabela_->rowCount(); ++r)
              for (int q = 0; q < tabela_->columnCount(); ++q)
                if (tabela_->cellWidget(r, q) == c) s_->wybrano(r + 1, q + 1, i + 1);
          });
          tabela_->setCellWidget(w - 1, k - 1, c);
        }
        // Choice 1 is index 0; a choice of 0 becomes -1, which leaves the drop-down with nothing
        // selected.
        c->setCurrentIndex(s_->wybor(w, k) - 1);
        continue;
      }
      if (kol.rodzaj == R::Przycisk) {
        if (!tabela_->cellWidget(w - 1, k - 1)) {
          auto* b = new QPushButton("…", tabela_);
          b->setObjectName(QString::fromStdString(kol.naglowek));
          connect(b, &QPushButton::clicked, this, [this, b] {
            for (int r = 0; r < tabela_->rowCount(); ++r)
              for (int q = 0; q < tabela_->columnCount(); ++q)
                if (tabela_->cellWidget(r, q) == b) {
                  // The loops end right after this call, since what it starts may change the very
                  // rows being walked.
                  s_->itemSelected(r + 1, q + 1);
                  return;
                }
          });
          tabela_->setCellWidget(w - 1, k - 1, b);
        }
        continue;
      }
      QTableWidgetItem* it = tabela_->item(w - 1, k - 1);
      if (!it) {
        it = new QTableWidgetItem;
        tabela_->setItem(w - 1, k - 1, it);
      }
      if (kol.rodzaj == R::Zaznaczenie) {
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        it->setCheckState(s_->zaznaczone(w, k) ? Qt::Checked : Qt::Unchecked);
        it->setText(s_->zaznaczone(w, k) ? "Tak" : "Nie");
        continue;
      }
      it->setText(QString::fromStdString(s_->tekst(w, k)));
      if (kol.rodzaj == R::Lp)
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      else
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
  wOdswiezaniu_ = false;
}

// The handlers and closures keep references to the elements of o_, so o_ must outlive the dialog
// and its elements must stay in place while it is open.
OknoEdycjiQt::OknoEdycjiQt(OknoEdycjiKreatora& o, QWidget* rodzic) : QDialog(rodzic), o_(o) {
  setObjectName("PrzegladarkaKreatorOkno");
  setWindowTitle(QString::fromStdString(o.tytul()));
  auto* glowny = new QVBoxLayout(this);
  auto* przewijany = new QScrollArea(this);
  przewijany->setWidgetResizable(true);
  auto* obszar = new QWidget(przewijany);
  auto* siatka = new QGridLayout(obszar);
  for (OknoEdycjiKreatora::Element& e : o_.elementy()) {
    QWidget* w = nullptr;
    switch (e.rodzaj) {
      case OknoEdycjiKreatora::Rodzaj::Napis: {
        auto* l = new QLabel(QString::fromStdString(e.tekst), obszar);
        // A long heading over one column breaks into lines rather than widen its column past
        // the screen.
        if (e.rozpietosc == 1 && l->text().size() > 48) l->setWordWrap(true);
        // A note the window's rules rewrite as the fields change.
        uzgodnienia_.push_back([&e, l] { l->setText(QString::fromStdString(e.tekst)); });
        w = l;
        break;
      }
      case OknoEdycjiKreatora::Rodzaj::Kwota: {
        auto* l = new QLineEdit(obszar);
        l->setAlignment(Qt::AlignRight);
        l->setMaximumWidth(110);
        connect(l, &QLineEdit::editingFinished, this, [this, &e, l] {
          if (wOdmowie_) return;
          if (std::string odmowa; !o_.wpisanoTekst(e, l->text().toStdString(), &odmowa)) {
            // As a form's field: the value is refused, with what and why, and the field shows
            // what it holds.
            wOdmowie_ = true;
            NIEPOWODZENIE("Wartość nieprawidłowa.\r\n\r\n" + odmowa + ".");
            wOdmowie_ = false;
            l->setText(TekstKwoty(e.kwota));
          }
          odswiez();
        });
        // An active field with the focus keeps its text, so a refresh does not overwrite typing.
        // After Enter an accepted "1234,5" therefore stays as typed until a refresh after the
        // focus has left; a field turned inactive is rewritten at once.
        uzgodnienia_.push_back([&e, l] {
          if (!l->hasFocus() || !e.aktywne) l->setText(TekstKwoty(e.kwota));
          l->setEnabled(e.aktywne);
        });
        w = l;
        break;
      }
      case OknoEdycjiKreatora::Rodzaj::Zaznaczenie: {
        auto* c = new QCheckBox(QString::fromStdString(e.tekst), obszar);
        // clicked comes only from the user, so the closure's setChecked cannot loop. Qt has
        // already flipped the box here; the refresh then sets it to what kliknieto left in the
        // element.
        connect(c, &QCheckBox::clicked, this, [this, &e] {
          o_.kliknieto(e);
          odswiez();
        });
        uzgodnienia_.push_back([&e, c] {
          c->setChecked(e.zaznaczone);
          c->setEnabled(e.aktywne);
        });
        w = c;
        break;
      }
    }
    if (!e.id.empty()) w->setObjectName(QString::fromStdString(e.id));
    siatka->addWidget(w, e.wiersz, e.kolumna, 1, e.rozpietosc);
  }
  przewijany->setWidget(obszar);
  // The whole window shows at once (no scroll bars) whenever it fits a 1024×768 screen.
  przewijany->setFrameShape(QFrame::NoFrame);
  siatka->setVerticalSpacing(1);
  obszar->adjustSize();
  // Measured once all widgets are in the layout. The area asks for its whole content up to 984 by
  // 668 pixels; what exceeds that is scrolled.
  const QSize tresc = obszar->sizeHint().expandedTo(obszar->minimumSizeHint());
  przewijany->setMinimumSize(tresc.boundedTo(kNajwiekszeOkno - QSize(40, 100)));
  glowny->addWidget(przewijany, 1);
  auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  glowny->addWidget(przyciski);
  connect(przyciski, &QDialogButtonBox::accepted, this, [this] {
    // A field still being typed into counts as left.
    if (auto* l = qobject_cast<QLineEdit*>(focusWidget())) emit l->editingFinished();
    // Must follow the field's handler above, which offers the pending text to its element before
    // the window is stored.
    o_.zatwierdz();
    accept();
  });
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
  odswiez();
}

void OknoEdycjiQt::odswiez() {
  for (const auto& u : uzgodnienia_) u();
}

// Blocks until the dialog closes; the outcome is not returned, and accepting shows only through
// zatwierdz on o.
void PokazOknoEdycjiQt(OknoEdycjiKreatora& o, QWidget* rodzic) {
  OknoEdycjiQt okno(o, rodzic);
  okno.exec();
}

}  // namespace qv
