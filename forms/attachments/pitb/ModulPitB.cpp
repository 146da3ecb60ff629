/*
 * Fills PIT/B's row of the module table with its calculation, checks, pages, e-declaration and
 * offer. The three ways of opening the form bring their different arguments to the same
 * UruchomPitB() call, which takes numbers counted from 0.
 */
#include "forms/attachments/pitb/ModulPitB.h"

#include <memory>

#include "forms/attachments/pitb/edeklaracja/EDeklaracjaPitB.h"
#include "forms/attachments/pitb/oblicz/ObliczPitB.h"
#include "forms/attachments/pitb/oblicz/PozycjePitB.h"
#include "forms/attachments/pitb/strony/UruchomPitB.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/OfertyModulow.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

namespace {

// A missing argument counts as 0, so a call with fewer than three numbers still works.
int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

}  // namespace

ModulFormularza ModulPitB() {
  ModulFormularza m(KodPitB());
  // Copy 1 carries the totals over every copy and the PIT/IP's amount: after them.
  m.kolejKopii1 = 1;
  m.Inicjalizuj = InicjalizujFormularzDanePITB;
  m.Oblicz = ObliczFormularzDanePITB;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPitB(Argument(a, 0), Argument(a, 1), Argument(a, 2)); };
  m.UruchomDane = [](FormularzDane& fd) {
    // The data count the person and the copy from 1: nSklada 1 and nZalacznikNr 2 become 0 and 1.
    // An unset value counts as 1 and so gives 0.
    return UruchomPitB(fd.nSklada.value_or(1) - 1, NumerGlownegoPitB(fd.cZalacznikDo.value_or("")),
                       fd.nZalacznikNr.value_or(1) - 1);
  };
  // The window keeps the main return and the copy shown last.
  m.UruchomAktualny = [](int kto, std::optional<int> doKtorego, std::optional<int> ktory) {
    return UruchomPitB(kto, doKtorego.value_or(0), ktory.value_or(0));
  };
  m.Uzupelnij = UZUPELNIJPITB;
  m.Sprawdz = SprawdzFormularzPitB;
  UstawStrony(m, kStronPitB, ZrobStronePitB);
  m.eDeklaracje = {{"EDeklaracjaPitB", false, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitB>(fd); }}};
  m.oferta = OfertaModuluPitB();
  return m;
}

}  // namespace qv
