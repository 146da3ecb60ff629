#pragma once
// The PIT-36 tests' fixture: a return set of the program with its PIT-36 returns, recorded
// message boxes, and the attachments PIT/O, PIT/D and ORD-ZU either as stand-ins (whose
// offers answer through ZASTEPCZE()) or as the program's own modules.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

class Pit36Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Composes the set: 1 one person, 2 jointly, 3 separately (each spouse with a PIT-36);
  // `opcja` the joint-filing option (1 the spouses' request).
  void Zestaw(int sklada, int opcja = 1);
  FormularzDane& Pit36(int kto = 1);

  // Writes a value and recomputes as after its edit.
  void Wpisz(int pozycja, std::string_view wartosc, int sub = 1, int kto = 1);
  // Writes several values, then recomputes the whole set once.
  void WpiszWszystkie(std::initializer_list<std::pair<int, const char*>> wartosci, int kto = 1);
  Liczba W(int pozycja, int kto = 1) { return Pit36(kto).W(pozycja); }
  std::string Pole(int pozycja, int sub = 1, int kto = 1) { return Pit36(kto).Pole(pozycja, sub); }

  // The notices shown since the last call.
  std::vector<std::string> Powiadomienia();

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;
  int odswiezeniaDrzewa = 0;

 private:
  std::shared_ptr<qv::Komunikaty> poprzednie_;
  std::size_t przeczytane_ = 0;
};

inline Liczba L(std::string_view t) { return Liczba::z(t); }

}  // namespace qv::test
