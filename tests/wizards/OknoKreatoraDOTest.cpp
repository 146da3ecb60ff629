// The personal data wizard through its window, offscreen: a PESEL typed fills the birth date,
// the province list follows the country, the spouse's address entries are greyed out while the
// copy switch is on, and Finish writes both persons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"
#include "tests/wizards/AplikacjaTestowa.h"
#include "wizards/okno/KreatoryProgramu.h"
#include "wizards/okno/OknoKreatora.h"

namespace qv {
namespace {

TEST(OknoKreatoraDO, DaneObuOsob) {
  test::AplikacjaTestowa();
  FormularzZestawienie z;
  z.UstawSklada(2);
  OtoczenieKreatorow o = test::OtoczenieOknaKreatora(z);
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    auto* pesel = okno->findChild<QLineEdit*>("PESEL");
    auto* data = okno->findChild<QLineEdit*>("Data urodzenia");
    auto* woj = okno->findChild<QComboBox*>("Województwo");
    ASSERT_TRUE(pesel && data && woj);
    EXPECT_EQ(woj->count(), 16);
    QTest::keyClicks(pesel, "85030712345");
    EXPECT_EQ(data->text().toStdString(), "07.03.1985");
    QTest::keyClicks(okno->findChild<QLineEdit*>("Imię"), "Jan");
    emit okno->findChild<QLineEdit*>("Imię")->editingFinished();
    QTest::keyClicks(okno->findChild<QLineEdit*>("Nazwisko"), "Nowak");
    emit okno->findChild<QLineEdit*>("Nazwisko")->editingFinished();
    auto* kraj = okno->findChild<QLineEdit*>("Kraj");
    kraj->selectAll();
    QTest::keyClicks(kraj, "Czechy");
    EXPECT_EQ(woj->count(), 0);
    emit kraj->editingFinished();
    auto* miejscowosc = okno->findChild<QLineEdit*>("Miejscowość");
    QTest::keyClicks(miejscowosc, "Praga");
    emit miejscowosc->editingFinished();
    QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);
    // The spouse's page: the same (empty) stored address, so copied and greyed out.
    auto* kopiuj = okno->findChild<QCheckBox*>("kopiuj dane adresowe Podatnika");
    ASSERT_NE(kopiuj, nullptr);
    EXPECT_TRUE(kopiuj->isChecked());
    EXPECT_FALSE(okno->findChild<QLineEdit*>("Miejscowość")->isEnabled());
    // Greyed, they show the taxpayer's address that will be copied.
    EXPECT_EQ(okno->findChild<QLineEdit*>("Miejscowość")->text().toStdString(), "Praga");
    EXPECT_EQ(okno->findChild<QLineEdit*>("Kraj")->text().toStdString(), "Czechy");
    // The identifier is still missing: "Dalej" is greyed and the page says what it waits for.
    auto* czeka = dynamic_cast<OknoKreatora*>(okno)->dalejCzeka();
    EXPECT_FALSE(okno->findChild<QPushButton*>("Dalej")->isEnabled());
    EXPECT_TRUE(czeka->isVisible());
    EXPECT_EQ(czeka->text().toStdString(), "Aby przejść dalej, proszę wpisać NIP lub PESEL.");
    QTest::keyClicks(okno->findChild<QLineEdit*>("Imię"), "Anna");
    emit okno->findChild<QLineEdit*>("Imię")->editingFinished();
    QTest::keyClicks(okno->findChild<QLineEdit*>("Nazwisko"), "Nowak");
    emit okno->findChild<QLineEdit*>("Nazwisko")->editingFinished();
    QTest::keyClicks(okno->findChild<QLineEdit*>("PESEL"), "87010112345");
    emit okno->findChild<QLineEdit*>("PESEL")->editingFinished();
    EXPECT_FALSE(czeka->isVisible());
    QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);
    QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);
    przeszedl = true;
  });
  UruchomKreatorDO(o);
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::Imie), "JAN");
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::DataUrodzenia), "07031985");
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::Kraj), "CZECHY");
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::Imie), "ANNA");
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::Miejscowosc), "PRAGA");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}


