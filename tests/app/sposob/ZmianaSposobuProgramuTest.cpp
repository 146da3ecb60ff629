// The filing-mode wizard on the couple's sample set, in the program's own window, after a page
// of the joint PIT-37 was turned: each change read back from the returns, their pages and their
// e-declarations after a save and a fresh opening, and "Anuluj" on the last pages of the
// filing-mode and attach wizards leaving the file as it was. Run under the sanitizers too: the
// wizard's end opens the main return again, which replaces the window's tab group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "KreatoryWOknie.h"
#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/Liczba.h"
#include "wizards/KreatorDodajUsunMalzonka.h"
#include "wizards/okno/OknoKreatora.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

// The sanitizer build's leak check: what the system's fontconfig keeps for the whole process
// (Qt's font database asks it for the window's fonts) is its own, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace qv {
namespace {

std::string tresc(const std::string& p) {
  std::ifstream we(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(we), {});
}

// The couple's sample in the program's window, its joint PIT-37 open and one page turned.
class ZmianaSposobuProgramu : public ::testing::Test {
 protected:
  void SetUp() override {
    komunikaty = PrzygotujProgram();
    qApp->installEventFilter(&filtr);
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
    ASSERT_TRUE(PokazOknoProgramu(okno_.emplace(QSize(1000, 700))));
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_TRUE(STAN().JestFormularz());
    przewinStrone();
  }
  void TearDown() override {
    Stan().Serializator->zamknij();
    Stan().GOkno = nullptr;
    okno_.reset();
    qApp->removeEventFilter(&filtr);
    KoniecProgramu();
  }
  Serializator& ser() { return static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator(); }
  FormularzZestawienie& z() { return *ser().zestawienie(); }

  // The form on screen turned on by one page, through the tab bar's "›".
  void przewinStrone() {
    auto& o = OKNO();
    ASSERT_TRUE(o.ZFormularz);
    const int przed = o.ZFormularz->wybrana();
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w ? w : &*okno_, Qt::Key_PageDown);
    QApplication::processEvents();
    EXPECT_EQ(o.ZFormularz->wybrana(), przed + 1);
  }

  // The filing-mode wizard run from the program's options to mode `tryb`; its last page's
  // lines go to `ostatnia`; "Zakończ" or "Anuluj" there.
  void zmienSposob(int tryb, std::vector<std::string>& ostatnia, bool zakoncz = true) {
    bool przeszedl = false;
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      const int szerokosc = k->width();
      QComboBox* lista = k->findChild<QComboBox*>("PoleZwijane");
      ASSERT_NE(lista, nullptr);
      lista->setCurrentText(QString::fromStdString(KreatorDodajUsunMalzonka::typSposobuRozliczania(tryb)));
      dalej(*k);
      ASSERT_TRUE(maLinie(*k, "Chcesz zmienić typ sposobu rozliczania z:")) << ::testing::PrintToString(linieStrony(*k));
      dalej(*k);
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      ostatnia = linieStrony(*k);
      // The last page names everything in lines that keep the window as wide as it was.
      EXPECT_EQ(k->width(), szerokosc);
      zakoncz ? dalej(*k) : anuluj(*k);
      przeszedl = true;
    });
    Stan().punkty.KreatorDodajUsunMalzonka();
    ASSERT_TRUE(przeszedl);
    EXPECT_EQ(biezacyKreator(), nullptr);
    // The main window active again gives the focus back to the page that had it.
    okno_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&*okno_));
    QApplication::processEvents();
  }

  // Saved, closed and opened again in the window.
  FormularzZestawienie& zapisanyIOtwarty() {
    EXPECT_TRUE(ser().Zapisz(plik, true));
    EXPECT_TRUE(Stan().Serializator->zamknij());
    EXPECT_TRUE(Stan().Serializator->otworz(plik));
    return z();
  }

  // The text a page of the return on screen shows for position `poz`; nullopt where no page
  // shows it.
  std::optional<std::string> naStronie(const FormularzDane& fd, int poz) {
    for (int s = 1; s <= OKNO().ZFormularz->liczba(); ++s) {
      Formularz* f = OknoFormularza::Strona(s);
      if (!f) continue;
      for (int n = 1; n <= 400; ++n) {
        const CPole* p = f->Pole(n);
        if (!p) break;
        if (fd.ZnajdzNrPola(s, n) == poz && fd.ZnajdzNrSubPola(s, n) == 1) return p->trescwidoczna();
      }
    }
    return std::nullopt;
  }

  // The return opened in the window (from the forms tree's launcher) and its e-declaration.
  std::string otworzIEDeklaracja(int kto) {
    FormularzDane* fd = z().ZnajdzFormularz(kto, std::string("PIT37"));
    if (!fd) return {};
    Stan().punkty.ZakonczenieFormularza();
    fd->Uruchom();
    EXPECT_TRUE(STAN().JestFormularz());
    EXPECT_EQ(STAN().oAktywnyFormularzDane(), fd);
    auto e = std::dynamic_pointer_cast<EDeklaracja>(fd->StworzEDeklaracje());
    if (!e) return {};
    const std::string xml = e->TekstXML();
    // The program has no official PIT-37 schema to check the document against (the tax
    // authority's folder of schemas the build copies holds none): its remarks must be empty.
    for (const auto& u : e->aUwagi) ADD_FAILURE() << u;
    return xml;
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  FiltrZdarzen filtr;
  TymczasowyKatalog katalog;
  const std::string plik = katalog / "para.pit";
  std::optional<Okno> okno_;
};

