// The program's wiring as the program builds it: complete (every hook installed, every form's
// row whole), and each hook that joins the parts doing what the user sees: the set's name
// on the print job, the forms tree rebuilt when a form joins the set, the program ending after
// it hands a set to another year's program, the XML check switched off by the option, and the
// fields whose wizard is not built saying so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/Polaczenia.h"
#include "app/SerializatorOkna.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "edecl/WyborPlikuZapisu.h"
#include "forms/KodyProgramu.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OstatnieXbel.h"
#include "forms/set/Serializator.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVZestawFormularzy.h"
#include "platform/core/Hak.h"
#include "platform/xml/XmlDokument.h"
#include "tests/forms/engine/strona/Pomocnicze.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class PolaczeniaProgramu : public ::testing::Test {
 protected:
  void SetUp() override {
    komunikaty = PrzygotujProgram();
    Stan().KatalogDanychUzytkownika = katalog.sciezka.string() + "/";
    okno = std::make_unique<Okno>(QSize(1000, 700));
    okno->create(false);
    Stan().GOkno = okno.get();
  }
  void TearDown() override {
    UstawSprawdzajPoprawnoscDokumentowXml(true);
    Stan().GOkno = nullptr;
    okno.reset();
    KoniecProgramu();
  }
  void Polacz() { PolaczCzesciProgramu(Stan(), *okno); }
  Serializator& Ser() { return static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator(); }
  // A saved set of one person filing PIT-37, under the name `nazwa`, opened again.
  void OtworzPit37(const std::string& nazwa) {
    auto z = std::make_shared<FormularzZestawienie>();
    Ser().UstawZestawienie(z);
    z->lPit37[1] = true;
    ASSERT_TRUE(z->StworzFormularze());
    Ser().zmienNazwe(nazwa);
    const std::string plik = katalog / "zestaw.pit";
    ASSERT_TRUE(Ser().Zapisz(plik, true));
    ASSERT_TRUE(Ser().Zamknij());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
  }

  TymczasowyKatalog katalog;
  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  std::unique_ptr<Okno> okno;
};

TEST_F(PolaczeniaProgramu, KazdyHakIWierszModuluSaNaMiejscu) {
  Polacz();
  EXPECT_EQ(BrakiPolaczen(), std::vector<std::string>{});
  // The program's forms are all in the table, each found by its code and its type, and each
  // row is what its form says it is (the identity the tests' stand-in rows take).
  const std::vector<KodFormularza> kody = KodyProgramu();
  EXPECT_EQ(ModulyProgramu().size(), kody.size());
  for (const KodFormularza& k : kody) {
    const ModulFormularza* m = RejestrModulow::Instancja().Znajdz(k.kod);
    ASSERT_NE(m, nullptr) << k.kod;
    EXPECT_EQ(RejestrModulow::Instancja().ZnajdzTyp(k.nTyp), m) << k.kod;
    EXPECT_EQ(std::tie(m->nTyp, m->maNumerZalacznika, m->maZalacznikDo, m->bezSkladajacego,
                       m->zalacznikDoPrzedInicjalizacja, m->nazwaPrzyjazna, m->nazwa),
              std::tie(k.nTyp, k.maNumerZalacznika, k.maZalacznikDo, k.bezSkladajacego, k.zalacznikDoPrzedInicjalizacja,
                       k.nazwaPrzyjazna, k.nazwa))
        << k.kod;
  }
}

// The check finds what the wiring leaves out: a hook not installed and a form whose row is
// missing or incomplete.
TEST_F(PolaczeniaProgramu, PominietyHakLubWierszSaZnajdowane) {
  Polacz();
  USLUGI_ZESTAWIENIA().odswiezDrzewo = nullptr;
  RejestrModulow::Instancja().Wyrejestruj("PITD");
  ModulFormularza pit2k = *RejestrModulow::Instancja().Znajdz("PIT2K");
  pit2k.Sprawdz = nullptr;
  RejestrModulow::Instancja().Wyrejestruj("PIT2K");
  RejestrModulow::Instancja().Zarejestruj(std::move(pit2k));
  const std::vector<std::string> braki = BrakiPolaczen();
  for (const char* brak : {"USLUGI_ZESTAWIENIA.odswiezDrzewo", "moduł PITD", "moduł PIT2K: Sprawdz"})
    EXPECT_NE(std::find(braki.begin(), braki.end(), brak), braki.end()) << brak;
  EXPECT_EQ(braki.size(), 3u);
  // Called while missing, a hook is an internal fault, never a silent nothing.
  EXPECT_THROW(USLUGI_ZESTAWIENIA().odswiezDrzewo(), BladWewnetrzny);
}

