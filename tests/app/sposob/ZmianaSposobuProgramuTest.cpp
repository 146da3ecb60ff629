// The filing-mode wizard on the couples' sample sets (joint PIT-37, joint PIT-36), in the
// program's own window, after a page of the joint return was turned: each change read back from
// the returns, their pages and their e-declarations after a save and a fresh opening, and the
// printout of the saved set; and "Anuluj" on the last pages of the
// filing-mode and attach wizards leaving the file as it was. Run under the sanitizers too: the
// wizard's end opens the main return again, which replaces the window's tab group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "KreatoryWOknie.h"
#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/QVGrupaZakladek.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaWysylka.h"
#include "forms/attachments/pitd/oblicz/SumatorPitD.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/engine/dane/EDeklaracjaFormularza.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "lib/setfile/PlikZestawu.h"
#include "lib/setfile/QVZestawFormularzy.h"
#include "platform/core/Base64.h"
#include "platform/core/Liczba.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "platform/core/Tekst.h"
#include "platform/core/Wartosc.h"
#include "wizards/KreatorDodajUsunMalzonka.h"
#include "wizards/KreatorPit11.h"
#include "wizards/PrzegladarkaPit11.h"
#include "wizards/SiatkaKreatora.h"
#include "wizards/ZmianaSposobuRozliczania.h"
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
  // The sample set and what a test adds to it before the window shows it.
  virtual std::string probka() const { return "pit37-malzonkowie.pit"; }
  // True when it added something: the set is then saved and opened again.
  virtual bool uzupelnij(FormularzZestawienie&) { return false; }
  void SetUp() override {
    komunikaty = PrzygotujProgram();
    qApp->installEventFilter(&filtr);
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/" + probka(), plik);
    ASSERT_TRUE(PokazOknoProgramu(okno_.emplace(QSize(1000, 700))));
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    // What a test adds goes into the data behind no page: the pages of the return on screen
    // would give the save their own older values.
    Stan().punkty.ZakonczenieFormularza();
    if (uzupelnij(z())) zapisanyIOtwarty();
    if (!STAN().JestFormularz()) Stan().punkty.UruchomFormularzAktualny();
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
      const QSize rozmiar = k->size();
      const QPoint przycisk = k->przyciskDalej()->mapTo(k, QPoint(0, 0));
      dalej(*k);
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      ostatnia = linieStrony(*k);
      // The last page names everything in lines that keep the window as wide as it was, and
      // as high: they scroll, and "Zakończ" stands where "Dalej" stood under the pointer.
      EXPECT_EQ(k->width(), szerokosc);
      EXPECT_EQ(k->size(), rozmiar);
      EXPECT_EQ(k->przyciskDalej()->mapTo(k, QPoint(0, 0)), przycisk);
      if (auto* przewijane = k->findChild<QScrollArea*>("LiniePrzewijane")) {
        // Every line is in the scrolled area, which reaches the last of them.
        EXPECT_EQ(static_cast<std::size_t>(przewijane->widget()->findChildren<QLabel*>().size()) + 1, ostatnia.size())
            << "the heading is the one line outside";
        // Scrolled to its end, the area shows the lowest line whole.
        int dol = 0;
        for (const QLabel* l : przewijane->widget()->findChildren<QLabel*>()) dol = std::max(dol, l->geometry().bottom());
        EXPECT_GT(dol, 0);
        EXPECT_LE(dol, przewijane->verticalScrollBar()->maximum() + przewijane->viewport()->height());
      } else {
        ADD_FAILURE() << "the last page's lines do not scroll";
      }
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

  // The text a page of the return on screen shows for position `poz` (its sub-value `sub`);
  // nullopt where no page shows it.
  std::optional<std::string> naStronie(const FormularzDane& fd, int poz, int sub = 1) {
    for (int s = 1; s <= OKNO().ZFormularz->liczba(); ++s) {
      Formularz* f = OknoFormularza::Strona(s);
      if (!f) continue;
      for (int n = 1; n <= 400; ++n) {
        const CPole* p = f->Pole(n);
        if (!p) break;
        if (fd.ZnajdzNrPola(s, n) == poz && fd.ZnajdzNrSubPola(s, n) == sub) return p->trescwidoczna();
      }
    }
    return std::nullopt;
  }

  // The return opened in the window (from the forms tree's launcher) and its e-declaration.
  std::string otworzIEDeklaracja(int kto, const std::string& kod = "PIT37") {
    FormularzDane* fd = z().ZnajdzFormularz(kto, kod);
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
    // A PIT-36 document is checked against its official schema.
    for (const auto& u : e->aUwagi) ADD_FAILURE() << u;
    if (kod == "PIT36") {
      EXPECT_EQ(e->SprawdzSchemat(TrybSprawdzenia::Cicho), WynikSchematu::Prawidlowa) << xml;
    }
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
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "Z zeznania PIT-37 zostaną usunięte kwoty małżonka (Magdalena Wójcik)."),
            ostatnia.end())
      << ::testing::PrintToString(ostatnia);
  // Each value the result holds otherwise, before and after; his relief grows with her column
  // gone (the child's whole 1 112.04 his), and his tax with it.
  for (const char* l : {"Zmienią się pozycje formularza PIT-37:", "    poz. 89: 46 200,00 → 0,00", "    poz. 93: 824 → 0",
                        "    poz. 131: 89 781,90 → 52 915,92", "    poz. 137: 556,02 → 1 112,04",
                        "    poz. 138: 556,02 → 0,00", "    poz. 141: 2 462 → 1 638"})
    EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), l), ostatnia.end()) << l << ::testing::PrintToString(ostatnia);
  // Her months of the child relief stay in the set, but count for nobody in a set of one person.
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(),
                      "Nie będą liczone miesiące ulgi na dziecko Zofia zaznaczone małżonkowi: 12."),
            ostatnia.end());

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

  // Made joint again, the page names her child's months that count again.
  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(),
                      "Miesiące ulgi na dziecko Zofia zaznaczone małżonkowi (12) będą liczone we wspólnym zeznaniu."),
            ostatnia.end())
      << ::testing::PrintToString(ostatnia);
  EXPECT_EQ(z().nSklada(), 2);
}

// Joint to separate: her column goes to her own new PIT-37 (taxpayer's positions), his return
// keeps his; the PIT/O of each takes that person's part.
TEST_F(ZmianaSposobuProgramu, WspolnieNaOsobnoPrzenosiKolumneMalzonki) {
  std::vector<std::string> ostatnia;
  const std::string wspolnaUlgaJej = KwotaDoOdczytu(z().ZnajdzFormularz(1, std::string("PIT37"))->W(138));
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "Powstanie zeznanie PIT-37 małżonka (Magdalena Wójcik)."),
            ostatnia.end())
      << ::testing::PrintToString(ostatnia);
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), "Zostaną do niego przeniesione kwoty z kolumny małżonka."),
            ostatnia.end());
  for (const char* l : {"    poz. 89: 46 200,00 → 0,00", "Dołączony zostanie formularz PIT-37 małżonka (Magdalena Wójcik):",
                        "    poz. 52: 46 200,00"})
    EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), l), ostatnia.end()) << l << ::testing::PrintToString(ostatnia);
  // The year of her new return and of her PIT/O, drawn on their pages one digit to a box, is
  // named as the pages show it, not grouped as an amount in whole złoty is.
  const auto dolaczonyPit37 = std::find(ostatnia.begin(), ostatnia.end(), "Dołączony zostanie formularz PIT-37 małżonka (Magdalena Wójcik):");
  const auto dolaczonyPitO =
      std::find(ostatnia.begin(), ostatnia.end(), "Dołączony zostanie formularz PIT/O nr 1 (do PIT-37) małżonka (Magdalena Wójcik):");
  ASSERT_NE(dolaczonyPitO, ostatnia.end()) << ::testing::PrintToString(ostatnia);
  EXPECT_NE(std::find(dolaczonyPit37, dolaczonyPitO, "    poz. 5: 2025"), dolaczonyPitO) << ::testing::PrintToString(ostatnia);
  EXPECT_NE(std::find(dolaczonyPitO, ostatnia.end(), "    poz. 3: 2025"), ostatnia.end()) << ::testing::PrintToString(ostatnia);
  for (const std::string& l : ostatnia) EXPECT_EQ(l.find("2 025"), std::string::npos) << l;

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
  // The last page named the relief each return now deducts, by the returns' own calculation
  // (the separate returns share it by their taxes; on the sample 256.37 hers, 855.67 his),
  // his before and after, hers on her new return.
  const std::string jejUlga = KwotaDoOdczytu(jejPitO->W(50)), jegoUlga = KwotaDoOdczytu(jegoPitO->W(50));
  for (const std::string& l : {"    poz. 137: " + wspolnaUlgaJej + " → " + jegoUlga,
                               "    poz. 138: " + wspolnaUlgaJej + " → 0,00",
                               "    poz. 50: " + wspolnaUlgaJej + " → " + jegoUlga, "    poz. 137: " + jejUlga,
                               "    poz. 50: " + jejUlga})
    EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), l), ostatnia.end()) << l << ::testing::PrintToString(ostatnia);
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
  // Made joint, the relief goes back to halves: his 855.67 becomes 556.02 and her column takes
  // 556.02, each named as the joint return holds it.
  for (const std::string& l : {std::string("    poz. 89: 0,00 → 46 200,00"),
                               "    poz. 137: " + jegoUlga + " → " + wspolnaUlgaJej,
                               "    poz. 138: 0,00 → " + wspolnaUlgaJej, "    poz. 58: 0,00 → " + wspolnaUlgaJej,
                               std::string("Usunięty zostanie formularz PIT-37 małżonka (Magdalena Wójcik):")})
    EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(), l), ostatnia.end()) << l << ::testing::PrintToString(ostatnia);
  EXPECT_NE(std::find(ostatnia.begin(), ostatnia.end(),
                      "Miesiące ulgi na dziecko Zofia zaznaczone małżonkowi (12) będą liczone we wspólnym zeznaniu."),
            ostatnia.end())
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

// The couple's sample with his figures gone (no income, no advances, no contributions): the
// joint PIT-37 of her 46 200.00 - 3 000.00 - 6 334.02 = 36 865.98, halved 18 432.99, has no tax,
// so its PIT/O deducts nothing of Zofia's 1 112.04 and her column holds no amount. She still
// raises Zofia every month, and the relief is hers to deduct once she files alone: art. 27f
// gives it to the parents together, "w dowolnej proporcji".
class ZmianaSposobuBezKwotMalzonkiWPitO : public ZmianaSposobuProgramu {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    FormularzDane* wspolne = s.ZnajdzFormularz(1, std::string("PIT37"));
    EXPECT_NE(wspolne, nullptr);
    if (!wspolne) return false;
    for (int p : {52, 53, 56, 126}) wspolne->T(p, "");
    s.ObliczWszystko();
    EXPECT_TRUE(wspolne->W(141).zero());
    FormularzDane* pitO = s.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
    EXPECT_NE(pitO, nullptr);
    if (!pitO) return false;
    for (const auto& [jego, jej] : KolumnyOsobPitO()) EXPECT_TRUE(pitO->W(jej).zero()) << jej;
    EXPECT_EQ(s.aDzieci.at(0).IleMiesiecy(2), 12);
    return true;
  }
};

// Made separate, she gets her PIT/O and her relief: her own PIT-37 of 36 865.98, 36 866 x 12 % -
// 3 600 = 823.92, takes the relief his return (no tax) cannot, up to her tax: 137 = 823.92, 141
// = 0 (without her PIT/O 141 = 824 and the relief lost).
TEST_F(ZmianaSposobuBezKwotMalzonkiWPitO, WspolnieNaOsobnoDajeJejPitOIUlge) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 3);
  EXPECT_EQ(s.nPit37PitO[2], 1);
  FormularzDane* jej = s.ZnajdzFormularz(2, std::string("PIT37"));
  FormularzDane* jejPitO = s.ZnajdzFormularz(2, std::string("PITO"), 1, std::string("PIT37"));
  ASSERT_NE(jej, nullptr);
  ASSERT_NE(jejPitO, nullptr);
  EXPECT_EQ(jejPitO->W(50), Liczba::z("823.92"));
  EXPECT_EQ(jej->W(137), Liczba::z("823.92"));
  EXPECT_TRUE(jej->W(141).zero());
  const std::string xmlJej = otworzIEDeklaracja(2);
  EXPECT_TRUE(zawiera(xmlJej, "<P_137>823.92</P_137>")) << xmlJej;
  EXPECT_TRUE(zawiera(xmlJej, "PIT_O")) << xmlJej;
  EXPECT_TRUE(zawiera(Wydruk(plik, katalog.sciezka.string()), "823.92"));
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

// The couple's joint PIT-36 sample: his employment (77 100 000.00, costs 3 000.00, advance
// 8 000) and contributions (208 13 710.00), her row of 167 (revenue 40 000.00, costs 20 000.00,
// income 20 000.00, advance 2 400). The test gives her a contributions line (209 1 000.00), the
// Large Family Card box (540, her sub-value) and a PIT/O with her IKZE payments (32 1 000.00),
// so that a sheet line, a pair of one position's sub-values and a PIT/O column move too.
// Jointly: her 211 = 20 000 - 1 000 = 19 000.00, 213 = 1 000.00 (PIT/O), 233 = 18 000.00;
// 292 = 83 290.00 + 18 000.00 = 101 290.00, halved 50 645; 50 645 x 12 % - 3 600 = 2 477.40,
// doubled 296 = 4 954.80, 306 = 4 955; 309 = 10 400 - 4 955 = 5 445.
// A domestic account that passes the IBAN check.
constexpr const char* kRachunekJej = "61109010140000071219812874";

