#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include "SrodowiskoOkna.h"
#include "app/PetlaZdarzen.h"
#include "app/SilnikFormularzy.h"
#include "platform/gui/Wstazka.h"

#include <QToolButton>

using namespace qv;

namespace {

struct Suwak : SuwakObszaruFormularza {
  int p = 500, min = 0, max = 1000;
  std::vector<int> polecenia;
  int pozycja() const override { return p; }
  bool ustawPozycje(int n) override {
    p = std::clamp(n, min, max);
    return true;
  }
  int rozmiarSuwaka() const override { return 100; }
  void przewin(int k) override { polecenia.push_back(k); }
};

struct Petla : SrodowiskoOkna {
  FiltrZdarzen filtr;
  std::unique_ptr<Okno> o;
  QLineEdit* pole = nullptr;
  std::vector<int> klawisze;
  int klawiszeWPolu = 0;

  void SetUp() override {
    SrodowiskoOkna::SetUp();
    qApp->installEventFilter(&filtr);
    o = okno();
    pole = new QLineEdit(o->drawingArea());
    pole->show();
    pole->setFocus();
    struct Licznik : QObject {
      int* n;
      explicit Licznik(int* n) : n(n) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++*n;
        return false;
      }
    };
    pole->installEventFilter(new Licznik(&klawiszeWPolu));
    QApplication::setActiveWindow(o.get());
    QApplication::processEvents();
  }
  void TearDown() override {
    qApp->removeEventFilter(&filtr);
    o.reset();
    SrodowiskoOkna::TearDown();
  }
  void formularzOtwarty() {
    Stan().formularz.JestFormularz = true;
    Stan().formularz.ObslugaKlawiatury = [this](int k) { klawisze.push_back(k); };
  }
};

// Where a key goes as the user presses it: the widget with the focus, else the window.
QWidget* celFokusu() {
  QWidget* w = QApplication::focusWidget();
  return w ? w : QApplication::activeWindow();
}

}  // namespace

TEST_F(Petla, SkrotyDochodzaDoPolecen) {
  QTest::keyClick(pole, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(pole, Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(pole, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(pole, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"nowy", "otworz()", "zapisz", "drukuj"}));
  // Without a form the keys reach no page, but still the focused control.
  EXPECT_TRUE(klawisze.empty());
  EXPECT_EQ(klawiszeWPolu, 8);  // each with its Ctrl press
  // Page Down with no form open changes nothing and is not lost.
  QTest::keyClick(pole, Qt::Key_PageDown);
  EXPECT_EQ(klawiszeWPolu, 9);
}

TEST_F(Petla, SkrotyNieDzialajaWInnychOknach) {
  formularzOtwarty();
  // A wizard or dialog is a window of its own with a loop of its own.
  QWidget kreator;
  auto* pole2 = new QLineEdit(&kreator);
  kreator.show();
  QApplication::setActiveWindow(&kreator);
  pole2->setFocus();
  QApplication::processEvents();
  QTest::keyClick(pole2, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(pole2, Qt::Key_PageDown);
  EXPECT_TRUE(ser->wywolania.empty());
  EXPECT_TRUE(klawisze.empty());
  EXPECT_EQ(pole2->text(), "");
}

TEST_F(Petla, ZOtwartymFormularzemKazdyKlawiszIdzieDoStronyRaz) {
  formularzOtwarty();
  QTest::keyClick(pole, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(pole, Qt::Key_A);
  QTest::keyClick(pole, Qt::Key_Down);
  // Ctrl+S saves, then the key still goes to the page's action and to the focused control.
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"zapisz"}));
  // A bare modifier press has no key code and reaches no page.
  EXPECT_EQ(klawisze, (std::vector<int>{19, 'a', 65576}));
  EXPECT_EQ(klawiszeWPolu, 4);
}

