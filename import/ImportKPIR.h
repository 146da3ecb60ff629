#pragma once
// The import of one partner's revenue-and-expense book of the tax year into PIT/B and the
// person's PIT-36 or PIT-36L: the book's revenue and costs split by the partner's share on each
// entry's booking day, the stock-taking differences and Labour Fund contributions, the reliefs
// under their one limit, the bad debts, the side totals of PIT/B, the partner's personal data,
// the contributions and the monthly advances under the entry modes.

#include <optional>
#include <string>
#include <vector>

#include "import/FirmaZQ.h"
#include "import/ImportRyczaltu.h"

namespace qv {
class FormularzZestawienie;
}

namespace qv::import {

struct ImportKPIR {
  int kto = 0;                // 0 the taxpayer, 1 the spouse
  std::string katalog{};      // the company folder, without a trailing separator
  int rekordWspolnika = 0;    // the partner's record in WSPOLNIK, from 1
  int pit = 0;                // 0 PIT-36, 1 PIT-36L
  std::optional<std::string> trybZaliczek{};  // the book amounts and the advances; missing: "Nadpisz"
  std::optional<std::string> trybSkladek{};   // the contributions; missing: "Nadpisz"
  // Reads and checks everything that can fail and gives the notices of data the company's
  // files lack, writing nothing: what the wizard's last page says before "Zakończ".
  bool tylkoSprawdz = false;
};

// What the import did: the PIT/B copy it filled last (0 when none), and what the user should
// know of it (amounts it replaced, data the company's files lack).
struct WynikImportuKPIR {
  int nrZalacznika = 0;
  std::vector<std::string> uwagi{};
};

// Imports into the set; the company `firma` must be current (UstawFirmeBiezaca). Returns the
// reason when nothing was imported (the set is then unchanged), else none.
std::optional<std::string> importujKPIRWg(FormularzZestawienie& zestaw, const DaneFirmyZQ& firma, const ImportKPIR& a,
                                          WynikImportuKPIR* wynik = nullptr);

}  // namespace qv::import