class ZmianaSposobuPit36 : public ZmianaSposobuProgramu {
 protected:
  std::string probka() const override { return "pit36-malzonkowie.pit"; }
  bool uzupelnij(FormularzZestawienie& s) override {
    FormularzDane* fd = s.ZnajdzFormularz(1, std::string("PIT36"));
    EXPECT_NE(fd, nullptr);
    if (!fd) return false;
    fd->TSub(209, 2, "1000.00");
    fd->TSub(540, 2, "1");
    // The joint return's refund account is hers.
    fd->TSub(536, 2, "1");
    fd->TSub(539, 1, kRachunekJej);
    s.DodajFormularz(1, "PITO", "PIT36");
    FormularzDane* pitO = s.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT36"));
    EXPECT_NE(pitO, nullptr);
    if (!pitO) return false;
    pitO->T(32, "1000.00");
    s.ObliczWszystko();
    EXPECT_EQ(fd->W(213), Liczba::z("1000"));
    EXPECT_EQ(fd->W(296), Liczba::z("4954.80"));
    EXPECT_EQ(fd->W(309), Liczba::z("5445"));
    return true;
  }
  FormularzDane* pit36(FormularzZestawienie& s, int kto) { return s.ZnajdzFormularz(kto, std::string("PIT36")); }
};

bool maLinieListy(const std::vector<std::string>& l, const std::string& t) {
  return std::find(l.begin(), l.end(), t) != l.end();
}

// Joint to individual: her column, her contributions and her card leave the return, the last
// page having named them; he alone is taxed by the scale: 83 290 x 12 % - 3 600 = 6 394.80,
// 306 = 6 395, 309 = 8 000 - 6 395 = 1 605.
TEST_F(ZmianaSposobuPit36, WspolnieNaIndywidualnieUsuwaKolumneMalzonka) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(1, ostatnia));
  EXPECT_TRUE(maLinieListy(ostatnia, "Z zeznania PIT-36 zostaną usunięte kwoty małżonka (Ewa Dąbrowska)."))
      << ::testing::PrintToString(ostatnia);
  for (const char* l : {"    poz. 167: 40 000,00 → 0,00", "    poz. 209: 1 000,00 → 0,00",
                        "    poz. 540 (pole 2): zaznaczone → (puste)", "    poz. 292: 101 290,00 → 83 290,00",
                        "    poz. 306: 4 955 → 6 395", "    poz. 309: 5 445,00 → 1 605,00",
                        "Zmienią się pozycje formularza PIT/O nr 1 (do PIT-36):", "    poz. 32: 1 000,00 → 0,00",
                        "Z zeznania PIT-36 zostanie usunięty rachunek do zwrotu małżonka (poz. 539):",
                        "    numer rachunku: 61109010140000071219812874"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);

  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 1);
  FormularzDane* jego = pit36(s, 1);
  ASSERT_NE(jego, nullptr);
  for (int p : {167, 168, 169, 171, 197, 199, 200, 209, 211, 213, 233, 291}) EXPECT_TRUE(jego->W(p).zero()) << p;
  FormularzDane* jegoPitO = s.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT36"));
  ASSERT_NE(jegoPitO, nullptr);
  for (int p : {32, 43}) EXPECT_TRUE(jegoPitO->W(p).zero()) << p;
  EXPECT_TRUE(jego->WSub(540, 2).zero());
  EXPECT_EQ(jego->Pole(539, 1), "");
  EXPECT_TRUE(jego->WSub(536, 2).zero());
  EXPECT_EQ(jego->W(77), Liczba::z("100000"));
  EXPECT_EQ(jego->W(292), Liczba::z("83290"));
  EXPECT_EQ(jego->W(296), Liczba::z("6394.80"));
  EXPECT_EQ(jego->W(306), Liczba::z("6395"));
  EXPECT_EQ(jego->W(309), Liczba::z("1605"));
  const std::string xml = otworzIEDeklaracja(1, "PIT36");
  EXPECT_TRUE(zawiera(xml, "<P_6>1</P_6>")) << xml;
  for (const char* t : {"40000", "<P_167>", "<P_209>", "P_540_2", "P_536_2", kRachunekJej})
    EXPECT_FALSE(zawiera(xml, t)) << t << xml;
  EXPECT_EQ(naStronie(*jego, 167).value_or("?"), "");
  const std::string wydruk = Wydruk(plik, katalog.sciezka.string());
  EXPECT_TRUE(zawiera(wydruk, "6 394.80")) << wydruk;
  EXPECT_FALSE(zawiera(wydruk, "40 000.00")) << wydruk;
  EXPECT_FALSE(zawiera(wydruk, "4 954.80")) << wydruk;
}

// Joint to separate and back. Her column holds only what a PIT-37 carries (copyright revenue,
// contributions, her card, her IKZE on PIT/O, her account), so her own new return is a PIT-37, in
// its taxpayer's positions: 167 -> 69, 168 -> 70, 171 -> 73 (the advance), the contributions line
// 209 -> 126, her card 540 (her box) -> 166 (box 1), her account 536/539 -> 162/165, and her IKZE
// 32 -> 31 on her PIT/O. Hers: 71 = 20 000.00, 131 = 20 000 - 1 000 - 1 000 = 18 000.00,
// 18 000 x 12 % - 3 600 < 0, so 141 = 0 and her advance of 2 400 comes back (143 = 2 400). His as
// an individual return: 296 = 6 394.80, 309 = 1 605. Made joint again, her PIT-37 and PIT/O come
// into his PIT-36's spouse columns, her return and its e-declaration go, and the joint figures
// are as before: 296 = 4 954.80, 309 = 5 445.
TEST_F(ZmianaSposobuPit36, WspolnieNaOsobnoIZPowrotem) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  // The advance is a whole-złoty amount, the revenue one with grosze; a box is named ticked.
  // Her column leaves the joint return and her new PIT-37 holds it; "jej" said of her.
  for (const char* l : {"Powstanie zeznanie PIT-37 małżonka (Ewa Dąbrowska), bo jej dochody i odliczenia we wspólnym "
                        "zeznaniu PIT-36 mieszczą się w zeznaniu PIT-37.",
                        "    poz. 167: 40 000,00 → 0,00", "    poz. 69: 40 000,00", "    poz. 171: 2 400 → 0",
                        "    poz. 73: 2 400", "    poz. 209: 1 000,00 → 0,00", "    poz. 126: 1 000,00",
                        "    poz. 540 (pole 2): zaznaczone → (puste)", "    poz. 166 (pole 1): zaznaczone",
                        "    poz. 292: 101 290,00 → 83 290,00", "    poz. 32: 1 000,00 → 0,00", "    poz. 31: 1 000,00",
                        "Rachunek do zwrotu małżonka (poz. 539) zostanie przeniesiony do jej zeznania:",
                        "    numer rachunku: 61109010140000071219812874"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);

  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 3);
  EXPECT_FALSE(s.lPit36[2]);
  EXPECT_TRUE(s.lPit37[2]);
  FormularzDane* jego = pit36(s, 1);
  FormularzDane* jej = s.ZnajdzFormularz(2, std::string("PIT37"));
  ASSERT_NE(jego, nullptr);
  ASSERT_NE(jej, nullptr);
  for (int p : {167, 169, 171, 209, 211}) EXPECT_TRUE(jego->W(p).zero()) << p;
  EXPECT_EQ(jego->W(296), Liczba::z("6394.80"));
  EXPECT_EQ(jego->W(309), Liczba::z("1605"));
  EXPECT_EQ(jego->Pole(539, 1), "");
  EXPECT_EQ(jej->W(69), Liczba::z("40000"));
  EXPECT_EQ(jej->W(70), Liczba::z("20000"));
  EXPECT_EQ(jej->W(71), Liczba::z("20000"));
  EXPECT_EQ(jej->W(73), Liczba::z("2400"));
  EXPECT_EQ(jej->W(126), Liczba::z("1000"));
  EXPECT_EQ(jej->WSub(126, 2), Liczba::z("1000"));
  EXPECT_EQ(jej->WSub(166, 1), Liczba(1));
  EXPECT_EQ(jej->Pole(165, 1), kRachunekJej);
  EXPECT_EQ(jej->WSub(162, 1), Liczba(1));
  EXPECT_EQ(jej->W(128), Liczba::z("1000"));
  EXPECT_EQ(jej->W(131), Liczba::z("18000"));
  EXPECT_TRUE(jej->W(141).zero());
  EXPECT_EQ(jej->W(143), Liczba::z("2400"));
  for (int p : {52, 89, 106}) EXPECT_TRUE(jej->W(p).zero()) << p;
  EXPECT_EQ(s.nPit37PitO[2], 1);
  EXPECT_EQ(s.nPit36PitO[2], 0);
  FormularzDane* jejPitO = s.ZnajdzFormularz(2, std::string("PITO"), 1, std::string("PIT37"));
  ASSERT_NE(jejPitO, nullptr);
  EXPECT_EQ(jejPitO->W(31), Liczba::z("1000"));
  EXPECT_TRUE(jejPitO->W(32).zero());

  const std::string xmlJego = otworzIEDeklaracja(1, "PIT36");
  EXPECT_TRUE(zawiera(xmlJego, "<P_6>1</P_6>")) << xmlJego;
  for (const char* t : {"40000", "<P_167>", "P_540", kRachunekJej}) EXPECT_FALSE(zawiera(xmlJego, t)) << t << xmlJego;
  const std::string xmlJej = otworzIEDeklaracja(2);
  for (const char* t : {"<P_9>1</P_9>", "<P_69>40000.00</P_69>", "<P_73>2400</P_73>", "<P_126>1000.00</P_126>",
                        "<P_166_1>1</P_166_1>", kRachunekJej})
    EXPECT_TRUE(zawiera(xmlJej, t)) << t << xmlJej;
  for (const char* t : {"100000", "<P_89>"}) EXPECT_FALSE(zawiera(xmlJej, t)) << t << xmlJej;
  EXPECT_EQ(WartoscLiczbowa(naStronie(*jej, 69).value_or("?")), Liczba::z("40000"));
  const std::string wydruk = Wydruk(plik, katalog.sciezka.string());
  EXPECT_TRUE(zawiera(wydruk, "6 394.80")) << wydruk;
  EXPECT_TRUE(zawiera(wydruk, "18 000.00")) << wydruk;
  EXPECT_FALSE(zawiera(wydruk, "4 954.80")) << wydruk;

  // Back to joint, her own return's e-declaration made first.
  FormularzDane* jejTeraz = z().ZnajdzFormularz(2, std::string("PIT37"));
  ASSERT_NE(jejTeraz, nullptr);
  z().StworzEDeklaracje(jejTeraz);
  const std::string idJej = jejTeraz->PobierzNazweIDEDeklaracji();
  ASSERT_NE(z().ZnajdzEDeklaracje(idJej), nullptr);
  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  for (const char* l : {"Zeznanie PIT-37 małżonka (Ewa Dąbrowska) zostanie usunięte.",
                        "Usunięta zostanie też jego e-deklaracja.", "    poz. 167: 0,00 → 40 000,00",
                        "    poz. 171: 0 → 2 400", "    poz. 209: 0,00 → 1 000,00",
                        "    poz. 540 (pole 2): (puste) → zaznaczone", "    poz. 292: 83 290,00 → 101 290,00",
                        "Załącznik PIT/O małżonka zostanie usunięty.", "    poz. 32: 0,00 → 1 000,00",
                        "Usunięty zostanie formularz PIT-37 małżonka (Ewa Dąbrowska):",
                        "Rachunek do zwrotu małżonka (poz. 165) zostanie przeniesiony do wspólnego zeznania (poz. 539, "
                        "jako rachunek małżonka):"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& w = zapisanyIOtwarty();
  EXPECT_EQ(w.nSklada(), 2);
  EXPECT_FALSE(w.lPit36[2]);
  EXPECT_FALSE(w.lPit37[2]);
  EXPECT_EQ(w.ZnajdzFormularz(2, std::string("PIT37")), nullptr);
  EXPECT_EQ(w.ZnajdzEDeklaracje(idJej), nullptr);
  FormularzDane* wspolne = pit36(w, 1);
  ASSERT_NE(wspolne, nullptr);
  EXPECT_EQ(wspolne->W(167), Liczba::z("40000"));
  EXPECT_EQ(wspolne->W(171), Liczba::z("2400"));
  EXPECT_EQ(wspolne->W(209), Liczba::z("1000"));
  EXPECT_EQ(wspolne->WSub(540, 2), Liczba(1));
  EXPECT_EQ(wspolne->Pole(539, 1), kRachunekJej);
  EXPECT_EQ(wspolne->WSub(536, 2), Liczba(1));
  EXPECT_TRUE(wspolne->WSub(536, 1).zero());
  EXPECT_EQ(wspolne->W(213), Liczba::z("1000"));
  EXPECT_EQ(w.nPit37PitO[2], 0);
  EXPECT_TRUE(wspolne->W(105).zero());
  EXPECT_EQ(wspolne->W(77), Liczba::z("100000"));
  EXPECT_EQ(wspolne->W(296), Liczba::z("4954.80"));
  EXPECT_EQ(wspolne->W(306), Liczba::z("4955"));
  EXPECT_EQ(wspolne->W(309), Liczba::z("5445"));
  const std::string xml = otworzIEDeklaracja(1, "PIT36");
  EXPECT_TRUE(zawiera(xml, "<P_6>2</P_6>")) << xml;
  EXPECT_TRUE(zawiera(xml, "<P_167>40000.00</P_167>")) << xml;
  EXPECT_TRUE(zawiera(xml, "<P_540_2>1</P_540_2>")) << xml;
  EXPECT_EQ(WartoscLiczbowa(naStronie(*wspolne, 167).value_or("?")), Liczba::z("40000"));
  EXPECT_TRUE(zawiera(Wydruk(plik, katalog.sciezka.string()), "4 954.80"));
}

// The same couple with her firm on a PIT/B of hers (revenue 10 000.00, costs 4 000.00): jointly
// her business row is 149 to 151 (income 6 000.00), her 211 = 26 000 - 1 000 = 25 000.00,
// 233 = 24 000.00, 292 = 107 290.00, halved 53 645; 53 645 x 12 % - 3 600 = 2 837.40, doubled
// 296 = 5 674.80, 309 = 10 400 - 5 675 = 4 725. The set keeps a PIT/B per person: filed
// separately, hers counts on her own PIT-36 (87 to 89, 137 = 20 000 + 6 000 = 26 000.00) and its
// e-declaration, and none of it is on his.
class ZmianaSposobuPit36ZPitB : public ZmianaSposobuPit36 {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    if (!ZmianaSposobuPit36::uzupelnij(s)) return false;
    // A firm's PIT/B names its owner by NIP.
    s.DaneOsobowe(2, DanaOsoby::NIP) = "8791002234";
    s.DodajFormularz(2, "PITB", "PIT36");
    FormularzDane* b = s.ZnajdzFormularz(2, std::string("PITB"), 1, std::string("PIT36"));
    EXPECT_NE(b, nullptr);
    if (!b) return false;
    b->T(7, "10000.00");
    b->T(8, "4000.00");
    s.ObliczWszystko();
    FormularzDane* fd = pit36(s, 1);
    EXPECT_EQ(fd->W(149), Liczba::z("10000"));
    EXPECT_EQ(fd->W(151), Liczba::z("6000"));
    EXPECT_EQ(fd->W(296), Liczba::z("5674.80"));
    EXPECT_EQ(fd->W(309), Liczba::z("4725"));
    return true;
  }
};

