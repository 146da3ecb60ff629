// A foreign-income sheet in the program's own Qt form window, offscreen: on a stand-in PIT-36L
// (its module is built elsewhere) and on the real PIT-38, the field of the lump-sum tax abroad
// is clicked, the sheet opens over the page, amounts are typed with the keyboard through the
// program's event loop, the return takes them at once, and Esc closes the sheet and recomputes
// the return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "Atrapy.h"
#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/QVGrupaZakladek.h"
#include "app/SilnikFormularzyOkna.h"
#include "app/StanProgramu.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "tests/forms/zagranica/SrodowiskoZagranica.h"

namespace qv {
namespace {

TEST(SumatorZagranicznyProgramu, PitX2OtwieranyKlikiemIWypelnianyKlawiatura) {
  auto komunikaty = PrzygotujProgram();
  FiltrZdarzen filtr;
  qApp->installEventFilter(&filtr);
  {
    Okno okno(QSize(1000, 900));
    okno.create(false);
    Stan().GOkno = &okno;
    PodlaczSilnikFormularzy(Stan(), okno);
    auto z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    Stan().oAktywneZestawienie = std::make_shared<AtrapaZestawienia>();
    int zamkniec = 0;
    test::ZarejestrujZeznanieZagraniczne("PIT36L", false, [&](int, int, int) { ++zamkniec; });
    test::SkladajZeznanieZagraniczne(*z, "PIT36L");
    ASSERT_TRUE(z->StworzFormularze());
    okno.showNormal();
    okno.resize(1000, 900);
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    ASSERT_TRUE(MODUL("PIT36L").Uruchom({0}));
    QApplication::processEvents();
    FormularzDane& dane = *STAN().oAktywnyFormularzDane();

    // A double click on page 1 field 2 (position 140), at the centre of its frame.
    Formularz& f = *OknoFormularza::Strona(1);
    QWidget* kontener = Stan().formularz.ZFormularz->Wybrana();
    ASSERT_NE(kontener, nullptr);
    QWidget* powierzchnia = kontener->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    WidokZSuwakow(f);
    const CPole& p = *f.Pole(2);
    const double s = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
    const double x = (p._pos.x + p._size.x / 2) * f.wX / f.pX - f.X + 1;
    const double y = (p._pos.y + p._size.y / 2) * f.wY / f.pY - f.Y + 1 + s;
    const QPoint punkt(int(x), int(powierzchnia->height() - 1 - y));
    // One click selects the field; the second, at once, opens its sheet.
    QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, punkt);
    QApplication::processEvents();
    EXPECT_FALSE(f.AktSum);
    EXPECT_EQ(f.aktPole, 2);
    QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, punkt);
    QApplication::processEvents();
    ASSERT_TRUE(f.AktSum);
    auto* arkusz = dynamic_cast<Sumator*>(f.FormSum);
    ASSERT_NE(arkusz, nullptr);
    EXPECT_EQ(arkusz->TypSum, 99);
    EXPECT_EQ(arkusz->aktPole, 1);

