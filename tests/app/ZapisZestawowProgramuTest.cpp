// Every sample set, and each again with every personal item of both persons filled, opened in
// the program's window as the user opens it, saved with the window's save and read back: every
// value the set held comes back as it was (the personal data of both spouses included), and a
// second save writes what the first did. An attachment typed into in the window and saved at
// once writes the returns it feeds as the recompute gives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "KreatoryWOknie.h"
#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/Polaczenia.h"
#include "app/QVGrupaZakladek.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "edecl/DaneOsoboweZestawienia.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/set/FormularzZestawienie.h"
#include "lib/setfile/PlikZestawu.h"
#include "platform/core/Liczba.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Where the personal data stand in the content: item k of person p at 15 + 30 (p - 1) + k,
// counted from 1 (the head's first 15 values before them).
constexpr std::size_t kDaneOsobowe = 15;

std::vector<std::string> Przyklady() {
  std::vector<std::string> w;
  for (const auto& e : fs::directory_iterator(QV_PRZYKLADY))
    if (e.path().extension() == ".pit") w.push_back(e.path().string());
  std::sort(w.begin(), w.end());
  return w;
}

// The places of the content where two sets differ, as "position: before -> after".
std::string Roznice(const Tablica& a, const Tablica& b) {
  std::string w;
  const auto opis = [](const Tablica& t, std::size_t i) {
    return i < t.size() ? vivevodo::PlikZestawu::koduj(t[i]) : std::string("(brak)\n");
  };
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) && w.size() < 4000; ++i)
    if (i >= a.size() || i >= b.size() || !(a[i] == b[i])) {
      std::string przed = opis(a, i), po = opis(b, i);
      przed.pop_back();
      po.pop_back();
      w += std::to_string(i + 1) + ": " + przed + " -> " + po + "\n";
    }
  return w;
}

struct ProgramWOknie {
  ProgramWOknie() : komunikaty(PrzygotujProgram()) { qApp->installEventFilter(&filtr); }
  ~ProgramWOknie() {
    qApp->removeEventFilter(&filtr);
    KoniecProgramu();
  }
  TymczasowyKatalog katalog;
  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  FiltrZdarzen filtr;
};

TEST(ZapisZestawowProgramu, OtwartyIZapisanyZachowujeWszystko) {
  const std::vector<std::string> przyklady = Przyklady();
  ASSERT_GE(przyklady.size(), 18u);
  for (const std::string& przyklad : przyklady)
    for (const bool wszystkieDane : {false, true}) {
      SCOPED_TRACE(przyklad + (wszystkieDane ? " (wszystkie dane osobowe)" : ""));
      ProgramWOknie program;
      const std::string plik = program.katalog / "zestaw.pit";
      auto zrodlo = vivevodo::PlikZestawu::czytaj(przyklad);
      ASSERT_TRUE(zrodlo);
      if (wszystkieDane) {
        // Every item that no form shows (a form shows the others, and writes them into its own
        // entries), both persons, each its own value: the post office and the items kept as
        // they are above all.
        Tablica& t = *zrodlo->zawartosc;
        for (int p = 1; p <= 2; ++p)
          for (int k : {5, 6, 7, 9, 10, 11, 12, 23, 25, 27, 28, 29, 30})
            t[kDaneOsobowe + 30 * (p - 1) + k - 1] = Wartosc("osoba " + std::to_string(p) + " dana " + std::to_string(k));
      }
      ASSERT_TRUE(vivevodo::PlikZestawu::zapisz(plik, zrodlo->opis, zrodlo->zawartosc));
      Okno okno(QSize(1000, 700));
      okno.create(false);
      Stan().GOkno = &okno;
      PolaczCzesciProgramu(Stan(), okno);
      okno.showNormal();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
      Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();

      ASSERT_TRUE(Stan().Serializator->otworz(plik));
      ASSERT_TRUE(STAN().JestFormularz());
      ASSERT_TRUE(Stan().Serializator->zapisz());
      auto pierwszy = vivevodo::PlikZestawu::czytaj(plik);
      ASSERT_TRUE(pierwszy);
      EXPECT_TRUE(*pierwszy->zawartosc == *zrodlo->zawartosc) << Roznice(*zrodlo->zawartosc, *pierwszy->zawartosc);
      for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= kDanychOsoby; ++k)
          EXPECT_EQ(ser.zestawienie()->DaneOsobowe(p, static_cast<DanaOsoby>(k)),
                    (*zrodlo->zawartosc)[kDaneOsobowe + 30 * (p - 1) + k - 1].tekst())
              << "osoba " << p << ", dana " << k;

      ASSERT_TRUE(Stan().Serializator->zapisz());
      auto drugi = vivevodo::PlikZestawu::czytaj(plik);
      ASSERT_TRUE(drugi);
      EXPECT_TRUE(*drugi->zawartosc == *pierwszy->zawartosc) << Roznice(*pierwszy->zawartosc, *drugi->zawartosc);
      for (const auto& w : program.komunikaty->wpisy())
        if (w.tekst != "Pomyślnie zapisano zestaw deklaracji podatkowych.") ADD_FAILURE() << w.tekst;
      ASSERT_TRUE(Stan().Serializator->zamknij());
      Stan().GOkno = nullptr;
    }
}

