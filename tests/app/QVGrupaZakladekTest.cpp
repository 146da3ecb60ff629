/*
 * Drives a tab-group bar through its public calls and button clicks, and checks page selection,
 * strip layout, button states and shared form state. The fixture gives each test an 800 by 600
 * parent and a new bar. Tests open pages with formularz, mostly call dostosuj before checking
 * geometry, and read the strip through the static kontrolki. Stub pages and sliders record what
 * the bar passes them.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "SrodowiskoOkna.h"

using namespace qv;

namespace {

struct Grupa : SrodowiskoOkna {
  std::unique_ptr<QWidget> obszarWlasny;
  std::shared_ptr<QVGrupaZakladek> bar;
  void SetUp() override {
    SrodowiskoOkna::SetUp();
    obszarWlasny = std::make_unique<QWidget>();
    QWidget& obszar = *obszarWlasny;
    obszar.resize(800, 600);
    // Qt reports a child as visible only while its ancestors are shown, so the isVisible checks
    // need this.
    obszar.show();
    bar = std::make_shared<QVGrupaZakladek>(nullptr, &obszar, QPoint(0, 0), QPoint(0, 0));
    Stan().formularz.ZFormularz = bar;
  }
  // The bar was built on a raw pointer to the parent widget, so its pages and this reference go
  // before the widget does.
  void TearDown() override {
    bar->usunWszystkie();
    bar.reset();
    obszarWlasny.reset();
    SrodowiskoOkna::TearDown();
  }
  QVGrupaZakladek::Kontrolki& k() { return QVGrupaZakladek::kontrolki(); }
  // Enabled flags in button order: 0 and 1 page back, 2 and 3 page forward, 4 to 7 serve
  // attachments.
  std::vector<bool> stany() {
    std::vector<bool> w;
    for (auto* b : k().aPrzycisk) w.push_back(b->isEnabled());
    return w;
  }
};

struct Strona : StronaWGrupie {
  int nr = 0, nrmin = 0, nrmax = 0;
  void ustawNumery(int n, int a, int b) override {
    nr = n;
    nrmin = a;
    nrmax = b;
  }
  int X() const override { return 15; }
  int Y() const override { return 200; }
  int wY() const override { return 2950; }
};

// The position starts at -1, so a slider that was never set differs from one set to 0.
struct Suwak : SuwakObszaruFormularza {
  int p = -1;
  int pozycja() const override { return p; }
  bool ustawPozycje(int n) override {
    p = n;
    return true;
  }
  int rozmiarSuwaka() const override { return 600; }
  void przewin(int) override {}
};

}  // namespace

TEST_F(Grupa, PiecStronPoOtwarciuIOstatnia) {
  bar->formularz("PIT-37", 5);
  bar->dostosuj();
  EXPECT_EQ(k().oFormularz->text(), "PIT-37");
  EXPECT_EQ(bar->Zakladka().size(), 5u);
  EXPECT_EQ(Stan().formularz.Filosc, 5);
  EXPECT_EQ(Stan().formularz.F.size(), 5u);
  EXPECT_EQ(Stan().formularz.FormSzary, (KolorRGB{217, 217, 217}));
  EXPECT_EQ(Stan().formularz.FormCiemny, (KolorRGB{191, 191, 191}));
  EXPECT_EQ(bar->NumerWybranejZakladki(), 1);
  EXPECT_TRUE(bar->Wybrana()->isVisible());
  EXPECT_EQ(k().oStrona->text(), "1/5");
  EXPECT_TRUE(k().oPanelStrona->isVisible());
  EXPECT_EQ(stany(), (std::vector<bool>{false, false, true, true, true, true, true, true}));

  bar->ostatnia();
  EXPECT_EQ(bar->NumerWybranejZakladki(), 5);
  EXPECT_EQ(k().oStrona->text(), "5/5");
  EXPECT_EQ(stany(), (std::vector<bool>{true, true, false, false, true, true, true, true}));
  EXPECT_FALSE(bar->Zakladka()[0]->isVisible());
  // The page buttons on the strip drive this bar.
  QTest::mouseClick(k().aPrzycisk[0], Qt::LeftButton);
  EXPECT_EQ(bar->NumerWybranejZakladki(), 1);
  QTest::mouseClick(k().aPrzycisk[2], Qt::LeftButton);
  EXPECT_EQ(k().oStrona->text(), "2/5");
  // At the ends the paging methods do nothing.
  bar->pierwsza().poprzednia().poprzednia();
  EXPECT_EQ(bar->NumerWybranejZakladki(), 1);
}

TEST_F(Grupa, UkladPaskaIKontenerow) {
  bar->formularz("PIT-37", 2);
  bar->dostosuj();
  const int pasek = 30 + 1;
  EXPECT_EQ(k().oPasekGorny->geometry(), QRect(0, 0, 800, pasek));
  EXPECT_EQ(bar->RealSize(), QSize(800, 600 - pasek));
  // Hidden pages get the same rectangle as the shown one: 600 - 31 leaves 569 pixels under the
  // strip.
  for (auto* z : bar->Zakladka()) EXPECT_EQ(z->geometry(), QRect(0, pasek, 800, 600 - pasek));
  EXPECT_EQ(k().oPanelFormularz->x(), 10);
  EXPECT_EQ(k().oPanelStrona->x(), 225);
  obszarWlasny->resize(1000, 700);
  bar->dostosuj();
  EXPECT_EQ(k().oPasekGorny->width(), 1000);
  EXPECT_EQ(bar->Zakladka()[1]->geometry(), QRect(0, pasek, 1000, 700 - pasek));
}

TEST_F(Grupa, OtwartyFormularzPrzykrywaPustyObszarOkna) {
  auto o = okno();
  QWidget* obszar = o->drawingArea();
  auto b = std::make_shared<QVGrupaZakladek>(o.get(), obszar);
  b->formularz("PIT-37", 2);
  b->dostosuj();
  QPoint srodek = obszar->rect().center();
  // childAt may return a widget nested inside the page, so a descendant counts as covering the
  // area too. A null result fails.
  EXPECT_TRUE(b->Wybrana()->isAncestorOf(obszar->childAt(srodek)) || obszar->childAt(srodek) == b->Wybrana());
  b->usunWszystkie();
  QApplication::processEvents(QEventLoop::AllEvents);
  // processEvents leaves deferred deletions queued; without this call a widget released by
  // deleteLater could still be found by childAt.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(obszar->childAt(srodek), static_cast<QWidget*>(o->pustyObszar));
}

TEST_F(Grupa, JednaStronaBezPaneluStron) {
  bar->formularz("PIT/B", 1);
  bar->dostosuj();
  EXPECT_FALSE(k().oPanelStrona->isVisible());
  bar->nastepna().ostatnia();
  EXPECT_EQ(bar->NumerWybranejZakladki(), 1);
  bar->usunWszystkie();
  EXPECT_TRUE(bar->Zakladka().empty());
  EXPECT_EQ(bar->Wybrana(), nullptr);
  // The number stays 1 with no pages left, so only the null Wybrana or the empty list shows that
  // nothing is open.
  EXPECT_EQ(bar->NumerWybranejZakladki(), 1);
  EXPECT_FALSE(k().oPasekGorny->isVisible());
  bar->nastepna().poprzednia().pierwsza().ostatnia();
  EXPECT_EQ(bar->NumerWybranejZakladki(), 1);
}

TEST_F(Grupa, UstawAktywnaNaPokazanejNicNieZmienia) {
  bar->formularz("PIT-37", 3);
  int fokus = 0;
  bar->Wybrana()->naFocus = [&] { ++fokus; };
  k().aPrzycisk[0]->enable();  // out of step on purpose: no update may follow
  bar->ustawAktywna(bar->Wybrana());
  EXPECT_EQ(fokus, 0);
  // On page 1 a refresh would disable this button, so finding it still enabled shows that none
  // ran.
  EXPECT_TRUE(k().aPrzycisk[0]->isEnabled());
}

TEST_F(Grupa, PanelZalacznikow) {
  // nr counts from zero while the text counts from one, so nr 1 of 3 reads "2/3". Attaching is off
  // once ile reaches maks, as in the 99 of 99 row.
  struct P {
    int nr, ile, maks;
    const char* tekst;
    std::vector<bool> stany;  // previous, next, attach new, detach
  };
  const P przypadki[] = {
      {0, 1, 99, "1/1", {false, false, true, false}},
      {1, 3, 99, "2/3", {true, true, true, true}},
      {2, 3, 99, "3/3", {true, false, true, true}},
      {98, 99, 99, "99/99", {true, false, false, true}},
  };
  bar->formularz("PIT/O", 2);
  for (const auto& p : przypadki) {
    int ile = 0;
    // The weights 1, 10 and 100 make the sum tell which callbacks ran: "3/3" gives 101, "99/99"
    // gives 1. The bar is reused, so each call must replace the previous callbacks.
    bar->deklaracja(p.nr, p.ile, [&] { ile += 1; }, [&] { ile += 10; }, [&] { ile += 100; }, p.maks);
    EXPECT_EQ(k().oDeklaracja->text(), p.tekst);
    std::vector<bool> s{k().aPrzycisk[4]->isEnabled(), k().aPrzycisk[5]->isEnabled(), k().aPrzycisk[6]->isEnabled(),
                        k().aPrzycisk[7]->isEnabled()};
    EXPECT_EQ(s, p.stany) << p.tekst;
    // Disabled buttons are pressed as well, and the expected sum requires that they do nothing.
    for (int i : {4, 5, 6}) k().aPrzycisk[static_cast<std::size_t>(i)]->klik();
    EXPECT_EQ(ile, (p.stany[0] ? 1 : 0) + (p.stany[1] ? 10 : 0) + (p.stany[2] ? 100 : 0)) << p.tekst;
  }
  EXPECT_TRUE(k().oPanelDeklaracja->isVisible());
  // With the attachment panel the page panel moves right past it.
  bar->dostosuj();
  EXPECT_EQ(k().oPanelDeklaracja->x(), 225);
  EXPECT_EQ(k().oPanelStrona->x(), 225 + 230 + 15);
  // Saves a picture of the strip only when the environment variable is set; no check depends on
  // it.
  if (const char* zrzut = std::getenv("QV_ZRZUT_PASKA")) obszarWlasny->grab(QRect(0, 0, 800, 40)).save(zrzut);
  // Detach asks the composition dialog through its hook.
  int odlaczenia = 0;
  Stan().punkty.OdlaczFormularz = [&] { ++odlaczenia; };
  k().aPrzycisk[7]->klik();
  EXPECT_EQ(odlaczenia, 1);

  // A new bar after usunWszystkie: the page panel sits right after the form panel again.
  bar->usunWszystkie();
  // The new bar is built before the assignment releases the old one, so both exist for a moment.
  bar = std::make_shared<QVGrupaZakladek>(nullptr, obszarWlasny.get());
  bar->formularz("PIT-37", 5);
  bar->dostosuj();
  EXPECT_FALSE(k().oPanelDeklaracja->isVisible());
  EXPECT_EQ(k().oPanelStrona->x(), 225);
}

TEST_F(Grupa, UtworzonoNumerujeStronyIUstawiaSuwaki) {
  auto h = std::make_shared<Suwak>(), v = std::make_shared<Suwak>();
  Stan().formularz.oScrH = h;
  Stan().formularz.oScrV = v;
  bar->formularz("PIT-37", 2);
  auto s1 = std::make_shared<Strona>(), s2 = std::make_shared<Strona>();
  // Set after formularz, which itself sizes F to the page count, and before utworzono, which
  // numbers the pages held here.
  Stan().formularz.F = {s1, s2};
  bar->utworzono();
  EXPECT_EQ(s1->nr, 1);
  EXPECT_EQ(s2->nr, 2);
  EXPECT_EQ(s2->nrmin, 1);
  EXPECT_EQ(s2->nrmax, 2);
  EXPECT_EQ(h->p, 15);
  // The vertical position is wY less Y less the slider size, 2150 here, while the horizontal one
  // equals X.
  EXPECT_EQ(v->p, 2950 - 200 - 600);
}