TEST_F(ZmianaSposobuPit36ZPitB, WspolnieNaOsobnoPitBMalzonkiNaJejZeznaniu) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  // Her firm's PIT/B is a PIT-36 attachment a PIT-37 has no place for: her own return stays a
  // PIT-36, and the page says why.
  for (const char* l : {"Powstanie zeznanie PIT-36 małżonka (Ewa Dąbrowska), bo zeznanie PIT-37 nie mieści jej pozycji "
                        "i załączników ze wspólnego zeznania: PIT/B nr 1 (do PIT-36).",
                        "    poz. 149: 10 000,00 → 0,00", "    poz. 87: 10 000,00"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 3);
  EXPECT_EQ(s.nPit36PitB[2], 1);
  EXPECT_EQ(s.nPit36PitB[1], 0);
  FormularzDane* jego = pit36(s, 1);
  FormularzDane* jej = pit36(s, 2);
  ASSERT_NE(jego, nullptr);
  ASSERT_NE(jej, nullptr);
  for (int p : {87, 88, 89, 149, 151}) EXPECT_TRUE(jego->W(p).zero()) << p;
  EXPECT_EQ(jego->W(296), Liczba::z("6394.80"));
  EXPECT_EQ(jej->W(87), Liczba::z("10000"));
  EXPECT_EQ(jej->W(88), Liczba::z("4000"));
  EXPECT_EQ(jej->W(89), Liczba::z("6000"));
  EXPECT_EQ(jej->W(137), Liczba::z("26000"));
  EXPECT_EQ(jej->W(516), Liczba(1));
  EXPECT_TRUE(jego->W(516).zero());
  const std::string xmlJej = otworzIEDeklaracja(2, "PIT36");
  EXPECT_TRUE(zawiera(xmlJej, "<P_87>10000.00</P_87>")) << xmlJej;
  EXPECT_TRUE(zawiera(xmlJej, "PIT_B")) << xmlJej;
  const std::string xmlJego = otworzIEDeklaracja(1, "PIT36");
  for (const char* t : {"<P_87>", "PIT_B"}) EXPECT_FALSE(zawiera(xmlJego, t)) << t << xmlJego;
}

// Made individual, her PIT/B stays hers in the set, but nothing of it reaches his return, its
// e-declaration or the printout.
TEST_F(ZmianaSposobuPit36ZPitB, WspolnieNaIndywidualniePitBMalzonkiPozaJegoZeznaniem) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(1, ostatnia));
  for (const char* l : {"    poz. 149: 10 000,00 → 0,00",
                        "Formularz PIT/B nr 1 (do PIT-36) małżonka (Ewa Dąbrowska) pozostanie zapisany w zestawieniu, "
                        "ale nie będzie drukowany ani składany."})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 1);
  FormularzDane* jego = pit36(s, 1);
  ASSERT_NE(jego, nullptr);
  for (int p : {87, 89, 149, 151, 516}) EXPECT_TRUE(jego->W(p).zero()) << p;
  EXPECT_EQ(jego->W(296), Liczba::z("6394.80"));
  const std::string xml = otworzIEDeklaracja(1, "PIT36");
  for (const char* t : {"<P_87>", "<P_149>", "PIT_B"}) EXPECT_FALSE(zawiera(xml, t)) << t << xml;
  const std::string wydruk = Wydruk(plik, katalog.sciezka.string());
  EXPECT_TRUE(zawiera(wydruk, "6 394.80")) << wydruk;
  EXPECT_FALSE(zawiera(wydruk, "10 000.00")) << wydruk;
}

// Her PIT/B, kept in the set made individual as the last page said, is named as kept at every later
// opening and by the unattended print, which ends as for any set; nothing calls it damage. Made
// joint again, the return takes it back with its figures.
TEST_F(ZmianaSposobuPit36ZPitB, WspolnieNaIndywidualniePitBMalzonkiNazwanyJakoZachowany) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(1, ostatnia));
  const std::string zachowane =
      "Formularze małżonka (Ewa Dąbrowska) pozostały zapisane w zestawieniu, "
      "ale nie są drukowane ani składane z "
      "zeznaniem jednej osoby:\r\n    PIT/B nr 1 (do PIT-36)";
  for (int otwarcie = 1; otwarcie <= 2; ++otwarcie) {
    SCOPED_TRACE(otwarcie);
    komunikaty->wyczysc();
    FormularzZestawienie& s = zapisanyIOtwarty();
    EXPECT_EQ(s.nSklada(), 1);
    std::string t;
    for (const auto& w : komunikaty->wpisy()) t += w.tekst + "\n";
    EXPECT_TRUE(zawiera(t, zachowane)) << t;
    EXPECT_FALSE(zawiera(t, "uszkodzone dane")) << t;
  }
  std::string wyjscie;
  EXPECT_EQ(test::DrukujBezObslugi(QV2025_PLIK, katalog / "wydruk.pdf", plik, katalog.sciezka.string(), wyjscie), 0)
      << wyjscie;
  EXPECT_TRUE(zawiera(wyjscie, "Formularze małżonka (Ewa Dąbrowska) pozostały zapisane w zestawieniu")) << wyjscie;
  EXPECT_FALSE(zawiera(wyjscie, "uszkodzone dane")) << wyjscie;

  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  FormularzZestawienie& s = zapisanyIOtwarty();
  const FormularzDane* b = s.ZnajdzFormularz(2, std::string("PITB"), 1, std::string("PIT36"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->W(7), Liczba::z("10000"));
  EXPECT_EQ(pit36(s, 1)->W(149), Liczba::z("10000"));
}

// The same couple with a PIT/ZG of hers: 10 000.00 of her authors' rights earned in Germany
// (row 4 of its C.1, under art. 27 ust. 9), 500.00 paid there. The joint return credits it in
// her column (300), her copyright income being on it; a PIT-37 takes no PIT/ZG, so made separate her own return is a PIT-36, and
// the page names her PIT/ZG as the reason, not the position the return fills from it.
class ZmianaSposobuPit36ZPitZG : public ZmianaSposobuPit36 {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    if (!ZmianaSposobuPit36::uzupelnij(s)) return false;
    s.DodajFormularz(2, "PITZG");
    FormularzDane* zg = s.ZnajdzFormularz(2, std::string("PITZG"), 1);
    EXPECT_NE(zg, nullptr);
    if (!zg) return false;
    zg->T(6, "Niemcy");
    zg->T(19, "10000.00");
    zg->T(20, "500.00");
    s.ObliczWszystko();
    EXPECT_GT(pit36(s, 1)->W(300), Liczba());
    return true;
  }
};

TEST_F(ZmianaSposobuPit36ZPitZG, WspolnieNaOsobnoNazywaJejPitZG) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  for (const char* l : {"Powstanie zeznanie PIT-36 małżonka (Ewa Dąbrowska), bo zeznanie PIT-37 nie mieści jej pozycji "
                        "i załączników ze wspólnego zeznania: PIT/ZG nr 1."})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_TRUE(s.lPit36[2]);
  ASSERT_NE(pit36(s, 2), nullptr);
  // Her PIT/ZG stays hers and goes with her own PIT-36 (her 20 000 of income is taxed 0 there).
  const FormularzDane* zg = s.ZnajdzFormularz(2, std::string("PITZG"), 1);
  ASSERT_NE(zg, nullptr);
  EXPECT_EQ(zg->cInfo, "PIT36");
  EXPECT_EQ(pit36(s, 2)->W(107), Liczba::z("20000"));
}

// The couple's PIT-36 with her firm's PIT/B and her PIT/ZG (10 000.00 of her authors' rights
// earned in Germany, 500.00 paid there): forms of hers only a PIT-36 takes.
class ZmianaSposobuPit36ZPitBIPitZG : public ZmianaSposobuPit36ZPitB {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    if (!ZmianaSposobuPit36ZPitB::uzupelnij(s)) return false;
    s.DodajFormularz(2, "PITZG");
    FormularzDane* zg = s.ZnajdzFormularz(2, std::string("PITZG"), 1);
    EXPECT_NE(zg, nullptr);
    if (!zg) return false;
    zg->T(6, "Niemcy");
    zg->T(19, "10000.00");
    zg->T(20, "500.00");
    s.ObliczWszystko();
    EXPECT_EQ(zg->cInfo, "PIT36");
    return true;
  }
  // Her own PIT-36 as the saved file holds it: her PIT/B on it, her PIT/ZG given to it.
  void sprawdzJejPit36(FormularzZestawienie& s) {
    ASSERT_TRUE(s.lPit36[2]);
    EXPECT_FALSE(s.lPit37[2]);
    FormularzDane* jej = pit36(s, 2);
    ASSERT_NE(jej, nullptr);
    EXPECT_EQ(jej->W(87), Liczba::z("10000"));
    EXPECT_EQ(jej->W(89), Liczba::z("6000"));
    const FormularzDane* zg = s.ZnajdzFormularz(2, std::string("PITZG"), 1);
    ASSERT_NE(zg, nullptr);
    EXPECT_EQ(zg->cInfo, "PIT36");
    EXPECT_TRUE(s.ZalacznikiBezZeznania().empty()) << ::testing::PrintToString(s.ZalacznikiBezZeznania());
  }
};

// Joint, individual (saved), separate: she gets her own PIT-36, which her PIT/B and PIT/ZG need,
// as joint to separate gives it; the page names it with why, and the saved set prints unattended.
TEST_F(ZmianaSposobuPit36ZPitBIPitZG, IndywidualnieNaOsobnoDajeJejPit36) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(1, ostatnia));
  zapisanyIOtwarty();
  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  for (const char* l : {"Powstanie zeznanie PIT-36 małżonka (Ewa Dąbrowska), bo zeznanie PIT-37 nie mieści jej "
                        "załączników: PIT/B nr 1 (do PIT-36), PIT/ZG nr 1.",
                        "Dołączony zostanie formularz PIT-36 małżonka (Ewa Dąbrowska):", "    poz. 87: 10 000,00",
                        "Formularz PIT/B nr 1 (do PIT-36) małżonka (Ewa Dąbrowska), zachowany w zestawieniu, znów będzie "
                        "drukowany i składany:"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 3);
  EXPECT_TRUE(s.aUszkodzeniaImportu.empty()) << ::testing::PrintToString(s.aUszkodzeniaImportu);
  ASSERT_NO_FATAL_FAILURE(sprawdzJejPit36(s));
  // (Her copyright income left the set with the joint return's column, so her PIT/ZG's income
  // stands without it on her return, as the e-declaration's remark says.)
  const std::string wydruk = Wydruk(plik, katalog.sciezka.string());
  EXPECT_TRUE(zawiera(wydruk, "10 000.00")) << wydruk;
}

// Separate to joint: her PIT/B and PIT/ZG leave her PIT-36 for the joint one, and the page names
// each of them joining it, as it names her PIT-36 going.
TEST_F(ZmianaSposobuPit36ZPitBIPitZG, OsobnoNaWspolnieNazywaJejZalacznikiDolaczone) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  ASSERT_NO_FATAL_FAILURE(sprawdzJejPit36(zapisanyIOtwarty()));
  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  for (const char* l : {"Zeznanie PIT-36 małżonka (Ewa Dąbrowska) zostanie usunięte.",
                        "Dołączony zostanie formularz PIT/B nr 1 (do PIT-36) małżonka (Ewa Dąbrowska) do wspólnego "
                        "zeznania PIT-36 (dotąd do zeznania PIT-36 małżonka (Ewa Dąbrowska)):",
                        "    poz. 7: 10 000,00",
                        "Dołączony zostanie formularz PIT/ZG nr 1 małżonka (Ewa Dąbrowska) do wspólnego zeznania PIT-36 "
                        "(dotąd do zeznania PIT-36 małżonka (Ewa Dąbrowska)):"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 2);
  EXPECT_FALSE(s.lPit36[2]);
  EXPECT_EQ(pit36(s, 1)->W(149), Liczba::z("10000"));
  EXPECT_GT(pit36(s, 1)->W(300), Liczba());
}

// Her column with a line only PIT-36 has: a lump-sum tax of hers no payer collected (422,
// "Małżonek - Zryczałtowany podatek dochodowy, o którym mowa w art. 29, art. 30 i art. 30a
// ustawy, jeżeli podatek ten nie został pobrany przez płatnika", 100.00; a PIT-37 has no such
// line). Made separate her own return stays a PIT-36, which takes it in its taxpayer's place
// (421), and the page names the line as the reason.
class ZmianaSposobuPit36ZRyczaltem : public ZmianaSposobuPit36 {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    if (!ZmianaSposobuPit36::uzupelnij(s)) return false;
    pit36(s, 1)->T(422, "100.00");
    s.ObliczWszystko();
    EXPECT_EQ(pit36(s, 1)->W(422), Liczba::z("100"));
    return true;
  }
};

