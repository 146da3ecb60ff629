#pragma once
// The proposal model written out one row a line, indented by depth:
// "id|caption|icon|action text", so a table of expected rows reads like the tree.

#include <string>
#include <vector>

#include "wizards/ReguleZestawienia.h"

namespace qv::test {

inline void splaszcz(const WierszeKreatora& w, std::vector<std::string>& out, const std::string& wciecie = {}) {
  for (const auto& r : w) {
    out.push_back(wciecie + r.cID + "|" + r.podpis() + "|" + std::to_string(r.nIkona) + "|" +
                  (r.bWykonaj ? r.bWykonaj->tekst() : std::string("-")));
    splaszcz(r.aDzieci, out, wciecie + "  ");
  }
}

inline std::vector<std::string> splaszcz(const WierszeKreatora& w) {
  std::vector<std::string> out;
  splaszcz(w, out);
  return out;
}

}  // namespace qv::test
