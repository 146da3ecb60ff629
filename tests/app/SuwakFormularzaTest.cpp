// The form canvas scroll bar behaves as the toolkit's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "AplikacjaTestowa.h"
#include "app/SuwakFormularza.h"

namespace {

TEST(SuwakFormularza, ZachowujeSieJakPasekPrzewijania) {
  AplikacjaTestowa();
  QWidget rodzic;
  qv::SuwakFormularza suwak(Qt::Vertical, &rodzic);
  QScrollBar wzor(Qt::Vertical, &rodzic);
  // The cast gives both list elements one type, which the braced list needs. The range is set
  // first because setValue clamps to the range in force, by default 0 to 99.
  for (QScrollBar* s : {static_cast<QScrollBar*>(&suwak), &wzor}) {
    s->setRange(0, 1977);
    s->setPageStep(600);
    s->setValue(2500);  // clamped to the range
    s->triggerAction(QAbstractSlider::SliderPageStepSub);
  }
  EXPECT_EQ(suwak.orientation(), wzor.orientation());
  EXPECT_EQ(suwak.parent(), &rodzic);
  EXPECT_EQ(suwak.value(), wzor.value());
  // 2500 is held to 1977, then one page step back gives 1977 - 600 = 1377; equality with the plain
  // bar alone would also pass if neither moved.
  EXPECT_EQ(suwak.value(), 1377);
  EXPECT_EQ(suwak.maximum(), wzor.maximum());
  EXPECT_EQ(suwak.pageStep(), wzor.pageStep());
  EXPECT_EQ(suwak.sizeHint(), wzor.sizeHint());
}

}  // namespace