TEST_F(ZmianaSposobuPit36ZRyczaltem, WspolnieNaOsobnoZostawiaJejPit36) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  for (const char* l : {"Powstanie zeznanie PIT-36 małżonka (Ewa Dąbrowska), bo zeznanie PIT-37 nie mieści jej pozycji "
                        "i załączników ze wspólnego zeznania: poz. 422.",
                        "    poz. 422: 100,00 → 0,00", "    poz. 421: 100,00", "    poz. 167: 40 000,00 → 0,00",
                        "    poz. 105: 40 000,00"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 3);
  EXPECT_TRUE(s.lPit36[2]);
  EXPECT_FALSE(s.lPit37[2]);
  FormularzDane* jej = pit36(s, 2);
  ASSERT_NE(jej, nullptr);
  EXPECT_EQ(jej->W(421), Liczba::z("100"));
  EXPECT_EQ(jej->W(105), Liczba::z("40000"));
  EXPECT_EQ(jej->W(109), Liczba::z("2400"));
  EXPECT_TRUE(pit36(s, 1)->W(422).zero());
  const std::string xmlJej = otworzIEDeklaracja(2, "PIT36");
  for (const char* t : {"<P_105>40000.00</P_105>", "<P_421>100.00</P_421>"}) EXPECT_TRUE(zawiera(xmlJej, t)) << t << xmlJej;
}

// Spouses filing separately, he with the sample's PIT-36 (his employment, no 1.5 % request, no
// refund account) and she with a PIT-37: her copyright revenue 40 000.00 (69), costs
// 20 000.00 (70), advance 2 400 (73), contributions 1 000.00 (126), the Large Family Card (166),
// a 1.5 % request of her own, her refund account, and a PIT/O with her IKZE payments (31
// 1 000.00). Made joint, the joint return is his PIT-36 (business income taxed by the scale files
// no PIT-37): her figures take its spouse column by the PIT-37 to PIT-36 table (69 -> 167, 70 ->
// 168, 73 -> 171, 126 -> 209, 166 -> 540 her box, her PIT/O's 31 -> 32 on his PIT/O), her PIT-37
// and PIT/O go, and the joint figures are the sample's with the same additions: 296 = 4 954.80,
// 309 = 5 445. The joint return has one 1.5 % request and one account, and his are empty: hers
// take their places (her account ticked as the spouse's), each named with its values.
class ZmianaSposobuMieszane : public ZmianaSposobuPit36 {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    if (!ZmianaSposobuPit36::uzupelnij(s)) return false;
    // Made separate, her column fits a PIT-37, so her own return is one (as
    // ZmianaSposobuPit36.WspolnieNaOsobnoIZPowrotem shows through the window).
    EXPECT_TRUE(ZmienSposobRozliczania(s, 4));
    FormularzDane* jej = s.ZnajdzFormularz(2, std::string("PIT37"));
    FormularzDane* jejPitO = s.ZnajdzFormularz(2, std::string("PITO"), 1, std::string("PIT37"));
    FormularzDane* jego = pit36(s, 1);
    EXPECT_TRUE(jej && jejPitO && jego);
    if (!jej || !jejPitO || !jego) return false;
    EXPECT_EQ(jej->W(69), Liczba::z("40000"));
    EXPECT_EQ(jej->W(73), Liczba::z("2400"));
    EXPECT_EQ(jej->WSub(126, 2), Liczba::z("1000"));
    EXPECT_EQ(jej->WSub(166, 1), Liczba(1));
    EXPECT_EQ(jej->Pole(165, 1), kRachunekJej);
    EXPECT_EQ(jejPitO->W(31), Liczba::z("1000"));
    jej->T(151, "0000270809");
    jej->T(153, "Schronisko");
    jej->T(154, "1");
    // Her PIT/D, attached to her PIT-37 (no amounts, so the figures stay the sample's).
    s.DodajFormularz(2, "PITD");
    s.UstawPitDKogo(2);
    s.UstawPitDGdzie(3);
    s.ObliczWszystko();
    EXPECT_EQ(jej->W(71), Liczba::z("20000"));
    EXPECT_EQ(jej->W(126), Liczba::z("1000"));
    EXPECT_FALSE(s.lPit36[2]);
    EXPECT_EQ(jego->Pole(539, 1), "");
    return true;
  }
};

TEST_F(ZmianaSposobuMieszane, OsobnoNaWspolniePit37MalzonkiDoWspolnegoPit36) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  for (const char* l : {"Zeznanie PIT-36 podatnika (Paweł Dąbrowski) stanie się wspólne.",
                        "Wspólne zeznanie podatnika z działalnością opodatkowaną według skali to PIT-36.",
                        "Zeznanie PIT-37 małżonka (Ewa Dąbrowska) zostanie usunięte.",
                        "Jego kwoty zostaną przeniesione do kolumny małżonka zeznania PIT-36.",
                        "    poz. 167: 0,00 → 40 000,00", "    poz. 168: 0,00 → 20 000,00", "    poz. 171: 0 → 2 400",
                        "    poz. 209: 0,00 → 1 000,00", "    poz. 540 (pole 2): (puste) → zaznaczone",
                        "Usunięty zostanie formularz PIT-37 małżonka (Ewa Dąbrowska):", "    poz. 69: 40 000,00",
                        "Załącznik PIT/O małżonka zostanie usunięty.", "    poz. 32: 0,00 → 1 000,00",
                        "Wniosek małżonka o przekazanie 1,5% podatku (poz. 151) zostanie przeniesiony do wspólnego "
                        "zeznania (poz. 510):",
                        "    numer KRS: 0000270809",
                        "    cel szczegółowy: Schronisko", "    zgoda na przekazanie organizacji danych: zaznaczone",
                        "Rachunek do zwrotu małżonka (poz. 165) zostanie przeniesiony do wspólnego zeznania (poz. 539, "
                        "jako rachunek małżonka):",
                        "    numer rachunku: 61109010140000071219812874",
                        "Załącznik PIT/D zostanie dołączony do wspólnego zeznania PIT-36."})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);

  FormularzZestawienie& w = zapisanyIOtwarty();
  EXPECT_EQ(w.nSklada(), 2);
  EXPECT_FALSE(w.lPit37[2]);
  EXPECT_FALSE(w.lPit36[2]);
  EXPECT_TRUE(w.lPitD);
  EXPECT_EQ(w.nPitDKogo().value_or(0), 1);
  EXPECT_EQ(w.nPitDGdzie().value_or(0), 2);
  EXPECT_EQ(w.nPit37PitO[2], 0);
  EXPECT_EQ(w.ZnajdzFormularz(2, std::string("PIT37")), nullptr);
  FormularzDane* wspolne = pit36(w, 1);
  ASSERT_NE(wspolne, nullptr);
  EXPECT_EQ(wspolne->W(167), Liczba::z("40000"));
  EXPECT_EQ(wspolne->W(168), Liczba::z("20000"));
  EXPECT_EQ(wspolne->W(169), Liczba::z("20000"));
  EXPECT_EQ(wspolne->W(171), Liczba::z("2400"));
  EXPECT_EQ(wspolne->W(209), Liczba::z("1000"));
  EXPECT_EQ(wspolne->WSub(540, 2), Liczba(1));
  EXPECT_EQ(wspolne->W(213), Liczba::z("1000"));
  EXPECT_EQ(wspolne->W(77), Liczba::z("100000"));
  EXPECT_EQ(wspolne->W(296), Liczba::z("4954.80"));
  EXPECT_EQ(wspolne->W(309), Liczba::z("5445"));
  EXPECT_EQ(wspolne->Pole(510), "0000270809");
  EXPECT_EQ(wspolne->Pole(512), "Schronisko");
  EXPECT_EQ(wspolne->WSub(513, 1), Liczba(1));
  EXPECT_EQ(wspolne->Pole(539, 1), kRachunekJej);
  EXPECT_EQ(wspolne->WSub(536, 2), Liczba(1));
  FormularzDane* jegoPitO = w.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT36"));
  ASSERT_NE(jegoPitO, nullptr);
  EXPECT_EQ(jegoPitO->W(32), Liczba::z("1000"));
  const std::string xml = otworzIEDeklaracja(1, "PIT36");
  for (const char* t : {"<P_6>2</P_6>", "<P_167>40000.00</P_167>", "<P_209>1000.00</P_209>", "<P_540_2>1</P_540_2>",
                        "<P_510>0000270809</P_510>", "<P_512>Schronisko</P_512>", "<P_536_2>1</P_536_2>",
                        "<P_309>5445.00</P_309>"})
    EXPECT_TRUE(zawiera(xml, t)) << t << xml;
  EXPECT_TRUE(zawiera(xml, kRachunekJej)) << xml;
  EXPECT_TRUE(zawiera(xml, "PIT_D")) << xml;
  EXPECT_EQ(WartoscLiczbowa(naStronie(*wspolne, 167).value_or("?")), Liczba::z("40000"));
  const std::string wydruk = Wydruk(plik, katalog.sciezka.string());
  EXPECT_TRUE(zawiera(wydruk, "4 954.80")) << wydruk;
}

// The other way round: he files a PIT-37 (his employment of the sample, 52 100 000.00, costs
// 3 000.00, advance 8 000, contributions 13 710.00, his PIT/O, and a 1.5 % request for KRS
// 0000654321) and she her PIT-36 (its 105 40 000.00, 208 1 000.00, her card, her IKZE on her
// PIT/O, her refund account, a 1.5 % request for KRS 0000270809). Made joint, the joint return is
// a PIT-36: his PIT-37 goes into its taxpayer column (52 -> 77, 126 -> 208, 151 -> 510), his PIT/O
// becomes the PIT-36's, hers comes into its spouse column, and his PIT-37 goes. The joint return
// has one request, his: hers is named, value by value, as going. The joint figures are the
// sample's with the same additions: 296 = 4 954.80, 309 = 5 445.
class ZmianaSposobuMieszaneOdwrotnie : public ZmianaSposobuPit36 {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    if (!ZmianaSposobuPit36::uzupelnij(s)) return false;
    EXPECT_TRUE(ZmienSposobRozliczania(s, 4));
    // Her own return made a PIT-36 by hand from the PIT-37 the change gave her: the same table,
    // her card, her account and her PIT/O.
    {
      FormularzDane* jej37 = s.ZnajdzFormularz(2, std::string("PIT37"));
      FormularzDane* jejPitO37 = s.ZnajdzFormularz(2, std::string("PITO"), 1, std::string("PIT37"));
      EXPECT_TRUE(jej37 && jejPitO37);
      if (!jej37 || !jejPitO37) return false;
      s.DodajFormularz(2, "PIT36");
      s.DodajFormularz(2, "PITO", "PIT36");
      FormularzDane* jej36 = pit36(s, 2);
      FormularzDane* jejPitO36 = s.ZnajdzFormularz(2, std::string("PITO"), 1, std::string("PIT36"));
      EXPECT_TRUE(jej36 && jejPitO36);
      if (!jej36 || !jejPitO36) return false;
      std::vector<std::pair<int, int>> pary = PozycjePit37WPit36();
      for (int i = 0; i < 4; ++i) pary.emplace_back(162 + i, 536 + i);
      for (const auto& [p37, p36] : pary)
        for (int sub = 1; sub <= std::min(jej37->PoleLiczbaSub(p37), jej36->PoleLiczbaSub(p36)); ++sub)
          jej36->TSub(p36, sub, jej37->Pole(p37, sub));
      jej36->TSub(540, 1, jej37->Pole(166, 1));
      jejPitO37->DlaKazdegoPola([&](int poz, int sub, const FormularzDanePole& e) { jejPitO36->TSub(poz, sub, e.cZawartosc); });
      s.OdlaczFormularz(2, std::string("PITO"), 1, std::string("PIT37"));
      s.OdlaczFormularz(2, std::string("PIT37"));
    }
    FormularzDane* jego36 = pit36(s, 1);
    FormularzDane* jegoPitO36 = s.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT36"));
    EXPECT_TRUE(jego36 && jegoPitO36);
    if (!jego36 || !jegoPitO36) return false;
    s.DodajFormularz(1, "PIT37");
    s.DodajFormularz(1, "PITO", "PIT37");
    FormularzDane* jego = s.ZnajdzFormularz(1, std::string("PIT37"));
    FormularzDane* jegoPitO = s.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
    EXPECT_TRUE(jego && jegoPitO);
    if (!jego || !jegoPitO) return false;
    for (const auto& [p37, p36] : PozycjePit37WPit36())
      for (int sub = 1; sub <= std::min(jego->PoleLiczbaSub(p37), jego36->PoleLiczbaSub(p36)); ++sub)
        jego->TSub(p37, sub, jego36->Pole(p36, sub));
    jegoPitO36->DlaKazdegoPola([&](int poz, int sub, const FormularzDanePole& e) { jegoPitO->TSub(poz, sub, e.cZawartosc); });
    jego->T(151, "0000654321");
    pit36(s, 2)->T(510, "0000270809");
    s.OdlaczFormularz(1, std::string("PITO"), 1, std::string("PIT36"));
    s.OdlaczFormularz(1, std::string("PIT36"));
    s.ObliczWszystko();
    EXPECT_EQ(jego->W(52), Liczba::z("100000"));
    EXPECT_EQ(jego->W(126), Liczba::z("13710"));
    EXPECT_FALSE(s.lPit36[1]);
    EXPECT_TRUE(s.lPit36[2]);
    return true;
  }
};

