#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include "edecl/EDeklaracja.h"
#include "edecl/wysylka/okno/OknoBramki.h"
#include "edecl/wysylka/okno/OknoKluczaPodpisu.h"
#include "edecl/wysylka/okno/PlanEDeklaracjiOkno.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "edecl/wysylka/StanWysylki.h"
#include "platform/core/Base64.h"
#include "platform/settings/PlikINI.h"
#include "tests/edecl/wysylka/Pomocnicze.h"
#include "tests/platform/net/ProcesTestowy.h"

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
  // Settings for the gateway stand-in, which answers: all the time a loaded machine may need.
  UstawieniaPlanu ZBramka(const test::FalszywaBramka& bramka) const {
    UstawieniaPlanu u;
    u.bramka.adresProdukcyjny = bramka.adres();
    u.bramka.dopuscHttpNaPetliZwrotnej = true;
    u.bramka.czasNawiazania = std::chrono::seconds(10);
    u.bramka.czasCalkowity = std::chrono::seconds(60);
    u.katalogProgramu = folder_;
    return u;
  }
  // The window shown with its first e-declaration chosen and, unless said otherwise, signed
  // with the form's own data and an income amount.
  static void Pokaz(PlanEDeklaracjiOkno& okno, bool podpisz = true) {
    okno.show();
    okno.lista()->setCurrentRow(0);
    if (!podpisz) return;
    auto d = okno.plan().DanePoczatkowe();
    d.nKwota = Liczba::z("100");
    ASSERT_TRUE(okno.plan().PodpiszDanymi(d));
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
  // Each button's key is named in its tooltip.
  EXPECT_EQ(okno.przyciskWielofunkcyjny()->toolTip(), "Podpisz i wyślij (F5)");
  for (auto* b : okno.findChildren<QPushButton*>()) {
    const bool zKlawiszem = b->text() == "Stwórz" || b->text() == "XML" || b->text() == "Podpisz i wyślij" ||
                            b->text() == "Zamknij";
    EXPECT_EQ(b->toolTip().startsWith(b->text() + " (F"), zKlawiszem) << b->text().toStdString();
  }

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

  // The sending window shows the record; one that says confirmed without a receipt is not
  // confirmed, and says why, in the window and the list alike.
  auto& r = *z->lista[0]->oWysylka;
  r.nStatus = 4;
  r.cPV_RefID = " ref1 ";
  r.nPV_Status = 200;
  r.cPV_Opis = "Przyjęto";
  auto* w = okno.OknoWysylki();
  EXPECT_EQ(w->poleStatusu()->text().toStdString(), "Wysłana, bez UPO");
  const std::string opis = w->poleOpisu()->toPlainText().toStdString();
  EXPECT_EQ(opis.rfind("Zapis wysyłki podaje stan \u201epotwierdzona\u201d, ale nie zawiera UPO", 0), 0u) << opis;
  EXPECT_NE(opis.find("Ostatnia odpowiedź bramki: Przyjęto"), std::string::npos) << opis;
  okno.uaktualnijListe();
  EXPECT_EQ(okno.lista()->item(0)->text().toStdString(), "(wysłana, bez UPO (zapis podaje \u201ezatwierdzona\u201d)) Pit-38 + Pit/ZG");
  w->close();
}

// The authorisation-data dialog: the amount starts empty even when the accounting data hold
// none (no "0.00" a careless signature would send), and signing without it is refused with
// the dialog left open.
TEST_F(Okno, DaneUwierzytelniajaceBezKwotyNiePodpisuja) {
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  UstawieniaPlanu u;
  u.pobierzKwote = [](const std::string&) { return Liczba(); };
  PlanEDeklaracjiOkno okno(z, u, nullptr);
  okno.show();
  std::string nip, kwota;
  bool otwarte = false;
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    nip = d->findChild<QLineEdit*>("nip")->text().toStdString();
    kwota = d->findChild<QLineEdit*>("kwota")->text().toStdString();
    for (auto* b : d->findChildren<QPushButton*>())
      if (b->text() == "Podpisz") b->click();
    otwarte = d->isVisible();
    for (auto* b : d->findChildren<QPushButton*>())
      if (b->text() == "Anuluj") b->click();
  });
  okno.OknoPodpisywaniaDanymi({});
  EXPECT_EQ(nip, "123-456-78-90");
  EXPECT_EQ(kwota, "");
  EXPECT_TRUE(otwarte);
  EXPECT_EQ(z->lista[0]->oWysylka->nStatus, 0);
  EXPECT_EQ(ostatni().rfind("Wpisz kwotę przychodu wykazaną w zeznaniu za rok ", 0), 0u) << ostatni();
}

