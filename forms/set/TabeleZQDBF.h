#pragma once
// The accounting product's company and partner tables of 2025 read from their DBF files.

#include "forms/set/TabeleZQ.h"

namespace qv {

class TabeleZQDBF : public TabeleZQ {
 public:
  std::optional<Firma> CzytajFirme(const std::string& katalog) override;
  std::optional<int> PIT5LWspolnika(const std::string& katalog, int rekord) override;
};

}  // namespace qv
