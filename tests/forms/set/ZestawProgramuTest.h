#pragma once
// The ground of the tests that read and save sets as the program does: every form module of the
// program registered, the e-declarations of its model, and the notices recorded for the test.

#include <gtest/gtest.h>

#include <memory>

#include "forms/ModulyProgramu.h"
#include "forms/edeklaracja/SerwisEDeklaracjiModelu.h"
#include "forms/set/UslugiZestawienia.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

class ZestawProgramuTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ZarejestrujModulyProgramu();
    USLUGI_ZESTAWIENIA().edeklaracje = std::make_shared<SerwisEDeklaracjiModelu>();
  }
  void SetUp() override { poprzednie = UstawKomunikaty(komunikaty); }
  void TearDown() override { UstawKomunikaty(poprzednie); }

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::shared_ptr<Komunikaty> poprzednie;
};

}  // namespace qv::test