// A set made by "Korekta" whose return still says it is an original: signing it through the
// authorisation-data dialog asks first, naming the purpose; no is no signature. A return of
// such a set marked as a correction, and any return of a set not made so, are signed unasked.
TEST_F(Okno, KorektaJakoZeznaniePytaPrzedPodpisem) {
  const auto podpisz = [&](test::ZestawienieTestowe& z) {
    UstawieniaPlanu u;
    u.pobierzKwote = [](const std::string&) { return Liczba::z("100"); };
    PlanEDeklaracjiOkno okno(std::shared_ptr<ZestawienieEDeklaracji>(&z, [](auto*) {}), u, nullptr);
    okno.show();
    okno.lista()->setCurrentRow(0);
    // (Asked before the dialog opens: a no opens none.)
    QTimer::singleShot(0, [&] {
      QWidget* d = QApplication::activeModalWidget();
      if (!d) return;
      d->findChild<QLineEdit*>("kwota")->setText("100");
      for (auto* b : d->findChildren<QPushButton*>())
        if (b->text() == "Podpisz") b->click();
      if (d->isVisible())
        for (auto* b : d->findChildren<QPushButton*>())
          if (b->text() == "Anuluj") b->click();
    });
    okno.OknoPodpisywaniaDanymi({});
  };
  const auto pytania = [&] {
    int n = 0;
    for (const auto& w : komunikaty())
      if (w.tekst.find("Zestaw utworzono poleceniem \u201eKorekta\u201d") != std::string::npos) ++n;
    return n;
  };
  struct Przypadek {
    const char* nazwa;
    bool korekta;
    std::string cel;
    bool odpowiedz;
    int pytan, stan;
  };
  for (const auto& c : {Przypadek{"korekta z celem zeznania, nie", true, "1", false, 1, 0},
                        Przypadek{"korekta z celem zeznania, tak", true, "1", true, 1, 1},
                        Przypadek{"korekta z celem korekty", true, "2", false, 0, 1},
                        Przypadek{"zestaw zwykły z celem zeznania", false, "1", false, 0, 1}}) {
    SCOPED_TRACE(c.nazwa);
    komunikaty_->wyczysc();
    test::ZestawienieTestowe z;
    z.korekta = c.korekta;
    auto e = std::make_shared<test::Pit38>();
    e->StworzWszystko("Pit-38", "PIT38 1");
    e->oNaglowek->cCelZlozenia = c.cel;
    e->StworzXML();
    z.lista.push_back(e);
    komunikaty_->odpowiadaj(c.odpowiedz);
    podpisz(z);
    EXPECT_EQ(pytania(), c.pytan) << wszystkie();
    if (c.pytan) {
      EXPECT_NE(wszystkie().find("e-deklaracja Pit-38 ma jako cel złożenia \u201ezłożenie zeznania\u201d (CelZlozenia 1), nie "
                                 "\u201ekorekta zeznania\u201d (2)"),
                std::string::npos)
          << wszystkie();
    }
    EXPECT_EQ(z.lista[0]->oWysylka->nStatus, c.stan) << wszystkie();
  }
}