TEST_F(ZmianaSposobuMieszaneOdwrotnie, OsobnoNaWspolniePit37PodatnikaDoWspolnegoPit36) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  for (const char* l : {"Powstanie wspólne zeznanie PIT-36 podatnika (Paweł Dąbrowski).",
                        "Zeznanie PIT-37 podatnika (Paweł Dąbrowski) zostanie usunięte.",
                        "Jego kwoty zostaną przeniesione do kolumny podatnika zeznania PIT-36.",
                        "Dołączony zostanie formularz PIT-36 podatnika (Paweł Dąbrowski):", "    poz. 77: 100 000,00",
                        "    poz. 208: 13 710,00", "    poz. 167: 40 000,00",
                        "Usunięty zostanie formularz PIT-37 podatnika (Paweł Dąbrowski):", "    poz. 52: 100 000,00",
                        "Załączniki PIT/O podatnika do PIT-37 zostaną załącznikami do PIT-36 z tymi samymi kwotami.",
                        "Zeznanie PIT-36 małżonka (Ewa Dąbrowska) zostanie usunięte.",
                        "Usunięty zostanie formularz PIT-36 małżonka (Ewa Dąbrowska):", "    poz. 105: 40 000,00",
                        "Wspólne zeznanie ma jeden wniosek o przekazanie 1,5% podatku, podatnika (KRS 0000654321), więc "
                        "wniosek małżonka (poz. 510) zostanie usunięty:",
                        "    numer KRS: 0000270809",
                        "Rachunek do zwrotu małżonka (poz. 539) zostanie przeniesiony do wspólnego zeznania (poz. 539, "
                        "jako rachunek małżonka):"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);

  FormularzZestawienie& w = zapisanyIOtwarty();
  EXPECT_EQ(w.nSklada(), 2);
  EXPECT_FALSE(w.lPit37[1]);
  EXPECT_FALSE(w.lPit36[2]);
  EXPECT_EQ(w.nPit37PitO[1], 0);
  FormularzDane* wspolne = pit36(w, 1);
  ASSERT_NE(wspolne, nullptr);
  EXPECT_EQ(wspolne->W(77), Liczba::z("100000"));
  EXPECT_EQ(wspolne->W(78), Liczba::z("3000"));
  EXPECT_EQ(wspolne->W(208), Liczba::z("13710"));
  EXPECT_EQ(wspolne->W(167), Liczba::z("40000"));
  EXPECT_EQ(wspolne->W(209), Liczba::z("1000"));
  EXPECT_EQ(wspolne->WSub(540, 2), Liczba(1));
  EXPECT_EQ(wspolne->W(213), Liczba::z("1000"));
  EXPECT_EQ(wspolne->W(296), Liczba::z("4954.80"));
  EXPECT_EQ(wspolne->W(309), Liczba::z("5445"));
  EXPECT_EQ(wspolne->Pole(510), "0000654321");
  EXPECT_EQ(wspolne->Pole(539, 1), kRachunekJej);
  EXPECT_EQ(wspolne->WSub(536, 2), Liczba(1));
  const std::string xml = otworzIEDeklaracja(1, "PIT36");
  for (const char* t : {"<P_6>2</P_6>", "<P_77>100000.00</P_77>", "<P_167>40000.00</P_167>", "<P_510>0000654321</P_510>",
                        "<P_309>5445.00</P_309>"})
    EXPECT_TRUE(zawiera(xml, t)) << t << xml;
  EXPECT_FALSE(zawiera(xml, "0000270809")) << xml;
  EXPECT_EQ(WartoscLiczbowa(naStronie(*wspolne, 77).value_or("?")), Liczba::z("100000"));
  EXPECT_TRUE(zawiera(Wydruk(plik, katalog.sciezka.string()), "4 954.80"));
}

// The joint PIT-37 with a PIT/D (the housing savings relief, 27 = 900.00, deducted from tax in
// 31): spouses fill one PIT/D whichever way they file, so made separate it stays on his PIT-37,
// and the last page says so with its amounts and where her part goes; no second PIT/D is made
// for her return. Her Large Family Card (166, her box) and the contributions her child-relief
// refund is held to (145, 5 000.00) go to her own return's taxpayer places (166 box 1, 144).
class ZmianaSposobuZPitD : public ZmianaSposobuProgramu {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    FormularzDane* wspolne = s.ZnajdzFormularz(1, std::string("PIT37"));
    EXPECT_NE(wspolne, nullptr);
    if (!wspolne) return false;
    wspolne->TSub(166, 2, "1");
    wspolne->T(145, "5000.00");
    s.DodajFormularz(1, "PITD");
    s.UstawPitDGdzie(3);
    FormularzDane* d = s.ZnajdzFormularz(std::nullopt, std::string("PITD"));
    EXPECT_NE(d, nullptr);
    if (!d) return false;
    d->T(27, "900.00");
    s.ObliczWszystko();
    EXPECT_EQ(d->W(31), Liczba::z("900"));
    return true;
  }
};

TEST_F(ZmianaSposobuZPitD, WspolnieNaOsobnoNazywaJedenPitD) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  for (const char* l : {"Małżonkowie, bez względu na sposób rozliczenia, wypełniają jeden PIT/D z danymi obojga: pozostanie "
                        "on przy zeznaniu PIT-37 podatnika (Piotr Wójcik), a do zeznania małżonka nie powstanie osobny PIT/D.",
                        "    poz. 31: 900,00; część małżonka wpisz w poz. 35", "    poz. 145: 5 000,00 → 0,00",
                        "    poz. 144: 5 000,00", "    poz. 166 (pole 2): zaznaczone → (puste)",
                        "    poz. 166 (pole 1): zaznaczone"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 3);
  FormularzDane* jej = s.ZnajdzFormularz(2, std::string("PIT37"));
  FormularzDane* jego = s.ZnajdzFormularz(1, std::string("PIT37"));
  ASSERT_TRUE(jej && jego);
  EXPECT_EQ(jej->W(144), Liczba::z("5000"));
  EXPECT_EQ(jej->WSub(166, 1), Liczba(1));
  EXPECT_TRUE(jego->WSub(166, 2).zero());
  EXPECT_TRUE(jego->WSub(166, 1).zero());
  EXPECT_TRUE(s.lPitD);
  EXPECT_EQ(s.WybierzWszystkie(std::nullopt, std::string("PITD")).size(), 1u);
  EXPECT_EQ(s.nPitDKogo().value_or(0), 1);
  const std::string xmlJego = otworzIEDeklaracja(1);
  EXPECT_TRUE(zawiera(xmlJego, "PIT_D")) << xmlJego;
  const std::string xmlJej = otworzIEDeklaracja(2);
  EXPECT_FALSE(zawiera(xmlJej, "PIT_D")) << xmlJej;
  EXPECT_TRUE(zawiera(xmlJej, "<P_166_1>1</P_166_1>")) << xmlJej;
  EXPECT_FALSE(zawiera(xmlJego, "<P_166_2>1</P_166_2>")) << xmlJego;
}

// The couple's joint PIT-37 with a PIT/D of the interest relief: a credit of 400 000.00 above
// the limit of 374 290 zł, interest paid 4 000.00, so the relief is 4 000.00 x 374 290 / 400 000
// = 3 742.90 (10 = 12). Jointly 130 = 3 742.90, 131 = 89 781.90 - 3 742.90 = 86 039.00, halved
// 43 019.50 x 12 % - 3 600 = 1 562.34, doubled 3 124.68, less the child relief 1 112.04:
// 141 = 2 013.
//
// The official PIT/D: "Małżonkowie, bez względu na sposób rozliczenia podatku (indywidualnie
// albo wspólnie), wypełniają jeden załącznik PIT/D, w którym wpisują dane identyfikacyjne
// obojga." Filing separately they split it in its request ("Wniosek małżonków (dotyczy tylko
// małżonków składających odrębne zeznania PIT-37 lub składających zeznania PIT-36, PIT-28)
// Informujemy, że kwotę z poz. 11 lub poz. 12 odliczamy od naszego dochodu (przychodu) w
// następujący sposób:"), poz. 15 the carrier's part and poz. 16 the spouse's.
class ZmianaSposobuZOdsetkamiPitD : public ZmianaSposobuProgramu {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    s.DodajFormularz(1, "PITD");
    s.UstawPitDGdzie(3);
    FormularzDane* d = s.ZnajdzFormularz(std::nullopt, std::string("PITD"));
    EXPECT_NE(d, nullptr);
    if (!d) return false;
    // The new PIT/D takes the persons' data from the set first, as its opening does.
    s.ObliczWszystko();
    ArkuszOdsetekPitD arkusz = OtworzArkuszOdsetekPitD(*d);
    arkusz.kredyt = "400000.00";
    arkusz.odsetki = "4000.00";
    ZakonczArkuszOdsetekPitD(*d, arkusz);
    s.ObliczWszystko();
    EXPECT_EQ(d->W(10), Liczba::z("3742.90"));
    FormularzDane* wspolne = s.ZnajdzFormularz(1, std::string("PIT37"));
    EXPECT_EQ(wspolne->W(130), Liczba::z("3742.90"));
    EXPECT_EQ(wspolne->W(131), Liczba::z("86039"));
    EXPECT_EQ(wspolne->W(141), Liczba::z("2013"));
    return true;
  }

  // The set's PIT/D opened in the window, field `poz` clicked on its page and `tekst` typed
  // there, then Tab.
  void wpiszWPitD(int poz, const char* tekst) {
    FormularzDane* d = z().ZnajdzFormularz(std::nullopt, std::string("PITD"));
    ASSERT_NE(d, nullptr);
    Stan().punkty.ZakonczenieFormularza();
    d->Uruchom();
    ASSERT_EQ(STAN().oAktywnyFormularzDane(), d);
    QApplication::processEvents();
    const FormularzDanePole* w = d->Wpis(poz, 1);
    ASSERT_NE(w, nullptr);
    OKNO().ZFormularz->UstawAktywna(w->nStrona);
    QApplication::processEvents();
    Formularz* f = OknoFormularza::Strona(w->nStrona);
    ASSERT_NE(f, nullptr);
    const CPole* p = f->Pole(w->nPole);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->MoznaEdytowac(false));
    QWidget* kontener = Stan().formularz.ZFormularz ? Stan().formularz.ZFormularz->Wybrana() : nullptr;
    ASSERT_NE(kontener, nullptr);
    QWidget* powierzchnia = kontener->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    // The centre of the field's frame on the surface, the page scrolled down with the mouse
    // wheel until it shows the field.
    const auto srodek = [&] {
      WidokZSuwakow(*f);
      const double x = (p->_pos.x + p->_size.x / 2) * f->wX / f->pX - f->X + 1;
      const double y = (p->_pos.y + p->_size.y / 2) * f->wY / f->pY - f->Y + 1 + SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
      return QPoint(int(x), int(powierzchnia->height() - 1 - y));
    };
    for (int i = 0; i < 40 && !powierzchnia->rect().contains(srodek()); ++i) {
      const QPointF tu(powierzchnia->width() / 2.0, powierzchnia->height() / 2.0);
      QWheelEvent e(tu, powierzchnia->mapToGlobal(tu), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(powierzchnia, &e);
      QApplication::processEvents();
    }
    const QPoint punkt = srodek();
    ASSERT_TRUE(powierzchnia->rect().contains(punkt)) << punkt.x() << "," << punkt.y();
    QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, punkt);
    QApplication::processEvents();
    ASSERT_EQ(f->aktPole, w->nPole);
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : &*okno_;
    QTest::keyClicks(cel, tekst);
    QTest::keyClick(cel, Qt::Key_Tab);
    QApplication::processEvents();
  }
};

// Joint to separate: the PIT/D stays one, on his PIT-37, and its request becomes active; until
// her part is typed his return deducts the whole 3 742.90. Her part typed in the PIT/D's spouse
// column (16 = 1 000.00), his is the rest (15 = 2 742.90): his 131 = 52 915.92 - 2 742.90 =
// 50 173.02, 133 = 50 173, 12 % - 3 600 = 2 420.76; hers 131 = 36 865.98 - 1 000.00 =
// 35 865.98, 133 = 35 866, 12 % - 3 600 = 703.92. The one child's relief of 1 112.04 is split by
// their taxes: his 1 112.04 x 2 420.76 / 3 124.68 = 861.52, 141 = 1 559; hers 250.52,
// 141 = 453. Made joint again, both columns go back into 12, named, and the joint return
// deducts the whole again (141 = 2 013).
TEST_F(ZmianaSposobuZOdsetkamiPitD, WspolnieNaOsobnoCzescMalzonkiWeWnioskuPitDIZPowrotem) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  // Each sentence whole on its line; "jej" said of her.
  for (const char* l : {"Małżonkowie, bez względu na sposób rozliczenia, wypełniają jeden PIT/D z danymi obojga: pozostanie "
                        "on przy zeznaniu PIT-37 podatnika (Piotr Wójcik), a do zeznania małżonka nie powstanie osobny PIT/D.",
                        "Małżonkowie rozliczający się osobno dzielą jego kwoty we wniosku małżonków: całą kwotę odliczy "
                        "zeznanie PIT-37 podatnika (Piotr Wójcik), dopóki w PIT/D nie wpiszesz części małżonka (Magdalena "
                        "Wójcik) w jej kolumnie:",
                        "    poz. 12: 3 742,90; część małżonka wpisz w poz. 16"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  EXPECT_EQ(z().ZnajdzFormularz(1, std::string("PIT37"))->W(130), Liczba::z("3742.90"));
  EXPECT_TRUE(z().ZnajdzFormularz(2, std::string("PIT37"))->W(130).zero());

  ASSERT_NO_FATAL_FAILURE(wpiszWPitD(16, "1000"));
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 3);
  EXPECT_EQ(s.WybierzWszystkie(std::nullopt, std::string("PITD")).size(), 1u);
  FormularzDane* d = s.ZnajdzFormularz(std::nullopt, std::string("PITD"));
  FormularzDane* jego = s.ZnajdzFormularz(1, std::string("PIT37"));
  FormularzDane* jej = s.ZnajdzFormularz(2, std::string("PIT37"));
  ASSERT_TRUE(d && jego && jej);
  EXPECT_EQ(d->W(12), Liczba::z("3742.90"));
  // The file holds the settled split as saved, before any return is opened again: her share
  // was once computed against his tax from before the edit (260.52, together 10.00 more than
  // the child's 1 112.04).
  EXPECT_EQ(jej->W(137), Liczba::z("250.52"));
  EXPECT_EQ(jego->W(137) + jej->W(137), Liczba::z("1112.04"));
  EXPECT_EQ(jej->W(141), Liczba::z("453"));
  EXPECT_EQ(d->W(15), Liczba::z("2742.90"));
  EXPECT_EQ(d->W(16), Liczba::z("1000"));
  EXPECT_EQ(jego->W(130), Liczba::z("2742.90"));
  EXPECT_EQ(jego->W(131), Liczba::z("50173.02"));
  EXPECT_EQ(jej->W(130), Liczba::z("1000"));
  EXPECT_EQ(jej->W(131), Liczba::z("35865.98"));
  // Each return opened in the window: its page and its e-declaration.
  const std::string xmlJego = otworzIEDeklaracja(1);
  EXPECT_EQ(WartoscLiczbowa(naStronie(*jego, 130).value_or("?")), Liczba::z("2742.90"));
  EXPECT_EQ(jego->W(141), Liczba::z("1559"));
  for (const char* t : {"<P_130>2742.90</P_130>", "P_15>2742.90<", "P_16>1000.00<", "<P_141>1559</P_141>"})
    EXPECT_TRUE(zawiera(xmlJego, t)) << t << xmlJego;
  const std::string xmlJej = otworzIEDeklaracja(2);
  EXPECT_EQ(WartoscLiczbowa(naStronie(*jej, 130).value_or("?")), Liczba::z("1000"));
  EXPECT_EQ(jej->W(141), Liczba::z("453"));
  for (const char* t : {"<P_130>1000.00</P_130>", "<P_141>453</P_141>"}) EXPECT_TRUE(zawiera(xmlJej, t)) << t << xmlJej;
  const std::string wydruk = Wydruk(plik, katalog.sciezka.string());
  for (const char* t : {"2 742.90", "50 173.02", "35 865.98"}) EXPECT_TRUE(zawiera(wydruk, t)) << t << wydruk;

  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  for (const char* l : {"Wspólnie rozliczający się małżonkowie nie składają wniosku w PIT/D: kwoty obu jego kolumn wrócą do "
                        "całych kwot, które odliczy wspólne zeznanie PIT-37:",
                        "    poz. 15 (Piotr Wójcik): 2 742,90 i poz. 16 (Magdalena Wójcik): 1 000,00 → poz. 12: 3 742,90"})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& w = zapisanyIOtwarty();
  EXPECT_EQ(w.nSklada(), 2);
  FormularzDane* dw = w.ZnajdzFormularz(std::nullopt, std::string("PITD"));
  FormularzDane* wspolne = w.ZnajdzFormularz(1, std::string("PIT37"));
  ASSERT_TRUE(dw && wspolne);
  EXPECT_TRUE(dw->W(16).zero());
  EXPECT_EQ(wspolne->W(130), Liczba::z("3742.90"));
  EXPECT_EQ(wspolne->W(141), Liczba::z("2013"));
  const std::string xml = otworzIEDeklaracja(1);
  for (const char* t : {"<P_130>3742.90</P_130>", "<P_141>2013</P_141>"}) EXPECT_TRUE(zawiera(xml, t)) << t << xml;
}


