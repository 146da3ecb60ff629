// Every wizard window as a user sees it on a 1024×768 screen, offscreen: the window fits the
// screen, nothing in it needs scrolling sideways (nor the edit windows at all), every label,
// switch and button shows its whole text, every table heading its whole title, and the last
// column of a table (the row's button) stands inside the table.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "forms/set/FormularzZestawienie.h"
#include "tests/wizards/AplikacjaTestowa.h"
#include "tests/wizards/ZestawZPit37.h"
#include "wizards/KreatorPit11.h"
#include "wizards/OknoNowegoZestawu.h"
#include "wizards/KreatorDzieci.h"
#include "wizards/KreatorOPP.h"
#include "wizards/KreatorDS.h"
#include "wizards/KreatorUS.h"
#include "wizards/QVProstaPrzegladarka.h"
#include "wizards/PrzegladarkaDzieci.h"
#include "wizards/PrzegladarkaPit11.h"
#include "wizards/okno/OknoKreatora.h"
#include "wizards/okno/SiatkaQt.h"
#include "wizards/okno/WidokPomocnikaQt.h"

namespace qv {
namespace {

QString BezSkrotu(QString t) { return t.remove('&'); }

void SprawdzCzytelnosc(QWidget& okno, const std::string& nazwa) {
  SCOPED_TRACE(nazwa);
  if (!okno.isVisible()) okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  QApplication::processEvents();
  EXPECT_LE(okno.width(), kNajwiekszeOkno.width());
  EXPECT_LE(okno.height(), kNajwiekszeOkno.height());
  for (auto* l : okno.findChildren<QLabel*>()) {
    if (!l->isVisible() || l->text().isEmpty()) continue;
    // A wrapped line has the height its lines need at its width; any other its whole width.
    if (l->wordWrap())
      EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
    else
      EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(BezSkrotu(l->text()))) << l->text().toStdString();
  }
  for (auto* b : okno.findChildren<QAbstractButton*>()) {
    if (!b->isVisible() || b->text().isEmpty()) continue;
    // Switches carry their indicator beside the text: their size hint holds both.
    const int potrzeba = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)
                             ? b->sizeHint().width()
                             : b->fontMetrics().horizontalAdvance(BezSkrotu(b->text()));
    EXPECT_GE(b->width(), potrzeba) << b->text().toStdString();
  }
  for (auto* a : okno.findChildren<QAbstractScrollArea*>()) {
    if (!a->isVisible()) continue;
    EXPECT_FALSE(a->horizontalScrollBar()->isVisible())
        << a->objectName().toStdString() << " viewport " << a->viewport()->width() << " window " << okno.width();
    // A last page's list of changed values scrolls by design, in the wizard's own size (its
    // lines reach their end: the filing-mode wizard's window test reads them).
    if (qobject_cast<QScrollArea*>(a) && a->objectName() != "LiniePrzewijane") {
      EXPECT_FALSE(a->verticalScrollBar()->isVisible())
          << "content " << qobject_cast<QScrollArea*>(a)->widget()->sizeHint().height() << " in " << a->height()
          << " window " << okno.height();
    }
  }
  for (auto* t : okno.findChildren<QTableView*>()) {
    if (!t->isVisible() || !t->model()) continue;
    QHeaderView* h = t->horizontalHeader();
    const int kolumn = t->model()->columnCount();
    for (int c = 0; c < kolumn && h->isVisible(); ++c) {
      const QString tytul = t->model()->headerData(c, Qt::Horizontal).toString();
      EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(tytul)) << tytul.toStdString();
    }
    // What a cell holds shows whole (a PESEL, a date).
    for (int r = 0; r < t->model()->rowCount(); ++r)
      for (int c = 0; c < kolumn; ++c) {
        const QString tekst = t->model()->index(r, c).data().toString();
        if (tekst.isEmpty() || t->indexWidget(t->model()->index(r, c))) continue;
        EXPECT_GE(h->sectionSize(c), t->fontMetrics().horizontalAdvance(tekst) + 8) << tekst.toStdString();
      }
    if (kolumn > 0) {
      EXPECT_LE(h->sectionViewportPosition(kolumn - 1) + h->sectionSize(kolumn - 1), t->viewport()->width())
          << "the last column stands inside the table";
    }
  }
}

