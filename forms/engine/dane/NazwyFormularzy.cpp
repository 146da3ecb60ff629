#include "forms/engine/dane/NazwyFormularzy.h"

#include <array>
#include <utility>

namespace qv {

std::string DazozerNazweNaPrzyjazna(std::string_view kod) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kNazwy{{
      {"PIT2K", "Pit-2K"},   {"PITD", "Pit/D"},     {"PIT36", "Pit-36"}, {"PIT36L", "Pit-36L"},
      {"PIT37", "Pit-37"},   {"PIT38", "Pit-38"},   {"PIT39", "Pit-39"}, {"PITO", "Pit/O"},
      {"PITIP", "Pit/IP"},   {"PIT28", "Pit-28"},   {"PIT28B", "Pit-28/B"}, {"PITB", "Pit/B"},
      {"PITM", "Pit/M"},     {"PITZ", "Pit/Z"},     {"PITZG", "Pit/ZG"}, {"ORDZU", "Ord-ZU"},
      {"PITBR", "Pit/BR"},   {"PITMIT", "Pit/MIT"}, {"PITDS", "Pit/DS"}, {"DSF1", "DSF-1"},
  }};
  for (const auto& [k, nazwa] : kNazwy)
    if (k == kod) return std::string(nazwa);
  return std::string(kod);
}

}  // namespace qv
