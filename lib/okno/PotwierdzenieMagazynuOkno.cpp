// The window that lists several warehouse documents of a deleted accounting document, to be
// marked not posted: OK (or choosing a row) marks them all, Anuluj marks none.

#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/accounting/RekordBiezacy.h"
#include "lib/basics/ZmienneHosta.h"
#include "platform/core/Tekst.h"

namespace vivevodo {

namespace {

QString tekstDaty(const qv::Data& d) {
  return QString::fromStdString(d.pusta() ? std::string() : rekord::tekstDaty(d));
}

void pokazOkno(const std::vector<DurazodKsiegowe::WierszMagazynowy>& wiersze, std::function<void()> oznacz,
               std::function<void()> anuluj) {
  auto* okno = new QDialog;
  okno->setAttribute(Qt::WA_DeleteOnClose);
  okno->setObjectName("PotwierdzenieMagazynu");
  okno->setWindowTitle(QString::fromUtf8("Potwierdź oznaczenie dokumentów magazynowych jako niezaksięgowanych"));
  okno->setFixedSize(700, 480);
  auto* siatka = new QTableWidget(static_cast<int>(wiersze.size()), 5, okno);
  siatka->setObjectName("dokumenty");
  siatka->setGeometry(10, 15, 680, 420);
  siatka->setHorizontalHeaderLabels({QString::fromUtf8("Numer dokumentu"), "Kontrahent", "Data faktury/\nparagonu",
                                     "Data\ndokumentu", QString::fromUtf8("Wartość")});
  siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
  siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
  const int szerokosci[] = {8, 25, 10, 10, 13};
  for (int k = 0; k < 5; ++k) siatka->setColumnWidth(k, szerokosci[k] * 9);
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const auto& w = wiersze[i];
    int r = static_cast<int>(i);
    siatka->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(std::string(qv::Obetnij(w.numer)))));
    siatka->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(std::string(qv::Obetnij(w.kontrahent)))));
    siatka->setItem(r, 2, new QTableWidgetItem(tekstDaty(w.dataFaktury)));
    siatka->setItem(r, 3, new QTableWidgetItem(tekstDaty(w.dataDokumentu)));
    siatka->setItem(r, 4, new QTableWidgetItem(QString::fromStdString(qv::STRTRIM(w.wartosc, std::nullopt, 2))));
    siatka->item(r, 4)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  auto* ok = new QPushButton("OK", okno);
  ok->setObjectName("ok");
  ok->setGeometry(245, 445, 100, 25);
  auto* nie = new QPushButton("Anuluj", okno);
  nie->setObjectName("anuluj");
  nie->setGeometry(355, 445, 100, 25);
  // Whichever way the window ends, one of the two runs once, after the window is gone: closed
  // any other way (the title bar's X, Escape) it counts as Anuluj.
  auto zakonczone = std::make_shared<bool>(false);
  auto zakoncz = [okno, zakonczone](std::function<void()> co) {
    if (*zakonczone) return;
    *zakonczone = true;
    okno->close();
    if (co) co();
  };
  QObject::connect(ok, &QPushButton::clicked, okno, [=] { zakoncz(oznacz); });
  QObject::connect(siatka, &QTableWidget::cellDoubleClicked, okno, [=] { zakoncz(oznacz); });
  QObject::connect(nie, &QPushButton::clicked, okno, [=] { zakoncz(anuluj); });
  QObject::connect(okno, &QDialog::finished, okno, [=] { zakoncz(anuluj); });
  okno->show();
  siatka->setFocus();
}

const bool kZainstalowane = [] {
  DurazodKsiegowe::oknoPotwierdzeniaMagazynu() = pokazOkno;
  return true;
}();

}  // namespace

}  // namespace vivevodo