using test::ZestawZPit37;

TEST(OknaKreatorowCzytelne, KazdeOknoPokazujeCalaTresc) {
  test::AplikacjaTestowa();
  ZestawZPit37 zz;
  OtoczenieKreatorow o;
  o.aktywneZestawienie = [&] { return &zz.z; };
  o.opublikujZestawienie = [](std::shared_ptr<FormularzZestawienie>) {};
  o.formularzNaEkranie = [] { return nullptr; };
  o.oddajFocus = [] {};
  o.widokPomocnika = [](Kreator&) { return std::make_shared<WidokPomocnikaQt>(); };

  {
    OknoNowegoZestawu k(o);
    OknoKreatora okno(k);
    SprawdzCzytelnosc(okno, "nowy zestaw: pierwsza strona");
  }
  {
    KreatorPit11 k(o);
    ASSERT_TRUE(k.otwarty());
    OknoKreatora okno(k);
    SprawdzCzytelnosc(okno, "PIT-11: liczba formularzy");
    k.liczba()->ustawDana(2);
    ASSERT_TRUE(k.Dalej());
    SprawdzCzytelnosc(okno, "PIT-11: formularze");
  }
  {
    // The slips' windows, a new slip each.
    Wartosc pit11 = Wartosc::tablica({});
    auto w11 = PrzegladarkaPit11Zrodla("Formularz PIT-11", pit11);
    OknoEdycjiQt okno11(*w11);
    SprawdzCzytelnosc(okno11, "okno PIT-11");
    Wartosc pit40 = Wartosc::tablica({});
    auto w40 = PrzegladarkaPit40A11AZrodla("Formularz", pit40);
    OknoEdycjiQt okno40(*w40);
    SprawdzCzytelnosc(okno40, "okno PIT-40A/11A");
  }
  {
    // The children's table and a child's months and limits.
    auto siatka = std::make_shared<PrzegladarkaDzieci>(std::vector<DzieckoKreatora>{}, &zz.z);
    siatka->ustawIlosc(2);
    // A whole PESEL and a date, as typed.
    siatka->wpisano(1, 4, "15242012345");
    siatka->wpisanoDate(1, 5, Data::utworz(2015, 4, 20));
    SiatkaQt widok(siatka);
    widok.resize(widok.sizeHint());
    SprawdzCzytelnosc(widok, "dzieci: tabela");
    auto odliczenia = PrzegladarkaDzieciOdliczenia(siatka->wiersze(), 1, &zz.z);
    {
      OknoEdycjiQt okno(*odliczenia);
      SprawdzCzytelnosc(okno, "dzieci: odliczenia");
    }
    // Its longest notes, the income above the limit, the rule and whom it concerns with the
    // limit held against the incomes the set holds, in the three lines the window keeps for
    // it, and the months the birth date rules out (all but January, the child having turned 25
    // then) in the two lines after them.
    std::vector<OknoEdycjiKreatora::Element*> puste;
    for (auto& e : odliczenia->elementy())
      if (e.rodzaj == OknoEdycjiKreatora::Rodzaj::Napis && e.tekst.empty()) puste.push_back(&e);
    ASSERT_EQ(puste.size(), 5u);
    puste[3]->tekst =
        "Data urodzenia wyklucza zaznaczone miesiące (po miesiącu ukończenia 25 lat, bez orzeczenia o "
        "niepełnosprawności), które nie są liczone:";
    puste[4]->tekst = "luty, marzec, kwiecień, maj, czerwiec, lipiec, sierpień, wrzesień, październik, listopad, grudzień.";
    puste[0]->tekst =
        "Wasz łączny dochód pomniejszony o składki na ubezpieczenia społeczne wynosi 1 234 567 890,00 zł i przekracza "
        "112 000 zł, więc";
    puste[1]->tekst =
        "odliczenie na dziecko bez orzeczenia nie przysługuje, gdy w żadnym miesiącu nie wychowywano dwojga dzieci:";
    puste[2]->tekst =
        "Dotyczy podatnika i małżonka. Limit porównano z dochodami zeznań zestawienia, bez zeznania małżonka.";
    OknoEdycjiQt okno(*odliczenia);
    SprawdzCzytelnosc(okno, "dzieci: odliczenia z uwagą o limicie");
  }
  {
    // The list of public-benefit organisations, the set's one return chosen already.
    KreatorOPP k(o);
    ASSERT_TRUE(k.otwarty());
    ASSERT_EQ(k.oKrok().id(), "WyborOPP");
    OknoKreatora okno(k);
    SprawdzCzytelnosc(okno, "OPP: lista organizacji");
  }
  {
    // The children wizard's last page for one child, with the income above its limit.
    zz.z.ZnajdzFormularz(1, std::string("PIT37"))->P(87, Liczba::z("168773.50"));
    KreatorDzieci k(o);
    ASSERT_TRUE(k.otwarty());
    OknoKreatora okno(k);
    k.liczba()->ustawDana(1);
    ASSERT_TRUE(k.Dalej());
    ASSERT_TRUE(k.Dalej());
    ASSERT_EQ(k.oKrok().id(), "Koniec");
    const auto& linie = k.oKrok().linie();
    // The note is one sentence on one line, which the window wraps.
    ASSERT_NE(std::find_if(linie.begin(), linie.end(),
                           [](const std::string& l) {
                             return l.find(", więc odliczenie z tytułu wychowywania jednego dziecka nie przysługuje i "
                                           "wynosi 0 zł.") != std::string::npos;
                           }),
              linie.end());
    SprawdzCzytelnosc(okno, "dzieci: ostatnia strona");
  }
}