// A single parent's set (the new-set wizard's "Tak" to raising children alone, saved and opened
// again) with a spouse named, taken by the filing-mode wizard to a return of spouses and back. A
// joint return, a widowed spouse's return or spouses filing separately never settle the tax as
// a single parent does: the way is the new mode's, in the window, the e-declaration and the
// printout (where the tax is halved or not), and the last page says the single parent's way
// goes. The answer stays in the set, inactive, and the way comes back (said on the last page)
// when the set is one person's again. Her 96 000.00 - 3 000.00 - 13 161.60 = 79 838.40 on PIT-37,
// halved 39 919 x 12 % - 3 600 = 1 190.28, doubled 134 = 2 380.56, alone 79 838 x 12 % - 3 600 =
// 5 980.56; his 292 = 79 483.60 on PIT-36, 296 = 2 338.08 halved, 5 938.08 alone.
struct SamotnyRodzic {
  const char* probka;
  const char* kod;
  int tryb;              // the wizard's mode
  int sposob;            // the way the return then shows: 1 individually, 2 jointly, 3 widowed
  const char* podatek;   // the tax the printout then shows
  const char* polowa;    // the tax halved, as the single parent's way gives it
};

class ZmianaSposobuSamotnegoRodzica : public ZmianaSposobuProgramu,
                                      public ::testing::WithParamInterface<SamotnyRodzic> {
 protected:
  std::string probka() const override { return GetParam().probka; }
  bool pit37() const { return std::string(GetParam().kod) == "PIT37"; }
  bool uzupelnij(FormularzZestawienie& s) override {
    s.lWychowujeSamotnieDzieci = true;
    for (auto [d, t] : {std::pair{DanaOsoby::Imie, pit37() ? "Tomasz" : "Anna"},
                        {DanaOsoby::Nazwisko, pit37() ? "Zieliński" : "Kamińska"},
                        {DanaOsoby::DataUrodzenia, pit37() ? "09031987" : "12061981"},
                        {DanaOsoby::PESEL, pit37() ? "87030912354" : "81061202468"}, {DanaOsoby::Identyfikator, "1"}})
      s.DaneOsobowe(2, d) = t;
    s.KopiujDaneAdresowePodatnikaDoMalzonka();
    s.ObliczWszystko();
    return true;
  }
  // The way as the return holds it: PIT-37's ticked box of position 9, PIT-36's position 6.
  void stemplujSposob(FormularzDane& fd, int sposob) {
    if (!pit37()) return fd.T(6, std::to_string(sposob));
    for (int s = 1; s <= 4; ++s) fd.TSub(9, s, s == sposob ? "1" : "0");
  }
  int sposobZeznania(const FormularzDane& fd) {
    if (!pit37()) {
      const std::string& t = fd.Pole(6);
      return t.size() == 1 && t[0] >= '1' && t[0] <= '4' ? t[0] - '0' : 0;
    }
    for (int s = 1; s <= 4; ++s)
      if (fd.Pole(9, s) == "1") return s;
    return 0;
  }
  // The window, the e-declaration and the printout of the saved set give way `sposob`, and the
  // printout tax `podatek`, not the case's other one.
  void sprawdzSposob(int sposob, const std::string& podatek) {
    FormularzDane* fd = z().ZnajdzFormularz(1, std::string(GetParam().kod));
    ASSERT_NE(fd, nullptr);
    const std::string xml = otworzIEDeklaracja(1, GetParam().kod);
    EXPECT_EQ(sposobZeznania(*fd), sposob);
    const std::string p = pit37() ? "P_9" : "P_6";
    EXPECT_TRUE(zawiera(xml, "<" + p + ">" + std::to_string(sposob) + "</" + p + ">")) << xml;
    if (pit37()) {
      for (int s = 1; s <= 4; ++s) EXPECT_EQ(naStronie(*fd, 9, s).value_or("?"), s == sposob ? "1" : "0") << s;
    } else {
      EXPECT_EQ(naStronie(*fd, 6).value_or("?"), std::to_string(sposob));
    }
    const std::string wydruk = Wydruk(plik, katalog.sciezka.string());
    EXPECT_TRUE(zawiera(wydruk, podatek)) << podatek << wydruk;
    const std::string inny = podatek == GetParam().polowa ? GetParam().podatek : GetParam().polowa;
    if (inny != podatek) {
      EXPECT_FALSE(zawiera(wydruk, inny)) << inny << wydruk;
    }
  }
};

TEST_P(ZmianaSposobuSamotnegoRodzica, SposobOsobySamotnejTylkoWZestawieniuJednejOsoby) {
  const SamotnyRodzic& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(sprawdzSposob(4, c.polowa));
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(c.tryb, ostatnia));
  // Each sentence whole on its line.
  for (const char* l : {"Zeznanie nie będzie rozliczone w sposób przewidziany dla osób samotnie wychowujących dzieci: "
                        "małżonkowie nie rozliczają się w ten sposób.",
                        "Zapisana odpowiedź, że samotnie wychowujesz dzieci, pozostanie w zestawieniu, a ten sposób wróci "
                        "po zmianie na rozliczenie indywidualne."})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), c.tryb == 4 ? 3 : 2);
  // The answer is kept, and the reading takes the mode's word over it without calling the file
  // damaged.
  EXPECT_TRUE(s.lWychowujeSamotnieDzieci);
  EXPECT_TRUE(s.aUszkodzeniaImportu.empty()) << ::testing::PrintToString(s.aUszkodzeniaImportu);
  ASSERT_NO_FATAL_FAILURE(sprawdzSposob(c.sposob, c.podatek));

  // A file an older program wrote: the single parent's way stored in the return beside the
  // spouses' mode. Opened, the return takes the mode's way.
  FormularzDane* fd = z().ZnajdzFormularz(1, std::string(c.kod));
  ASSERT_NE(fd, nullptr);
  stemplujSposob(*fd, 4);
  ASSERT_EQ(sposobZeznania(*fd), 4);
  ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, vivevodo::QVZestawFormularzy{}, z().Eksportuj()));
  ASSERT_TRUE(Stan().Serializator->zamknij());
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  EXPECT_TRUE(z().aUszkodzeniaImportu.empty()) << ::testing::PrintToString(z().aUszkodzeniaImportu);
  ASSERT_NO_FATAL_FAILURE(sprawdzSposob(c.sposob, c.podatek));

  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(1, ostatnia));
  for (const char* l : {"Zeznanie znów będzie rozliczone w sposób przewidziany dla osób samotnie wychowujących dzieci: "
                        "zestawienie zachowało odpowiedź, że samotnie wychowujesz dzieci."})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  EXPECT_EQ(zapisanyIOtwarty().nSklada(), 1);
  ASSERT_NO_FATAL_FAILURE(sprawdzSposob(4, c.polowa));
}

INSTANTIATE_TEST_SUITE_P(
    Zeznania, ZmianaSposobuSamotnegoRodzica,
    ::testing::Values(SamotnyRodzic{"pit37-jedna-osoba.pit", "PIT37", 2, 2, "2 380.56", "2 380.56"},
                      SamotnyRodzic{"pit37-jedna-osoba.pit", "PIT37", 3, 3, "2 380.56", "2 380.56"},
                      SamotnyRodzic{"pit37-jedna-osoba.pit", "PIT37", 4, 1, "5 980.56", "2 380.56"},
                      SamotnyRodzic{"pit36-jedna-osoba.pit", "PIT36", 2, 2, "2 338.08", "2 338.08"},
                      SamotnyRodzic{"pit36-jedna-osoba.pit", "PIT36", 3, 3, "2 338.08", "2 338.08"},
                      SamotnyRodzic{"pit36-jedna-osoba.pit", "PIT36", 4, 1, "5 938.08", "2 338.08"}),
    [](const ::testing::TestParamInfo<SamotnyRodzic>& i) {
      return std::string(i.param.kod) + "NaTryb" + std::to_string(i.param.tryb);
    });

// Separate to joint, each PIT-37 filed elsewhere (marked "wysłana zewnętrznie" after signing,
// so no reference number locks a form): her return goes into the joint one, but its signed
// document and the gateway's address cannot be made again. The last page names what of it
// stays and how a filed return changes; after "Zakończ" both records are in the set byte for
// byte, saved and read back (his return stays, as the joint one).
TEST_F(ZmianaSposobuProgramu, WyslanaEDeklaracjaUsuwanegoZeznaniaZostaje) {
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  // His own return filed so too: it stays in the set as the joint return, under the same form,
  // and its record with it.
  const std::string adres = "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty";
  std::string idJej, idJego;
  for (auto [kto, id] : {std::pair{2, &idJej}, std::pair{1, &idJego}}) {
    FormularzDane* fd = z().ZnajdzFormularz(kto, std::string("PIT37"));
    ASSERT_NE(fd, nullptr);
    z().StworzEDeklaracje(fd);
    *id = fd->PobierzNazweIDEDeklaracji();
    auto e = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(z().ZnajdzEDeklaracje(*id));
    ASSERT_NE(e, nullptr);
    EDeklaracjaWysylka& r = *e->EDek()->oWysylka;
    r.nStatus = 5;
    r.nRodzajPodpisu = 1;
    r.cDokumentPodpisany = KodujBase64("<Deklaracja>podpisana " + *id + "</Deklaracja>");
    r.cAdresBramki = adres;
  }
  FormularzZestawienie& przed = zapisanyIOtwarty();
  ASSERT_EQ(przed.nSklada(), 3);
  const auto zapis = przed.ZnajdzEDeklaracje(idJej), zapisJego = przed.ZnajdzEDeklaracje(idJego);
  ASSERT_NE(zapis, nullptr);
  ASSERT_NE(zapisJego, nullptr);
  ASSERT_TRUE(zapis->Wyslana());
  ASSERT_TRUE(zapisJego->Wyslana());
  ASSERT_FALSE(przed.JestNumerReferencyjny()) << "the wizard opens only on a set no number locks";
  const std::string wyslana = zapis->Serializuj(), wyslanaJego = zapisJego->Serializuj();

  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  const std::vector<std::string> oczekiwane{
      "Zeznanie PIT-37 małżonka (Magdalena Wójcik) zostanie usunięte.",
      "Jego e-deklaracja została wysłana i pozostanie w zestawieniu bez zmian, a z nią:",
      "    - podpisany dokument,",
      "    - adres bramki, na który ją wysłano (" + adres + "),",
      "    - ostatnia odpowiedź bramki i data wysyłki.",
      "Zmiany wysłanego zeznania składa się korektą (przycisk \u201eKorekta\u201d w oknie programu)."};
  const auto od = std::find(ostatnia.begin(), ostatnia.end(), oczekiwane.front());
  ASSERT_NE(od, ostatnia.end()) << ::testing::PrintToString(ostatnia);
  EXPECT_EQ(std::vector<std::string>(od, std::min(od + static_cast<std::ptrdiff_t>(oczekiwane.size()), ostatnia.end())),
            oczekiwane);
  EXPECT_EQ(std::find(ostatnia.begin(), ostatnia.end(), "Usunięta zostanie też jego e-deklaracja."), ostatnia.end());

  FormularzZestawienie& w = zapisanyIOtwarty();
  EXPECT_EQ(w.nSklada(), 2);
  EXPECT_EQ(w.ZnajdzFormularz(2, std::string("PIT37")), nullptr);
  const auto po = w.ZnajdzEDeklaracje(idJej);
  ASSERT_NE(po, nullptr) << "the filed record was thrown away";
  EXPECT_EQ(po->Serializuj(), wyslana);
  const auto poJego = w.ZnajdzEDeklaracje(idJego);
  ASSERT_NE(poJego, nullptr);
  EXPECT_EQ(poJego->Serializuj(), wyslanaJego);
  // The joint return holds her figures.
  const FormularzDane* wspolne = w.ZnajdzFormularz(1, std::string("PIT37"));
  ASSERT_NE(wspolne, nullptr);
  EXPECT_EQ(wspolne->W(89), Liczba::z("46200"));
}


