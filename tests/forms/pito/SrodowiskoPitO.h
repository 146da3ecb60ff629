#pragma once
// The PIT/O tests' fixture: a return set of the program with real PIT-37 and PIT/O modules,
// stand-ins for the main returns whose modules come later (PIT-28, PIT-36, PIT-36L: their
// positions only, no calculation), recording message boxes and the seams reset.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

// What the stand-in PIT-28 module does when PIT/O asks it to take its PIT-28/B totals.
std::function<void(FormularzZestawienie&, int osoba)>& UzupelnieniePit28();

class PitOTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new, empty set in place of the old one (for tables of cases).
  void NoweZestawienie();
  // Files `kod` for filer `kto` with `kopie` PIT/O copies attached to it. Call Zbuduj once all
  // returns are filed.
  void Zloz(const std::string& kod, int kto = 1, int kopie = 1);
  void Zbuduj(int sklada = 1);

  FormularzDane& Glowny(const std::string& kod = "PIT37", int kto = 1);
  FormularzDane& PitO(int nr = 1, const std::string& kod = "PIT37", int kto = 1);
  // Writes into a copy and recomputes as after that field's edit.
  void Wpisz(FormularzDane& fd, int pozycja, std::string_view tekst, int sub = 1);
  // The PIT-37 income of filer column `kolumna` through its revenue row (87 or 124).
  void DochodPit37(std::string_view kwota, int kolumna = 1, int kto = 1);

  // The five pages as field slots in the engine state, with `fd` on screen.
  void ZbudujStrony(FormularzDane& fd);
  // The page field that shows (position, sub-value) of a copy; nullptr when none.
  CPole* PoleStrony(const FormularzDane& fd, int pozycja, int sub = 1);
  // Children of the set, each with a first name "Dziecko<n>", all months of both persons.
  void Dzieci(int ile);

  // The text of the last notice, "" when none.
  std::string OstatniKomunikat() const;
  int LiczbaKomunikatow() const { return static_cast<int>(komunikaty->wpisy().size()); }

  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  std::unique_ptr<FormularzZestawienie> z;
  int odswiezeniaDrzewa = 0;  // the forms tree rebuilt

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

inline Liczba L(std::string_view t) { return Liczba::z(t); }
inline constexpr std::string_view kWylacz = "\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.";

}  // namespace qv::test
