// The form window in the program's own main window, connected as the program connects it: a
// saved set with PIT-37 is opened, PIT-37 is chosen in the forms tree, an amount is typed on
// page 2 with the keyboard through the event loop, the tax on page 4 follows in the form
// data and on the page, and the amount survives closing the form, saving and reopening the
// set. The page must really be drawn in the form area, not only exist in the data.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "KreatoryWOknie.h"
#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/Polaczenia.h"
#include "app/QVGrupaZakladek.h"
#include "app/StanProgramu.h"
#include "forms/engine/okno/Klawiatura.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/engine/okno/KodyKlawiszy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/set/FormularzZestawienie.h"
#include "app/SerializatorAplikacji.h"
#include "app/ZestawienieEDeklaracjiProgramu.h"
#include "edecl/wysylka/PlanEDeklaracji.h"
#include "edecl/DaneOsoboweZestawienia.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Tekst.h"
#include "wizards/KreatorDodajUsunMalzonka.h"
#include "wizards/KreatorDzieci.h"
#include "wizards/RoznicaZestawow.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "wizards/OtoczenieKreatorow.h"
#include "forms/set/WierszDziecka.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "wizards/okno/KreatoryProgramu.h"
#include "wizards/okno/OknoKreatora.h"
#include "wizards/okno/SiatkaQt.h"
#include "wizards/okno/PrzegladarkaQt.h"
#include "platform/core/GrupujCyfry.h"
#include "platform/core/Liczba.h"
#include "platform/gui/DpiScale.h"
#include "platform/gui/KodKlawisza.h"
#include "platform/ui/Komunikaty.h"
#include "platform/ui/KomunikatyQt.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "tests/pomocnicze/WydrukBezObslugi.h"

namespace qv {
namespace {

// Where a key goes as the user presses it: the widget with the focus, else the window.
QWidget* celKlawisza(QWidget& okno) {
  QWidget* w = QApplication::focusWidget();
  return w ? w : &okno;
}

void nacisnij(QWidget& okno, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyClick(celKlawisza(okno), k, m);
  QApplication::processEvents();
}

// The program as the tests below run it: its state fresh, its event loop's filter in place
// (keys, wheel and focus for the page) and a folder of its own; all of it undone when the test
// ends, however it ends.
struct ProgramZPetla {
  ProgramZPetla() : komunikaty(PrzygotujProgram()) { qApp->installEventFilter(&filtr); }
  ~ProgramZPetla() {
    qApp->removeEventFilter(&filtr);
    KoniecProgramu();
  }
  ProgramZPetla(const ProgramZPetla&) = delete;
  ProgramZPetla& operator=(const ProgramZPetla&) = delete;

  TymczasowyKatalog katalog;
  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  FiltrZdarzen filtr;
};

// A set of the forms `sklad` marks, made, filled by `wypelnij` when given, named and saved to
// `plik` through the program's serializer, and closed again. `bezObliczenia`: written with what
// `wypelnij` gave alone, as another program may write it (the program's save computes first).
void ZapisanyZestaw(const std::string& plik, const std::string& nazwa,
                    const std::function<void(FormularzZestawienie&)>& sklad,
                    const std::function<void(FormularzZestawienie&)>& wypelnij = {}, bool bezObliczenia = false) {
  Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
  auto z = std::make_shared<FormularzZestawienie>();
  ser.UstawZestawienie(z);
  sklad(*z);
  ASSERT_TRUE(z->StworzFormularze());
  if (wypelnij) wypelnij(*z);
  ser.zmienNazwe(nazwa);
  if (bezObliczenia)
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, ser.Dane(), z->Eksportuj()));
  else
    ASSERT_TRUE(ser.Zapisz(plik, true));
  ASSERT_TRUE(ser.Zamknij());
}

// The whole open set printed unattended into the PDF file `pdf`.
void DrukZestawuDoPdf(const std::string& pdf) {
  auto* zestaw = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
  ASSERT_NE(zestaw, nullptr);
  Stan().WymusWydrukDoPlikuPDF = pdf;
  zestaw->DrukujWszystkieFormularze(false);
  Stan().WymusWydrukDoPlikuPDF.clear();
}

Formularz& strona(int n) {
  Formularz* f = OknoFormularza::Strona(n);
  if (!f) throw std::logic_error("page " + std::to_string(n) + " is not built");
  return *f;
}

Liczba naStronie(int n, int pole) { return WartoscLiczbowa(strona(n).Pole(pole)->trescwidoczna()); }

// From PIT-37's first page in the window to position 52 (page 2, field 19), by the keyboard.
void DoPozycji52Pit37(QWidget& okno) {
  auto& o = OKNO();
  ASSERT_TRUE(o.ZFormularz);
  nacisnij(okno, Qt::Key_PageDown);
  ASSERT_EQ(o.ZFormularz->wybrana(), 2);
  for (int i = 0; i < 60 && strona(2).aktPole != 19 && o.ZFormularz->wybrana() == 2; ++i)
    nacisnij(okno, Qt::Key_Tab);
  ASSERT_EQ(strona(2).aktPole, 19);
}

// A saved set with PIT-37 opened in the window, and 50 000 typed into position 52 (page 2,
// field 19) without leaving the field: the amount is still being typed.
void Pit37Z52WTrakcieWpisywania(QWidget& okno, const std::string& plik) {
  ZapisanyZestaw(plik, "Nowak", [](FormularzZestawienie& z) { z.lPit37[1] = true; });
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  ASSERT_NO_FATAL_FAILURE(DoPozycji52Pit37(okno));
  QTest::keyClicks(celKlawisza(okno), "50000");
}

// The list of e-declarations opened as its window opens it (building what the set lacks);
// true when it built them.
bool OtworzListeEDeklaracji(Serializator& ser) {
  const std::shared_ptr<Serializator> wspolny(&ser, [](Serializator*) {});
  PlanEDeklaracji plan(std::make_shared<ZestawienieEDeklaracjiProgramu>(wspolny, ser.zestawieniePtr()),
                       UstawieniaPlanu{});
  return plan.PrzygotujOtwarcie();
}

QTreeWidgetItem* pozycjaDrzewa(QTreeWidget& t, const QString& tekst) {
  const auto znalezione = t.findItems(tekst, Qt::MatchExactly | Qt::MatchRecursive);
  return znalezione.isEmpty() ? nullptr : znalezione.front();
}

// Pixels of the page's light grey (its position labels) inside the shown page container, as
// the window shows it; the picture is kept for a look at it.
int pikseleKoloruFormularza(Okno& okno, const std::string& png) {
  auto& g = *Stan().formularz.ZFormularz;
  QWidget* kontener = g.Wybrana();
  if (!kontener || !kontener->isVisible()) return 0;
  const QImage obraz = okno.grab().toImage();
  obraz.save(QString::fromStdString(png));
  const QRect r(kontener->mapTo(&okno, QPoint(0, 0)), kontener->size());
  int ile = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (obraz.pixelColor(x, y) == QColor(217, 217, 217)) ++ile;
  return ile;
}

TEST(OknoFormularzaProgramu, Pit37WpisanyKlawiaturaPrzeliczonyIZapisany) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nowak.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));

    // A set saved earlier: one person filing PIT-37.
    ZapisanyZestaw(plik, "Nowak", [](FormularzZestawienie& z) { z.lPit37[1] = true; });
    program.komunikaty->wyczysc();

    // Opening shows the set's main return at once; choosing it in the tree opens it anew.
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_GT(pikseleKoloruFormularza(okno, "/tmp/qv_pit37_otwarcie.png"), 5000);
    QTreeWidget& drzewo = *okno.menuFormularzy();
    QTreeWidgetItem* pit37 = pozycjaDrzewa(drzewo, "Pit-37");
    ASSERT_NE(pit37, nullptr);
    drzewo.setCurrentItem(nullptr);
    drzewo.setCurrentItem(pit37);
    QApplication::processEvents();
    for (const auto& w : program.komunikaty->wpisy()) ADD_FAILURE() << w.tekst;

    auto& o = OKNO();
    ASSERT_TRUE(STAN().JestFormularz());
    ASSERT_TRUE(Stan().formularz.JestFormularz);
    ASSERT_TRUE(o.ZFormularz);
    EXPECT_EQ(o.ZFormularz->liczba(), 5);
    EXPECT_EQ(o.ZFormularz->wybrana(), 1);
    EXPECT_EQ(QVGrupaZakladek::kontrolki().oFormularz->text(), "PIT-37");
    EXPECT_FALSE(okno.pustyObszar->isVisible());
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);

    // Page Down to page 2, Tab to the employment revenue (position 52), 50 000 zł typed.
    nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(o.ZFormularz->wybrana(), 2);
    EXPECT_EQ(QVGrupaZakladek::kontrolki().oStrona->text(), "2/5");
    for (int i = 0; i < 60 && strona(2).aktPole != 19 && o.ZFormularz->wybrana() == 2; ++i)
      nacisnij(okno, Qt::Key_Tab);
    ASSERT_EQ(o.ZFormularz->wybrana(), 2);
    ASSERT_EQ(strona(2).aktPole, 19);
    QTest::keyClicks(celKlawisza(okno), "50000");
    nacisnij(okno, Qt::Key_Tab);  // leaving the field hands it to the data

    // 12 % of 50 000 less 3 600 = 2 400 zł, in the data and on page 4.
    EXPECT_EQ(dane->W(52), Liczba(50000));
    EXPECT_EQ(dane->W(141), Liczba(2400));
    nacisnij(okno, Qt::Key_PageDown);
    nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(o.ZFormularz->wybrana(), 4);
    EXPECT_EQ(naStronie(4, 1), Liczba(2400));
    // The window shows the page: its grey label boxes fill much of the form area.
    EXPECT_GT(pikseleKoloruFormularza(okno, "/tmp/qv_pit37_strona4.png"), 5000);

    // Closed, saved, reopened: the amount and its tax are the set's.
    Stan().punkty.ZakonczenieFormularza();
    EXPECT_FALSE(STAN().JestFormularz());
    EXPECT_FALSE(Stan().formularz.JestFormularz);
    ASSERT_TRUE(Stan().Serializator->zapisz());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    EXPECT_FALSE(STAN().JestFormularz());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_TRUE(STAN().JestFormularz());
    dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    EXPECT_EQ(dane->W(52), Liczba(50000));
    EXPECT_EQ(dane->W(141), Liczba(2400));
    EXPECT_EQ(naStronie(2, 19), Liczba(50000));
    EXPECT_GT(pikseleKoloruFormularza(okno, "/tmp/qv_pit37_strona1.png"), 5000);
    for (const auto& w : program.komunikaty->wpisy())
      if (w.rodzaj != KomunikatyNagrywane::Rodzaj::Powiadomienie) ADD_FAILURE() << w.tekst;

    // The whole set printed unattended into a PDF file: the five pages of PIT-37.
    const std::string pdf = program.katalog / "zestaw.pdf";
    ASSERT_NO_FATAL_FAILURE(DrukZestawuDoPdf(pdf));
    EXPECT_EQ(StronyPdf(pdf), 5);

    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
  EXPECT_FALSE(OKNO().ZFormularz);
}

// An amount copied from a bank's page or a spreadsheet, pasted into PIT-37's position 52 in the
// program's window: the whole amount, its digit groups divided by a space of any kind the
// Polish locale writes, is what the field, the computed return, the printout and the saved file
// hold; a text that is no amount is refused with its reason and leaves the field as it was.
TEST(OknoFormularzaProgramu, WklejonaKwotaZOdstepamiCalaWPoluWydrukuIPliku) {
  ProgramZPetla program;
  struct Przypadek {
    const char* wklejony;
    const char* kwota;      // what 52 holds after the paste, left, saved and opened again
    const char* komunikat;  // "" for none
  };
  const Przypadek przypadki[] = {
      {"12 345", "12345.00", ""},
      {"12\u00A0345", "12345.00", ""},
      {"12\u202F345", "12345.00", ""},
      {"12\u2007345", "12345.00", ""},
      {"12 345,67", "12345.67", ""},
      {"12 34", "",
       "Wklejony tekst \u201e12 34\u201d nie jest kwotą: wklej same cyfry (w grupach po trzy można je oddzielić "
       "spacjami), a ułamek po przecinku; nie wklejono go, pole zostało puste."},
      // The field's own rule, as typing holds it: no minus, no more whole digits than the
      // e-declaration carries. Never kept, computed or saved.
      {"-12 345", "",
       "Wklejony tekst \u201e-12 345\u201d nie mieści się w polu: kwota nie może być ujemna; nie wklejono go, pole "
       "zostało puste."},
      {"123 456 789 012 345 678 901", "",
       "Wklejony tekst \u201e123 456 789 012 345 678 901\u201d nie mieści się w polu: kwota może mieć najwyżej 14 cyfr "
       "przed przecinkiem; nie wklejono go, pole zostało puste."},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.wklejony);
    const std::string plik = program.katalog / "nowak.pit";
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ZapisanyZestaw(plik, "Nowak", [](FormularzZestawienie& z) { z.lPit37[1] = true; });
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_NO_FATAL_FAILURE(DoPozycji52Pit37(okno));
    program.komunikaty->wyczysc();
    const std::string wklejany = c.wklejony;
    const auto schowek = OKNO().SchowekCzytaj;
    QGuiApplication::clipboard()->setText(QString::fromStdString(wklejany));
    if (QGuiApplication::clipboard()->text().toStdString() != wklejany)
      OKNO().SchowekCzytaj = [wklejany] { return wklejany; };  // a platform without a clipboard
    nacisnij(okno, Qt::Key_V, Qt::ControlModifier);
    std::vector<std::string> komunikaty;
    for (const auto& w : program.komunikaty->wpisy()) komunikaty.push_back(w.tekst);
    EXPECT_EQ(komunikaty, *c.komunikat ? std::vector<std::string>{c.komunikat} : std::vector<std::string>{});
    nacisnij(okno, Qt::Key_Tab);
    EXPECT_EQ(strona(2).Pole(19)->tresc, c.kwota);
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    const Liczba kwota = *c.kwota ? Liczba::z(c.kwota) : Liczba();
    EXPECT_EQ(dane->W(52), kwota);
    // The income is the revenue less the standard costs: no loss made of a prefix.
    EXPECT_EQ(dane->W(55), Liczba());
    if (*c.kwota) {
      EXPECT_GT(dane->W(54), Liczba());
    }

    const std::string pdf = program.katalog / "nowak.pdf";
    ASSERT_NO_FATAL_FAILURE(DrukZestawuDoPdf(pdf));
    const std::string wydruk = test::TekstPdf(pdf, 2, 2);
    if (*c.kwota) {
      EXPECT_NE(wydruk.find(GrupujCyfry(c.kwota)), std::string::npos) << wydruk;
    }

    ASSERT_TRUE(Stan().Serializator->zapisz());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    EXPECT_EQ(dane->W(52), kwota);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    OKNO().SchowekCzytaj = schowek;
    Stan().GOkno = nullptr;
  }
}

// From the first page of the form on screen to field `pole` of page `nr`, by the keyboard.
void DoPola(QWidget& okno, int nr, int pole) {
  auto& o = OKNO();
  ASSERT_TRUE(o.ZFormularz);
  for (int i = 0; i < 12 && o.ZFormularz->wybrana() < nr; ++i) nacisnij(okno, Qt::Key_PageDown);
  ASSERT_EQ(o.ZFormularz->wybrana(), nr);
  for (int i = 0; i < 200 && strona(nr).aktPole != pole && o.ZFormularz->wybrana() == nr; ++i)
    nacisnij(okno, Qt::Key_Tab);
  ASSERT_EQ(strona(nr).aktPole, pole);
}

void Wklej(QWidget& okno, const std::string& wklejany) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(wklejany));
  if (QGuiApplication::clipboard()->text().toStdString() != wklejany)
    OKNO().SchowekCzytaj = [wklejany] { return wklejany; };  // a platform without a clipboard
  nacisnij(okno, Qt::Key_V, Qt::ControlModifier);
}

