#include "lib/okno/OknaWyboru.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "platform/core/Tekst.h"

namespace vivevodo {

namespace {

// Positions are given from the lower left corner of the drawing area, as the library's other
// fixed windows are laid out; Qt counts from the upper left.
int gora(int wysokoscOkna, int y, int h) { return wysokoscOkna - y - h; }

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

void wstaw(QTableWidget* t, int wiersz, int kolumna, const std::string& tekst, bool doPrawej) {
  auto* k = new QTableWidgetItem(QString::fromStdString(tekst));
  if (doPrawej) k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setItem(wiersz, kolumna, k);
}

QPushButton* przycisk(QDialog* okno, const char* nazwa, const QString& napis, QStyle::StandardPixmap ikona, int x,
                      int wysokoscOkna) {
  auto* p = new QPushButton(okno->style()->standardIcon(ikona), napis, okno);
  p->setObjectName(QString::fromLatin1(nazwa));
  p->setGeometry(x, gora(wysokoscOkna, 10, 25), 100, 25);
  p->setAutoDefault(false);
  return p;
}

QWidget* rodzicOkna(QWidget* rodzic) { return rodzic ? rodzic : QApplication::activeWindow(); }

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
  for (const KolumnaWyboru& k : kolumny) naglowki << QString::fromStdString(qv::Zamien(k.naglowek, "\r", "\n"));
  tabela_ = nowaPrzegladarka(this, 5, 5, kW - 10, kH - 45 - 5, naglowki);
  for (std::size_t i = 0; i < kolumny.size(); ++i)
    if (kolumny[i].ukryta) tabela_->setColumnHidden(static_cast<int>(i), true);
  rekordy_ = wybor_->rekordy();
  tabela_->setRowCount(static_cast<int>(rekordy_.size()));
  for (std::size_t r = 0; r < rekordy_.size(); ++r) {
    const std::vector<std::string> w = wybor_->wiersz(rekordy_[r]);
    for (std::size_t k = 0; k < w.size() && k < kolumny.size(); ++k)
      wstaw(tabela_, static_cast<int>(r), static_cast<int>(k), w[k], kolumny[k].typ == 'Z');
  }
  if (!rekordy_.empty()) tabela_->selectRow(0);
  connect(tabela_, &QTableWidget::cellActivated, this, [this](int, int) { wybierz(); });

  QPushButton* ok = przycisk(this, "wybierz", QStringLiteral("Wybierz"), QStyle::SP_DialogOkButton, 115, kH);
  ok->setDefault(true);
  QPushButton* anuluj = przycisk(this, "anuluj", QStringLiteral("Anuluj"), QStyle::SP_DialogCancelButton, 225, kH);
  connect(ok, &QPushButton::clicked, this, [this] { wybierz(); });
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  setAttribute(Qt::WA_DeleteOnClose, true);
}

OknoWyboruDokumentuSprzedazy::~OknoWyboruDokumentuSprzedazy() = default;

void OknoWyboruDokumentuSprzedazy::wybierz() {
  const int r = tabela_->currentRow();
  if (r < 0 || r >= static_cast<int>(rekordy_.size())) return;
  wybor_->wybierz(rekordy_[static_cast<std::size_t>(r)]);
  accept();
}

OknoWyboruTowaru::OknoWyboruTowaru(std::vector<OdwolanieDoRekordu> odwolania, QWidget* rodzic)
    : QDialog(rodzicOkna(rodzic)), odwolania_(std::move(odwolania)), wiersze_(WyszukajTowar::wiersze(odwolania_)) {
  constexpr int kW = 700, kH = 480;
  setObjectName(QStringLiteral("oknoWyboruTowaru"));
  setWindowTitle(QString::fromUtf8(WyszukajTowar::kTytulWyboru));
  setFixedSize(kW, kH);
  setWindowModality(Qt::WindowModal);
  tabela_ = nowaPrzegladarka(this, 10, gora(kH, 45, 420), 680, 420,
                             {QStringLiteral("Magazyn"), QStringLiteral("Indeks"), QStringLiteral("Nazwa")});
  tabela_->setRowCount(static_cast<int>(wiersze_.size()));
  for (std::size_t r = 0; r < wiersze_.size(); ++r) {
    const WierszTowaru& w = wiersze_[r];
    wstaw(tabela_, static_cast<int>(r), 0, std::string(qv::ObetnijPrawo(w.magazyn)), false);
    wstaw(tabela_, static_cast<int>(r), 1, std::string(qv::ObetnijPrawo(w.index)), false);
    wstaw(tabela_, static_cast<int>(r), 2, std::string(qv::ObetnijPrawo(w.nazwa)), false);
  }
  if (!wiersze_.empty()) tabela_->selectRow(0);
  connect(tabela_, &QTableWidget::cellActivated, this, [this](int, int) { wybierz(); });
  QPushButton* ok = przycisk(this, "ok", QStringLiteral("OK"), QStyle::SP_DialogOkButton, 245, kH);
  ok->setDefault(true);
  QPushButton* anuluj = przycisk(this, "anuluj", QStringLiteral("Anuluj"), QStyle::SP_DialogCancelButton, 355, kH);
  connect(ok, &QPushButton::clicked, this, [this] { wybierz(); });
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  setAttribute(Qt::WA_DeleteOnClose, true);
}

void OknoWyboruTowaru::wybierz() {
  const int r = tabela_->currentRow();
  if (r < 0 || r >= static_cast<int>(odwolania_.size())) return;
  const std::string magazyn = wiersze_[static_cast<std::size_t>(r)].magazyn;
  const OdwolanieDoRekordu o = odwolania_[static_cast<std::size_t>(r)];
  // The window goes first; the goods list opens after it.
  accept();
  WyszukajTowar::pokaz(magazyn, o);
}

OknoWyboruDokumentuSprzedazy* WybierzDokumentSprzedazy(std::function<void()> wybrany) {
  auto* okno = new OknoWyboruDokumentuSprzedazy(std::move(wybrany));
  okno->show();
  okno->przegladarka()->setFocus();
  return okno;
}

OknoWyboruTowaru* WybierzTowar(std::vector<OdwolanieDoRekordu> odwolania) {
  auto* okno = new OknoWyboruTowaru(std::move(odwolania));
  okno->show();
  okno->przegladarka()->setFocus();
  return okno;
}

}  // namespace vivevodo
