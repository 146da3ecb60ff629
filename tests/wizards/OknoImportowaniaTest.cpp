// The import wizards through their windows, offscreen, as the ribbon's "Importuj" starts them:
// the choice page, then the accounting product's wizard from the program file to the end page
// into PIT-28, or the persons and children of another saved set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "InstalacjaZQ.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVZestawFormularzy.h"
#include "tests/wizards/AplikacjaTestowa.h"
#include "wizards/okno/KreatoryProgramu.h"
#include "wizards/okno/OknoKreatora.h"

namespace qv {
namespace {

QWidget* Okno() { return QApplication::activeModalWidget(); }
void Dalej() { Okno()->findChild<QPushButton*>("Dalej")->click(); }
// Runs `f` once a modal window other than `poprzednie` is up (the click that opens it may still
// be delivering its events when a timer comes due).
void PoOknie(QWidget* poprzednie, std::function<void()> f) {
  QTimer::singleShot(10, [poprzednie, f] {
    if (Okno() && Okno() != poprzednie && Okno()->isVisible())
      f();
    else
      PoOknie(poprzednie, f);
  });
}
bool Napis(const char* tekst) {
  for (auto* l : Okno()->findChildren<QLabel*>())
    if (l->text() == QString::fromUtf8(tekst)) return true;
  return false;
}

class OknoImportowaniaTest : public test::InstalacjaZQ {
 protected:
  void SetUp() override {
    test::AplikacjaTestowa();
    InstalacjaZQ::SetUp();
    o.kreatory.petlaModalna = [](Kreator& k) { PetlaModalnaKreatora(k); };
  }
  // The choice page answered; `dalej` drives the wizard that takes its place.
  void Wybierz(const char* przycisk, std::function<void()> dalej) {
    QTimer::singleShot(0, [this, przycisk, dalej] {
      ASSERT_NE(dynamic_cast<OknoKreatora*>(Okno()), nullptr);
      ASSERT_TRUE(Napis("Wybierz, co chcesz zaimportować:"));
      Okno()->findChild<QRadioButton*>(przycisk)->click();
      PoOknie(Okno(), [this, dalej] {
        dalej();
        przeszedl = true;
        // A step that failed leaves its window up: closed, so the test ends instead of waiting.
        for (int i = 0; i < 3 && Okno(); ++i) Okno()->close();
      });
      Dalej();
    });
    UruchomImportowanieWybor(o);
  }
  bool przeszedl = false;
};

TEST_F(OknoImportowaniaTest, RyczaltDoPit28) {
  Zestaw(1);
  Utworz();
  Firma("Alfa", {}, {Wspolnik("Kowal", "Adam")});
  Firma("Beta");
  Wybierz("Tak", [this] {
    auto* plik = Okno()->findChild<QLineEdit*>("PoleWyboruPliku");
    ASSERT_NE(plik, nullptr);
    ASSERT_NE(Okno()->findChild<QPushButton*>("Przegladaj"), nullptr);
    plik->setText(QString::fromStdString(PlikProgramu()));
    Dalej();
    auto* firmy = Okno()->findChild<QComboBox*>("PoleZwijane");
    ASSERT_NE(firmy, nullptr);
    ASSERT_EQ(firmy->count(), 2);
    firmy->setCurrentIndex(1);
    Dalej();
    ASSERT_TRUE(Napis("Proszę wybrać sposób zaimportowania składek na ZUS i ubezpieczenie zdrowotne"));
    EXPECT_EQ(Okno()->findChild<QComboBox*>("PoleZwijane")->currentText(), "Nadpisz");
    Dalej();
    ASSERT_TRUE(Napis("Proszę wybrać sposób zaimportowania zaliczek"));
    Dalej();
    ASSERT_TRUE(Napis("Po naciśnięciu przycisku „Zakończ” dane zostaną zaimportowane do formularza PIT-28 podatnika."));
    EXPECT_EQ(Okno()->findChild<QPushButton*>("Dalej")->text(), "Zakończ");
    EXPECT_FALSE(Napis("Sprawdź w szczególności pole 34 w formularzu PIT/B."));
    EXPECT_NE(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak") << "nothing imported before Zakończ";
    // The last page's lines show whole in the window.
    for (auto* l : Okno()->findChildren<QLabel*>())
      if (l->isVisible() && !l->wordWrap()) {
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
      }
    Dalej();
  });
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(Okno(), nullptr);
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Nazwisko), "Nowak") << "Beta's partner";
  EXPECT_EQ(Pit28().WNOgr(34), Liczba::z("10000"));
  EXPECT_EQ(Pit28().WNOgr(239), Liczba::z("1700"));
  EXPECT_EQ(Pit28().WNOgr(240), Liczba::z("600"));
  EXPECT_EQ(zdarzenia.back(), "uruchom PIT28 0");
}

// The program file typed and one company: the pages up to the contributions' mode.
void DoSposobow(const std::string& plik) {
  Okno()->findChild<QLineEdit*>("PoleWyboruPliku")->setText(QString::fromStdString(plik));
  Dalej();
}

// A joint return, the book imported for the spouse: the person page, then PIT-36 with the
// spouse's PIT/B, the joint return's line and the PIT/B hint; PIT-36 opens for person 0.
TEST_F(OknoImportowaniaTest, KsiegaMalzonkaDoWspolnegoPit36) {
  Zestaw(2);
  z->lPit28[1] = false;
  z->lPit36[1] = true;
  Utworz();
  FirmaKsiegowa("Alfa");
  Wybierz("Tak", [this] {
    DoSposobow(PlikProgramu());
    ASSERT_TRUE(Napis("Dla kogo zaimportować dane?"));
    Okno()->findChild<QRadioButton*>("Nie")->click();
    Dalej();
    Dalej();
    Dalej();
    ASSERT_TRUE(Napis("Po naciśnięciu przycisku „Zakończ” dane zostaną zaimportowane do formularza PIT-36 i do danych "
                      "osobowych małżonka."));
    ASSERT_TRUE(Napis("Sprawdź w szczególności pole 34 w formularzu PIT/B."));
    Dalej();
  });
  ASSERT_TRUE(przeszedl);
  FormularzDane* b = z->ZnajdzFormularz(2, std::string("PITB"), 1, std::string("PIT36"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->WNOgr(7), Liczba::z("10000"));
  EXPECT_EQ(b->WNOgr(8), Liczba::z("1000"));
  EXPECT_EQ(z->DaneOsobowe(2, DanaOsoby::Nazwisko), "Nowak");
  EXPECT_EQ(zdarzenia.back(), "uruchom PIT36 0");
}

// A partnership's partner on the lump sum: PIT-28/B filled and opened at the end.
TEST_F(OknoImportowaniaTest, WspolnikSpolkiDoPit28B) {
  Zestaw(1);
  Utworz();
  Firma("Alfa", {{"FORMA", Wartosc("SC")}, {"NIP", Wartosc("7771234567")}});
  Wybierz("Tak", [this] {
    DoSposobow(PlikProgramu());
    Dalej();
    Dalej();
    ASSERT_TRUE(Napis("Po naciśnięciu przycisku „Zakończ” dane zostaną zaimportowane do formularza PIT-28 podatnika."));
    Dalej();
  });
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(Pit28B(1).Pole(8, 1), "7771234567");
  EXPECT_EQ(Pit28B(1).WNOgrSub(30, 1), Liczba::z("20000")) << "3 %";
  EXPECT_EQ(zdarzenia.back(), "uruchom PIT28B 0 0");
}

TEST_F(OknoImportowaniaTest, OsobyZInnegoZestawu) {
  Zestaw(2);
  Utworz();
  WierszDziecka dziecko;
  dziecko.imie = "Ola";
  z->aDzieci = {dziecko, dziecko};
  const auto plik = tmp.sciezka() / "inny.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, vivevodo::QVZestawFormularzy{}, z->Eksportuj()));
  NoweZestawienie();
  Zestaw(1);
  z->DaneOsobowe(1, DanaOsoby::Imie) = "Piotr";
  Wybierz("Nie", [&] {
    Okno()->findChild<QLineEdit*>("PoleWyboruPliku")->setText(QString::fromStdString(plik.string()));
    Dalej();
    auto* sposob = Okno()->findChild<QComboBox*>("PoleZwijane");
    ASSERT_NE(sposob, nullptr);
    ASSERT_EQ(sposob->count(), 2);
    EXPECT_EQ(sposob->itemText(1).toStdString(), "Zaimportuj małżonka jako podatnika");
    sposob->setCurrentIndex(1);
    Dalej();
    ASSERT_TRUE(Napis("Znaleziono informacje dotyczące dzieci."));
    Okno()->findChild<QRadioButton*>("Tak")->click();
    Dalej();
    ASSERT_TRUE(Napis("Po naciśnięciu przycisku \u201eZakończ\u201d zostaną zaimportowane dane osobowe i lista dzieci."));
    EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Imie), "Piotr") << "nothing imported before \u201eZakończ\u201d";
    Dalej();
  });
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(Okno(), nullptr);
  EXPECT_EQ(z->DaneOsobowe(1, DanaOsoby::Imie), "Anna");
  EXPECT_EQ(z->aDzieci.size(), 2u);
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"formularz aktualny"}));
}

}  // namespace
}  // namespace qv