// Every gateway call runs under the waiting window and the window lives meanwhile: against a
// gateway that never answers, the sending and then the receipt request each show it, the
// interface keeps running, and the call waits the whole time-out the settings give. The
// receipt is asked by a second window after a sending the gateway answered under a time-out a
// loaded machine cannot miss.
TEST_F(Okno, OknoOczekiwaniaNadKazdymWywolaniemBramki) {
  test::FalszywaBramka cicha({"--wysylka", "czas"});
  test::FalszywaBramka bezUpo({"--upo", "301,czas"});
  ASSERT_TRUE(cicha.uruchomiona() && bezUpo.uruchomiona());
  const std::string wysylanie = "Trwa wysyłanie e-deklaracji Pit-38 do systemu e-Deklaracji...";
  const std::string pobieranie = "Trwa pobieranie potwierdzenia (UPO) e-deklaracji Pit-38...";
  for (auto* bramka : {&cicha, &bezUpo}) {
    SCOPED_TRACE(bramka->adres());
    const bool zUpo = bramka == &bezUpo;
    auto z = std::make_shared<test::ZestawienieTestowe>();
    z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
    UstawieniaPlanu u;
    u.bramka.adresProdukcyjny = bramka->adres();
    u.bramka.dopuscHttpNaPetliZwrotnej = true;
    u.bramka.czasNawiazania = std::chrono::seconds(10);
    u.bramka.czasCalkowity = std::chrono::milliseconds(1500);
    u.katalogProgramu = folder_;

    // Every waiting window shown, however short the call.
    struct Pokazane : QObject {
      std::set<std::string> teksty;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
          if (auto* l = o->findChild<QLabel*>("tekstOczekiwania"); l && o->isWidgetType()) teksty.insert(l->text().toStdString());
        return false;
      }
    } pokazane;
    qApp->installEventFilter(&pokazane);
    const std::set<std::string>& teksty = pokazane.teksty;

    if (zUpo) {
      UstawieniaPlanu dlugo = u;
      dlugo.bramka.czasCalkowity = std::chrono::seconds(60);
      PlanEDeklaracjiOkno wysylka(z, dlugo, nullptr);
      ASSERT_NO_FATAL_FAILURE(Pokaz(wysylka));
      komunikaty_->wyczysc();
      komunikaty_->odpowiadaj(true);   // send
      komunikaty_->odpowiadaj(false);  // do not save the set now
      wysylka.plan().wyslij();
      ASSERT_EQ(z->lista[0]->oWysylka->nStatus, 2) << wszystkie();
      EXPECT_EQ(teksty.count(wysylanie), 1u);
      EXPECT_EQ(teksty.count(pobieranie), 1u);
      pokazane.teksty.clear();
    }

    PlanEDeklaracjiOkno okno(z, u, nullptr);
    ASSERT_NO_FATAL_FAILURE(Pokaz(okno, !zUpo));
    komunikaty_->wyczysc();
    if (!zUpo) {
      komunikaty_->odpowiadaj(true);   // send
      komunikaty_->odpowiadaj(false);  // do not save the set now
    }
    int tykniec = 0;
    QTimer zegar;
    QObject::connect(&zegar, &QTimer::timeout, [&] { ++tykniec; });
    zegar.start(50);
    const auto start = std::chrono::steady_clock::now();
    if (zUpo)
      okno.plan().sprawdz();
    else
      okno.plan().wyslij();
    const auto trwalo = std::chrono::steady_clock::now() - start;
    zegar.stop();
    qApp->removeEventFilter(&pokazane);
    EXPECT_GE(trwalo, std::chrono::milliseconds(1400));
    EXPECT_GE(tykniec, 5);  // 50 ms apart over 1.5 s, with room for a loaded machine
    EXPECT_EQ(teksty.count(zUpo ? pobieranie : wysylanie), 1u);
    EXPECT_EQ(teksty.size(), 1u);
    EXPECT_EQ(z->lista[0]->oWysylka->nStatus, zUpo ? 2 : 1);
    EXPECT_NE(ostatni().find("nie odpowiedziała w wyznaczonym czasie"), std::string::npos) << ostatni();
  }
}

