#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <sstream>

#include "edecl/wysylka/okno/OknoKluczaPodpisu.h"
#include "edecl/wysylka/okno/PlanEDeklaracjiOkno.h"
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

// The key choice: a card or token with its module and labels, remembered without the PIN
// beside the other options; the password and the PIN are masked.
TEST_F(Okno, WyborKluczaKartyZapamietanyBezPinu) {
  const std::filesystem::path opcje = folder_ / "Opcje.ini";
  std::ofstream(opcje) << "[Opcje]\ndarkMode=1\n";
  {
    OknoKluczaPodpisu o(opcje);
    EXPECT_TRUE(o.rodzajPlik()->isChecked());
    EXPECT_EQ(o.poleHasla()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(o.polePinu()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(o.poleModulu()->isEnabled());
    o.rodzajToken()->setChecked(true);
    EXPECT_TRUE(o.poleModulu()->isEnabled());
    EXPECT_FALSE(o.polePliku()->isEnabled());
    o.poleModulu()->setText("/usr/lib/softhsm/libsofthsm2.so");
    o.poleTokenu()->setText(" Karta testowa ");
    o.poleEtykietyKlucza()->setText("podpis");
    o.polePinu()->setText("4321");
    o.przyciskPodpisz()->click();
    auto k = o.klucz();
    ASSERT_TRUE(k && k->token);
    EXPECT_EQ(k->token->modul, "/usr/lib/softhsm/libsofthsm2.so");
    EXPECT_EQ(k->token->token, "Karta testowa");
    EXPECT_EQ(k->token->etykieta, "podpis");
    EXPECT_EQ(k->token->pin, "4321");
    EXPECT_TRUE(o.polePinu()->text().isEmpty());
    EXPECT_FALSE(o.klucz());
  }
  std::stringstream plik;
  plik << std::ifstream(opcje).rdbuf();
  EXPECT_EQ(plik.str().find("4321"), std::string::npos) << plik.str();
  EXPECT_NE(plik.str().find("darkMode=1"), std::string::npos) << plik.str();

  OknoKluczaPodpisu o(opcje);
  EXPECT_TRUE(o.rodzajToken()->isChecked());
  EXPECT_EQ(o.poleModulu()->text(), "/usr/lib/softhsm/libsofthsm2.so");
  EXPECT_EQ(o.poleTokenu()->text(), "Karta testowa");
  EXPECT_TRUE(o.polePinu()->text().isEmpty());
  o.rodzajPlik()->setChecked(true);
  o.polePliku()->setText("/dom/podpis.p12");
  o.poleHasla()->setText("haslo");
  o.przyciskPodpisz()->click();
  auto k = o.klucz();
  ASSERT_TRUE(k);
  EXPECT_FALSE(k->token);
  EXPECT_EQ(k->plikPkcs12, "/dom/podpis.p12");
  EXPECT_EQ(k->haslo, "haslo");
}

}  // namespace
}  // namespace qv
