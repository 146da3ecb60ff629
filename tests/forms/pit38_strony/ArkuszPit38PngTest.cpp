// The PIT-38 other-income sheet, opened over position 22 of a filled return, rendered to a
// picture and compared with its golden render: its three lines and, beside the column titles,
// its notes each in a line of its own, of one size, none squeezed into the next.
//
// QV_ODSWIEZ_WZORCE=1 writes the golden render anew (check it by eye before committing).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/pit38/strony/SumatorPit38.h"
#include "forms/pit38/strony/UruchomPit38.h"
#include "tests/forms/pit38/SrodowiskoPit38.h"
#include "tests/pomocnicze/ObrazStrony.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {
namespace {

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_pit38_strony";
  static char* argv[] = {nazwa, nullptr};
  // Never destroyed: Qt's font cache must outlive every static of the test program.
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

class ArkuszPit38 : public Pit38Test {
 protected:
  void SetUp() override {
    Aplikacja();
    Pit38Test::SetUp();
    OKNO().SzerokoscPulpitu = 1024;
    zakladki = std::make_shared<ZakladkiNagrywane>();
    OKNO().TworzZakladki = [this] { return zakladki; };
  }
  std::shared_ptr<ZakladkiNagrywane> zakladki;
};

TEST_F(ArkuszPit38, InnePrzychodyJakWzorzec) {
  Zestaw(1);
  ASSERT_TRUE(UruchomPit38(0));
  Pit38().TSub(22, 2, "1000.00");
  Pit38().TSub(23, 2, "200.00");
  Pit38().TSub(22, 4, "500.00");
  std::shared_ptr<Sumator> s = ZrobSumatorPit38(kSumatorInnychPrzychodowPit38, 1, 25);
  ASSERT_NE(s, nullptr);
  PorownajStroneZWzorcem(*s, std::filesystem::path(QV_TEST_DATA) / "forms" / "pit38" / "arkusz.png", "pit38_");
}

}  // namespace
}  // namespace qv::test
