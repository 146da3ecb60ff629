// The register dialog: the register field with the button of the register window, "OK" and
// "Anuluj".

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "lib/accounting/Ewidencje.h"
#include "lib/basics/ZmienneHosta.h"
#include "lib/okno/PoleNumeruEwidencji.h"

namespace vivevodo {

// While registers are inactive the call ends after AktywujEwidencje: no dialog appears and wykonaj
// is not run.
void Ewidencje::Wybierz(WartoscEwidencji wartosc, bool pokazywana, const Wykonaj& wykonaj) {
  if (!stan().EwidencjeAktywne) {
    AktywujEwidencje();
    return;
  }
  QDialog okno;
  okno.setObjectName("ZmienEwidencje");
  okno.setWindowTitle(QString::fromUtf8("Zmień ewidencję"));
  okno.setFixedSize(340, 80);
  // The layout follows the dialog's own coordinates, measured from the top edge.
  auto* napis = new QLabel("Ewidencja", &okno);
  napis->setGeometry(10, 10, 85, 20);
  auto* pole = new PoleNumeruEwidencji(&okno, pokazywana);
  pole->setObjectName("pole");
  pole->setGeometry(100, 10, 210, 20);
  // A value that matches no entry leaves the field unselected; OK then hands over 0, 0 and an
  // empty description.
  pole->ustawDana(wartosc);
  auto* plan = new QToolButton(&okno);
  plan->setObjectName("plan");
  plan->setText("...");
  plan->setGeometry(315, 10, 20, 20);
  plan->setFocusPolicy(Qt::NoFocus);
  auto* ok = new QPushButton("OK", &okno);
  ok->setObjectName("ok");
  ok->setGeometry(60, 45, 100, 25);
  auto* anuluj = new QPushButton("Anuluj", &okno);
  anuluj->setObjectName("anuluj");
  anuluj->setGeometry(170, 45, 100, 25);
  // The "..." button just sets this flag and rejects, so wykonaj is skipped and the register
  // window opens after exec has returned, not on top of this modal dialog.
  bool otworzPlan = false;
  QObject::connect(plan, &QToolButton::clicked, &okno, [&] {
    otworzPlan = true;
    okno.reject();
  });
  // wykonaj runs before accept, while the field still exists and the dialog is open. Capturing
  // locals by reference works because exec blocks until the dialog ends.
  QObject::connect(ok, &QPushButton::clicked, &okno, [&] {
    if (wykonaj) wykonaj(pole->pobierzNumerEwidencji(), pole->pobierzPokazNumerEwidencji(), pole->opis());
    okno.accept();
  });
  QObject::connect(anuluj, &QPushButton::clicked, &okno, &QDialog::reject);
  bool przyjete = okno.exec() == QDialog::Accepted;
  // The refresh follows an accepted choice, after wykonaj has done its work.
  if (przyjete && Host().GOknoAktualizuj) Host().GOknoAktualizuj();
  if (otworzPlan && Host().PlanEwidencjiKsiegowych) Host().PlanEwidencjiKsiegowych();
}

}  // namespace vivevodo
