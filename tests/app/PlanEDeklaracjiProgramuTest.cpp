// The e-declaration window in the program's own main window, connected as the program
// connects it: the ribbon's "Zestawienie e-deklaracji" button opens "Zestawienie e-deklaracji" over an
// open set and is off without one; and a PIT-37 filed end to end through the windows against
// the gateway stand-in on 127.0.0.1: signed with authorisation data, sent, "still processing",
// confirmed with its UPO, the sending confirmation and the UPO printed to PDF, the set saved
// and reopened with its receipt.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include "SrodowiskoEDeklaracji.h"
#include "app/Okno.h"
#include "app/OknoEDeklaracji.h"
#include "app/Polaczenia.h"
#include "edecl/EDeklaracja.h"
#include "edecl/ZapisEDeklaracji.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Base64.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "edecl/wysylka/okno/PlanEDeklaracjiOkno.h"
#include "edecl/wysylka/PotwierdzenieUPO.h"
#include "forms/pit37/edeklaracja/EDeklaracjaPit37.h"
#include "app/SerializatorAplikacji.h"
#include "forms/set/FormularzZestawienie.h"
#include "tests/pomocnicze/DaneOsobyTestowe.h"
#include "platform/net/UstawieniaBramki.h"
#include "platform/settings/CzynnosciProgramu.h"
#include "tests/platform/net/ProcesTestowy.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

class PlanEDeklaracjiProgramu : public test::SrodowiskoEDeklaracji {
 protected:
  void SetUp() override {
    SrodowiskoEDeklaracji::SetUp();
    okno = std::make_unique<Okno>(QSize(1000, 700));
    okno->create(false);
    Stan().GOkno = okno.get();
    PolaczCzesciProgramu(Stan(), *okno);
    okno->showNormal();
    okno->resize(1000, 700);
    QApplication::processEvents();
    plik = katalog / "kowalski.pit";
    ZapiszZestawPit37(serializator(), plik);
    komunikaty->wyczysc();
  }
  void TearDown() override {
    if (PlanEDeklaracjiOkno* p = OtwartyPlanEDeklaracji()) delete p;
    if (serializator().zestawienie()) {
      serializator().Zapisz(std::nullopt, true);
      serializator().Zamknij();
    }
    Stan().GOkno = nullptr;
    okno.reset();
    SrodowiskoEDeklaracji::TearDown();
  }
  static Serializator& serializator() {
    return static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
  }
  // The ribbon's e-declarations button, the only one of its group "E-Deklaracje".
  RibbonButton& przyciskEDeklaracji() {
    okno->oRibbon->odswiez();
    return *okno->oRibbon->przyciski().back();
  }
  // Whether the ribbon offers "Korekta" (a correction of a return filed) for the open set.
  bool korektaWlaczona() {
    okno->oRibbon->odswiez();
    for (RibbonButton* b : okno->oRibbon->przyciski())
      if (b->name == QStringLiteral("Korekta")) return b->widget()->isEnabled();
    ADD_FAILURE() << "no \"Korekta\" button";
    return false;
  }
  // The e-declarations of the open set as the program's model keeps them.
  static std::vector<std::shared_ptr<EDeklaracja>> eDeklaracje() {
    std::vector<std::shared_ptr<EDeklaracja>> lista;
    for (const auto& e : serializator().zestawienie()->aEDeklaracje)
      if (auto w = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(e)) lista.push_back(w->EDek());
    return lista;
  }

  // The user goes back to a window: it gets the input focus again.
  static bool aktywuj(QWidget& w) {
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w, 2000) && QApplication::activeWindow() == &w;
  }
  // A button clicked in its window, which the click makes the active one.
  static void kliknij(QWidget& w, const QString& przycisk) {
    ASSERT_TRUE(aktywuj(w));
    QPushButton* p = test::przyciskOkna(w, przycisk);
    ASSERT_NE(p, nullptr) << przycisk.toStdString();
    p->click();
  }

  std::unique_ptr<Okno> okno;
  std::string plik;
};

TEST_F(PlanEDeklaracjiProgramu, PrzyciskWstazkiOtwieraZestawienieOtwartegoZestawu) {
  test::OknaModalne modalne;
  EXPECT_FALSE(przyciskEDeklaracji().widget()->isEnabled());

  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  RibbonButton& przycisk = przyciskEDeklaracji();
  ASSERT_TRUE(przycisk.widget()->isEnabled());
  przycisk.widget()->click();
  QApplication::processEvents();

  // The window is shown and the command has returned: the program's loop serves it.
  PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
  ASSERT_NE(plan, nullptr);
  EXPECT_TRUE(plan->isVisible());
  EXPECT_FALSE(plan->isModal());
  EXPECT_EQ(plan->windowTitle(), "Zestawienie e-deklaracji");
  EXPECT_EQ(test::oknoOTytule("Zestawienie e-deklaracji"), plan);
  // Built from the forms on opening: the PIT-37 with its PIT/O inside it.
  EXPECT_TRUE(byl("Stworzono e-deklaracje na podstawie bieżących formularzy.")) << wszystkie();
  ASSERT_EQ(plan->lista()->count(), 1);
  EXPECT_EQ(plan->lista()->item(0)->text().toStdString().rfind("PIT-37 + PIT/O", 0), 0u)
      << plan->lista()->item(0)->text().toStdString();
  EXPECT_EQ(plan->lista()->currentRow(), 0);
  EXPECT_EQ(plan->przyciskWielofunkcyjny()->text(), "Podpisz i wyślij");
  ASSERT_EQ(eDeklaracje().size(), 1u);
  EXPECT_EQ(eDeklaracje()[0]->cNazwaID, Pit37().PobierzNazweIDEDeklaracji());
  ASSERT_EQ(eDeklaracje()[0]->aZalaczniki.size(), 1u);
  EXPECT_NE(eDeklaracje()[0]->TekstXML().find("Zalacznik_PIT_O"), std::string::npos);

  // The button again brings the same window forward.
  przycisk.widget()->click();
  EXPECT_EQ(OtwartyPlanEDeklaracji(), plan);
  EXPECT_EQ(plan->lista()->count(), 1);

  // The set closed: its window goes with it, and the button is off.
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OtwartyPlanEDeklaracji(), nullptr);
  EXPECT_FALSE(przyciskEDeklaracji().widget()->isEnabled());
  EXPECT_EQ(komunikaty->bezOdpowiedzi(), 0) << wszystkie();
  EXPECT_TRUE(modalne.nieoczekiwane.isEmpty()) << modalne.nieoczekiwane.join(", ").toStdString();
}

