/*
 * Builds PIT/BR's module record: plain functions for initialising, calculating and checking the
 * data, and small lambdas that adapt the ways of opening the window. Each of those lambdas ends in
 * UruchomPitBR, which takes the filer, the main return and the copy as indexes.
 */
#include "forms/attachments/pitbr/ModulPitBR.h"

#include <memory>

#include "forms/attachments/pitbr/edeklaracja/EDeklaracjaPitBR.h"
#include "forms/attachments/pitbr/oblicz/ObliczPitBR.h"
#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"
#include "forms/attachments/pitbr/strony/UruchomPitBR.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/OfertyModulow.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

namespace {

// A short list leaves the missing arguments at 0: {1} opens (1, 0, 0).
int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

}  // namespace

ModulFormularza ModulPitBR() {
  ModulFormularza m(KodPitBR());
  // After PIT/B copy 1, whose totals it reads.
  m.kolej = 2;
  m.Inicjalizuj = InicjalizujFormularzDanePitBR;
  m.Oblicz = ObliczFormularzDanePitBR;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPitBR(Argument(a, 0), Argument(a, 1), Argument(a, 2)); };
  m.UruchomDane = [](FormularzDane& fd) {
    // The data counts from 1, the window from 0: filer 2, PIT36L, copy 3 give (1, 1, 2).
    return UruchomPitBR(fd.nSklada.value_or(1) - 1, fd.cZalacznikDo.value_or("") == "PIT36" ? 0 : 1,
                        fd.nZalacznikNr.value_or(1) - 1);
  };
  // The window keeps the main return and the copy shown last.
  m.UruchomAktualny = [](int kto, std::optional<int> doKtorego, std::optional<int> ktory) {
    return UruchomPitBR(kto, doKtorego.value_or(0), ktory.value_or(0));
  };
  m.Uzupelnij = UZUPELNIJPITBR;
  m.Sprawdz = SprawdzFormularzPitBR;
  UstawStrony(m, kStronPitBR, ZrobStronePitBR);
  m.eDeklaracje = {{"EDeklaracjaPitBR", false, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitBR>(fd); }}};
  m.oferta = OfertaModuluPitBR();
  return m;
}

}  // namespace qv
