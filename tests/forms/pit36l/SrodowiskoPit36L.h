#pragma once
// The PIT-36L tests' fixture: a return set of the program with the taxpayer's PIT-36L and the
// program's own modules (PIT/B, PIT/O, PIT/ZG, ORD-ZU among them), the official schemas and
// dictionaries, and recorded message boxes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"
#include "tests/pomocnicze/ZestawBezEkranu.h"

namespace qv::test {

class Pit36LTest : public ZestawBezEkranu {
 protected:
  void SetUp() override;

  // The set of one person with a PIT-36L, `pitB` PIT/B copies, `pitO` PIT/O copies and
  // `pitZG` PIT/ZG copies; the taxpayer's personal data filled in.
  void Zestaw(int pitB = 0, int pitO = 0, int pitZG = 0);
  FormularzDane& Pit36L();
  FormularzDane& Kopia(const char* kod, int nr = 1);

  // Writes a value and recomputes as after its edit.
  void Wpisz(int pozycja, std::string_view wartosc, int sub = 1);
  // A PIT/ZG copy of PIT-36L: country, revenue and costs of its income-abroad sheet, tax paid.
  void PitZG(int nr, const char* przychod, const char* koszt, const char* podatek);
  Liczba W(int pozycja) { return Pit36L().W(pozycja); }
  std::string Pole(int pozycja, int sub = 1) { return Pit36L().Pole(pozycja, sub); }
};

inline Liczba L(std::string_view t) { return Liczba::z(t); }

}  // namespace qv::test