// Enter in the voivodeship box moves to the next field and finishes nothing; the voivodeship is
// picked from its list (no "MAOPOLSKIE" is kept); "Dalej" goes on only once the page is whole.
TEST(OknoKreatoraDO, EnterPrzechodziDalejAStronaMusiBycPelna) {
  test::AplikacjaTestowa();
  FormularzZestawienie z;
  z.UstawSklada(1);
  OtoczenieKreatorow o = test::OtoczenieOknaKreatora(z);
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    auto* woj = okno->findChild<QComboBox*>("Województwo");
    auto* dalej = okno->findChild<QPushButton*>("Dalej");
    ASSERT_TRUE(woj && dalej);
    EXPECT_FALSE(woj->isEditable());  // picked from the list
    woj->setFocus();
    woj->setCurrentIndex(woj->findText("małopolskie"));
    QTest::keyClick(woj, Qt::Key_Return);
    EXPECT_EQ(QApplication::activeModalWidget(), okno);  // not finished
    EXPECT_EQ(okno->focusWidget(), okno->findChild<QLineEdit*>("Powiat"));
    EXPECT_FALSE(dalej->isEnabled());
    QTest::mouseClick(dalej, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), okno);
    const auto wpisz = [&](const char* pole, const char* tekst) {
      auto* l = okno->findChild<QLineEdit*>(pole);
      ASSERT_NE(l, nullptr) << pole;
      l->setFocus();
      l->setText(QString::fromUtf8(tekst));  // QTest types ASCII only
      QTest::keyClick(l, Qt::Key_Return);
    };
    for (const auto& [pole, tekst] : {std::pair{"NIP", "5260250274"}, {"Imię", "Jan"}, {"Nazwisko", "Nowak"},
                                      {"Powiat", "Kraków"}, {"Gmina", "Kraków"}, {"Nr domu", "5"},
                                      {"Miejscowość", "Kraków"}, {"Kod pocztowy", "30-001"}})
      wpisz(pole, tekst);
    EXPECT_EQ(QApplication::activeModalWidget(), okno);
    EXPECT_TRUE(dalej->isEnabled());
    QTest::mouseClick(dalej, Qt::LeftButton);
    QTest::mouseClick(okno->findChild<QPushButton*>("Dalej"), Qt::LeftButton);  // "Zakończ"
    przeszedl = true;
  });
  UruchomKreatorDO(o);
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::Wojewodztwo), "MAŁOPOLSKIE");
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::Powiat), "KRAKÓW");
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::KodPocztowy), "30-001");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A whole person as a set holds them: the PESEL, birth date and first name given, the surname
// and a Polish address.
void Osoba(FormularzZestawienie& z, int osoba, const char* pesel, const char* data, const char* imie) {
  z.DaneOsobowe(osoba, DanaOsoby::PESEL) = pesel;
  z.DaneOsobowe(osoba, DanaOsoby::DataUrodzenia) = data;
  z.DaneOsobowe(osoba, DanaOsoby::Imie) = imie;
  z.DaneOsobowe(osoba, DanaOsoby::Nazwisko) = "NOWAK";
  z.DaneOsobowe(osoba, DanaOsoby::Kraj) = "POLSKA";
  z.DaneOsobowe(osoba, DanaOsoby::Wojewodztwo) = "MAZOWIECKIE";
  z.DaneOsobowe(osoba, DanaOsoby::Powiat) = "WARSZAWA";
  z.DaneOsobowe(osoba, DanaOsoby::Gmina) = "WARSZAWA";
  z.DaneOsobowe(osoba, DanaOsoby::NrDomu) = "1";
  z.DaneOsobowe(osoba, DanaOsoby::Miejscowosc) = "WARSZAWA";
  z.DaneOsobowe(osoba, DanaOsoby::KodPocztowy) = "00-001";
}

// The wizard over a couple's set whose taxpayer's page is whole: "Dalej" to the spouse's page,
// `naStronieMalzonka` there, "Dalej" to the last page, whose visible lines it gives back, and
// `przedZakonczeniem` before "Zakończ".
QStringList OstatniaStronaPary(FormularzZestawienie& z, const std::function<void(QWidget*)>& naStronieMalzonka,
                               const std::function<void()>& przedZakonczeniem = {}) {
  OtoczenieKreatorow o = test::OtoczenieOknaKreatora(z);
  QStringList linie;
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    auto* dalej = okno->findChild<QPushButton*>("Dalej");
    ASSERT_TRUE(dalej->isEnabled());
    QTest::mouseClick(dalej, Qt::LeftButton);
    naStronieMalzonka(okno);
    QTest::mouseClick(dalej, Qt::LeftButton);
    ASSERT_EQ(dalej->text(), "Zakończ");
    for (auto* l : okno->findChildren<QLabel*>())
      if (l->isVisible()) linie << l->text().trimmed();
    if (przedZakonczeniem) przedZakonczeniem();
    QTest::mouseClick(dalej, Qt::LeftButton);
  });
  UruchomKreatorDO(o);
  return linie;
}

