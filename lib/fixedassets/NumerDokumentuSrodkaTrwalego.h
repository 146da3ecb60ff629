#pragma once
// The numbers of fixed-asset documents (NumerDokumentuSrodkaTrwalego): the invoice number
// operations under the same names, over one fixed format for every year, "nnnnn/RRRR" with
// yearly numbering, so keys always carry the month 00. No table is read. Only the nine-letter
// third member is a token here, and a month must be separated from the year.

#include <optional>
#include <string>

#include "lib/Eksport.h"

namespace vivevodo {

class VIVEVODO_API NumerDokumentuSrodkaTrwalego {
 public:
  static constexpr const char* kFormat = "nnnnn/RRRR";

  static std::string format(std::optional<int> rok = std::nullopt);
  static bool formatZawieraMiesiac(std::optional<int> rok = std::nullopt);
  static long long preferowanaNumeracja(std::optional<int> rok = std::nullopt);
  static std::string zrob(int rok, int miesiac, long long numer, const std::string& trzeciCzlon = {},
                          const std::optional<std::string>& format = std::nullopt);
  // A number left out is the current record's FAKTURA.
  static long long numer(const std::optional<std::string>& numer = std::nullopt,
                         const std::optional<std::string>& format = std::nullopt);
  static long long miesiac(const std::optional<std::string>& numer = std::nullopt,
                           const std::optional<std::string>& format = std::nullopt);
  static long long rok(const std::optional<std::string>& numer = std::nullopt,
                       const std::optional<std::string>& format = std::nullopt);
  static std::string trzeciCzlon(const std::optional<std::string>& numer = std::nullopt,
                                 const std::optional<std::string>& format = std::nullopt);
  // Without a year: the key of the current document record's NUMER_DOK.
  static std::string indeks(std::optional<int> rok = std::nullopt, std::optional<int> miesiac = std::nullopt,
                            std::optional<long long> numer = std::nullopt);
  static std::string doWyszukiwania(const std::string& numer);
  static bool walidujFormat(const std::string& format, int preferowanaNumeracja = 0);
};

}  // namespace vivevodo
