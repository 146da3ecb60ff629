#pragma once
// The PIT/D tests' fixture: a return set of the program with the returns a case asks for,
// the PIT/D and PIT-2K modules registered, recording message boxes and the engine reset.
// The main returns PIT-28 and PIT-36 are stand-ins that only declare their three PIT/D
// attachment positions and run the placement rules the way their calculations do.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

// What the test PIT-28's module does when PIT/D asks it to take its PIT-28/B totals (person).
std::function<void(int osoba)>& UzupelnieniePit28();

// Which returns each person files.
struct Sklad {
  int sklada = 1;
  bool pit28_1 = false, pit36_1 = false, pit37_1 = false;
  bool pit28_2 = false, pit36_2 = false, pit37_2 = false;
  bool pitD = true;
  bool pit2K = false;
  int kogo = 1;
  int gdzie = 3;
};

class PitDTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Zestaw(const Sklad& s);
  FormularzDane& PitD();
  FormularzDane& Pit2K();
  FormularzDane& Zeznanie(int kto, const char* kod);
  // An entry stored and the form computed as after its edit.
  void Wpisz(FormularzDane& fd, int pozycja, std::string_view tekst, int sub = 1);
  void Osoba(int osoba, const char* nazwisko, const char* imie, const char* nip, const char* pesel = "");

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;
  int odswiezeniaDrzewa = 0;  // the forms tree rebuilt

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

inline Liczba L(std::string_view t) { return Liczba::z(t); }

}  // namespace qv::test