// A couple's set with both persons whole: the spouse's first name changed from ANNA to JOANNA.
// The last page names that change, and only that one, before "Zakończ" writes it.
TEST(OknoKreatoraDO, OstatniaStronaNazywaZmiane) {
  test::AplikacjaTestowa();
  FormularzZestawienie z;
  z.UstawSklada(2);
  Osoba(z, 1, "85030712345", "07031985", "JAN");
  Osoba(z, 2, "87010112345", "01011987", "ANNA");
  const QStringList linie = OstatniaStronaPary(
      z,
      [](QWidget* okno) {
        auto* imie = okno->findChild<QLineEdit*>("Imię");
        ASSERT_EQ(imie->text(), "ANNA");
        imie->selectAll();
        QTest::keyClicks(imie, "Joanna");
        emit imie->editingFinished();
      },
      // Nothing is written before "Zakończ".
      [&] { EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::Imie), "ANNA"); });
  EXPECT_TRUE(linie.contains(QStringLiteral("Imię małżonka: ANNA → JOANNA"))) << linie.join(" | ").toStdString();
  EXPECT_EQ(linie.filter(QStringLiteral("→")).size(), 1) << linie.join(" | ").toStdString();
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::Imie), "JOANNA");
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::Imie), "JAN");
}

// A stored birth date the PESEL contradicts (88051402460 is of 14.05.1988), and one typed over
// the date a PESEL gave: the last page names each, and "Zakończ" writes it as it stands, as
// the opening keeps a wrong NIP; a date that agrees is not named.
TEST(OknoKreatoraDO, DataUrodzeniaInnaNizZPeselNazwana) {
  test::AplikacjaTestowa();
  FormularzZestawienie z;
  z.UstawSklada(2);
  Osoba(z, 1, "88051402460", "15051988", "JAN");
  Osoba(z, 2, "87010112345", "01011987", "ANNA");
  const auto ostatniaStrona = [&](bool zmienDateMalzonka) {
    return OstatniaStronaPary(z, [zmienDateMalzonka](QWidget* okno) {
      if (!zmienDateMalzonka) return;
      auto* data = okno->findChild<QLineEdit*>("Data urodzenia");
      ASSERT_EQ(data->text(), "01.01.1987");
      data->selectAll();
      QTest::keyClicks(data, "02011987");
      emit data->editingFinished();
    });
  };
  const QString podatnik = QStringLiteral(
      "Podatnik, Data urodzenia: „15.05.1988” różni się od daty wynikającej z numeru PESEL „88051402460”; wpisana "
      "zostanie bez zmian, popraw przed wysłaniem deklaracji.");
  QStringList linie = ostatniaStrona(false);
  EXPECT_TRUE(linie.contains(podatnik)) << linie.join(" | ").toStdString();
  EXPECT_EQ(linie.filter(QStringLiteral("różni się od daty")).size(), 1) << linie.join(" | ").toStdString();
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::DataUrodzenia), "15051988");

  linie = ostatniaStrona(true);
  EXPECT_TRUE(linie.contains(podatnik)) << linie.join(" | ").toStdString();
  EXPECT_TRUE(linie.contains(QStringLiteral("Małżonek, Data urodzenia: „02.01.1987” różni się od daty wynikającej z "
                                            "numeru PESEL „87010112345”; wpisana zostanie bez zmian, popraw przed "
                                            "wysłaniem deklaracji.")))
      << linie.join(" | ").toStdString();
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::DataUrodzenia), "02011987");
}

// Half of a character put into the surname by another program (a lone surrogate, which Qt would
// hand over as "?"): the field refuses the paste and says so, keeping what it held.
TEST(OknoKreatoraDO, PolowaZnakuOdrzucona) {
  test::AplikacjaTestowa();
  auto komunikaty = std::make_shared<KomunikatyNagrywane>();
  auto poprzednie = UstawKomunikaty(komunikaty);
  FormularzZestawienie z;
  z.UstawSklada(1);
  OtoczenieKreatorow o = test::OtoczenieOknaKreatora(z);
  QString wNazwisku;
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    auto* nazwisko = okno->findChild<QLineEdit*>("Nazwisko");
    ASSERT_NE(nazwisko, nullptr);
    nazwisko->setFocus();
    QTest::keyClicks(nazwisko, "NOW");
    nazwisko->insert(QString(QChar(0xD800)) + "AKOWSKA");
    wNazwisku = nazwisko->text();
    okno->close();
  });
  UruchomKreatorDO(o);
  UstawKomunikaty(poprzednie);
  EXPECT_EQ(wNazwisku, "NOW");
  ASSERT_EQ(komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(komunikaty->wpisy()[0].tekst.rfind("Nazwisko: wklejony tekst \u201eNOW\uFFFDAKOWSKA\u201d zawiera bajty, które "
                                               "nie są tekstem", 0),
            0u)
      << komunikaty->wpisy()[0].tekst;
}

