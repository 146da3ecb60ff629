#include "platform/ui/KomunikatyQt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <optional>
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

// A long word, as a print gives it about the children's months, meant for a point near the
// screen's right edge: its tip wraps to lines the screen holds and stands whole on the screen,
// no line cut ("…kwiecień (przed ur").
TEST(KomunikatyQt, DlugaUwagaZawijaSieIMiesciNaEkranie) {
  AplikacjaTestowa();
  QWidget okno;
  okno.resize(400, 300);
  okno.show();
  const QRect ekran = okno.screen()->availableGeometry();
  KomunikatyQt k("Yearender", [&] { return &okno; });
  KomunikatyQt::UstawMiejsceUwagi([&] { return std::optional<QPoint>(QPoint(ekran.right() - 50, ekran.bottom() - 20)); });
  const std::string tekst =
      "Odliczenie z tytułu wychowywania dzieci nie obejmuje zaznaczonych miesięcy, które wyklucza data urodzenia "
      "dziecka: Zofia Nowak: styczeń, luty, marzec, kwiecień (przed urodzeniem); Jan Nowak: styczeń, luty, marzec, "
      "kwiecień, maj, czerwiec, lipiec, sierpień, wrzesień, październik (przed urodzeniem).";
  k.uwaga(tekst);
  auto* d = qobject_cast<QLabel*>(KomunikatyQt::Dymek());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->text().toStdString(), tekst);
  EXPECT_TRUE(ekran.contains(d->geometry())) << d->geometry().x() << "," << d->geometry().y() << " "
                                            << d->width() << "x" << d->height();
  EXPECT_TRUE(d->wordWrap());
  EXPECT_GE(d->height(), d->heightForWidth(d->width()));
  // A short word stays on one line, as wide as its text.
  k.uwaga("Kwota nie może być ujemna.");
  EXPECT_FALSE(d->wordWrap());
  EXPECT_GE(d->width(), d->fontMetrics().horizontalAdvance(QStringLiteral("Kwota nie może być ujemna.")));
  EXPECT_TRUE(ekran.contains(d->geometry()));
  KomunikatyQt::UstawMiejsceUwagi({});
}
