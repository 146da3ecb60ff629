/*
 * Puts a page builder into a module's row and derives the amount rules from the pages it builds.
 * Kwoty keeps one RegulyKwot per nSklada and gives it a callback that builds page n, copies each
 * field's rule and lets the page go.
 */
#include "forms/engine/strona/StronyModulu.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "forms/engine/strona/Formularz.h"

namespace qv {

namespace {

// The rules of page n's amount fields, from the page as its builder makes it.
RegulyKwot::RegulyStrony regulyStrony(const BudowniczyStrony& zrob, int n, int nSklada) {
  UstawieniaStron u;
  u.nSklada = nSklada;
  RegulyKwot::RegulyStrony reguly;
  const std::shared_ptr<Formularz> strona = zrob(n, u);
  if (!strona) return reguly;
  reguly.resize(static_cast<std::size_t>(std::max(strona->ilPole(), 0)));
  for (int k = 1; k <= strona->ilPole(); ++k) {
    const CPole* p = strona->Pole(k);
    // An empty slot keeps a default rule, so index k - 1 still belongs to field k.
    if (!p) continue;
    reguly[static_cast<std::size_t>(k - 1)] = p->Regula();
  }
  return reguly;
}

}  // namespace

void UstawStrony(ModulFormularza& m, int nStron, BudowniczyStrony zrob) {
  struct Pamiec {
    std::mutex zamek;
    std::map<int, std::shared_ptr<const RegulyKwot>> wedlugSposobu;
  };
  m.nStron = nStron;
  m.Zrob = zrob;
  // The cache sits behind a shared_ptr because std::function needs a copyable callable and a mutex
  // is not; copies of Kwoty share it.
  m.Kwoty = [zrob = std::move(zrob), nStron, pamiec = std::make_shared<Pamiec>()](int nSklada) {
    const std::lock_guard<std::mutex> blokada(pamiec->zamek);
    std::shared_ptr<const RegulyKwot>& r = pamiec->wedlugSposobu[nSklada];
    if (!r)
      r = std::make_shared<const RegulyKwot>(
          nStron, [zrob, nSklada](int n) { return regulyStrony(zrob, n, nSklada); });
    return r;
  };
}

}  // namespace qv