// An amount of 21 digits typed into PIT-37's position 52 over the 50 000 it holds, and the set
// saved with Ctrl+S while the field is still being typed into, left (refused) or not: the save
// hands over only what the field's rule takes. The refused text is named with what the field
// then holds; the file, and the set opened from it, hold 50 000 and its tax.
TEST(OknoFormularzaProgramu, WpisanaKwotaPozaRegulaNieZapisana) {
  for (const bool opuszczone : {false, true}) {
    SCOPED_TRACE(opuszczone);
    ProgramZPetla program;
    const std::string plik = program.katalog / "nowak.pit";
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ASSERT_NO_FATAL_FAILURE(Pit37Z52WTrakcieWpisywania(okno, plik));
    nacisnij(okno, Qt::Key_Tab);
    nacisnij(okno, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(strona(2).aktPole, 19);
    nacisnij(okno, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(celKlawisza(okno), "123456789012345678901");
    QApplication::processEvents();
    ASSERT_EQ(strona(2).Pole(19)->tresc, "123456789012345678901");
    program.komunikaty->wyczysc();
    if (opuszczone) {
      nacisnij(okno, Qt::Key_Tab);
      ASSERT_EQ(program.komunikaty->wpisy().size(), 1u);
      EXPECT_EQ(program.komunikaty->wpisy()[0].tekst,
                "Wartość nieprawidłowa.\r\n\r\nKwota może mieć najwyżej 14 cyfr przed przecinkiem.");
      EXPECT_EQ(strona(2).aktPole, 19);
      program.komunikaty->wyczysc();
    }
    nacisnij(okno, Qt::Key_S, Qt::ControlModifier);
    std::vector<std::string> komunikaty;
    for (const auto& w : program.komunikaty->wpisy()) komunikaty.push_back(w.tekst);
    ASSERT_FALSE(komunikaty.empty());
    EXPECT_EQ(komunikaty[0],
              "Wpisany tekst \u201e123456789012345678901\u201d (PIT-37, pozycja 52) nie mieści się w polu: kwota może "
              "mieć najwyżej 14 cyfr przed przecinkiem; nie przyjęto go, w polu zostało \u201e50000.00\u201d.");
    EXPECT_EQ(strona(2).Pole(19)->tresc, "50000.00");
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    EXPECT_EQ(dane->W(52), Liczba(50000));
    EXPECT_EQ(dane->W(141), Liczba(2400));
    ASSERT_TRUE(Stan().Serializator->zamknij());
    program.komunikaty->wyczysc();
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    EXPECT_EQ(dane->W(52), Liczba(50000));
    EXPECT_EQ(dane->W(141), Liczba(2400));
    for (const auto& w : program.komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// A paste where the page takes no paste is said, never dropped unseen: PIT-37's social
// contributions (position 126), which its summing sheet fills (the extra sheets on), say where
// the amount goes, and keep what they hold; the saved set holds the same.
TEST(OknoFormularzaProgramu, WklejenieDoPolaArkuszaNazwane) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nowak.pit";
  Okno okno(QSize(1000, 700));
  ASSERT_TRUE(PokazOknoProgramu(okno));
  ZapisanyZestaw(plik, "Nowak", [](FormularzZestawienie& z) {
    z.lPit37[1] = true;
    z.lDodatkoweSumatory = true;
  });
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  FormularzDane* dane = STAN().oAktywnyFormularzDane();
  ASSERT_NE(dane, nullptr);
  const FormularzDanePole* naStronie = nullptr;
  for (int s = 1; s <= dane->PoleLiczbaSub(126) && !naStronie; ++s)
    if (const FormularzDanePole* w = dane->Wpis(126, s); w->nSumator == kPoleStrony) naStronie = w;
  ASSERT_NE(naStronie, nullptr);
  ASSERT_NO_FATAL_FAILURE(DoPola(okno, naStronie->nStrona, naStronie->nPole));
  const CPole& pole = *strona(naStronie->nStrona).Pole(naStronie->nPole);
  ASSERT_GT(pole.sumator, 0);
  ASSERT_FALSE(pole.blokujSumator);
  const std::string przed = pole.tresc;
  program.komunikaty->wyczysc();
  const auto schowek = OKNO().SchowekCzytaj;
  Wklej(okno, "5 000,00");
  OKNO().SchowekCzytaj = schowek;
  std::vector<std::string> komunikaty;
  for (const auto& w : program.komunikaty->wpisy()) komunikaty.push_back(w.tekst);
  EXPECT_EQ(komunikaty, std::vector<std::string>{
                            "Wklejony tekst \u201e5 000,00\u201d nie trafia do tego pola, bo kwotę tej pozycji wpisuje "
                            "się w arkuszu sumującym: otwiera go Enter lub dwukrotne kliknięcie; nie wklejono go, " +
                            (przed.empty() || WartoscLiczbowa(przed).zero()
                                 ? std::string("pole zostało puste")
                                 : "w polu zostało \u201e" + przed + "\u201d") +
                            "."});
  EXPECT_EQ(pole.tresc, przed);
  EXPECT_TRUE(dane->W(126).zero());
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  EXPECT_TRUE(STAN().oAktywnyFormularzDane()->W(126).zero());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  Stan().GOkno = nullptr;
}

// A donation pasted into PIT/O's position 13 above the 6 % cap is said once, as typing it is:
// the paste computes it, and leaving the field, with nothing more typed, computes nothing again.
// Saved and opened again, the set holds what was pasted and says nothing.
TEST(OknoFormularzaProgramu, WklejonaDarowiznaPonadLimitJednaInformacja) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "pito.pit";
  Okno okno(QSize(1000, 700));
  ASSERT_TRUE(PokazOknoProgramu(okno));
  ZapisanyZestaw(
      plik, "Nowak",
      [](FormularzZestawienie& z) {
        z.lPit37[1] = true;
        z.nPit37PitO[1] = 1;
      },
      [](FormularzZestawienie& z) {
        FormularzDane* pit37 = z.ZnajdzFormularz(1, std::string("PIT37"));
        pit37->TSub(52, 1, "85000.00");
        pit37->TSub(53, 1, "3000.00");
      });
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  QTreeWidgetItem* pito = pozycjaDrzewa(*okno.menuFormularzy(), "Pit/O");
  ASSERT_NE(pito, nullptr);
  okno.menuFormularzy()->setCurrentItem(pito);
  QApplication::processEvents();
  FormularzDane* dane = STAN().oAktywnyFormularzDane();
  ASSERT_NE(dane, nullptr);
  ASSERT_EQ(dane->cFormularz, "PITO");
  const FormularzDanePole& w = *dane->Wpis(13, 1);
  ASSERT_NO_FATAL_FAILURE(DoPola(okno, w.nStrona, w.nPole));
  program.komunikaty->wyczysc();
  const auto schowek = OKNO().SchowekCzytaj;
  Wklej(okno, "5 000,00");
  OKNO().SchowekCzytaj = schowek;
  nacisnij(okno, Qt::Key_Tab);
  std::vector<std::string> komunikaty;
  for (const auto& k : program.komunikaty->wpisy()) komunikaty.push_back(k.tekst);
  EXPECT_EQ(komunikaty, std::vector<std::string>{
                            "Łączna kwota z tytułu darowizn nie może przekroczyć w roku podatkowym 6% dochodu czyli "
                            "4 920,00 zł.\r\n\r\nInformację tę możesz wyłączyć w menu Opcje."});
  EXPECT_EQ(dane->Pole(13), "5000.00");
  EXPECT_EQ(dane->W(13), Liczba(4920));
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  program.komunikaty->wyczysc();
  ASSERT_TRUE(Stan().Serializator->otworz(plik));
  const FormularzDane* zapisana =
      static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator().zestawienie()->ZnajdzFormularz(
          1, std::string("PITO"), 1, std::string("PIT37"));
  ASSERT_NE(zapisana, nullptr);
  EXPECT_EQ(zapisana->Pole(13), "5000.00");
  for (const auto& k : program.komunikaty->wpisy()) ADD_FAILURE() << k.tekst;
  ASSERT_TRUE(Stan().Serializator->zamknij());
  Stan().GOkno = nullptr;
}

// PIT-36 in the program's window: an amount typed with the keyboard on page 3 (the taxpayer's
// income table) reaches the tax on page 6 and the liability on page 7, and Page Down and Page
// Up turn all ten pages there and back.
// Counts the paint events a widget gets while it lives.
class LicznikMalowania : public QObject {
 public:
  LicznikMalowania(QWidget& w, int& ile) : w_(w), ile_(ile) { w_.installEventFilter(this); }
  ~LicznikMalowania() override { w_.removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++ile_;
    return false;
  }

 private:
  QWidget& w_;
  int& ile_;
};

TEST(OknoFormularzaProgramu, Pit36KwotaZeStrony3WPodatkuIZobowiazaniu) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "kaminski.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ZapisanyZestaw(plik, "Kamiński", [](FormularzZestawienie& z) { z.lPit36[1] = true; });
    program.komunikaty->wyczysc();

    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    auto& o = OKNO();
    ASSERT_TRUE(STAN().JestFormularz());
    ASSERT_TRUE(o.ZFormularz);
    EXPECT_EQ(o.ZFormularz->liczba(), 10);
    EXPECT_EQ(QVGrupaZakladek::kontrolki().oFormularz->text(), "PIT-36");
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);

    for (int i = 1; i < 10; ++i) nacisnij(okno, Qt::Key_PageDown);
    EXPECT_EQ(o.ZFormularz->wybrana(), 10);
    for (int i = 1; i < 10; ++i) nacisnij(okno, Qt::Key_PageUp);
    ASSERT_EQ(o.ZFormularz->wybrana(), 1);

    // Page 3, the employment revenue of E.1 (position 77, the page's first field).
    nacisnij(okno, Qt::Key_PageDown);
    nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(o.ZFormularz->wybrana(), 3);
    EXPECT_EQ(QVGrupaZakladek::kontrolki().oStrona->text(), "3/10");
    for (int i = 0; i < 90 && strona(3).aktPole != 1 && o.ZFormularz->wybrana() == 3; ++i)
      nacisnij(okno, Qt::Key_Tab);
    ASSERT_EQ(o.ZFormularz->wybrana(), 3);
    ASSERT_EQ(strona(3).aktPole, 1);
    QTest::keyClicks(celKlawisza(okno), "100000");
    nacisnij(okno, Qt::Key_Tab);

    // 12 % of 100 000 less 3 600 = 8 400 zł: the tax on page 6, the liability on page 7.
    EXPECT_EQ(dane->W(77), Liczba(100000));
    EXPECT_EQ(dane->W(296), Liczba(8400));
    EXPECT_EQ(dane->W(306), Liczba(8400));
    for (int i = 0; i < 3; ++i) nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(o.ZFormularz->wybrana(), 6);
    EXPECT_EQ(naStronie(6, 27), Liczba(8400));
    nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(o.ZFormularz->wybrana(), 7);
    EXPECT_EQ(naStronie(7, 6), Liczba(8400));
    EXPECT_EQ(naStronie(7, 8), Liczba(8400));
    for (const auto& w : program.komunikaty->wpisy())
      if (w.rodzaj != KomunikatyNagrywane::Rodzaj::Powiadomienie) ADD_FAILURE() << w.tekst;

    Stan().punkty.ZakonczenieFormularza();
    ASSERT_TRUE(Stan().Serializator->zapisz());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// The attachments open on the same window from the tree: each with its own title and pages
// drawn, PIT/O with its copy navigator; the form window reopens the current one by its type.
TEST(OknoFormularzaProgramu, ZalacznikiOtwieraneZDrzewa) {
  TymczasowyKatalog katalog;
  auto komunikaty = PrzygotujProgram();
  const std::string plik = katalog / "zalaczniki.pit";
  {
    Okno okno(QSize(1000, 700));
    okno.create(false);
    Stan().GOkno = &okno;
    PolaczCzesciProgramu(Stan(), okno);
    okno.showNormal();
    okno.resize(1000, 700);

    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    auto z = std::make_shared<FormularzZestawienie>();
    ser.UstawZestawienie(z);
    z->lPit37[1] = true;
    z->nPit37PitO[1] = 1;
    z->lPit37OrdZU[1] = true;
    z->lPitD = true;
    z->UstawPitDGdzie(3);  // the PIT/D goes with the PIT-37
    ASSERT_TRUE(z->StworzFormularze());
    ASSERT_TRUE(ser.Zapisz(plik, true));
    ASSERT_TRUE(ser.Zamknij());
    komunikaty->wyczysc();
    ASSERT_TRUE(Stan().Serializator->otworz(plik));

    QTreeWidget& drzewo = *okno.menuFormularzy();
    struct Oczekiwany {
      const char* wDrzewie;
      const char* tytul;
      bool kopie;
    };
    for (const Oczekiwany& f : {Oczekiwany{"Pit/O", "PIT/O", true}, Oczekiwany{"Ord-ZU", "ORD-ZU", false},
                                Oczekiwany{"Pit/D", "PIT/D", false}}) {
      SCOPED_TRACE(f.wDrzewie);
      QTreeWidgetItem* pozycja = pozycjaDrzewa(drzewo, f.wDrzewie);
      ASSERT_NE(pozycja, nullptr);
      drzewo.setCurrentItem(pozycja);
      for (const auto& w : komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
      ASSERT_TRUE(STAN().JestFormularz());
      EXPECT_EQ(QVGrupaZakladek::kontrolki().oFormularz->text().toStdString().rfind(f.tytul, 0), 0u)
          << QVGrupaZakladek::kontrolki().oFormularz->text().toStdString();
      EXPECT_EQ(QVGrupaZakladek::kontrolki().oPanelDeklaracja->isVisible(), f.kopie);
      EXPECT_EQ(OKNO().ZFormularz->wybrana(), 1);
      EXPECT_GT(pikseleKoloruFormularza(okno, "/tmp/qv_zalacznik.png"), 2000);

      // Closed and opened again as the form window does after a save: the same form.
      const FormularzDane* dane = STAN().oAktywnyFormularzDane();
      Stan().punkty.ZakonczenieFormularza();
      Stan().punkty.UruchomFormularzAktualny();
      ASSERT_TRUE(STAN().JestFormularz());
      EXPECT_EQ(STAN().oAktywnyFormularzDane(), dane);
      EXPECT_EQ(OKNO().ZFormularz->liczba(), STRONY().Filosc());
    }
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
  KoniecProgramu();
}

// The window's title follows the set: the couple's sample opens under the name it was saved
// with and its file, unmarked; an amount typed on its PIT-37 marks it unsaved ("[*]", the
// desktop's mark), a save clears the mark; changed to separate returns with the filing-mode
// wizard, the set is no longer "PIT-37 wspólny": the title names the couple as the set's
// persons do, marked until the next save; closed, the title is the program's alone.
TEST(OknoFormularzaProgramu, TytulOknaIdzieZaZestawem) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "para.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    const auto tytul = [&okno] { return okno.windowTitle().toStdString(); };
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_EQ(tytul(), "Piotr i Magdalena Wójcik - PIT-37 wspólny za 2025 (" + plik + ")[*] - Yearender 2025");
    EXPECT_FALSE(okno.isWindowModified());

    // Page 2, position 52 (field 19): an amount typed and the field left.
    ASSERT_NO_FATAL_FAILURE(DoPozycji52Pit37(okno));
    QTest::keyClicks(celKlawisza(okno), "70000");
    nacisnij(okno, Qt::Key_Tab);
    EXPECT_TRUE(okno.isWindowModified());
    ASSERT_TRUE(Stan().Serializator->zapisz());
    EXPECT_FALSE(okno.isWindowModified());
    EXPECT_EQ(tytul(), "Piotr i Magdalena Wójcik - PIT-37 wspólny za 2025 (" + plik + ")[*] - Yearender 2025");

    // The filing-mode wizard: "Małżeństwo osobno", Dalej, Dalej, Zakończ.
    bool przeszedl = false;
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      QComboBox* lista = k->findChild<QComboBox*>("PoleZwijane");
      ASSERT_NE(lista, nullptr);
      lista->setCurrentText(QString::fromStdString(KreatorDodajUsunMalzonka::typSposobuRozliczania(4)));
      dalej(*k);
      dalej(*k);
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      // The set's name, which the change drops, is named before "Zakończ".
      EXPECT_TRUE(maLinie(*k, "Nazwa zestawienia „Piotr i Magdalena Wójcik - PIT-37 wspólny za 2025” opisuje dotychczasowy "
                              "sposób rozliczania: zestawienie nie będzie jej już nosić, a okno i proponowana nazwa "
                              "pliku wezmą nazwę z danych osób."))
          << ::testing::PrintToString(linieStrony(*k));
      dalej(*k);
      przeszedl = true;
    });
    Stan().punkty.KreatorDodajUsunMalzonka();
    ASSERT_TRUE(przeszedl);
    ASSERT_EQ(static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator().zestawienie()->nSklada(), 3);
    EXPECT_EQ(tytul(), "Wójcik Piotr Wójcik Magdalena 2025 (" + plik + ")[*] - Yearender 2025");
    EXPECT_TRUE(okno.isWindowModified());
    ASSERT_TRUE(Stan().Serializator->zapisz());
    EXPECT_FALSE(okno.isWindowModified());
    // Saved under the name the set now has, and opened again with it.
    ASSERT_TRUE(Stan().Serializator->zamknij());
    EXPECT_EQ(tytul(), "Yearender 2025");
    EXPECT_FALSE(okno.isWindowModified());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_EQ(tytul(), "Wójcik Piotr Wójcik Magdalena 2025 (" + plik + ")[*] - Yearender 2025");
    EXPECT_FALSE(okno.isWindowModified());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// A couple's set whose spouse has no name yet is titled by the taxpayer's name alone, with one
// blank before the year, as a set of one person is: no run of blanks where her names would be.
TEST(OknoFormularzaProgramu, TytulOknaBezDanychMalzonka) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "para.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ZapisanyZestaw(plik, "", [](FormularzZestawienie& z) {
      z.UstawSklada(2);
      z.DaneOsobowe(1, DanaOsoby::Nazwisko) = "Nowak";
      z.DaneOsobowe(1, DanaOsoby::Imie) = "Jan";
      z.lPit37[1] = true;
    });
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_EQ(okno.windowTitle().toStdString(), "Nowak Jan 2025 (" + plik + ")[*] - Yearender 2025");
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// The persons of another set imported through "Importuj" into a set with a name of its own:
// the last page names the name the other taxpayer leaves behind, and after "Zakończ" the title
// names the persons now in the set, marked unsaved, as it does once saved and opened again.
TEST(OknoFormularzaProgramu, TytulOknaPoImporcieOsob) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "para.pit";
  const std::string inny = program.katalog / "inny.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-jedna-osoba.pit", inny);
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    const auto tytul = [&okno] { return okno.windowTitle().toStdString(); };
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_EQ(tytul(), "Piotr i Magdalena Wójcik - PIT-37 wspólny za 2025 (" + plik + ")[*] - Yearender 2025");

    bool przeszedl = false;
    // A set of PIT-37 alone has nothing for the accounting product's import: "Importuj" opens
    // the persons' import at once.
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      k->findChild<QLineEdit*>("PoleWyboruPliku")->setText(QString::fromStdString(inny));
      dalej(*k);
      auto* sposob = k->findChild<QComboBox*>("PoleZwijane");
      ASSERT_NE(sposob, nullptr);
      ASSERT_EQ(sposob->currentText().toStdString(), "Zaimportuj podatnika jako podatnika");
      dalej(*k);
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      EXPECT_TRUE(maLinie(*k, "Nazwa zestawienia „Piotr i Magdalena Wójcik - PIT-37 wspólny za 2025” opisuje "
                              "dotychczasowe osoby: zestawienie nie będzie jej już nosić, a okno i proponowana nazwa "
                              "pliku wezmą nazwę z danych osób."))
          << ::testing::PrintToString(linieStrony(*k));
      EXPECT_EQ(tytul(), "Piotr i Magdalena Wójcik - PIT-37 wspólny za 2025 (" + plik + ")[*] - Yearender 2025");
      dalej(*k);
      przeszedl = true;
    });
    Stan().punkty.ImportowanieWybor();
    ASSERT_TRUE(przeszedl);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const std::string nowy = "Zielińska Katarzyna Wójcik Magdalena 2025 (" + plik + ")[*] - Yearender 2025";
    EXPECT_EQ(tytul(), nowy);
    EXPECT_TRUE(okno.isWindowModified());
    ASSERT_TRUE(Stan().Serializator->zapisz());
    EXPECT_FALSE(okno.isWindowModified());
    EXPECT_EQ(tytul(), nowy);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_EQ(tytul(), nowy);
    EXPECT_FALSE(okno.isWindowModified());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// A sample set opened, every page of its PIT-37 turned with the keyboard there and back, and
// the set closed: nothing was changed, so nothing is asked and the file stays as it was (an
// amount stored as "6105.00" is not taken back from its page of whole zlotys as "6105").
TEST(OknoFormularzaProgramu, PrzegladanieStronNieJestZmiana) {
  auto tresc = [](const std::string& p) {
    std::ifstream we(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(we), {});
  };
  for (const auto& [przyklad, zaliczka] : {std::pair{"pit37-jedna-osoba.pit", "6105.00"},
                                           std::pair{"pit37-malzonkowie.pit", "2750.00"}}) {
    SCOPED_TRACE(przyklad);
    ProgramZPetla program;
    const std::string plik = program.katalog / przyklad;
    std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/" + przyklad, plik);
    const std::string przed = tresc(plik);
    {
      Okno okno(QSize(1000, 700));
      ASSERT_TRUE(PokazOknoProgramu(okno));
      Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
      std::vector<std::string> pytania;
      ser.otoczenie().pytanieTakNieAnuluj = [&](const std::string& tekst, const std::string&) {
        pytania.push_back(tekst);
        return OdpowiedzTNA::Tak;
      };

      ASSERT_TRUE(Stan().Serializator->otworz(plik));
      ASSERT_TRUE(STAN().JestFormularz());
      auto& o = OKNO();
      const int stron = o.ZFormularz->liczba();
      ASSERT_GT(stron, 2);
      for (int i = 1; i < stron; ++i) nacisnij(okno, Qt::Key_PageDown);
      EXPECT_EQ(o.ZFormularz->wybrana(), stron);
      for (int i = 1; i < stron; ++i) nacisnij(okno, Qt::Key_PageUp);
      EXPECT_EQ(o.ZFormularz->wybrana(), 1);
      FormularzDane* dane = STAN().oAktywnyFormularzDane();
      ASSERT_NE(dane, nullptr);
      EXPECT_EQ(dane->Wpis(56, 1)->cZawartosc, zaliczka);
      EXPECT_FALSE(ser.saZmiany());

      // Opening the list of e-declarations builds those the set lacks (the samples keep none):
      // looking at them is no change either.
      EXPECT_TRUE(OtworzListeEDeklaracji(ser));
      EXPECT_FALSE(ser.zestawienie()->aEDeklaracje.empty());
      program.komunikaty->wyczysc();
      EXPECT_FALSE(ser.saZmiany());
      ASSERT_TRUE(Stan().Serializator->zamknij());
      EXPECT_EQ(pytania, std::vector<std::string>{});
      for (const auto& w : program.komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
      Stan().GOkno = nullptr;
    }
    EXPECT_TRUE(tresc(plik) == przed);
  }
}

// The index in a set file's content of the entry (pozycja, sub) of the record of `kod`.
std::size_t WpisWPliku(const Tablica& t, const char* kod, int pozycja, int sub) {
  std::size_t i = 0;
  while (i < t.size() && !(t[i] == Wartosc(kod))) ++i;
  for (i += 4; i + 2 < t.size(); i += 3)
    if (t[i] == Wartosc(pozycja) && t[i + 1] == Wartosc(sub)) return i + 2;
  ADD_FAILURE() << kod << " " << pozycja << "/" << sub;
  return 0;
}

// A set the opening changes is marked unsaved as it opens, and closing asks to save it; the set
// saved so opens again unmarked and closes unasked. The sample as written is neither.
TEST(OknoFormularzaProgramu, ZestawZmienionyOtwarciemOznaczonyJakPytanie) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(Tablica&)> zmien;  // what the file holds other than the program would write
    bool zmieniony;
  };
  const Przypadek przypadki[] = {
      {"jak zapisany", [](Tablica&) {}, false},
      // The taxpayer's surname (content entry 17) with a zero-width space, which the opening drops.
      {"znak niewidoczny w nazwisku", [](Tablica& t) { t[17] = Wartosc("Zieli\u200Bńska"); }, true},
      // The refund (143) as an earlier recompute left it, which the opening's recompute mends.
      {"nieaktualna kwota", [](Tablica& t) {
         const std::size_t i = WpisWPliku(t, "PIT37", 143, 1);
         ASSERT_EQ(t[i], Wartosc("124.00"));
         t[i] = Wartosc("9124.00");
       }, true},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    ProgramZPetla program;
    const std::string plik = program.katalog / "zestaw.pit";
    auto s = vivevodo::PlikZestawu::czytaj(std::string(QV_PRZYKLADY) + "/pit37-jedna-osoba.pit");
    ASSERT_TRUE(s);
    c.zmien(*s->zawartosc);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, s->opis, s->zawartosc));
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    std::vector<std::string> pytania;
    ser.otoczenie().pytanieTakNieAnuluj = [&](const std::string& tekst, const std::string&) {
      pytania.push_back(tekst);
      return OdpowiedzTNA::Tak;
    };
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_EQ(okno.isWindowModified(), c.zmieniony);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    EXPECT_EQ(pytania.size(), c.zmieniony ? 1u : 0u) << ::testing::PrintToString(pytania);
    // Saved on the question ("Tak"): the file holds what the set showed, and opens unmarked.
    pytania.clear();
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_FALSE(okno.isWindowModified());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    EXPECT_TRUE(pytania.empty()) << ::testing::PrintToString(pytania);
    const auto zapisany = vivevodo::PlikZestawu::czytaj(plik);
    ASSERT_TRUE(zapisany);
    EXPECT_EQ((*zapisany->zawartosc)[17], Wartosc("Zielińska"));
    EXPECT_EQ((*zapisany->zawartosc)[WpisWPliku(*zapisany->zawartosc, "PIT37", 143, 1)], Wartosc("124.00"));
    Stan().GOkno = nullptr;
  }
}

