// The forms tree view over a real tree widget: a rebuild of an unchanged set keeps every item
// (and its expansion and selection), selecting runs the item's action only while the view is
// on, a folder or a foreign item does nothing, and emptying repaints the form area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <cstdlib>
#include <memory>

#include "app/DrzewoFormularzyWidok.h"

namespace qv::test {
namespace {

class WidokTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char nazwa[] = "test";
    static char* argv[] = {nazwa, nullptr};
    if (!QApplication::instance()) app = new QApplication(argc, argv);
  }
  void SetUp() override {
    drzewo = std::make_unique<QTreeWidget>();
    menu = std::make_unique<MenuFormularzy>(drzewo.get());
  }

  // Pit-36 folder { Pit-36, Pit/B folder { Podatnik, Małżonek } }, Pit/D.
  WezelDrzewa model(bool zPitD = true) const {
    auto wezel = [](std::string p, int obraz, std::string k, bool akcja) {
      WezelDrzewa w{std::move(p), std::nullopt, obraz, std::move(k), {}, {}};
      if (akcja) w.wywolanie = WywolanieFormularza{"U", {0}};
      return w;
    };
    WezelDrzewa korzen;
    auto f = wezel("Pit-36", 3, "", false);
    f.dzieci.push_back(wezel("Pit-36", 4, "PIT360", true));
    auto b = wezel("Pit/B", 3, "", false);
    b.dzieci.push_back(wezel("Podatnik", 6, "PITB000", true));
    b.dzieci.push_back(wezel("Małżonek", 7, "PITB100", true));
    f.dzieci.push_back(b);
    korzen.dzieci.push_back(f);
    if (zPitD) korzen.dzieci.push_back(wezel("Pit/D", 4, "PITD0", true));
    return korzen;
  }
  FabrykaAkcji fabryka() {
    return [this](const WezelDrzewa& w) -> ElementDrzewa::Akcja {
      return [this, k = w.klucz] { klikniete.push_back(k); };
    };
  }

  static inline QApplication* app = nullptr;
  std::unique_ptr<QTreeWidget> drzewo;
  std::unique_ptr<MenuFormularzy> menu;
  std::vector<std::string> klikniete;
};

TEST_F(WidokTest, NiezmienionaPrzebudowaZachowujeElementy) {
  UzgodnijDrzewo(*menu, model(), fabryka());
  ASSERT_EQ(drzewo->topLevelItemCount(), 2);
  QTreeWidgetItem* folder = drzewo->topLevelItem(0);
  QTreeWidgetItem* pitB = folder->child(1);
  EXPECT_EQ(folder->text(0), "Pit-36");
  EXPECT_EQ(pitB->child(1)->text(0), QString::fromUtf8("Małżonek"));
  EXPECT_TRUE(folder->isExpanded());
  EXPECT_TRUE(pitB->isExpanded());
  EXPECT_FALSE(pitB->child(0)->icon(0).isNull());

  drzewo->setCurrentItem(pitB->child(0));
  klikniete.clear();
  UzgodnijDrzewo(*menu, model(), fabryka());
  EXPECT_EQ(drzewo->topLevelItem(0), folder);
  EXPECT_EQ(folder->child(1), pitB);
  EXPECT_EQ(drzewo->currentItem(), pitB->child(0));
  EXPECT_TRUE(klikniete.empty());

  // Dropping the last node removes just that item.
  UzgodnijDrzewo(*menu, model(false), fabryka());
  EXPECT_EQ(drzewo->topLevelItemCount(), 1);
  EXPECT_EQ(drzewo->topLevelItem(0), folder);
}

TEST_F(WidokTest, ZaznaczenieUruchamiaAkcje) {
  UzgodnijDrzewo(*menu, model(), fabryka());
  QTreeWidgetItem* folder = drzewo->topLevelItem(0);
  drzewo->setCurrentItem(folder->child(0));
  EXPECT_EQ(klikniete, (std::vector<std::string>{"PIT360"}));
  drzewo->setCurrentItem(folder);  // a folder has no action
  EXPECT_EQ(klikniete.size(), 1u);
  menu->Wlacz(false);
  drzewo->setCurrentItem(drzewo->topLevelItem(1));
  EXPECT_EQ(klikniete.size(), 1u);
  menu->Wlacz(true);
  // An item the view did not make does nothing.
  auto* obcy = new QTreeWidgetItem(drzewo.get(), QStringList{"obcy"});
  drzewo->setCurrentItem(obcy);
  EXPECT_EQ(klikniete.size(), 1u);
  drzewo->setCurrentItem(folder->child(1)->child(1));
  EXPECT_EQ(klikniete, (std::vector<std::string>{"PIT360", "PITB100"}));
}

TEST_F(WidokTest, UsunOprozniaIOdswieza) {
  int odswiezenia = 0;
  menu->odswiezObszar = [&] { ++odswiezenia; };
  menu->usun();
  EXPECT_EQ(odswiezenia, 1);
  UzgodnijDrzewo(*menu, model(), fabryka());
  drzewo->setCurrentItem(drzewo->topLevelItem(1));
  klikniete.clear();
  menu->usun();
  EXPECT_EQ(drzewo->topLevelItemCount(), 0);
  EXPECT_EQ(odswiezenia, 2);
  EXPECT_TRUE(klikniete.empty());
}

// Whichever goes first, the widget or the view, nothing is freed twice.
TEST_F(WidokTest, KolejnoscNiszczenia) {
  UzgodnijDrzewo(*menu, model(), fabryka());
  drzewo.reset();
  menu->usun();
  menu.reset();
  SUCCEED();
}

}  // namespace
}  // namespace qv::test