// A shortcut whose action takes the main window's activation away (a dialog shown and
// closed before the window system gives the focus back; a set opened in place of the form)
// still acts once: the key is not taken up again on its way up to the window.
TEST_F(Petla, SkrotDzialaRazChocbyOknoStracilo) {
  struct Zabiera : AtrapaSerializatora {
    static void zabierz() { QApplication::setActiveWindow(nullptr); }
    void nowy() override {
      AtrapaSerializatora::nowy();
      zabierz();
    }
    bool otworz(const std::string& p = {}) override {
      AtrapaSerializatora::otworz(p);
      zabierz();
      return true;
    }
    bool zapisz() override {
      zabierz();
      return AtrapaSerializatora::zapisz();
    }
    void drukuj() override {
      AtrapaSerializatora::drukuj();
      zabierz();
    }
  };
  auto zabiera = std::make_shared<Zabiera>();
  Stan().Serializator = zabiera;
  formularzOtwarty();
  for (Qt::Key k : {Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_P}) {
    QApplication::setActiveWindow(o.get());
    pole->setFocus();
    QTest::keyPress(pole, k, Qt::ControlModifier);
  }
  EXPECT_EQ(zabiera->wywolania, (std::vector<std::string>{"nowy", "otworz()", "zapisz", "drukuj"}));
  // The page's action and the focused control had each key once, and the text took none.
  EXPECT_EQ(klawisze, (std::vector<int>{14, 15, 19, 16}));
  EXPECT_EQ(klawiszeWPolu, 8);  // each with its Ctrl press
  EXPECT_EQ(pole->text(), "");
}

// After a click in the forms tree Page Down and Page Up turn the form's pages; the tree keeps
// its choice (moving it would open another form).
TEST_F(Petla, PageDownZDrzewaPrzewijaStronyANieDrzewo) {
  formularzOtwarty();
  auto bar = std::make_shared<QVGrupaZakladek>(o.get(), o->drawingArea());
  Stan().formularz.ZFormularz = bar;
  bar->formularz("PIT-37", 3);
  QTreeWidget* drzewo = o->menuFormularzy();
  for (const char* n : {"Pit-37", "Pit/O", "Pit/D"}) drzewo->addTopLevelItem(new QTreeWidgetItem({n}));
  drzewo->setCurrentItem(drzewo->topLevelItem(0));
  drzewo->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), drzewo);
  QTest::keyClick(drzewo, Qt::Key_PageDown);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  EXPECT_EQ(bar->NumerWybranejZakladki(), 3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
  EXPECT_EQ(bar->NumerWybranejZakladki(), 2);
  EXPECT_EQ(drzewo->currentItem(), drzewo->topLevelItem(0));
  EXPECT_EQ(klawisze, (std::vector<int>{65570, 65570, 65569}));
  // With no form open the tree has its keys as before.
  Stan().formularz.JestFormularz = false;
  Stan().formularz.ZFormularz.reset();
  QTest::keyClick(drzewo, Qt::Key_PageDown);
  EXPECT_NE(drzewo->currentItem(), drzewo->topLevelItem(0));
}

TEST_F(Petla, PageDownIPageUpPrzewijajaStronyFormularza) {
  formularzOtwarty();
  auto bar = std::make_shared<QVGrupaZakladek>(o.get(), o->drawingArea());
  Stan().formularz.ZFormularz = bar;
  bar->formularz("PIT-37", 3);
  pole->setFocus();
  QTest::keyClick(pole, Qt::Key_PageDown);
  EXPECT_EQ(bar->NumerWybranejZakladki(), 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  EXPECT_EQ(bar->NumerWybranejZakladki(), 3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
  EXPECT_EQ(bar->NumerWybranejZakladki(), 2);
  EXPECT_EQ(klawisze, (std::vector<int>{65570, 65570, 65570, 65569}));
}

TEST_F(Petla, KlawiszDoElementuStatycznegoJestPorzucany) {
  formularzOtwarty();
  auto* napis = new QLabel("x", o->drawingArea());
  napis->setFocusPolicy(Qt::StrongFocus);
  napis->show();
  napis->setFocus();
  QApplication::processEvents();
  int doNapisu = 0;
  struct Licznik : QObject {
    int* n;
    explicit Licznik(int* n) : n(n) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress) ++*n;
      return false;
    }
  } licznik(&doNapisu);
  napis->installEventFilter(&licznik);
  QTest::keyClick(napis, Qt::Key_A);
  // The page still saw the key; the label never got it.
  EXPECT_EQ(klawisze, (std::vector<int>{'a'}));
  EXPECT_EQ(doNapisu, 0);
  napis->removeEventFilter(&licznik);
}