bool zawiera(const std::string& xml, const std::string& t) { return xml.find(t) != std::string::npos; }

// The saved set printed by the program's unattended print, run as its own process: the text of
// its pages.
std::string Wydruk(const std::string& plik, const std::string& katalog) {
  const std::string pdf = katalog + "/wydruk.pdf";
  std::string wyjscie;
  EXPECT_EQ(test::DrukujBezObslugi(QV2025_PLIK, pdf, plik, katalog, wyjscie), 0) << wyjscie;
  return test::TekstPdf(pdf, 1, 99);
}

// Joint to individual: the spouse's column leaves the return, the last page having named it;
// the taxpayer's figures alone are taxed: 131 = 61 800.00 - 8 884.08 = 52 915.92 (her 43 200.00
// stayed there before).
TEST_F(ZmianaSposobuProgramu, WspolnieNaIndywidualnieUsuwaKolumneMalzonka) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(1, ostatnia));
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "Z zeznania PIT-37 zostaną usunięte kwoty małżonka (Magdalena Wójcik):"),
            ostatnia.end())
      << ::testing::PrintToString(ostatnia);
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "    poz. 89: 46 200,00"), ostatnia.end());
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "    poz. 93: 824,00"), ostatnia.end());

  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 1);
  FormularzDane* pit37 = s.ZnajdzFormularz(1, std::string("PIT37"));
  ASSERT_NE(pit37, nullptr);
  for (int p : {89, 90, 91, 93, 122, 124, 125, 127, 129}) EXPECT_TRUE(pit37->W(p).zero()) << p;
  EXPECT_EQ(pit37->W(87), Liczba::z("61800"));
  EXPECT_EQ(pit37->W(131), Liczba::z("52915.92"));
  const std::string xml = otworzIEDeklaracja(1);
  EXPECT_TRUE(zawiera(xml, "<P_9>1</P_9>")) << xml;
  EXPECT_FALSE(zawiera(xml, "46200")) << xml;
  EXPECT_FALSE(zawiera(xml, "<P_93>")) << xml;
  EXPECT_EQ(naStronie(*pit37, 89).value_or("?"), "");
  const std::string wydruk = Wydruk(plik, katalog.sciezka.string());
  EXPECT_TRUE(zawiera(wydruk, "52 915.92")) << wydruk;
  EXPECT_FALSE(zawiera(wydruk, "46 200.00")) << wydruk;
  EXPECT_FALSE(zawiera(wydruk, "96 115.92")) << wydruk;
}