TEST_F(PolaczeniaProgramu, NazwaZadaniaWydrukuNiesieNazweZestawu) {
  Polacz();
  test::DrukarkaTestowa drukarka;
  SRODOWISKOFORMULARZY().drukarka = &drukarka;
  OtworzPit37("Kowalscy");
  ASSERT_TRUE(STAN().JestFormularz());
  STAN().DRUKUJFORMULARZ(true);
  ASSERT_FALSE(drukarka.log.empty());
  EXPECT_EQ(drukarka.log[0], "nazwa [Kowalscy PIT-37]");
}

// The file and print dialogs start in the open set's folder, else in the one used last, else
// in the home folder.
TEST_F(PolaczeniaProgramu, OknaPlikowZaczynajaWKatalogu) {
  Polacz();
  EXPECT_EQ(KatalogDialogu(), QDir::homePath().toStdString());
  OtworzPit37("Kowalscy");
  EXPECT_EQ(KatalogDialogu(), katalog.sciezka.string());
  // An e-declaration's save dialog starts there too, not in the process's folder.
  {
    QString wDialogu;
    QTimer::singleShot(0, [&] {
      if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        wDialogu = d->directory().absolutePath();
        d->reject();
      }
    });
    EXPECT_FALSE(AktywnyWyborPlikuZapisu()(DialogZapisuPliku{"Zapis e-deklaracji", "Plik XML (*.xml)", "*.xml", "xml",
                                                              "PIT37.xml"}));
    EXPECT_EQ(wDialogu.toStdString(), katalog.sciezka.string());
  }
  const fs::path inny = katalog.sciezka / "inny";
  fs::create_directories(inny);
  ZapamietajKatalogDialogu((inny / "a.pit").string());
  EXPECT_EQ(KatalogDialogu(), katalog.sciezka.string());  // the open set's folder first
  ASSERT_TRUE(Stan().Serializator->zamknij());
  EXPECT_EQ(KatalogDialogu(), inny.string());
  // A folder that went away is not offered: the set opened last lies elsewhere.
  fs::remove_all(inny);
  EXPECT_EQ(KatalogDialogu(), katalog.sciezka.string());
}