// The messages as the window shows them: a notice's box takes the focus from the field it
// speaks of while it is open, and the field, left, says its editing is finished.
class KomunikatyZFokusem : public KomunikatyNagrywane {
 public:
  void powiadomienie(std::string_view tekst) override {
    KomunikatyNagrywane::powiadomienie(tekst);
    // Once: the focus leaves the field once, however many boxes follow.
    if (QLineEdit* p = std::exchange(pole, nullptr)) emit p->editingFinished();
  }
  QLineEdit* pole = nullptr;
};

// A surname pasted into the wizard: bytes that are no text are refused by one box for one paste,
// though the box takes the focus from the field; a surname written decomposed ("n" and U+0301)
// is taken as the composed letter, which the last page names and "Zakończ" writes.
TEST(OknoKreatoraDO, WklejoneNazwiskoJednaOdmowaIZlozoneLitery) {
  test::AplikacjaTestowa();
  auto komunikaty = std::make_shared<KomunikatyZFokusem>();
  auto poprzednie = UstawKomunikaty(komunikaty);
  FormularzZestawienie z;
  z.UstawSklada(1);
  z.DaneOsobowe(1, DanaOsoby::PESEL) = "85030712345";
  z.DaneOsobowe(1, DanaOsoby::DataUrodzenia) = "07031985";
  z.DaneOsobowe(1, DanaOsoby::Imie) = "ANNA";
  z.DaneOsobowe(1, DanaOsoby::Nazwisko) = "NOWAK";
  z.DaneOsobowe(1, DanaOsoby::Kraj) = "POLSKA";
  z.DaneOsobowe(1, DanaOsoby::Wojewodztwo) = "MAZOWIECKIE";
  z.DaneOsobowe(1, DanaOsoby::Powiat) = "WARSZAWA";
  z.DaneOsobowe(1, DanaOsoby::Gmina) = "WARSZAWA";
  z.DaneOsobowe(1, DanaOsoby::NrDomu) = "1";
  z.DaneOsobowe(1, DanaOsoby::Miejscowosc) = "WARSZAWA";
  z.DaneOsobowe(1, DanaOsoby::KodPocztowy) = "00-001";
  OtoczenieKreatorow o = test::OtoczenieOknaKreatora(z);
  std::size_t odmow = 0;
  QStringList linie;
  QTimer::singleShot(0, [&] {
    QWidget* okno = QApplication::activeModalWidget();
    ASSERT_NE(dynamic_cast<OknoKreatora*>(okno), nullptr);
    auto* nazwisko = okno->findChild<QLineEdit*>("Nazwisko");
    ASSERT_NE(nazwisko, nullptr);
    nazwisko->setFocus();
    nazwisko->selectAll();
    komunikaty->pole = nazwisko;
    nazwisko->insert(QString("NOW") + QChar(0xD800) + "AKOWSKA");
    komunikaty->pole = nullptr;
    odmow = komunikaty->wpisy().size();
    EXPECT_EQ(nazwisko->text(), "NOWAK");
    nazwisko->setFocus();
    nazwisko->selectAll();
    nazwisko->insert(QString::fromUtf8("Zielin\u0301ska"));
    emit nazwisko->editingFinished();
    auto* dalej = okno->findChild<QPushButton*>("Dalej");
    QTest::mouseClick(dalej, Qt::LeftButton);
    ASSERT_EQ(dalej->text(), "Zakończ");
    for (auto* l : okno->findChildren<QLabel*>())
      if (l->isVisible()) linie << l->text().trimmed();
    QTest::mouseClick(dalej, Qt::LeftButton);
  });
  UruchomKreatorDO(o);
  UstawKomunikaty(poprzednie);
  EXPECT_EQ(odmow, 1u);
  EXPECT_EQ(std::count_if(komunikaty->wpisy().begin(), komunikaty->wpisy().end(),
                          [](const auto& w) { return w.tekst.find("nie są tekstem") != std::string::npos; }),
            1);
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::Nazwisko), "ZIELI\u0143SKA");
  EXPECT_TRUE(linie.join(" | ").contains(QString::fromUtf8(
      "znakami łączącymi zapisanymi osobno od swoich liter (U+0301); złożono je z literami w jeden znak")))
      << linie.join(" | ").toStdString();
}

}  // namespace
}  // namespace qv
