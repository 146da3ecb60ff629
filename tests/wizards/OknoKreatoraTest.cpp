// The new-set wizard driven through its window, offscreen, as the user clicks it.
#include "wizards/okno/OknoKreatora.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"
#include "tests/wizards/AplikacjaTestowa.h"
#include "wizards/DolaczFormularz.h"
#include "wizards/OknoNowegoZestawu.h"
#include "wizards/okno/WidokPomocnikaQt.h"

namespace qv {
namespace {

struct Program {
  std::shared_ptr<FormularzZestawienie> zestaw;
  std::vector<std::string> wywolania;
  OtoczenieKreatorow otoczenie() {
    OtoczenieKreatorow o;
    o.aktywneZestawienie = [this] { return zestaw.get(); };
    o.opublikujZestawienie = [this](std::shared_ptr<FormularzZestawienie> z) { zestaw = std::move(z); };
    o.stworzMenu = [this] { wywolania.push_back("stworzMenu"); };
    o.otworzFormularze = [this] { wywolania.push_back("otworzFormularze"); };
    o.widokPomocnika = [](Kreator&) { return std::make_shared<WidokPomocnikaQt>(); };
    o.uruchom = [this](const WywolanieFormularza& w) {
      wywolania.push_back(w.kod);
      return true;
    };
    return o;
  }
};

void wybierzOdpowiedz(OknoKreatora& okno, const char* ktora) {
  auto* r = okno.findChild<QRadioButton*>(ktora);
  ASSERT_NE(r, nullptr);
  QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));  // on the indicator
  ASSERT_TRUE(r->isChecked()) << ktora << " visible " << r->isVisible() << " " << r->width();
  QTest::mouseClick(okno.przyciskDalej(), Qt::LeftButton);
}

QTreeWidgetItem* znajdz(QTreeWidget* t, const QString& podpis) {
  const auto l = t->findItems(podpis, Qt::MatchExactly | Qt::MatchRecursive);
  return l.isEmpty() ? nullptr : l.front();
}

// The text lines of the page now shown.
std::vector<std::string> linieStrony(OknoKreatora& okno) {
  std::vector<std::string> l;
  for (QLabel* e : okno.findChildren<QLabel*>())
    if (e->isVisible() && e != okno.dalejCzeka() && e->text() != QString::fromStdString(OknoNowegoZestawu::kTytul))
      l.push_back(e->text().toStdString());
  return l;
}

// A click on the item's text, as the user makes it.
void kliknij(QTreeWidget* t, const QString& podpis) {
  QTreeWidgetItem* i = znajdz(t, podpis);
  ASSERT_NE(i, nullptr) << podpis.toStdString();
  const QRect r = t->visualItemRect(i);
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.center().y()));
}

// The new-set wizard in its window, answered for one person not bringing up children alone:
// the page with the list of forms.
struct ListaJednejOsoby {
  Program p;
  OknoNowegoZestawu k{p.otoczenie()};
  OknoKreatora okno{k};
  QTreeWidget* drzewo = nullptr;
  // The application must exist before the struct is made.
  void pokaz() {
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_FALSE(okno.przyciskWstecz()->isEnabled());
    wybierzOdpowiedz(okno, "Tak");  // one person
    wybierzOdpowiedz(okno, "Nie");  // not bringing up children alone
    EXPECT_EQ(k.oKrok().id(), "zaawansowanyWyborFormularzy");
    drzewo = okno.findChild<QTreeWidget*>("PomocnikKreatoraZestawienia");
    ASSERT_NE(drzewo, nullptr);
  }
};

