#pragma once
// What the tests of the program's e-declarations share: a fresh program state with recorded
// message boxes, folders and options of its own, the gateway's settings in the options file,
// a saved return set with one person's PIT-37 (and a PIT/O copy) that the document controller
// opens, the PIT-37 form data, and the modal dialogs the program opens on the way handled one
// by one (any other one is closed and reported).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "SrodowiskoProgramu.h"
#include "app/StanProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/Serializator.h"
#include "platform/core/Pliki.h"
#include "platform/settings/PlikINI.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"

namespace qv::test {

// The modal dialogs expected while the program works, by title, in order; each gets its
// handler. One that is not expected is rejected and named in `nieoczekiwane`; an expected one
// that runs its loop without being modal is handled all the same and named there too.
class OknaModalne {
 public:
  OknaModalne() {
    zegar_.setInterval(20);
    QObject::connect(&zegar_, &QTimer::timeout, [this] { obsluz(); });
    zegar_.start();
  }
  void oczekuj(QString tytul, std::function<void(QDialog&)> obsluga) {
    kolejka_.push_back({std::move(tytul), std::move(obsluga)});
  }
  bool wszystkieObsluzone() const { return kolejka_.empty(); }
  QStringList nieoczekiwane;

 private:
  void obsluz() {
    if (w_obsludze_) return;
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d && !kolejka_.empty())
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = qobject_cast<QDialog*>(w); o && o->isVisible() && o->windowTitle() == kolejka_.front().first) {
          nieoczekiwane << "not modal: " + o->windowTitle();
          d = o;
        }
    if (!d || !d->isVisible()) return;
    // The waiting window over a gateway call asks nothing: it goes when the call ends (a
    // test that interrupts the call presses its button itself).
    if (d->windowTitle() == "Proszę czekać") return;
    w_obsludze_ = true;
    if (!kolejka_.empty() && d->windowTitle() == kolejka_.front().first) {
      auto obsluga = std::move(kolejka_.front().second);
      kolejka_.pop_front();
      obsluga(*d);
    } else {
      nieoczekiwane << d->windowTitle();
      d->reject();
    }
    w_obsludze_ = false;
  }
  QTimer zegar_;
  std::deque<std::pair<QString, std::function<void(QDialog&)>>> kolejka_;
  bool w_obsludze_ = false;
};

// The button of a window by its caption; nullptr when it has none.
inline QPushButton* przyciskOkna(QWidget& okno, const QString& podpis) {
  for (auto* p : okno.findChildren<QPushButton*>())
    if (p->text() == podpis) return p;
  return nullptr;
}

// The open top-level window with this title; nullptr when none is shown.
inline QWidget* oknoOTytule(const QString& tytul) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == tytul) return w;
  return nullptr;
}

// The PDF's text through pdftotext; empty when it cannot be read.
inline std::string tekstPdf(const std::string& plik) {
  const std::string txt = plik + ".txt";
  if (std::system(("pdftotext -layout '" + plik + "' '" + txt + "' 2>/dev/null").c_str()) != 0) return {};
  return CzytajPlik(txt, 1 << 22).value_or("");
}

class SrodowiskoEDeklaracji : public ::testing::Test {
 protected:
  void SetUp() override {
    komunikaty = PrzygotujProgram();
    // The program's folders and options file, as the start-up sets them, inside the test's.
    Stan().KatalogDanychUzytkownika = katalog.sciezka.string() + "/";
    Stan().KatalogKorzenia = katalog.sciezka.string() + "/Dane/";
    Stan().Opcje->ustawPlik(katalog.sciezka / "Opcje.ini");
    // Opening the e-declarations opens the main return's form as the program does, so its pages
    // are kept in step with the data as there: else closing it would write stale pages back.
    PolaczStronyZDanymi();
  }
  void TearDown() override { KoniecProgramu(); }

  // The gateway at `adres` in the options file, plain HTTP on this machine allowed, with
  // time-outs short enough for a test of a gateway that does not answer.
  // A gateway that answers gets all the time a loaded machine may need; a test of a silent
  // one gives its short `czasMs`.
  void UstawBramke(const std::string& adres, int czasMs = 60000) {
    PlikINI ini(Stan().Opcje->plik());
    ini.wczytaj();
    ini.ustaw("Bramka", "AdresProdukcyjny", adres);
    ini.ustaw("Bramka", "AdresTestowy", adres + "/test");
    ini.ustaw("Bramka", "HttpNaPetliZwrotnej", "1");
    ini.ustaw("Bramka", "CzasNawiazaniaMs", "10000");
    ini.ustaw("Bramka", "CzasCalkowityMs", std::to_string(czasMs));
    ASSERT_TRUE(ini.zapisz());
  }

  // One person filing PIT-37 with one PIT/O copy, the person's data filled in, saved to
  // `plik` and closed again. `ser` is the program's document controller.
  void ZapiszZestawPit37(Serializator& ser, const std::string& plik, bool zPitO = true) {
    auto z = std::make_shared<FormularzZestawienie>();
    ser.UstawZestawienie(z);
    z->lPit37[1] = true;
    if (zPitO) z->nPit37PitO[1] = 1;
    z->cRok = "2025";
    DaneOsobyZNIP(*z);
    ASSERT_TRUE(z->StworzFormularze());
    FormularzDane& f = *z->ZnajdzFormularz(1, std::string("PIT37"));
    f.TSub(7, 1, "1");
    f.T(52, "50000.00");
    z->ObliczWszystko();
    ser.zmienNazwe("Kowalski");
    ASSERT_TRUE(ser.Zapisz(plik, true));
    ASSERT_TRUE(ser.Zamknij());
  }

  // The PIT-37 of the open set.
  static FormularzDane& Pit37() {
    auto* z = dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie());
    if (!z) throw std::logic_error("no open set");
    FormularzDane* f = z->ZnajdzFormularz(1, std::string("PIT37"));
    if (!f) throw std::logic_error("the set has no PIT-37");
    return *f;
  }

  std::string wszystkie() const {
    std::string t;
    for (const auto& w : komunikaty->wpisy()) t += w.tekst + "\n---\n";
    return t;
  }
  bool byl(const std::string& tekst) const {
    for (const auto& w : komunikaty->wpisy())
      if (w.tekst.rfind(tekst, 0) == 0) return true;
    return false;
  }

  TymczasowyKatalog katalog;
  std::shared_ptr<KomunikatyNagrywane> komunikaty;
};

}  // namespace qv::test