// The entry (position, sub 1) of the form `kod` of filer `kto` as the file stores it, read from
// the content itself: opening the file would compute it again and hide what was written.
std::optional<std::string> ZapisanyWpis(const Tablica& t, int kto, const std::string& kod, int pozycja) {
  for (std::size_t i = 1; i + 4 < t.size(); ++i) {
    if (!t[i].jestTekst() || t[i].tekst() != kod || !t[i - 1].jestLiczba() || t[i - 1].liczba() != Liczba(kto))
      continue;
    // The record's head: filer, code, copy, attached to, information; then (position, sub,
    // text) triples up to a 0.
    for (std::size_t j = i + 4; j + 2 < t.size() && t[j].jestLiczba() && !t[j].liczba().zero(); j += 3)
      if (t[j].liczba() == Liczba(pozycja) && t[j + 1].jestLiczba() && t[j + 1].liczba() == Liczba(1))
        return t[j + 2].jakoTekst();
    return std::nullopt;
  }
  return std::nullopt;
}

// A couple's sample opened in the window, an attachment joined with the attach wizard (the
// list's entry `wpis`), its position `pozycja` filled with the keyboard (typed into the field,
// or into the cells of the field's sheet, opened by clicking the field and closed with Esc)
// and the set saved with the window's save while the attachment is still on screen: the file's
// main return holds what the recompute of the whole set gives, as its print and its
// e-declaration do.
struct ZalacznikWpisanyIZapisany {
  const char* przyklad;
  const char* wpis;
  const char* kod;
  int pozycja;
  std::vector<const char*> teksty;  // one: the field's own; more: the cells of its sheet
  const char* zeznanie;
  std::vector<std::pair<int, const char*>> oczekiwane;
};

