/*
 * Drives the launcher window against a temporary company folder, without putting it on screen. Two
 * files of one set are written first, because the window reads the folder when it is built. The
 * test then follows the selection, which decides whether the delete button is enabled, and the
 * recorded question, whose answer decides whether the files go. The host data and the message
 * handler are global, so both are put back before the test ends.
 */
#include "lib/okno/YearenderLauncher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "lib/setfile/PlikZestawu.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/ui/Komunikaty.h"

namespace fs = std::filesystem;
using qv::Wartosc;

namespace {

// QApplication keeps a reference to argc and uses argv for its whole life, so all of them are
// static. Widgets may be created only after this has been called.
QApplication& aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test";
  static char* argv[] = {nazwa, nullptr};
  static QApplication a(argc, argv);
  return a;
}

TEST(YearenderLauncher, OknoPokazujeZestawyIUsuwaPoPotwierdzeniu) {
  aplikacja();
  fs::path folder = fs::temp_directory_path() / ("qv_okno_" + std::to_string(::getpid()));
  fs::create_directories(folder / "2025" / "Yearender");
  qv::DaneHosta().katalogKorzenia = folder;
  for (const char* nazwa : {"a.pit", "kopia.pit"}) {
    // Both files carry the UID "U1", which is what makes them copies of one set.
    auto z = Wartosc::tablica({Wartosc("Wersja"), Wartosc(26), Wartosc("2025"), Wartosc("U1"), Wartosc(""),
                               Wartosc("Zeznanie"), Wartosc(""), Wartosc(""), Wartosc("Jan"), Wartosc("Nowak")});
    vivevodo::QVZestawFormularzy d;
    d.dataModyfikacji = "2026.03.01 10:00:00";
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(folder / "2025" / "Yearender" / nazwa, d, z.tablicaPtr()));
  }

  vivevodo::YearenderLauncher okno(2025);
  EXPECT_EQ(okno.okno()->windowTitle(), QString("Yearender 2025"));
  auto* drzewo = okno.okno()->findChild<QTreeWidget*>();
  ASSERT_TRUE(drzewo);
  ASSERT_EQ(drzewo->topLevelItemCount(), 2);
  EXPECT_EQ(drzewo->topLevelItem(0)->text(0), QString("Uruchom program Yearender 2025"));
  EXPECT_EQ(drzewo->topLevelItem(1)->text(0), QString("Dla Jan Nowak"));
  ASSERT_EQ(drzewo->topLevelItem(1)->childCount(), 1);  // two copies, one item

  QPushButton* usun = nullptr;
  for (auto* p : okno.okno()->findChildren<QPushButton*>())
    if (p->text() == QString::fromUtf8("Usuń")) usun = p;
  ASSERT_TRUE(usun);
  EXPECT_FALSE(usun->isEnabled());
  drzewo->setCurrentItem(drzewo->topLevelItem(1));  // a group item
  EXPECT_FALSE(usun->isEnabled());
  drzewo->setCurrentItem(drzewo->topLevelItem(1)->child(0));
  EXPECT_TRUE(usun->isEnabled());

  auto pytania = std::make_shared<qv::KomunikatyNagrywane>();
  auto poprzednie = qv::UstawKomunikaty(pytania);
  pytania->odpowiadaj(false);
  okno.usun();
  EXPECT_TRUE(fs::exists(folder / "2025" / "Yearender" / "a.pit"));  // answered no: nothing deleted
  // The item is selected again before the second attempt, so the test does not depend on the
  // selection outlasting a declined deletion.
  drzewo->setCurrentItem(drzewo->topLevelItem(1)->child(0));
  pytania->odpowiadaj(true);
  okno.usun();
  qv::UstawKomunikaty(poprzednie);
  ASSERT_EQ(pytania->wpisy().size(), 2u);
  EXPECT_EQ(pytania->wpisy()[0].tekst,
            "Czy jesteś pewien że chcesz usunąć wybrane zestawienie?\r\nUwaga!\r\nUsunięcie zestawienia jest nieodwracalne.");
  EXPECT_FALSE(fs::exists(folder / "2025" / "Yearender" / "a.pit"));
  EXPECT_FALSE(fs::exists(folder / "2025" / "Yearender" / "kopia.pit"));
  // The group "Dla Jan Nowak" goes with its last set, leaving the item that starts the program.
  EXPECT_EQ(drzewo->topLevelItemCount(), 1);

  qv::DaneHosta() = qv::KontekstDanych{};
  fs::remove_all(folder);
}

}  // namespace