// The "Dane osobowe" wizard on the couple's sample, saved under a name of its own. Passed
// through with nothing typed it changes nothing: the names keep their case, the set its name,
// its title, its file and no mark, as closing asks nothing. The spouse's surname typed anew is
// another person: the last page names the change and the name that goes, and at "Zakończ" the
// title and the print's proposed file name take the persons' names at once, as the saved file
// and its reopening do.
TEST(OknoFormularzaProgramu, DaneOsoboweINazwaZestawu) {
  const std::string nazwa = "Piotr i Magdalena Wójcik - PIT-37 wspólny za 2025";
  struct Przypadek {
    const char* nazwa;
    const char* nazwiskoMalzonki;  // typed on the spouse's page; null: nothing typed
    std::vector<std::string> linie;  // on the last page
    std::string nazwaPo;  // the set's name after "Zakończ" (the title's and the print's)
  };
  const Przypadek przypadki[] = {
      {"nic nie wpisano", nullptr, {"Dane osobowe w zestawieniu formularzy nie zmienią się."}, nazwa},
      {"nazwisko małżonki",
       "Nowak",
       {"    Nazwisko małżonka: Wójcik → NOWAK",
        "Nazwa zestawienia „" + nazwa +
            "” opisuje dotychczasowe osoby: zestawienie nie będzie jej już nosić, a okno i proponowana nazwa pliku "
            "wezmą nazwę z danych osób."},
       "Wójcik Piotr NOWAK Magdalena 2025"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    ProgramZPetla program;
    const std::string plik = program.katalog / "para.pit";
    std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    const auto tytul = [&okno] { return okno.windowTitle().toStdString(); };
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_EQ(tytul(), nazwa + " (" + plik + ")[*] - Yearender 2025");
    std::vector<std::string> linie;
    bool przeszedl = false;
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      for (int i = 0; i < 6 && k->przyciskDalej()->text() != "Zakończ"; ++i) {
        for (QLineEdit* l : k->findChildren<QLineEdit*>("Nazwisko"))
          if (l->isVisible() && c.nazwiskoMalzonki && l->text() == "Wójcik" &&
              k->findChild<QLineEdit*>("Imię")->text() == "Magdalena") {
            l->selectAll();
            QTest::keyClicks(l, c.nazwiskoMalzonki);
            emit l->editingFinished();
          }
        dalej(*k);
      }
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      linie = linieStrony(*k);
      dalej(*k);
      przeszedl = true;
    });
    Stan().punkty.KreatorDO();
    ASSERT_TRUE(przeszedl);
    for (const std::string& l : c.linie)
      EXPECT_NE(std::find(linie.begin(), linie.end(), l), linie.end()) << l << "\n" << ::testing::PrintToString(linie);
    EXPECT_EQ(std::count_if(linie.begin(), linie.end(), [](const std::string& l) { return l.find("→") != std::string::npos; }),
              c.nazwiskoMalzonki ? 1 : 0)
        << ::testing::PrintToString(linie);
    EXPECT_EQ(tytul(), c.nazwaPo + " (" + plik + ")[*] - Yearender 2025");
    EXPECT_EQ(okno.isWindowModified(), c.nazwiskoMalzonki != nullptr);
    EXPECT_EQ(ser.wezNazwe(), c.nazwaPo);
    EXPECT_EQ(ser.zestawienie()->DaneOsobowe(1, DanaOsoby::Nazwisko), "Wójcik");
    ASSERT_TRUE(Stan().Serializator->zapisz());
    if (!c.nazwiskoMalzonki) {
      // (The save writes the moment of the save: the file is the sample but for it.)
      const auto zapisany = vivevodo::PlikZestawu::czytaj(plik);
      const auto probka = vivevodo::PlikZestawu::czytaj(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit");
      ASSERT_TRUE(zapisany && probka);
      EXPECT_EQ(zapisany->opis.Nazwa, nazwa);
      EXPECT_TRUE(Wartosc(zapisany->zawartosc) == Wartosc(probka->zawartosc));
    }
    ASSERT_TRUE(Stan().Serializator->zamknij());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_EQ(tytul(), c.nazwaPo + " (" + plik + ")[*] - Yearender 2025");
    EXPECT_FALSE(okno.isWindowModified());
    EXPECT_EQ(ser.Dane().Nazwa, c.nazwiskoMalzonki ? std::string() : nazwa);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// The taxpayer's surname typed on the couple's PIT-37 page, in a set saved under a name of its
// own: the title and the print's proposed file name take the persons' names at once, and a
// notice says that the set's name goes; the saved file holds no name of its own, and opens so.
TEST(OknoFormularzaProgramu, NazwiskoWpisaneNaStronieNazywaOdchodzacaNazwe) {
  ProgramZPetla program;
  const std::string nazwa = "Piotr i Magdalena Wójcik - PIT-37 wspólny za 2025";
  const std::string plik = program.katalog / "para.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik);
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    const auto tytul = [&okno] { return okno.windowTitle().toStdString(); };
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_EQ(tytul(), nazwa + " (" + plik + ")[*] - Yearender 2025");
    // Page 1's first field showing the surname is the taxpayer's; reached by the keyboard.
    int pole = 0;
    for (int n = 1; n <= strona(1).ilPole() && pole == 0; ++n)
      if (CPole* p = strona(1).Pole(n); p && p->trescwidoczna() == "Wójcik") pole = n;
    ASSERT_GT(pole, 0);
    for (int i = 0; i < 80 && strona(1).aktPole != pole; ++i) nacisnij(okno, Qt::Key_Tab);
    ASSERT_EQ(strona(1).aktPole, pole);
    program.komunikaty->wyczysc();
    QTest::keyClicks(celKlawisza(okno), "Nowak");
    nacisnij(okno, Qt::Key_Tab);
    FormularzZestawienie& z = *ser.zestawienie();
    ASSERT_NE(z.DaneOsobowe(1, DanaOsoby::Nazwisko), "Wójcik");
    const std::string osoby = z.SugerowanaNazwa();
    EXPECT_EQ(tytul(), osoby + " (" + plik + ")[*] - Yearender 2025");
    EXPECT_TRUE(okno.isWindowModified());
    EXPECT_EQ(ser.wezNazwe(), osoby);
    ASSERT_EQ(program.komunikaty->wpisy().size(), 1u);
    EXPECT_EQ(program.komunikaty->wpisy()[0].tekst,
              "Nazwa zestawienia „" + nazwa + "” opisuje dotychczasowe osoby: zestawienie nie będzie jej już nosić, a okno "
              "i proponowana nazwa pliku wezmą nazwę z danych osób.");
    ASSERT_TRUE(Stan().Serializator->zapisz());
    const auto zapisany = vivevodo::PlikZestawu::czytaj(plik);
    ASSERT_TRUE(zapisany);
    EXPECT_EQ(zapisany->opis.Nazwa, "");
    ASSERT_TRUE(Stan().Serializator->zamknij());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    EXPECT_EQ(tytul(), osoby + " (" + plik + ")[*] - Yearender 2025");
    EXPECT_FALSE(okno.isWindowModified());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// A portrait page shown after a landscape one in a window wider than both: nothing of the
// landscape page stays beside the portrait one (PIT-28's page 2 is its landscape table).
TEST(OknoFormularzaProgramu, StronaPionowaPoPoziomejBezResztek) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "pit28.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit28-ryczalt.pit", plik);
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    okno.resize(1900, 1000);
    QApplication::processEvents();
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_TRUE(STAN().JestFormularz());
    auto& o = OKNO();
    nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(o.ZFormularz->wybrana(), 2);
    const double szerokaStrona = strona(2).wX;
    nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(o.ZFormularz->wybrana(), 3);
    const double waskaStrona = strona(3).wX;
    ASSERT_LT(waskaStrona + 100, szerokaStrona);
    QWidget* kontener = Stan().formularz.ZFormularz->Wybrana();
    ASSERT_NE(kontener, nullptr);
    QWidget* powierzchnia = kontener->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    const QImage obraz = powierzchnia->grab().toImage();
    obraz.save(QStringLiteral("/tmp/qv_pit28_strona3.png"));
    // Between the portrait page's right edge and where the landscape page ended (or the
    // surface ends), every pixel is the empty surface's white.
    const int od = static_cast<int>(waskaStrona) + 30;
    const int doX = std::min(static_cast<int>(szerokaStrona), obraz.width()) - 30;
    ASSERT_LT(od, doX);
    int inne = 0;
    for (int y = 0; y < obraz.height(); y += 3)
      for (int x = od; x < doX; x += 3) inne += obraz.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(inne, 0);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// A wizard that ends with the form open shows what it wrote on the page in view at once: the
// taxpayer's NIP from the personal-data wizard, with no page turned.
TEST(OknoFormularzaProgramu, KreatorOdswiezaWidocznaStrone) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nip.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ZapisanyZestaw(plik, "Nowak", [](FormularzZestawienie& z) { z.lPit36[1] = true; });
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_TRUE(STAN().JestFormularz());
    QWidget* kontener = Stan().formularz.ZFormularz->Wybrana();
    ASSERT_NE(kontener, nullptr);
    QWidget* powierzchnia = kontener->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    QApplication::processEvents();

    // What the wizard writes on Zakończ: the set's personal data, then the form brought up to
    // date through the program's own wizard surroundings.
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    FormularzZestawienie* z = ser.zestawienie();
    ASSERT_NE(z, nullptr);
    z->DaneOsobowe(1, DanaOsoby::NIP) = "7792418634";
    int malowania = 0;
    LicznikMalowania licznik(*powierzchnia, malowania);
    const std::shared_ptr<Serializator> wspolny(&ser, [](Serializator*) {});
    OtoczenieKreatorowProgramu(wspolny, [] { return static_cast<QWidget*>(nullptr); }).odswiezFormularz();
    QApplication::processEvents();

    EXPECT_EQ(OKNO().ZFormularz->wybrana(), 1);
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    EXPECT_EQ(UsunZnak(dane->Pole(1, 2), ' ').find("7792418634"), 0u) << dane->Pole(1, 2);
    // The page in view was painted again, from pages that hold the NIP.
    EXPECT_GT(malowania, 0);
    bool naStronie = false;
    for (int f = 1; f <= strona(1).ilPole(); ++f)
      if (CPole* p = strona(1).Pole(f); p && UsunZnak(p->trescwidoczna(), ' ').find("7792418634") != std::string::npos)
        naStronie = true;
    EXPECT_TRUE(naStronie);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// The whole set printed from the program's window, from the set computed as a whole. A PIT-36
// saved with its inputs alone shows, when opened, its PIT/M (the child's 7 000 of both parents,
// 3 500 each, and half of the 151 advance, 75.50): the opening computes the set as a whole
// before the return is shown, and the set is changed by what that recompute brought up to
// date; the print computes it again and the pages take the same figures; printed again after
// saving, nothing changes.
TEST(OknoFormularzaProgramu, DrukZestawuZPrzeliczonegoZestawu) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nowak.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    ZapisanyZestaw(
        plik, "Nowak",
        [](FormularzZestawienie& z) {
          z.lPit36[1] = true;
          z.lPitM[1] = true;
        },
        [](FormularzZestawienie& z) {
          FormularzDane* pit36 = z.ZnajdzFormularz(1, std::string("PIT36"));
          FormularzDane* pitM = z.ZnajdzFormularz(1, std::string("PITM"));
          ASSERT_TRUE(pit36 && pitM);
          pit36->T(77, "70000.00");
          pit36->T(78, "3000.00");
          pitM->T(25, "7000.00");
          pitM->T(29, "151");
        },
        true);
    if (::testing::Test::HasFatalFailure()) return;
    program.komunikaty->wyczysc();
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    ASSERT_EQ(dane->cFormularz, "PIT36");
    EXPECT_EQ(dane->W(201), Liczba(3500)) << "the opening computes the PIT/M before the return is shown";
    EXPECT_EQ(dane->W(203), Liczba::z("75.50"));
    EXPECT_TRUE(ser.saZmiany());

    const std::string pdf = program.katalog / "zestaw.pdf";
    for (int raz = 1; raz <= 2; ++raz) {
      SCOPED_TRACE(raz);
      ASSERT_NO_FATAL_FAILURE(DrukZestawuDoPdf(pdf));
      const std::string tekst = test::TekstPdf(pdf, 1, 10);
      EXPECT_NE(tekst.find("3 500.00"), std::string::npos);
      EXPECT_NE(tekst.find("75.50"), std::string::npos);
      dane = STAN().oAktywnyFormularzDane();
      ASSERT_NE(dane, nullptr);
      EXPECT_EQ(dane->W(201), Liczba(3500));
      EXPECT_EQ(dane->W(203), Liczba::z("75.50"));
      EXPECT_EQ(ser.saZmiany(), raz == 1);
      if (raz == 1) {
        ASSERT_TRUE(Stan().Serializator->zapisz());
      }
    }
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// An amount still being typed when the whole set is printed is the one printed: the form on
// screen hands it to the data before the set is computed (12 % of 50 000 less 3 600 = 2 400).
TEST(OknoFormularzaProgramu, DrukZestawuZPolemWTrakcieWpisywania) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nowak.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    program.komunikaty->wyczysc();
    Pit37Z52WTrakcieWpisywania(okno, plik);
    if (::testing::Test::HasFatalFailure()) return;

    const std::string pdf = program.katalog / "zestaw.pdf";
    ASSERT_NO_FATAL_FAILURE(DrukZestawuDoPdf(pdf));
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    EXPECT_EQ(dane->W(52), Liczba(50000));
    EXPECT_EQ(dane->W(141), Liczba(2400));
    EXPECT_NE(test::TekstPdf(pdf, 1, 5).find("2 400"), std::string::npos);
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    ASSERT_TRUE(ser.Zapisz(plik, true));
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// The keys a user tries first: Ctrl+A takes a field's whole text (the next digit replaces
// it, Backspace clears it); Home and End after a click in the forms tree move the caret in
// the page's field and do not open the first or the last form; the page box takes a typed
// page number, and its digits never reach the page's field.
TEST(OknoFormularzaProgramu, CtrlAHomeEndIPoleStrony) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "klawisze.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ZapisanyZestaw(plik, "Klawisze", [](FormularzZestawienie& z) {
      z.lPit37[1] = true;
      z.lPit38[1] = true;
    });
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    QTreeWidget& drzewo = *okno.menuFormularzy();
    QTreeWidgetItem* pit37 = pozycjaDrzewa(drzewo, "Pit-37");
    ASSERT_NE(pit37, nullptr);
    drzewo.setCurrentItem(nullptr);
    drzewo.setCurrentItem(pit37);
    QApplication::processEvents();
    auto& o = OKNO();
    ASSERT_TRUE(o.ZFormularz);
    nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(o.ZFormularz->wybrana(), 2);
    for (int i = 0; i < 60 && strona(2).aktPole != 19 && o.ZFormularz->wybrana() == 2; ++i)
      nacisnij(okno, Qt::Key_Tab);
    ASSERT_EQ(strona(2).aktPole, 19);
    CPole& pole = *strona(2).Pole(19);
    QTest::keyClicks(celKlawisza(okno), "50000");
    ASSERT_EQ(pole.tresc, "50000");

    nacisnij(okno, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(strona(2).calaTresc);
    QTest::keyClicks(celKlawisza(okno), "7");
    EXPECT_EQ(pole.tresc, "7");
    EXPECT_FALSE(strona(2).calaTresc);
    QTest::keyClicks(celKlawisza(okno), "25");
    EXPECT_EQ(pole.tresc, "725");  // typing goes on after the caret again
    nacisnij(okno, Qt::Key_A, Qt::ControlModifier);
    nacisnij(okno, Qt::Key_Backspace);
    EXPECT_EQ(pole.tresc, "");
    QTest::keyClicks(celKlawisza(okno), "1234");
    nacisnij(okno, Qt::Key_A, Qt::ControlModifier);
    nacisnij(okno, Qt::Key_Left);  // a caret key lets the whole text go and keeps it
    EXPECT_FALSE(strona(2).calaTresc);
    EXPECT_EQ(pole.tresc, "1234");

    // A click in the forms tree, then Home and End: the caret moves, the form stays open.
    drzewo.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    nacisnij(okno, Qt::Key_Home);
    EXPECT_EQ(strona(2).PoleKursor, 1);
    nacisnij(okno, Qt::Key_End);
    EXPECT_EQ(strona(2).PoleKursor, 5);
    EXPECT_EQ(drzewo.currentItem(), pit37);
    EXPECT_EQ(QVGrupaZakladek::kontrolki().oFormularz->text(), "PIT-37");
    ASSERT_EQ(o.ZFormularz->wybrana(), 2);

    // The page box: "4" and Enter open page 4; a page that is not there changes nothing.
    QLineEdit* pudelko = QVGrupaZakladek::kontrolki().oStrona;
    ASSERT_TRUE(pudelko->isEnabled());
    QTest::mouseClick(pudelko, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(pudelko->hasFocus());
    pudelko->selectAll();
    QTest::keyClicks(pudelko, "4");
    nacisnij(okno, Qt::Key_Return);
    EXPECT_EQ(o.ZFormularz->wybrana(), 4);
    EXPECT_EQ(pudelko->text(), "4/5");
    EXPECT_FALSE(pudelko->hasFocus());
    EXPECT_EQ(pole.tresc, "1234");
    for (const char* zle : {"9", "0", "abc"}) {
      QTest::mouseClick(pudelko, Qt::LeftButton);
      pudelko->selectAll();
      QTest::keyClicks(pudelko, zle);
      nacisnij(okno, Qt::Key_Return);
      EXPECT_EQ(o.ZFormularz->wybrana(), 4) << zle;
      EXPECT_EQ(pudelko->text(), "4/5") << zle;
    }
    QTest::mouseClick(pudelko, Qt::LeftButton);
    pudelko->selectAll();
    QTest::keyClicks(pudelko, "1/5");
    nacisnij(okno, Qt::Key_Return);
    EXPECT_EQ(o.ZFormularz->wybrana(), 1);

    Stan().punkty.ZakonczenieFormularza();
    Stan().Serializator->zamknij();
    Stan().GOkno = nullptr;
  }
}

