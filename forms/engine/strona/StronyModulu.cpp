#include "forms/engine/strona/StronyModulu.h"

#include <map>
#include <mutex>

#include "forms/engine/strona/Formularz.h"

namespace qv {

namespace {

RegulyKwot regulyZeStron(const BudowniczyStrony& zrob, int nStron, int nSklada) {
  RegulyKwot reguly;
  UstawieniaStron u;
  u.nSklada = nSklada;
  for (int n = 1; n <= nStron; ++n) {
    const std::shared_ptr<Formularz> strona = zrob(n, u);
    if (!strona) continue;
    for (int k = 1; k <= strona->ilPole(); ++k) {
      const CPole* p = strona->Pole(k);
      if (!p) continue;
      if (p->typ == TypPola::Kwota || p->typ == TypPola::Kwota7)
        reguly.emplace(std::pair(n, k), RegulaKwoty{p->ilMPprzecinku, p->zakres, p->editable, false});
      else if (p->typ == TypPola::Calkowita || p->typ == TypPola::Calkowita6)
        reguly.emplace(std::pair(n, k), RegulaKwoty{p->ilMPprzecinku, std::nullopt, p->editable, true});
    }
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
  m.Kwoty = [zrob = std::move(zrob), nStron, pamiec = std::make_shared<Pamiec>()](int nSklada) {
    const std::lock_guard<std::mutex> blokada(pamiec->zamek);
    std::shared_ptr<const RegulyKwot>& r = pamiec->wedlugSposobu[nSklada];
    if (!r) r = std::make_shared<const RegulyKwot>(regulyZeStron(zrob, nStron, nSklada));
    return r;
  };
}

}  // namespace qv
