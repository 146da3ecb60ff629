// After the user's steps in the program's window the set, the page and the title's unsaved mark
// are what the same set opened afresh gives: no cap an earlier filing mode set stays on a PIT/O
// made one person's own; the page after a notice shows the figures the set holds; the mark stands
// exactly where the set differs from its file (Tab through fields with nothing typed, "Importuj"
// of the set's own persons and child passed through unchanged leave it off and closing asks
// nothing; an amount typed sets it, and closing asks).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "KreatoryWOknie.h"
#include "ProgramWOknie.h"
#include "app/StanProgramu.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "wizards/ZmianaSposobuRozliczania.h"
#include "wizards/okno/OknoKreatora.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/ui/KomunikatyQt.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/strona/CPole.h"
#include <map>
#include <QMessageBox>

namespace qv {
namespace {

void Nacisnij(QWidget& okno, Qt::Key k) {
  QWidget* w = QApplication::focusWidget();
  QTest::keyClick(w ? w : &okno, k);
  QApplication::processEvents();
}

// The sample as a file of the test's own, opened in the window; the closing questions recorded.
struct OtwartyPrzyklad {
  explicit OtwartyPrzyklad(const char* przyklad) {
    std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/" + przyklad, plik);
    program.ser().otoczenie().pytanieTakNieAnuluj = [this](const std::string& tekst, const std::string&) {
      pytania.push_back(tekst);
      return OdpowiedzTNA::Nie;
    };
    EXPECT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_TRUE(STAN().JestFormularz());
  }
  TymczasowyKatalog katalog;
  const std::string plik = katalog / "zestaw.pit";
  ProgramWOknie program;
  std::vector<std::string> pytania;
};

TEST(ZestawOdNowaProgramu, TabBezWpisywaniaNieZmieniaZestawu) {
  for (const char* przyklad : {"pit37-jedna-osoba.pit", "pit36-jedna-osoba.pit", "pit37-malzonkowie.pit"}) {
    SCOPED_TRACE(przyklad);
    OtwartyPrzyklad o(przyklad);
    ASSERT_FALSE(o.program.okno.isWindowModified());
    for (int i = 0; i < 12; ++i) {
      Nacisnij(o.program.okno, Qt::Key_Tab);
      EXPECT_FALSE(o.program.okno.isWindowModified()) << "Tab " << i + 1;
    }
    EXPECT_FALSE(o.program.ser().Zmieniony());
    EXPECT_TRUE(Stan().Serializator->zamknij());
    EXPECT_TRUE(o.pytania.empty()) << o.pytania.front();
  }
  // What the user types is a change: the mark, and the question at closing.
  OtwartyPrzyklad o("pit37-jedna-osoba.pit");
  Nacisnij(o.program.okno, Qt::Key_PageDown);
  ASSERT_EQ(OKNO().ZFormularz->wybrana(), 2);
  // Position 52 (page 2, field 19), an amount.
  for (int i = 0; i < 60 && OknoFormularza::Strona(2)->aktPole != 19; ++i) Nacisnij(o.program.okno, Qt::Key_Tab);
  ASSERT_EQ(OknoFormularza::Strona(2)->aktPole, 19);
  ASSERT_FALSE(o.program.okno.isWindowModified());
  QTest::keyClicks(QApplication::focusWidget(), "7");
  Nacisnij(o.program.okno, Qt::Key_Tab);
  EXPECT_TRUE(o.program.okno.isWindowModified());
  EXPECT_TRUE(Stan().Serializator->zamknij());
  EXPECT_EQ(o.pytania.size(), 1u);
}

// Every cap of a form with the entry it holds, as the page of the form on screen shows it where
// it does.
std::map<std::string, std::string> Ograniczenia(const FormularzDane& fd) {
  std::map<std::string, std::string> w;
  fd.DlaKazdegoPola([&](int p, int q, const FormularzDanePole& e) {
    if (!e.cOgraniczenie.empty()) w[std::to_string(p) + "." + std::to_string(q)] = e.cOgraniczenie;
  });
  return w;
}

// The couple's PIT-37 made separate: the taxpayer's PIT/O takes no cap of the joint return's
// spouse column, whose amounts it no longer computes, on its page or in the set, and an amount
// typed there (52 016,02 in poz. 30, thermo-modernisation) is not cut to what the joint return
// left for it (36 865,98): the page and the set are those of the saved file opened again.
TEST(ZestawOdNowaProgramu, OsobnoPitOBezOgraniczenWspolnego) {
  OtwartyPrzyklad o("pit37-malzonkowie.pit");
  FormularzZestawienie& z = *o.program.ser().zestawienie();
  Stan().punkty.ZakonczenieFormularza();
  ASSERT_TRUE(ZmienSposobRozliczania(z, 4));
  FormularzDane* pitO = z.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
  ASSERT_NE(pitO, nullptr);
  Stan().punkty.ZakonczenieFormularza();
  pitO->Uruchom();
  ASSERT_EQ(STAN().oAktywnyFormularzDane(), pitO);
  const FormularzDanePole& termo = *pitO->Wpis(30);
  Formularz* strona = OknoFormularza::Strona(termo.nStrona);
  ASSERT_NE(strona, nullptr);
  CPole& pole = *strona->Pole(termo.nPole);
  pole.tresc = "52016.02";
  ASSERT_TRUE(ZmianaWFormularzu(*pitO, termo.nStrona, termo.nPole));
  EXPECT_EQ(pole.trescwidoczna(), "52016.02");
  EXPECT_EQ(termo.ZawartoscWidoczna(), "52016.02");
  // Part B's spouse column (poz. 12 to 38) holds no cap: the copy computes it no more.
  const std::map<std::string, std::string> naEkranie = Ograniczenia(*pitO);
  for (int p = 12; p <= 38; p += 2) EXPECT_EQ(naEkranie.count(std::to_string(p) + ".1"), 0u) << "poz. " << p;
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  ASSERT_TRUE(Stan().Serializator->otworz(o.plik));
  FormularzZestawienie& nowy = *o.program.ser().zestawienie();
  FormularzDane* otwarty = nowy.ZnajdzFormularz(1, std::string("PITO"), 1, std::string("PIT37"));
  ASSERT_NE(otwarty, nullptr);
  EXPECT_EQ(otwarty->Wpis(30)->ZawartoscWidoczna(), "52016.02");
  EXPECT_EQ(Ograniczenia(*otwarty), naEkranie);
}

// The spouse's income typed on the couple's PIT-37 and the field left: the recompute's notice
// that their joint income is above the child relief's limit stands as a real message box, and
// once it is closed the page shows the sums the set holds, the same the whole recompute gives
// (her income 70 000,00 less 3 000,00 of costs), not those from before the edit.
TEST(ZestawOdNowaProgramu, StronaPoKomunikaciePokazujeZestaw) {
  OtwartyPrzyklad o("pit37-malzonkowie.pit");
  const auto nagrywane =
      UstawKomunikaty(std::make_shared<KomunikatyQt>("Yearender", [&] { return static_cast<QWidget*>(&o.program.okno); }));
  std::vector<std::string> okna;
  QTimer straz;
  QObject::connect(&straz, &QTimer::timeout, [&] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      okna.push_back(m->text().toStdString());
      m->close();
    }
  });
  straz.start(20);
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  ASSERT_EQ(fd->cFormularz, "PIT37");
  const FormularzDanePole& dochod = *fd->Wpis(89);
  for (int i = 0; i < 5 && OKNO().ZFormularz->wybrana() != dochod.nStrona; ++i)
    Nacisnij(o.program.okno, Qt::Key_PageDown);
  ASSERT_EQ(OKNO().ZFormularz->wybrana(), dochod.nStrona);
  Formularz& strona = *OknoFormularza::Strona(dochod.nStrona);
  for (int i = 0; i < 200 && strona.aktPole != dochod.nPole; ++i) Nacisnij(o.program.okno, Qt::Key_Tab);
  ASSERT_EQ(strona.aktPole, dochod.nPole);
  strona.Pole(dochod.nPole)->tresc.clear();
  strona.PoleKursor = 1;
  QTest::keyClicks(QApplication::focusWidget(), "70000");
  Nacisnij(o.program.okno, Qt::Key_Tab);
  straz.stop();
  UstawKomunikaty(nagrywane);
  ASSERT_EQ(okna.size(), 1u);
  EXPECT_NE(okna[0].find("Wasz łączny dochód"), std::string::npos) << okna[0];
  std::map<int, std::string> naStronie;
  for (int poz : {89, 91, 122, 124, 131}) {
    const FormularzDanePole& w = *fd->Wpis(poz);
    const CPole* pole = OknoFormularza::Strona(w.nStrona)->Pole(w.nPole);
    naStronie[poz] = pole->trescwidoczna();
    EXPECT_EQ(naStronie[poz], w.ZawartoscWidoczna()) << "poz. " << poz;
  }
  EXPECT_EQ(naStronie[91], "67000.00");
  EXPECT_EQ(naStronie[122], "70000.00");
  o.program.ser().zestawienie()->ObliczWszystko();
  for (const auto& [poz, tekst] : naStronie) EXPECT_EQ(fd->Wpis(poz)->ZawartoscWidoczna(), tekst) << "poz. " << poz;
}

