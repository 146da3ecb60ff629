// The system printer's print dialog speaks Polish in its choice of pages: Qt's Polish catalogue
// translates most of the dialog but not the "Pages" choice beside "Pages from", which the
// printer module names itself. Shown offscreen, looked at while it is open, then cancelled.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <map>
#include <string>

#include "platform/draw/DrukarkaSystemu.h"

namespace qv {
namespace {

QApplication& Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_dialog_wydruku";
  static char* argv[] = {nazwa, nullptr};
  static auto* app = new QApplication(argc, argv);  // outlives the test program's statics
  return *app;
}

TEST(DialogWydruku, WyborStronPoPolsku) {
  QApplication& app = Aplikacja();
  // Qt's own Polish texts, as the program installs them at its start.
  QTranslator qt;
  const bool polski = qt.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (polski) app.installTranslator(&qt);
  std::string powod;
  const auto drukarka = NowaDrukarkaSystemu(&powod);
  ASSERT_NE(drukarka, nullptr) << powod;

  std::map<std::string, std::string> teksty;
  QString podpowiedz, plik;
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    zegar.stop();
    for (const char* nazwa : {"printAll", "printRange", "pagesRadioButton", "printCurrentPage", "printSelection"})
      if (auto* b = dialog->findChild<QAbstractButton*>(QString::fromLatin1(nazwa))) teksty[nazwa] = b->text().toStdString();
    if (auto* lista = dialog->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))) podpowiedz = lista->toolTip();
    if (auto* p = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) plik = p->text();
    dialog->reject();
  });
  zegar.start(10);
  // The file printed to is proposed in the folder asked for, outside the home folder too.
  EXPECT_FALSE(drukarka->wybierz(nullptr, QStringLiteral("/nie/w/domu")));
  app.removeTranslator(&qt);
  EXPECT_TRUE(plik.startsWith(QStringLiteral("/nie/w/domu/"))) << plik.toStdString();

  ASSERT_EQ(teksty.count("pagesRadioButton"), 1u);
  EXPECT_EQ(teksty["pagesRadioButton"], "Strony");
  EXPECT_TRUE(podpowiedz.startsWith(QStringLiteral("Podaj numery stron"))) << podpowiedz.toStdString();
  if (!polski) GTEST_SKIP() << "qtbase_pl.qm not installed: Qt's own texts of the dialog stay English";
  // Every choice of pages in Polish, none left with Qt's English text.
  const std::map<std::string, std::string> angielskie{{"printAll", "All"},
                                                  {"printRange", "Pages from"},
                                                  {"pagesRadioButton", "Pages"},
                                                  {"printCurrentPage", "Current Page"},
                                                  {"printSelection", "Selection"}};
  for (const auto& [nazwa, tekst] : teksty) EXPECT_NE(tekst, angielskie.at(nazwa)) << nazwa;
  EXPECT_EQ(teksty["printRange"], "Strony od");
}

}  // namespace
}  // namespace qv
