#pragma once
// The import's company: the folder chosen in the wizard or handed over by the accounting
// product, loaded as a whole before anything of the program's state changes, and the imports
// that run for it.

#include <optional>
#include <string>

#include "import/FirmaZQ.h"
#include "import/ImportKPIR.h"
#include "import/ImportRyczaltu.h"

namespace qv::import {

class Importowanie {
 public:
  // Remembers the company folder (without a trailing separator); nothing is read yet.
  void przygotujDlaKatalogu(const std::string& katalog);
  // Reads the company's settings; only when they were read does the company become current
  // for the library (UstawFirmeBiezaca). False, with the reason in the trace, after an error:
  // then nothing has changed.
  bool wczytajDaneFirmy();
  const std::optional<DaneFirmyZQ>& firma() const { return firma_; }
  // Why the company could not be read, naming the table (empty after a success).
  const std::string& bladFirmy() const { return blad_; }
  const std::string& katalog() const { return katalog_; }

  // The lump-sum import of the loaded company; the reason when nothing was imported.
  // `nrZalacznika`: the PIT-28/B copy of a partnership's partner written last.
  std::optional<std::string> importujRyczaltWg(FormularzZestawienie& zestaw, ImportRyczaltu a,
                                               int* nrZalacznika = nullptr,
                                               std::vector<std::string>* uwagi = nullptr) const;
  // The book import of the loaded company into PIT/B and PIT-36 or PIT-36L; the reason when
  // nothing was imported. `wynik` receives the number of the PIT/B copy filled last.
  std::optional<std::string> importujKPIRWg(FormularzZestawienie& zestaw, ImportKPIR a,
                                            WynikImportuKPIR* wynik = nullptr) const;

 private:
  std::string katalog_;
  std::optional<DaneFirmyZQ> firma_;
  std::string blad_;
};

}  // namespace qv::import