// The e-declarations are built from the same recomputed set as the print: an amount still
// being typed reaches the document, and closing the form afterwards keeps the new figures.
TEST(OknoFormularzaProgramu, EDeklaracjaZPolemWTrakcieWpisywania) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nowak.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    Pit37Z52WTrakcieWpisywania(okno, plik);
    if (::testing::Test::HasFatalFailure()) return;

    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    EXPECT_TRUE(OtworzListeEDeklaracji(ser));
    ASSERT_EQ(ser.zestawienie()->aEDeklaracje.size(), 1u);
    const std::string xml = ser.zestawienie()->aEDeklaracje[0]->TekstXML();
    EXPECT_NE(xml.find(">50000.00<"), std::string::npos) << xml;
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    Stan().punkty.ZakonczenieFormularza();
    EXPECT_EQ(dane->W(52), Liczba(50000));
    EXPECT_EQ(dane->W(141), Liczba(2400));
    ASSERT_TRUE(ser.Zapisz(plik, true));
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// The keys the pages tell apart reach them from the event loop with the codes of the engine's
// own table (Shift+Tab also in the loop's older form, which the pages take as Shift+Tab).
TEST(OknoFormularzaProgramu, KodyPetliZgodneZKodamiStron) {
  AplikacjaTestowa();
  struct P {
    int klawisz;
    Qt::KeyboardModifiers mod;
    QString tekst;
  };
  const P przypadki[] = {
      {Qt::Key_Return, Qt::ControlModifier, "\r"}, {Qt::Key_Enter, Qt::ControlModifier, "\r"},
      {Qt::Key_Insert, Qt::ShiftModifier, ""},     {Qt::Key_Tab, Qt::ShiftModifier, ""},
      {Qt::Key_Backtab, Qt::ShiftModifier, ""},    {Qt::Key_Tab, Qt::NoModifier, "\t"},
      {Qt::Key_Return, Qt::NoModifier, "\r"},      {Qt::Key_Escape, Qt::NoModifier, ""},
      {Qt::Key_Backspace, Qt::NoModifier, ""},     {Qt::Key_Delete, Qt::NoModifier, ""},
      {Qt::Key_Insert, Qt::NoModifier, ""},        {Qt::Key_Up, Qt::NoModifier, ""},
      {Qt::Key_Down, Qt::NoModifier, ""},          {Qt::Key_Home, Qt::NoModifier, ""},
      {Qt::Key_End, Qt::NoModifier, ""},           {Qt::Key_PageDown, Qt::NoModifier, ""},
      {Qt::Key_C, Qt::ControlModifier, "\x03"},    {Qt::Key_V, Qt::ControlModifier, "\x16"},
      {Qt::Key_5, Qt::NoModifier, "5"},            {Qt::Key_unknown, Qt::NoModifier, "ż"},
  };
  for (const auto& p : przypadki) {
    QKeyEvent e(QEvent::KeyPress, p.klawisz, p.mod, p.tekst);
    const int strony = klawisz::KodZKlawisza(
        p.klawisz, {p.mod.testFlag(Qt::ShiftModifier), p.mod.testFlag(Qt::ControlModifier), false},
        p.tekst.toStdString());
    EXPECT_EQ(KodKlawisza(e), strony) << p.klawisz << " " << p.mod.toInt();
  }
  EXPECT_EQ(klawisz::CtrlEnter, K_CTRL_ENTER);
  EXPECT_EQ(klawisz::ShiftInsert, K_SH_INS);
  EXPECT_EQ(klawisz::ShiftTab, K_SH_TAB);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The shown page's drawing surface as the user sees it.
QImage obrazPowierzchni() {
  QWidget* kontener = Stan().formularz.ZFormularz->Wybrana();
  if (!kontener) return {};
  QWidget* powierzchnia = kontener->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
  return powierzchnia ? powierzchnia->grab().toImage() : QImage{};
}

// The pixels where two pictures of the same surface differ.
int rozne(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int ile = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) ile += a.pixel(x, y) != b.pixel(x, y);
  return ile;
}

// The field of page `nrStrony` that shows position `pozycja` made active with Tab.
void DoPozycji(QWidget& okno, int nrStrony, int pozycja) {
  FormularzDane* dane = STAN().oAktywnyFormularzDane();
  ASSERT_NE(dane, nullptr);
  const FormularzDanePole* wpis = dane->Wpis(pozycja);
  ASSERT_NE(wpis, nullptr);
  ASSERT_EQ(wpis->nStrona, nrStrony);
  for (int i = 0; i < 200 && strona(nrStrony).aktPole != wpis->nPole; ++i) nacisnij(okno, Qt::Key_Tab);
  ASSERT_EQ(strona(nrStrony).aktPole, wpis->nPole);
}

}  // namespace

// A recompute that empties fields on the page in view leaves nothing of their old text: the
// page as the changed fields were drawn again is the page drawn anew (PIT-28's share boxes,
// emptied when the revenue of a rate changes, stand right beside their "%").
TEST(OknoFormularzaProgramu, PrzeliczenieNieZostawiaResztekTekstu) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "pit28.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit28-ryczalt.pit", plik);
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    okno.resize(1900, 1000);
    QApplication::processEvents();
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_TRUE(STAN().JestFormularz());
    nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(OKNO().ZFormularz->wybrana(), 2);
    DoPozycji(okno, 2, 29);
    QTest::keyClicks(celKlawisza(okno), "12");
    nacisnij(okno, Qt::Key_Tab);
    const auto jakNaNowo = [](const char* nazwa) {
      const QImage poZmianie = obrazPowierzchni();
      Formularz& f = strona(2);
      pokaz(f, 2, true);
      pokazpole(f, 2, f.aktPole, true);
      QApplication::processEvents();
      const QImage odNowa = obrazPowierzchni();
      poZmianie.save(QStringLiteral("/tmp/qv_%1_po_zmianie.png").arg(nazwa));
      odNowa.save(QStringLiteral("/tmp/qv_%1_od_nowa.png").arg(nazwa));
      ASSERT_FALSE(odNowa.isNull());
      EXPECT_EQ(rozne(poZmianie, odNowa), 0) << nazwa;
    };
    jakNaNowo("pit28_przeliczona");
    // A share box's own frame, drawn and taken away again, leaves the "%" whole too.
    DoPozycji(okno, 2, 75);
    nacisnij(okno, Qt::Key_Tab);
    jakNaNowo("pit28_udzial");
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}


// The personal-data wizard run from the ribbon on a sample PIT-36 with a NIP: the NIP changed
// and "Zakończ" pressed, the page in view shows the new NIP at once; so it does when the set's
// data change with no window taking the focus from the page and giving it back.
TEST(OknoFormularzaProgramu, KreatorDanychOsobowychNaWidocznejStronie) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "pit36.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit36-dzialalnosc.pit", plik);
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_TRUE(STAN().JestFormularz());
    ASSERT_EQ(OKNO().ZFormularz->wybrana(), 1);
    QApplication::processEvents();
    bool przeszedl = false, ostatnia = false;
    QTimer::singleShot(0, [&] {
      QWidget* kreator = QApplication::activeModalWidget();
      ASSERT_NE(kreator, nullptr);
      auto* nip = kreator->findChild<QLineEdit*>("NIP");
      ASSERT_NE(nip, nullptr);
      nip->selectAll();
      QTest::keyClicks(nip, "7792418634");
      emit nip->editingFinished();
      for (int i = 0; i < 3 && QApplication::activeModalWidget() == kreator; ++i) {
        // The last page says what "Zakończ" will write; nothing is said written before it.
        for (QLabel* l : kreator->findChildren<QLabel*>()) {
          EXPECT_EQ(l->text().indexOf(QStringLiteral("Pomyślnie")), -1) << l->text().toStdString();
          if (l->text().contains(QStringLiteral("zostaną wpisane do zestawienia formularzy"))) ostatnia = true;
        }
        EXPECT_EQ(program.komunikaty->wpisy().size(), 0u);
        auto* dalej = kreator->findChild<QPushButton*>("Dalej");
        ASSERT_NE(dalej, nullptr);
        QTest::mouseClick(dalej, Qt::LeftButton);
      }
      przeszedl = true;
    });
    program.komunikaty->wyczysc();
    Stan().punkty.KreatorDO();
    ASSERT_TRUE(przeszedl);
    EXPECT_TRUE(ostatnia);
    // Confirmed once written.
    ASSERT_EQ(program.komunikaty->wpisy().size(), 1u);
    EXPECT_EQ(program.komunikaty->wpisy()[0].tekst, "Pomyślnie wpisano dane osobowe do zestawienia formularzy.");
    QApplication::processEvents();
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    EXPECT_EQ(UsunZnak(dane->Pole(1, 2), ' ').find("7792418634"), 0u) << dane->Pole(1, 2);
    bool naStronie = false;
    for (int n = 1; n <= strona(1).ilPole(); ++n)
      if (CPole* p = strona(1).Pole(n); p && UsunZnak(p->trescwidoczna(), ' ').find("7792418634") != std::string::npos)
        naStronie = true;
    EXPECT_TRUE(naStronie);
    // The same written behind the page's back, with no focus passing between the windows.
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    ser.zestawienie()->DaneOsobowe(1, DanaOsoby::NIP) = "5260250274";
    const std::shared_ptr<Serializator> wspolny(&ser, [](Serializator*) {});
    OtoczenieKreatorowProgramu(wspolny, [] { return static_cast<QWidget*>(nullptr); }).odswiezFormularz();
    QApplication::processEvents();
    const QImage widoczna = obrazPowierzchni();
    // What the window shows is what the page's bitmap holds, copied again.
    Formularz& f = strona(1);
    pokaz(f, 1, false);
    QApplication::processEvents();
    const QImage zBitmapy = obrazPowierzchni();
    widoczna.save(QStringLiteral("/tmp/qv_pit36_po_kreatorze.png"));
    EXPECT_EQ(rozne(widoczna, zBitmapy), 0);
    // A switch of the identifier's kind: the PESEL box shows in place of the NIP at once, as
    // the page drawn anew shows it.
    ser.zestawienie()->DaneOsobowe(1, DanaOsoby::PESEL) = "80031512345";
    ser.zestawienie()->DaneOsobowe(1, DanaOsoby::Identyfikator) = "1";
    OtoczenieKreatorowProgramu(wspolny, [] { return static_cast<QWidget*>(nullptr); }).odswiezFormularz();
    QApplication::processEvents();
    const QImage poZmianieRodzaju = obrazPowierzchni();
    EXPECT_EQ(f.Pole(2)->typ, TypPola::Ukryty);
    EXPECT_EQ(f.Pole(3)->typ, TypPola::Pesel);
    EXPECT_EQ(UsunZnak(f.Pole(3)->trescwidoczna(), ' ').find("80031512345"), 0u) << f.Pole(3)->trescwidoczna();
    pokaz(f, 1, true);
    QApplication::processEvents();
    EXPECT_EQ(rozne(poZmianieRodzaju, obrazPowierzchni()), 0);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}


// Runs `co` once, in the wizard's own loop, after the wizard's window has been shown.
struct PoPokazaniuKreatora : QObject {
  std::function<void(OknoKreatora&)> co;
  explicit PoPokazaniuKreatora(std::function<void(OknoKreatora&)> f) : co(std::move(f)) { qApp->installEventFilter(this); }
  ~PoPokazaniuKreatora() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (auto* k = dynamic_cast<OknoKreatora*>(o); k && e->type() == QEvent::Show && co) {
      QPointer<OknoKreatora> okno(k);
      QTimer::singleShot(0, [this, okno] {
        if (okno && co) std::exchange(co, nullptr)(*okno);
      });
    }
    return false;
  }
};

// PIT-37's office field (position 6) opens the tax-office wizard on the first key typed into
// it. "krak" typed quickly, every key waiting in the queue before the first is handled: all of
// them reach the wizard's search, in order, and the list holds the offices of Kraków alone.
TEST(OknoFormularzaProgramu, KlawiszePolaUrzeduWWyszukiwaniuKreatora) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "pit37.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-jedna-osoba.pit", plik);
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    const std::string urzad = dane->Pole(6);
    int pole = 0;
    for (int n = 1; n <= strona(1).ilPole() && pole == 0; ++n)
      if (dane->ZnajdzNrPola(1, n) == 6) pole = n;
    ASSERT_GT(pole, 0);
    ASSERT_TRUE(strona(1).Pole(pole)->tylkoZListy);
    for (int i = 0; i < 80 && strona(1).aktPole != pole && OKNO().ZFormularz->wybrana() == 1; ++i)
      nacisnij(okno, Qt::Key_Tab);
    ASSERT_EQ(strona(1).aktPole, pole);

    bool pokazany = false;
    QString szukane;
    QStringList wiersze;
    PoPokazaniuKreatora sprawdz([&](OknoKreatora& kreator) {
      pokazany = true;
      EXPECT_EQ(kreator.windowTitle(), "Kreator Urzędu Skarbowego");
      if (auto* l = kreator.findChild<QLabel*>("Szukaj")) szukane = l->text();
      if (auto* lista = kreator.findChild<QTableView*>())
        for (int r = 0; r < lista->model()->rowCount(); ++r) wiersze << lista->model()->index(r, 0).data().toString();
      kreator.close();
    });
    QWidget* cel = celKlawisza(okno);
    for (const char c : std::string("krak")) {
      const auto klawisz = static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
      QCoreApplication::postEvent(cel, new QKeyEvent(QEvent::KeyPress, klawisz, Qt::NoModifier, QString(QChar(c))));
      QCoreApplication::postEvent(cel, new QKeyEvent(QEvent::KeyRelease, klawisz, Qt::NoModifier, QString(QChar(c))));
    }
    QApplication::processEvents();
    ASSERT_TRUE(pokazany);
    EXPECT_EQ(szukane.toStdString(), "Szukaj: krak");
    EXPECT_FALSE(wiersze.isEmpty());
    for (const QString& w : wiersze) EXPECT_TRUE(w.contains(QStringLiteral("KRAKÓW"))) << w.toStdString();
    // Cancelled: the office stays as it was, and no key landed in the field.
    EXPECT_EQ(dane->Pole(6), urzad);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// "Nowy" (Ctrl+N) and then "Anuluj" in the new-set wizard: the set open before is still the
