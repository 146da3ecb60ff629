#pragma once
// The per-year settings cache that the numbering classes of invoices and warehouse documents
// share: the year asked last with its format and preferred numbering, and one row per read.
// A year is read from its company table once; a year whose format came out empty is read at
// every question. Library-internal.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/sales/FormatNumeru.h"

namespace vivevodo {

struct UstawieniaRoku {
  std::string format;
  long long preferowana = 0;
};

struct PamiecUstawien {
  std::string cFormat;
  long long nPreferowanaNumeracja = 0;
  std::optional<int> nRok;
  struct Wiersz {
    int rok;
    UstawieniaRoku u;
  };
  std::vector<Wiersz> aUstawienia;

  void wyczysc() { *this = PamiecUstawien{}; }

  // Loads the year's settings into cFormat and nPreferowanaNumeracja. `brakWiersza` stands
  // when the year has no company row; `zWiersza` turns a row into the settings.
  void odczytaj(int rok, const UstawieniaRoku& brakWiersza,
                const std::function<UstawieniaRoku(const WierszFirmy&)>& zWiersza) {
    if (!nRok || *nRok != rok) {
      cFormat.clear();
      nPreferowanaNumeracja = 0;
      for (const Wiersz& w : aUstawienia)
        if (w.rok == rok) {
          nRok = rok;
          cFormat = w.u.format;
          nPreferowanaNumeracja = w.u.preferowana;
          break;
        }
    }
    if (!cFormat.empty()) return;
    UstawieniaRoku u = brakWiersza;
    if (auto wiersz = CzytajWierszFirmy(rok)) u = zWiersza(*wiersz);
    cFormat = u.format;
    nPreferowanaNumeracja = u.preferowana;
    nRok = rok;
    aUstawienia.push_back({rok, u});
  }
};

struct StanNumeracji {
  PamiecUstawien faktur;
  PamiecUstawien magazynowe;
  // The numbering-change offer is made once a run at most.
  bool ofertaZmianyMozliwa = true;
};

StanNumeracji& NUMERACJA();

}  // namespace vivevodo
