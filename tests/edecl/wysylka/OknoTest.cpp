#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "edecl/wysylka/PlanEDeklaracjiOkno.h"
#include "edecl/wysylka/StanWysylki.h"
#include "tests/edecl/wysylka/Pomocnicze.h"

namespace qv {
namespace {

class Okno : public test::WysylkaTestBaza {
 protected:
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nazwa[] = "test";
    static char* argv[] = {nazwa, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
};

TEST_F(Okno, ListaIPrzyciskIdaZaStanemRekordu) {
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  PlanEDeklaracjiOkno okno(z, {}, nullptr);
  okno.show();
  ASSERT_EQ(okno.lista()->count(), 2);
  EXPECT_EQ(okno.lista()->currentRow(), 0);
  EXPECT_EQ(okno.przyciskWielofunkcyjny()->text(), "Podpisz i wyślij");

  struct Przypadek {
    int stan;
    const char* przycisk;
    const char* wiersz;
  };
  for (const auto& p : {Przypadek{1, "Wyślij", "(podpisana) Pit-38"}, Przypadek{2, "Potwierdź", "(wysłana, jeszcze nie zatwierdzona) Pit-38"},
                        Przypadek{3, "Stan wysyłki", "(błąd w przetwarzaniu) Pit-38"}, Przypadek{5, "Stan wysyłki", "(wysłana zewnętrznie) Pit-38"}}) {
    z->lista[1]->oWysylka->nStatus = p.stan;
    okno.lista()->setCurrentRow(1);
    okno.uaktualnijListe();
    EXPECT_EQ(okno.lista()->currentRow(), 1);
    EXPECT_EQ(okno.przyciskWielofunkcyjny()->text().toStdString(), p.przycisk);
    EXPECT_EQ(okno.lista()->item(1)->text().toStdString().rfind(p.wiersz, 0), 0u) << okno.lista()->item(1)->text().toStdString();
  }
  // A list that lost its marked row marks the first one.
  z->lista.pop_back();
  okno.uaktualnijListe();
  EXPECT_EQ(okno.lista()->currentRow(), 0);

  // The sending window shows the record.
  auto& r = *z->lista[0]->oWysylka;
  r.nStatus = 4;
  r.cPV_RefID = " ref1 ";
  r.nPV_Status = 200;
  r.cPV_Opis = "Przyjęto";
  auto* w = okno.OknoWysylki();
  EXPECT_EQ(w->poleStatusu()->text().toStdString(), "Potwierdzona");
  EXPECT_EQ(w->poleOpisu()->toPlainText().toStdString(), "Przyjęto");
  w->close();
}

}  // namespace
}  // namespace qv