TEST(OknoKreatora, NowyZestawJednejOsobyZPit37IPitO) {
  test::AplikacjaTestowa();
  ListaJednejOsoby l;
  ASSERT_NO_FATAL_FAILURE(l.pokaz());
  auto& [p, k, okno, drzewo] = l;
  kliknij(drzewo, "PIT-37 [dodaj]");
  ASSERT_TRUE(k.zestaw()->lPit37[1]);
  kliknij(drzewo, "PIT/O [dodaj]");
  EXPECT_EQ(k.zestaw()->nPit37PitO[1], 1);
  EXPECT_NE(znajdz(drzewo, "PIT/O [usuń]"), nullptr);
  // "Dalej" shows the last page, which names the forms and makes none of them yet.
  QTest::mouseClick(okno.przyciskDalej(), Qt::LeftButton);
  ASSERT_EQ(okno.przyciskDalej()->text(), "Zakończ");
  std::vector<std::string> linie = linieStrony(okno);
  EXPECT_NE(std::find(linie.begin(), linie.end(), "    PIT/O nr 1 (do PIT-37)"), linie.end())
      << ::testing::PrintToString(linie);
  EXPECT_FALSE(k.lStworzonoFormularze());
  EXPECT_EQ(p.zestaw, nullptr);
  // Back to the list, PIT/O taken away: the last page drops it, and "Zakończ" makes what it names.
  ASSERT_TRUE(okno.przyciskWstecz()->isEnabled());
  QTest::mouseClick(okno.przyciskWstecz(), Qt::LeftButton);
  ASSERT_EQ(okno.przyciskDalej()->text(), "Dalej >");
  drzewo = okno.findChild<QTreeWidget*>("PomocnikKreatoraZestawienia");
  ASSERT_NE(drzewo, nullptr);
  kliknij(drzewo, "PIT/O [usuń]");
  EXPECT_EQ(k.zestaw()->nPit37PitO[1], 0);
  QTest::mouseClick(okno.przyciskDalej(), Qt::LeftButton);
  ASSERT_EQ(okno.przyciskDalej()->text(), "Zakończ");
  linie = linieStrony(okno);
  ASSERT_FALSE(linie.empty());
  EXPECT_EQ(linie.back(), "    PIT-37");
  EXPECT_EQ(std::find(linie.begin(), linie.end(), "    PIT/O nr 1 (do PIT-37)"), linie.end());
  QTest::mouseClick(okno.przyciskDalej(), Qt::LeftButton);
  EXPECT_TRUE(k.lStworzonoFormularze());
  EXPECT_FALSE(okno.isVisible());
  ASSERT_NE(p.zestaw, nullptr);
  EXPECT_NE(p.zestaw->ZnajdzFormularz(1, "PIT37"), nullptr);
  EXPECT_EQ(p.zestaw->aFormularzDane.size(), 1u);
  EXPECT_EQ(p.wywolania, (std::vector<std::string>{"stworzMenu", "otworzFormularze"}));
}

// A form added keeps its row under the pointer: the rows it brings come below it, and the next
// click on the same spot takes the row clicked (now "[usuń]") again, not the one the new rows
// would push there. A row the click removes leaves the row below it in its place.
TEST(OknoKreatora, DodanyWierszZostajePodWskaznikiem) {
  test::AplikacjaTestowa();
  ListaJednejOsoby l;
  ASSERT_NO_FATAL_FAILURE(l.pokaz());
  QTreeWidget* drzewo = l.drzewo;
  FormularzZestawienie& z = *l.k.zestaw();
  const auto pod = [&](const QPoint& p) { return drzewo->itemAt(p) ? drzewo->itemAt(p)->text(0).toStdString() : ""; };
  for (const auto& [dodawany, dodany] : {std::pair{"PIT-36 [dodaj]", "PIT-36 [usuń]"}, {"PIT/B [dodaj]", "PIT/B [usuń]"},
                                         {"PIT/BR [dodaj]", "PIT/BR [usuń]"}}) {
    SCOPED_TRACE(dodawany);
    QTreeWidgetItem* i = znajdz(drzewo, dodawany);
    ASSERT_NE(i, nullptr);
    const QRect r = drzewo->visualItemRect(i);
    const QPoint wskaznik(r.left() + 20, r.center().y());
    QTest::mouseClick(drzewo->viewport(), Qt::LeftButton, {}, wskaznik);
    QApplication::processEvents();
    EXPECT_EQ(pod(wskaznik), dodany);
  }
  ASSERT_TRUE(z.lPit36[1]);
  ASSERT_EQ(z.nPit36PitB[1], 1);
  ASSERT_EQ(z.nPit36PitBR[1], 1);
  // PIT/BR removed again: the row that took its place stays under the pointer.
  QTreeWidgetItem* br = znajdz(drzewo, "PIT/BR [usuń]");
  const QRect r = drzewo->visualItemRect(br);
  const QPoint wskaznik(r.left() + 20, r.center().y());
  QTest::mouseClick(drzewo->viewport(), Qt::LeftButton, {}, wskaznik);
  QApplication::processEvents();
  EXPECT_EQ(z.nPit36PitBR[1], 0);
  EXPECT_EQ(pod(wskaznik), "PIT/BR [dodaj]");
}

