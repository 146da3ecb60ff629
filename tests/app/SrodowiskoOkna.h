#pragma once
// The fixture of the window tests: a fresh program state with recording message boxes, the
// stand-in controller and set, and XDG folders in a temporary place.

#include <gtest/gtest.h>

#include <memory>

#include "AplikacjaTestowa.h"
#include "Atrapy.h"
#include "tests/pomocnicze/TymczasowyKatalog.h"
#include "app/Okno.h"
#include "app/QVGrupaZakladek.h"
#include "app/StanProgramu.h"
#include "platform/gui/DpiScale.h"
#include "platform/ui/Komunikaty.h"

struct SrodowiskoOkna : ::testing::Test {
  TymczasowyKatalog katalog;
  std::shared_ptr<qv::KomunikatyNagrywane> komunikaty = std::make_shared<qv::KomunikatyNagrywane>();
  std::shared_ptr<AtrapaSerializatora> ser = std::make_shared<AtrapaSerializatora>();
  std::shared_ptr<AtrapaZestawienia> zestaw = std::make_shared<AtrapaZestawienia>();

  void SetUp() override {
    AplikacjaTestowa();
    qv::DpiScale::resetuj();
    qv::DpiScale::ustawUseSystemSettings(false);
    qv::DpiScale::ustawNScale(1.0);
    qv::ResetujStan();
    qv::Stan().Serializator = ser;
    qv::UstawKomunikaty(komunikaty);
  }
  void TearDown() override {
    qv::Stan().formularz.ZFormularz.reset();
    qv::ResetujStan();
    qv::UstawKomunikaty(nullptr);
  }
  void otworzZestaw(bool wyslany = false) {
    zestaw->numerReferencyjny = wyslany;
    qv::Stan().oAktywneZestawienie = zestaw;
  }
  // A main window of 1000 x 700 logical units, built and shown as the start-up does.
  std::unique_ptr<qv::Okno> okno(bool pokaz = true) {
    auto o = std::make_unique<qv::Okno>(QSize(1000, 700));
    o->create(false);
    if (pokaz) {
      o->showNormal();
      o->resize(1000, 700);
      QApplication::processEvents();
    }
    return o;
  }
};
