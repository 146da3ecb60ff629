// The year choice on screen: a small fixed window with the optional message, the year list
// and OK / Anuluj. Positions follow the window's drawing area measured from its lower left
// corner, as the library's other fixed windows are laid out.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QThread>

#include "lib/contractors/DaneRoczne.h"

namespace vivevodo {

namespace {

constexpr int kSzerokosc = 430;
constexpr int kWysokoscWiersza = 22;

std::optional<int> PokazWyborRoku(const WyborRoku& wybor, const std::string& komunikat, bool modalne,
                                  std::function<void(int)> poOK) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread()) return std::nullopt;

  const int wysokosc = komunikat.empty() ? 75 : 105;
  auto* okno = new QDialog(QApplication::activeWindow());
  okno->setObjectName(QStringLiteral("oknoWyboruRoku"));
  okno->setWindowTitle(QStringLiteral("Wybierz rok księgowy"));
  okno->setFixedSize(kSzerokosc, wysokosc);
  okno->setAttribute(Qt::WA_DeleteOnClose, true);
  // From the lower left corner of the drawing area to Qt's upper left.
  auto gora = [wysokosc](int y, int h) { return wysokosc - y - h; };

  int linia = wysokosc - 30;
  if (!komunikat.empty()) {
    auto* napis = new QLabel(QString::fromStdString(komunikat), okno);
    napis->setObjectName(QStringLiteral("komunikat"));
    napis->setGeometry(10, gora(linia, kWysokoscWiersza), kSzerokosc - 20, kWysokoscWiersza);
    linia -= 30;
  }
  auto* etykieta = new QLabel(QStringLiteral("Rok księgowy"), okno);
  etykieta->setGeometry(10, gora(linia, kWysokoscWiersza), 130, kWysokoscWiersza);
  auto* lata = new QComboBox(okno);
  lata->setObjectName(QStringLiteral("rok"));
  lata->setGeometry(150, gora(linia, kWysokoscWiersza), 270, kWysokoscWiersza);
  for (int rok : wybor.lata) lata->addItem(QString::number(rok));
  lata->setCurrentIndex(static_cast<int>(wybor.zaznaczony));

  const int x = (kSzerokosc - 210) / 2;
  auto* ok = new QPushButton(okno->style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), okno);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setGeometry(x, gora(10, 25), 100, 25);
  ok->setDefault(true);
  auto* anuluj =
      new QPushButton(okno->style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Anuluj"), okno);
  anuluj->setObjectName(QStringLiteral("anuluj"));
  anuluj->setGeometry(x + 110, gora(10, 25), 100, 25);

  auto wybrany = std::make_shared<std::optional<int>>();
  QObject::connect(ok, &QPushButton::clicked, okno, [okno, lata, wybrany, poOK] {
    *wybrany = lata->currentText().toInt();
    int rok = **wybrany;
    okno->accept();
    if (poOK) poOK(rok);
  });
  QObject::connect(anuluj, &QPushButton::clicked, okno, &QDialog::reject);

  if (modalne) {
    okno->exec();
    return *wybrany;
  }
  okno->show();
  lata->setFocus();
  return std::nullopt;
}

const bool kZainstalowane = [] {
  UstawOknoWyboruRoku(PokazWyborRoku);
  return true;
}();

}  // namespace

}  // namespace vivevodo
