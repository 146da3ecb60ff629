#include "edecl/okno/EDeklaracjaOkno.h"

#include <QDialog>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QSizeGrip>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include <algorithm>
#include <cmath>

#include "edecl/EDeklaracjaInterfejs.h"
#include "edecl/WyborPlikuZapisu.h"
#include "platform/gui/OknoPlikow.h"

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
  if (const std::string k = KatalogZapisu(); !k.empty()) dialog.setDirectory(Q(k));
  dialog.selectFile(Q(d.proponowanaNazwa));
  // Asked by the e-declaration itself, which then turns a set file's name into ".xml".
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  UstawOknoPlikow(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

}  // namespace

namespace {

// The window lays its rows out again whenever its size changes: a wider window gives long
// remarks and long values the room to show whole, and a remark that is still too long wraps.
class OknoEDeklaracji : public QDialog {
 public:
  explicit OknoEDeklaracji(EDeklaracjaInterfejs& interfejs) : interfejs_(interfejs) {
    setWindowTitle(QStringLiteral("E-Deklaracja"));
    setModal(true);
    setSizeGripEnabled(true);
    // Wide enough for the introduction's longest line in the window's own font: no line of it
    // is cut at the right edge.
    const QFontMetrics miara(font());
    int szerokosc = static_cast<int>(interfejs.SzerokoscOkna());
    for (const std::string& linia : interfejs.LinieWstepu())
      szerokosc = std::max(szerokosc, miara.horizontalAdvance(Q(linia)) + 2 * 10 + 10);
    const QSize najmniejsze(szerokosc, static_cast<int>(interfejs.WysokoscOkna()));
    setMinimumSize(najmniejsze);
    resize(najmniejsze);
    Rozmiesc();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QDialog::resizeEvent(e);
    if (size() != rozmieszczone_) Rozmiesc();
  }

 private:
  void Rozmiesc() {
    rozmieszczone_ = size();
    // Only what the last layout made goes: the dialog's own size grip stays.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!qobject_cast<QSizeGrip*>(w)) delete w;
    const int W = width(), H = height();
    const QFontMetrics miara(font());
    EDeklaracjaInterfejs::PomiarTekstu pomiar;
    pomiar.szerokosc = [&miara](const std::string& t) { return static_cast<double>(miara.horizontalAdvance(Q(t))); };
    pomiar.wysokosc = [&miara](const std::string& t, double szer) {
      return static_cast<double>(
          miara.boundingRect(QRect(0, 0, std::max(1, static_cast<int>(szer)), 1 << 20), Qt::TextWordWrap, Q(t)).height());
    };
    const UkladInterfejsu u = interfejs_.Uklad(W, H, pomiar);

    for (const auto& [miejsce, tekst] : u.wstep) {
      auto* l = new QLabel(Q(tekst), this);
      l->setObjectName(QStringLiteral("wstep"));
      l->setGeometry(NaEkran(miejsce, H));
      l->show();
    }

    auto* zewnetrze = new QWidget(this);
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
        pole->setToolTip(Q(k.tekst));
        if (k.oznaczone) {
          // A value that needs attention: the user corrects the form and builds again.
          pole->setProperty("wymagane", true);
          pole->setStyleSheet(QStringLiteral("QLineEdit { background: #ffd8d8; border: 1px solid #c00000; }"));
        }
        w = pole;
      } else {
        auto* opis = new QLabel(Q(k.tekst), wnetrze);
        opis->setWordWrap(true);
        opis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = opis;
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
    zewnetrze->show();

    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    zamknij->setObjectName(QStringLiteral("Zamknij"));
    zamknij->setGeometry(NaEkran(u.przyciskZamknij, H));
    zamknij->setDefault(true);
    QObject::connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);
    zamknij->show();
    zamknij->setFocus();
  }

  EDeklaracjaInterfejs& interfejs_;
  QSize rozmieszczone_;
};

}  // namespace

std::unique_ptr<QDialog> ZbudujOknoEDeklaracji(EDeklaracjaInterfejs& interfejs) {
  return std::make_unique<OknoEDeklaracji>(interfejs);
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