    auto wpisz = [&](const char* t, Qt::Key k) {
      QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : &okno;
      QTest::keyClicks(cel, t);
      QTest::keyClick(cel, k);
      QApplication::processEvents();
    };
    wpisz("1000", Qt::Key_Tab);  // revenue of pkt 1-3
    wpisz("500", Qt::Key_Tab);   // revenue of pkt 4-5
    wpisz("700", Qt::Key_Tab);   // the limited part of pkt 1-3
    EXPECT_EQ(arkusz->Pole(4)->trescwidoczna(), "133.00");
    EXPECT_EQ(arkusz->Pole(9)->trescwidoczna(), "300.00");
    EXPECT_EQ(dane.Pole(140), "285.00");
    EXPECT_EQ(zamkniec, 0);
    wpisz("", Qt::Key_Escape);
    EXPECT_FALSE(f.AktSum);
    EXPECT_EQ(zamkniec, 1);
    EXPECT_EQ(dane.Pole(142), "285.00");
    EXPECT_EQ(f.Pole(4)->tresc, "285.00");
    for (const auto& w : komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
    OKNO().ZamknijOkno();
    Stan().GOkno = nullptr;
  }
  qApp->removeEventFilter(&filtr);
  KoniecProgramu();
}

// The real PIT-38: page 2's field of position 47 opens the shared sheet of kind 99 on a double
// click; the interest typed there is stored into 47 in grosze at once, and closing the sheet
// runs the page's change handler, which recomputes the return: 49 = 11.98 (19 % of 63.05 is
// 11.9795, up to the grosz), not the whole złoty a typed 47 would give.
TEST(SumatorZagranicznyProgramu, Pit38Poz47OtwieraPitX2IZamkniecieLiczyZeznanie) {
  auto komunikaty = PrzygotujProgram();
  FiltrZdarzen filtr;
  qApp->installEventFilter(&filtr);
  {
    Okno okno(QSize(1000, 900));
    okno.create(false);
    Stan().GOkno = &okno;
    PodlaczSilnikFormularzy(Stan(), okno);
    ZarejestrujModulyProgramu();
    auto z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    Stan().oAktywneZestawienie = std::make_shared<AtrapaZestawienia>();
    DaneOsobyZNIP(*z);
    z->lPit38[1] = true;
    ASSERT_TRUE(z->StworzFormularze());
    okno.showNormal();
    okno.resize(1000, 900);
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    ASSERT_TRUE(MODUL("PIT38").Uruchom({0}));
    QApplication::processEvents();
    FormularzDane& dane = *STAN().oAktywnyFormularzDane();
    const FormularzDanePole* w47 = dane.Wpis(47, 1);
    ASSERT_NE(w47, nullptr);
    ASSERT_EQ(w47->nStrona, 2);
    OKNO().ZFormularz->UstawAktywna(2);
    QApplication::processEvents();

    Formularz& f = *OknoFormularza::Strona(2);
    QWidget* kontener = Stan().formularz.ZFormularz->Wybrana();
    ASSERT_NE(kontener, nullptr);
    QWidget* powierzchnia = kontener->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    WidokZSuwakow(f);
    const CPole& p = *f.Pole(w47->nPole);
    EXPECT_EQ(p.sumator, 99);
    const double s = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
    const double x = (p._pos.x + p._size.x / 2) * f.wX / f.pX - f.X + 1;
    const double y = (p._pos.y + p._size.y / 2) * f.wY / f.pY - f.Y + 1 + s;
    const QPoint punkt(int(x), int(powierzchnia->height() - 1 - y));
    ASSERT_TRUE(powierzchnia->rect().contains(punkt));
    QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, punkt);
    QApplication::processEvents();
    EXPECT_FALSE(f.AktSum);
    QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, punkt);
    QApplication::processEvents();
    ASSERT_TRUE(f.AktSum);
    auto* arkusz = dynamic_cast<Sumator*>(f.FormSum);
    ASSERT_NE(arkusz, nullptr);
    EXPECT_EQ(arkusz->TypSum, 99);
    EXPECT_EQ(arkusz->aktPole, 1);

    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : &okno;
    QTest::keyClicks(cel, "63.05");  // revenue of pkt 1-3: interest
    QTest::keyClick(cel, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(dane.W(47).tekst(), Liczba::z("11.98").tekst());
    EXPECT_TRUE(dane.W(49).zero());  // the return is recomputed when the sheet closes
    cel = QApplication::focusWidget() ? QApplication::focusWidget() : &okno;
    QTest::keyClick(cel, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f.AktSum);
    EXPECT_EQ(dane.W(49).tekst(), Liczba::z("11.98").tekst());
    const FormularzDanePole* w49 = dane.Wpis(49, 1);
    ASSERT_NE(w49, nullptr);
    EXPECT_EQ(f.Pole(w49->nPole)->tresc, "11.98");
    for (const auto& k : komunikaty->wpisy()) ADD_FAILURE() << k.tekst;
    OKNO().ZamknijOkno();
    Stan().GOkno = nullptr;
  }
  qApp->removeEventFilter(&filtr);
  KoniecProgramu();
}

}  // namespace
}  // namespace qv