// A couple filing separately, the taxpayer's PIT-28 added first: "PIT-37 [dodaj]" takes the
// "PIT-36 [dodaj]" row above it away, and the row clicked stays under the pointer all the same,
// also when the next click on the same spot brings the PIT-36 row back.
TEST(OknoKreatora, WierszPit37ZostajePodWskaznikiemGdyZnikaWierszNadNim) {
  test::AplikacjaTestowa();
  Program p;
  OknoNowegoZestawu k(p.otoczenie());
  OknoKreatora okno(k);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  wybierzOdpowiedz(okno, "Nie");  // a couple
  wybierzOdpowiedz(okno, "Nie");  // not jointly
  ASSERT_EQ(k.oKrok().id(), "zaawansowanyWyborFormularzy");
  auto* drzewo = okno.findChild<QTreeWidget*>("PomocnikKreatoraZestawienia");
  ASSERT_NE(drzewo, nullptr);
  kliknij(drzewo, "PIT-28 [dodaj]");
  QApplication::processEvents();
  ASSERT_TRUE(k.zestaw()->lPit28[1]);
  const auto pod = [&](const QPoint& w) { return drzewo->itemAt(w) ? drzewo->itemAt(w)->text(0).toStdString() : ""; };
  QTreeWidgetItem* pit37 = znajdz(drzewo, "PIT-37 [dodaj]");
  ASSERT_NE(pit37, nullptr);
  ASSERT_NE(drzewo->itemAbove(pit37), nullptr);
  ASSERT_EQ(drzewo->itemAbove(pit37)->text(0), "PIT-36 [dodaj]");
  const QRect r = drzewo->visualItemRect(pit37);
  const QPoint wskaznik(r.left() + 20, r.center().y());
  QTest::mouseClick(drzewo->viewport(), Qt::LeftButton, {}, wskaznik);
  QApplication::processEvents();
  ASSERT_TRUE(k.zestaw()->lPit37[1]);
  EXPECT_EQ(pod(wskaznik), "PIT-37 [usuń]");
  ASSERT_NE(drzewo->itemAt(wskaznik), nullptr);
  EXPECT_NE(drzewo->itemAbove(drzewo->itemAt(wskaznik))->text(0), "PIT-36 [dodaj]");
  // The same spot again removes what was just added, and the row stays there.
  QTest::mouseClick(drzewo->viewport(), Qt::LeftButton, {}, wskaznik);
  QApplication::processEvents();
  EXPECT_FALSE(k.zestaw()->lPit37[1]);
  EXPECT_EQ(pod(wskaznik), "PIT-37 [dodaj]");
  ASSERT_NE(drzewo->itemAt(wskaznik), nullptr);
  EXPECT_EQ(drzewo->itemAbove(drzewo->itemAt(wskaznik))->text(0), "PIT-36 [dodaj]");
  // Nothing was added or removed by the clicks but PIT-37 itself.
  EXPECT_TRUE(k.zestaw()->lPit28[1]);
  EXPECT_FALSE(k.zestaw()->lPit36[1]);
}

// "Dalej" on a yes/no page left unanswered: the page stays and the user is told why.
TEST(OknoKreatora, DalejBezOdpowiedziProsiOWybor) {
  test::AplikacjaTestowa();
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  auto poprzednie = UstawKomunikaty(komunikaty);
  Program p;
  OknoNowegoZestawu k(p.otoczenie());
  OknoKreatora okno(k);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  const std::string id = k.oKrok().id();
  ASSERT_TRUE(k.oKrok().takNie());
  ASSERT_FALSE(k.oKrok().odpowiedzTakNie());
  QTest::mouseClick(okno.przyciskDalej(), Qt::LeftButton);
  EXPECT_EQ(k.oKrok().id(), id);
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst, kProsbaOWybor);
  // Answered, the same button goes on without a word.
  wybierzOdpowiedz(okno, "Tak");
  EXPECT_NE(k.oKrok().id(), id);
  EXPECT_EQ(komunikaty->wpisy().size(), 1u);
  UstawKomunikaty(poprzednie);
}

