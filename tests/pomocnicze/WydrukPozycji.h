#pragma once
// The text a form's page prints for one position, without a screen: the pages built as slots
// of the page and field numbers the form data name, the data copied in as printing copies it.
// "?" when the position has no field on a page.

#include <algorithm>
#include <memory>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"

namespace qv::test {

inline std::string WydrukPozycji(FormularzDane& fd, int pozycja) {
  const FormularzDanePole* w = fd.Wpis(pozycja);
  if (!w || w->nSumator != kPoleStrony) return "?";
  int stron = 0;
  fd.DlaKazdegoPola([&](int, int, const FormularzDanePole& e) {
    if (e.nSumator == kPoleStrony) stron = std::max(stron, e.nStrona);
  });
  STRONY().UstawFilosc(stron);
  for (int s = 1; s <= stron; ++s) {
    int pol = 0;
    fd.DlaKazdegoPola([&](int, int, const FormularzDanePole& e) {
      if (e.nSumator == kPoleStrony && e.nStrona == s) pol = std::max(pol, e.nPole);
    });
    auto strona = std::make_shared<StronaPol>(pol);
    for (int n = 1; n <= pol; ++n)
      strona->UstawPole(n, std::make_unique<CPole>(ParaFormy{100, 100}, ParaFormy{200, 40}, ParaFormy{95, 95},
                                                   ParaFormy{210, 50}, "", TypPola::Kwota, Liczba(-1)));
    strona->nr = s;
    STRONY().UstawStrone(s, strona);
  }
  STAN().UstawAktywnyFormularzDane(&fd);
  STAN().UstawJestFormularz(true);
  DoFormularza(fd);
  const std::string tekst = STRONY().F(w->nStrona)->Pole(w->nPole)->Pisz();
  STAN().UstawAktywnyFormularzDane(nullptr);
  return tekst;
}

// An amount as a return's page prints it: złoty grouped by blanks, a point before the grosze.
inline std::string KwotaNaWydruku(const Liczba& kwota) {
  const std::string t = kwota.tekst(2);
  const std::size_t kropka = t.find('.');
  std::string wynik;
  for (std::size_t i = 0; i < kropka; ++i) {
    if (i > 0 && t[i - 1] != '-' && (kropka - i) % 3 == 0) wynik += ' ';
    wynik += t[i];
  }
  return wynik + t.substr(kropka);
}

}  // namespace qv::test
