#pragma once
// The program's form modules for a benchmark that opens real set files without a form window:
// every row as the program has it, its launcher opening nothing (the document controller opens
// the first return of a set it reads).

#include <string>
#include <vector>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv::bench {

inline void ZarejestrujModulyBezOkna() {
  ZarejestrujModulyProgramu();
  std::vector<std::string> kody;
  for (const ModulFormularza* m : RejestrModulow::Instancja().Wszystkie())
    if (m->Uruchom) kody.push_back(m->kod);
  for (const std::string& kod : kody) {
    ModulFormularza bezOkna = *RejestrModulow::Instancja().Znajdz(kod);
    bezOkna.Uruchom = [](const std::vector<int>&) { return true; };
    RejestrModulow::Instancja().Wyrejestruj(kod);
    RejestrModulow::Instancja().Zarejestruj(std::move(bezOkna));
  }
}

}  // namespace qv::bench