// window's, with its form on the same page, its file and its title, still unchanged when it
// was, still changed when it was: the amount typed stays.
TEST(OknoFormularzaProgramu, NowyIAnulujZostawiajaOtwartyZestaw) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nowak.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-jedna-osoba.pit", plik);
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    const FormularzZestawienie* zestaw = ser.zestawienie();
    ASSERT_NE(zestaw, nullptr);
    const QString tytul = okno.windowTitle();
    std::optional<Liczba> wpisane;
    for (const bool zmieniony : {false, true}) {
      SCOPED_TRACE(zmieniony ? "changed" : "unchanged");
      if (zmieniony) {
        // A digit typed into position 52 on page 2 and the field left: the set is changed.
        nacisnij(okno, Qt::Key_PageDown);
        for (int i = 0; i < 60 && strona(2).aktPole != 19 && OKNO().ZFormularz->wybrana() == 2; ++i)
          nacisnij(okno, Qt::Key_Tab);
        ASSERT_EQ(strona(2).aktPole, 19);
        const Liczba bylo = STAN().oAktywnyFormularzDane()->W(52);
        QTest::keyClicks(celKlawisza(okno), "7");
        nacisnij(okno, Qt::Key_Tab);
        wpisane = STAN().oAktywnyFormularzDane()->W(52);
        ASSERT_NE(*wpisane, bylo);
      }
      ASSERT_EQ(ser.saZmiany(), zmieniony);
      const int wybrana = OKNO().ZFormularz->wybrana();
      bool anulowany = false;
      QTimer::singleShot(0, [&] {
        auto* kreator = dynamic_cast<OknoKreatora*>(QApplication::activeModalWidget());
        ASSERT_NE(kreator, nullptr);
        EXPECT_EQ(kreator->windowTitle(), "Nowe zestawienie deklaracji");
        // Behind the wizard the window still shows the set.
        EXPECT_EQ(ser.zestawienie(), zestaw);
        for (QPushButton* b : kreator->findChildren<QPushButton*>())
          if (b->text() == "Anuluj") {
            QTest::mouseClick(b, Qt::LeftButton);
            anulowany = true;
          }
      });
      program.komunikaty->wyczysc();
      nacisnij(okno, Qt::Key_N, Qt::ControlModifier);
      ASSERT_TRUE(anulowany);
      EXPECT_EQ(ser.zestawienie(), zestaw);
      EXPECT_TRUE(ser.zestawienie()->Zainicjalizowany());
      EXPECT_EQ(ser.cPlik(), std::optional<std::string>(plik));
      EXPECT_EQ(okno.windowTitle().toStdString(), tytul.toStdString());
      EXPECT_TRUE(ser.AktywneMenu());
      EXPECT_TRUE(STAN().JestFormularz());
      ASSERT_TRUE(OKNO().ZFormularz);
      EXPECT_EQ(OKNO().ZFormularz->wybrana(), wybrana);
      EXPECT_EQ(QVGrupaZakladek::kontrolki().oFormularz->text(), "PIT-37");
      EXPECT_EQ(ser.saZmiany(), zmieniony);
      if (zmieniony) {
        ASSERT_NE(STAN().oAktywnyFormularzDane(), nullptr);
        EXPECT_EQ(STAN().oAktywnyFormularzDane()->W(52), *wpisane);
        EXPECT_EQ(naStronie(2, 19), *wpisane);
      }
    }
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// "Nowy" (Ctrl+N) walked to its last page: the page names whose set it makes, how they file and
// each form; "Anuluj" there makes nothing, and "Wstecz" and back shows the same page. "Zakończ"
// then makes exactly the forms named, and the set saved and opened again holds them.
TEST(OknoFormularzaProgramu, NowyZestawKonczySieStronaZFormularzami) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nowy.pit";
  // The wizard's heading, then the page's lines.
  const std::vector<std::string> zapowiedziane{
      "Nowe zestawienie deklaracji",
      "Po naciśnięciu przycisku „Zakończ” zostanie utworzone nowe zestawienie formularzy.",
      "Zestawienie formularzy podatnika i małżonka.",
      "Sposób rozliczania: Małżeństwo wspólnie (zgodnie z art. 6a ust. 1 ustawy).",
      "Zestawienie będzie zawierać formularze:",
      "    PIT-37 małżonków",
      "    PIT/O nr 1 (do PIT-37) małżonków",
  };
  // The forms of the set as the last page lists them, each with whose it is.
  const auto formularze = [](const FormularzZestawienie& z) {
    std::vector<std::string> l;
    for (const auto& fd : z.aFormularzDane)
      l.push_back("    " + NazwaFormularzaZestawu(*fd) + (fd->CzySkladanyWspolnie() ? " małżonków" : " ?"));
    return l;
  };
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    for (const bool zakonczony : {false, true}) {
      SCOPED_TRACE(zakonczony ? "Zakończ" : "Anuluj");
      bool przeszedl = false;
      QTimer::singleShot(0, [&] {
        ZamknijOkna zamknij;
        OknoKreatora* k = biezacyKreator();
        ASSERT_NE(k, nullptr);
        ASSERT_NO_FATAL_FAILURE(odpowiedz(*k, "Nie"));  // a couple
        ASSERT_NO_FATAL_FAILURE(odpowiedz(*k, "Tak"));  // jointly
        ASSERT_NO_FATAL_FAILURE(odpowiedz(*k, "Nie"));  // as a widow(er)'s, art. 6a ust. 1
        auto* drzewo = k->findChild<QTreeWidget*>("PomocnikKreatoraZestawienia");
        ASSERT_NE(drzewo, nullptr);
        for (const char* wiersz : {"PIT-37 [dodaj]", "PIT/O [dodaj]"}) {
          const auto w = drzewo->findItems(wiersz, Qt::MatchExactly | Qt::MatchRecursive);
          ASSERT_EQ(w.size(), 1) << wiersz;
          const QRect r = drzewo->visualItemRect(w.front());
          QTest::mouseClick(drzewo->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.center().y()));
          QApplication::processEvents();
        }
        dalej(*k);
        ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
        EXPECT_EQ(linieStrony(*k), zapowiedziane);
        EXPECT_EQ(ser.zestawienie(), nullptr);
        QTest::mouseClick(k->przyciskWstecz(), Qt::LeftButton);
        ASSERT_EQ(k->przyciskDalej()->text(), "Dalej >");
        ASSERT_NE(k->findChild<QTreeWidget*>("PomocnikKreatoraZestawienia"), nullptr);
        dalej(*k);
        ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
        EXPECT_EQ(linieStrony(*k), zapowiedziane);
        if (zakonczony)
          dalej(*k);
        else
          anuluj(*k);
        przeszedl = true;
      });
      program.komunikaty->wyczysc();
      nacisnij(okno, Qt::Key_N, Qt::ControlModifier);
      ASSERT_TRUE(przeszedl);
      EXPECT_EQ(biezacyKreator(), nullptr);
      for (const auto& w : program.komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
      if (!zakonczony) {
        EXPECT_EQ(ser.zestawienie(), nullptr);
        continue;
      }
      ASSERT_NE(ser.zestawienie(), nullptr);
      const FormularzZestawienie& z = *ser.zestawienie();
      EXPECT_EQ(z.nSklada(), 2);
      EXPECT_EQ(z.nOpcjaWspolnegoRozliczania, Liczba(2));
      EXPECT_EQ(formularze(z), std::vector<std::string>(zapowiedziane.begin() + 5, zapowiedziane.end()));
      EXPECT_TRUE(STAN().JestFormularz());
    }
    ASSERT_TRUE(ser.Zapisz(plik, true));
    ASSERT_TRUE(Stan().Serializator->zamknij());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_NE(ser.zestawienie(), nullptr);
    EXPECT_EQ(ser.zestawienie()->nSklada(), 2);
    EXPECT_EQ(ser.zestawienie()->nOpcjaWspolnegoRozliczania, Liczba(2));
    EXPECT_EQ(formularze(*ser.zestawienie()), std::vector<std::string>(zapowiedziane.begin() + 5, zapowiedziane.end()));
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// PIT-38's position 22 has the summing sheet of the other incomes over the rows below it: a
// click on 22 and then one on 23 select 23 and open no sheet; what is typed there opens none
// either (it is said where the amount goes); Enter opens the sheet, inside the page.
TEST(OknoFormularzaProgramu, KlikNieOtwieraArkuszaPit38) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "pit38.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit38-akcje-dywidendy.pit", plik);
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_EQ(STAN().TypFormularza(), 13);
    Formularz& f = strona(1);
    QWidget* powierzchnia =
        Stan().formularz.ZFormularz->Wybrana()->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    const double gruby = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
    auto kliknij = [&](int n) {
      const CPole& p = *f.Pole(n);
      pokaz(f, 1, false);
      const QPoint w(int((p._pos.x + p._size.x / 2) * f.wX / f.pX - f.X + 1),
                     powierzchnia->height() - 1 - int((p._pos.y + p._size.y / 2) * f.wY / f.pY - f.Y + 1 + gruby));
      QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, w);
      QApplication::processEvents();
    };
    for (int i = 0; i < 40 && f.aktPole != 25; ++i) nacisnij(okno, Qt::Key_Tab);
    ASSERT_EQ(f.aktPole, 25);
    nacisnij(okno, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_NE(f.aktPole, 25);
    kliknij(25);
    EXPECT_EQ(f.aktPole, 25);
    EXPECT_FALSE(f.AktSum);
    kliknij(26);
    EXPECT_EQ(f.aktPole, 26);
    EXPECT_FALSE(f.AktSum);
    const std::string przed = f.Pole(26)->tresc;
    program.komunikaty->wyczysc();
    QTest::keyClicks(celKlawisza(okno), "8000");
    QApplication::processEvents();
    EXPECT_FALSE(f.AktSum);
    EXPECT_EQ(f.Pole(26)->tresc, przed);
    ASSERT_FALSE(program.komunikaty->wpisy().empty());
    EXPECT_EQ(program.komunikaty->wpisy().back().tekst, kTekstArkusza);
    nacisnij(okno, Qt::Key_Return);
    ASSERT_TRUE(f.AktSum);
    EXPECT_GE(f.FormSum->XX, 0);
    nacisnij(okno, Qt::Key_Escape);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}


// A double click as Qt delivers it from the mouse: press, release, double click (in place of
// the second press), release.
void podwojnyKlik(QWidget& w, QPoint p) {
  const QPointF l(p), g(w.mapToGlobal(p));
  for (const auto& [typ, przyciski] :
       {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)}, {QEvent::MouseButtonRelease, {}},
        {QEvent::MouseButtonDblClick, Qt::MouseButtons(Qt::LeftButton)}, {QEvent::MouseButtonRelease, {}}}) {
    QMouseEvent e(typ, l, g, Qt::LeftButton, przyciski, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
  }
  QApplication::processEvents();
}

// A double click reaches the page: on a field with an action it runs the action (the wizard
// opens once, not on the first click), on a summing sheet's field it opens the sheet. PIT/DS's
// branch number is typed into, so Enter moves on from it: the double click is its way in.
TEST(OknoFormularzaProgramu, PodwojnyKlikOtwieraAkcjePolaIArkusz) {
  struct Przypadek {
    const char* plik;
    const char* wDrzewie;  // the form opened from the tree; none for the form the set opens on
    int strona;
    int pozycja;          // the position whose field is double-clicked
    const char* kreator;  // the wizard it opens; none: a summing sheet
  };
  const Przypadek przypadki[] = {
      {"pit36-dzialy-specjalne.pit", "Pit/DS", 1, 9, "Kreator Działów Specjalnych Produkcji Rolnej"},
      {"pit37-jedna-osoba.pit", nullptr, 1, 6, "Kreator Urzędu Skarbowego"},
      {"pit38-akcje-dywidendy.pit", nullptr, 1, 22, nullptr},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.plik);
    ProgramZPetla program;
    const std::string plik = program.katalog / "zestaw.pit";
    std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/" + c.plik, plik);
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    if (c.wDrzewie) {
      QTreeWidgetItem* pozycja = pozycjaDrzewa(*okno.menuFormularzy(), c.wDrzewie);
      ASSERT_NE(pozycja, nullptr);
      okno.menuFormularzy()->setCurrentItem(pozycja);
    }
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    ASSERT_NE(dane, nullptr);
    if (c.strona > 1) OKNO().ZFormularz->UstawAktywna(c.strona);
    Formularz& f = strona(c.strona);
    int pole = 0;
    for (int n = 1; n <= f.ilPole() && pole == 0; ++n)
      if (dane->ZnajdzNrPola(c.strona, n) == c.pozycja) pole = n;
    ASSERT_GT(pole, 0);
    QWidget* powierzchnia =
        Stan().formularz.ZFormularz->Wybrana()->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    // The field brought into view, then its middle.
    for (int i = 0; i < 80 && f.aktPole != pole; ++i) nacisnij(okno, Qt::Key_Tab);
    ASSERT_EQ(f.aktPole, pole);
    nacisnij(okno, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_NE(f.aktPole, pole);
    const CPole& p = *f.Pole(pole);
    const double gruby = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
    const QPoint w(int((p._pos.x + p._size.x / 2) * f.wX / f.pX - f.X + 1),
                   powierzchnia->height() - 1 - int((p._pos.y + p._size.y / 2) * f.wY / f.pY - f.Y + 1 + gruby));
    std::vector<std::string> otwarte;
    PoPokazaniuKreatora zamknij([&](OknoKreatora& k) {
      otwarte.push_back(k.windowTitle().toStdString());
      k.close();
    });
    podwojnyKlik(*powierzchnia, w);
    if (c.kreator) {
      EXPECT_EQ(f.aktPole, pole);
      EXPECT_EQ(otwarte, std::vector<std::string>{c.kreator});
    } else {
      EXPECT_TRUE(otwarte.empty());
      EXPECT_TRUE(f.AktSum);
      nacisnij(okno, Qt::Key_Escape);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

// A key an amount refuses is said beside the page, every time, and the keys typed after it
// still reach the field: "-500" typed at speed leaves 500, a second refusal in the same field
// ("12abc") is said again, and no box takes the keyboard.
TEST(OknoFormularzaProgramu, OdmowaZnakuNieZabieraKlawiatury) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nowak.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    // The program's own message boxes, as the user meets them.
    const auto nagrywane = UstawKomunikaty(std::make_shared<KomunikatyQt>("Yearender", [&] { return static_cast<QWidget*>(&okno); }));
    int okien = 0;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, [&] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        ++okien;
        m->close();
      }
    });
    straz.start(20);
    Pit37Z52WTrakcieWpisywania(okno, plik);
    CPole& pole = *strona(2).Pole(19);
    pole.tresc.clear();
    strona(2).PoleKursor = 1;
    QTest::keyClicks(celKlawisza(okno), "-500");
    QApplication::processEvents();
    EXPECT_EQ(pole.tresc, "500");
    // The tip outlives the keys typed after it and stands just under the field, not at the
    // corner of the view.
    const auto dymek = [] {
      auto* d = qobject_cast<QLabel*>(KomunikatyQt::Dymek());
      return d ? d->text().toStdString() : std::string();
    };
    EXPECT_EQ(dymek(), "Kwota nie może być ujemna.");
    ASSERT_NE(KomunikatyQt::Dymek(), nullptr);
    {
      const Formularz& f = strona(2);
      const QWidget* cel = celKlawisza(okno);
      const QPoint rog = cel->mapFromGlobal(KomunikatyQt::Dymek()->pos());
      const double x = pole.pos.x * f.wX / f.pX - f.X;
      EXPECT_NEAR(rog.x(), x, 30) << rog.x();
      EXPECT_GT(rog.y(), 60) << rog.y();
    }
    QTest::keyClicks(celKlawisza(okno), "12abc");
    QApplication::processEvents();
    EXPECT_EQ(pole.tresc, "50012");
    EXPECT_EQ(dymek(), "W tym polu można wpisać tylko cyfry i przecinek.");
    EXPECT_EQ(okien, 0);
    straz.stop();
    UstawKomunikaty(nagrywane);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}


// An amount being typed is shown as the page shows it once the field is left: "180000,00"
// typed (the comma taken as the point) reads "180 000.00" in the field and on the page.
TEST(OknoFormularzaProgramu, KwotaWpisywanaJakNaStronie) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nowak.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    Pit37Z52WTrakcieWpisywania(okno, plik);
    CPole& pole = *strona(2).Pole(19);
    pole.tresc.clear();
    strona(2).PoleKursor = 1;
    QTest::keyClicks(celKlawisza(okno), "180000,00");
    QApplication::processEvents();
    EXPECT_EQ(pole.tresc, "180000.00");
    EXPECT_EQ(pole.Pisz(strona(2).PoleKursor), "180 000.00|");
    nacisnij(okno, Qt::Key_Home);
    nacisnij(okno, Qt::Key_Right);
    nacisnij(okno, Qt::Key_Right);
    nacisnij(okno, Qt::Key_Right);
    EXPECT_EQ(pole.Pisz(strona(2).PoleKursor), "180 |000.00");
    nacisnij(okno, Qt::Key_Tab);
    EXPECT_EQ(pole.Pisz(), "180 000.00");
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}


// The steps that open every form on their way and end on the set's main return leave the open
// form on the page in view (PIT-28 on page 2), scrolled down as it was: building the
// e-declarations, and the whole set printed from the window's "Drukuj" menu.
TEST(OknoFormularzaProgramu, EDeklaracjeIWydrukZestawuNieZmieniajaStrony) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "pit28.pit";
  std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit28-ryczalt.pit", plik);
  const std::string pdf = program.katalog / "zestaw.pdf";
  const std::pair<const char*, std::function<void()>> kroki[] = {
      {"e-deklaracje",
       [] {
         OtworzListeEDeklaracji(static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator());
       }},
      {"wydruk zestawienia",
       [&pdf] {
         Stan().WymusWydrukDoPlikuPDF = pdf;
         ASSERT_TRUE(Stan().oAktywneZestawienie);
         Stan().oAktywneZestawienie->DrukujWszystkieFormularze(false);
         Stan().WymusWydrukDoPlikuPDF.clear();
         EXPECT_TRUE(std::filesystem::exists(pdf));
       }},
  };
  for (const auto& [nazwa, krok] : kroki) {
    SCOPED_TRACE(nazwa);
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    ASSERT_TRUE(STAN().JestFormularz());
    FormularzDane* dane = STAN().oAktywnyFormularzDane();
    nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(OKNO().ZFormularz->wybrana(), 2);
    // The page scrolled down with the mouse wheel.
    QWidget* kontener = Stan().formularz.ZFormularz->Wybrana();
    ASSERT_NE(kontener, nullptr);
    QWidget* powierzchnia = kontener->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    const int naGorze = OKNO().oScrV->pozycja();
    for (int i = 0; i < 3; ++i) {
      const QPointF tu(powierzchnia->width() / 2.0, powierzchnia->height() / 2.0);
      QWheelEvent e(tu, powierzchnia->mapToGlobal(tu), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(powierzchnia, &e);
      QApplication::processEvents();
    }
    const int przewiniete = OKNO().oScrV->pozycja();
    const double y = strona(2).Y;
    ASSERT_NE(przewiniete, naGorze);
    krok();
    QApplication::processEvents();
    ASSERT_TRUE(STAN().JestFormularz());
    EXPECT_EQ(STAN().oAktywnyFormularzDane(), dane);
    EXPECT_EQ(OKNO().ZFormularz->wybrana(), 2);
    EXPECT_EQ(OKNO().oScrV->pozycja(), przewiniete);
    EXPECT_EQ(strona(2).Y, y);
    EXPECT_EQ(QVGrupaZakladek::kontrolki().oStrona->text().toStdString().find("2"), 0u)
        << QVGrupaZakladek::kontrolki().oStrona->text().toStdString();
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}


// Two amounts of 14 whole digits typed into PIT-37's revenues make a total the e-declaration
// cannot take: it is said when the total is made, naming every position it reaches, not first at the
// schema check.
TEST(OknoFormularzaProgramu, SumaPonadCyfrySchematuZgloszona) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "nowak.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    Pit37Z52WTrakcieWpisywania(okno, plik);
    CPole& pole = *strona(2).Pole(19);
    pole.tresc.clear();
    strona(2).PoleKursor = 1;
    QTest::keyClicks(celKlawisza(okno), "99999999999999");
    DoPozycji(okno, 2, 57);
    program.komunikaty->wyczysc();
    QTest::keyClicks(celKlawisza(okno), "99999999999999");
    nacisnij(okno, Qt::Key_Tab);
    std::string uwagi;
    for (const auto& w : program.komunikaty->wpisy()) uwagi += w.tekst + "\n";
    // Every position the total reaches is named in one notice (a later notice would replace
    // an earlier one), the page in view first.
    ASSERT_EQ(program.komunikaty->wpisy().size(), 1u) << uwagi;
    EXPECT_EQ(program.komunikaty->wpisy()[0].tekst,
              "Kwoty w poz. 54 (199 999 999 999 998,00), 85 (199 999 999 999 998,00), 87 (199 999 999 999 998,00), "
              "131 (199 999 999 999 998,00) przekraczają największą kwotę, jaką przyjmuje e-deklaracja "
              "(99 999 999 999 999,99).");
    // Said once: the next recompute that leaves the total as it is says nothing again.
    program.komunikaty->wyczysc();
    nacisnij(okno, Qt::Key_Tab);
    EXPECT_TRUE(program.komunikaty->wpisy().empty());
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}


