// The firm's registers: texts and tests of register values, the register list, and on screen
// the register field and the register dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "lib/accounting/DurazodKsiegowe.h"
#include "lib/accounting/Ewidencje.h"
#include "lib/okno/PoleNumeruEwidencji.h"
#include "tests/lib/accounting/FiksturaKsiegowa.h"

namespace vivevodo::testy {
namespace {

using qv::Wartosc;
using E = Ewidencje;

// Tests here build real widgets, so the fixture owns a QApplication besides the register table.
// The application is a member, hence it exists before SetUp runs and outlives the widgets local to
// a test.
class EwidencjeTest : public FirmaKsiegowa {
 protected:
  void SetUp() override {
    FirmaKsiegowa::SetUp();
    auto wiersz = [](int n, const char* opis, bool domyslna) {
      return Wiersz{{"NR_EWID", Wartosc(n)}, {"OPIS", Wartosc(opis)}, {"DOMYSLNA", Wartosc(domyslna)}};
    };
    // The rows are out of numeric order, one description has spaces around it, and two rows are
    // marked as default. Sorting, trimming and the choice between defaults therefore all show in
    // the results.
    Tabela(katalog_ / "EWID.dbf", {N("NR_EWID", 3), C("OPIS", 30), L("DOMYSLNA")},
           {wiersz(5, " Sklep ", true), wiersz(2, "Hurt", false), wiersz(3, "Serwis", true)});
  }
  // QApplication keeps a reference to argc and uses argv for its whole life. Members are built in
  // declaration order and destroyed in reverse, so argc_, nazwa_ and argv_ must stay declared
  // above app_.
  int argc_ = 1;
  char nazwa_[5] = "test";
  char* argv_[2] = {nazwa_, nullptr};
  QApplication app_{argc_, argv_};
};

TEST_F(EwidencjeTest, TekstyITestyWartosci) {
  // The state says register 2 is the working one, with a text that differs from the table's
  // "Hurt". Getting "2 - Zapamiętany" below proves that the remembered text was used, while 5 is
  // looked up in the table.
  E::stan().NumerEwidencji = 2;
  E::stan().OpisEwidencji = " Zapamiętany ";
  // Three kinds of value run through these tests: nullopt stands for all registers, 0 for no
  // register, and a positive number for one register, whether or not the table holds it.
  EXPECT_EQ("<Wszystkie ewidencje>", E::PelenNumer(std::nullopt));
  EXPECT_EQ("<Brak ewidencji>", E::PelenNumer(0));
  EXPECT_EQ("2 - Zapamiętany", E::PelenNumer(2)) << "the working register is not read again";
  EXPECT_EQ("5 - Sklep", E::PelenNumer(5));
  EXPECT_EQ("7 - <Nieznana ewidencja>", E::PelenNumer(7));
  EXPECT_EQ("000", E::KrotkiNumer(0));
  EXPECT_EQ("007", E::KrotkiNumer(7));
  EXPECT_EQ("", E::KrotkiNumer(std::nullopt));
  // Without an argument the working register 2 comes back; a negative number is turned into 0.
  EXPECT_EQ(2, E::FaktycznyNumerEwidencji());
  EXPECT_EQ(0, E::FaktycznyNumerEwidencji(-3));
  EXPECT_EQ(3, E::DomyslnaEwidencja()) << "the lower of two defaults";
  struct Przypadek {
    WartoscEwidencji w, d;
    bool zgodna;
  };
  // A first value of nullopt agrees with register 4, but 0 is a value of its own: it agrees with 0
  // and not with 5, nor does 5 agree with 0.
  for (auto [w, d, z] : {Przypadek{std::nullopt, 4, true}, {0, 0, true}, {0, 5, false}, {5, 5, true}, {5, 0, false}})
    EXPECT_EQ(z, E::CzyZgadzaSieEwidencja(w, d));

  // With registers switched off, 0 gives an empty short number instead of "000", and the list
  // shrinks to one entry with a joint text, although both special entries were asked for and the
  // table still has rows.
  E::stan().EwidencjeAktywne = false;
  EXPECT_EQ("", E::KrotkiNumer(0));
  const std::vector<WpisEwidencji> wylaczone = {{0, std::nullopt, false, "<Brak ewidencji/Wszystkie ewidencje>"}};
  EXPECT_EQ(wylaczone, E::OdczytajEwidencje(true, true));
}

TEST_F(EwidencjeTest, ListaIPoleNumeru) {
  auto lista = E::OdczytajEwidencje(true, true);
  // Two special entries come first, then the three table rows by number: 2 stands at index 2
  // although the table begins with 5. With false as the first argument, three entries remain.
  ASSERT_EQ(5u, lista.size());
  EXPECT_EQ("<Brak ewidencji>", lista[0].opis);
  EXPECT_EQ("<Wszystkie ewidencje>", lista[1].opis);
  EXPECT_EQ(2, lista[2].numer);
  EXPECT_EQ(3u, E::OdczytajEwidencje(false, true).size());

  PoleNumeruEwidencji robocze;
  // By default the field offers "no register" and the three registers, so register 5 is the last
  // item, index 3.
  ASSERT_EQ(4, robocze.count());
  EXPECT_EQ(QString("5 - Sklep"), robocze.itemText(3));
  // An untouched field returns 0, not nullopt; value_or(-1) is there to tell the two apart.
  EXPECT_EQ(0, robocze.pobierzDana().value_or(-1)) << "nothing selected";
  EXPECT_EQ("", robocze.opis());
  // This field has no entry for all registers, so setting nullopt clears the selection to index
  // -1, while 0 selects the first entry.
  robocze.ustawDana(std::nullopt);
  EXPECT_EQ(-1, robocze.currentIndex());
  robocze.ustawDana(0);
  EXPECT_EQ(0, robocze.currentIndex());

  // With true as the second argument the field also offers all registers. The same selection then
  // reads as nullopt through pobierzDana and as 0 through pobierzNumerEwidencji.
  PoleNumeruEwidencji pokazywane(nullptr, true);
  pokazywane.ustawDana(std::nullopt);
  EXPECT_EQ(QString("<Wszystkie ewidencje>"), pokazywane.currentText());
  EXPECT_FALSE(pokazywane.pobierzDana().has_value());
  EXPECT_EQ(0, pokazywane.pobierzNumerEwidencji());
}

TEST_F(EwidencjeTest, OknoZmianyEwidencji) {
  int odswiezenia = 0;
  Host().GOknoAktualizuj = [&] { ++odswiezenia; };
  E::stan().NumerEwidencji = 0;
  // The call below returns only after the dialog is closed, so the answer must be queued first. A
  // zero timer fires once an event loop runs, here the dialog's own, and then finds the dialog by
  // its object name.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->objectName() == "ZmienEwidencje" && d->isVisible()) {
        d->findChild<PoleNumeruEwidencji*>("pole")->ustawDana(std::nullopt);
        d->findChild<QPushButton*>("ok")->click();
      }
  });
  E::ZmienPokazywana();
  // Choosing all registers changes what is shown, not where work is booked: the working number
  // stays 0, the shown one becomes nullopt, and the host's refresh callback runs once.
  EXPECT_EQ(0, E::stan().NumerEwidencji);
  EXPECT_FALSE(E::stan().PokazNumerEwidencji.has_value());
  EXPECT_EQ("<Wszystkie ewidencje>", E::stan().OpisEwidencji);
  EXPECT_EQ(1, odswiezenia);

  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->objectName() == "ZmienEwidencje" && d->isVisible()) {
        d->findChild<PoleNumeruEwidencji*>("pole")->ustawDana(5);
        d->findChild<QPushButton*>("ok")->click();
      }
  });
  E::Zmien();
  // Zmien sets both numbers, the working and the shown one, to the chosen register.
  EXPECT_EQ(5, E::stan().NumerEwidencji);
  EXPECT_EQ(5, E::stan().PokazNumerEwidencji.value_or(-1));

  // Registers switched off: the question instead of the dialog.
  E::stan().EwidencjeAktywne = false;
  E::Zmien();
  ASSERT_EQ(1u, komunikaty_->wpisy().size());
  EXPECT_EQ(qv::KomunikatyNagrywane::Rodzaj::Pytanie, komunikaty_->wpisy()[0].rodzaj);
}

