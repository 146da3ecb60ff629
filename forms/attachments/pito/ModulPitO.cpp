/*
 * Fills the module-table entry for PIT/O: data setup, calculation, launching, its five pages, the
 * check, two e-declaration classes and the offer of its deductions. The launch callbacks all lead
 * to UruchomPitO, which counts filers and copies from 0, while the data count them from 1.
 */
#include "forms/attachments/pito/ModulPitO.h"

#include <memory>

#include "forms/attachments/pito/edeklaracja/EDeklaracjaPitO.h"
#include "forms/attachments/pito/oblicz/ObliczPitO.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/attachments/pito/strony/StronaPitO1.h"
#include "forms/attachments/pito/strony/StronaPitO2.h"
#include "forms/attachments/pito/strony/StronyPitO3do5.h"
#include "forms/attachments/pito/strony/UruchomPitO.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

namespace {

// A list that is too short reads as if filled up with zeros.
int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

std::shared_ptr<Formularz> ZrobStronePitO(int n, const UstawieniaStron& u) {
  // Every value but 1 lays the pages out for both persons. Only pages 1 to 3 depend on it; 4 and 5
  // take the width alone.
  const bool obieOsoby = u.nSklada != 1;
  switch (n) {
    case 1: return ZrobPitO(u.szerokoscZakladek, obieOsoby);
    case 2: return ZrobPitO_2(u.szerokoscZakladek, obieOsoby);
    case 3: return ZrobPitO_3(u.szerokoscZakladek, obieOsoby);
    case 4: return ZrobPitO_4(u.szerokoscZakladek);
    case 5: return ZrobPitO_5(u.szerokoscZakladek);
    default: return nullptr;
  }
}

}  // namespace

ModulFormularza ModulPitO() {
  ModulFormularza m(KodPitO());
  m.Inicjalizuj = InicjalizujFormularzDanePITO;
  m.Oblicz = ObliczFormularzDanePITO;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPitO(Argument(a, 0), Argument(a, 1), Argument(a, 2)); };
  m.UruchomDane = [](FormularzDane& fd) {
    // Unset numbers count as 1 and so become index 0, the first filer and the first copy.
    return UruchomPitO(fd.nSklada.value_or(1) - 1, NumerGlownegoPitO(fd.cZalacznikDo.value_or("")),
                       fd.nZalacznikNr.value_or(1) - 1);
  };
  // The window keeps the main return and the copy shown last.
  m.UruchomAktualny = [](int kto, std::optional<int> doKtorego, std::optional<int> ktory) {
    // Passes false as the fourth argument, which the other two launch callbacks leave at its
    // default.
    return UruchomPitO(kto, doKtorego.value_or(0), ktory.value_or(0), false);
  };
  m.Uzupelnij = UZUPELNIJPITO;
  m.Sprawdz = SprawdzFormularzPitO;
  UstawStrony(m, kStronPitO, ZrobStronePitO);
  // PIT28 is served by a class of its own. Each factory builds its object from the data of the
  // copy it is given.
  m.eDeklaracje = {
      {"EDeklaracjaPitO28", false, "PIT28", [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitO28>(fd); }},
      {"EDeklaracjaPitO3x", false, "", [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitO3x>(fd); }},
  };
  OfertaPitO oferta = OfertaModuluPitO();
  // Has to be set before the assignment below, which copies the offer into the module; a later
  // change to the local one would not reach it.
  oferta.KopiaWEDeklaracji = KopiaPitOWDeklaracji;
  m.oferta = oferta;
  return m;
}

}  // namespace qv