// A sent PIT-38 whose stored record the model cannot take as its form's (a namespace prefix of
// 1000 characters, which its form's class would not write; one that is no name, refused). The
// set opens locked with "Korekta" on; the e-declarations window lists the kept record as sent,
// with no change to build again that would replace it; a refused record, whose sending record
// read alone says sent, is not listed, nothing is built in its place and nothing asked: the
// return stays locked.
TEST_F(PlanEDeklaracjiProgramu, WyslanyZapisNiedopasowanyZostajeWyslany) {
  test::OknaModalne modalne;
  for (const bool odrzucony : {false, true}) {
    SCOPED_TRACE(odrzucony);
    auto s = vivevodo::PlikZestawu::czytaj(std::string(QV_KATALOG_KORPUSU) + "/edek-2-wyslana.pit");
    ASSERT_TRUE(s);
    Tablica t = *s->zawartosc;
    bool zmieniony = false;
    for (Wartosc& w : t)
      if (w.jestTekst() && w.tekst().find("<EDeklaracjaZapis") != std::string::npos) {
        std::string zapis = w.tekst();
        const std::string stary = "przedrostek=\"kk\"";
        ASSERT_NE(zapis.find(stary), std::string::npos);
        zapis.replace(zapis.find(stary), stary.size(),
                      "przedrostek=\"" + (odrzucony ? std::string("1k") : std::string(1000, 'k')) + "\"");
        w = Wartosc(zapis);
        zmieniony = true;
      }
    ASSERT_TRUE(zmieniony);
    const std::string wyslany = katalog / "wyslany.pit";
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(wyslany, s->opis, std::make_shared<Tablica>(t)));
    ASSERT_TRUE(Stan().Serializator->otworz(wyslany)) << wszystkie();
    EXPECT_TRUE(serializator().zestawienie()->JestNumerReferencyjny());
    EXPECT_TRUE(korektaWlaczona());

    komunikaty->wyczysc();
    przyciskEDeklaracji().widget()->click();
    QApplication::processEvents();
    PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
    ASSERT_NE(plan, nullptr);
    EXPECT_FALSE(byl("Wykryto")) << wszystkie();
    if (odrzucony) {
      // Not read, so not listed; a sent record, so nothing replaces it.
      EXPECT_FALSE(byl("Zestawienie zawiera zapis e-deklaracji, którego program nie odczytał")) << wszystkie();
      EXPECT_FALSE(byl("Stworzono")) << wszystkie();
      EXPECT_EQ(plan->lista()->count(), 0);
    } else {
      ASSERT_EQ(plan->lista()->count(), 1);
      const std::string pozycja = plan->lista()->item(0)->text().toStdString();
      EXPECT_NE(pozycja.find("wysłana"), std::string::npos) << pozycja;
      EXPECT_EQ(pozycja.find("Stwórz"), std::string::npos) << pozycja;
      ASSERT_EQ(eDeklaracje().size(), 1u);
      EXPECT_FALSE(eDeklaracje()[0]->lWykrytoZmiane);
    }
    EXPECT_TRUE(serializator().zestawienie()->JestNumerReferencyjny());
    delete plan;
    ASSERT_TRUE(serializator().Zamknij());
  }
  EXPECT_TRUE(modalne.nieoczekiwane.isEmpty()) << modalne.nieoczekiwane.join(", ").toStdString();
}

// The record `z` with a copy of its sending record put before it, of the number kInnyNumer and,
// with `innyDokument`, of another signed document (the office code changed in it).
constexpr const char* kInnyNumer = "ffffffffffffffffffffffffffffffff";
std::string zDrugaWysylka(std::string z, bool innyDokument) {
  const auto od = z.find("    <Wysylka>"), po = z.find("</Wysylka>\n", od) + 11;
  std::string inny = z.substr(od, po - od);
  const std::string numer = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
  inny.replace(inny.find(numer), numer.size(), kInnyNumer);
  if (innyDokument) {
    const std::string znacznik = "<T n=\"cDokumentPodpisany\">";
    const auto a = inny.find(znacznik) + znacznik.size(), b = inny.find("</T>", a);
    std::optional<std::string> dokument = DekodujBase64(inny.substr(a, b - a));
    if (!dokument || dokument->find("<KodUrzedu>1210</KodUrzedu>") == std::string::npos) return {};
    dokument->replace(dokument->find("<KodUrzedu>1210</KodUrzedu>"), 27, "<KodUrzedu>1435</KodUrzedu>");
    inny.replace(a, b - a, KodujBase64(*dokument));
  }
  return z.insert(od, inny);
}

