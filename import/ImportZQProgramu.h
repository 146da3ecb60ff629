#pragma once
// The import as the return set's linked mode calls it: the company folder the accounting
// product handed over, the partner found from the identity it passed, and the lump-sum or
// book import into the open set. Why an import could not run, and what the user should know
// of one that ran, go back to the linked mode, which tells the user.

#include <string>

#include "forms/set/UslugiZestawienia.h"
#include "import/Importowanie.h"

namespace qv::import {

class ImportZQProgramu : public ImportZQ {
 public:
  std::string sprawdzPowiazanie(const std::string& katalog, const std::string& imie, const std::string& nazwisko,
                                const std::string& nip, const std::string& pesel,
                                std::vector<std::string>& uwagi) override;
  int znajdzWspolnika(const std::string& katalog, const std::string& imie, const std::string& nazwisko,
                      const std::string& nip, const std::string& pesel) override;
  void przygotujDlaKatalogu(const std::string& katalog) override;
  bool wczytajDaneFirmy() override;
  // Each gives the reason when nothing was imported; "" when it ran.
  std::string importujRyczaltWg(int kto, const std::string& katalog, int rekord, bool tylkoNajemPrywatny) override;
  std::string importujKPIRWg(int kto, const std::string& katalog, int rekord, int rodzaj) override;
  std::vector<std::string> zabierzUwagi() override;

 private:
  Importowanie import_;
  std::vector<std::string> uwagi_;
};

}  // namespace qv::import
