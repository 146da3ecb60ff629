#pragma once
// What the tests that compute returns side by side without a screen share: the engine state
// fresh, message boxes recorded, the official schemas, every form module registered, no forms
// tree and no pages to bring up to date; and an empty set made the active one on request.
// Everything is undone when the test ends.

#include <gtest/gtest.h>

#include <memory>

#include "edecl/EDeklaracja.h"
#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/core/StanPubliczny.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

// Public, so that the cases of a table beside a test reach the set and the messages.
class ZestawBezEkranu : public ::testing::Test {
 public:
  void SetUp() override {
    ResetujStanPubliczny();
    // A fresh recorder each time, so that a table run through TearDown and SetUp per case
    // sees only its case's messages.
    komunikaty = std::make_shared<KomunikatyNagrywane>();
    poprzednie_ = UstawKomunikaty(komunikaty);
    EDeklaracja::UstawKatalogSchematow(QV_KATALOG_EDEKLARACJI);
    EDeklaracja::ZapomnijSlowniki();
    ZarejestrujModulyProgramu();
    USLUGI_ZESTAWIENIA().odswiezDrzewo = [] {};
    STAN().UaktualnijFormularzNaEkranie = [] {};
  }
  void TearDown() override {
    z.reset();
    ResetujStanPubliczny();
    UstawKomunikaty(poprzednie_);
  }

  // A new empty set, the active one (the one before it let go first).
  FormularzZestawienie& NowyZestaw() {
    STAN().UstawAktywneZestawienie(nullptr);
    z = std::make_unique<FormularzZestawienie>();
    STAN().UstawAktywneZestawienie(z.get());
    return *z;
  }

  std::shared_ptr<KomunikatyNagrywane> komunikaty;
  std::unique_ptr<FormularzZestawienie> z;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
