/*
 * Runs self-test methods one at a time and keeps the process-wide list of factories that make the
 * test objects. The counters belong to the object and restart with each method.
 */
#include "platform/core/XUnit.h"

#include <algorithm>
#include <mutex>

namespace qv {

XUnit::Wynik XUnit::uruchom(const Metoda& m) {
  asercji_ = 0;
  bledy_.clear();
  Wynik w;
  w.metoda = m.nazwa;
  bool odpowiedz = m.test();
  w.asercji = asercji_;
  w.bledy = bledy_;
  // Three assertions with one failed do not pass even if the method answers true.
  w.zaliczony = odpowiedz && bledy_.empty() && asercji_ > 0;
  if (odpowiedz && asercji_ == 0) w.bledy.push_back("metoda nie sprawdziła niczego");
  if (!odpowiedz && bledy_.empty() && asercji_ > 0) w.bledy.push_back("metoda odpowiedziała fałszem");
  return w;
}

std::vector<XUnit::Wynik> XUnit::uruchomWszystkie() {
  std::vector<Wynik> w;
  for (const Metoda& m : metody()) w.push_back(uruchom(m));
  return w;
}

namespace {
std::mutex& blokada() {
  // Built on first call, so registration from another file's static initialiser finds it ready.
  static std::mutex m;
  return m;
}
std::vector<ZarejestrowanyXUnit>& rejestr() {
  static std::vector<ZarejestrowanyXUnit> r;
  return r;
}
}  // namespace

void ZarejestrujXUnit(std::string nazwa, FabrykaXUnit fabryka) {
  std::lock_guard lock(blokada());
  auto& r = rejestr();
  auto it = std::find_if(r.begin(), r.end(), [&](const auto& z) { return z.nazwa == nazwa; });
  // A repeated name replaces the factory and keeps its place in the order.
  if (it != r.end())
    it->fabryka = std::move(fabryka);
  else
    r.push_back({std::move(nazwa), std::move(fabryka)});
}

std::vector<ZarejestrowanyXUnit> ZarejestrowaneXUnit() {
  std::lock_guard lock(blokada());
  return rejestr();
}

}  // namespace qv
