#pragma once
// The PIT/ZG tests' fixture: a return set of the program with PIT/ZG and PIT-36 as the
// program's own modules, the other attachments as stand-ins, the official schemas and country
// dictionary, and recorded message boxes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

class PitZGTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set: 1 one person, 2 jointly, 3 separately; `pit36` whether the persons file PIT-36;
  // `kopie` the PIT/ZG copies of the taxpayer and of the spouse.
  void Zestaw(int sklada, bool pit36, int kopie1, int kopie2 = 0);
  // A new empty set in place of the one there.
  void NoweZestawienie();
  FormularzDane& Kopia(int nr = 1, int kto = 1);
  FormularzDane* Pit36(int kto = 1) { return z->ZnajdzFormularz(kto, std::string("PIT36")); }
  // Writes a value of the copy and recomputes it as after its edit.
  void Wpisz(int pozycja, std::string_view wartosc, int sub = 1, int nr = 1, int kto = 1);
  // A copy's income-abroad sheet: revenue and costs of the position, then the copy recomputed.
  void Arkusz(int pozycja, std::string_view przychod, std::string_view koszt, int nr = 1, int kto = 1);

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;

 private:
  std::shared_ptr<qv::Komunikaty> poprzednie_;
};

inline Liczba L(std::string_view t) { return Liczba::z(t); }

}  // namespace qv::test
