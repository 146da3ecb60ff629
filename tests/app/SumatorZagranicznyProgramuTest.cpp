// A foreign-income sheet in the program's own Qt form window, offscreen: on a stand-in PIT-36L
// (its module is built elsewhere) and on the real PIT-38, the field of the lump-sum tax abroad
// is clicked, the sheet opens over the page, amounts are typed with the keyboard through the
// program's event loop, the return takes them at once, and Esc closes the sheet and recomputes
// the return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <memory>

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

// The program's form window on an empty set, shown and active, with the program's event filter.
class SumatorZagranicznyProgramu : public ::testing::Test {
 protected:
  void SetUp() override {
    komunikaty = PrzygotujProgram();
    qApp->installEventFilter(&filtr);
    okno = std::make_unique<Okno>(QSize(1000, 900));
    okno->create(false);
    Stan().GOkno = okno.get();
    PodlaczSilnikFormularzy(Stan(), *okno);
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    Stan().oAktywneZestawienie = std::make_shared<AtrapaZestawienia>();
  }

  void TearDown() override {
    for (const auto& w : komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
    OKNO().ZamknijOkno();
    Stan().GOkno = nullptr;
    okno.reset();
    z.reset();
    qApp->removeEventFilter(&filtr);
    KoniecProgramu();
  }

  // The set's forms made, the window shown and the return `kod` opened in it.
  void Uruchom(const char* kod) {
    ASSERT_TRUE(z->StworzFormularze());
    okno->showNormal();
    okno->resize(1000, 900);
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    ASSERT_TRUE(MODUL(kod).Uruchom({0}));
    QApplication::processEvents();
  }

  // One click at the centre of field `pole`'s frame on the page shown.
  void Kliknij(Formularz& f, int pole) {
    QWidget* kontener = Stan().formularz.ZFormularz->Wybrana();
    ASSERT_NE(kontener, nullptr);
    QWidget* powierzchnia = kontener->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    WidokZSuwakow(f);
    const CPole& p = *f.Pole(pole);
    const double s = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
    const double x = (p._pos.x + p._size.x / 2) * f.wX / f.pX - f.X + 1;
    const double y = (p._pos.y + p._size.y / 2) * f.wY / f.pY - f.Y + 1 + s;
    const QPoint punkt(int(x), int(powierzchnia->height() - 1 - y));
    ASSERT_TRUE(powierzchnia->rect().contains(punkt));
    QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, punkt);
    QApplication::processEvents();
  }

  // Text typed with the keyboard where the focus is, then key `k`.
  void Wpisz(const char* t, Qt::Key k) {
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : okno.get();
    QTest::keyClicks(cel, t);
    QTest::keyClick(cel, k);
    QApplication::processEvents();
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  FiltrZdarzen filtr;
  std::unique_ptr<Okno> okno;
  std::unique_ptr<FormularzZestawienie> z;
};

TEST_F(SumatorZagranicznyProgramu, PitX2OtwieranyKlikiemIWypelnianyKlawiatura) {
  int zamkniec = 0;
  test::ZarejestrujZeznanieZagraniczne("PIT36L", false, [&](int, int, int) { ++zamkniec; });
  test::SkladajZeznanieZagraniczne(*z, "PIT36L");
  Uruchom("PIT36L");
  FormularzDane& dane = *STAN().oAktywnyFormularzDane();

  // A double click on page 1 field 2 (position 140): one click selects the field; the second,
  // at once, opens its sheet.
  Formularz& f = *OknoFormularza::Strona(1);
  Kliknij(f, 2);
  EXPECT_FALSE(f.AktSum);
  EXPECT_EQ(f.aktPole, 2);
  Kliknij(f, 2);
  ASSERT_TRUE(f.AktSum);
  auto* arkusz = dynamic_cast<Sumator*>(f.FormSum);
  ASSERT_NE(arkusz, nullptr);
  EXPECT_EQ(arkusz->TypSum, 99);
  EXPECT_EQ(arkusz->aktPole, 1);

  Wpisz("1000", Qt::Key_Tab);  // revenue of pkt 1-3
  Wpisz("500", Qt::Key_Tab);   // revenue of pkt 4-5
  Wpisz("700", Qt::Key_Tab);   // the limited part of pkt 1-3
  EXPECT_EQ(arkusz->Pole(4)->trescwidoczna(), "133.00");
  EXPECT_EQ(arkusz->Pole(9)->trescwidoczna(), "300.00");
  EXPECT_EQ(dane.Pole(140), "285.00");
  EXPECT_EQ(zamkniec, 0);
  Wpisz("", Qt::Key_Escape);
  EXPECT_FALSE(f.AktSum);
  EXPECT_EQ(zamkniec, 1);
  EXPECT_EQ(dane.Pole(142), "285.00");
  EXPECT_EQ(f.Pole(4)->tresc, "285.00");
}

// The real PIT-38: page 2's field of position 47 opens the shared sheet of kind 99 on a double
// click; the interest typed there is stored into 47 in grosze at once, and closing the sheet
// runs the page's change handler, which recomputes the return: 49 = 11.98 (19 % of 63.05 is
// 11.9795, up to the grosz), not the whole złoty a typed 47 would give.
TEST_F(SumatorZagranicznyProgramu, Pit38Poz47OtwieraPitX2IZamkniecieLiczyZeznanie) {
  ZarejestrujModulyProgramu();
  DaneOsobyZNIP(*z);
  z->lPit38[1] = true;
  Uruchom("PIT38");
  FormularzDane& dane = *STAN().oAktywnyFormularzDane();
  const FormularzDanePole* w47 = dane.Wpis(47, 1);
  const FormularzDanePole* w49 = dane.Wpis(49, 1);
  ASSERT_NE(w47, nullptr);
  ASSERT_NE(w49, nullptr);
  ASSERT_EQ(w47->nStrona, 2);
  OKNO().ZFormularz->UstawAktywna(2);
  QApplication::processEvents();

  Formularz& f = *OknoFormularza::Strona(2);
  EXPECT_EQ(f.Pole(w47->nPole)->sumator, 99);
  Kliknij(f, w47->nPole);
  EXPECT_FALSE(f.AktSum);
  Kliknij(f, w47->nPole);
  ASSERT_TRUE(f.AktSum);
  auto* arkusz = dynamic_cast<Sumator*>(f.FormSum);
  ASSERT_NE(arkusz, nullptr);
  EXPECT_EQ(arkusz->TypSum, 99);
  EXPECT_EQ(arkusz->aktPole, 1);

  Wpisz("63.05", Qt::Key_Tab);  // revenue of pkt 1-3: interest
  EXPECT_EQ(dane.W(47).tekst(), Liczba::z("11.98").tekst());
  EXPECT_TRUE(dane.W(49).zero());  // the return is recomputed when the sheet closes
  Wpisz("", Qt::Key_Escape);
  EXPECT_FALSE(f.AktSum);
  EXPECT_EQ(dane.W(49).tekst(), Liczba::z("11.98").tekst());
  EXPECT_EQ(f.Pole(w49->nPole)->tresc, "11.98");
}

}  // namespace
}  // namespace qv