// Joint to separate: her column goes to her own new PIT-37 (taxpayer's positions), his return
// keeps his; the PIT/O of each takes that person's part.
TEST_F(ZmianaSposobuProgramu, WspolnieNaOsobnoPrzenosiKolumneMalzonki) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "Powstanie zeznanie PIT-37 małżonka (Magdalena Wójcik)."),
            ostatnia.end())
      << ::testing::PrintToString(ostatnia);
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "Zostaną do niego przeniesione kwoty z kolumny małżonka:"),
            ostatnia.end());
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "    poz. 89 → poz. 52: 46 200,00"), ostatnia.end());

  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 3);
  FormularzDane* jego = s.ZnajdzFormularz(1, std::string("PIT37"));
  FormularzDane* jej = s.ZnajdzFormularz(2, std::string("PIT37"));
  ASSERT_NE(jego, nullptr);
  ASSERT_NE(jej, nullptr);
  EXPECT_TRUE(s.lPit37[2]);
  for (int p : {89, 90, 91, 93, 124, 127}) EXPECT_TRUE(jego->W(p).zero()) << p;
  EXPECT_EQ(jego->W(52), Liczba::z("64800"));
  EXPECT_EQ(jego->W(56), Liczba::z("2750"));
  EXPECT_EQ(jej->W(52), Liczba::z("46200"));
  EXPECT_EQ(jej->W(53), Liczba::z("3000"));
  EXPECT_EQ(jej->W(54), Liczba::z("43200"));
  EXPECT_EQ(jej->W(56), Liczba::z("824"));
  EXPECT_EQ(jej->W(126), Liczba::z("6334.02"));
  for (int p : {89, 124, 127}) EXPECT_TRUE(jej->W(p).zero()) << p;
  EXPECT_EQ(s.nPit37PitO[2], 1);

  const std::string xmlJego = otworzIEDeklaracja(1);
  EXPECT_TRUE(zawiera(xmlJego, "<P_9>1</P_9>")) << xmlJego;
  EXPECT_FALSE(zawiera(xmlJego, "46200")) << xmlJego;
  const std::string xmlJej = otworzIEDeklaracja(2);
  EXPECT_TRUE(zawiera(xmlJej, "<P_9>1</P_9>")) << xmlJej;
  EXPECT_TRUE(zawiera(xmlJej, "<P_52>46200.00</P_52>")) << xmlJej;
  EXPECT_FALSE(zawiera(xmlJej, "64800")) << xmlJej;
  EXPECT_EQ(WartoscLiczbowa(naStronie(*jej, 52).value_or("?")), Liczba::z("46200"));
  // Each PIT/O deducts that parent's part of the one child's relief, 1 112.04 in all; no spouse
  // column is left on his.
  FormularzDane* jejPitO = s.ZnajdzFormularz(2, std::string("PITO"), 1, std::string("PIT37"));
  FormularzDane* jegoPitO = s.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
  ASSERT_NE(jejPitO, nullptr);
  ASSERT_NE(jegoPitO, nullptr);
  EXPECT_EQ(jejPitO->W(50) + jegoPitO->W(50), Liczba::z("1112.04"));
  EXPECT_GT(jejPitO->W(50), Liczba());
  for (int p : {51, 58}) EXPECT_TRUE(jegoPitO->W(p).zero()) << p;
  EXPECT_EQ(jej->W(137), jejPitO->W(50));
  EXPECT_EQ(jego->W(131), Liczba::z("52915.92"));
  EXPECT_EQ(jej->W(131), Liczba::z("36865.98"));
  const std::string wydruk = Wydruk(plik, katalog.sciezka.string());
  EXPECT_TRUE(zawiera(wydruk, "52 915.92")) << wydruk;
  EXPECT_TRUE(zawiera(wydruk, "36 865.98")) << wydruk;
  EXPECT_FALSE(zawiera(wydruk, "89 781.90")) << wydruk;

  // And back: her own return comes into the joint return's spouse column and goes, with the
  // e-declaration made of it.
  FormularzDane* jejTeraz = z().ZnajdzFormularz(2, std::string("PIT37"));
  ASSERT_NE(jejTeraz, nullptr);
  z().StworzEDeklaracje(jejTeraz);
  const std::string idJej = jejTeraz->PobierzNazweIDEDeklaracji();
  ASSERT_NE(z().ZnajdzEDeklaracje(idJej), nullptr);
  ASSERT_NE(idJej, z().ZnajdzFormularz(1, std::string("PIT37"))->PobierzNazweIDEDeklaracji());
  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "Usunięta zostanie też jego e-deklaracja."), ostatnia.end())
      << ::testing::PrintToString(ostatnia);
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "    poz. 52 → poz. 89: 46 200,00"), ostatnia.end())
      << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& w = zapisanyIOtwarty();
  EXPECT_EQ(w.nSklada(), 2);
  EXPECT_FALSE(w.lPit37[2]);
  EXPECT_EQ(w.ZnajdzFormularz(2, std::string("PIT37")), nullptr);
  EXPECT_EQ(w.ZnajdzEDeklaracje(idJej), nullptr);
  FormularzDane* wspolne = w.ZnajdzFormularz(1, std::string("PIT37"));
  ASSERT_NE(wspolne, nullptr);
  EXPECT_EQ(wspolne->W(89), Liczba::z("46200"));
  EXPECT_EQ(wspolne->W(93), Liczba::z("824"));
  EXPECT_EQ(wspolne->W(127), Liczba::z("6334.02"));
  EXPECT_EQ(wspolne->W(52), Liczba::z("64800"));
  EXPECT_EQ(wspolne->W(131), Liczba::z("89781.90"));
  EXPECT_EQ(wspolne->W(141), Liczba::z("2462"));
  const std::string xml = otworzIEDeklaracja(1);
  EXPECT_TRUE(zawiera(xml, "<P_89>46200.00</P_89>")) << xml;
  EXPECT_TRUE(zawiera(xml, "<P_9>2</P_9>")) << xml;
  EXPECT_EQ(WartoscLiczbowa(naStronie(*wspolne, 89).value_or("?")), Liczba::z("46200"));
  EXPECT_TRUE(zawiera(Wydruk(plik, katalog.sciezka.string()), "89 781.90"));
}