// "Zapisz jako" of a new set, in a run that has used no folder yet, starts in the folder of the
// set opened or saved last (the desktop's recently-used list), not in the home folder; without
// any such set still there, in the home folder.
TEST_F(PolaczeniaProgramu, ZapiszJakoNowegoZestawuZaczynaWKataloguOstatniego) {
  const fs::path starszy = katalog.sciezka / "starszy", nowszy = katalog.sciezka / "nowszy";
  fs::create_directories(starszy);
  fs::create_directories(nowszy);
  for (const fs::path& plik : {nowszy / "b.pit", starszy / "a.pit"}) std::ofstream(plik) << "x";
  // Recorded by an earlier run: a opened, then b saved.
  ASSERT_TRUE(DodajDoOstatnichXbel((starszy / "a.pit").string()));
  ASSERT_TRUE(DodajDoOstatnichXbel((nowszy / "b.pit").string()));
  Polacz();
  // A new set, never saved: no file of its own.
  auto z = std::make_shared<FormularzZestawienie>();
  Ser().UstawZestawienie(z);
  z->lPit37[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  ASSERT_FALSE(Ser().cPlik());
  EXPECT_EQ(KatalogDialogu(), nowszy.string());
  fs::remove_all(nowszy);
  EXPECT_EQ(KatalogDialogu(), starszy.string());
  fs::remove_all(starszy);
  EXPECT_EQ(KatalogDialogu(), QDir::homePath().toStdString());
}

// The print dialog proposes its PDF file in the open set's folder (Qt names it after the job,
// "<set name> PIT-37"), also when the set lies outside the home folder, and the process's
// folder is as it was afterwards.
TEST_F(PolaczeniaProgramu, WydrukProponujePlikWKataloguZestawu) {
  Polacz();
  const char* dom = std::getenv("HOME");
  const std::string staryDom = dom ? dom : "";
  // A home folder apart from the set's: Qt itself proposes files only inside the home folder.
  const fs::path domTestu = katalog.sciezka / "dom";
  fs::create_directories(domTestu);
  ::setenv("HOME", domTestu.c_str(), 1);
  const fs::path przed = fs::current_path();
  OtworzPit37("Kowalscy");
  Drukarka* d = SRODOWISKOFORMULARZY().drukarka;
  ASSERT_NE(d, nullptr);
  d->proponowanaNazwa("Kowalscy PIT-37");
  // The set saved in a folder of a long name: the field shows the whole of it.
  const fs::path folder = katalog.sciezka / "Zeznania roczne rodziny Kowalskich" / "Rozliczenie wspólne za rok 2025";
  fs::create_directories(folder);
  ASSERT_TRUE(Ser().Zapisz((folder / "zestaw.pit").string(), true));
  fs::path wDialogu;
  QString plik;
  bool byl = false, widac = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    byl = true;
    wDialogu = fs::current_path();
    if (auto* p = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
      plik = p->text();
      // The whole name shows in the field as the dialog stands.
      QApplication::processEvents();
      widac = p->isVisible() && p->width() >= p->fontMetrics().horizontalAdvance(plik);
    }
    dialog->close();
  });
  const bool wybrano = d->wyborDrukarki();
  ::setenv("HOME", staryDom.c_str(), 1);
  EXPECT_FALSE(wybrano);
  ASSERT_TRUE(byl);
  EXPECT_EQ(wDialogu, folder);
  EXPECT_TRUE(plik.startsWith(QString::fromStdString(folder.string() + "/"))) << plik.toStdString();
  EXPECT_FALSE(plik.startsWith(QString::fromStdString(domTestu.string()))) << plik.toStdString();
  EXPECT_TRUE(widac) << plik.toStdString();
  EXPECT_EQ(fs::current_path(), przed);
}

TEST_F(PolaczeniaProgramu, DrzewoPokazujeFormularzKtoryDolaczyl) {
  Polacz();
  OtworzPit37("Nowak");
  QTreeWidget& drzewo = *okno->menuFormularzy();
  auto jest = [&](const char* podpis) { return !drzewo.findItems(podpis, Qt::MatchExactly | Qt::MatchRecursive).isEmpty(); };
  ASSERT_TRUE(jest("Pit-37"));
  EXPECT_FALSE(jest("Pit/D"));
  // A PIT/D joins the set (as when a return's PIT/D box moves it there): the tree follows.
  FormularzZestawienie& z = *Ser().zestawienie();
  z.lPitD = true;
  USLUGI_ZESTAWIENIA().odswiezDrzewo();
  EXPECT_TRUE(jest("Pit/D"));
}

