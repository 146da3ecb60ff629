#pragma once
// The fixture of the PIT/B and PIT/BR tests: a return set with PIT-36 (and PIT-36L as a main
// return of copies, whose own module is not built) and the program's own attachment modules,
// the persons' data of a taxpayer and a spouse, recorded message boxes, and the build's
// schema folder for the e-declaration checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

class PitBTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The set: `sklada` 1 one person, 2 jointly, 3 separately; the taxpayer's PIT-36 (with
  // `pit36L` also a PIT-36L); `pitB` PIT/B and `pitBR` PIT/BR copies of the taxpayer's on PIT-36.
  void Zestaw(int sklada, int pitB, int pitBR = 0, bool pit36L = false);

  FormularzDane& Formularz(int kto, std::string_view kod, std::optional<int> nr, std::string_view doKtorego);
  FormularzDane& PitB(int nr, int kto = 1, std::string_view doKtorego = "PIT36") {
    return Formularz(kto, "PITB", nr, doKtorego);
  }
  FormularzDane& PitBR(int nr, int kto = 1, std::string_view doKtorego = "PIT36") {
    return Formularz(kto, "PITBR", nr, doKtorego);
  }
  FormularzDane& Pit36(int kto = 1) { return Formularz(kto, "PIT36", std::nullopt, ""); }

  // Writes a text and recomputes the form as after its edit.
  static void Wpisz(FormularzDane& fd, int pozycja, std::string_view tekst, int sub = 1);

  static std::filesystem::path Schemat(std::string_view plik);

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

inline Liczba L(std::string_view t) { return Liczba::z(t); }

}  // namespace qv::test
