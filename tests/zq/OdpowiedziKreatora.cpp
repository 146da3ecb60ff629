// A Qt plugin the program loads only under the linked-mode test (QT_QPA_GENERIC_PLUGINS): on
// the offscreen platform nobody sees the new-set wizard the linked start opens, so this answers
// it as a user who takes what the accounting product preset would: it clicks "Dalej" on every
// page until the wizard closes. Every page it passed goes to the standard error stream.
#include <QApplication>
#include <QGenericPlugin>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

class Odpowiadajacy : public QObject {
 public:
  Odpowiadajacy() {
    auto* t = new QTimer(this);
    QObject::connect(t, &QTimer::timeout, this, [] { odpowiedz(); });
    t->start(50);
  }

 private:
  static void odpowiedz() {
    QWidget* okno = QApplication::activeModalWidget();
    if (!okno || !okno->isVisible()) return;
    auto* dalej = okno->findChild<QPushButton*>(QStringLiteral("Dalej"));
    if (!dalej || !dalej->isVisible() || !dalej->isEnabled()) return;
    QString strona;
    for (const QLabel* l : okno->findChildren<QLabel*>())
      if (l->isVisible() && !l->text().isEmpty()) {
        strona = l->text();
        break;
      }
    std::fprintf(stderr, "qv-kreator: %s\n", strona.toUtf8().constData());
    QTest::mouseClick(dalej, Qt::LeftButton);
  }
};

}  // namespace

class OdpowiedziKreatora : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "OdpowiedziKreatora.json")
 public:
  QObject* create(const QString&, const QString&) override { return new Odpowiadajacy; }
};

#include "OdpowiedziKreatora.moc"