TEST_F(EwidencjeTest, OknoPotwierdzeniaDokumentowMagazynowych) {
  // Three rows carry the invoice F/1 under two symbols and the fourth carries F/2, so the window
  // must list exactly three.
  Tabela(rok() / "OBROTYD.dbf",
         {N("ROK", 4), C("SYMBOL", 3), N("MIESIAC", 2), N("NUMER", 6), C("NAZWA_SKR", 15), D("DATA_FAKT"), D("DATA_DOK"),
          N("WARTOSC_F", 14, 2), N("STAN", 1), C("FAKTURA", 20)},
         {{{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("WZ")}, {"NUMER", Wartosc(1)}, {"STAN", Wartosc(1)}, {"FAKTURA", Wartosc("F/1")}},
          {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("WZ")}, {"NUMER", Wartosc(2)}, {"STAN", Wartosc(1)}, {"FAKTURA", Wartosc("F/1")}},
          {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("PZ")}, {"NUMER", Wartosc(3)}, {"STAN", Wartosc(1)}, {"FAKTURA", Wartosc("F/1")}},
          {{"ROK", Wartosc(2025)}, {"SYMBOL", Wartosc("WZ")}, {"NUMER", Wartosc(4)}, {"STAN", Wartosc(1)}, {"FAKTURA", Wartosc("F/2")}}});
  std::vector<qv::OpisPola> ksiega = {N("ROK", 4), C("NAZWA_SKR", 15), C("NUMER_DOK", 20), D("DATA"), L("STORNO"),
                                      N("WARTOSC_Z", 14, 2), N("ROZL_TYP", 1), N("BRUTTO", 14, 2)};
  Tabela(rok() / "ZAPLATK.dbf", {N("ROK", 4), C("NAZWA_SKR", 15), C("NUMER_DOK", 20), D("DATA_DOK"), D("DATA"), N("KWOTA", 14, 2)}, {});
  Tabela(rok() / "WPISY.dbf", ksiega, {});
  // The deletion works through these host callbacks. Entering the network section has to return
  // true, or the document would not be deleted.
  Host().SekcjaSieciowaWejdz = [](std::string_view) { return true; };
  Host().SekcjaSieciowaOpusc = [](std::string_view) {};
  Host().EdycjaWpisuUsunZalaczniki = [] {};
  Host().PortalApiUsunDokument = [] {};
  Host().NumerDowoduWewnetrznegoParsuj = [](std::string_view) { return std::nullopt; };
  // Anuluj, the title bar's X (the window's close) and OK; the X counts as Anuluj.
  for (const char* przycisk : {"anuluj", "", "ok"}) {
    // The ledger is rebuilt in each round because the deletion removed its row. The warehouse
    // table is not: the two cancelled rounds leave it unchanged, so "ok" must come last to still
    // find three documents.
    Tabela(rok() / "DZIENNIK.dbf", ksiega,
           {{{"ROK", Wartosc(2025)}, {"NAZWA_SKR", Wartosc("ABC")}, {"NUMER_DOK", Wartosc("F/1")}, {"DATA", Wartosc(Dn(2025, 3, 1))}}});
    ASSERT_GT(qv::OTWORZZBIOR("DZIENNIK"), 0);
    ASSERT_TRUE(DurazodKsiegowe::usunDokumentKsiegowy());
    // The caller's tables are closed while the window is still open, so its OK button has to work
    // without them.
    qv::ZAMKNIJWSZYSTKIE();
    QDialog* okno = nullptr;
    // A window closed in an earlier round may still exist as an object; the visibility test picks
    // the one opened in this round.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "PotwierdzenieMagazynu" && w->isVisible()) okno = qobject_cast<QDialog*>(w);
    ASSERT_NE(nullptr, okno) << "the window stays open after the deletion returned";
    // The three warehouse documents of the invoice F/1, numbered by the warehouse class.
    auto* siatka = okno->findChild<QTableWidget*>("dokumenty");
    ASSERT_EQ(3, siatka->rowCount());
    EXPECT_EQ("WZ 1/2025", siatka->item(0, 0)->text().toStdString());
    EXPECT_EQ("PZ 3/2025", siatka->item(2, 0)->text().toStdString());
    // The empty name stands for closing the window without a button.
    if (*przycisk)
      okno->findChild<QPushButton*>(przycisk)->click();
    else
      okno->close();
    // Lets events queued by the click or the close be handled before the next round looks for its
    // window.
    QApplication::processEvents();
  }
  // One message per round: the two cancelled ones report that nothing was marked, the confirmed
  // one counts all three documents.
  ASSERT_EQ(3u, komunikaty_->wpisy().size());
  for (int i : {0, 1})
    EXPECT_EQ("Dokument księgowy został usunięty. Żaden dokument magazynowy nie został oznaczony jako niezaksięgowany.",
              komunikaty_->wpisy()[i].tekst);
  EXPECT_EQ("Dokument księgowy został usunięty.\r\nZostały oznaczone jako niezaksięgowane 3 dokumenty magazynowe.",
            komunikaty_->wpisy()[2].tekst);
}

}  // namespace
}  // namespace vivevodo::testy
