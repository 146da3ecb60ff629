// The whole program in its main window, offscreen: the window made, shown and active, its parts
// joined as the start joins them, and the messages recorded; closing the set and ending the
// program when it goes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "SrodowiskoProgramu.h"
#include "app/Okno.h"
#include "app/PetlaZdarzen.h"
#include "app/Polaczenia.h"
#include "app/SerializatorAplikacji.h"
#include "app/StanProgramu.h"

namespace qv {

struct ProgramWOknie {
  ProgramWOknie() : komunikaty(PrzygotujProgram()) {
    qApp->installEventFilter(&filtr);
    okno.create(false);
    Stan().GOkno = &okno;
    PolaczCzesciProgramu(Stan(), okno);
    okno.showNormal();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
  }
  ~ProgramWOknie() {
    EXPECT_TRUE(Stan().Serializator->zamknij());
    Stan().GOkno = nullptr;
    qApp->removeEventFilter(&filtr);
    KoniecProgramu();
  }
  Serializator& ser() { return static_cast<SerializatorAplikacji&>(*Stan().Serializator).serializator(); }
  std::string Komunikaty() const {
    std::string t;
    for (const auto& w : komunikaty->wpisy()) t += w.tekst + "\n";
    return t;
  }
  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  FiltrZdarzen filtr;
  Okno okno{QSize(1000, 700)};
};

}  // namespace qv