// Detaching the joint PIT/O of the couple's sample: the question names what goes with it, the
// child relief and the refund it gave, each value of the joint PIT-37 before and after, as the
// saved file then holds them (141: 2 462 → 3 574, 143: 1 112 → 0).
TEST_F(ZmianaSposobuProgramu, OdlaczeniePitONazywaUtraconaUlge) {
  FormularzDane* pitO = z().ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
  ASSERT_NE(pitO, nullptr);
  Stan().punkty.ZakonczenieFormularza();
  pitO->Uruchom();
  ASSERT_EQ(STAN().oAktywnyFormularzDane(), pitO);
  komunikaty->wyczysc();
  komunikaty->odpowiadaj(true);
  Stan().punkty.OdlaczFormularz();
  std::string pytanie;
  for (const auto& w : komunikaty->wpisy())
    if (w.rodzaj == KomunikatyNagrywane::Rodzaj::Pytanie) pytanie = w.tekst;
  std::vector<std::string> linie;
  for (std::size_t od = 0, n; od <= pytanie.size(); od = n + 1) {
    n = std::min(pytanie.find('\r', od), pytanie.size());
    linie.push_back(pytanie.substr(od, n - od));
  }
  ASSERT_FALSE(linie.empty());
  EXPECT_EQ(linie.front(), "Czy na pewno chcesz odłączyć PIT/O (wspólne zeznanie małżonków)?");
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nPit37PitO[1], 0);
  FormularzDane* pit37 = s.ZnajdzFormularz(1, std::string("PIT37"));
  ASSERT_NE(pit37, nullptr);
  EXPECT_EQ(pit37->W(141), Liczba::z("3574"));
  EXPECT_TRUE(pit37->W(143).zero());
  for (int p : {137, 138, 141, 143}) {
    const std::optional<Liczba> nazwana = WartoscNaStronie(linie, "Zmienią się pozycje formularza PIT-37:", p);
    ASSERT_TRUE(nazwana) << "poz. " << p << ::testing::PrintToString(linie);
    EXPECT_EQ(*nazwana, pit37->W(p)) << "poz. " << p;
  }
  // "Tak" leaves what the question named: every position it names on the joint return holds,
  // in the saved file, the value named after the arrow.
  const auto naglowek = std::find(linie.begin(), linie.end(), "Zmienią się pozycje formularza PIT-37:");
  ASSERT_NE(naglowek, linie.end());
  for (auto it = naglowek + 1; it != linie.end() && it->rfind("    poz. ", 0) == 0; ++it) {
    const int p = std::stoi(it->substr(9));
    const std::optional<Liczba> nazwana = WartoscNaStronie(linie, *naglowek, p);
    ASSERT_TRUE(nazwana) << *it;
    EXPECT_EQ(*nazwana, pit37->W(p)) << *it;
  }
}

// A saved set's text without the second its save stamps on the descriptor: what a refused change
// must leave as it was.
std::string BezChwiliZapisu(std::string t) {
  return std::regex_replace(t, std::regex("\"dataModyfikacji\":\"[^\"]*\""), "\"dataModyfikacji\":\"\"");
}

// A set whose joint return was filed (its sending record sent, whose reference number the
// return then holds): the wizard does not change the mode, says why and that a filed return
// changes by "Korekta", and leaves the file as it was. The number is the sending record's: one
// typed into the return alone is no filed return's, and the opening takes it out.
class ZmianaSposobuZlozonego : public ZmianaSposobuProgramu {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    FormularzDane* fd = s.ZnajdzFormularz(1, std::string("PIT37"));
    s.StworzEDeklaracje(fd);
    auto e = std::dynamic_pointer_cast<EDeklaracjaWZestawieniu>(s.ZnajdzEDeklaracje(fd->PobierzNazweIDEDeklaracji()));
    EXPECT_NE(e, nullptr);
    if (!e) return false;
    EDeklaracjaWysylka& r = *e->EDek()->oWysylka;
    r.nStatus = 2;
    r.nRodzajPodpisu = 1;
    r.cDokumentPodpisany = KodujBase64("<Deklaracja>podpisana</Deklaracja>");
    r.cPV_RefID = "3f2e1d0c9b8a7f6e5d4c3b2a19081726";
    e->UzupelnijNumerReferencyjny();
    EXPECT_TRUE(s.JestNumerReferencyjny());
    return true;
  }
};

TEST_F(ZmianaSposobuZlozonego, NieZmieniaIMowiDlaczego) {
  const std::string przed = BezChwiliZapisu(tresc(plik));
  std::vector<std::string> linie;
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->findChild<QComboBox*>("PoleZwijane"), nullptr);
    ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
    linie = linieStrony(*k);
    dalej(*k);
    przeszedl = true;
  });
  Stan().punkty.KreatorDodajUsunMalzonka();
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(biezacyKreator(), nullptr);
  for (const char* l : {"Sposób rozliczania nie zostanie zmieniony: zestawienie zawiera zeznanie złożone w urzędzie "
                        "skarbowym (z numerem referencyjnym): PIT-37 podatnika (Piotr Wójcik).",
                        "Zmiany wysłanego zeznania składa się korektą (przycisk „Korekta” w oknie programu). W zestawieniu "
                        "korekty możesz zmienić sposób rozliczania tym kreatorem."})
    EXPECT_TRUE(maLinieListy(linie, l)) << l << ::testing::PrintToString(linie);
  EXPECT_EQ(z().nSklada(), 2);
  EXPECT_TRUE(ser().Zapisz(plik, true));
  EXPECT_EQ(BezChwiliZapisu(tresc(plik)), przed);
}

// One person's set that kept, from filing separately, a PIT-37 and a PIT-36 of hers: made joint
// it would count two scale returns of hers, so the change says why and where her forms are, and
// the saved file stays as it was.
class ZmianaSposobuZDwomaJejZeznaniami : public ZmianaSposobuProgramu {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    EXPECT_TRUE(ZmienSposobRozliczania(s, 4));
    s.DodajFormularz(2, "PIT36");
    EXPECT_TRUE(s.lPit36[2] && s.lPit37[2]);
    EXPECT_TRUE(ZmienSposobRozliczania(s, 1));
    return true;
  }
};

TEST_F(ZmianaSposobuZDwomaJejZeznaniami, WspolnieNieZmieniaIMowiDlaczego) {
  ASSERT_EQ(z().nSklada(), 1);
  const std::string przed = BezChwiliZapisu(tresc(plik));
  std::vector<std::string> linie;
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    QComboBox* lista = k->findChild<QComboBox*>("PoleZwijane");
    ASSERT_NE(lista, nullptr);
    lista->setCurrentText(QString::fromStdString(KreatorDodajUsunMalzonka::typSposobuRozliczania(2)));
    dalej(*k);
    dalej(*k);
    linie = linieStrony(*k);
    dalej(*k);
    przeszedl = true;
  });
  Stan().punkty.KreatorDodajUsunMalzonka();
  ASSERT_TRUE(przeszedl);
  for (const char* l : {"Nie dokonano zmian.",
                        "Małżonek ma w zestawieniu zeznania PIT-36 i PIT-37, a jedna osoba składa za rok jedno zeznanie "
                        "według skali, PIT-36 albo PIT-37, więc sposób rozliczania nie zostanie zmieniony.",
                        "Zachowane formularze małżonka są w drzewie formularzy po zmianie sposobu rozliczania na "
                        "„Małżeństwo osobno”."})
    EXPECT_TRUE(maLinieListy(linie, l)) << l << ::testing::PrintToString(linie);
  EXPECT_EQ(z().nSklada(), 1);
  EXPECT_TRUE(ser().Zapisz(plik, true));
  EXPECT_EQ(BezChwiliZapisu(tresc(plik)), przed);
}

// Spouses filing separately whose set holds no return of hers (she files hers elsewhere): made
// individual and separate again, nothing of hers needs a return, so none is made and her flags
// and counters are as they were.
class ZmianaSposobuOsobnoBezJejZeznania : public ZmianaSposobuProgramu {
 protected:
  bool uzupelnij(FormularzZestawienie& s) override {
    EXPECT_TRUE(ZmienSposobRozliczania(s, 4));
    for (int n = s.nPit37PitO[2]; n >= 1; --n) s.OdlaczFormularz(2, "PITO", n, "PIT37");
    s.OdlaczFormularz(2, "PIT37");
    s.ObliczWszystko();
    EXPECT_FALSE(s.lPit37[2]);
    return true;
  }
};

TEST_F(ZmianaSposobuOsobnoBezJejZeznania, IndywidualnieIZnowOsobnoNieDodajeJejZeznania) {
  const auto sklad = [](const FormularzZestawienie& s) {
    std::vector<int> w;
    for (const FormularzZestawienie::MiejsceWSkladzie& m : FormularzZestawienie::Sklad())
      if (m.kod) w.push_back(s.IleWSkladzie(2, m.kod, m.zalacznikDo ? m.zalacznikDo : ""));
    return w;
  };
  const std::vector<int> przed = sklad(z());
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(1, ostatnia));
  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  for (const std::string& l : ostatnia) EXPECT_EQ(l.find("Powstanie zeznanie"), std::string::npos) << l;
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 3);
  EXPECT_EQ(sklad(s), przed);
}

// The couples' samples with each spouse's employment figures given by a PIT-11 slip of that
// spouse, written into the joint return by the PIT-11 wizard's own writing; on the PIT-36
// sample each spouse also runs a firm with a PIT/B. Every change of mode names on its last page
// the values the result holds, and the saved file holds them.
struct ParaZInformacjami {
  const char* probka;
  const char* kod;
  std::vector<int> wspolne;  // positions of the joint return whose values the tests follow
};

class ZmianaSposobuZInformacjami : public ZmianaSposobuProgramu, public ::testing::WithParamInterface<ParaZInformacjami> {
 protected:
  std::string probka() const override { return GetParam().probka; }
  bool pit36() const { return std::string(GetParam().kod) == "PIT36"; }
  bool uzupelnij(FormularzZestawienie& s) override {
    FormularzDane* fd = s.ZnajdzFormularz(1, std::string(GetParam().kod));
    EXPECT_NE(fd, nullptr);
    if (!fd) return false;
    // The return's own employment figures of each spouse (income, costs, advance and the
    // contributions the slips feed) taken into that spouse's slip.
    const int przychod = pit36() ? 77 : 52, skladki = pit36() ? 208 : 126;
    for (int kto : {1, 2}) {
      const int o = kto == 2 ? (pit36() ? kPrzesuniecieMalzonkaPit36 : kPrzesuniecieMalzonka) : 0;
      WpisPit11 w{"Pracodawca", Liczba(1), Wartosc::tablica(), Wartosc::tablica()};
      UtworzBlokiPit11(w.aDane3);
      // The PIT-36 sample holds no employment of hers: her slip gives 20 000.00, 3 000.00 costs
      // and 2 400 advance.
      const bool jejNowa = pit36() && kto == 2;
      *Komorka(w.aDane3, 1, 1, 1) = Wartosc(jejNowa ? Liczba::z("20000") : fd->W(przychod + o));
      *Komorka(w.aDane3, 1, 1, 2) = Wartosc(jejNowa ? Liczba::z("3000") : fd->W(przychod + 1 + o));
      *Komorka(w.aDane3, 1, 1, 5) = Wartosc(jejNowa ? Liczba::z("2400") : fd->W(przychod + 4 + o));
      *Komorka(w.aDane3, 2, 1, 1) = Wartosc(fd->WNOgrSub(skladki + (kto == 2 ? 1 : 0), 3));
      s.aPit11[kto] = {w};
      EXPECT_TRUE(KreatorPit11::WpiszSumy(s, kto, s.aPit11[kto]));
    }
    if (pit36()) {
      for (auto [kto, nip, przychodB] : {std::tuple{1, "5260250274", "5000.00"}, {2, "8791002234", "10000.00"}}) {
        if (s.DaneOsobowe(kto, DanaOsoby::NIP).empty()) s.DaneOsobowe(kto, DanaOsoby::NIP) = nip;
        s.DodajFormularz(kto, "PITB", "PIT36");
        FormularzDane* b = s.ZnajdzFormularz(kto, std::string("PITB"), 1, std::string("PIT36"));
        EXPECT_NE(b, nullptr);
        if (!b) return false;
        b->T(7, przychodB);
        b->T(8, "1000.00");
      }
    }
    s.ObliczWszystko();
    return true;
  }

  // Every followed position of the return, in the saved and reopened set, holds what the page
  // named under its heading, or, not named, what it held before.
  void sprawdzWspolne(const std::vector<std::string>& ostatnia, const std::string& naglowek,
                      const std::map<int, Liczba>& przed, FormularzDane& zapisane) {
    for (int p : GetParam().wspolne) {
      const std::optional<Liczba> nazwana = WartoscNaStronie(ostatnia, naglowek, p);
      const Liczba bylo = przed.count(p) ? przed.at(p) : Liczba();
      EXPECT_EQ(zapisane.W(p), nazwana.value_or(bylo)) << "poz. " << p << ::testing::PrintToString(ostatnia);
    }
  }
  std::map<int, Liczba> wartosci(const FormularzDane& fd) {
    std::map<int, Liczba> m;
    for (int p : GetParam().wspolne) m[p] = fd.W(p);
    return m;
  }
};

