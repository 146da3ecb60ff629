// The new-set wizard through the document controller's seam, as the "Nowy" command runs it:
// modally, over Qt, offscreen.
#include "wizards/okno/KreatoryProgramu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "tests/wizards/AplikacjaTestowa.h"
#include "forms/set/Serializator.h"
#include "wizards/okno/OknoKreatora.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv {
namespace {

// Answers one question page: marks the radio whose object name is nazwa, then presses "Dalej". The
// fatal assertion needs a void function, and a failure leaves only this helper, not the caller.
void kliknijRadio(QWidget* okno, const char* nazwa) {
  auto* r = okno->findChild<QRadioButton*>(nazwa);
  ASSERT_NE(r, nullptr);
  // QRadioButton takes clicks on its indicator and label only, so the point is near the left edge;
  // the middle of a stretched widget could miss both.
  QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
  QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);
}

TEST(KreatoryProgramu, NowyZestawPrzezSerializator) {
  test::AplikacjaTestowa();
  // The new set opens its main return: the returns stand in without windows.
  for (const char* kod : {"PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "DSF1"}) {
    ModulFormularza m = qv::test::WierszZastepczy(kod, [](FormularzDane& fd) {
      fd.UstalLiczbePol(1);
      fd.DodajPole(1, 1, 1);
    });
    m.Uruchom = [](const std::vector<int>&) { return false; };
    RejestrModulow::Instancja().Wyrejestruj(kod);
    RejestrModulow::Instancja().Zarejestruj(std::move(m));
  }
  OtoczenieSerializatora os;
  os.teraz = [] { return std::string("2026.01.02 03:04:05"); };
  auto ser = std::make_shared<Serializator>(os);
  PodlaczKreatoryZestawu(ser);
  ASSERT_TRUE(ser->otoczenie().oknoNowegoZestawu);

  // An ASSERT in the lambda below returns from the lambda alone. The flag is set on its last line,
  // so the test body can tell that every step ran.
  bool przeszedl = false;
  // Nowy() blocks in the modal window, so the clicks are queued before it; the zero timer fires
  // once an event loop runs.
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    kliknijRadio(okno, "Tak");
    kliknijRadio(okno, "Nie");
    auto* t = okno->findChild<QTreeWidget*>("PomocnikKreatoraZestawienia");
    ASSERT_NE(t, nullptr);
    const auto l = t->findItems("PIT-38 [dodaj]", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(l.size(), 1);
    const QRect r = t->visualItemRect(l.front());
    // visualItemRect counts in the viewport's coordinates, which is why the click goes to the
    // viewport and not to the tree.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.center().y()));
    auto* dalej = okno->findChild<QPushButton*>("Dalej");
    QTest::mouseClick(dalej, Qt::LeftButton);
    // The last page: "Zakończ" makes the set.
    ASSERT_EQ(dalej->text(), "Zakończ");
    QTest::mouseClick(dalej, Qt::LeftButton);
    przeszedl = true;
  });
  ser->Nowy();
  ASSERT_TRUE(przeszedl);
  ASSERT_NE(ser->zestawienie(), nullptr);
  EXPECT_TRUE(ser->zestawienie()->Zainicjalizowany());
  EXPECT_TRUE(ser->zestawienie()->lPit38[1]);
  EXPECT_EQ(ser->Dane().dataUtworzenia, "2026.01.02 03:04:05");
}

// Closed without finishing: no forms are made, and what was open stays (here, no set).
TEST(KreatoryProgramu, ZamkniecieKreatoraNieTworzyFormularzy) {
  test::AplikacjaTestowa();
  auto ser = std::make_shared<Serializator>(OtoczenieSerializatora{});
  PodlaczKreatoryZestawu(ser);
  bool pokazany = false;
  QTimer::singleShot(0, [&pokazany] {
    // With no wizard on screen the cast gives null and pokazany stays false, so the test cannot
    // pass merely because no set was made.
    if (auto* okno = dynamic_cast<OknoKreatora*>(QApplication::activeModalWidget())) {
      pokazany = true;
      okno->close();
    }
  });
  ser->Nowy();
  EXPECT_TRUE(pokazany);
  EXPECT_EQ(ser->zestawienie(), nullptr);
}

}  // namespace
}  // namespace qv
