#pragma once
// Tables of the sales and fixed-asset tests, built from rows given by field name: a field a
// row leaves out holds its type's empty value.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Tekst.h"
#include "platform/tables/XQL.h"
#include "tests/platform/tables/FiksturyTabel.h"

namespace vivevodo::testy {

using Wiersz = std::map<std::string, qv::Wartosc>;

inline void TabelaZWierszy(const std::filesystem::path& plik, const std::vector<qv::OpisPola>& pola,
                           const std::vector<Wiersz>& wiersze) {
  std::vector<std::vector<qv::Wartosc>> w;
  for (const Wiersz& r : wiersze) {
    std::vector<qv::Wartosc> v;
    for (const auto& p : pola) {
      if (auto it = r.find(p.nazwa); it != r.end())
        v.push_back(it->second);
      else if (p.typ == qv::TypPolaDBF::Tekst)
        v.push_back(qv::Wartosc(""));
      else if (p.typ == qv::TypPolaDBF::Liczba)
        v.push_back(qv::Wartosc(0));
      else if (p.typ == qv::TypPolaDBF::Data)
        v.push_back(qv::Wartosc(qv::Data()));
      else
        v.push_back(qv::Wartosc(false));
    }
    w.push_back(std::move(v));
  }
  std::filesystem::create_directories(plik.parent_path());
  std::filesystem::remove(plik);
  qv::testy::ZbudujTabele(plik, pola, w);
}

}  // namespace vivevodo::testy