// A sent PIT-38 whose stored record the model does not read as its form's e-declaration: one it
// refuses whose sending record, read alone, says sent (a namespace prefix that is no name), one
// whose XML cannot be parsed at all (cut short), one whose text names no return either, and one
// holding another sending's record before its own. No sending state can be read from the cut and
// the nameless ones, nor from two sending records of the same signed document, and they may be of a
// return signed or sent: each holds the return as sent, its form printing no number but its own
// sending's, which of two sending records is the one of the record's own document. The set opens
// locked with "Korekta" on and names why; opened alone, the e-declarations list keeps the sent one
// without a word and asks before a rebuilt one replaces any of the others; opened beside a readable
// PIT-39 e-declaration, it lists that one alone and adds no fresh unsent PIT-38 that could be sent
// again.
TEST_F(PlanEDeklaracjiProgramu, ZapisBezOdczytanegoStanuTrzymaZeznanieJakoWyslane) {
  test::OknaModalne modalne;
  struct Zapis {
    const char* nazwa;
    std::function<std::string(const std::string&)> zmien;
    const char* powod;
    bool wyslany = false;  // its sending record, read alone, says sent
    // Read as the return's own e-declaration, with its own sending record (the other kept beside
    // it): listed, and the return is locked by its record as any filed one.
    bool odczytany = false;
  };
  const Zapis zapisy[] = {
      {"odrzucony, wysłany",
       [](std::string z) {
         const std::string stary = "przedrostek=\"kk\"";
         z.replace(z.find(stary), stary.size(), "przedrostek=\"1k\"");
         return z;
       },
       "numer referencyjny i status wysyłki z zapisu wpisano do formularza", true},
      {"ucięty", [](const std::string& z) { return z.substr(0, z.size() / 2); },
       "nie można z niego odczytać, czy e-deklarację podpisano lub wysłano"},
      {"bez nazwy", [](const std::string&) { return std::string("<EDeklaracjaZapis wersja=\"1\"><EDeklaracja"); },
       "nie można z niego odczytać, czy e-deklarację podpisano lub wysłano"},
      // Another sending's record, of another signed document, put before the return's own: the
      // return's own is the one whose signed document is the record's document, and its number is
      // printed; the other's never is.
      {"dwa zapisy wysyłki", [](std::string z) { return zDrugaWysylka(z, true); },
       "e-deklaracja PIT38 1: zapis zawiera więcej niż jeden zapis wysyłki (2); "
       "e-deklaracji dotyczy ten, którego podpisany dokument jest jej dokumentem (numer referencyjny "
       "\u201ea1b2c3d4e5f60718293a4b5c6d7e8f90\u201d), a pozostałych, podpisanych z innym dokumentem (numer "
       "referencyjny: \u201effffffffffffffffffffffffffffffff\u201d), nie wpisano do formularza; pozostałe zapisy "
       "wysyłki zachowano bez zmian i każdy zapis zestawienia je zachowa",
       true, true},
      // The same signed document in both: which one is the return's cannot be told, and no number
      // is printed.
      {"dwa zapisy wysyłki z tym samym dokumentem", [](std::string z) { return zDrugaWysylka(z, false); },
       "e-deklaracja PIT38 1: nieoczekiwany element Wysylka; zapis zawiera więcej niż jeden zapis wysyłki (2) i nie "
       "można "
       "z niego odczytać, który z nich dotyczy tej e-deklaracji, więc numeru referencyjnego nie wpisano do formularza"},
  };
  for (const Zapis& zapis : zapisy)
    for (const bool obok : {false, true}) {
      SCOPED_TRACE(std::string(zapis.nazwa) + (obok ? ", obok PIT-39" : ", sam"));
      auto s = vivevodo::PlikZestawu::czytaj(std::string(QV_KATALOG_KORPUSU) + "/edek-2-wyslana.pit");
      ASSERT_TRUE(s);
      Tablica t = *s->zawartosc;
      for (Wartosc& w : t)
        if (w.jestTekst() && w.tekst().find("<EDeklaracjaZapis") != std::string::npos) w = Wartosc(zapis.zmien(w.tekst()));
      std::string wyslany = katalog / "wyslany.pit";
      ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(wyslany, s->opis, std::make_shared<Tablica>(t)));
      if (obok) {
        // The same set with a PIT-39 whose e-declaration the model reads, saved and opened again.
        ASSERT_TRUE(Stan().Serializator->otworz(wyslany)) << wszystkie();
        FormularzZestawienie& z = *serializator().zestawienie();
        z.DodajFormularz(1, "PIT39");
        ASSERT_NE(z.ZnajdzFormularz(1, std::string("PIT39")), nullptr);
        z.ObliczWszystko();
        z.StworzEDeklaracje(z.ZnajdzFormularz(1, std::string("PIT39")));
        ASSERT_EQ(eDeklaracje().size(), zapis.odczytany ? 2u : 1u);
        wyslany = katalog / "wyslany-z-pit39.pit";
        // The last case's file holds another record: a save over it that nobody is asked about
        // would be refused.
        std::filesystem::remove(wyslany);
        ASSERT_TRUE(serializator().Zapisz(wyslany, true));
        ASSERT_TRUE(serializator().Zamknij());
      }
      komunikaty->wyczysc();
      ASSERT_TRUE(Stan().Serializator->otworz(wyslany)) << wszystkie();
      EXPECT_NE(wszystkie().find(zapis.powod), std::string::npos) << wszystkie();
      EXPECT_EQ(wszystkie().find("dlatego zeznanie PIT-38 traktowane jest jak wysłane: jego pól nie można zmieniać, a "
                                 "zmiany wymagają korekty (przycisk \u201eKorekta\u201d)") != std::string::npos,
                !zapis.odczytany)
          << wszystkie();
      FormularzZestawienie& z = *serializator().zestawienie();
      EXPECT_TRUE(z.ZnajdzFormularz(1, std::string("PIT38"))->JestNumerReferencyjny());
      // The number the form prints: the record's own sending's, or none where it cannot be told.
      EXPECT_EQ(z.ZnajdzFormularz(1, std::string("PIT38"))->Pole(2),
                zapis.wyslany ? "a1b2c3d4e5f60718293a4b5c6d7e8f90" : "");
      // Its PIT/ZG with it.
      EXPECT_TRUE(z.ZnajdzFormularz(1, std::string("PITZG"))->JestNumerReferencyjny());
      if (obok) {
        EXPECT_FALSE(z.ZnajdzFormularz(1, std::string("PIT39"))->JestNumerReferencyjny());
      }
      EXPECT_TRUE(korektaWlaczona());

      komunikaty->wyczysc();
      komunikaty->odpowiadaj(false);
      przyciskEDeklaracji().widget()->click();
      QApplication::processEvents();
      PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
      ASSERT_NE(plan, nullptr);
      EXPECT_FALSE(byl("Wykryto")) << wszystkie();
      if (zapis.odczytany) {
        // Its own record in the list, the other sending's named beside it.
        ASSERT_EQ(plan->lista()->count(), obok ? 2 : 1);
        const std::string pozycja = plan->lista()->item(0)->text().toStdString();
        EXPECT_EQ(pozycja.rfind("(wysłana, jeszcze nie zatwierdzona) Pit-38", 0), 0u) << pozycja;
        EXPECT_NE(pozycja.find(kInnyNumer), std::string::npos) << pozycja;
        EXPECT_FALSE(byl("Stworzono")) << wszystkie();
      } else if (obok) {
        ASSERT_EQ(plan->lista()->count(), 1);
        EXPECT_EQ(plan->lista()->item(0)->text().toStdString().find("PIT-38"), std::string::npos)
            << plan->lista()->item(0)->text().toStdString();
        ASSERT_EQ(eDeklaracje().size(), 1u);
        EXPECT_EQ(eDeklaracje()[0]->cNazwaID, "PIT39 1");
      } else {
        // A record whose sending record, read alone, says sent replaces nothing and is replaced
        // by nothing: nothing to ask. One of no readable state is replaced only on the user's word.
        EXPECT_EQ(byl("Zestawienie zawiera zapis e-deklaracji, którego program nie odczytał"), !zapis.wyslany)
            << wszystkie();
        EXPECT_FALSE(byl("Stworzono")) << wszystkie();
        EXPECT_EQ(plan->lista()->count(), 0);
      }
      EXPECT_TRUE(z.ZnajdzFormularz(1, std::string("PIT38"))->JestNumerReferencyjny());
      delete plan;
      ASSERT_TRUE(serializator().Zamknij());
    }
  EXPECT_TRUE(modalne.nieoczekiwane.isEmpty()) << modalne.nieoczekiwane.join(", ").toStdString();
}

// A joint PIT-37 that the spouse's PIT-36L bars (art. 6 ust. 8): the e-declaration window opened
// over the set makes her PIT-36L's document and not the joint return's, so nothing can sign,
// write or send the joint return; the user hears the bar and the way out.
TEST_F(PlanEDeklaracjiProgramu, WspolneZeznanieWykluczonePrzezPit36LNieJestPodpisywane) {
  test::OknaModalne modalne;
  const std::string wspolny = katalog / "wspolny.pit";
  {
    auto z = std::make_shared<FormularzZestawienie>();
    serializator().UstawZestawienie(z);
    z->cRok = "2025";
    z->UstawSklada(2);
    test::WpiszNowakow(*z);
    z->DaneOsobowe(2, DanaOsoby::NIP) = "1234563218";
    z->DaneOsobowe(2, DanaOsoby::Identyfikator) = "0";
    z->lPit37[1] = true;
    z->lPit36L[2] = true;
    ASSERT_TRUE(z->StworzFormularze());
    z->ZnajdzFormularz(1, std::string("PIT37"))->T(52, "50000.00");
    z->ZnajdzFormularz(2, std::string("PIT36L"))->T(28, "200000.00");
    z->ObliczWszystko();
    ASSERT_TRUE(serializator().Zapisz(wspolny, true));
    ASSERT_TRUE(serializator().Zamknij());
  }
  komunikaty->wyczysc();
  komunikaty->odpowiadaj(false);  // the filing mode stays as it is
  ASSERT_TRUE(Stan().Serializator->otworz(wspolny));
  const std::string bar = serializator().zestawienie()->SposobOpodatkowaniaWykluczony();
  ASSERT_FALSE(bar.empty());
  komunikaty->wyczysc();
  przyciskEDeklaracji().widget()->click();
  QApplication::processEvents();
  PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(eDeklaracje().size(), 1u) << wszystkie();
  EXPECT_EQ(eDeklaracje()[0]->PobierzTyp(), "PIT-36L");
  ASSERT_EQ(plan->lista()->count(), 1);
  bool powiedziano = false;
  for (const auto& w : komunikaty->wpisy())
    powiedziano = powiedziano || (w.tekst.rfind("E-deklaracji PIT-37 nie utworzono.", 0) == 0 &&
                                  w.tekst.find(bar) != std::string::npos);
  EXPECT_TRUE(powiedziano) << wszystkie();
  EXPECT_NE(bar.find("Zmień sposób rozliczenia na \"Małżeństwo osobno\""), std::string::npos);
  EXPECT_TRUE(modalne.nieoczekiwane.isEmpty()) << modalne.nieoczekiwane.join(", ").toStdString();
}

