#pragma once
// The PIT-37 tests' fixture: a return set of the program with its PIT-37 returns, recording
// message boxes, the PIT-37 seams reset, and (when a test wants them) the five pages of the
// form as field slots in the engine state.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

// Stand-ins for the PIT/O, PIT/D and ORD-ZU modules (tests/pomocnicze/ModulyZastepcze.h): PIT/O
// has 60 positions of one page field each and no calculation; their offers answer through
// ZASTEPCZE().
void ZarejestrujPitOTestowy();

class Pit37Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Composes the set: 1 one person, 2 jointly, 3 separately (each spouse with a PIT-37);
  // `pitO` PIT/O copies attached to the taxpayer's PIT-37.
  void Zestaw(int sklada, int pitO = 0);
  // A new, empty set in place of the old one (for tables of cases).
  void NoweZestawienie();
  FormularzDane& Pit37(int kto = 1);

  // Writes an amount and recomputes as after its edit.
  void Wpisz(int pozycja, std::string_view kwota, int sub = 1, int kto = 1);
  // The value of a position as the form counts it (limit applied) and as stored.
  Liczba W(int pozycja, int kto = 1) { return Pit37(kto).W(pozycja); }
  std::string Pole(int pozycja, int sub = 1, int kto = 1) { return Pit37(kto).Pole(pozycja, sub); }

  // The five pages (44, 55, 52, 27 and 5 fields) put into STAN() as F(1) .. F(5), with the
  // form of filer `kto` on screen.
  void ZbudujStrony(int kto = 1);

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;
  int odswiezeniaDrzewa = 0;  // the forms tree rebuilt

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

inline Liczba L(std::string_view t) { return Liczba::z(t); }

}  // namespace qv::test