// A signed document outdated by a change of the form: "Nie" to building it again opens no
// sending window that would call it ready, and the plan's own account of the state says it
// is outdated; "Tak" builds it again and the signing window comes, not the sending one.
TEST_F(Okno, NieaktualnaPodpisanaNieJestGotowaDoWysylki) {
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  UstawieniaPlanu u;
  u.bramka.adresProdukcyjny = "http://127.0.0.1:1/uslugi/dokumenty";
  u.bramka.dopuscHttpNaPetliZwrotnej = true;
  u.katalogProgramu = folder_;
  PlanEDeklaracjiOkno okno(z, u, nullptr);
  ASSERT_NO_FATAL_FAILURE(Pokaz(okno));
  z->zmiana = true;
  auto widoczne = [] {
    std::set<std::string> tytuly;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) tytuly.insert(w->windowTitle().toStdString());
    return tytuly;
  };
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(false);
  okno.przyciskWielofunkcyjny()->click();
  EXPECT_EQ(widoczne().count("Wysyłka e-deklaracji"), 0u);
  EXPECT_EQ(z->lista[0]->oWysylka->nStatus, 1);
  EXPECT_EQ(okno.plan().OknoWysylkiUstawWynik().opis.rfind("Formularz zmienił się po utworzeniu tej e-deklaracji", 0), 0u);

  komunikaty_->odpowiadaj(true);  // build it again
  komunikaty_->odpowiadaj(true);  // and lose what the old one held
  okno.przyciskWielofunkcyjny()->click();
  EXPECT_EQ(z->lista[0]->oWysylka->nStatus, 0);
  EXPECT_EQ(widoczne().count("Wysyłka e-deklaracji"), 0u);
  EXPECT_EQ(widoczne().count("Podpisywanie E-Deklaracji"), 1u);
}

std::set<std::string> Widoczne() {
  std::set<std::string> tytuly;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) tytuly.insert(w->windowTitle().toStdString());
  return tytuly;
}

// The sending window's mark beside the digest always says what is wrong: a receipt whose
// digest is not the document's, a receipt without a valid signature; a receipt the gateway
// signed shows no mark, and the window names its signer.
TEST_F(Okno, ZnakOknaWysylkiMowiSlowami) {
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  test::FalszywaBramka bramka;
  ASSERT_TRUE(bramka.uruchomiona());
  UstawieniaPlanu u = ZBramka(bramka);
  PlanEDeklaracjiOkno okno(z, u, nullptr);
  ASSERT_NO_FATAL_FAILURE(Pokaz(okno));
  komunikaty_->odpowiadaj(true);   // send
  komunikaty_->odpowiadaj(false);  // do not save the set now
  okno.plan().wyslij();
  auto& r = *z->lista[0]->oWysylka;
  ASSERT_EQ(r.nStatus, 4) << wszystkie();
  auto* w = okno.OknoWysylki();
  auto* znak = w->findChild<QLabel*>("ostrzezenie");
  ASSERT_NE(znak, nullptr);
  EXPECT_FALSE(znak->isVisible());
  EXPECT_EQ(w->poleStatusu()->text().toStdString(), "Potwierdzona, wystawcy certyfikatu nie sprawdzono");
  EXPECT_NE(w->poleOpisu()->toPlainText().toStdString().find("Właściciel certyfikatu: CN=e-Deklaracje test"), std::string::npos)
      << w->poleOpisu()->toPlainText().toStdString();

  // The same record with an unsigned receipt quoting another digest.
  const std::string podpisany = *DekodujBase64(r.cDokumentPodpisany);
  r.cUPO = "<Potwierdzenie><NumerReferencyjny>" + r.cPV_RefID + "</NumerReferencyjny><SkrotZlozonejStruktury>" +
           SkrotMD5(podpisany + " ") + "</SkrotZlozonejStruktury></Potwierdzenie>";
  w->OknoWysylkiUstawWynik();
  EXPECT_TRUE(znak->isVisible());
  const std::string slowa = znak->text().toStdString();
  EXPECT_EQ(slowa.rfind("UPO bez ważnego podpisu: UPO nie jest podpisane.", 0), 0u) << slowa;
  EXPECT_NE(slowa.find("różni się od skrótu wysłanego dokumentu"), std::string::npos) << slowa;
  EXPECT_NE(slowa, "!");
  // Not confirmed, whatever state the record gives.
  EXPECT_EQ(w->poleStatusu()->text().toStdString(), "Wysłana, UPO bez ważnego podpisu");
  w->close();
}