// The "Opcje" menu's gateway entry opens the gateway options over the program's own options
// file: the choice of the real system or the test environment and both addresses.
TEST_F(PlanEDeklaracjiProgramu, OpcjeBramkiZMenuOpcji) {
  ASSERT_TRUE(Stan().Opcje);
  auto menu = okno->menuOpcje();
  QAction* bramka = nullptr;
  for (QAction* a : menu->actions())
    if (a->text().startsWith(QStringLiteral("Bramka e-Deklaracji"))) bramka = a;
  ASSERT_NE(bramka, nullptr);
  std::string tytul, adres;
  bool produkcja = false;
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    if (!d) return;
    tytul = d->windowTitle().toStdString();
    for (auto* r : d->findChildren<QRadioButton*>())
      if (r->text().startsWith(QStringLiteral("systemu e-Deklaracji"))) produkcja = r->isChecked();
    if (const auto pola = d->findChildren<QLineEdit*>(); !pola.isEmpty()) adres = pola.front()->text().toStdString();
    static_cast<QDialog*>(d)->reject();
  });
  bramka->trigger();
  EXPECT_EQ(tytul, "Bramka e-Deklaracji");
  EXPECT_TRUE(produkcja);
  EXPECT_EQ(adres, UstawieniaBramki::zINI(Stan().Opcje->otworzINI()).adresProdukcyjny);
}

