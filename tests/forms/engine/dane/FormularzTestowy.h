#pragma once
// A small form module and a fake return set for the form data tests.
//
// The module is registered under every form code. Its table (positions: entries):
//   1: page 1 field 1 (text)
//   2: page 1 field 2 (amount)
//   3: page 1 field 3 (text; the reference number of PIT-36 and PIT-37)
//   4: page 2 field 1 (amount); a second, data-only line
//   5: lines 1 and 2 of summing sheet 7 (sheet fields 1 and 2)
//   6: page 2 field 2 (whole number, 0 decimals): the compute hook writes W(2) + W(4) here
//   7: radio group of page 2 fields 3 and 4
// PIT-28, PIT-36L, PIT-38 and PIT-39 hold their reference number in position 2.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/ui/Komunikaty.h"

namespace qv::test {

struct WywolanieOblicz {
  int pozycja;
  int sub;
  bool zOgraniczeniami;
  bool uaktualniany;
};

// Every call of the compute hook, in order, for all test forms.
std::vector<WywolanieOblicz>& Wywolania();

// Registers the test module under every code that has no module yet.
void ZarejestrujModulTestowy();

class ZestawienieTestowe : public ZestawienieFormularzy {
 public:
  bool lTrybEksperta() const override { return ekspert; }
  int nSklada() const override { return sklada; }
  std::optional<int> nPitDKogo() const override { return pitDKogo; }
  std::optional<int> nPitDGdzie() const override { return pitDGdzie; }
  std::optional<int> nPitZGGdzie(int osoba) const override {
    return osoba >= 1 && osoba <= 2 ? pitZG[static_cast<std::size_t>(osoba - 1)] : std::nullopt;
  }
  FormularzDane* ZnajdzFormularz(std::optional<int> sklada, std::optional<std::string> kod,
                                 std::optional<int> nr, std::optional<std::string> zalacznikDo) const override;

  FormularzDane& Dodaj(std::optional<int> skladajacy, std::string kod, std::optional<int> nr = std::nullopt,
                       std::optional<std::string> zalacznikDo = std::nullopt);

  bool ekspert = false;
  int sklada = 1;
  std::optional<int> pitDKogo;
  std::optional<int> pitDGdzie;
  std::optional<int> pitZG[2];
  std::vector<std::unique_ptr<FormularzDane>> formularze;
};

// Resets the public state, installs recording message boxes and the test module.
class SrodowiskoFormularza {
 public:
  SrodowiskoFormularza();
  ~SrodowiskoFormularza();
  std::shared_ptr<KomunikatyNagrywane> komunikaty = std::make_shared<KomunikatyNagrywane>();
  ZestawienieTestowe zestawienie;

 private:
  std::shared_ptr<Komunikaty> poprzednie_;
};

}  // namespace qv::test