// Where the return goes is seen and chosen: the gateway options window keeps the choice of
// the real system or the test environment and both addresses in [Bramka] of the options
// file, refuses an address the client would not use, and the sending question names the
// address whenever it is not the published one.
TEST_F(Okno, BramkaWOpcjachIAdresWPytaniu) {
  const std::filesystem::path opcje = folder_ / "Opcje.ini";
  std::ofstream(opcje) << "[Opcje]\ndarkMode=1\n";
  {
    OknoBramki o(opcje);
    // The window keeps its width with the published addresses' long line in it, wrapped.
    o.show();
    EXPECT_LE(o.width(), 700);
    EXPECT_LE(o.minimumSizeHint().width(), 700);
    EXPECT_TRUE(o.produkcja()->isChecked());
    EXPECT_EQ(o.adresProdukcyjny()->text().toStdString(), UstawieniaBramki::kAdresProdukcyjny);
    EXPECT_EQ(o.adresTestowy()->text().toStdString(), UstawieniaBramki::kAdresTestowy);
    o.adresProdukcyjny()->setText("http://bramka.example.org/uslugi/dokumenty");
    o.przyciskZapisz()->click();
    EXPECT_EQ(ostatni().rfind("Adres http://bramka.example.org/uslugi/dokumenty nie może zostać użyty.", 0), 0u) << ostatni();
    EXPECT_EQ(UstawieniaBramki::zINI([&] { PlikINI i(opcje); i.wczytaj(); return i; }()).adresProdukcyjny,
              UstawieniaBramki::kAdresProdukcyjny);
    o.adresProdukcyjny()->setText(" https://bramka.example.org/uslugi/dokumenty ");
    o.test()->setChecked(true);
    o.przyciskZapisz()->click();
    EXPECT_EQ(o.result(), QDialog::Accepted);
  }
  PlikINI ini(opcje);
  ASSERT_TRUE(ini.wczytaj());
  const UstawieniaBramki zapisane = UstawieniaBramki::zINI(ini);
  EXPECT_TRUE(zapisane.srodowiskoTestowe);
  EXPECT_EQ(zapisane.adresProdukcyjny, "https://bramka.example.org/uslugi/dokumenty");
  EXPECT_EQ(zapisane.adresTestowy, UstawieniaBramki::kAdresTestowy);
  EXPECT_FALSE(ini.czytaj("Bramka", "AdresTestowy"));  // the published one stays the program's
  EXPECT_EQ(ini.czytaj("Opcje", "darkMode", ""), "1");
  EXPECT_TRUE(OknoBramki(opcje).test()->isChecked());

  // The sending question, answered no: nothing is sent.
  struct Przypadek {
    bool testowe;
    std::string produkcyjny;
    std::string oczekiwane;
  };
  const Przypadek przypadki[] = {
      {false, UstawieniaBramki::kAdresProdukcyjny, "E-Deklaracja Pit-38 zostanie wysłana na adres systemu E-Deklaracji.\r\r"},
      {false, "https://bramka.example.org/uslugi/dokumenty",
       "E-Deklaracja Pit-38 zostanie wysłana na adres https://bramka.example.org/uslugi/dokumenty.\r\r"},
      {true, UstawieniaBramki::kAdresProdukcyjny,
       "E-Deklaracja Pit-38 zostanie wysłana do środowiska testowego systemu E-Deklaracji.\r\r"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.oczekiwane);
    auto z = std::make_shared<test::ZestawienieTestowe>();
    z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
    UstawieniaPlanu u;
    u.bramka.adresProdukcyjny = c.produkcyjny;
    u.bramka.srodowiskoTestowe = c.testowe;
    u.katalogProgramu = folder_;
    PlanEDeklaracjiOkno okno(z, u, nullptr);
    ASSERT_NO_FATAL_FAILURE(Pokaz(okno));
    komunikaty_->wyczysc();
    komunikaty_->odpowiadaj(false);
    okno.przyciskWielofunkcyjny()->click();
    ASSERT_EQ(komunikaty().size(), 1u) << wszystkie();
    EXPECT_EQ(komunikaty()[0].tekst.rfind(c.oczekiwane, 0), 0u) << komunikaty()[0].tekst;
    // Said, then asked: the box's yes and no answer its last sentence.
    EXPECT_EQ(komunikaty()[0].tekst.back(), '?') << komunikaty()[0].tekst;
    EXPECT_EQ(z->lista[0]->oWysylka->nStatus, 1);
    if (auto* w = okno.OknoWysylki()) w->close();
  }
}