TEST_F(PlanEDeklaracjiProgramu, Pit37PodpisanyWyslanyPotwierdzonyZapisanyIWydrukowany) {
  test::FalszywaBramka bramka({"--upo", "301,200"});
  ASSERT_TRUE(bramka.uruchomiona());
  UstawBramke(bramka.adres());
  test::OknaModalne modalne;
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  przyciskEDeklaracji().widget()->click();
  PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(eDeklaracje().size(), 1u);
  std::shared_ptr<EDeklaracja> e = eDeklaracje()[0];

  // "Podpisz i wyślij": PIT-37 has no official schema here, which the user hears once, before
  // signing, and goes on; then the signing window, signing with authorisation data, the income
  // amount typed in the dialog; then on to the sending window.
  komunikaty->odpowiadaj(true);
  plan->przyciskWielofunkcyjny()->click();
  QWidget* podpis = test::oknoOTytule("Podpisywanie E-Deklaracji");
  ASSERT_NE(podpis, nullptr) << wszystkie();
  modalne.oczekuj("Dane uwierzytelniające", [](QDialog& d) {
    for (auto* pole : d.findChildren<QLineEdit*>())
      if (pole->echoMode() == QLineEdit::Password) pole->setText("48000.00");
    test::przyciskOkna(d, "Podpisz")->click();
  });
  komunikaty->odpowiadaj(true);  // go on to the sending window
  test::przyciskOkna(*podpis, "Podpis danymi")->click();
  ASSERT_TRUE(modalne.wszystkieObsluzone());
  ASSERT_EQ(e->oWysylka->nStatus, 1) << wszystkie();
  EXPECT_EQ(e->oWysylka->nRodzajPodpisu, 2);
  QWidget* wysylka = test::oknoOTytule("Wysyłka e-deklaracji");
  ASSERT_NE(wysylka, nullptr) << wszystkie();

  // "Wyślij": yes to sending, yes to saving the set; the UPO asked for at once answers
  // "still processing".
  komunikaty->odpowiadaj(true);
  komunikaty->odpowiadaj(true);
  kliknij(*wysylka, "Wyślij");
  ASSERT_EQ(e->oWysylka->nStatus, 2) << wszystkie();
  const std::string numer = e->oWysylka->cPV_RefID;
  ASSERT_FALSE(numer.empty());
  EXPECT_EQ(e->oWysylka->cAdresBramki, bramka.adres());
  EXPECT_EQ(e->oWysylka->nPV_Status, 301);
  EXPECT_TRUE(byl("E-deklaracja PIT-37 jest w trakcie przetwarzania.")) << wszystkie();
  EXPECT_EQ(Pit37().Pole(3), numer);
  EXPECT_EQ(Pit37().Pole(4), "301");
  // Back in the e-declaration window, its list and button follow the record.
  ASSERT_TRUE(aktywuj(*plan));
  EXPECT_EQ(plan->przyciskWielofunkcyjny()->text(), "Potwierdź");
  // The set was saved with the number, without the income amount.
  const auto zapisany = CzytajPlik(plik, 1 << 24);
  ASSERT_TRUE(zapisany);
  EXPECT_NE(zapisany->find(numer), std::string::npos);
  EXPECT_EQ(zapisany->find("48000"), std::string::npos);
  // The sending log: three lines, in the folder the start-up made for it.
  const auto log = CzytajPlik(katalog.sciezka / "Raporty" / "PortalisRef.log", 1 << 20);
  ASSERT_TRUE(log);
  EXPECT_EQ(std::count(log->begin(), log->end(), '\n'), 3);
  EXPECT_NE(log->find("  na adres " + bramka.adres()), std::string::npos) << *log;

  // "Drukuj UPO" into a PDF file: its pages with the title and the reference number.
  auto drukujUpo = [&](const std::string& nazwa, const std::string& tytul, int stron) {
    const std::string pdf = katalog / nazwa;
    Stan().WymusWydrukDoPlikuPDF = pdf;
    kliknij(*wysylka, "Drukuj UPO");
    EXPECT_EQ(StronyPdf(pdf), stron);
    const std::string t = test::tekstPdf(pdf);
    EXPECT_NE(t.find(tytul), std::string::npos) << t;
    EXPECT_NE(t.find(numer), std::string::npos) << t;
  };
  // Not confirmed yet: "Drukuj UPO" prints the sending confirmation.
  drukujUpo("potwierdzenie.pdf", "Potwierdzenie wysłania E-Deklaracji", 1);

  // "Potwierdź": the UPO of the document sent under that number, kept in the record.
  kliknij(*wysylka, "Potwierdź");
  ASSERT_EQ(e->oWysylka->nStatus, 4) << wszystkie();
  // Confirmed, with the signer of the receipt named (no trusted issuer of receipts is set).
  EXPECT_EQ(komunikaty->wpisy().back().tekst.rfind("E-deklaracja PIT-37 została przetworzona poprawnie; wystawcy certyfikatu nie "
                                                   "sprawdzono.\r\rPodpis UPO "
                                                   "nienaruszony; wystawcy certyfikatu nie sprawdzono. UPO podpisał:\r"
                                                   "Właściciel certyfikatu: CN=e-Deklaracje test",
                                                   0),
            0u)
      << komunikaty->wpisy().back().tekst;
  const auto upo = PotwierdzenieUPO::Czytaj(e->oWysylka->cUPO);
  ASSERT_TRUE(upo.czytelne());
  EXPECT_EQ(upo.NumerReferencyjny(), numer);
  EXPECT_EQ(upo.SkrotZlozonejStruktury(), e->oWysylka->cSkrotDokumentu);
  EXPECT_EQ(Pit37().Pole(3), numer);
  EXPECT_EQ(Pit37().Pole(4), "200");
  // The list behind the sending window reads the new state at once, before it is clicked, with
  // the window's verdict on the receipt.
  const std::string zatwierdzona = "(zatwierdzona, wystawcy certyfikatu nie sprawdzono) PIT-37 + PIT/O";
  EXPECT_EQ(plan->lista()->item(0)->text().toStdString().rfind(zatwierdzona, 0), 0u)
      << plan->lista()->item(0)->text().toStdString();
  ASSERT_TRUE(aktywuj(*plan));
  EXPECT_EQ(plan->przyciskWielofunkcyjny()->text(), "Stan wysyłki");
  EXPECT_EQ(plan->lista()->item(0)->text().toStdString().rfind(zatwierdzona, 0), 0u)
      << plan->lista()->item(0)->text().toStdString();

  // From signing to the receipt the missing schema was said once, plainly.
  int bezSchematu = 0;
  for (const auto& w : komunikaty->wpisy()) {
    if (w.tekst.rfind("E-deklaracji nie można sprawdzić z oficjalnym schematem dokumentu, bo program nie ma schematu "
                      "formularza PIT-37 (31).",
                      0) == 0)
      ++bezSchematu;
    EXPECT_EQ(w.tekst.find("Brak zdefiniowanej struktury"), std::string::npos) << w.tekst;
  }
  EXPECT_EQ(bezSchematu, 1) << wszystkie();

  // Confirmed: "Drukuj UPO" prints the receipt, whose signature holds.
  // (Its judgement, with the issuer not checked said at its head, does not fit under the
  // receipt's sections: it goes to a second page.)
  drukujUpo("upo.pdf", "Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego", 2);
  EXPECT_EQ(test::tekstPdf(katalog / "upo.pdf").find("bez ważnego podpisu"), std::string::npos);
  Stan().WymusWydrukDoPlikuPDF.clear();
  EXPECT_EQ(komunikaty->bezOdpowiedzi(), 0) << wszystkie();

  // Saved, closed and reopened: the record is confirmed with its receipt, the form keeps the
  // number, and the window shows it so.
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  ASSERT_EQ(eDeklaracje().size(), 1u);
  // Back as the PIT-37's own class, which knows where its number goes in the form.
  EXPECT_NE(dynamic_cast<EDeklaracjaPit37*>(eDeklaracje()[0].get()), nullptr) << eDeklaracje()[0]->NazwaKlasy();
  const EDeklaracjaWysylka& r = *eDeklaracje()[0]->oWysylka;
  EXPECT_EQ(r.nStatus, 4);
  EXPECT_EQ(r.cUPO, e->oWysylka->cUPO);
  EXPECT_EQ(r.cPV_RefID, numer);
  EXPECT_EQ(r.cSkrotDokumentu, e->oWysylka->cSkrotDokumentu);
  EXPECT_TRUE(r.cDokumentPodpisany.empty());  // authorisation data are never stored
  EXPECT_EQ(Pit37().Pole(3), numer);
  EXPECT_TRUE(serializator().zestawienie()->JestNumerReferencyjny());
  przyciskEDeklaracji().widget()->click();
  plan = OtwartyPlanEDeklaracji();
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->lista()->count(), 1);
  EXPECT_EQ(plan->lista()->item(0)->text().toStdString().rfind(zatwierdzona, 0), 0u)
      << plan->lista()->item(0)->text().toStdString() << "\n" << wszystkie();
  EXPECT_EQ(plan->przyciskWielofunkcyjny()->text(), "Stan wysyłki");

  // The whole set printed with its UPOs: the forms' pages and the two of the receipt.
  auto* zestaw = serializator().zestawienie();
  const std::string bez = katalog / "zestaw.pdf", z = katalog / "zestaw_upo.pdf";
  Stan().WymusWydrukDoPlikuPDF = bez;
  zestaw->DrukujWszystkieFormularze(false);
  Stan().WymusWydrukDoPlikuPDF = z;
  zestaw->DrukujWszystkieFormularze(true);
  Stan().WymusWydrukDoPlikuPDF.clear();
  ASSERT_GT(StronyPdf(bez), 0);
  EXPECT_EQ(StronyPdf(z), StronyPdf(bez) + 2);
  EXPECT_NE(test::tekstPdf(z).find(numer), std::string::npos);
  // The receipt printed with the set is judged as its own printout judges it: its signer is
  // named, and a sending to the test environment says so.
  EXPECT_NE(test::tekstPdf(z).find("C. PODPIS UPO"), std::string::npos) << test::tekstPdf(z);
  EXPECT_EQ(test::tekstPdf(z).find("ŚRODOWISKO TESTOWE"), std::string::npos);
  eDeklaracje()[0]->oWysylka->cAdresBramki = UstawieniaBramki::kAdresTestowy;
  const std::string testowy = katalog / "zestaw_upo_test.pdf";
  Stan().WymusWydrukDoPlikuPDF = testowy;
  zestaw->DrukujWszystkieFormularze(true);
  Stan().WymusWydrukDoPlikuPDF.clear();
  EXPECT_GT(StronyPdf(testowy), StronyPdf(bez));
  EXPECT_NE(test::tekstPdf(testowy).find("ŚRODOWISKO TESTOWE SYSTEMU E-DEKLARACJI"), std::string::npos)
      << test::tekstPdf(testowy);
  EXPECT_TRUE(modalne.nieoczekiwane.isEmpty()) << modalne.nieoczekiwane.join(", ").toStdString();
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The e-declaration records of a set file, as stored, for a test to change.
struct ZapisyWPliku {
  explicit ZapisyWPliku(const std::string& plik) : plik_(plik), s_(vivevodo::PlikZestawu::czytaj(plik)) {}
  // The first stored text that is an e-declaration's record; nullptr when the file has none.
  Wartosc* rekord() {
    if (!s_) return nullptr;
    for (auto& w : *s_->zawartosc)
      if (w.jestTekst() && w.tekst().find("<EDeklaracjaZapis") != std::string::npos) return &w;
    return nullptr;
  }
  bool zapisz(const std::string& plik) const { return s_ && vivevodo::PlikZestawu::zapisz(plik, s_->opis, s_->zawartosc); }

  std::string plik_;
  std::optional<vivevodo::StrukturaZestawu> s_;
};

