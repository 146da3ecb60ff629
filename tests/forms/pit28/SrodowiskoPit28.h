#pragma once
// The PIT-28 tests' fixture: a return set of the program with the program's own form modules
// (PIT-28, PIT-28/B, PIT/O, PIT/D, PIT-2K, ORD-ZU), the persons' data of a taxpayer filing
// with the NIP and a spouse with the PESEL, recorded message boxes, and the build's schema
// folder for the e-declaration checks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

inline constexpr const char* kUrzadPit28 = "PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE";

class Pit28Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set's composition before its forms are made: 1 one person, 2 jointly, 3 separately;
  // the PIT-28 of the taxpayer (and of the spouse when `obaPit28`), `pit28B` PIT-28/B copies
  // and `pitO` PIT/O copies of the taxpayer's.
  void Zestaw(int sklada, int pit28B = 0, int pitO = 0, bool obaPit28 = false);
  // Makes the forms of the composition.
  void Utworz();
  void NoweZestawienie();

  FormularzDane& Formularz(int kto, std::string_view kod, std::optional<int> nr = std::nullopt);
  FormularzDane& Pit28(int kto = 1) { return Formularz(kto, "PIT28"); }
  FormularzDane& Pit28B(int nr, int kto = 1) { return Formularz(kto, "PIT28B", nr); }

  // Writes a text and recomputes as after its edit.
  void Wpisz(FormularzDane& fd, int pozycja, std::string_view tekst, int sub = 1);
  void Wpisz(int pozycja, std::string_view tekst, int sub = 1) { Wpisz(Pit28(), pozycja, tekst, sub); }
  Liczba W(int pozycja) { return Pit28().W(pozycja); }
  std::string Pole(int pozycja, int sub = 1) { return Pit28().Pole(pozycja, sub); }
  // Every position and sub-field of every form of the set, the number of forms and both
  // persons' data, to tell a changed set from an unchanged one.
  std::vector<std::string> TrescZestawu();

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;
  int odswiezeniaDrzewa = 0;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

inline Liczba L(std::string_view t) { return Liczba::z(t); }

}  // namespace qv::test