// A form whose schema is not installed: before signing the user hears once, in plain words,
// that the document could not be checked against the official schema and may be refused, and
// chooses; "Nie" stops before the signing window, "Tak" opens it, and the sending after the
// signature asks nothing of the schema again.
TEST_F(Okno, BezSchematuJednoPytanieOdPodpisuDoWysylki) {
  EDeklaracja::UstawKatalogSchematow(folder_);
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  test::FalszywaBramka bramka;
  ASSERT_TRUE(bramka.uruchomiona());
  UstawieniaPlanu u = ZBramka(bramka);
  PlanEDeklaracjiOkno okno(z, u, nullptr);
  ASSERT_NO_FATAL_FAILURE(Pokaz(okno, false));
  const std::string pytanie =
      "E-deklaracji nie można sprawdzić z oficjalnym schematem dokumentu, bo program nie ma schematu formularza PIT-38";
  const auto ile = [&](const std::string& poczatek) {
    return std::count_if(komunikaty().begin(), komunikaty().end(), [&](const auto& w) { return w.tekst.rfind(poczatek, 0) == 0; });
  };
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(false);
  okno.przyciskWielofunkcyjny()->click();
  EXPECT_EQ(ile(pytanie), 1) << wszystkie();
  EXPECT_EQ(komunikaty().back().rodzaj, KomunikatyNagrywane::Rodzaj::Pytanie);
  EXPECT_NE(komunikaty().back().tekst.find("system e-Deklaracji może ją odrzucić"), std::string::npos);
  EXPECT_EQ(Widoczne().count("Podpisywanie E-Deklaracji"), 0u);

  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(true);
  okno.przyciskWielofunkcyjny()->click();
  EXPECT_EQ(ile(pytanie), 1) << wszystkie();
  EXPECT_EQ(Widoczne().count("Podpisywanie E-Deklaracji"), 1u);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "Podpisywanie E-Deklaracji") w->close();
  auto d = okno.plan().DanePoczatkowe();
  d.nKwota = Liczba::z("100");
  ASSERT_TRUE(okno.plan().PodpiszDanymi(d));

  komunikaty_->odpowiadaj(true);   // send
  komunikaty_->odpowiadaj(false);  // do not save the set now
  okno.przyciskWielofunkcyjny()->click();
  EXPECT_EQ(z->lista[0]->oWysylka->nStatus, 4) << wszystkie();
  EXPECT_EQ(ile(pytanie), 1) << wszystkie();
  EXPECT_EQ(ile("Brak zdefiniowanej struktury"), 0) << wszystkie();
  EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
  if (auto* w = okno.OknoWysylki()) w->close();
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


// "Zmień nr ref": the dialog's title shows whole, its field is labelled, and the user is asked
// once, after the number is typed, with the number named.
TEST_F(Okno, ZmianaNumeruReferencyjnegoJednoPytanie) {
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  PlanEDeklaracjiOkno okno(z, {}, nullptr);
  Pokaz(okno, false);
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(true);
  bool widziany = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Zmiana numeru referencyjnego");
    EXPECT_GE(d->width(), d->fontMetrics().horizontalAdvance(d->windowTitle()) + 100);
    auto* pole = d->findChild<QLineEdit*>();
    ASSERT_NE(pole, nullptr);
    QLabel* etykieta = nullptr;
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->buddy() == pole) etykieta = l;
    ASSERT_NE(etykieta, nullptr);
    EXPECT_EQ(etykieta->text(), "Numer referencyjny");
    EXPECT_TRUE(komunikaty_->wpisy().empty());  // nothing asked before the number is typed
    pole->setText("ab-12");
    for (QPushButton* b : d->findChildren<QPushButton*>())
      if (b->text() == "Zmień") b->click();
    widziany = true;
  });
  okno.zmienNumerReferencyjny();
  ASSERT_TRUE(widziany);
  ASSERT_EQ(komunikaty_->wpisy().size(), 1u);
  EXPECT_NE(komunikaty_->wpisy()[0].tekst.find("na ab-12?"), std::string::npos);
  EXPECT_EQ(z->lista[0]->oWysylka->cPV_RefID, "ab-12");
  // The sending window's word on a document sent and not confirmed yet ends its sentence.
  z->lista[0]->oWysylka->nPV_Status = 200;
  auto* w = okno.OknoWysylki();
  const std::string opis = w->poleOpisu()->toPlainText().toStdString();
  EXPECT_NE(opis.find("Nie otrzymano jeszcze informacji potwierdzającej jej przetworzenie."), std::string::npos) << opis;
  w->close();
}


