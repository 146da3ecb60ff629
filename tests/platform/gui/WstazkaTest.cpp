#include "platform/gui/Wstazka.h"

#include <QToolButton>
#include <gtest/gtest.h>

#include "AplikacjaTestowa.h"

using namespace qv;

TEST(Wstazka, WarunekPytanyPrzyOdswiezeniuIPrzedKazdymKliknieciem) {
  AplikacjaTestowa();
  QWidget okno;
  okno.resize(800, 120);
  Ribbon r(&okno);
  r.setGeometry(0, 0, 800, 100);
  bool mozna = false;
  int ile = 0;
  RibbonTab& t = r.addTab();
  RibbonSection& s = t.addSection("Plik");
  s.addButton("Zapisz", 48, 173, [&](RibbonButton&) { ++ile; }, [&] { return mozna; });
  s.addButton("Nowy", 6, std::nullopt, [&](RibbonButton&) { ile += 10; });
  r.create();
  RibbonButton* zapisz = r.przycisk("Zapisz");
  ASSERT_NE(zapisz, nullptr);
  EXPECT_FALSE(zapisz->wlaczony());
  EXPECT_FALSE(zapisz->widget()->isEnabled());
  zapisz->klik();
  EXPECT_EQ(ile, 0);

  mozna = true;  // nobody tells the ribbon: the next refresh shows it
  r.odswiez();
  EXPECT_TRUE(zapisz->widget()->isEnabled());
  zapisz->widget()->click();
  EXPECT_EQ(ile, 1);

  // The condition turned false after the last refresh: the click asks it again.
  mozna = false;
  zapisz->klik();
  EXPECT_EQ(ile, 1);
  EXPECT_FALSE(zapisz->widget()->isEnabled());
  r.przycisk("Nowy")->widget()->click();
  EXPECT_EQ(ile, 11);
}

TEST(Wstazka, SekcjeZwijaneGubiaPodpisyGdyBrakMiejsca) {
  AplikacjaTestowa();
  QWidget okno;
  Ribbon r(&okno);
  r.setGeometry(0, 0, 2000, 100);
  RibbonTab& t = r.addTab();
  RibbonSection& stala = t.addSection("Plik", false);
  RibbonSection& zwijana = t.addSection("Dane", true);
  for (const char* n : {"Nowy", "Otwórz", "Zapisz"}) stala.addButton(n, 6, std::nullopt, {});
  for (const char* n : {"Dane osobowe", "Urzędy skarbowe", "PIT-11, PIT-40A/11A"}) zwijana.addButton(n, 79, 175, {});
  r.create();
  EXPECT_FALSE(zwijana.zwiniety);
  EXPECT_EQ(zwijana.buttons[0]->widget()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  r.ustawSzerokoscWidoczna(200);
  r.layOut();
  EXPECT_TRUE(zwijana.zwiniety);
  EXPECT_FALSE(stala.zwiniety);
  EXPECT_EQ(zwijana.buttons[0]->widget()->toolButtonStyle(), Qt::ToolButtonIconOnly);
  // Sections follow each other in creation order without overlapping.
  EXPECT_LE(stala.obszar.right(), zwijana.obszar.left());
}

TEST(Wstazka, PrzyInnejCzcionceSzerokosciMierzoneNaNowo) {
  AplikacjaTestowa();
  QWidget okno;
  Ribbon r(&okno);
  r.setGeometry(0, 0, 2000, 100);
  RibbonSection& s = r.addTab().addSection("Dane");
  s.addButton("Urzędy skarbowe", 121, 176, {});
  QFont f = r.font();
  f.setPixelSize(10);
  r.setFont(f);
  r.create();
  r.layOut();  // the widths measured before are used again, the same
  const int waska = s.buttons[0]->widget()->width();
  // A larger font (the desktop's, or a scale change) widens the captions: the widths of the
  // smaller font are not kept.
  f.setPixelSize(30);
  r.setFont(f);
  r.layOut();
  EXPECT_GT(s.buttons[0]->widget()->width(), waska + 20);
  EXPECT_GT(s.obszar.width(), waska + 20);
  f.setPixelSize(10);
  r.setFont(f);
  r.layOut();
  EXPECT_EQ(s.buttons[0]->widget()->width(), waska);
}