// Joint, individual, joint again: made individual, her slip no longer counts and her forms stay
// kept, named so; made joint again, her slip's sums are written back into her column by the
// PIT-11 wizard's writing, her kept PIT/B comes back, and the joint return is the one it was.
TEST_P(ZmianaSposobuZInformacjami, WspolnieIndywidualnieIZnowWspolnie) {
  const std::string kod = GetParam().kod;
  const std::string naglowek = "Zmienią się pozycje formularza " + NazwaFormularza(kod) + ":";
  const std::map<int, Liczba> wspolne = wartosci(*z().ZnajdzFormularz(1, kod));
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(1, ostatnia));
  EXPECT_TRUE(maLinieListy(ostatnia, "Nie będą liczone informacje PIT-11 małżonka: 1.")) << ::testing::PrintToString(ostatnia);
  if (pit36()) {
    EXPECT_TRUE(maLinieListy(ostatnia, "Formularz PIT/B nr 1 (do PIT-36) małżonka (Ewa Dąbrowska) pozostanie zapisany w "
                                       "zestawieniu, ale nie będzie drukowany ani składany."))
        << ::testing::PrintToString(ostatnia);
  }
  // Made joint again before a save: what the set kept of hers is still its forms.
  ASSERT_EQ(z().nSklada(), 1);
  const std::map<int, Liczba> indywidualne = wartosci(*z().ZnajdzFormularz(1, kod));
  sprawdzWspolne(ostatnia, naglowek, wspolne, *z().ZnajdzFormularz(1, kod));

  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  EXPECT_TRUE(maLinieListy(ostatnia, "Informacje PIT-11 małżonka (1) będą liczone we wspólnym zeznaniu."));
  if (pit36()) {
    EXPECT_TRUE(maLinieListy(ostatnia, "Formularz PIT/B nr 1 (do PIT-36) małżonka (Ewa Dąbrowska), zachowany w "
                                       "zestawieniu, znów będzie drukowany i składany:"))
        << ::testing::PrintToString(ostatnia);
  }
  FormularzZestawienie& w = zapisanyIOtwarty();
  ASSERT_EQ(w.nSklada(), 2);
  FormularzDane* znow = w.ZnajdzFormularz(1, kod);
  ASSERT_NE(znow, nullptr);
  sprawdzWspolne(ostatnia, naglowek, indywidualne, *znow);
  // Her slip and her PIT/B give the joint return all it held.
  for (int p : GetParam().wspolne) EXPECT_EQ(znow->W(p), wspolne.at(p)) << "poz. " << p;
  const std::string xml = otworzIEDeklaracja(1, kod);
  const int jejPrzychod = (pit36() ? 77 + kPrzesuniecieMalzonkaPit36 : 52 + kPrzesuniecieMalzonka);
  EXPECT_TRUE(zawiera(xml, "<P_" + std::to_string(jejPrzychod) + ">")) << xml;
}

// Joint, separate, joint again: the page names the values each return holds after the change,
// the relief shared and moved back included, and the saved file holds them.
TEST_P(ZmianaSposobuZInformacjami, WspolnieOsobnoIZnowWspolnie) {
  const std::string kod = GetParam().kod;
  const std::string nazwa = NazwaFormularza(kod);
  const std::map<int, Liczba> wspolne = wartosci(*z().ZnajdzFormularz(1, kod));
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  const std::string jego = "Zmienią się pozycje formularza " + nazwa + " podatnika (" +
                           std::string(Obetnij(z().DaneOsobowe(1, DanaOsoby::Imie) + " " +
                                               z().DaneOsobowe(1, DanaOsoby::Nazwisko))) + "):";
  FormularzZestawienie& s = zapisanyIOtwarty();
  ASSERT_EQ(s.nSklada(), 3);
  const std::map<int, Liczba> osobno = wartosci(*s.ZnajdzFormularz(1, kod));
  sprawdzWspolne(ostatnia, jego, wspolne, *s.ZnajdzFormularz(1, kod));

  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  FormularzZestawienie& w = zapisanyIOtwarty();
  ASSERT_EQ(w.nSklada(), 2);
  FormularzDane* znow = w.ZnajdzFormularz(1, kod);
  ASSERT_NE(znow, nullptr);
  sprawdzWspolne(ostatnia, jego, osobno, *znow);
  for (int p : GetParam().wspolne) EXPECT_EQ(znow->W(p), wspolne.at(p)) << "poz. " << p;
}

// Every change the wizard offers, one after another and each saved: art. 6 ust. 2 to art. 6a
// ust. 1, to one person, to spouses separately, back to one person and to joint. Each page names
// the taxpayer's return's values as the saved file then holds them, and no change gives another
// result than its page named.
TEST_P(ZmianaSposobuZInformacjami, KazdaZmianaNazywaZapisanyWynik) {
  const std::string kod = GetParam().kod;
  for (const int tryb : {3, 1, 4, 1, 2}) {
    SCOPED_TRACE(tryb);
    const bool osobno = z().nSklada() == 3 || tryb == 4;
    const std::string naglowek =
        "Zmienią się pozycje formularza " + NazwaFormularza(kod) +
        (osobno ? " podatnika (" +
                      std::string(Obetnij(z().DaneOsobowe(1, DanaOsoby::Imie) + " " + z().DaneOsobowe(1, DanaOsoby::Nazwisko))) +
                      ")"
                : std::string()) +
        ":";
    const std::map<int, Liczba> przed = wartosci(*z().ZnajdzFormularz(1, kod));
    komunikaty->wyczysc();
    std::vector<std::string> ostatnia;
    przewinStrone();
    ASSERT_NO_FATAL_FAILURE(zmienSposob(tryb, ostatnia));
    for (const auto& w : komunikaty->wpisy())
      EXPECT_EQ(w.tekst.find("inny wynik"), std::string::npos) << w.tekst;
    FormularzZestawienie& s = zapisanyIOtwarty();
    ASSERT_EQ(SposobRozliczaniaZestawu(s), tryb);
    sprawdzWspolne(ostatnia, naglowek, przed, *s.ZnajdzFormularz(1, kod));
  }
}

// Joint, individual (saved), separate: she gets her own return again (a PIT-37, or on the PIT-36
// sample a PIT-36, which her kept PIT/B needs), her slip's sums written into it by the PIT-11
// wizard's writing, as joint to separate gives it; the page names it, and the saved set holds and
// prints her figures.
TEST_P(ZmianaSposobuZInformacjami, IndywidualnieNaOsobnoDajeJejZeznanie) {
  const std::string kod = pit36() ? "PIT36" : "PIT37";
  const std::string nazwa = NazwaFormularza(kod);
  const std::string ona = pit36() ? "małżonka (Ewa Dąbrowska)" : "małżonka (Magdalena Wójcik)";
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(1, ostatnia));
  zapisanyIOtwarty();
  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(4, ostatnia));
  const std::string powstanie =
      "Powstanie zeznanie " + nazwa + " " + ona +
      (pit36() ? ", bo zeznanie PIT-37 nie mieści jej załączników: PIT/B nr 1 (do PIT-36)." : std::string("."));
  // Her slip: 46 200.00 revenue, 3 000.00 costs, 824 advance on the PIT-37 sample; 20 000.00,
  // 3 000.00 and 2 400 on the PIT-36 one.
  const int przychod = pit36() ? 77 : 52;
  const std::string kwota = pit36() ? "20 000,00" : "46 200,00";
  for (const std::string& l : {powstanie, "Informacje PIT-11 małżonka (1) zostaną wpisane do jej zeznania " + nazwa + ".",
                               "Dołączony zostanie formularz " + nazwa + " " + ona + ":",
                               "    poz. " + std::to_string(przychod) + ": " + kwota})
    EXPECT_TRUE(maLinieListy(ostatnia, l)) << l << ::testing::PrintToString(ostatnia);
  FormularzZestawienie& s = zapisanyIOtwarty();
  ASSERT_EQ(s.nSklada(), 3);
  EXPECT_TRUE(s.aUszkodzeniaImportu.empty()) << ::testing::PrintToString(s.aUszkodzeniaImportu);
  EXPECT_TRUE(s.ZalacznikiBezZeznania().empty()) << ::testing::PrintToString(s.ZalacznikiBezZeznania());
  FormularzDane* jej = s.ZnajdzFormularz(2, kod);
  ASSERT_NE(jej, nullptr);
  EXPECT_EQ(s.aPit11[2].size(), 1u);
  EXPECT_EQ(jej->W(przychod), pit36() ? Liczba::z("20000") : Liczba::z("46200"));
  EXPECT_EQ(jej->W(przychod + 1), Liczba::z("3000"));
  EXPECT_EQ(jej->W(przychod + 4), pit36() ? Liczba::z("2400") : Liczba::z("824"));
  if (pit36()) {
    EXPECT_EQ(jej->W(87), Liczba::z("10000"));
  }
  const std::string xml = otworzIEDeklaracja(2, kod);
  EXPECT_TRUE(zawiera(xml, "<P_" + std::to_string(przychod) + ">")) << xml;
  const std::string wydruk = Wydruk(plik, katalog.sciezka.string());
  EXPECT_TRUE(zawiera(wydruk, pit36() ? "20 000.00" : "46 200.00")) << wydruk;
}

INSTANTIATE_TEST_SUITE_P(Probki, ZmianaSposobuZInformacjami,
                         ::testing::Values(ParaZInformacjami{"pit37-malzonkowie.pit", "PIT37",
                                                             {52, 56, 89, 93, 127, 131, 137, 138, 141, 143}},
                                           ParaZInformacjami{"pit36-malzonkowie.pit", "PIT36",
                                                             {77, 81, 87, 139, 143, 149, 292, 306, 309}}),
                         [](const auto& i) { return std::string(i.param.kod); });

// One person's PIT-36 through the library's change: individual, joint, separate, individual,
// joint. Made separate she got a PIT-37 of her own, which the set kept while one person filed;
// made joint again it comes into the joint return as from spouses filing separately, so the joint
// set holds no return of hers, reads back clean and prints unattended, and is the set a single
// change to joint gives.
class ZmianaSposobuJednejOsoby : public ZmianaSposobuProgramu {
 protected:
  std::string probka() const override { return "pit36-jedna-osoba.pit"; }
};

TEST_F(ZmianaSposobuJednejOsoby, KolejneSposobyNieZostawiajaJejZeznaniaWeWspolnym) {
  Stan().punkty.ZakonczenieFormularza();
  // Her data, as a joint return's document needs them.
  for (auto [d, t] : {std::pair{DanaOsoby::Imie, "Anna"}, {DanaOsoby::Nazwisko, "Kamińska"},
                      {DanaOsoby::PESEL, "86021704688"}, {DanaOsoby::DataUrodzenia, "17021986"},
                      {DanaOsoby::Identyfikator, "1"}})
    z().DaneOsobowe(2, d) = t;
  const auto bezDat = [](const FormularzZestawienie& s) {
    return FormularzZestawienie::ZawartoscBezEDeklaracjiZFormularzy(Wartosc(s.Eksportuj()));
  };
  ZmianaNaKopii wprost(z(), [](FormularzZestawienie& s) { return ZmienSposobRozliczania(s, 2); });
  ASSERT_NE(wprost.po(), nullptr);
  for (const int tryb : {1, 2, 4, 1, 2}) {
    SCOPED_TRACE(tryb);
    ASSERT_TRUE(ZmienSposobRozliczania(z(), tryb));
    EXPECT_EQ(SposobRozliczaniaZestawu(z()), tryb);
  }
  for (const char* kod : {"PIT37", "PIT36"}) {
    EXPECT_EQ(z().IleWSkladzie(2, kod), 0) << kod;
    EXPECT_EQ(z().IleWSkladzie(2, "PITO", kod), 0) << kod;
    EXPECT_EQ(z().IleWSkladzie(2, "ORDZU", kod), 0) << kod;
  }
  EXPECT_TRUE(bezDat(z()) == bezDat(*wprost.po()));
  komunikaty->wyczysc();
  FormularzZestawienie& s = zapisanyIOtwarty();
  EXPECT_EQ(s.nSklada(), 2);
  EXPECT_TRUE(s.aUszkodzeniaImportu.empty()) << ::testing::PrintToString(s.aUszkodzeniaImportu);
  EXPECT_TRUE(s.aFormularzeMalzonkaZachowane.empty()) << ::testing::PrintToString(s.aFormularzeMalzonkaZachowane);
  EXPECT_EQ(s.ZnajdzFormularz(2, std::string("PIT37")), nullptr);
  Wydruk(plik, katalog.sciezka.string());
}

// A couple's set whose name says its joint way ("… PIT-37 wspólny za 2025"), changed between
// art. 6 ust. 2 and art. 6a ust. 1: the page says the name goes, and after "Zakończ" it is gone
// from the title, which bears the unsaved mark, and from the saved file; opened again the set is
// titled by its persons.
class ZmianaSposobuWspolnego : public ZmianaSposobuProgramu, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string probka() const override { return GetParam(); }
};

TEST_P(ZmianaSposobuWspolnego, NazwaDotychczasowegoSposobuOdchodzi) {
  const std::string nazwa = ser().wezNazwe();
  ASSERT_NE(nazwa.find("wspólny"), std::string::npos) << nazwa;
  const auto tytul = [this] { return okno_->windowTitle().toStdString(); };
  ASSERT_EQ(tytul().rfind(nazwa, 0), 0u) << tytul();
  ASSERT_FALSE(okno_->isWindowModified());
  std::vector<std::string> ostatnia;
  ASSERT_NO_FATAL_FAILURE(zmienSposob(3, ostatnia));
  EXPECT_TRUE(maLinieListy(ostatnia, "Nazwa zestawienia „" + nazwa +
                                         "” opisuje dotychczasowy sposób rozliczania: zestawienie nie będzie jej już "
                                         "nosić, a okno i proponowana nazwa pliku wezmą nazwę z danych osób."))
      << ::testing::PrintToString(ostatnia);
  ASSERT_EQ(SposobRozliczaniaZestawu(z()), 3);
  EXPECT_EQ(tytul().find(nazwa), std::string::npos) << tytul();
  EXPECT_EQ(tytul().rfind(z().SugerowanaNazwa(), 0), 0u) << tytul();
  EXPECT_TRUE(okno_->isWindowModified());
  zapisanyIOtwarty();
  EXPECT_EQ(tresc(plik).find(nazwa), std::string::npos);
  EXPECT_EQ(SposobRozliczaniaZestawu(z()), 3);
  EXPECT_EQ(tytul().rfind(z().SugerowanaNazwa(), 0), 0u) << tytul();
  EXPECT_FALSE(okno_->isWindowModified());
  // Back to art. 6 ust. 2: the mark again, and no name comes back.
  przewinStrone();
  ASSERT_NO_FATAL_FAILURE(zmienSposob(2, ostatnia));
  EXPECT_TRUE(okno_->isWindowModified());
  EXPECT_EQ(tytul().find(nazwa), std::string::npos) << tytul();
}

INSTANTIATE_TEST_SUITE_P(Probki, ZmianaSposobuWspolnego,
                         ::testing::Values("pit37-malzonkowie.pit", "pit36-malzonkowie.pit"),
                         [](const auto& i) { return std::string(i.param).substr(0, 5); });

}  // namespace
}  // namespace qv