// The couple's sample importing its own persons and child from its own file: nothing differs.
TEST(ZestawOdNowaProgramu, ImportWlasnychOsobNieZmieniaZestawu) {
  OtwartyPrzyklad o("pit37-malzonkowie.pit");
  const std::string zrodlo = o.katalog / "zrodlo.pit";
  std::filesystem::copy_file(o.plik, zrodlo);
  ASSERT_FALSE(o.program.okno.isWindowModified());
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    k->findChild<QLineEdit*>("PoleWyboruPliku")->setText(QString::fromStdString(zrodlo));
    dalej(*k);
    for (int i = 0; i < 4 && k->przyciskDalej()->text() != "Zakończ"; ++i)
      if (maLinie(*k, "Znaleziono informacje dotyczące dziecka."))
        odpowiedz(*k, "Tak");
      else
        dalej(*k);
    ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ") << ::testing::PrintToString(linieStrony(*k));
    dalej(*k);
    przeszedl = true;
  });
  Stan().punkty.ImportowanieWybor();
  ASSERT_TRUE(przeszedl);
  QApplication::processEvents();
  EXPECT_FALSE(o.program.okno.isWindowModified());
  EXPECT_FALSE(o.program.ser().Zmieniony());
  EXPECT_TRUE(Stan().Serializator->zamknij());
  EXPECT_TRUE(o.pytania.empty()) << o.pytania.front();
}

}  // namespace
}  // namespace qv