// The signing chooser: a certificate the user refuses brings the certificate dialog back (not
// the chooser); cancelling it ends there. A document signed closes the chooser even when the
// user does not go on to sending. A certificate file that is not there is named with its
// cause and brings the certificate dialog back.
TEST_F(Okno, WyborPodpisuPoOdmowieIPoPodpisie) {
  test::CertyfikatTestowy cert(folder_ / "cert");
  ASSERT_TRUE(cert.gotowy);
  auto z = std::make_shared<test::ZestawienieTestowe>();
  z->lista.push_back(test::ZestawienieTestowe::NowyPit38());
  UstawieniaPlanu u;
  u.katalogProgramu = folder_;
  std::vector<std::optional<KluczPodpisu>> klucze;
  int wybory = 0;
  u.wybierzKlucz = [&]() -> std::optional<KluczPodpisu> {
    ++wybory;
    if (klucze.empty()) return std::nullopt;
    auto k = klucze.front();
    klucze.erase(klucze.begin());
    return k;
  };
  PlanEDeklaracjiOkno okno(z, u, nullptr);
  Pokaz(okno, false);
  const auto wybieracz = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == "Podpisywanie E-Deklaracji") return w;
    return static_cast<QWidget*>(nullptr);
  };
  const auto kliknijKwalifikowany = [&] {
    QWidget* d = wybieracz();
    ASSERT_NE(d, nullptr);
    for (QPushButton* b : d->findChildren<QPushButton*>())
      if (b->text() == "Podpis kwalifikowany") b->click();
    QApplication::processEvents();
  };

  // Refused, then the dialog comes again and is cancelled: nothing signed, the chooser stays.
  klucze = {KluczPodpisu{cert.p12, cert.haslo}};
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(false);
  okno.OknoPodpisu();
  kliknijKwalifikowany();
  EXPECT_EQ(wybory, 2);
  EXPECT_EQ(z->lista[0]->oWysylka->nStatus, 0);
  EXPECT_NE(wybieracz(), nullptr);

  // A file that is not there is named with its cause, and the dialog comes back to correct
  // it (here cancelled): nothing signed, the chooser stays.
  wybory = 0;
  const std::string brak = (folder_ / "brak.p12").string();
  klucze = {KluczPodpisu{brak, "x"}};
  komunikaty_->wyczysc();
  kliknijKwalifikowany();
  std::string teksty;
  for (const auto& w : komunikaty_->wpisy()) teksty += w.tekst + "\n";
  EXPECT_NE(teksty.find("Plik certyfikatu " + brak + " nie istnieje."), std::string::npos) << teksty;
  EXPECT_EQ(wybory, 2);
  EXPECT_EQ(z->lista[0]->oWysylka->nStatus, 0);
  EXPECT_NE(wybieracz(), nullptr);

  // Signed, and "Nie" to sending: the chooser closes over the signed document.
  klucze = {KluczPodpisu{cert.p12, cert.haslo}};
  komunikaty_->wyczysc();
  komunikaty_->odpowiadaj(true);   // sign with this certificate
  komunikaty_->odpowiadaj(false);  // do not go to sending
  kliknijKwalifikowany();
  EXPECT_EQ(z->lista[0]->oWysylka->nStatus, 1);
  EXPECT_EQ(wybieracz(), nullptr);
  EXPECT_EQ(komunikaty_->bezOdpowiedzi(), 0);
}

}  // namespace
}  // namespace qv