// A filed return's record whose sending record holds one value of the wrong kind: the set
// opens, the list of e-declarations is opened and the set saved, and the record's signed
// document, reference number, address and receipt are still in the file. A damaged verdict
// field costs the verdict alone (the receipt is judged at its own time and shown as what it
// is); any other field keeps the record as stored, which nothing replaces without the user's
// word naming what goes.
TEST_F(PlanEDeklaracjiProgramu, UszkodzonyZapisWysylkiZostajePoOtwarciuListyIZapisie) {
  test::OknaModalne modalne;
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  przyciskEDeklaracji().widget()->click();
  ASSERT_EQ(eDeklaracje().size(), 1u);
  // The record of a return filed and confirmed, its receipt unsigned under a verdict written
  // to say it was verified.
  EDeklaracjaWysylka& r = *eDeklaracje()[0]->oWysylka;
  const std::string dokument = "<Deklaracja>podpisana</Deklaracja>", numer = "0123456789abcdef0123456789abcdef";
  r.nStatus = 4;
  r.nRodzajPodpisu = 1;
  r.cDokumentPodpisany = KodujBase64(dokument);
  r.cPV_RefID = numer;
  r.cAdresBramki = "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty";
  r.nPV_Status = 200;
  r.cUPO = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Potwierdzenie wersjaSchemy=\"6-0\"><NumerReferencyjny>" + numer +
           "</NumerReferencyjny><SkrotZlozonejStruktury>" + SkrotMD5(dokument) +
           "</SkrotZlozonejStruktury><Przyjeto>true</Przyjeto></Potwierdzenie>";
  r.oOcenaUPO = {};
  r.oOcenaUPO.nStan = 4;
  r.oOcenaUPO.nPodpis = 2;
  r.oOcenaUPO.cSkrotUPO = SkrotMD5(r.cUPO);
  r.oOcenaUPO.cPodpisal = "CN=e-Deklaracje";
  r.oOcenaUPO.cCzasOceny = r.oOcenaUPO.cCzasWeryfikacji = "2026-04-30T10:00:00Z";
  r.oOcenaUPO.cNumer = numer;
  // The record goes with the set closed below: what the checks need of it is kept here.
  const std::string podpisany = r.cDokumentPodpisany, adres = r.cAdresBramki;
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  const auto zmieniony = [&](const std::string& co, const std::string& na) {
    ZapisyWPliku z(plik);
    Wartosc* w = z.rekord();
    EXPECT_NE(w, nullptr);
    std::string t = w ? w->tekst() : std::string();
    const auto gdzie = t.find(co);
    EXPECT_NE(gdzie, std::string::npos) << co;
    if (gdzie != std::string::npos) t.replace(gdzie, co.size(), na);
    *w = Wartosc(t);
    const std::string cel = katalog / ("zmieniony-" + std::to_string(t.size()) + ".pit");
    EXPECT_TRUE(z.zapisz(cel));
    return std::make_pair(cel, t);
  };
  // The record's signed document, number, address and receipt in the file saved.
  const auto wPliku = [&](const std::string& p) {
    ZapisyWPliku z(p);
    const Wartosc* w = z.rekord();
    const std::string t = w ? w->tekst() : std::string();
    for (const std::string& czesc : {podpisany, numer, adres, std::string("&lt;Potwierdzenie ")})
      EXPECT_NE(t.find(czesc), std::string::npos) << czesc << "\n" << t;
    return t;
  };

  {
    SCOPED_TRACE("pole oceny UPO innego rodzaju");
    const auto [zestaw, tekst] = zmieniony("<N n=\"nUPO_Ocena\">4</N>", "<T n=\"nUPO_Ocena\">4</T>");
    komunikaty->wyczysc();
    ASSERT_TRUE(Stan().Serializator->otworz(zestaw));
    EXPECT_FALSE(byl("Stworzono")) << wszystkie();
    przyciskEDeklaracji().widget()->click();
    PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
    ASSERT_NE(plan, nullptr);
    EXPECT_FALSE(byl("Stworzono e-deklaracje")) << wszystkie();
    ASSERT_EQ(plan->lista()->count(), 1);
    EXPECT_EQ(plan->lista()->item(0)->text().toStdString().rfind("(wysłana, UPO bez ważnego podpisu) PIT-37", 0), 0u)
        << plan->lista()->item(0)->text().toStdString();
    auto* w = plan->OknoWysylki();
    EXPECT_EQ(w->poleStatusu()->text().toStdString(), "Wysłana, UPO bez ważnego podpisu");
    const std::string opis = w->poleOpisu()->toPlainText().toStdString();
    EXPECT_NE(opis.find("Zapisana ocena UPO jest uszkodzona (pole nUPO_Ocena innego rodzaju"), std::string::npos) << opis;
    w->close();
    // The receipt as the set's print prints it (-pdf) and as "Drukuj UPO" prints it.
    const std::string druk = katalog / "zestaw_upo.pdf";
    Stan().WymusWydrukDoPlikuPDF = druk;
    serializator().zestawienie()->DrukujWszystkieFormularze(true);
    Stan().WymusWydrukDoPlikuPDF.clear();
    const std::string t = test::tekstPdf(druk);
    EXPECT_NE(t.find("UPO bez ważnego podpisu"), std::string::npos) << t;
    EXPECT_NE(t.find("Wydruk nie jest potwierdzeniem złożenia dokumentu."), std::string::npos) << t;
    EXPECT_EQ(t.find("Dokument został zarejestrowany"), std::string::npos) << t;
    ASSERT_TRUE(Stan().Serializator->zapisz());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::string zapisany = wPliku(zestaw);
    // The damaged verdict is not written back; the receipt's verdict is reached anew.
    EXPECT_EQ(zapisany.find("<T n=\"nUPO_Ocena\">"), std::string::npos);
  }
  {
    SCOPED_TRACE("stan innego rodzaju");
    const auto [zestaw, tekst] = zmieniony("<N n=\"nStatus\">4</N>", "<T n=\"nStatus\">4</T>");
    komunikaty->wyczysc();
    ASSERT_TRUE(Stan().Serializator->otworz(zestaw));
    // Its sending record cannot be read: the return is held as sent.
    EXPECT_NE(wszystkie().find("e-deklaracja PIT37 1: pole nStatus innego rodzaju; nie można z niego odczytać, czy "
                               "e-deklarację podpisano lub wysłano; zapis zachowano bez zmian"),
              std::string::npos)
        << wszystkie();
    EXPECT_NE(wszystkie().find("dlatego zeznanie PIT-37 traktowane jest jak wysłane"), std::string::npos) << wszystkie();
    EXPECT_TRUE(serializator().zestawienie()->JestNumerReferencyjny());
    // The list opened: the question names what a new e-declaration would replace; no.
    komunikaty->odpowiadaj(false);
    przyciskEDeklaracji().widget()->click();
    PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(byl("Zestawienie zawiera zapis e-deklaracji, którego program nie odczytał i który zachował bez zmian:\r"
                    "- e-deklaracja PIT37 1: pole nStatus innego rodzaju; nie można z niego odczytać, czy e-deklarację "
                    "podpisano lub wysłano\r\rTaki zapis może zawierać podpisany dokument, "
                    "numer referencyjny, adres bramki i UPO wysłanej e-deklaracji."))
        << wszystkie();
    EXPECT_FALSE(byl("Stworzono e-deklaracje")) << wszystkie();
    EXPECT_EQ(plan->lista()->count(), 0);
    ASSERT_TRUE(Stan().Serializator->zapisz());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(wPliku(zestaw), tekst);
  }
  EXPECT_EQ(komunikaty->bezOdpowiedzi(), 0) << wszystkie();
  EXPECT_TRUE(modalne.nieoczekiwane.isEmpty()) << modalne.nieoczekiwane.join(", ").toStdString();
}

