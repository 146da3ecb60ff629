#include "platform/core/StanPubliczny.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace qv {

std::size_t StanPubliczny::IndeksTypu(const std::type_info& typ) {
  // Keyed by the type's mangled name, which every shared object gives alike. A type of an
  // anonymous namespace has the same name in every translation unit that declares one of that
  // name, yet is another type in each: it is told apart by its type_info object as well (it
  // never crosses a library's border, so that object is one per type).
  const char* nazwa = typ.name();
  const bool lokalny = std::strstr(nazwa, "_GLOBAL__N") != nullptr;
  const std::pair<std::string, const void*> klucz{nazwa, lokalny ? static_cast<const void*>(&typ) : nullptr};
  // Never destroyed: a part's destructor at the process's end may still ask for a part.
  static std::mutex* const blokada = new std::mutex;
  static auto* const indeksy = new std::map<std::pair<std::string, const void*>, std::size_t>;
  const std::lock_guard<std::mutex> l(*blokada);
  return indeksy->try_emplace(klucz, indeksy->size()).first->second;
}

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
