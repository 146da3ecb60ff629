#include "platform/ui/KomunikatyQt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "AplikacjaTestowa.h"

using namespace qv;

namespace {
// Answers the box that is about to open with the button of that caption, and notes its text.
void odpowiedz(const QString& przycisk, QString* tekst, QString* tytul) {
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    *tekst = box->text();
    *tytul = box->windowTitle();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == przycisk) b->click();
  });
}
}  // namespace

TEST(KomunikatyQt, PytanieTakNieIPowiadomienieZLiniami) {
  AplikacjaTestowa();
  KomunikatyQt k("Yearender 2025");
  QString tekst, tytul;
  odpowiedz("Tak", &tekst, &tytul);
  EXPECT_TRUE(k.pytanie("Czy chcesz?"));
  EXPECT_EQ(tytul, "Yearender 2025");
  odpowiedz("Nie", &tekst, &tytul);
  EXPECT_FALSE(k.pytanie("Czy chcesz?"));
  odpowiedz("OK", &tekst, &tytul);
  k.powiadomienie("linia 1\r\nlinia 2");
  EXPECT_EQ(tekst, "linia 1\nlinia 2");
  odpowiedz("OK", &tekst, &tytul);
  k.niepowodzenie("Wartość nieprawidłowa", {});
  EXPECT_EQ(tekst, "Wartość nieprawidłowa");
  EXPECT_EQ(tytul, "Yearender 2025");
  // A failure notice with a title of its own shows that title.
  odpowiedz("OK", &tekst, &tytul);
  k.niepowodzenie("Pominięto fakturę 00003/2025.", "Ostrzeżenie");
  EXPECT_EQ(tytul, "Ostrzeżenie");
}

TEST(KomunikatyQt, PowiadomienieZPolemNiePokazujPonownie) {
  AplikacjaTestowa();
  KomunikatyQt k("Yearender 2025");
  for (bool zaznacz : {false, true}) {
    QString tekst;
    bool bylPole = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      tekst = box->text();
      bylPole = box->checkBox() != nullptr && box->checkBox()->text() == "Nie pokazuj ponownie tego komunikatu";
      if (box->checkBox()) box->checkBox()->setChecked(zaznacz);
      for (QAbstractButton* b : box->buttons())
        if (b->text() == "OK") b->click();
    });
    EXPECT_EQ(k.powiadomienieZMozliwosciaUkrycia("Struktura pliku XML\r\njest prawidłowa"), zaznacz);
    EXPECT_TRUE(bylPole);
    EXPECT_EQ(tekst, "Struktura pliku XML\njest prawidłowa");
  }
}