// PIT/O's child rows are typed into: in each cell of child 1's row (E.1) of a set whose child
// came from the children wizard, Ctrl+A and the new text, then Enter, types the text there and
// moves on, with no wizard opened; the set's child takes it, and the page, computed again from
// the set's children, shows it. The relief, which the set computes, takes no typing, and the
// wizard opens from it with Space as from a button, and from any cell on a double click. What
// the wizard then writes, the page in view shows at once.
TEST(OknoFormularzaProgramu, PitOWierszDzieckaWpisywany) {
  ProgramZPetla program;
  const std::string plik = program.katalog / "pito.pit";
  {
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ZapisanyZestaw(
        plik, "Nowak",
        [](FormularzZestawienie& z) {
          z.lPit37[1] = true;
          z.nPit37PitO[1] = 1;
        },
        [](FormularzZestawienie& z) {
          z.UstalLiczbeDzieci(1);
          z.aDzieci[0].imie = "Ala";
          z.aDzieci[0].nazwisko = "Nowak";
          z.aDzieci[0].pesel = "19250512345";
          z.aDzieci[0].dataUrodzenia = "05052019";
        });
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    QTreeWidgetItem* pito = pozycjaDrzewa(*okno.menuFormularzy(), "Pit/O");
    ASSERT_NE(pito, nullptr);
    okno.menuFormularzy()->setCurrentItem(pito);
    QApplication::processEvents();
    ASSERT_TRUE(STAN().JestFormularz());
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    FormularzZestawienie& z = *ser.zestawienie();
    int kreatorow = 0;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, [&] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        ++kreatorow;
        m->close();
      }
    });
    straz.start(20);
    nacisnij(okno, Qt::Key_PageDown);
    nacisnij(okno, Qt::Key_PageDown);
    ASSERT_EQ(OKNO().ZFormularz->wybrana(), 3);
    Formularz& f = strona(3);
    // Child 1's row: fields 21 to 30 of page 3.
    for (int i = 0; i < 80 && f.aktPole != 21; ++i) nacisnij(okno, Qt::Key_Tab);
    ASSERT_EQ(f.aktPole, 21);
    ASSERT_EQ(f.Pole(21)->tresc, "19250512345");

    struct Komorka {
      const char* opis;
      int pole;
      const char* wpisane;
      std::function<std::string(const WierszDziecka&)> wZestawie;
    };
    const std::vector<Komorka> komorki{
        {"PESEL", 21, "18240612345", [](const WierszDziecka& d) { return d.pesel; }},
        {"Pierwsze imię", 22, "Ola", [](const WierszDziecka& d) { return d.imie; }},
        {"Nazwisko", 23, "Kowalska", [](const WierszDziecka& d) { return d.nazwisko; }},
        {"Data urodzenia", 24, "01062018", [](const WierszDziecka& d) { return d.dataUrodzenia; }},
        {"Liczba miesięcy", 25, "7", [](const WierszDziecka& d) { return std::to_string(d.IleMiesiecy(1)); }},
    };
    for (const Komorka& k : komorki) {
      SCOPED_TRACE(k.opis);
      ASSERT_EQ(f.aktPole, k.pole);
      nacisnij(okno, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(celKlawisza(okno), k.wpisane);
      QApplication::processEvents();
      EXPECT_EQ(f.Pole(k.pole)->tresc, k.wpisane);
      EXPECT_EQ(kreatorow, 0);
      nacisnij(okno, Qt::Key_Return);
      EXPECT_EQ(kreatorow, 0);
      EXPECT_EQ(f.aktPole, k.pole + 1);
      ASSERT_EQ(z.aDzieci.size(), 1u);
      EXPECT_EQ(k.wZestawie(z.aDzieci[0]), k.wpisane);
      // The months are shown in their two cells (" 7").
      const std::string pokazane(Obetnij(f.Pole(k.pole)->trescwidoczna()));
      EXPECT_EQ(pokazane, k.wpisane);
    }
    // A month typed over a month that fills both cells replaces it: "6" over "12" is 6 months,
    // not "62" cut back to 12.
    for (const char* wpisane : {"12", "6", "7"}) {
      SCOPED_TRACE(wpisane);
      nacisnij(okno, Qt::Key_Tab, Qt::ShiftModifier);
      ASSERT_EQ(f.aktPole, 25);
      QTest::keyClicks(celKlawisza(okno), wpisane);
      nacisnij(okno, Qt::Key_Return);
      EXPECT_EQ(std::string(Obetnij(f.Pole(25)->tresc)), wpisane);
      EXPECT_EQ(std::to_string(z.aDzieci[0].IleMiesiecy(1)), wpisane);
    }
    // The relief of 7 months is the set's: typing leaves it, Space opens the wizard.
    nacisnij(okno, Qt::Key_Tab);
    ASSERT_EQ(f.aktPole, 27);
    const std::string ulga = f.Pole(27)->tresc;
    EXPECT_FALSE(WartoscLiczbowa(ulga).zero()) << ulga;
    QTest::keyClicks(celKlawisza(okno), "5");
    QApplication::processEvents();
    EXPECT_EQ(f.Pole(27)->tresc, ulga);
    EXPECT_EQ(kreatorow, 0);
    nacisnij(okno, Qt::Key_Space);
    EXPECT_EQ(kreatorow, 1);
    // A double click on a cell typed into opens the wizard too.
    QWidget* powierzchnia =
        Stan().formularz.ZFormularz->Wybrana()->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    const CPole& pesel = *f.Pole(21);
    const double gruby = SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
    const QPoint w(int((pesel._pos.x + pesel._size.x / 2) * f.wX / f.pX - f.X + 1),
                   powierzchnia->height() - 1 -
                       int((pesel._pos.y + pesel._size.y / 2) * f.wY / f.pY - f.Y + 1 + gruby));
    QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, w);
    QApplication::processEvents();
    ASSERT_EQ(f.aktPole, 21);
    EXPECT_EQ(kreatorow, 1);
    QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, w);
    QApplication::processEvents();
    EXPECT_EQ(kreatorow, 2);
    straz.stop();

    // The wizard run with the program's surroundings: a new first name on its grid, "Zakończ",
    // and page 3, still in view, shows it with no page turned.
    {
      const std::shared_ptr<Serializator> wspolny(&ser, [](Serializator*) {});
      KreatorDzieci kreator(OtoczenieKreatorowProgramu(wspolny, [] { return static_cast<QWidget*>(nullptr); }));
      ASSERT_EQ(kreator.oKrok().id(), "LiczbaDzieci");
      ASSERT_TRUE(kreator.Dalej());
      ASSERT_NE(kreator.przegladarka(), nullptr);
      EXPECT_EQ(kreator.przegladarka()->tekst(1, 4), "18240612345");
      kreator.przegladarka()->wpisano(1, 2, "Iga");
      ASSERT_TRUE(kreator.Dalej());
      ASSERT_TRUE(kreator.Dalej());
      EXPECT_TRUE(kreator.zamkniety());
    }
    QApplication::processEvents();
    EXPECT_EQ(z.aDzieci.at(0).imie, "Iga");
    EXPECT_EQ(OKNO().ZFormularz->wybrana(), 3);
    EXPECT_EQ(strona(3).Pole(22)->trescwidoczna(), "Iga");
    EXPECT_EQ(strona(3).Pole(21)->trescwidoczna(), "18240612345");
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

}  // namespace qv

namespace qv {
namespace {

// ----- The wizards over a sample set, through their windows ---------------------------------

// The employment amounts of both spouses in the couple's joint PIT-37: revenue, costs,
// advances and the social contributions of the PIT-11 line.
std::vector<std::string> kwotyZatrudnienia(const FormularzDane& pit37) {
  std::vector<std::string> v;
  for (const auto& [p, sub] : {std::pair{52, 1}, {53, 1}, {56, 1}, {126, 3}, {89, 1}, {90, 1}, {93, 1}, {127, 3}})
    v.push_back(pit37.Pole(p, sub));
  return v;
}

// The couple's sample set, copied into the test's folder, and the program's window.
struct ParaZPrzykladu {
  ParaZPrzykladu() { std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/pit37-malzonkowie.pit", plik); }
  ProgramZPetla program;
  const std::string plik = program.katalog / "para.pit";
  Okno okno{QSize(1000, 700)};
  Serializator& ser() { return static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator(); }
  FormularzDane& pit37() { return *ser().zestawienie()->ZnajdzFormularz(1, std::string("PIT37")); }
};

// The couple's employment income was typed into PIT-37 (no slip saved): the PIT-11 wizard
// says so before anything is entered; with an empty list chosen the last page names every
// amount it would empty, and "Anuluj" there keeps every one of them.
TEST(OknoFormularzaProgramu, KreatorPit11NaKwotachBezFormularzyAnulowany) {
  ParaZPrzykladu para;
  ASSERT_TRUE(PokazOknoProgramu(para.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  const std::vector<std::string> przed = kwotyZatrudnienia(para.pit37());
  ASSERT_EQ(std::vector<std::string>(przed.begin(), przed.begin() + 3),
            (std::vector<std::string>{"64800.00", "3000.00", "2750.00"}));
  ASSERT_TRUE(para.ser().zestawienie()->aPit11[1].empty());
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    ASSERT_NO_FATAL_FAILURE(odpowiedz(*k, "Tak"));  // "Podatnika"
    EXPECT_EQ(k->przyciskDalej()->text(), "Dalej >");
    EXPECT_TRUE(maLinie(*k, "    poz. 52: 64 800,00")) << ::testing::PrintToString(linieStrony(*k));
    EXPECT_TRUE(maLinie(*k, "    poz. 56: 2 750,00"));
    ASSERT_NO_FATAL_FAILURE(odpowiedz(*k, "Nie"));  // "Zacznij od pustej listy"
    auto* liczba = k->findChild<QSpinBox*>("PoleObrotowe");
    ASSERT_NE(liczba, nullptr);
    EXPECT_EQ(liczba->value(), 0);
    dalej(*k);
    auto* tabela = k->findChild<QTableWidget*>("Siatka");
    ASSERT_NE(tabela, nullptr);
    EXPECT_EQ(tabela->rowCount(), 0);
    dalej(*k);
    ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
    EXPECT_TRUE(maLinie(*k, "Zmienią się pozycje formularza PIT-37:")) << ::testing::PrintToString(linieStrony(*k));
    EXPECT_TRUE(maLinie(*k, "    poz. 52: 64 800,00 → 0,00"));
    EXPECT_TRUE(maLinie(*k, "    poz. 53: 3 000,00 → 0,00"));
    // An advance as its field shows it, in whole złoty.
    EXPECT_TRUE(maLinie(*k, "    poz. 56: 2 750 → 0"));
    // Nothing is written before "Zakończ".
    EXPECT_EQ(kwotyZatrudnienia(para.pit37()), przed);
    anuluj(*k);
    przeszedl = true;
  });
  para.program.komunikaty->wyczysc();
  Stan().punkty.KreatorPit11();
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(biezacyKreator(), nullptr);
  EXPECT_EQ(kwotyZatrudnienia(para.pit37()), przed);
  EXPECT_TRUE(para.ser().zestawienie()->aPit11[1].empty());
  EXPECT_FALSE(para.ser().saZmiany());
  for (const auto& w : para.program.komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
  ASSERT_TRUE(Stan().Serializator->zamknij());
  Stan().GOkno = nullptr;
}

// The same amounts taken into the first slip: its window shows them, the run changes none of
// the return's figures, and the slip is saved with the set. Run again on the saved slip, the
// wizard asks nothing and replaces the positions with the slips' totals, as before.
TEST(OknoFormularzaProgramu, KreatorPit11PrzejmujeKwotyDoFormularza) {
  ParaZPrzykladu para;
  ASSERT_TRUE(PokazOknoProgramu(para.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  const std::vector<std::string> przed = kwotyZatrudnienia(para.pit37());
  const std::string skladki = przed[3];
  ASSERT_FALSE(skladki.empty());
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    ASSERT_NO_FATAL_FAILURE(odpowiedz(*k, "Tak"));  // "Podatnika"
    auto* przenies = k->findChild<QRadioButton*>("Tak");
    ASSERT_NE(przenies, nullptr);
    EXPECT_EQ(przenies->text().toStdString(), "&Przenieś kwoty do formularza");
    // Proposed: keeping the amounts.
    EXPECT_TRUE(przenies->isChecked());
    dalej(*k);
    auto* liczba = k->findChild<QSpinBox*>("PoleObrotowe");
    ASSERT_NE(liczba, nullptr);
    EXPECT_EQ(liczba->value(), 1);
    dalej(*k);
    auto* tabela = k->findChild<QTableWidget*>("Siatka");
    ASSERT_NE(tabela, nullptr);
    ASSERT_EQ(tabela->rowCount(), 1);
    EXPECT_EQ(tabela->item(0, 1)->text().toStdString(), "Kwoty przeniesione z PIT-37");
    bool pokazane = false;
    QTimer::singleShot(0, [&] {
      auto* w = dynamic_cast<OknoEdycjiQt*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      const auto pole = [&](const char* id) {
        auto* l = w->findChild<QLineEdit*>(id);
        return l ? l->text().toStdString() : std::string("(brak)");
      };
      EXPECT_EQ(pole("1.1.1"), "64 800,00");
      EXPECT_EQ(pole("1.1.2"), "3 000,00");
      EXPECT_EQ(pole("1.1.3"), "61 800,00");
      EXPECT_EQ(pole("1.1.5"), "2 750,00");
      // The stored amount, written with the comma every amount a person reads has.
      std::string zPrzecinkiem = skladki;
      std::replace(zPrzecinkiem.begin(), zPrzecinkiem.end(), '.', ',');
      EXPECT_EQ(UsunZnak(pole("2.1.1"), ' '), zPrzecinkiem);
      pokazane = true;
      w->reject();
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(tabela->cellWidget(0, 3)), Qt::LeftButton);
    EXPECT_TRUE(pokazane);
    dalej(*k);
    ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
    // The set gains the slip, and nothing of the return moves.
    const std::vector<std::string> ostatnia = linieStrony(*k);
    EXPECT_EQ(std::vector<std::string>(ostatnia.begin() + 1, ostatnia.end()),
              (std::vector<std::string>{"Po naciśnięciu przycisku „Zakończ” dane z formularzy PIT-11, PIT-40A/11A "
                                        "zostaną wpisane do zestawienia formularzy.",
                                        "Zapisany zostanie formularz PIT-11 nr 1 podatnika (Piotr Wójcik): "
                                        "Kwoty przeniesione z PIT-37."}));
    dalej(*k);  // "Zakończ"
    przeszedl = true;
  });
  para.program.komunikaty->wyczysc();
  Stan().punkty.KreatorPit11();
  ASSERT_TRUE(przeszedl);
  ASSERT_EQ(para.program.komunikaty->wpisy().size(), 1u);
  EXPECT_EQ(para.program.komunikaty->wpisy()[0].tekst, "Pomyślnie wpisano dane do zestawienia formularzy.");
  EXPECT_EQ(kwotyZatrudnienia(para.pit37()), przed);

  // Saved and read back: the slip with its amounts, the return's figures as they were.
  Stan().punkty.ZakonczenieFormularza();
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  EXPECT_EQ(kwotyZatrudnienia(para.pit37()), przed);
  ASSERT_EQ(para.ser().zestawienie()->aPit11[1].size(), 1u);
  const Wartosc* przychod = Komorka(para.ser().zestawienie()->aPit11[1][0].aDane3, 1, 1, 1);
  ASSERT_NE(przychod, nullptr);
  ASSERT_TRUE(przychod->jestLiczba());
  EXPECT_EQ(przychod->liczba(), Liczba(64800));
  EXPECT_TRUE(para.ser().zestawienie()->aPit11[2].empty());

  // With the slip saved: straight to the count, and the slip's new revenue replaces 52.
  przeszedl = false;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    ASSERT_NO_FATAL_FAILURE(odpowiedz(*k, "Tak"));  // "Podatnika"
    auto* liczba = k->findChild<QSpinBox*>("PoleObrotowe");
    ASSERT_NE(liczba, nullptr) << "the amounts are not asked about again";
    EXPECT_EQ(liczba->value(), 1);
    dalej(*k);
    auto* tabela = k->findChild<QTableWidget*>("Siatka");
    ASSERT_NE(tabela, nullptr);
    WpiszWOknieEdycji(qobject_cast<QPushButton*>(tabela->cellWidget(0, 3)), "1.1.1", "70000");
    dalej(*k);
    ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
    EXPECT_TRUE(maLinie(*k, "    poz. 52: 64 800,00 → 70 000,00")) << ::testing::PrintToString(linieStrony(*k));
    dalej(*k);
    przeszedl = true;
  });
  Stan().punkty.KreatorPit11();
  ASSERT_TRUE(przeszedl);
  std::vector<std::string> po = przed;
  po[0] = "70000.00";
  EXPECT_EQ(kwotyZatrudnienia(para.pit37()), po);
  ASSERT_TRUE(Stan().Serializator->zamknij());
  Stan().GOkno = nullptr;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// What a wizard's page shows: its lines, the texts of its fields and grid cells, the numbers,
// choices and answers.
std::vector<std::string> stanStrony(OknoKreatora& k) {
  std::vector<std::string> s = linieStrony(k);
  for (QLineEdit* l : k.findChildren<QLineEdit*>())
    if (l->isVisible()) s.push_back(l->objectName().toStdString() + "=" + l->text().toStdString());
  for (QTableWidget* t : k.findChildren<QTableWidget*>())
    for (int w = 0; w < t->rowCount(); ++w)
      for (int c = 0; c < t->columnCount(); ++c)
        if (QTableWidgetItem* it = t->item(w, c)) s.push_back(it->text().toStdString());
  for (QSpinBox* p : k.findChildren<QSpinBox*>()) s.push_back(std::to_string(p->value()));
  for (QComboBox* c : k.findChildren<QComboBox*>())
    if (c->isVisible()) s.push_back(c->currentText().toStdString());
  for (QRadioButton* r : k.findChildren<QRadioButton*>())
    s.push_back(r->text().toStdString() + (r->isChecked() ? " x" : ""));
  return s;
}

void wpiszWSiatce(OknoKreatora& k, int kolumna, const char* tekst) {
  auto* t = k.findChild<QTableWidget*>("Siatka");
  ASSERT_NE(t, nullptr);
  ASSERT_GT(t->rowCount(), 0);
  ASSERT_NE(t->item(0, kolumna), nullptr);
  t->item(0, kolumna)->setText(QString::fromUtf8(tekst));
}

// A slip's amount the form's field would refuse is refused in the wizard's window as well, with
// the text, the reason and what the field holds: "-12 345" as the revenue of the slip taken from
// the couple's PIT-37 leaves its 64 800,00, the run changes nothing, and the saved slip and
// return hold 64 800,00. Both persons' PESEL cell of the children wizard takes a longer number
// whole or not at all: twelve digits are refused, said, and the child keeps its PESEL; its
// deductions window refuses "-556,02" as the taxpayer's actual limit in the same words.
TEST(OknoFormularzaProgramu, PoleKreatoraOdrzucaJakPoleFormularza) {
  ParaZPrzykladu para;
  ASSERT_TRUE(PokazOknoProgramu(para.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  const std::vector<std::string> przed = kwotyZatrudnienia(para.pit37());
  ASSERT_EQ(przed[0], "64800.00");
  bool przeszedl = false;
  std::string wPolu;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    ASSERT_NO_FATAL_FAILURE(odpowiedz(*k, "Tak"));  // "Podatnika"
    dalej(*k);                                       // the amounts taken into a slip
    dalej(*k);                                       // one slip
    auto* tabela = k->findChild<QTableWidget*>("Siatka");
    ASSERT_NE(tabela, nullptr);
    ASSERT_EQ(tabela->rowCount(), 1);
    wPolu = WpiszWOknieEdycji(qobject_cast<QPushButton*>(tabela->cellWidget(0, 3)), "1.1.1", "-12 345").value_or(wPolu);
    dalej(*k);
    ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
    // Nothing of the return moves.
    EXPECT_FALSE(maLinie(*k, "Zmienią się pozycje formularza PIT-37:")) << ::testing::PrintToString(linieStrony(*k));
    dalej(*k);
    przeszedl = true;
  });
  para.program.komunikaty->wyczysc();
  Stan().punkty.KreatorPit11();
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(wPolu, "64 800,00");
  std::vector<std::string> komunikaty;
  for (const auto& w : para.program.komunikaty->wpisy()) komunikaty.push_back(w.tekst);
  EXPECT_EQ(komunikaty, (std::vector<std::string>{
                            "Wartość nieprawidłowa.\r\n\r\nWpisany tekst \u201e-12 345\u201d nie mieści się w polu: "
                            "kwota nie może być ujemna; nie przyjęto go, w polu zostało \u201e64 800,00\u201d.",
                            "Pomyślnie wpisano dane do zestawienia formularzy."}));
  EXPECT_EQ(kwotyZatrudnienia(para.pit37()), przed);

  // The children wizard: twelve digits into the first child's PESEL.
  const std::string pesel = para.ser().zestawienie()->aDzieci.at(0).pesel;
  ASSERT_EQ(pesel.size(), 11u);
  const std::optional<Liczba> limitPrzed = para.ser().zestawienie()->aDzieci.at(0).limitOsoby[1].faktyczny;
  std::string wKomorce, wLimicie = "(brak)";
  przeszedl = false;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    for (int i = 0; i < 10 && !k->findChild<QTableWidget*>("Siatka"); ++i) dalej(*k);
    auto* t = k->findChild<QTableWidget*>("Siatka");
    ASSERT_NE(t, nullptr);
    wpiszWSiatce(*k, 3, (pesel + "7").c_str());
    wKomorce = t->item(0, 3)->text().toStdString();
    // The child's deductions window: "-556,02" as the taxpayer's actual limit.
    wLimicie = WpiszWOknieEdycji(qobject_cast<QPushButton*>(t->cellWidget(0, 6)), "P1.2", "-556,02").value_or(wLimicie);
    dalej(*k);
    ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
    dalej(*k);
    przeszedl = true;
  });
  para.program.komunikaty->wyczysc();
  Stan().punkty.KreatorDzieci();
  ASSERT_TRUE(przeszedl);
  EXPECT_EQ(wKomorce, pesel);
  ASSERT_FALSE(para.program.komunikaty->wpisy().empty());
  EXPECT_EQ(para.program.komunikaty->wpisy()[0].tekst,
            "Tekst \u201e" + pesel + "7\u201d (wiersz 1, PESEL) ma 12 znaków, a mieści się tu najwyżej 11; nie wpisano "
            "go, w polu zostało \u201e" + pesel + "\u201d.");
  EXPECT_EQ(para.ser().zestawienie()->aDzieci.at(0).pesel, pesel);
  ASSERT_GE(para.program.komunikaty->wpisy().size(), 2u);
  EXPECT_EQ(para.program.komunikaty->wpisy()[1].tekst,
            "Wartość nieprawidłowa.\r\n\r\nWpisany tekst \u201e-556,02\u201d nie mieści się w polu: kwota nie może być "
            "ujemna; nie przyjęto go, " +
                (limitPrzed ? "w polu zostało \u201e" + KwotaDoOdczytu(*limitPrzed) + "\u201d" : std::string("pole zostało puste")) +
                ".");
  EXPECT_EQ(wLimicie, limitPrzed ? KwotaDoOdczytu(*limitPrzed) : std::string());
  EXPECT_EQ(para.ser().zestawienie()->aDzieci.at(0).limitOsoby[1].faktyczny, limitPrzed);

