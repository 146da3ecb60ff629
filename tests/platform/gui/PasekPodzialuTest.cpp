#include "platform/gui/PasekPodzialu.h"

#include <QTest>
#include <gtest/gtest.h>

#include "AplikacjaTestowa.h"

using namespace qv;

TEST(PasekPodzialu, PrzeciagniecieZmieniaSasiadowIMowiOTym) {
  AplikacjaTestowa();
  QWidget okno;
  okno.resize(1000, 500);
  QWidget lewy(&okno), prawy(&okno);
  PasekPodzialu pasek(&okno);
  lewy.setGeometry(0, 0, 200, 500);
  pasek.setGeometry(200, 0, 12, 500);
  prawy.setGeometry(212, 0, 788, 500);
  pasek.setPredecessor(&lewy);
  pasek.setSuccessor(&prawy);
  int ile = 0;
  pasek.moved = [&] { ++ile; };
  okno.show();
  QTest::mousePress(&pasek, Qt::LeftButton, {}, QPoint(6, 250));
  QTest::mouseMove(&pasek, QPoint(106, 250));
  EXPECT_EQ(lewy.width(), 200);  // no live redraw while dragging
  QTest::mouseRelease(&pasek, Qt::LeftButton, {}, QPoint(106, 250));
  EXPECT_EQ(ile, 1);
  EXPECT_EQ(pasek.x(), 300);
  EXPECT_EQ(lewy.width(), 300);
  EXPECT_EQ(prawy.geometry(), QRect(312, 0, 688, 500));
  // It never pushes a neighbour below the minimum.
  pasek.przesunDo(-50);
  EXPECT_EQ(lewy.width(), 50);
  pasek.przesunDo(5000);
  EXPECT_EQ(prawy.width(), 50);
}