TEST_F(Petla, KolkoMyszyPrzewijaFormularzGdySuwakSieRuszy) {
  auto suwak = std::make_shared<Suwak>();
  Stan().formularz.oScrV = suwak;
  QWidget* cel = pole;
  auto krec = [&](int delta) {
    QWheelEvent e(QPointF(5, 5), cel->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(cel, &e);
  };
  krec(-120);
  EXPECT_EQ(suwak->p, 620);
  EXPECT_EQ(suwak->polecenia, (std::vector<int>{7}));
  suwak->p = 1000;
  krec(-120);  // already at its end: no scroll
  EXPECT_EQ(suwak->polecenia.size(), 1u);
  // Outside the form area (the forms tree) the wheel is the tree's own.
  cel = o->oMenu->viewport();
  suwak->p = 500;
  krec(-120);
  EXPECT_EQ(suwak->p, 500);
}

TEST_F(Petla, FokusOknaGlownegoOddawanyStronie) {
  formularzOtwarty();
  auto bar = std::make_shared<QVGrupaZakladek>(o.get(), o->drawingArea());
  Stan().formularz.ZFormularz = bar;
  bar->formularz("PIT-37", 2);
  int ile = 0;
  bar->Wybrana()->naFocus = [&] {
    ++ile;
    EXPECT_TRUE(Stan().formularz.TylkoUstawFocus);
    Stan().formularz.TylkoUstawFocus = false;
  };
  QFocusEvent e(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(o.get(), &e);
  EXPECT_EQ(ile, 1);
  // Focus given to another window does nothing.
  QApplication::sendEvent(pole, &e);
  EXPECT_EQ(ile, 1);
}

TEST_F(Petla, ZdarzenieUzytkownikaUruchamiaBlok) {
  std::any dostal;
  ZdarzenieUzytkownika z([&](const std::any& a) { dostal = a; }, std::any(42));
  QApplication::sendEvent(o.get(), &z);
  ASSERT_TRUE(dostal.has_value());
  EXPECT_EQ(std::any_cast<int>(dostal), 42);
}

TEST_F(Petla, WyjatekZObslugiZdarzeniaJestZglaszanyINieKonczyProgramu) {
  struct Rzuca : QObject {
    bool event(QEvent*) override { throw std::runtime_error("zepsute"); }
  } rzuca;
  QEvent e(QEvent::User);
  EXPECT_FALSE(QApplication::sendEvent(&rzuca, &e));
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].rodzaj, KomunikatyNagrywane::Rodzaj::Niepowodzenie);
  EXPECT_NE(komunikaty->wpisy()[0].tekst.find("zepsute"), std::string::npos);
}

// The ribbon by keyboard: F10 hands it the focus (the page hears nothing of it), Right and
// Left move among the enabled buttons only, Enter presses the one in focus and gives the focus
// back first, Escape gives it back; each command the window takes by key names the key in its
// button's tooltip.
TEST_F(Petla, WstazkaZKlawiatury) {
  formularzOtwarty();
  Ribbon& r = *o->oRibbon;
  r.odswiez();
  EXPECT_EQ(r.przycisk("Nowy")->widget()->toolTip(), "Nowy (Ctrl+N)");
  EXPECT_EQ(r.przycisk("Otwórz")->widget()->toolTip(), "Otwórz (Ctrl+O)");
  EXPECT_EQ(r.przycisk("Zapisz")->widget()->toolTip(), "Zapisz (Ctrl+S)");
  EXPECT_EQ(r.przycisk("Drukuj")->widget()->toolTip(), "Drukuj (Ctrl+P)");
  EXPECT_EQ(r.przycisk("Korekta")->widget()->toolTip(), "Korekta");

  QTest::keyClick(pole, Qt::Key_F10);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), r.przycisk("Nowy")->widget());
  // No set is open: "Zapisz" and "Drukuj" are passed over.
  ASSERT_FALSE(r.przycisk("Zapisz")->widget()->isEnabled());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), r.przycisk("Otwórz")->widget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), r.przycisk("Opcje")->widget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), r.przycisk("Otwórz")->widget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  ASSERT_EQ(QApplication::focusWidget(), r.przycisk("Nowy")->widget());
  // The page took none of the keys pressed in the ribbon.
  EXPECT_TRUE(klawisze.empty());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"nowy"}));
  EXPECT_FALSE(r.isAncestorOf(QApplication::focusWidget()));

  QTest::keyClick(celFokusu(), Qt::Key_F10);
  ASSERT_TRUE(r.isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(r.isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(ser->wywolania, (std::vector<std::string>{"nowy"}));
  EXPECT_TRUE(klawisze.empty());
}