  // Saved and read back: the slip's revenue, the return and the child as they were.
  Stan().punkty.ZakonczenieFormularza();
  ASSERT_TRUE(Stan().Serializator->zapisz());
  ASSERT_TRUE(Stan().Serializator->zamknij());
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  EXPECT_EQ(kwotyZatrudnienia(para.pit37()), przed);
  ASSERT_EQ(para.ser().zestawienie()->aPit11[1].size(), 1u);
  const Wartosc* przychod = Komorka(para.ser().zestawienie()->aPit11[1][0].aDane3, 1, 1, 1);
  ASSERT_NE(przychod, nullptr);
  EXPECT_EQ(przychod->liczba(), Liczba(64800));
  EXPECT_EQ(para.ser().zestawienie()->aDzieci.at(0).pesel, pesel);
  EXPECT_EQ(para.ser().zestawienie()->aDzieci.at(0).limitOsoby[1].faktyczny, limitPrzed);
  ASSERT_TRUE(Stan().Serializator->zamknij());
  Stan().GOkno = nullptr;
}

// Every wizard can go back from its last page: there "< Wstecz" is enabled and shows the page
// before as the user left it, what was typed there included; from there the last page is
// reached again, and "Anuluj" leaves the set as it was.
TEST(OknoFormularzaProgramu, KreatoryWracajaZOstatniejStrony) {
  struct Przypadek {
    const char* nazwa;
    std::function<void()> uruchom;
    // Something typed on the page before the last.
    std::function<void(OknoKreatora&)> zmien;
  };
  const Przypadek przypadki[] = {
      {"dane osobowe", [] { Stan().punkty.KreatorDO(); },
       [](OknoKreatora& k) {
         QLineEdit* imie = nullptr;
         for (QLineEdit* l : k.findChildren<QLineEdit*>("Imię"))
           if (l->isVisible()) imie = l;
         ASSERT_NE(imie, nullptr);
         imie->selectAll();
         QTest::keyClicks(imie, "Ewa");
         emit imie->editingFinished();
       }},
      {"PIT-11", [] { Stan().punkty.KreatorPit11(); }, [](OknoKreatora& k) { wpiszWSiatce(k, 1, "Od pracodawcy"); }},
      {"dzieci", [] { Stan().punkty.KreatorDzieci(); }, [](OknoKreatora& k) { wpiszWSiatce(k, 1, "Helena"); }},
      {"organizacja pożytku publicznego", [] { Stan().punkty.KreatorOPP(); },
       [](OknoKreatora& k) {
         auto* cel = k.findChild<QLineEdit*>("Cel szczegółowy");
         ASSERT_NE(cel, nullptr);
         cel->setFocus();
         QTest::keyClicks(cel, "schronisko");
         emit cel->editingFinished();
       }},
      {"dołączanie formularza", [] { Stan().punkty.DolaczFormularz(); },
       [](OknoKreatora& k) {
         auto* lista = k.findChild<QComboBox*>("PoleZwijane");
         ASSERT_NE(lista, nullptr);
         ASSERT_GT(lista->count(), 1);
         lista->setCurrentIndex(1);
       }},
  };
  ParaZPrzykladu para;
  ASSERT_TRUE(PokazOknoProgramu(para.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    bool przeszedl = false;
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      std::vector<std::string> przedOstatnia;
      for (int i = 0; i < 10 && k->przyciskDalej()->text() != "Zakończ"; ++i) {
        // A question without an answer proposed: the first answer.
        auto* tak = k->findChild<QRadioButton*>("Tak");
        auto* nie = k->findChild<QRadioButton*>("Nie");
        if (tak && !tak->isChecked() && !(nie && nie->isChecked())) tak->click();
        przedOstatnia = stanStrony(*k);
        dalej(*k);
      }
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      const std::vector<std::string> ostatnia = linieStrony(*k);
      ASSERT_TRUE(k->przyciskWstecz()->isEnabled());
      QTest::mouseClick(k->przyciskWstecz(), Qt::LeftButton);
      EXPECT_EQ(k->przyciskDalej()->text(), "Dalej >");
      EXPECT_EQ(stanStrony(*k), przedOstatnia);
      // Changed there, to the last page and back again: the change is still there.
      ASSERT_NO_FATAL_FAILURE(p.zmien(*k));
      const std::vector<std::string> zmieniona = stanStrony(*k);
      EXPECT_NE(zmieniona, przedOstatnia);
      dalej(*k);
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      ASSERT_TRUE(k->przyciskWstecz()->isEnabled());
      QTest::mouseClick(k->przyciskWstecz(), Qt::LeftButton);
      EXPECT_EQ(stanStrony(*k), zmieniona);
      dalej(*k);
      EXPECT_EQ(k->przyciskDalej()->text(), "Zakończ");
      anuluj(*k);
      przeszedl = true;
    });
    para.program.komunikaty->wyczysc();
    p.uruchom();
    EXPECT_TRUE(przeszedl);
    EXPECT_EQ(biezacyKreator(), nullptr);
    EXPECT_FALSE(para.ser().saZmiany());
    for (const auto& w : para.program.komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
  }
  ASSERT_TRUE(Stan().Serializator->zamknij());
  Stan().GOkno = nullptr;
}

// A child's name pasted with a tab into the children wizard's grid, in the program's window: the
// cell shows it without the tab, the last page names what was removed and what was taken, and
// the set saved and opened again holds the name as taken, with nothing to tell.
TEST(OknoFormularzaProgramu, KreatorDzieciNazywaUsunieteZnaki) {
  ParaZPrzykladu para;
  ASSERT_TRUE(PokazOknoProgramu(para.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  std::vector<std::string> ostatnia;
  bool przeszedl = false;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    for (int i = 0; i < 10 && !k->findChild<QTableWidget*>("Siatka"); ++i) dalej(*k);
    auto* t = k->findChild<QTableWidget*>("Siatka");
    ASSERT_NE(t, nullptr);
    wpiszWSiatce(*k, 1, "Zo\tfia");
    EXPECT_EQ(t->item(0, 1)->text().toStdString(), "Zofia");
    dalej(*k);
    ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
    ostatnia = linieStrony(*k);
    dalej(*k);
    przeszedl = true;
  });
  para.program.komunikaty->wyczysc();
  Stan().punkty.KreatorDzieci();
  ASSERT_TRUE(przeszedl);
  EXPECT_TRUE(std::find(ostatnia.begin(), ostatnia.end(),
                        "wiersz 1, Imię: \u201eZo\u2409fia\u201d wklejono ze znakami sterującymi (U+0009); usunięto je, "
                        "przyjęto \u201eZofia\u201d") != ostatnia.end())
      << ::testing::PrintToString(ostatnia);
  ASSERT_EQ(para.ser().zestawienie()->aDzieci.size(), 1u);
  EXPECT_EQ(para.ser().zestawienie()->aDzieci[0].imie, "Zofia");
  ASSERT_TRUE(para.ser().Zapisz(std::nullopt, true));
  ASSERT_TRUE(Stan().Serializator->zamknij());
  para.program.komunikaty->wyczysc();
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  EXPECT_EQ(para.ser().zestawienie()->aDzieci[0].imie, "Zofia");
  for (const auto& w : para.program.komunikaty->wpisy()) ADD_FAILURE() << w.tekst;
  ASSERT_TRUE(Stan().Serializator->zamknij());
  Stan().GOkno = nullptr;
}

// The children wizard on the couple's sample (Zofia, all year both parents'): a second child
// added, and then the children removed. The last page names each value of the joint PIT-37 and
// its PIT/O that "Zakończ" changes, before and after, and the saved file holds what it named.
TEST(OknoFormularzaProgramu, KreatorDzieciNazywaZmienionePozycje) {
  struct Przypadek {
    int dzieci;
    std::vector<int> pozycje;  // PIT-37's, whose values the page must name as saved
  };
  ParaZPrzykladu para;
  ASSERT_TRUE(PokazOknoProgramu(para.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  for (const Przypadek& c : {Przypadek{2, {137, 138, 141, 143}}, Przypadek{0, {137, 138, 141, 143}}}) {
    SCOPED_TRACE(c.dzieci);
    const std::map<int, Liczba> przed = [&] {
      std::map<int, Liczba> m;
      for (int p : c.pozycje) m[p] = para.pit37().W(p);
      return m;
    }();
    std::vector<std::string> ostatnia;
    bool przeszedl = false;
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      for (int i = 0; i < 10 && !k->findChild<QSpinBox*>("PoleObrotowe"); ++i) dalej(*k);
      auto* liczba = k->findChild<QSpinBox*>("PoleObrotowe");
      ASSERT_NE(liczba, nullptr);
      liczba->setValue(c.dzieci);
      dalej(*k);
      if (c.dzieci == 2) {
        auto* t = k->findChild<QTableWidget*>("Siatka");
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->rowCount(), 2);
        for (auto [kolumna, tekst] : {std::pair{1, "Jan"}, {2, "Wójcik"}, {3, "21250512345"}}) {
          ASSERT_NE(t->item(1, kolumna), nullptr);
          t->item(1, kolumna)->setText(QString::fromUtf8(tekst));
        }
      }
      dalej(*k);
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      ostatnia = linieStrony(*k);
      dalej(*k);
      przeszedl = true;
    });
    Stan().punkty.KreatorDzieci();
    ASSERT_TRUE(przeszedl);
    EXPECT_EQ(para.ser().zestawienie()->aDzieci.size(), static_cast<std::size_t>(c.dzieci));
    ASSERT_TRUE(para.ser().Zapisz(std::nullopt, true));
    ASSERT_TRUE(Stan().Serializator->zamknij());
    ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
    // Each followed value of the saved return is the one the page named, and each one that
    // changed was named.
    for (int p : c.pozycje) {
      const std::optional<Liczba> nazwana = WartoscNaStronie(ostatnia, "Zmienią się pozycje formularza PIT-37:", p);
      EXPECT_EQ(para.pit37().W(p), nazwana.value_or(przed.at(p))) << "poz. " << p << ::testing::PrintToString(ostatnia);
      if (para.pit37().W(p) != przed.at(p)) {
        EXPECT_TRUE(nazwana) << "poz. " << p << ::testing::PrintToString(ostatnia);
      }
    }
    if (c.dzieci == 0) {
      EXPECT_TRUE(std::find(ostatnia.begin(), ostatnia.end(),
                            "Po naciśnięciu przycisku „Zakończ” dane dzieci zostaną usunięte z zestawienia.") != ostatnia.end());
      EXPECT_TRUE(para.pit37().W(143).zero() || para.pit37().W(143) != przed.at(143));
    }
  }
  ASSERT_TRUE(Stan().Serializator->zamknij());
  Stan().GOkno = nullptr;
}

// The couple's sample after the personal-data, PIT-11 and children wizards, each run to
// "Zakończ": in the office wizard "krowo" is typed, the search left to end by itself (the user
// waited), then Escape; "Dalej" offers the office found, KRAKÓW-KROWODRZA, not the list's first
// (BOLESŁAWIEC), and "Zakończ" writes it for both.
TEST(OknoFormularzaProgramu, EscapeWUrzedziePoInnychKreatorachZostawiaZnaleziony) {
  ParaZPrzykladu para;
  ASSERT_TRUE(PokazOknoProgramu(para.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  for (const auto& [nazwa, uruchom] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"dane osobowe", [] { Stan().punkty.KreatorDO(); }},
           {"PIT-11", [] { Stan().punkty.KreatorPit11(); }},
           {"dzieci", [] { Stan().punkty.KreatorDzieci(); }}}) {
    SCOPED_TRACE(nazwa);
    bool zakonczony = false;
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      for (int i = 0; i < 10 && k->przyciskDalej()->text() != "Zakończ"; ++i) {
        auto* tak = k->findChild<QRadioButton*>("Tak");
        auto* nie = k->findChild<QRadioButton*>("Nie");
        if (tak && !tak->isChecked() && !(nie && nie->isChecked())) tak->click();
        dalej(*k);
      }
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      dalej(*k);
      zakonczony = true;
    });
    uruchom();
    ASSERT_TRUE(zakonczony);
  }
  const std::string krowodrza = "URZĄD SKARBOWY KRAKÓW-KROWODRZA";
  std::vector<std::string> ostatnia;
  QTimer::singleShot(0, [&] {
    ZamknijOkna zamknij;
    OknoKreatora* k = biezacyKreator();
    ASSERT_NE(k, nullptr);
    auto* lista = k->findChild<QTableView*>();
    ASSERT_NE(lista, nullptr);
    lista->setFocus();
    QTest::keyClicks(lista, "krowo");
    ASSERT_EQ(lista->currentIndex().data().toString().toStdString(), krowodrza);
    QTimer* czas = nullptr;
    for (QTimer* t : k->findChildren<QTimer*>())
      if (t->isActive() && t->isSingleShot() && t->interval() == PrzegladarkaQt::kCzasWyszukiwaniaMs) czas = t;
    ASSERT_NE(czas, nullptr);
    czas->start(0);
    QTRY_VERIFY(lista->model()->rowCount() > 1);
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_EQ(lista->currentIndex().data().toString().toStdString(), krowodrza);
    dalej(*k);
    ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
    ostatnia = linieStrony(*k);
    dalej(*k);
  });
  Stan().punkty.KreatorUS();
  const auto nazwany = std::find_if(ostatnia.begin(), ostatnia.end(), [&](const std::string& l) {
    return l.find("\u2192 " + krowodrza) != std::string::npos;
  });
  EXPECT_NE(nazwany, ostatnia.end()) << ::testing::PrintToString(ostatnia);
  for (const std::string& l : ostatnia) EXPECT_EQ(l.find("BOLESŁAWCU"), std::string::npos) << l;
  FormularzZestawienie& z = *para.ser().zestawienie();
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), krowodrza);
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::UrzadSkarbowy), krowodrza);
  Stan().Serializator->zamknij();
  Stan().GOkno = nullptr;
}

// The personal-data and PIT-11 wizards keep one size from their first page to their last, so
// that "Dalej" stays under the pointer; "Wstecz" finds it the same.
TEST(OknoFormularzaProgramu, KreatoryJednegoRozmiaru) {
  const std::pair<const char*, std::function<void()>> kreatory[] = {
      {"dane osobowe", [] { Stan().punkty.KreatorDO(); }},
      {"PIT-11", [] { Stan().punkty.KreatorPit11(); }},
  };
  ParaZPrzykladu para;
  ASSERT_TRUE(PokazOknoProgramu(para.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  for (const auto& [nazwa, uruchom] : kreatory) {
    SCOPED_TRACE(nazwa);
    bool przeszedl = false;
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      const QSize rozmiar = k->size();
      const QPoint dalejGdzie = k->przyciskDalej()->mapTo(k, QPoint(0, 0));
      int stron = 1;
      for (; stron < 10 && k->przyciskDalej()->text() != "Zakończ"; ++stron) {
        auto* tak = k->findChild<QRadioButton*>("Tak");
        auto* nie = k->findChild<QRadioButton*>("Nie");
        if (tak && !tak->isChecked() && !(nie && nie->isChecked())) tak->click();
        dalej(*k);
        QApplication::processEvents();
        EXPECT_EQ(k->size(), rozmiar) << "page " << stron + 1;
        EXPECT_EQ(k->przyciskDalej()->mapTo(k, QPoint(0, 0)), dalejGdzie) << "page " << stron + 1;
      }
      EXPECT_GE(stron, 3);
      anuluj(*k);
      przeszedl = true;
    });
    uruchom();
    EXPECT_TRUE(przeszedl);
  }
  ASSERT_TRUE(Stan().Serializator->zamknij());
  Stan().GOkno = nullptr;
}

// The office and 1.5 % wizards from the ribbon over the couple's sample, whose set holds an
// office and (here) an organisation with a purpose and an amount typed: each opens on what
// the set holds, its last page says nothing changes, and "Zakończ" leaves every value as it
// was.
TEST(OknoFormularzaProgramu, KreatoryUrzeduIOppZaczynajaOdZestawu) {
  ParaZPrzykladu para;
  ASSERT_TRUE(PokazOknoProgramu(para.okno));
  ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
  FormularzZestawienie& z = *para.ser().zestawienie();
  FormularzDane& pit37 = para.pit37();
  pit37.T(151, "0000000004");
  pit37.T(153, "schronisko");
  pit37.TSub(152, 2, "30.00");
  // As typed: the page on screen shows what the data hold (a step takes the page into the set).
  UaktualnijFormularz(pit37);
  const std::string urzad = z.DaneOsobowe(1, DanaOsoby::UrzadSkarbowy);
  ASSERT_EQ(urzad, "URZĄD SKARBOWY WROCŁAW-FABRYCZNA");
  const Liczba kwota = pit37.W(152);
  ASSERT_EQ(kwota, Liczba::z("30.00"));
  struct Przypadek {
    const char* nazwa;
    std::function<void()> uruchom;
    QString naLiscie;  // the row the list opens on
    std::string bezZmian;
  };
  const Przypadek przypadki[] = {
      {"urząd", [] { Stan().punkty.KreatorUS(); }, QString::fromStdString(urzad),
       "Urząd Skarbowy w zestawieniu formularzy nie zmieni się."},
      {"organizacja", [] { Stan().punkty.KreatorOPP(); }, QStringLiteral("TOWARZYSTWO PRZYKŁADOWE PRZYJACIÓŁ ŁODZI"),
       "Żadna pozycja formularza podatkowego nie zmieni wartości."},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    bool przeszedl = false;
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      // The couple's 1.5 % goes to one return of theirs: past the choice of forms, if any.
      if (k->findChild<QComboBox*>("PoleZwijane")) dalej(*k);
      auto* lista = k->findChild<QTableView*>();
      ASSERT_NE(lista, nullptr);
      EXPECT_EQ(lista->currentIndex().data().toString(), c.naLiscie);
      if (c.nazwa == std::string("organizacja")) {
        auto* cel = k->findChild<QLineEdit*>("Cel szczegółowy");
        ASSERT_NE(cel, nullptr);
        EXPECT_EQ(cel->text(), "schronisko");
      }
      dalej(*k);
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      EXPECT_TRUE(maLinie(*k, c.bezZmian)) << ::testing::PrintToString(linieStrony(*k));
      dalej(*k);
      przeszedl = true;
    });
    c.uruchom();
    EXPECT_TRUE(przeszedl);
    EXPECT_EQ(biezacyKreator(), nullptr);
  }
  EXPECT_EQ(z.DaneOsobowe(1, DanaOsoby::UrzadSkarbowy), urzad);
  EXPECT_EQ(z.DaneOsobowe(2, DanaOsoby::UrzadSkarbowy), urzad);
  EXPECT_EQ(pit37.Pole(151), "0000000004");
  EXPECT_EQ(pit37.Pole(153), "schronisko");
  EXPECT_EQ(pit37.W(152), kwota);
  ASSERT_TRUE(Stan().Serializator->zamknij());
  Stan().GOkno = nullptr;
}

