// The program's window in a process of its own, as a second `qv2025 FILE` gives it, offscreen:
// opens the set file, answers the questions as given, gives the first taxpayer the first name
// given, saves with the window's save and ends. Each message goes to the standard output on a
// line of its own ("PYTANIE: ...", "POWIADOMIENIE: ..."); the status is 0 when the set was
// saved, 3 when it did not open, 4 when the save did not write it.
//
//   qv_drugie_okno FILE FIRST-NAME [t|n ...]   (the answers to the questions, in order)
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"
#include "edecl/DaneOsoboweZestawienia.h"
#include "forms/set/BlokadaZestawu.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/settings/Katalogi.h"

int main(int argc, char** argv) {
  using namespace qv;
  if (argc < 3) return 2;
  auto komunikaty = PrzygotujProgram();
  for (int i = 3; i < argc; ++i) komunikaty->odpowiadaj(std::string(argv[i]) == "t");
  // As the program's own start turns it on.
  BlokadaZestawu::UstawKatalog(KatalogDanychProgramu() / "blokady");
  FiltrZdarzen filtr;
  qApp->installEventFilter(&filtr);
  int kod = 0;
  {
    Okno okno(QSize(1000, 700));
    okno.create(false);
    Stan().GOkno = &okno;
    PolaczCzesciProgramu(Stan(), okno);
    okno.showNormal();
    if (!QTest::qWaitForWindowActive(&okno)) return 5;
    Serializator& ser = static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator();
    if (!Stan().Serializator->otworz(argv[1])) {
      kod = 3;
    } else {
      ser.zestawienie()->DaneOsobowe(1, DanaOsoby::Imie) = argv[2];
      ser.Zmieniono();
      if (!Stan().Serializator->zapisz()) kod = 4;
      // Saved, the set closes without a question; unsaved, the process ends with it open.
      if (kod == 0) Stan().Serializator->zamknij();
    }
    Stan().GOkno = nullptr;
  }
  qApp->removeEventFilter(&filtr);
  for (const auto& w : komunikaty->wpisy())
    std::cout << (w.rodzaj == KomunikatyNagrywane::Rodzaj::Pytanie ? "PYTANIE: " : "KOMUNIKAT: ") << w.tekst << '\n';
  std::cout << std::flush;
  if (kod != 0) std::_Exit(kod);
  KoniecProgramu();
  return kod;
}
