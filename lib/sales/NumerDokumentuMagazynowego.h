#pragma once
// The numbering of warehouse documents (NumerDokumentuMagazynowego): which format and which
// preferred numbering a booking year's warehouse documents use, read from the year's company
// table like the invoice numbering and cached the same way. Numbers themselves are built and
// taken apart by NumerFaktury with the format given.

#include <optional>
#include <string>
#include <variant>

#include "lib/Eksport.h"

namespace vivevodo {

class VIVEVODO_API NumerDokumentuMagazynowego {
 public:
  // A year without a company row.
  static constexpr const char* kBezFirmy = "nnnnn/RRRR";
  // No warehouse format stored, yearly invoice numbering: the year followed by a letter R
  // (17/2025R). Written with YYYY so that the format also passes the invoice format check,
  // which refuses the five-letter run RRRRR that writes the same numbers.
  static constexpr const char* kRoczny = "nnnnn/YYYYR";
  // No warehouse format stored, monthly invoice numbering.
  static constexpr const char* kMiesieczny = "nnnnn/MM/RRRR";

  static void odswiez();
  static std::string format(std::optional<int> rok = std::nullopt);
  // A text is the format itself; a year (or none: the booking year) names the format read.
  static bool formatZawieraMiesiac(const std::variant<std::monostate, int, std::string>& rokLubFormat = {});
  static long long preferowanaNumeracja(std::optional<int> rok = std::nullopt);
};

}  // namespace vivevodo