// The title's unsaved mark and the closing's question agree after a wizard: passed through to
// "Zakończ", a wizard that leaves the couple's set as it was marks nothing, and closing asks
// nothing; one that writes into it (another tax office; the PIT-11 wizard answered "Tak", which
// takes the amounts typed on PIT-37 onto slips) marks it, and closing asks.
TEST(OknoFormularzaProgramu, ZnacznikZmianPoKreatorzeJakPytanieZamkniecia) {
  const std::string krowodrza = "URZĄD SKARBOWY KRAKÓW-KROWODRZA";
  struct Przypadek {
    const char* nazwa;
    std::function<void()> uruchom;
    bool innyUrzad;  // Kraków-Krowodrza searched for on the office's list
    bool zmienia;
  };
  const Przypadek przypadki[] = {
      {"dzieci", [] { Stan().punkty.KreatorDzieci(); }, false, false},
      {"urząd", [] { Stan().punkty.KreatorUS(); }, false, false},
      {"inny urząd", [] { Stan().punkty.KreatorUS(); }, true, true},
      {"PIT-11", [] { Stan().punkty.KreatorPit11(); }, false, true},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    ParaZPrzykladu para;
    ASSERT_TRUE(PokazOknoProgramu(para.okno));
    ASSERT_TRUE(Stan().Serializator->otworz(para.plik));
    ASSERT_FALSE(para.okno.isWindowModified());
    ASSERT_FALSE(para.ser().saZmiany());
    bool przeszedl = false;
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      for (int i = 0; i < 8 && k->przyciskDalej()->text() != "Zakończ"; ++i) {
        if (auto* lista = k->findChild<QTableView*>(); c.innyUrzad && lista) {
          lista->setFocus();
          QTest::keyClicks(lista, "krowo");
          ASSERT_EQ(lista->currentIndex().data().toString().toStdString(), krowodrza);
        }
        auto* tak = k->findChild<QRadioButton*>("Tak");
        auto* nie = k->findChild<QRadioButton*>("Nie");
        if (tak && !tak->isChecked() && !(nie && nie->isChecked())) tak->click();
        dalej(*k);
      }
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      dalej(*k);
      przeszedl = true;
    });
    c.uruchom();
    ASSERT_TRUE(przeszedl);
    EXPECT_EQ(biezacyKreator(), nullptr);
    EXPECT_EQ(para.ser().zestawienie()->DaneOsobowe(1, DanaOsoby::UrzadSkarbowy) == krowodrza, c.innyUrzad);
    // The mark the title shows, and the test closing asks by.
    EXPECT_EQ(para.okno.isWindowModified(), c.zmienia);
    EXPECT_EQ(para.ser().saZmiany(), c.zmienia);
    Stan().Serializator->zamknij();
    Stan().GOkno = nullptr;
  }
}

// Spouses filing separately, each with the return `kod` (its income row `przychod`) and its
// PIT/O, `jegoDzieci` + 1 children all year, the first `jegoDzieci` his, the last hers;
// `skladki`: the row of the contributions capping the refund, where each person's return names
// 1 000 for each of them (0: none named). Saved computed to `plik`, as the program saves a set.
void ZapiszMalzonkowZDziecmi(const std::string& plik, const std::string& kod, int przychod, const char* jego,
                             const char* jej, int skladki = 0, std::size_t jegoDzieci = 2) {
  ZapisanyZestaw(
      plik, "Nowak",
      [&](FormularzZestawienie& z) {
        z.UstawSklada(3);
        z.nOpcjaWspolnegoRozliczania = Liczba(1);
        if (kod == "PIT37") {
          z.lPit37[1] = z.lPit37[2] = true;
          z.nPit37PitO[1] = z.nPit37PitO[2] = 1;
        } else {
          z.lPit36[1] = z.lPit36[2] = true;
          z.nPit36PitO[1] = z.nPit36PitO[2] = 1;
        }
      },
      [&](FormularzZestawienie& z) {
        z.UstalLiczbeDzieci(static_cast<int>(jegoDzieci) + 1);
        for (std::size_t d = 0; d <= jegoDzieci; ++d)
          for (std::size_t m = 0; m < 12; ++m) {
            z.aDzieci[d].miesiace[1][m] = d < jegoDzieci;
            z.aDzieci[d].miesiace[2][m] = d == jegoDzieci;
          }
        z.ZnajdzFormularz(1, kod)->T(przychod, jego);
        z.ZnajdzFormularz(2, kod)->T(przychod, jej);
        if (skladki)
          for (int osoba : {1, 2})
            for (int n : {skladki, skladki + 1}) z.ZnajdzFormularz(osoba, kod)->T(n, "1000.00");
        z.ObliczWszystko();
      });
}

// Her PIT/O (of her return `kod`) opened in the window, and 12 typed into the months for her of
// the child after the set's `nowe` children: a new child, raised all year by both as a new row
// of the set's children is.
void MiesiaceNowegoDzieckaWJejPitO(Okno& okno, FormularzZestawienie& z, const std::string& kod,
                                   std::size_t nowe = 3) {
  FormularzDane* jejPitO = z.ZnajdzFormularz(2, std::string("PITO"), 1, kod);
  ASSERT_NE(jejPitO, nullptr);
  for (QTreeWidgetItem* e : okno.menuFormularzy()->findItems("Pit/O", Qt::MatchExactly | Qt::MatchRecursive)) {
    okno.menuFormularzy()->setCurrentItem(e);
    QApplication::processEvents();
    if (STAN().oAktywnyFormularzDane() == jejPitO) break;
  }
  ASSERT_EQ(STAN().oAktywnyFormularzDane(), jejPitO);
  const FormularzDanePole& miesiace = *jejPitO->Wpis(kPierwszeDziecko + static_cast<int>(nowe), 5);
  for (int i = 0; i < 8 && OKNO().ZFormularz->wybrana() != miesiace.nStrona; ++i) nacisnij(okno, Qt::Key_PageDown);
  ASSERT_EQ(OKNO().ZFormularz->wybrana(), miesiace.nStrona);
  Formularz& f = strona(miesiace.nStrona);
  for (int i = 0; i < 120 && f.aktPole != miesiace.nPole; ++i) nacisnij(okno, Qt::Key_Tab);
  ASSERT_EQ(f.aktPole, miesiace.nPole);
  QTest::keyClicks(celKlawisza(okno), "12");
  nacisnij(okno, Qt::Key_Return);
  ASSERT_EQ(z.aDzieci.size(), nowe + 1);
  EXPECT_EQ(z.aDzieci[nowe].IleMiesiecy(1), 12);
  EXPECT_EQ(z.aDzieci[nowe].IleMiesiecy(2), 12);
}

// Her edit of her own return moves his figures through the couple's split of the relief and
// their shared cap, and the window names each figure that moved when she makes it, with both
// figures; an edit that moves none says nothing. Over PIT-37 and PIT-36, the returns that carry
// the child relief (PIT-36L and PIT-28 take none). Spouses filing separately, her income
// 29 000 (tax 0), the couple's contributions 1 000 + 1 000 named on both returns; three
// children all year, the first two his (1 112.04 each), the third hers (2 000.04). On her
// PIT/O she types 12 months into the fourth child's row: a new child, raised all year by both
// as a new row of the set's children is (2 700.00 for the fourth child). The tax by the scale
// is income x 12 % - 3 600; the couple's income stays under the 112 000 of the one-child limit.
// - His 30 000 (tax 0): the fourth child is shared half and half, 1 350.00 each; not deducted
//   2 224.08 + 2 000.04 before, his refund 2 000 x 2 224.08 / 4 224.12 = 1 053.04, hers
//   946.96; after, 3 574.08 and 3 350.04: his 2 000 x 3 574.08 / 6 924.12 = 1 032.36, hers
//   967.64. Only his refund moves.
// - His 75 000 (5 400.00): 2 224.08 deducted, 3 175.92, due 3 176, nothing of his to refund
//   (her 2 000.04 takes the whole 2 000.00); after, the fourth child goes by the tax each has
//   left for it, his 3 175.92 and her 0, so he deducts the whole 2 700.00: 4 924.08, 475.92,
//   due 476, still nothing to refund. His deductions and tax move, not his refund.
// - His 60 000 (3 600.00): 2 224.08 deducted, due 1 376; after, he deducts the 1 375.92 his tax
//   leaves (3 600.00, due 0), and the 1 324.08 of the child's relief nobody deducts is given
//   half to each, 662.04: not deducted, his 662.04 and her 2 662.08, his refund 2 000 x
//   662.04 / 3 324.12 = 398.32, hers 1 601.68. All three move.
// Her child's name typed next moves nothing: nothing more is said. His return holds the new
// figures at once; before either return is signed the same figures are named again, and the
// set saved and read back holds them and says nothing at opening.
TEST(OknoFormularzaProgramu, ZmianaZeznaniaMalzonkaNazwanaPrzyEdycji) {
  struct Zeznanie {
    const char* kod;
    const char* nazwa;
    int przychod, skladki, odliczenia, podatek, zwrot;
  };
  const Zeznanie zeznania[] = {{"PIT37", "PIT-37", 52, 144, 137, 141, 148}, {"PIT36", "PIT-36", 77, 414, 302, 306, 418}};
  struct Przypadek {
    const char* jegoPrzychod;
    // His deductions from tax, tax due and refund before and after her edit; her refund.
    const char* przed[3];
    const char* po[3];
    const char* jejZwrotPrzed;
    const char* jejZwrotPo;
    const char* lista;  // the figures named
    bool ulga;          // his deductions or tax moved
  };
  const Przypadek przypadki[] = {
      {"30000.00", {"0", "0", "1053.04"}, {"0", "0", "1032.36"}, "946.96", "967.64",
       "dodatkowy zwrot ulgi na dzieci 1 053,04 zł → 1 032,36 zł", false},
      {"75000.00", {"2224.08", "3176", "0"}, {"4924.08", "476", "0"}, "2000", "2000",
       "odliczenia od podatku 2 224,08 zł → 4 924,08 zł, podatek należny 3 176,00 zł → 476,00 zł", true},
      {"60000.00", {"2224.08", "1376", "0"}, {"3600", "0", "398.32"}, "2000", "1601.68",
       "odliczenia od podatku 2 224,08 zł → 3 600,00 zł, podatek należny 1 376,00 zł → 0,00 zł, dodatkowy zwrot ulgi "
       "na dzieci 0,00 zł → 398,32 zł",
       true},
  };
  for (const Zeznanie& r : zeznania)
    for (const Przypadek& c : przypadki) {
      SCOPED_TRACE(std::string(r.kod) + ", jego przychód " + c.jegoPrzychod);
      ProgramZPetla program;
      const std::string plik = program.katalog / "malzonkowie.pit";
      const std::string dlaczego =
          c.ulga ? "Ulgę na dzieci dzieli się między zeznania obojga małżonków, a ich zwroty ogranicza wspólny limit "
                   "składek; zeznanie podatnika nie jest złożone, więc jego kwoty zmieniają się z tym podziałem."
                 : "Zwroty zeznań obojga małżonków ogranicza wspólny limit ich składek, a zeznanie podatnika nie jest "
                   "złożone, więc jego zwrot zmienia się z tym limitem.";
      const std::string opis =
          std::string("zeznanie podatnika (") + r.nazwa + "): " + c.lista + ". " + dlaczego;
      const std::string zmiana = "Ta zmiana zmienia też " + opis;
      const auto ileZmian = [&] {
        const auto& w = program.komunikaty->wpisy();
        return std::count_if(w.begin(), w.end(), [](const KomunikatyNagrywane::Wpis& k) {
          return k.tekst.find("Ta zmiana zmienia też zeznanie") != std::string::npos;
        });
      };
      const auto kwoty = [&](const FormularzDane& fd) {
        return std::vector<Liczba>{fd.W(r.odliczenia), fd.W(r.podatek), fd.W(r.zwrot)};
      };
      const auto oczekiwane = [](const char* const (&k)[3]) {
        return std::vector<Liczba>{Liczba::z(k[0]), Liczba::z(k[1]), Liczba::z(k[2])};
      };
      Okno okno(QSize(1000, 700));
      ASSERT_TRUE(PokazOknoProgramu(okno));
      ZapiszMalzonkowZDziecmi(plik, r.kod, r.przychod, c.jegoPrzychod, "29000.00", r.skladki);
      ASSERT_TRUE(Stan().Serializator->otworz(plik));
      Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
      FormularzZestawienie& z = *ser.zestawienie();
      FormularzDane& jego = *z.ZnajdzFormularz(1, std::string(r.kod));
      FormularzDane& jej = *z.ZnajdzFormularz(2, std::string(r.kod));
      // The whole set computed again, as printing does: no edit, nothing said.
      z.ObliczWszystkoZEkranem();
      ASSERT_EQ(kwoty(jego), oczekiwane(c.przed)) << ::testing::PrintToString(kwoty(jego));
      ASSERT_EQ(jej.W(r.zwrot), Liczba::z(c.jejZwrotPrzed)) << jej.W(r.zwrot).tekst(2);
      EXPECT_EQ(ileZmian(), 0);
      // Her PIT/O in the window, the fourth child's months typed.
      ASSERT_NO_FATAL_FAILURE(MiesiaceNowegoDzieckaWJejPitO(okno, z, r.kod));
      // The child's first name is on the page of its months.
      const FormularzDanePole& imie = *z.ZnajdzFormularz(2, std::string("PITO"), 1, std::string(r.kod))->Wpis(kPierwszeDziecko + 3, 2);
      ASSERT_EQ(OKNO().ZFormularz->wybrana(), imie.nStrona);
      Formularz& f = strona(imie.nStrona);
      EXPECT_EQ(ileZmian(), 1);
      const auto& wpisy = program.komunikaty->wpisy();
      EXPECT_NE(std::find_if(wpisy.begin(), wpisy.end(),
                             [&](const KomunikatyNagrywane::Wpis& k) {
                               return k.rodzaj == KomunikatyNagrywane::Rodzaj::Powiadomienie && k.tekst == zmiana;
                             }),
                wpisy.end())
          << wpisy.back().tekst;
      // His return holds at once what the notice names.
      EXPECT_EQ(kwoty(jego), oczekiwane(c.po)) << ::testing::PrintToString(kwoty(jego));
      // Her child's name typed next moves nothing of his: nothing more is said.
      for (int i = 0; i < 120 && f.aktPole != imie.nPole; ++i) nacisnij(okno, Qt::Key_Tab, Qt::ShiftModifier);
      ASSERT_EQ(f.aktPole, imie.nPole);
      QTest::keyClicks(celKlawisza(okno), "Ola");
      nacisnij(okno, Qt::Key_Return);
      EXPECT_EQ(z.aDzieci[3].imie, "Ola");
      EXPECT_EQ(ileZmian(), 1);
      EXPECT_EQ(kwoty(jego), oczekiwane(c.po)) << ::testing::PrintToString(kwoty(jego));
      z.ObliczWszystkoZEkranem();
      EXPECT_EQ(kwoty(jego), oczekiwane(c.po)) << ::testing::PrintToString(kwoty(jego));
      EXPECT_EQ(jej.W(r.zwrot), Liczba::z(c.jejZwrotPo)) << jej.W(r.zwrot).tekst(2);
      // Before signing either return (the same notices for his and hers): the same figures.
      const std::string przedPodpisem =
          "Zmiana zeznania drugiego z małżonków zmieniła " + opis + " Przed podpisaniem sprawdź zeznanie podatnika.";
      const std::vector<std::string> uwagi = z.UwagiOUldzeNaDzieci();
      EXPECT_NE(std::find(uwagi.begin(), uwagi.end(), przedPodpisem), uwagi.end()) << ::testing::PrintToString(uwagi);
      ASSERT_TRUE(ser.Zapisz(plik, true));
      ASSERT_TRUE(Stan().Serializator->zamknij());
      // Read back and computed whole: the new figures, and nothing said.
      program.komunikaty->wyczysc();
      ASSERT_TRUE(Stan().Serializator->otworz(plik));
      FormularzZestawienie& wczytany = *ser.zestawienie();
      wczytany.ObliczWszystkoZEkranem();
      EXPECT_EQ(kwoty(*wczytany.ZnajdzFormularz(1, std::string(r.kod))), oczekiwane(c.po));
      EXPECT_EQ(wczytany.ZnajdzFormularz(2, std::string(r.kod))->W(r.zwrot), Liczba::z(c.jejZwrotPo));
      EXPECT_EQ(ileZmian(), 0);
      EXPECT_TRUE(wczytany.UwagiOUldzeNaDzieci().empty()) << ::testing::PrintToString(wczytany.UwagiOUldzeNaDzieci());
      ASSERT_TRUE(Stan().Serializator->zamknij());
      Stan().GOkno = nullptr;
    }
}

// Above the one-child income limit her PIT/O shows 0 months for her only child: the row shows
// the months the relief is given for, not the months ticked. Passing through that row on the
// way to the next child's must not write the 0 back as her ticks. Spouses filing separately,
// his income 75 000 (tax 5 400.00), hers 60 000 (3 600.00), together over 112 000; the couple's
// one child is hers, all year. She types 12 months into the second child's row: a new child
// raised all year by both. The couple then raises two children all year, so the limit no
// longer concerns them (art. 27f ust. 2b: the relief for two or more children "przysługuje
// podatnikowi …, który co najmniej przez jeden dzień roku podatkowego wykonywał władzę … w
// stosunku do więcej niż jednego dziecka"), and her first child stays ticked: the set gives
// the 2 224.08 the two children give, the figures of the same ticks in a set computed with no
// window: her child 1 112.04 hers (her tax left 3 600.00 - 1 112.04 = 2 487.96), the new one
// split by the taxes left, his 1 112.04 x 5 400.00 / 7 887.96 = 761.2874 -> 761.29, hers the
// rest 350.75; his 761.29, hers 1 462.79. Before, her child lost its months and she got nothing
// for it.
// (This case had his two children and her one, the couple's three, and her row showed 0 while
// each spouse's own ticks decided; a couple's children are now the couple's, and three children
// lift the limit from the start.)
TEST(OknoFormularzaProgramu, MiesiaceUlgiNieOdznaczajaDzieckaPonadLimitem) {
  struct Zeznanie {
    const char* kod;
    int przychod, odliczenia;
  };
  for (const Zeznanie& r : {Zeznanie{"PIT37", 52, 137}, Zeznanie{"PIT36", 77, 302}}) {
    SCOPED_TRACE(r.kod);
    ProgramZPetla program;
    const std::string plik = program.katalog / "malzonkowie.pit";
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ZapiszMalzonkowZDziecmi(plik, r.kod, r.przychod, "75000.00", "60000.00", 0, 0);
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    FormularzZestawienie& z = *ser.zestawienie();
    FormularzDane& jego = *z.ZnajdzFormularz(1, std::string(r.kod));
    FormularzDane& jej = *z.ZnajdzFormularz(2, std::string(r.kod));
    z.ObliczWszystkoZEkranem();
    ASSERT_EQ(jej.W(r.odliczenia), Liczba()) << jej.W(r.odliczenia).tekst(2);
    // Her child's row shows 0 months, above the limit.
    EXPECT_EQ(std::string(Obetnij(z.ZnajdzFormularz(2, std::string("PITO"), 1, std::string(r.kod))->Pole(kPierwszeDziecko, 5))), "0");
    ASSERT_NO_FATAL_FAILURE(MiesiaceNowegoDzieckaWJejPitO(okno, z, r.kod, 1));
    EXPECT_EQ(z.aDzieci[0].IleMiesiecy(2), 12);
    z.ObliczWszystko();
    EXPECT_EQ(jego.W(r.odliczenia), Liczba::z("761.29")) << jego.W(r.odliczenia).tekst(2);
    EXPECT_EQ(jej.W(r.odliczenia), Liczba::z("1462.79")) << jej.W(r.odliczenia).tekst(2);
    // Saved and read back, her ticks stay.
    ASSERT_TRUE(ser.Zapisz(plik, true));
    ASSERT_TRUE(Stan().Serializator->zamknij());
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    FormularzZestawienie& wczytany = *ser.zestawienie();
    ASSERT_EQ(wczytany.aDzieci.size(), 2u);
    EXPECT_EQ(wczytany.aDzieci[0].IleMiesiecy(2), 12);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

}  // namespace
}  // namespace qv
