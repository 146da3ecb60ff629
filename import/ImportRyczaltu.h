#pragma once
// The import of one partner's lump-sum register of the tax year into the person's PIT-28: the
// personal data, the contributions, the revenue by rate less the three revenue exemptions, the
// lump sum of every month or quarter, the bad debts and the loss from previous years.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/sections/dane/ParametryRoku.h"
#include "import/FirmaZQ.h"

#include "platform/core/Liczba.h"

namespace qv {
class FormularzDane;
class FormularzZestawienie;
}

namespace qv::import {

// The entry modes of contributions and advances.
inline constexpr const char* kDodaj = "Dodaj do wprowadzonych";
inline constexpr const char* kNadpisz = "Nadpisz";
inline constexpr const char* kPomin = "Pomiń";

// One limit, per person and run, for the three revenue exemptions together.
inline constexpr int kLimitZwolnien = ParametryRoku::kLimitPrzychodowZwolnionych;

// Writes by the entry mode: adds to what the sub-field holds (its limit not applied), replaces
// it, or leaves it.
void WpiszWgTrybu(FormularzDane& fd, int pozycja, const Liczba& kwota, const std::string& tryb, int sub = 1);

struct ImportRyczaltu {
  int kto = 0;                  // 0 the taxpayer, 1 the spouse
  std::string katalog{};        // the company folder, without a trailing separator
  int rekordWspolnika = 0;      // the partner's record in WSPOLNIK, from 1
  bool tylkoNajemPrywatny = false;  // the register is kept for private rental only: no contributions
  std::optional<std::string> trybZaliczek{};  // missing: "Nadpisz"
  std::optional<std::string> trybSkladek{};   // missing: "Nadpisz"
  // Reads and checks everything that can fail and gives the notices of data the company's
  // files lack, writing nothing: what the wizard's last page says before "Zakończ".
  bool tylkoSprawdz = false;
};

// Imports into the set; the company `firma` must be current (UstawFirmeBiezaca). Returns the
// reason when nothing was imported (the set is then unchanged), else none. A partnership's
// partner gets PIT-28/B rows; `nrZalacznika` then receives the copy written last. `uwagi`
// receives what the user should know of an import that was made (data the files lack).
std::optional<std::string> importujRyczaltWg(FormularzZestawienie& zestaw, const DaneFirmyZQ& firma,
                                             const ImportRyczaltu& a, int* nrZalacznika = nullptr,
                                             std::vector<std::string>* uwagi = nullptr);

// The settlement period (from 1) of the register that holds the month.
int EWIDENCJAPRZYCHODOWSUMYOKRESKSIEGOWY(const std::array<bool, 4>& kwartalnie, int miesiac);
// The position of a month in runs {first month, first position[, step]}; 0 when none holds it.
int POLEDLAMIESIACA(int miesiac, const std::vector<std::vector<int>>& przebiegi);

}  // namespace qv::import
