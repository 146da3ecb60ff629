#pragma once
// Services around the fixed-asset register (DurazodSrodkowTrwalych): the search key of a
// fixed-asset document, the e-invoice data of an asset's sale, and the two guards that stop a
// function of the register while fixed assets exist in an earlier or a later year (true: do
// not go on; the user has been told which year to go to).

#include <optional>
#include <string>

#include "lib/Eksport.h"

namespace vivevodo {

struct VIVEVODO_API DaneSprzedazySrodka {
  std::optional<std::string> ksefTyp;
  std::optional<std::string> ksefRef;
};

class VIVEVODO_API DurazodSrodkowTrwalych {
 public:
  // The prefix joined to the document's index key; without a year, the current document's.
  static std::string kluczDokumentu(std::optional<int> rok, const std::string& prefiks,
                                    std::optional<int> miesiac = std::nullopt,
                                    std::optional<long long> numer = std::nullopt);
  // KSEF_TYP and KSEF_REF of the asset's last liquidation or sale document ("LT") of the year.
  static DaneSprzedazySrodka informacjeODokumencieSprzedazy(const std::string& nrInw,
                                                           std::optional<int> rok = std::nullopt);
  static bool istniejaSrodkiTrwaleWPoprzednichLatach(bool komunikat = true);
  static bool istniejaSrodkiTrwaleWNastepnychLatach();
};

}  // namespace vivevodo
