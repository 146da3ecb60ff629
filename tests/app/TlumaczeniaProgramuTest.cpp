// The print dialog as the program shows it, with Qt's Polish and the program's own installed as
// the start-up installs them: the "Pages" choice and the double-sided choices speak Polish.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

#include "app/TlumaczeniaProgramu.h"
#include "app/TlumaczeniaQt.h"

namespace qv {
namespace {

TEST(TlumaczeniaProgramu, OknoDrukowaniaPoPolsku) {
  // CTest runs this test alone: the dialog needs an application of its own.
  static int argc = 1;
  static char nazwa[] = "test_app_okno";
  static char* argv[] = {nazwa, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
  const std::unique_ptr<QTranslator> qt = TlumaczeniaQt();
  ASSERT_NE(qt, nullptr) << "Qt's Polish translation is not installed";
  QCoreApplication::installTranslator(qt.get());
  TlumaczeniaProgramu wlasne;
  QCoreApplication::installTranslator(&wlasne);
  {
    QPrinter drukarka;
    QPrintDialog okno(&drukarka);
    const auto tekst = [&](const char* nazwa) {
      auto* p = okno.findChild<QRadioButton*>(QString::fromLatin1(nazwa));
      return p ? p->text().toStdString() : std::string("(brak ") + nazwa + ")";
    };
    EXPECT_EQ(tekst("pagesRadioButton"), "Strony");
    EXPECT_EQ(tekst("duplexLong"), "Zszycie wzdłuż dłuższej krawędzi");
    EXPECT_EQ(tekst("duplexShort"), "Zszycie wzdłuż krótszej krawędzi");
    EXPECT_EQ(tekst("printAll"), "Drukuj wszystko");  // Qt's own Polish stays
    auto* dwustronny = okno.findChild<QGroupBox*>(QStringLiteral("duplex"));
    ASSERT_NE(dwustronny, nullptr);
    EXPECT_EQ(dwustronny->title().toStdString(), "Drukowanie dwustronne");
  }
  // The printer properties dialog's tabs (Qt's own Polish names its "Page" tab only).
  EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesWidget", "Page").toStdString(), "Strona");
  EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesWidget", "Advanced").toStdString(), "Zaawansowane");
  EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesWidget", "Job Options").toStdString(), "Opcje zadania");
  QCoreApplication::removeTranslator(&wlasne);
  QCoreApplication::removeTranslator(qt.get());
}

}  // namespace
}  // namespace qv
