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

namespace qv::test {

// The window side as a log of calls; Inicjalizuj answers `inicjalizuj`.
// The form window's tab bar as the engine drives it when an ORD-ZU opens.
class OknoOrdZuTestowe : public ZakladkiFormularza {
 public:
  int wybrana() const override { return liczba_ > 0 ? 1 : 0; }
  int liczba() const override { return liczba_; }
  Rozmiar realSize() const override { return {1000, 900}; }
  void formularz(const std::string& tytul, int stron) override {
    log.push_back("zakladki " + tytul + " " + std::to_string(stron));
    liczba_ = stron;
  }
  void dostosuj() override {}
  void usunWszystkie() override {
    log.push_back("usun");
    liczba_ = 0;
  }
  void UstawAktywna(int) override {}
  bool maFocus(int) const override { return false; }
  void dajFocus(int) override {}
  void odswiez(int) override {}
  void ustawWskaznik(int, int) override {}
  void deklaracja(int, int, std::function<void()>, std::function<void()>, std::function<void()>) override {}
  std::vector<std::string> log;

 private:
  int liczba_ = 0;
};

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
  std::shared_ptr<OknoOrdZuTestowe> Okno();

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