// The office, 1.5 % and branch wizards keep the width they open with on their last page, whose
// lines name long values ("Urząd Skarbowy: … → …"), and after "< Wstecz": "Dalej" stays under
// the pointer from page to page. The lines wrap instead, and show whole.
TEST(OknaKreatorowCzytelne, OstatniaStronaNiePoszerzaOkna) {
  test::AplikacjaTestowa();
  ZestawZPit37 zz;
  zz.z.UstawSklada(1);
  zz.z.DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) = "PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE";
  // A PIT/DS row on screen for the branch wizard: the branch in field 9, the size in 10.
  zz.z.aFormularzDane.push_back(std::make_unique<FormularzDane>(&zz.z, 1, "PITDS", 1, std::string("PIT37")));
  FormularzDane* ds = zz.z.aFormularzDane.back().get();
  ds->UstalLiczbePol(24);
  for (int r = 1; r <= 3; ++r) {
    ds->DodajPole(9, 1, 10 + r);
    ds->DodajPole(10, 1, 20 + r);
  }
  ds->TSub(9, 1, "02");
  ds->TSub(10, 1, "150");
  FormularzDane* naEkranie = nullptr;
  OtoczenieKreatorow o;
  o.aktywneZestawienie = [&] { return &zz.z; };
  o.opublikujZestawienie = [](std::shared_ptr<FormularzZestawienie>) {};
  o.formularzNaEkranie = [&] { return naEkranie; };
  o.oddajFocus = [] {};
  o.odswiezFormularz = [] {};
  struct Przypadek {
    const char* nazwa;
    std::function<std::unique_ptr<KreatorF>()> zrob;
    std::function<QVProstaPrzegladarka*(KreatorF&)> lista;
    int wiersz;  // the row marked before "Dalej"
  };
  const std::vector<Przypadek> przypadki = {
      {"urząd skarbowy", [&] { return std::make_unique<KreatorUS>(o); },
       [](KreatorF& k) { return static_cast<KreatorUS&>(k).przegladarka(); }, 378},
      {"1,5%", [&] { return std::make_unique<KreatorOPP>(o); },
       [](KreatorF& k) { return static_cast<KreatorOPP&>(k).przegladarka(); }, 2},
      {"dział specjalny",
       [&] {
         naEkranie = ds;
         return std::make_unique<KreatorDS>(o, 1, 11);
       },
       [](KreatorF& k) { return static_cast<KreatorDS&>(k).przegladarka(); }, 30},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    std::unique_ptr<KreatorF> k = p.zrob();
    ASSERT_TRUE(k->otwarty());
    OknoKreatora okno(*k);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QVProstaPrzegladarka* lista = p.lista(*k);
    ASSERT_NE(lista, nullptr);
    lista->idzDo(p.wiersz);
    QApplication::processEvents();
    const int szerokosc = okno.width();
    const QPoint dalej = okno.przyciskDalej()->mapTo(&okno, QPoint(0, 0));
    ASSERT_TRUE(k->Dalej());
    ASSERT_TRUE(k->oKrok().koniec());
    QApplication::processEvents();
    EXPECT_EQ(okno.width(), szerokosc);
    EXPECT_EQ(okno.przyciskDalej()->mapTo(&okno, QPoint(0, 0)).x(), dalej.x());
    // Every line of the last page shows whole, wrapped in the height it needs.
    SprawdzCzytelnosc(okno, std::string(p.nazwa) + ": ostatnia strona");
    ASSERT_TRUE(k->Wstecz());
    QApplication::processEvents();
    EXPECT_EQ(okno.width(), szerokosc);
    EXPECT_EQ(okno.przyciskDalej()->mapTo(&okno, QPoint(0, 0)).x(), dalej.x());
    naEkranie = nullptr;
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The new-set wizard's questions, page by page in its window: each sentence stands whole in one
// paragraph (a sentence broken over two would read as two), and no question page grows the
// window past the wizard's own size.
TEST(OknaKreatorowCzytelne, PytaniaNowegoZestawuWCalychZdaniach) {
  test::AplikacjaTestowa();
  OtoczenieKreatorow o;
  o.aktywneZestawienie = []() -> FormularzZestawienie* { return nullptr; };
  o.opublikujZestawienie = [](std::shared_ptr<FormularzZestawienie>) {};
  o.widokPomocnika = [](Kreator&) { return std::make_shared<WidokPomocnikaQt>(); };
  OknoNowegoZestawu k(o);
  OknoKreatora okno(k);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  const QSize wlasny(k.currentSize().szerokosc, k.currentSize().wysokosc);
  const auto strona = [&](const char* id, const std::vector<std::string>& zdania) {
    SCOPED_TRACE(id);
    QApplication::processEvents();
    ASSERT_EQ(k.oKrok().id(), id);
    EXPECT_EQ(okno.size(), wlasny);
    QStringList akapity;
    for (auto* l : okno.findChildren<QLabel*>())
      if (l->isVisible() && !l->text().isEmpty()) akapity << l->text();
    for (const std::string& z : zdania) EXPECT_TRUE(akapity.contains(QString::fromStdString(z))) << z;
    SprawdzCzytelnosc(okno, id);
  };
  strona("PojedycznejOsoby", {"Czy zeznanie roczne będzie przeznaczone dla małżeństwa (które złoży je wspólnie bądź "
                              "indywidualnie) czy dla jednej osoby?"});
  k.oKrok().Odpowiedz(false);
  ASSERT_TRUE(k.Dalej());
  strona("Wspolnie", {"Czy rozliczacie się wspólnie z małżonkiem, czy indywidualnie?"});
  k.oKrok().Odpowiedz(true);
  ASSERT_TRUE(k.Dalej());
  strona("WspolnieJak", {"Czy rozliczacie się wspólnie z małżonkiem zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 "
                         "ustawy, czy też w sposób przewidziany dla wdów i wdowców?"});
  ASSERT_TRUE(k.Wstecz());
  ASSERT_TRUE(k.Wstecz());
  k.oKrok().Odpowiedz(true);
  ASSERT_TRUE(k.Dalej());
  strona("SamotnieDziecko", {"Czy samotnie wychowujesz dzieci i masz zamiar rozliczać się w sposób przewidziany dla "
                             "osób samotnie wychowujących dzieci?",
                             "Jeżeli nie masz miejsca zamieszkania na terytorium Rzeczpospolitej Polskiej, zwróć uwagę "
                             "na art. 6 ust. 4a ustawy."});
}

}  // namespace
}  // namespace qv
