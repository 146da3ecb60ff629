#pragma once
// The accounting years of the company (DaneRoczne): each year's data lie in a folder named by
// the year inside the company's root folder. Only folder names are looked at; no table is
// read and nothing is kept between calls.

#include <optional>
#include <vector>

#include "lib/Eksport.h"

namespace vivevodo {

class VIVEVODO_API DaneRoczne {
 public:
  static bool istnieje(int rok);
  // The walking look-ups never go below the year 2000; a missing year is today's.
  static int pobierzOstatniRok(std::optional<int> rok = std::nullopt);
  static int pobierzPierwszyRok(std::optional<int> rok = std::nullopt);
  static bool istniejaJakiekolwiekDane(std::optional<int> rok = std::nullopt);
  // The years whose entries stand in the root folder, ascending.
  static std::vector<int> dostepneLata();
  // Those not below the year (the booking year when none is given).
  static std::vector<int> dostepneLataOdRoku(std::optional<int> rok = std::nullopt);
  // The year stands last among the years with data (also true when there are none).
  static bool ostatniRok(std::optional<int> rok = std::nullopt);
};

}  // namespace vivevodo
