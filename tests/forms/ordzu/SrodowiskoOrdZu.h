#pragma once
// The ORD-ZU tests' fixture: a return set of the program with the real PIT-37 and ORD-ZU
// modules, stand-ins for the other main returns (their purpose position carrying the nine
// lines, their calculation calling the coupling on an edit of it), recording message boxes,
// the seams reset, and a window side that records what the launcher asks of it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/ZakladkiNagrywane.h"

namespace qv::test {


class OrdZuTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set's filing mode and its main returns, as (filer, code) pairs; the forms built.
  void Zestaw(int sklada, std::vector<std::pair<int, std::string>> zeznania);
  // A new, empty set in place of the old one (for tables of cases).
  void NoweZestawienie();
  FormularzDane& Zeznanie(const std::string& kod, int kto = 1);
  FormularzDane* OrdZu(const std::string& kod, int kto = 1) const;
  int LiczbaOrdZu() const;
  // An edit of the purpose of filing as the page passes it: PIT-37 ticks its box 1 or 2,
  // the others type 1 or 2.
  void Cel(const std::string& kod, int cel, int kto = 1);
  // The nine lines of the main return, as they stand in its data.
  std::vector<std::string> Linie(const std::string& kod, int kto = 1);
  // Puts the engine in the state of an open form: the window installed, the form shown.
  std::shared_ptr<ZakladkiNagrywane> Okno();

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;
  int odswiezenia = 0;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

// The purpose position of a main return and the sub-field of its line 1.
int PozycjaCelu(const std::string& kod);
int PierwszaLinia(const std::string& kod);

}  // namespace qv::test
