// The choice windows under the offscreen platform: what the sales-document chooser lists and
// shows, how its keys and buttons choose once or close, and the goods choice handing the
// chosen row's warehouse and record to the goods list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "lib/basics/ZmienneHosta.h"
#include "lib/sales/HostSprzedazy.h"
#include "lib/sales/WyszukajDokumentMagazynowy.h"
#include "lib/okno/OknaWyboru.h"
#include "platform/core/StanPubliczny.h"
#include "tests/lib/sales/WierszeTabel.h"

namespace vivevodo {
namespace {

using namespace qv::testy;
using testy::TabelaZWierszy;
using qv::Wartosc;

// Gives each test fresh public state, an OBROTYD table with five documents and its own
// QApplication. The application is a member, so it exists before SetUp and is destroyed after
// TearDown; widgets must be gone or closed by then.
class OknaWyboruTest : public FirmaTestowa {
 protected:
  void SetUp() override {
    FirmaTestowa::SetUp();
    qv::ResetujStanPubliczny();
    // Records are numbered from 1 in this order, and the tests rely on it. With the chooser's
    // initial filter only records 1 (ALFA) and 4 (BETA) are listed: record 2 has another symbol,
    // record 3 an empty FAKTURA, and record 5 a symbol with an apostrophe in it.
    TabelaZWierszy(rok() / "OBROTYD.dbf",
                   {C("SYMBOL", 3), C("FAKTURA", 20), C("NAZWA_SKR", 15), D("DATA_DOK"), D("DATA_FAKT"),
                    C("NIP_KOD", 2), C("NIP", 13), N("WARTOSC_D", 14, 2), N("WARTOSC_F", 14, 2), C("WALUTA", 3),
                    C("KSEF_REF", 40), C("KSEF_TYP", 3), L("ZALACZNIK"), N("ROK", 4), N("MIESIAC", 2), N("NUMER", 6)},
                   {{{"SYMBOL", Wartosc("FA ")}, {"FAKTURA", Wartosc("1/2025")}, {"NAZWA_SKR", Wartosc("ALFA")},
                     {"NIP_KOD", Wartosc("PL")}, {"NIP", Wartosc("5260250274")}, {"WARTOSC_D", Wartosc(100)},
                     {"WARTOSC_F", Wartosc(123)}, {"WALUTA", Wartosc("PLN")}, {"DATA_DOK", Wartosc(qv::Data::utworz(2025, 3, 4))},
                     {"KSEF_REF", Wartosc("KSEF-1")}, {"ZALACZNIK", Wartosc(true)}},
                    {{"SYMBOL", Wartosc("PZ ")}, {"FAKTURA", Wartosc("7/2025")}, {"NAZWA_SKR", Wartosc("DOSTAWCA")}},
                    {{"SYMBOL", Wartosc("WZ ")}, {"FAKTURA", Wartosc("")}, {"NAZWA_SKR", Wartosc("BEZ NUMERU")}},
                    {{"SYMBOL", Wartosc("WZ ")}, {"FAKTURA", Wartosc("2/2025")}, {"NAZWA_SKR", Wartosc("BETA")},
                     {"ZALACZNIK", Wartosc(true)}, {"ROK", Wartosc(2025)}, {"MIESIAC", Wartosc(3)}, {"NUMER", Wartosc(4)}},
                    {{"SYMBOL", Wartosc("FA'")}, {"FAKTURA", Wartosc("9/2025")}}});
  }
  // Windows are closed and their events handled first, while the application, the public state and
  // the tables they show still exist.
  void TearDown() override {
    QApplication::closeAllWindows();
    QApplication::processEvents();
    qv::ResetujStanPubliczny();
    FirmaTestowa::TearDown();
  }
  // Reads column 2, the contractor, top to bottom, so comparing the result checks both which
  // documents are listed and their order.
  static std::vector<std::string> kontrahenci(QTableWidget* t) {
    std::vector<std::string> k;
    for (int r = 0; r < t->rowCount(); ++r) k.push_back(t->item(r, 2)->text().toStdString());
    return k;
  }
  static std::vector<std::string> naglowki(QTableWidget* t) {
    std::vector<std::string> n;
    for (int c = 0; c < t->columnCount(); ++c) n.push_back(t->horizontalHeaderItem(c)->text().toStdString());
    return n;
  }
  // QApplication keeps using argc and argv for its whole life, so these members are declared
  // before app_: they are constructed earlier and destroyed later. Moving app_ above them would
  // break that.
  int argc_ = 1;
  char nazwa_[5] = "test";
  char* argv_[2] = {nazwa_, nullptr};
  QApplication app_{argc_, argv_};
};

TEST_F(OknaWyboruTest, ListsSalesDocumentsWithANumber) {
  auto* okno = WybierzDokumentSprzedazy([] {});
  EXPECT_EQ(okno->windowTitle().toStdString(), "Wybierz dokument sprzedaży");
  QTableWidget* t = okno->przegladarka();
  EXPECT_EQ(kontrahenci(t), (std::vector<std::string>{"ALFA", "BETA"}));
  EXPECT_EQ(naglowki(t), (std::vector<std::string>{"", "Data\ndokumentu", "Kontrahent", "NIP", "Numer faktury/\nparagonu",
                                                   "Data faktury/\nparagonu", "Wartość\nnetto", "Wartość\nbrutto",
                                                   "Waluta"}));
  // The NIP column is hidden but still filled, with NIP_KOD and NIP joined, and it still counts in
  // the column indexes used below.
  EXPECT_TRUE(t->isColumnHidden(3));
  EXPECT_EQ(t->item(0, 3)->text().toStdString(), "PL5260250274");
  EXPECT_EQ(t->item(0, 1)->text().toStdString(), "04.03.2025");
  EXPECT_EQ(t->item(0, 7)->text().toStdString(), "123.00");
  // The first column shows each document's icon: a KSeF number with an attachment, an attachment alone.
  auto ikona = [t](int r) { return static_cast<IkonaDokumentu>(t->item(r, 0)->data(Qt::UserRole).toInt()); };
  EXPECT_EQ(ikona(0), IkonaDokumentu::KsefSpinacz);
  EXPECT_EQ(ikona(1), IkonaDokumentu::Spinacz);
  EXPECT_FALSE(t->item(0, 0)->icon().isNull());
  okno->close();

  // No VAT payer: one value column, the net value.
  HostSprzed().CzyWVAT = false;
  // The window is opened anew after the flag changes. Nine columns become eight, and index 6, the
  // net value in both layouts, is now headed without the net mark.
  okno = WybierzDokumentSprzedazy([] {});
  t = okno->przegladarka();
  EXPECT_EQ(t->columnCount(), 8);
  EXPECT_EQ(t->horizontalHeaderItem(6)->text().toStdString(), "Wartość");
  EXPECT_EQ(t->item(0, 6)->text().toStdString(), "100.00");
  // The symbols are values the predicate compares with, whatever characters they hold.
  okno->wybor().ustawFiltr({});
  // An empty filter lifts the restriction on symbols only: records 2 and 5 appear, while record 3
  // stays out because it has no invoice number.
  EXPECT_EQ(okno->wybor().rekordy(), (std::vector<int>{1, 2, 4, 5}));
  // The symbol is given with its trailing space, as the three-character field stores it.
  okno->wybor().ustawFiltr({"PZ "});
  EXPECT_EQ(okno->wybor().rekordy(), (std::vector<int>{2}));
  okno->close();
}

// Runs the five ways of leaving the window through the same steps; the first three must call the
// callback exactly once, the last two not at all.
TEST_F(OknaWyboruTest, EnterARowOrWybierzChooseOnceEscOrAnulujChooseNothing) {
  const std::string sposoby[] = {"enter", "wiersz", "wybierz", "esc", "anuluj"};
  for (const std::string& sposob : sposoby) {
    std::vector<std::string> wybrane;
    // The window may be deleted when it closes, and QPointer then turns null instead of dangling.
    // The callback reads the field from the current record, so it also shows that the chosen
    // document is current when the callback runs.
    QPointer<OknoWyboruDokumentuSprzedazy> okno = WybierzDokumentSprzedazy([&] {
      wybrane.push_back(qv::POLE("NAZWA_SKR")->jakoTekst());
    });
    QTableWidget* t = okno->przegladarka();
    // The second row is selected so that a choice that ignored the selection would return ALFA and
    // fail.
    t->selectRow(1);
    if (sposob == "enter") {
      QTest::keyClick(okno.data(), Qt::Key_Return);
    } else if (sposob == "wiersz") {
      // The signal is emitted directly, because what activates a cell, a double click or a key,
      // depends on the platform.
      emit t->cellActivated(1, 1);
    } else if (sposob == "esc") {
      QTest::keyClick(okno.data(), Qt::Key_Escape);
    } else {
      okno->findChild<QPushButton*>(QString::fromStdString(sposob))->click();
    }
    QApplication::processEvents();
    // processEvents alone does not carry out deleteLater outside a running event loop, so the
    // deferred deletions are sent explicitly before the window is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull() || !okno->isVisible()) << sposob;
    const bool wybiera = sposob == "enter" || sposob == "wiersz" || sposob == "wybierz";
    // The text comes padded to the field's 15 characters: BETA and 11 spaces. Comparing whole
    // vectors also catches a callback that ran twice.
    EXPECT_EQ(wybrane, wybiera ? std::vector<std::string>{"BETA           "} : std::vector<std::string>{}) << sposob;
  }
}

TEST_F(OknaWyboruTest, TheGoodsChoiceShowsTheChosenRowInItsWarehouse) {
  // Both goods share the index A and differ in warehouse, so only the record number tells them
  // apart.
  TabelaZWierszy(rok() / "TOWAR.dbf", {C("MAGAZYN", 3), C("INDEX", 25), C("NAZWA", 40)},
                 {{{"MAGAZYN", Wartosc("M1 ")}, {"INDEX", Wartosc("A")}, {"NAZWA", Wartosc("Towar A")}},
                  {{"MAGAZYN", Wartosc("M2 ")}, {"INDEX", Wartosc("A")}, {"NAZWA", Wartosc("Usługa A")}}});
  // The descriptions carry stray spaces on purpose: the host must receive the name trimmed on both
  // sides.
  TabelaZWierszy(rok() / "MAGAZYN.dbf", {C("MAGAZYN", 3), C("OPIS", 30), N("TYP", 1)},
                 {{{"MAGAZYN", Wartosc("M1 ")}, {"OPIS", Wartosc(" Główny ")}, {"TYP", Wartosc(1)}},
                  {{"MAGAZYN", Wartosc("M2 ")}, {"OPIS", Wartosc("  Usługi")}, {"TYP", Wartosc(2)}}});
  HostSprzedazy& h = HostSprzed();
  // Starting in M1 makes the choice of record 2 a change of warehouse, which is what sets the name
  // and type and refreshes the window once.
  h.cDomyslnyMagazyn = "M1 ";
  std::vector<int> pokazane;
  int odswiezen = 0;
  h.pokazKartotekeTowarow = [&](int r) { pokazane.push_back(r); };
  h.aktualizujOkno = [&] { ++odswiezen; };
  QPointer<OknoWyboruZListy> okno = WybierzTowar({{"TOWAR", 1}, {"TOWAR", 2}});
  EXPECT_EQ(okno->windowTitle().toStdString(), "Wybierz towar lub usługę");
  QTableWidget* t = okno->przegladarka();
  ASSERT_EQ(t->rowCount(), 2);
  EXPECT_EQ(t->item(1, 2)->text().toStdString(), "Usługa A");
  t->selectRow(1);
  okno->findChild<QPushButton*>("ok")->click();
  EXPECT_EQ(pokazane, std::vector<int>{2});
  EXPECT_EQ(h.cDomyslnyMagazyn, "M2 ");
  EXPECT_EQ(h.cDomyslnyMagazynNazwa, "Usługi");
  EXPECT_EQ(h.nDomyslnyMagazynTyp, 2);
  EXPECT_EQ(odswiezen, 1);
  // Goods of the current warehouse leave the host's warehouse and window alone.
  WyszukajTowar::pokaz("M2 ", {"TOWAR", 2});
  EXPECT_EQ(odswiezen, 1);
  // An unknown warehouse changes nothing, and the list still opens.
  WyszukajTowar::pokaz("ZZZ", {"TOWAR", 1});
  EXPECT_EQ(h.cDomyslnyMagazyn, "M2 ");
  // One entry for each opening of the list: the click on ok, the call within the current
  // warehouse, and the call with the unknown one.
  EXPECT_EQ(pokazane, (std::vector<int>{2, 2, 1}));
  // Anuluj shows nothing.
  okno = WybierzTowar({{"TOWAR", 1}});
  okno->findChild<QPushButton*>("anuluj")->click();
  EXPECT_EQ(pokazane.size(), 3u);
}

TEST_F(OknaWyboruTest, TheWarehouseDocumentChoiceShowsTheChosenRowNotTheFirst) {
  std::vector<int> pokazane;
  Host().Przegladarki["PlanFaktur"] = [&](int r) { pokazane.push_back(r); };
  TabelaZWierszy(rok() / "DZIENNIK.dbf", {N("ROK", 4), C("NUMER_DOK", 20)},
                 {{{"ROK", Wartosc(2025)}, {"NUMER_DOK", Wartosc("2/2025")}}});
  // Two documents carry the number: one by its invoice number, one as a warehouse number.
  TabelaZWierszy(rok() / "OBROTYD.dbf", {N("ROK", 4), C("SYMBOL", 3), N("MIESIAC", 2), N("NUMER", 6),
                                         C("FAKTURA", 20), C("NAZWA_SKR", 15), D("DATA_FAKT"), N("WARTOSC_F", 14, 2)},
                 {{{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("FA ")}, {"NUMER", Wartosc(2)}, {"FAKTURA", Wartosc("2/2025")},
                   {"NAZWA_SKR", Wartosc("ALFA")}, {"DATA_FAKT", Wartosc(qv::Data::utworz(2025, 3, 4))},
                   {"WARTOSC_F", Wartosc(123)}},
                  {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("WZ ")}, {"NUMER", Wartosc(2)}, {"FAKTURA", Wartosc("2/2025")},
                   {"NAZWA_SKR", Wartosc("BETA")}}});
  // Cancelling goes first because pokazane is shared by both passes: it must still be empty after
  // anuluj, and hold just record 2 after ok.
  for (bool anuluj : {true, false}) {
    ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
    WyszukajDokumentMagazynowy finder;
    // The result is true as soon as a choice is offered; nothing has been shown at this point.
    EXPECT_TRUE(finder.wyszukaj());
    OknoWyboruZListy* okno = nullptr;
    // The finder does not hand back the window it opens, so it is looked up among the visible
    // top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* o = dynamic_cast<OknoWyboruZListy*>(w); o && o->isVisible()) okno = o;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle().toStdString(), "Wybierz dokument magazynowy");
    QTableWidget* t = okno->przegladarka();
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->item(0, 1)->text().toStdString(), "FA 2/2025");
    EXPECT_EQ(t->item(1, 1)->text().toStdString(), "WZ 2/2025");
    EXPECT_EQ(t->item(0, 3)->text().toStdString(), "04.03.2025");
    EXPECT_EQ(t->item(0, 4)->text().toStdString(), "123.00");
    // Row 1 is record 2 of OBROTYD; showing the first match instead would record 1.
    t->selectRow(1);
    okno->findChild<QPushButton*>(anuluj ? "anuluj" : "ok")->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pokazane, anuluj ? std::vector<int>{} : std::vector<int>{2});
  }
}

}  // namespace
}  // namespace vivevodo
