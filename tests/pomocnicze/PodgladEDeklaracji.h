#pragma once
// The preview an e-declaration gives its window, as text: every cell row by row, a caption as
// it stands and a value as "[value]".
#include <string>
#include <variant>
#include <vector>

#include "edecl/EDeklaracja.h"
#include "edecl/EDeklaracjaInterfejs.h"

namespace qv::test {

inline std::vector<std::string> Podglad(EDeklaracja& e) {
  EDeklaracjaInterfejs okno(e);
  e.WypelnijWierszeInterfejsu(okno);
  std::vector<std::string> w;
  for (const auto& wiersz : okno.Wiersze())
    for (const auto& k : wiersz.aPola) {
      if (const auto* o = std::get_if<EDeklaracjaInterfejsOpis>(&k)) w.push_back(o->cWartosc);
      if (const auto* p = std::get_if<EDeklaracjaInterfejsPole>(&k)) w.push_back("[" + p->cWartosc + "]");
    }
  return w;
}

}  // namespace qv::test
