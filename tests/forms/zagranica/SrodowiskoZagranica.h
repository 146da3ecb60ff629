#pragma once
// The fixture of the foreign-income sheets' tests: a return set of the program with stand-ins
// for the returns that attach the sheets (their modules are built elsewhere), each declaring the
// main positions as this year's form does and registering its sheets from its row; the form
// window with recording surfaces and tab bar, so a sheet opens, is typed into and closes through
// the engine's keyboard as on screen.
//
// The stand-ins, all on one page:
//   "PIT36L" (12): 139 field 1 (97), 140 field 2 (99), 141 field 3 (99, the credit), 142 field 4
//                  := the tax less the credit in whole złoty, not below 0.
//   "PIT36"  (1):  421..428 fields 1..8; 421 and 422 carry 97, 423 to 426 carry 99 (the
//                  taxpayer's and the spouse's columns alternate); 427 and 428 as PIT-36L's 142.
//   "PIT38"  (13): 33..37 fields 1..5; 34 carries 98 and keeps its six inputs (or, with
//                  `pit38JakWTymRoku`, only the five inputs this year's PIT-38 has room for);
//                  field 33 (position 38) carries 98 too.
// Field n of a page stands at y 2600 - 60 n.
//   "PITZG"  (16): 27 page 1 field 1 and 33 page 2 field 1 carry 96; 28 page 1 field 2.
// Every closing is recorded: (return type, page, field).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {

// The stand-in of `kod` registered with its row and its sheets; each closing is told to
// `poZamknieciu` (return type, page, field) before the return's page change handler runs.
using PoZamknieciu = std::function<void(int typ, int strona, int pole)>;
void ZarejestrujZeznanieZagraniczne(const std::string& kod, bool pit38JakWTymRoku, PoZamknieciu poZamknieciu);
// The set's flag of the stand-in's return for the taxpayer.
void SkladajZeznanieZagraniczne(FormularzZestawienie& z, const std::string& kod);

class ZagranicaTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A set with the stand-in of `kod` for the taxpayer, opened on screen.
  void Otworz(const std::string& kod);
  // A set (`sklada` 1 one person, 2 jointly) with the program's own PIT-36 for the taxpayer,
  // every module installed through the program's module table, opened on screen.
  void OtworzPit36Programu(int sklada);
  FormularzDane& Dane();
  Formularz& F(int n);
  // Opens the sheet of the main page's field with Enter, as the user does.
  Sumator& OtworzArkusz(int pole, int strona = 1);
  Sumator* Arkusz();
  // Types into field k of the open sheet and leaves the field.
  void Wpisz(int k, const std::string& tekst);
  // Closes the open sheet with Esc.
  void Zamknij();

  bool pit38JakWTymRoku = false;
  std::vector<std::tuple<int, int, int>> zamkniecia;
  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;
  std::shared_ptr<ZakladkiNagrywane> zakladki;
  std::unique_ptr<BitmapaNagrywana> bitmapa, bitmapaSum;
  std::unique_ptr<PlotnoNagrywane> okno;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
