#pragma once
// The rows of a choice read from the records the references name: each table opened by name,
// put on the record, read and closed again. A reference that cannot be read gives an empty
// row, so that rows and references stay in step. Library-internal.

#include <vector>

#include "lib/warehouse/DurazodMagazynu.h"
#include "platform/tables/KontekstZbioru.h"
#include "platform/tables/ObszaryRobocze.h"

namespace vivevodo {

template <class Wiersz, class Czytaj>
std::vector<Wiersz> CzytajOdwolania(const std::vector<DurazodMagazynu::Odwolanie>& odwolania, Czytaj czytaj) {
  std::vector<Wiersz> w;
  w.reserve(odwolania.size());
  for (const DurazodMagazynu::Odwolanie& o : odwolania) {
    qv::KontekstZbioru kontekst;
    if (!kontekst.otworz(o.tabela) || !qv::DBGOTO(o.rekord) || qv::DBEOF())
      w.push_back({});
    else
      w.push_back(czytaj());
  }
  return w;
}

}  // namespace vivevodo