// After a detach the tree's current item is the form the detach opened, and a click on an item
// opens its form even when the item was current already.
TEST_F(PolaczeniaProgramu, DrzewoPoOdlaczeniuWskazujeFormularzNaEkranie) {
  Polacz();
  auto z = std::make_shared<FormularzZestawienie>();
  Ser().UstawZestawienie(z);
  z->lPit36[1] = true;
  z->nPit36PitB[1] = 1;
  z->lPit36PitZ[1] = true;
  ASSERT_TRUE(z->StworzFormularze());
  Ser().wlacz(true);
  Ser().stworzMenu();
  QTreeWidget& drzewo = *okno->menuFormularzy();
  okno->show();
  QApplication::processEvents();
  auto element = [&](const char* podpis) {
    const auto e = drzewo.findItems(podpis, Qt::MatchExactly | Qt::MatchRecursive);
    return e.isEmpty() ? nullptr : e.front();
  };
  auto kliknij = [&](QTreeWidgetItem* e) {
    ASSERT_NE(e, nullptr);
    drzewo.scrollToItem(e);
    QTest::mouseClick(drzewo.viewport(), Qt::LeftButton, {}, drzewo.visualItemRect(e).center());
  };
  kliknij(element("Pit/Z"));
  ASSERT_EQ(STAN().TypFormularza(), 11);

  komunikaty->odpowiadaj(true);
  Stan().punkty.OdlaczFormularz();
  ASSERT_EQ(STAN().TypFormularza(), 1);
  EXPECT_EQ(element("Pit/Z"), nullptr);
  QTreeWidgetItem* pit36 = nullptr;
  for (QTreeWidgetItem* e : drzewo.findItems("Pit-36", Qt::MatchExactly | Qt::MatchRecursive))
    if (e->childCount() == 0) pit36 = e;
  EXPECT_EQ(drzewo.currentItem(), pit36);

  kliknij(element("Pit/B"));
  EXPECT_EQ(STAN().TypFormularza(), 6);
  // The item current already opens its form again once another form took the screen.
  komunikaty->odpowiadaj(false);
  Stan().punkty.OdlaczFormularz();  // declined: the tree is rebuilt, PIT/B stays on screen
  EXPECT_EQ(drzewo.currentItem(), element("Pit/B"));
  kliknij(pit36);
  EXPECT_EQ(STAN().TypFormularza(), 1);
  STAN().UstawTypFormularza(6);  // as a form opened by a wizard beside the tree
  kliknij(pit36);
  EXPECT_EQ(STAN().TypFormularza(), 1);
}

TEST_F(PolaczeniaProgramu, ProgramKonczySiePoPrzekazaniuZestawuInnemuRokowi) {
  Polacz();
  std::vector<std::string> uruchomione;
  auto& u = USLUGI_ZESTAWIENIA();
  u.katalogProgramu = katalog.sciezka;
  u.uruchomProgram = [&](const fs::path& p, const std::vector<std::string>&) {
    uruchomione.push_back(p.filename().string());
    return true;
  };
  std::ofstream(katalog / "qv2024") << "#!/bin/sh\n";
  FormularzZestawienie z;
  Tablica t = *z.Eksportuj();
  t[2] = Wartosc("2024");
  vivevodo::QVZestawFormularzy opis;
  const std::string plik = katalog / "z2024.pit";
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, opis, std::make_shared<Tablica>(t)));

  Stan().Serializator->otworz(plik);
  ASSERT_EQ(uruchomione, std::vector<std::string>{"qv2024"});
  // The loop the program runs ends by itself; a loop still running after five seconds is a
  // program that stayed open.
  QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(PolaczeniaProgramu, OpcjaWylaczaSprawdzanieXml) {
  Stan().Opcje->sprawdzajPoprawnoscDokumentowXml = false;
  Polacz();
  EXPECT_FALSE(SprawdzajPoprawnoscDokumentowXml());
  Stan().Opcje->sprawdzajPoprawnoscDokumentowXml = true;
  Polacz();
  EXPECT_TRUE(SprawdzajPoprawnoscDokumentowXml());
}

TEST_F(PolaczeniaProgramu, PolaIPrzyciskiKreatorowBezZestawu) {
  Polacz();
  komunikaty->wyczysc();
  // Every wizard of the fields and the ribbon is built: with no set open it opens nothing,
  // silently.
  KREATORYSEKCJI().KreatorUS();
  KREATORYSEKCJI().KreatorOPP();
  KREATORYSEKCJI().KreatorDzieci();
  Stan().punkty.KreatorUS();
  Stan().punkty.KreatorOPP();
  Stan().punkty.KreatorDO();
  Stan().punkty.KreatorPit11();
  Stan().punkty.KreatorDzieci();
  EXPECT_TRUE(komunikaty->wpisy().empty());
}

}  // namespace
}  // namespace qv