TEST(OknoKreatora, NowyZestawMalzenstwaWspolnie) {
  test::AplikacjaTestowa();
  Program p;
  OknoNowegoZestawu k(p.otoczenie());
  OknoKreatora okno(k);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  wybierzOdpowiedz(okno, "Nie");  // a couple
  wybierzOdpowiedz(okno, "Tak");  // jointly
  wybierzOdpowiedz(okno, "Tak");  // art. 6 ust. 2
  auto* drzewo = okno.findChild<QTreeWidget*>("PomocnikKreatoraZestawienia");
  ASSERT_NE(drzewo, nullptr);
  kliknij(drzewo, "PIT-36 [dodaj]");
  QTreeWidgetItem* podatnik = znajdz(drzewo, "Podatnik");
  ASSERT_NE(podatnik, nullptr);
  // Collapsed by the user, it stays collapsed after the next action.
  podatnik->setExpanded(false);
  kliknij(drzewo, "PIT/O [dodaj]");
  EXPECT_EQ(znajdz(drzewo, "Podatnik"), podatnik);
  EXPECT_FALSE(podatnik->isExpanded());
  QTest::mouseClick(okno.przyciskDalej(), Qt::LeftButton);
  ASSERT_EQ(okno.przyciskDalej()->text(), "Zakończ");
  QTest::mouseClick(okno.przyciskDalej(), Qt::LeftButton);
  ASSERT_TRUE(k.lStworzonoFormularze());
  EXPECT_EQ(p.zestaw->nSklada(), 2);
  EXPECT_NE(p.zestaw->ZnajdzFormularz(1, "PIT36"), nullptr);
  EXPECT_NE(p.zestaw->ZnajdzFormularz(1, "PITO", 1, "PIT36"), nullptr);
}

// The form-adding wizard over a set with PIT-37, its window shown, PIT-38 chosen in the list
// and "Dalej" pressed: its last page.
struct DolaczanieWOknie {
  DolaczanieWOknie() {
    p.zestaw = std::make_shared<FormularzZestawienie>();
    p.zestaw->lPit37[1] = true;
    p.zestaw->StworzFormularze();
    k = std::make_unique<DolaczFormularz>(p.otoczenie());
    okno = std::make_unique<OknoKreatora>(*k);
    okno->show();
  }
  void naOstatniaStrone() {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    auto* lista = okno->findChild<QComboBox*>("PoleZwijane");
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 7);
    lista->setCurrentIndex(2);
    QTest::mouseClick(okno->przyciskDalej(), Qt::LeftButton);
  }
  Program p;
  std::unique_ptr<DolaczFormularz> k;
  std::unique_ptr<OknoKreatora> okno;
};

TEST(OknoKreatora, DolaczanieZListy) {
  test::AplikacjaTestowa();
  DolaczanieWOknie d;
  d.naOstatniaStrone();
  Program& p = d.p;
  OknoKreatora& okno = *d.okno;
  EXPECT_TRUE(okno.przyciskWstecz()->isEnabled());
  EXPECT_EQ(okno.przyciskDalej()->text(), "Zakończ");
  EXPECT_FALSE(p.zestaw->lPit38[1]) << "added on Zakończ only";
  QTest::mouseClick(okno.przyciskDalej(), Qt::LeftButton);
  EXPECT_TRUE(p.zestaw->lPit38[1]);
  EXPECT_EQ(p.wywolania.back(), "PIT38");
}

// "Anuluj" on the last page: the window closes and the set keeps what it held.
TEST(OknoKreatora, AnulujNaOstatniejStronieNicNieDolacza) {
  test::AplikacjaTestowa();
  DolaczanieWOknie d;
  d.naOstatniaStrone();
  ASSERT_EQ(d.okno->przyciskDalej()->text(), "Zakończ");
  for (auto* b : d.okno->findChildren<QPushButton*>())
    if (b->text() == "Anuluj") QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_TRUE(d.k->zamkniety());
  EXPECT_FALSE(d.p.zestaw->lPit38[1]);
  EXPECT_TRUE(d.p.wywolania.empty());
}

}  // namespace
}  // namespace qv
