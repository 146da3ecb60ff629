#include "edecl/okno/EDeklaracjaOkno.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include <cmath>

#include "edecl/EDeklaracjaInterfejs.h"
#include "edecl/WyborPlikuZapisu.h"

namespace qv {

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The model's places have their origin at the bottom-left corner of the parent, y upward.
QRect NaEkran(const UkladInterfejsu::Prostokat& p, double wysokoscRodzica) {
  const double gora = wysokoscRodzica - (p.y + p.h);
  return QRect(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(gora)), static_cast<int>(std::lround(p.w)),
               static_cast<int>(std::lround(p.h)));
}

std::optional<std::filesystem::path> WybierzPlikQt(const DialogZapisuPliku& d) {
  QFileDialog dialog(nullptr, Q(d.tytul));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(Q(d.opisFiltra));
  dialog.setDefaultSuffix(Q(d.domyslneRozszerzenie));
  dialog.selectFile(Q(d.proponowanaNazwa));
  // Asked by the e-declaration itself, which then turns a set file's name into ".xml".
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

}  // namespace

std::unique_ptr<QDialog> ZbudujOknoEDeklaracji(EDeklaracjaInterfejs& interfejs) {
  auto okno = std::make_unique<QDialog>();
  okno->setWindowTitle(QStringLiteral("E-Deklaracja"));
  okno->setModal(true);
  const int W = static_cast<int>(interfejs.SzerokoscOkna()), H = static_cast<int>(interfejs.WysokoscOkna());
  okno->setFixedSize(W, H);
  const UkladInterfejsu u = interfejs.Uklad(W, H);

  for (const auto& [miejsce, tekst] : u.wstep) {
    auto* l = new QLabel(Q(tekst), okno.get());
    l->setObjectName(QStringLiteral("wstep"));
    l->setGeometry(NaEkran(miejsce, H));
  }

  auto* zewnetrze = new QWidget(okno.get());
  zewnetrze->setObjectName(QStringLiteral("zewnetrze"));
  zewnetrze->setGeometry(NaEkran(u.zewnetrze, H));
  auto* wnetrze = new QWidget(zewnetrze);
  wnetrze->setObjectName(QStringLiteral("wnetrze"));
  wnetrze->setGeometry(NaEkran(u.wnetrze, u.zewnetrze.h));
  for (const auto& k : u.komorki) {
    QWidget* w;
    if (k.pole) {
      auto* pole = new QLineEdit(Q(k.tekst), wnetrze);
      pole->setReadOnly(true);
      pole->setCursorPosition(0);
      if (k.oznaczone) {
        // A value that needs attention: the user corrects the form and builds again.
        pole->setProperty("wymagane", true);
        pole->setStyleSheet(QStringLiteral("QLineEdit { background: #ffd8d8; border: 1px solid #c00000; }"));
      }
      w = pole;
    } else {
      w = new QLabel(Q(k.tekst), wnetrze);
    }
    w->setGeometry(NaEkran(k.miejsce, u.wnetrze.h));
  }
  if (u.pasek) {
    auto* pasek = new QScrollBar(Qt::Vertical, zewnetrze);
    pasek->setObjectName(QStringLiteral("pasek"));
    pasek->setGeometry(NaEkran(*u.pasek, u.zewnetrze.h));
    pasek->setRange(static_cast<int>(u.zakresOd), static_cast<int>(u.zakresDo));
    pasek->setPageStep(static_cast<int>(u.zewnetrze.h));
    pasek->setSingleStep(15);
    // The range grows downward on screen, as the bar: position p shows the rows from the top.
    QObject::connect(pasek, &QScrollBar::valueChanged, wnetrze, [wnetrze, u](int pozycja) {
      UkladInterfejsu::Prostokat p = u.wnetrze;
      p.y = u.yWnetrza(pozycja);
      wnetrze->setGeometry(NaEkran(p, u.zewnetrze.h));
    });
  }

  auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), okno.get());
  zamknij->setObjectName(QStringLiteral("Zamknij"));
  zamknij->setGeometry(NaEkran(u.przyciskZamknij, H));
  zamknij->setDefault(true);
  QObject::connect(zamknij, &QPushButton::clicked, okno.get(), &QDialog::accept);
  zamknij->setFocus();
  return okno;
}

void PokazOknoEDeklaracji(EDeklaracjaInterfejs& interfejs) {
  std::unique_ptr<QDialog> okno = ZbudujOknoEDeklaracji(interfejs);
  okno->exec();
}

void ZainstalujOknaEDeklaracji() {
  EDeklaracjaInterfejs::UstawOkno(&PokazOknoEDeklaracji);
  UstawWyborPlikuZapisu(&WybierzPlikQt);
}

}  // namespace qv
