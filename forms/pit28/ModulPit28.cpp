/*
 * Fills the module table rows of PIT-28 and PIT-28/B with the functions the program calls for
 * set-up, calculation, opening, page fill-in, the printing check and the e-declaration. Each row
 * is built afresh and returned by value. The opening functions count filers and copies from 0 but
 * the form data count them from 1, so the lambdas that start from form data subtract 1.
 */
#include "forms/pit28/ModulPit28.h"

#include <memory>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit28/edeklaracja/EDeklaracjaPit28.h"
#include "forms/pit28/oblicz/ObliczPit28.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/pit28/strony/UruchomPit28.h"
#include "forms/pit28/strony/UruchomPit28B.h"
#include "forms/set/OfertyModulow.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

namespace {

// A missing argument counts as 0, so an empty list opens filer 0 and, for PIT-28/B, copy 0.
int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

}  // namespace

ModulFormularza ModulPit28() {
  ModulFormularza m(KodPit28());
  // After its PIT/O, PIT/D and PIT-28/B copies, which it reads.
  m.kolej = 3;
  m.Inicjalizuj = InicjalizujFormularzDanePIT28;
  m.Oblicz = ObliczFormularzDanePIT28;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPit28(Argument(a, 0)); };
  m.UruchomDane = [](FormularzDane& fd) { return UruchomPit28(fd.nSklada.value_or(1) - 1); };
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int>) { return UruchomPit28(kto); };
  m.Uzupelnij = UzupelnijPit28;
  m.Sprawdz = SprawdzFormularzPit28;
  UstawStrony(m, kStronPit28, ZrobStronePit28Modulu);
  // Set before eDeklaracje, which reads the class name through this pointer. The description is a
  // static object, so the pointer stays valid.
  m.zeznanie = &OpisZeznaniaPit28();
  // The tax the PIT/O reliefs may reduce: 228, to which the return limits them (229).
  m.dlaZalacznikow.podatekDoUlg = [](const FormularzDane& fd) { return fd.W(228); };
  m.eDeklaracje = {{m.zeznanie->klasa, true, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit28>(fd); }}};
  m.oferta = OfertaPit28{&UzupelnijPit28ZZalacznikowPit28B, &PrzychodPit28PozaNajmemPrywatnym};
  return m;
}

ModulFormularza ModulPit28B() {
  ModulFormularza m(KodPit28B());
  m.Inicjalizuj = InicjalizujFormularzDanePIT28B;
  m.Oblicz = ObliczFormularzDanePIT28B;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPit28B(Argument(a, 0), Argument(a, 1)); };
  m.UruchomDane = [](FormularzDane& fd) {
    // Filer 2 with copy 3 opens as (1, 2); absent numbers count as 1 and open (0, 0).
    return UruchomPit28B(fd.nSklada.value_or(1) - 1, fd.nZalacznikNr.value_or(1) - 1);
  };
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int> ktory) {
    return UruchomPit28B(kto, ktory.value_or(0));
  };
  m.Uzupelnij = UzupelnijPit28B;
  m.Sprawdz = SprawdzFormularzPit28B;
  UstawStrony(m, kStronPit28B, ZrobStronePit28B);
  m.eDeklaracje = {{"EDeklaracjaPit28B", false, "",
                    [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPit28B>(fd); }}};
  return m;
}

}  // namespace qv
