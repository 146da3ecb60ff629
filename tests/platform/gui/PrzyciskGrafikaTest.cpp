#include "platform/gui/PrzyciskGrafika.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "AplikacjaTestowa.h"
#include "platform/gui/DpiScale.h"

using namespace qv;

namespace {
QPixmap kolor(Qt::GlobalColor c) {
  QPixmap p(20, 20);
  p.fill(c);
  return p;
}
}  // namespace

TEST(PrzyciskGrafika, WylaczonyZmieniaObrazIBlokujeAkcjeAleDostajeKlikniecia) {
  AplikacjaTestowa();
  DpiScale::resetuj();
  DpiScale::ustawNScale(1.0);
  QWidget rodzic;
  rodzic.resize(200, 100);
  PrzyciskGrafika b(&rodzic, {10, 5}, {20, 20}, {kolor(Qt::green), kolor(Qt::gray)});
  // Bottom-left origin: (10, 5) logical is 5 pixels above the parent's bottom edge.
  EXPECT_EQ(b.geometry(), QRect(10, 100 - 5 - 20, 20, 20));
  int ile = 0;
  b.activate = [&] { ++ile; };
  rodzic.show();
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_EQ(ile, 1);

  b.disable();
  EXPECT_FALSE(b.isEnabled());
  EXPECT_TRUE(b.QWidget::isEnabled());  // the control itself stays enabled
  EXPECT_EQ(b.caption().toImage().pixel(0, 0), kolor(Qt::gray).toImage().pixel(0, 0));
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_EQ(ile, 1);
  b.disable();  // twice: the disabled picture stays
  EXPECT_EQ(b.caption().toImage().pixel(0, 0), kolor(Qt::gray).toImage().pixel(0, 0));

  b.enable();
  b.enable();
  EXPECT_EQ(b.caption().toImage().pixel(0, 0), kolor(Qt::green).toImage().pixel(0, 0));
  b.activate = nullptr;  // no action: a click does nothing
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_EQ(ile, 1);
}

TEST(PrzyciskGrafika, PrzezroczystyZIkona) {
  AplikacjaTestowa();
  QWidget rodzic;
  rodzic.resize(200, 100);
  PrzyciskPrzezroczystyZIkona dwa(&rodzic, {0, 0}, {40, 40}, kolor(Qt::green), kolor(Qt::gray));
  PrzyciskPrzezroczystyZIkona jeden(&rodzic, {50, 0}, {40, 40}, kolor(Qt::green));
  rodzic.show();
  PrzyciskPrzezroczystyZIkona* kto = nullptr;
  dwa.activate = [&](PrzyciskPrzezroczystyZIkona& b) { kto = &b; };
  QTest::mouseClick(dwa.Ikona(), Qt::LeftButton);  // the icon's click runs the button's
  EXPECT_EQ(kto, &dwa);

  dwa.disable();
  EXPECT_TRUE(dwa.IkonaDisable()->isVisible());
  EXPECT_FALSE(dwa.Ikona()->isVisible());
  kto = nullptr;
  QTest::mouseClick(&dwa, Qt::LeftButton);
  EXPECT_EQ(kto, nullptr);

  // A single picture: disable blocks the action but the icon stays.
  int ile = 0;
  jeden.activate = [&](PrzyciskPrzezroczystyZIkona&) { ++ile; };
  jeden.disable();
  EXPECT_TRUE(jeden.Ikona()->isVisible());
  EXPECT_EQ(jeden.IkonaDisable(), nullptr);
  jeden.clicked();
  EXPECT_EQ(ile, 0);
  jeden.enable().clicked();
  EXPECT_EQ(ile, 1);
}

// A button made disabled draws its enabled picture only when it is enabled, and each state's
// picture once however often the state changes.
TEST(PrzyciskGrafika, ObrazStanuRysowanyGdyPierwszyRazPokazany) {
  AplikacjaTestowa();
  DpiScale::resetuj();
  DpiScale::ustawNScale(1.0);
  QWidget rodzic;
  std::vector<bool> narysowane;
  PrzyciskGrafika b(&rodzic, {0, 0}, {20, 20},
                    [&](bool wlaczony) {
                      narysowane.push_back(wlaczony);
                      return kolor(wlaczony ? Qt::green : Qt::gray);
                    },
                    false);
  EXPECT_FALSE(b.isEnabled());
  EXPECT_EQ(b.caption().toImage().pixel(0, 0), kolor(Qt::gray).toImage().pixel(0, 0));
  EXPECT_EQ(narysowane, std::vector<bool>{false});
  int ile = 0;
  b.activate = [&] { ++ile; };
  b.klik();
  EXPECT_EQ(ile, 0);
  b.enable();
  EXPECT_EQ(b.caption().toImage().pixel(0, 0), kolor(Qt::green).toImage().pixel(0, 0));
  b.klik();
  EXPECT_EQ(ile, 1);
  b.disable();
  b.enable();
  b.disable();
  EXPECT_EQ(b.caption().toImage().pixel(0, 0), kolor(Qt::gray).toImage().pixel(0, 0));
  EXPECT_EQ(narysowane, (std::vector<bool>{false, true}));
}

// A picture given by what makes it is made when the control is first painted, once; one given
// as it is replaces a picture not made yet.
TEST(StatycznySkalowalny, ObrazRobionyPrzyPierwszymMalowaniu) {
  AplikacjaTestowa();
  DpiScale::resetuj();
  DpiScale::ustawNScale(1.0);
  QWidget rodzic;
  rodzic.resize(100, 100);
  StatycznySkalowalny s(&rodzic);
  s.setPosAndSize(0, 0, 20, 20);
  int ile = 0;
  s.setCaption([&] {
    ++ile;
    return kolor(Qt::green);
  });
  EXPECT_EQ(ile, 0);
  rodzic.show();
  const QImage okno = rodzic.grab().toImage();
  EXPECT_EQ(ile, 1);
  EXPECT_EQ(okno.pixel(s.geometry().center()), kolor(Qt::green).toImage().pixel(0, 0));
  s.grab();
  EXPECT_EQ(ile, 1);

  s.setCaption([&] {
    ++ile;
    return kolor(Qt::red);
  });
  s.setCaption(kolor(Qt::gray));
  EXPECT_EQ(s.grab().toImage().pixel(10, 10), kolor(Qt::gray).toImage().pixel(0, 0));
  EXPECT_EQ(ile, 1);
}
