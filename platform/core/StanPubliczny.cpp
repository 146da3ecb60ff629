#include "platform/core/StanPubliczny.h"

#include <utility>

namespace qv {

StanPubliczny& StanPubliczny::Instancja() {
  static StanPubliczny stan;
  return stan;
}

void StanPubliczny::Resetuj() {
  // Taken out first: a destructor that asks for a part gets a fresh one, never a part that
  // is being destroyed.
  std::vector<std::unique_ptr<CzescBaza>> czesci = std::move(czesci_);
  std::vector<std::size_t> kolejnosc = std::move(kolejnosc_);
  czesci_.clear();
  kolejnosc_.clear();
  for (auto it = kolejnosc.rbegin(); it != kolejnosc.rend(); ++it) czesci[*it].reset();
}

StanPubliczny::~StanPubliczny() { Resetuj(); }

}  // namespace qv
