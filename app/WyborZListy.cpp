#include "app/WyborZListy.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/gui/ZbieranieKlawiszy.h"
#include "platform/ui/KlawiszeDlaListy.h"

namespace qv {

std::optional<std::string> WybierzZListy(const std::vector<std::string>& pozycje, const std::string& tytul,
                                         const std::string& biezaca) {
  // Without a screen anybody sees (the unattended print, Qt's offscreen platform) nobody can
  // pick: nothing is picked, as a question there is answered no, and nothing waits.
  if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return std::nullopt;
  QDialog okno(QApplication::activeWindow());
  okno.setWindowTitle(QString::fromStdString(tytul));
  auto* uklad = new QVBoxLayout(&okno);
  auto* filtr = new QLineEdit(&okno);
  filtr->setPlaceholderText(QStringLiteral("Wpisz, aby zawęzić listę"));
  auto* lista = new QListWidget(&okno);
  for (const std::string& p : pozycje) lista->addItem(QString::fromStdString(p));
  auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
  uklad->addWidget(filtr);
  uklad->addWidget(lista);
  uklad->addWidget(przyciski);
  okno.resize(420, 480);

  // The first entry still shown is marked, so that Enter picks it.
  const auto zaznaczPierwsza = [lista] {
    for (int i = 0; i < lista->count(); ++i)
      if (!lista->item(i)->isHidden()) {
        lista->setCurrentRow(i);
        return;
      }
    lista->setCurrentRow(-1);
  };
  QObject::connect(filtr, &QLineEdit::textChanged, &okno, [lista, zaznaczPierwsza](const QString& t) {
    const QString szukany = t.trimmed();
    for (int i = 0; i < lista->count(); ++i)
      lista->item(i)->setHidden(!lista->item(i)->text().contains(szukany, Qt::CaseInsensitive));
    zaznaczPierwsza();
  });
  QObject::connect(filtr, &QLineEdit::returnPressed, &okno, &QDialog::accept);
  QObject::connect(lista, &QListWidget::itemDoubleClicked, &okno, &QDialog::accept);
  QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
  QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);

  const auto obecne = lista->findItems(QString::fromStdString(biezaca), Qt::MatchFixedString);
  if (!obecne.isEmpty()) lista->setCurrentItem(obecne.front());
  // Opened by a key typed into the field: that key and those typed after it narrow the list.
  for (int k : ZbierzKlawiszeDlaListy()) {
    const char32_t znak = static_cast<char32_t>(k);
    if (k == KlawiszeDlaListy::kBackspace)
      filtr->backspace();
    else
      filtr->insert(QString::fromUcs4(&znak, 1));
  }
  filtr->setFocus();
  if (okno.exec() != QDialog::Accepted) return std::nullopt;
  const QListWidgetItem* wybrany = lista->currentItem();
  if (!wybrany || wybrany->isHidden()) return std::nullopt;
  return wybrany->text().toStdString();
}

}  // namespace qv