TEST(ZapisZestawowProgramu, ZalacznikWpisanyWOknieZapisujePrzeliczoneZeznanie) {
  // A credit of 400 000.00 above the limit of 374 290 zł, interest paid 4 000.00: the relief is
  // 4 000.00 x 374 290 / 400 000 = 3 742.90, deducted from the couple's income: 130 = 3 742.90,
  // 131 = 89 781.90 - 3 742.90 = 86 039.00, halved 43 019.50 x 12 % - 3 600 = 1 562.34,
  // doubled 3 124.68, less the child relief 1 112.04: 141 = 2 013 (the file held 0.00,
  // 89 781.90 and 2 462). Her PIT/ZG employment abroad of 20 000, exempt with progression
  // (art. 27 ust. 8), goes into the joint PIT-36's 294 (the file held it empty).
  const std::vector<ZalacznikWpisanyIZapisany> przypadki = {
      {"pit37-malzonkowie.pit", "Deklaracja PIT/D (dołączana do PIT-37)", "PITD", 10, {"400000", "4000"}, "PIT37",
       {{130, "3742.90"}, {131, "86039.00"}, {141, "2013.00"}}},
      {"pit36-malzonkowie.pit", "Deklaracja PIT/ZG (małżonek)", "PITZG", 8, {"20000"}, "PIT36", {{294, "20000.00"}}},
  };
  for (const ZalacznikWpisanyIZapisany& p : przypadki) {
    SCOPED_TRACE(p.wpis);
    ProgramWOknie program;
    const std::string plik = program.katalog / p.przyklad;
    std::filesystem::copy_file(std::string(QV_PRZYKLADY) + "/" + p.przyklad, plik);
    Okno okno(QSize(1000, 700));
    ASSERT_TRUE(PokazOknoProgramu(okno));
    ASSERT_TRUE(Stan().Serializator->otworz(plik));
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();

    bool dolaczono = false;
    QTimer::singleShot(0, [&] {
      ZamknijOkna zamknij;
      OknoKreatora* k = biezacyKreator();
      ASSERT_NE(k, nullptr);
      auto* lista = k->findChild<QComboBox*>("PoleZwijane");
      ASSERT_NE(lista, nullptr);
      const int i = lista->findText(QString::fromUtf8(p.wpis));
      ASSERT_GE(i, 0) << lista->currentText().toStdString();
      lista->setCurrentIndex(i);
      dalej(*k);
      ASSERT_EQ(k->przyciskDalej()->text(), "Zakończ");
      dalej(*k);
      dolaczono = true;
    });
    Stan().punkty.DolaczFormularz();
    ASSERT_TRUE(dolaczono);
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    QApplication::processEvents();

    // The attachment is on screen: its field clicked, the page scrolled with the wheel until
    // it shows the field.
    FormularzDane* zal = STAN().oAktywnyFormularzDane();
    ASSERT_NE(zal, nullptr);
    ASSERT_EQ(zal->cFormularz, p.kod);
    const FormularzDanePole* w = zal->Wpis(p.pozycja, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(OKNO().ZFormularz->wybrana(), w->nStrona);
    Formularz* f = OknoFormularza::Strona(w->nStrona);
    ASSERT_NE(f, nullptr);
    const CPole* pole = f->Pole(w->nPole);
    ASSERT_NE(pole, nullptr);
    QWidget* kontener = Stan().formularz.ZFormularz->Wybrana();
    ASSERT_NE(kontener, nullptr);
    QWidget* powierzchnia = kontener->findChild<QWidget*>(QStringLiteral("PowierzchniaStrony"));
    ASSERT_NE(powierzchnia, nullptr);
    const auto srodek = [&] {
      WidokZSuwakow(*f);
      const double x = (pole->_pos.x + pole->_size.x / 2) * f->wX / f->pX - f->X + 1;
      const double y =
          (pole->_pos.y + pole->_size.y / 2) * f->wY / f->pY - f->Y + 1 + SRODOWISKOFORMULARZY().SCROLLGRUBOSC;
      return QPoint(int(x), int(powierzchnia->height() - 1 - y));
    };
    for (int i = 0; i < 40 && !powierzchnia->rect().contains(srodek()); ++i) {
      const QPointF tu(powierzchnia->width() / 2.0, powierzchnia->height() / 2.0);
      QWheelEvent e(tu, powierzchnia->mapToGlobal(tu), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(powierzchnia, &e);
      QApplication::processEvents();
    }
    ASSERT_TRUE(powierzchnia->rect().contains(srodek()));
    const bool arkusz = p.teksty.size() > 1;
    // One click selects the field; a second on a field with a sheet opens the sheet.
    QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, srodek());
    QApplication::processEvents();
    ASSERT_EQ(f->aktPole, w->nPole);
    if (arkusz) {
      QTest::mouseClick(powierzchnia, Qt::LeftButton, {}, srodek());
      QApplication::processEvents();
    }
    ASSERT_EQ(f->AktSum, arkusz);
    const auto wpisz = [&okno](const char* t, Qt::Key k) {
      QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : &okno;
      QTest::keyClicks(cel, t);
      QTest::keyClick(cel, k);
      QApplication::processEvents();
    };
    for (const char* t : p.teksty) wpisz(t, Qt::Key_Tab);
    if (arkusz) wpisz("", Qt::Key_Escape);
    ASSERT_EQ(STAN().oAktywnyFormularzDane(), zal);

    ASSERT_TRUE(Stan().Serializator->zapisz());
    auto zapisany = vivevodo::PlikZestawu::czytaj(plik);
    ASSERT_TRUE(zapisany);
    for (const auto& [pozycja, wartosc] : p.oczekiwane)
      EXPECT_EQ(ZapisanyWpis(*zapisany->zawartosc, 1, p.zeznanie, pozycja).value_or("(brak)"), wartosc)
          << "poz. " << pozycja;
    // Every entry as the whole set's recompute gives it: computed again and saved, the set
    // writes what it wrote.
    ser.zestawienie()->ObliczWszystko();
    ASSERT_TRUE(Stan().Serializator->zapisz());
    auto drugi = vivevodo::PlikZestawu::czytaj(plik);
    ASSERT_TRUE(drugi);
    EXPECT_TRUE(*drugi->zawartosc == *zapisany->zawartosc) << Roznice(*zapisany->zawartosc, *drugi->zawartosc);
    ASSERT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
  }
}

}  // namespace
}  // namespace qv