// "Korekta" pressed on the ribbon over a sent PIT-38 of an ordinary set (not linked to the
// accounting product, so with no set id), saved under the name the command proposes, closed and
// opened again: its return still says it is an original (CelZlozenia 1), and signing it asks
// first, naming it; no signs nothing. The mark is the set file's own.
TEST_F(PlanEDeklaracjiProgramu, KorektaZwyklegoZestawuPytaPoOtwarciuPrzedPodpisemZeznania) {
  test::OknaModalne modalne;
  const std::string wyslany = katalog / "kowalczyk.pit", korekta = katalog / "kowalczyk - korekta.pit";
  std::filesystem::copy_file(std::string(QV_KATALOG_KORPUSU) + "/edek-2-wyslana.pit", wyslany);
  ASSERT_TRUE(Stan().Serializator->otworz(wyslany)) << wszystkie();
  ASSERT_TRUE(serializator().zestawienie()->cZQUID.empty());
  ASSERT_TRUE(korektaWlaczona());
  // The save dialog (which an offscreen run does not show) takes the name it is offered, with
  // the extension it adds.
  std::string proponowana;
  serializator().otoczenie().wybierzPlikDoZapisu = [&](const std::string& p) -> std::optional<std::string> {
    proponowana = p;
    return p + ".pit";
  };
  komunikaty->wyczysc();
  komunikaty->odpowiadaj(true);
  okno->oRibbon->odswiez();
  for (RibbonButton* b : okno->oRibbon->przyciski())
    if (b->name == QStringLiteral("Korekta")) b->widget()->click();
  EXPECT_EQ(proponowana, katalog / "kowalczyk - korekta");
  EXPECT_TRUE(byl("Jeżeli to konieczne pamiętaj o oznaczeniu celu złożenia deklaracji jako korekta zeznania."))
      << wszystkie();
  ASSERT_TRUE(std::filesystem::exists(korekta));
  ASSERT_TRUE(serializator().Zamknij());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  komunikaty->wyczysc();
  ASSERT_TRUE(Stan().Serializator->otworz(korekta)) << wszystkie();
  EXPECT_FALSE(serializator().zestawienie()->JestNumerReferencyjny());
  przyciskEDeklaracji().widget()->click();
  QApplication::processEvents();
  PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->lista()->count(), 1);
  ASSERT_EQ(eDeklaracje().size(), 1u);
  ASSERT_NE(eDeklaracje()[0]->TekstXML().find(">1</CelZlozenia>"), std::string::npos);
  // Signing chosen with authorisation data: the question comes before the dialog, and no ends it.
  komunikaty->wyczysc();
  komunikaty->odpowiadaj(false);
  test::przyciskOkna(*plan, "Podpisz i wyślij")->click();
  QWidget* wybor = test::oknoOTytule("Podpisywanie E-Deklaracji");
  ASSERT_NE(wybor, nullptr) << wszystkie();
  test::przyciskOkna(*wybor, "Podpis danymi")->click();
  EXPECT_NE(wszystkie().find("Zestaw utworzono poleceniem \u201eKorekta\u201d, a e-deklaracja PIT-38 ma jako cel "
                             "złożenia \u201ezłożenie zeznania\u201d (CelZlozenia 1), nie \u201ekorekta zeznania\u201d (2)"),
            std::string::npos)
      << wszystkie();
  EXPECT_EQ(eDeklaracje()[0]->oWysylka->nStatus, 0);
  wybor->close();
  delete plan;
  EXPECT_EQ(komunikaty->bezOdpowiedzi(), 0) << wszystkie();
  EXPECT_TRUE(modalne.nieoczekiwane.isEmpty()) << modalne.nieoczekiwane.join(", ").toStdString();
}

// A filed PIT-38, confirmed with its receipt, opened as it was filed and with its forms changed
// since (the person's street): the e-declarations list never advises "Stwórz" for it (a change
// is named as one for a correction), "Stwórz" builds nothing in its place and asks nothing, and
// the set saved holds the record byte for byte, the return locked after reopening.
TEST_F(PlanEDeklaracjiProgramu, StworzZostawiaZapisWyslanegoZeznania) {
  test::OknaModalne modalne;
  for (const bool zmienione : {false, true}) {
    SCOPED_TRACE(zmienione ? "formularze zmienione" : "bez zmian");
    const std::string zestaw = katalog / (zmienione ? "zmienione.pit" : "potwierdzona.pit");
    std::filesystem::copy_file(std::string(QV_KATALOG_KORPUSU) + "/edek-4-potwierdzona-upo.pit", zestaw);
    ZapisyWPliku przed(zestaw);
    ASSERT_NE(przed.rekord(), nullptr);
    const std::string zapis = przed.rekord()->tekst();
    ASSERT_TRUE(Stan().Serializator->otworz(zestaw)) << wszystkie();
    ASSERT_TRUE(serializator().zestawienie()->JestNumerReferencyjny());
    if (zmienione) serializator().zestawienie()->DaneOsobowe(1, DanaOsoby::Ulica) = "Inna";
    komunikaty->wyczysc();
    przyciskEDeklaracji().widget()->click();
    QApplication::processEvents();
    PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->lista()->count(), 1);
    const std::string pozycja = plan->lista()->item(0)->text().toStdString();
    EXPECT_EQ(pozycja.find("Stwórz"), std::string::npos) << pozycja;
    EXPECT_EQ(pozycja.find("formularze różnią się od wysłanej e-deklaracji - zmiany wymagają korekty") != std::string::npos,
              zmienione)
        << pozycja;
    // The filed record keeps the name it was stored with by an earlier version ("Pit-38").
    EXPECT_EQ(byl("Formularze różnią się od wysłanej e-deklaracji Pit-38."), zmienione) << wszystkie();
    for (const auto& w : komunikaty->wpisy()) EXPECT_EQ(w.tekst.find("Stwórz"), std::string::npos) << w.tekst;

    komunikaty->wyczysc();
    test::przyciskOkna(*plan, "Stwórz")->click();
    EXPECT_TRUE(byl("E-deklaracja Pit-38 została wysłana i nie zostanie utworzona ponownie")) << wszystkie();
    EXPECT_EQ(komunikaty->bezOdpowiedzi(), 0) << wszystkie();
    ASSERT_EQ(plan->lista()->count(), 1);
    EXPECT_TRUE(serializator().zestawienie()->JestNumerReferencyjny());
    delete plan;
    ASSERT_TRUE(Stan().Serializator->zapisz());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ZapisyWPliku po(zestaw);
    ASSERT_NE(po.rekord(), nullptr);
    EXPECT_EQ(po.rekord()->tekst(), zapis);
    ASSERT_TRUE(Stan().Serializator->otworz(zestaw)) << wszystkie();
    EXPECT_TRUE(serializator().zestawienie()->JestNumerReferencyjny());
    ASSERT_TRUE(serializator().Zamknij());
  }
  EXPECT_TRUE(modalne.nieoczekiwane.isEmpty()) << modalne.nieoczekiwane.join(", ").toStdString();
}