// "Anuluj" on the last page of the filing-mode wizard and of the attach wizard: the set and
// its file are as they were.
TEST_F(ZmianaSposobuProgramu, AnulujNaOstatniejStronieZostawiaPlik) {
  const std::string przed = tresc(plik);
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia, false));
  EXPECT_EQ(z().nSklada(), 2);
  EXPECT_FALSE(z().lPit37[2]);
  EXPECT_EQ(z().ZnajdzFormularz(1, std::string("PIT37"))->W(89), Liczba::z("46200"));

  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    auto* lista = k->findChild<QComboBox*>("PoleZwijane");
    ASSERT_NE(lista, nullptr);
    ASSERT_GT(lista->count(), 0);
    const std::string wybrany = lista->currentText().toStdString();
    dalej(*k);
    ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
    EXPECT_TRUE(maLinie(*k, "Po naciśnięciu przycisku „Zakończ” do zestawienia zostanie dołączona:"))
        << ::testing::PrintToString(linieStrony(*k));
    EXPECT_TRUE(maLinie(*k, "    " + wybrany));
    anuluj(*k);
    przeszedl = true;
  });
  const std::size_t form = z().aFormularzDane.size();
  Stan().punkty.DolaczFormularz();
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(z().aFormularzDane.size(), form);
  EXPECT_FALSE(ser().saZmiany());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  EXPECT_TRUE(tresc(plik) == przed);
}

}  // namespace
}  // namespace qv
