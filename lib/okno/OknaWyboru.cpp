/*
 * Shows a list of records in a fixed-size dialog and passes the chosen row on. Table rows stand in
 * the same order as the vector of records or references behind them, so the row number is the link
 * between what is seen and what is chosen. The sales-document window holds its own record list and
 * chooser object; the general list window knows just a row count and a callback, and the goods and
 * warehouse-document functions supply its rows and interpret the position. At load time those two
 * functions are installed as the choice windows of their finders.
 */
#include "lib/okno/OknaWyboru.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "lib/accounting/RekordBiezacy.h"
#include "lib/sales/WyszukajDokumentMagazynowy.h"
#include "platform/core/Tekst.h"

namespace vivevodo {

namespace {

// Positions are given from the lower left corner of the drawing area, as the library's other
// fixed windows are laid out; Qt counts from the upper left.
int gora(int wysokoscOkna, int y, int h) { return wysokoscOkna - y - h; }

// The table is a child of the dialog, which deletes it. Cells are read-only and selection is one
// whole row, because both windows choose by row number. Sorting is not switched on; reordering
// rows here would break their match with the callers' vectors.
QTableWidget* nowaPrzegladarka(QDialog* okno, int x, int y, int w, int h, const QStringList& naglowki) {
  auto* t = new QTableWidget(okno);
  t->setObjectName(QStringLiteral("przegladarka"));
  t->setGeometry(x, y, w, h);
  t->setColumnCount(static_cast<int>(naglowki.size()));
  t->setHorizontalHeaderLabels(naglowki);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->verticalHeader()->hide();
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

// The table takes ownership of the item, and an item already in that cell would be replaced.
void wstaw(QTableWidget* t, int wiersz, int kolumna, const std::string& tekst, bool doPrawej) {
  auto* k = new QTableWidgetItem(QString::fromStdString(tekst));
  if (doPrawej) k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setItem(wiersz, kolumna, k);
}

// The button sits 10 pixels above the bottom edge: in a window 400 high its top is 400 - 10 - 25 =
// 365.
QPushButton* przycisk(QDialog* okno, const char* nazwa, const QString& napis, QStyle::StandardPixmap ikona, int x,
                      int wysokoscOkna) {
  auto* p = new QPushButton(okno->style()->standardIcon(ikona), napis, okno);
  p->setObjectName(QString::fromLatin1(nazwa));
  p->setGeometry(x, gora(wysokoscOkna, 10, 25), 100, 25);
  // Qt makes push buttons in a dialog auto-default, so a focused "Anuluj" would take over Enter.
  // With this off, Enter stays with the button given setDefault.
  p->setAutoDefault(false);
  return p;
}

// With no parent given and no active window the result is null, and the dialog becomes a top-level
// window without an owner.
QWidget* rodzicOkna(QWidget* rodzic) { return rodzic ? rodzic : QApplication::activeWindow(); }

// A character of a column's width, in pixels.
constexpr int kSzerokoscZnaku = 9;

// The document's icon, kept with the cell as its kind (IkonaDokumentu) for whoever asks.
void pokazIkone(QTableWidgetItem* k, IkonaDokumentu ikona) {
  // Set before the switch, so the kind is stored for Brak as well, which gets no icon.
  k->setData(Qt::UserRole, static_cast<int>(ikona));
  QStyle* s = QApplication::style();
  switch (ikona) {
    case IkonaDokumentu::KsefSpinacz:
      k->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
      break;
    case IkonaDokumentu::Ksef:
      k->setIcon(s->standardIcon(QStyle::SP_DialogApplyButton));
      break;
    case IkonaDokumentu::KsefOffline:
      k->setIcon(s->standardIcon(QStyle::SP_MessageBoxWarning));
      break;
    case IkonaDokumentu::Spinacz:
      k->setIcon(s->standardIcon(QStyle::SP_FileIcon));
      break;
    case IkonaDokumentu::Brak:
      break;
  }
}

}  // namespace

OknoWyboruDokumentuSprzedazy::OknoWyboruDokumentuSprzedazy(std::function<void()> wybrany, QWidget* rodzic)
    : QDialog(rodzicOkna(rodzic)), wybor_(std::make_unique<WyborDokumentSprzedazy>(std::move(wybrany))) {
  constexpr int kW = 900, kH = 400;
  setObjectName(QStringLiteral("oknoWyboruDokumentuSprzedazy"));
  setWindowTitle(QString::fromUtf8(WyborDokumentSprzedazy::kTytul));
  setFixedSize(kW, kH);
  setWindowModality(Qt::WindowModal);

  const std::vector<KolumnaWyboru> kolumny = wybor_->kolumny();
  QStringList naglowki;
  // Column headings carry "\r" as their line break, while Qt breaks header text at "\n".
  for (const KolumnaWyboru& k : kolumny) naglowki << QString::fromStdString(qv::Zamien(k.naglowek, "\r", "\n"));
  // The height is 400 - 50 = 350, so the table ends at 355, ten pixels above the buttons at 365.
  tabela_ = nowaPrzegladarka(this, 5, 5, kW - 10, kH - 45 - 5, naglowki);
  // Hidden columns stay in the table, so a column's index is the same in kolumny, in the row texts
  // and in the table.
  for (std::size_t i = 0; i < kolumny.size(); ++i)
    if (kolumny[i].ukryta) tabela_->setColumnHidden(static_cast<int>(i), true);
  // Kept for the window's lifetime: wybierz turns the table row back into a record through this
  // vector.
  rekordy_ = wybor_->rekordy();
  tabela_->setRowCount(static_cast<int>(rekordy_.size()));
  for (std::size_t r = 0; r < rekordy_.size(); ++r) {
    const std::vector<std::string> w = wybor_->wiersz(rekordy_[r]);
    for (std::size_t k = 0; k < w.size() && k < kolumny.size(); ++k) {
      wstaw(tabela_, static_cast<int>(r), static_cast<int>(k), w[k], kolumny[k].typ == 'Z');
      // Must follow wstaw, which creates the item that item() returns here; before that the cell
      // would give null.
      if (kolumny[k].typ == 'U') pokazIkone(tabela_->item(static_cast<int>(r), static_cast<int>(k)), wybor_->ikona(rekordy_[r]));
    }
  }
  for (std::size_t k = 0; k < kolumny.size(); ++k)
    if (kolumny[k].typ == 'U') tabela_->setColumnWidth(static_cast<int>(k), 24);
  // Selecting the row also makes it current, so Enter or "Wybierz" works at once. With no records
  // the current row stays -1 and wybierz does nothing.
  if (!rekordy_.empty()) tabela_->selectRow(0);
  connect(tabela_, &QTableWidget::cellActivated, this, [this](int, int) { wybierz(); });

  QPushButton* ok = przycisk(this, "wybierz", QStringLiteral("Wybierz"), QStyle::SP_DialogOkButton, 115, kH);
  ok->setDefault(true);
  QPushButton* anuluj = przycisk(this, "anuluj", QStringLiteral("Anuluj"), QStyle::SP_DialogCancelButton, 225, kH);
  connect(ok, &QPushButton::clicked, this, [this] { wybierz(); });
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  // The window is created with new and frees itself on closing, so a pointer to it must not be
  // used after that.
  setAttribute(Qt::WA_DeleteOnClose, true);
}

OknoWyboruDokumentuSprzedazy::~OknoWyboruDokumentuSprzedazy() = default;

void OknoWyboruDokumentuSprzedazy::wybierz() {
  const int r = tabela_->currentRow();
  if (r < 0 || r >= static_cast<int>(rekordy_.size())) return;
  // The choice is made while the window is still open; OknoWyboruZListy does it the other way
  // round and closes first.
  wybor_->wybierz(rekordy_[static_cast<std::size_t>(r)]);
  accept();
}

// The texts are copied into the cells, so wiersze need not outlive the constructor. Of the
// arguments, the callback and the row count are what the object keeps.
OknoWyboruZListy::OknoWyboruZListy(const QString& tytul, const std::vector<Kolumna>& kolumny,
                                   const std::vector<std::vector<std::string>>& wiersze,
                                   std::function<void(int)> wybrany, QWidget* rodzic)
    : QDialog(rodzicOkna(rodzic)), wybrany_(std::move(wybrany)), wierszy_(static_cast<int>(wiersze.size())) {
  constexpr int kW = 700, kH = 480;
  setObjectName(QStringLiteral("oknoWyboruZListy"));
  setWindowTitle(tytul);
  setFixedSize(kW, kH);
  setWindowModality(Qt::WindowModal);
  QStringList naglowki;
  for (const Kolumna& k : kolumny) naglowki << k.naglowek;
  tabela_ = nowaPrzegladarka(this, 10, gora(kH, 45, 420), 680, 420, naglowki);
  // The last column is left out because it stretches over the remaining width. Writing k + 1 <
  // size also keeps an empty column list from wrapping the unsigned size. A width of 25 characters
  // gives 25 * 9 = 225 pixels.
  for (std::size_t k = 0; k + 1 < kolumny.size(); ++k)
    tabela_->setColumnWidth(static_cast<int>(k), kolumny[k].szerokosc * kSzerokoscZnaku);
  tabela_->setRowCount(wierszy_);
  for (std::size_t r = 0; r < wiersze.size(); ++r)
    for (std::size_t k = 0; k < wiersze[r].size() && k < kolumny.size(); ++k)
      wstaw(tabela_, static_cast<int>(r), static_cast<int>(k), std::string(qv::ObetnijPrawo(wiersze[r][k])),
            kolumny[k].doPrawej);
  if (wierszy_ > 0) tabela_->selectRow(0);
  connect(tabela_, &QTableWidget::cellActivated, this, [this](int, int) { wybierz(); });
  QPushButton* ok = przycisk(this, "ok", QStringLiteral("OK"), QStyle::SP_DialogOkButton, 245, kH);
  ok->setDefault(true);
  QPushButton* anuluj = przycisk(this, "anuluj", QStringLiteral("Anuluj"), QStyle::SP_DialogCancelButton, 355, kH);
  connect(ok, &QPushButton::clicked, this, [this] { wybierz(); });
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  setAttribute(Qt::WA_DeleteOnClose, true);
}

void OknoWyboruZListy::wybierz() {
  const int r = tabela_->currentRow();
  if (r < 0 || r >= wierszy_) return;
  // A local copy, because accept starts the closing that deletes the window, and the callback must
  // not depend on a member after that.
  std::function<void(int)> wybrany = wybrany_;
  // The window goes first; the list the choice opens comes after it.
  accept();
  if (wybrany) wybrany(r);
}

OknoWyboruDokumentuSprzedazy* WybierzDokumentSprzedazy(std::function<void()> wybrany) {
  auto* okno = new OknoWyboruDokumentuSprzedazy(std::move(wybrany));
  okno->show();
  okno->przegladarka()->setFocus();
  return okno;
}

namespace {

// Focus goes to the list after showing, so the arrow keys and Enter act on rows straight away.
OknoWyboruZListy* pokazWybor(OknoWyboruZListy* okno) {
  okno->show();
  okno->przegladarka()->setFocus();
  return okno;
}

}  // namespace

// Row r indexes both wiersze and odwolania, so the finder must give one row per reference in the
// same order. The callback holds copies of both, since the window is still open when this function
// returns.
OknoWyboruZListy* WybierzTowar(std::vector<OdwolanieDoRekordu> odwolania) {
  std::vector<std::vector<std::string>> wiersze;
  for (const WierszTowaru& w : WyszukajTowar::wiersze(odwolania)) wiersze.push_back({w.magazyn, w.index, w.nazwa});
  // The goods are shown in the warehouse of the chosen row.
  auto wybrany = [odwolania, wiersze](int r) {
    // Element 0 is the warehouse, the first value put in each row above; changing the column order
    // means changing this index.
    WyszukajTowar::pokaz(wiersze[static_cast<std::size_t>(r)][0], odwolania[static_cast<std::size_t>(r)]);
  };
  return pokazWybor(new OknoWyboruZListy(QString::fromUtf8(WyszukajTowar::kTytulWyboru),
                                         {{QStringLiteral("Magazyn"), 3}, {QStringLiteral("Indeks"), 25},
                                          {QStringLiteral("Nazwa"), 30}},
                                         wiersze, wybrany));
}

// As with goods, a row's position picks the reference, so the rows must match odwolania one to
// one. An empty invoice date is shown as blank text, and the value has two decimals.
OknoWyboruZListy* WybierzDokumentMagazynowy(std::vector<OdwolanieDoRekordu> odwolania) {
  std::vector<std::vector<std::string>> wiersze;
  for (const WierszDokumentuMagazynowego& w : WyszukajDokumentMagazynowy::wiersze(odwolania))
    wiersze.push_back({w.kontrahent, w.numer, w.faktura, w.dataFaktury.pusta() ? "" : rekord::tekstDaty(w.dataFaktury),
                       w.wartosc.tekst(2)});
  auto wybrany = [odwolania](int r) { WyszukajDokumentMagazynowy::pokaz(odwolania[static_cast<std::size_t>(r)]); };
  return pokazWybor(new OknoWyboruZListy(QString::fromUtf8(WyszukajDokumentMagazynowy::kTytulWyboru),
                                         {{QStringLiteral("Kontrahent"), 25},
                                          {QStringLiteral("Numer\ndokumentu"), 8},
                                          {QStringLiteral("Numer\nfaktury"), 30},
                                          {QStringLiteral("Data\nfaktury"), 10},
                                          {QString::fromUtf8("Wartość faktury"), 13, true}},
                                         wiersze, wybrany));
}

namespace {

// Initialising this constant installs both windows when the library loads, letting the finders
// open them without depending on Qt dialogs. The returned pointers are dropped because the windows
// delete themselves.
const bool kZainstalowane = [] {
  WyszukajTowar::oknoWyboru() = [](std::vector<OdwolanieDoRekordu> o) { WybierzTowar(std::move(o)); };
  WyszukajDokumentMagazynowy::oknoWyboru() = [](std::vector<OdwolanieDoRekordu> o) {
    WybierzDokumentMagazynowy(std::move(o));
  };
  return true;
}();

}  // namespace

}  // namespace vivevodo