// A set linked to the accounting product, made by "Korekta" of an earlier version, whose mark is
// only in the program's own record under its set id: signing its PIT-37 that says it is an original
// asks first, naming it, where the record is sound; where the record cannot be read (its file open
// to others), the question says that and why, in the record's own words; with no entry, nothing is
// asked. No ends the signing.
TEST_F(PlanEDeklaracjiProgramu, KorektaZZapisuCzynnosciNieczytelnegoPytaZPowodem) {
  test::OknaModalne modalne;
  const std::string uid = "ZQ-KOREKTA-1";
  ASSERT_TRUE(Stan().Serializator->otworz(plik)) << wszystkie();
  serializator().zestawienie()->cZQUID = uid;
  ASSERT_TRUE(serializator().Zapisz(plik, true));
  ASSERT_TRUE(serializator().Zamknij());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  struct Przypadek {
    const char* opis;
    bool wpis;
    std::filesystem::perms prawa;
    std::string pytanie;  // the question's start; "" where nothing is asked
  };
  const Przypadek przypadki[] = {
      {"zapis czytelny", true, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
       "Zestaw utworzono poleceniem \u201eKorekta\u201d, a e-deklaracja PIT-37 ma jako cel złożenia"},
      {"zapis otwarty dla innych", true,
       std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::others_read,
       "Program nie może sprawdzić, czy zestaw utworzono poleceniem "
       "\u201eKorekta\u201d: zapisu czynności programu "
       "nie użyto, bo plik zapisu czynności programu " +
           PlikCzynnosciProgramu().string()},
      {"bez wpisu", false, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove(PlikCzynnosciProgramu());
    ASSERT_TRUE(ZapiszCzynnosc(p.wpis ? kCzynnoscKorekta : kCzynnoscUPO, p.wpis ? uid : "inny", "1"));
    std::filesystem::permissions(PlikCzynnosciProgramu(), p.prawa);
    komunikaty->wyczysc();
    ASSERT_TRUE(Stan().Serializator->otworz(plik)) << wszystkie();
    ASSERT_FALSE(serializator().zestawienie()->lZKorekty);
    przyciskEDeklaracji().widget()->click();
    QApplication::processEvents();
    PlanEDeklaracjiOkno* plan = OtwartyPlanEDeklaracji();
    ASSERT_NE(plan, nullptr);
    ASSERT_FALSE(eDeklaracje().empty());
    ASSERT_NE(eDeklaracje()[0]->TekstXML().find(">1</CelZlozenia>"), std::string::npos);
    komunikaty->wyczysc();
    // The program has no PIT-37 schema: the question whether to sign unchecked comes first.
    komunikaty->odpowiadaj(true);
    if (!p.pytanie.empty()) komunikaty->odpowiadaj(false);
    // Asked nothing, the signing goes on to the authorisation data, which the test cancels.
    bool doDanych = false;
    if (p.pytanie.empty())
      modalne.oczekuj("Dane uwierzytelniające", [&](QDialog& d) {
        doDanych = true;
        d.reject();
      });
    test::przyciskOkna(*plan, "Podpisz i wyślij")->click();
    QWidget* wybor = test::oknoOTytule("Podpisywanie E-Deklaracji");
    ASSERT_NE(wybor, nullptr) << wszystkie();
    test::przyciskOkna(*wybor, "Podpis danymi")->click();
    if (p.pytanie.empty()) {
      EXPECT_EQ(wszystkie().find("Korekta"), std::string::npos) << wszystkie();
      EXPECT_TRUE(doDanych);
    } else {
      EXPECT_TRUE(byl(p.pytanie)) << wszystkie();
      EXPECT_NE(wszystkie().find("Czy mimo to chcesz ją podpisać jako zeznanie?"), std::string::npos) << wszystkie();
      EXPECT_EQ(eDeklaracje()[0]->oWysylka->nStatus, 0);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != okno.get() && w->isVisible() && w != plan) w->close();
    delete plan;
    EXPECT_EQ(komunikaty->bezOdpowiedzi(), 0) << wszystkie();
    ASSERT_TRUE(serializator().Zamknij());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(modalne.nieoczekiwane.isEmpty()) << modalne.nieoczekiwane.join(", ").toStdString();
}

// A filed PIT-38 saved by the previous version, whose form entries hold another sending's reference
// number: opened in the window, its form shows the number of its own sending record alone (none
// where the record tells none), the opening names the number it dropped, a save writes no other
// number and the unattended print prints none.
TEST_F(PlanEDeklaracjiProgramu, NumerReferencyjnyFormularzaTylkoZZapisuWysylki) {
  static constexpr const char* kWlasnyNumer = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
  test::OknaModalne modalne;
  struct Przypadek {
    const char* opis;
    std::function<std::string(const std::string&)> zapis;  // the e-declaration record as stored
    std::string numer;                                     // what the form holds then
  };
  const Przypadek przypadki[] = {
      {"zapis wysyłki czytelny", [](const std::string& z) { return z; }, kWlasnyNumer},
      {"zapis wysyłki nieczytelny", [](const std::string& z) { return z.substr(0, z.size() / 2); }, ""},
      // The other sending's record, of another document, beside the return's own: the own one's.
      {"dwa zapisy wysyłki", [](const std::string& z) { return zDrugaWysylka(z, true); }, kWlasnyNumer},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto s = vivevodo::PlikZestawu::czytaj(std::string(QV_KATALOG_KORPUSU) + "/edek-2-wyslana.pit");
    ASSERT_TRUE(s);
    Tablica t = *s->zawartosc;
    // The PIT-38 record's position 2 (the number) as the previous version left it.
    int zmienionych = 0;
    const auto pit38 = std::find(t.begin(), t.end(), Wartosc(std::string("PIT38")));
    ASSERT_NE(pit38, t.end());
    for (auto i = pit38; i + 2 < t.end() && !(*i == Wartosc(0)); ++i)
      if (*i == Wartosc(2) && *(i + 1) == Wartosc(1) && (i + 2)->jestTekst()) {
        *(i + 2) = Wartosc(std::string(kInnyNumer));
        ++zmienionych;
        break;
      }
    ASSERT_EQ(zmienionych, 1);
    for (Wartosc& w : t)
      if (w.jestTekst() && w.tekst().find("<EDeklaracjaZapis") != std::string::npos) w = Wartosc(p.zapis(w.tekst()));
    const std::string plikZestawu = katalog / (std::string(p.opis) + ".pit");
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plikZestawu, s->opis, std::make_shared<Tablica>(t)));

    komunikaty->wyczysc();
    ASSERT_TRUE(Stan().Serializator->otworz(plikZestawu)) << wszystkie();
    FormularzZestawienie& z = *serializator().zestawienie();
    EXPECT_EQ(z.ZnajdzFormularz(1, std::string("PIT38"))->Pole(2), p.numer);
    EXPECT_TRUE(z.ZnajdzFormularz(1, std::string("PIT38"))->JestNumerReferencyjny());
    EXPECT_NE(wszystkie().find(std::string("PIT-38: numer referencyjny \u201e") + kInnyNumer +
                               "\u201d zapisany w formularzu nie pochodzi z zapisu "
                               "wysyłki jego e-deklaracji; usunięto go "
                               "z formularza"),
              std::string::npos)
        << wszystkie();
    ASSERT_TRUE(serializator().Zapisz(plikZestawu, true));
    ASSERT_TRUE(serializator().Zamknij());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto zapisany = vivevodo::PlikZestawu::czytaj(plikZestawu);
    ASSERT_TRUE(zapisany);
    for (const Wartosc& w : *zapisany->zawartosc)
      if (w.jestTekst() && w.tekst() == kInnyNumer) ADD_FAILURE() << "the save kept the other sending's number";

    std::string wyjscie;
    const std::string pdf = katalog / (std::string(p.opis) + ".pdf");
    // A sending record of which nothing can be read is a value the reading refused (12).
    EXPECT_EQ(test::DrukujBezObslugi(QV2025_PLIK, pdf, plikZestawu, katalog.sciezka.string(), wyjscie),
              p.numer.empty() ? 12 : 0)
        << wyjscie;
    const std::string tekst = test::TekstPdf(pdf, 1, 99);
    ASSERT_FALSE(tekst.empty());
    EXPECT_EQ(tekst.find(kInnyNumer), std::string::npos);
    EXPECT_EQ(tekst.find(kWlasnyNumer) != std::string::npos, !p.numer.empty());
  }
  EXPECT_TRUE(modalne.nieoczekiwane.isEmpty()) << modalne.nieoczekiwane.join(", ").toStdString();
}

}  // namespace
}  // namespace qv
