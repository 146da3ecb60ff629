#pragma once
// What PIT-37 needs of the modules that come after it, in one object those modules fill when
// they exist (USLUGI_PIT37(), Resetuj() for tests). Each member is a narrow seam; one that is
// not installed gives the answer that the set would give without the module: no deduction, no
// PIT/D moved, no correction justification attached, no window.
//
// The deductions are never guessed: until the PIT/O and PIT/D modules install their readers,
// PIT-37 reads 0 from them.

#include <functional>
#include <memory>
#include <string_view>

#include "forms/engine/strona/StronyFormularza.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// The window side of the PIT-37 launcher: the form window, its tab bar and the five pages.
class OknoPit37 {
 public:
  virtual ~OknoPit37() = default;
  // Ends the form now on screen (ZakonczenieFormularza) and removes the old tabs.
  virtual void ZakonczPoprzedni() = 0;
  // InicjalizacjaFormularza: false when the form window cannot be set up.
  virtual bool Inicjalizuj() = 0;
  // A new tab bar named "PIT-37" with five page tabs (F sized to five pages).
  virtual void UtworzZakladki() = 0;
  // The five pages (STRONY().F(1..5)) in the page colour already set, their numbering and
  // layout. `wspolne`: the joint-return flag of the page builders.
  virtual void ZbudujStrony(bool wspolne) = 0;
  // The pages' own completion after the data were copied in: the identifier fields of page 1,
  // the children's fields and the correction switch.
  virtual void UzupelnijStrony() = 0;
  // Shows page 1 with its active field.
  virtual void Pokaz() = 0;
};

struct UslugiPit37 {
  // ODLICZENIAPITO (person 0..2, kind 0 from income / 1 from tax, return code).
  std::function<Liczba(FormularzZestawienie&, int osoba, int rodzaj, std::string_view kod)> odliczeniaPitO;
  // ODLICZENIAPITD (person, kind 0 interest / 1 housing from income / 2 housing from tax,
  // return form 1 for PIT-36 and PIT-37).
  std::function<Liczba(FormularzZestawienie&, int osoba, int rodzaj, int zeznanie)> odliczeniaPitD;
  // OBSLUZZMIANEPOLDOLACZENIAPITD: true when the PIT/D moved to another return.
  std::function<bool(FormularzDane&, int osoba, int zmieniona, int pozOsoby, int pozZeznania)> zmianaPolDolaczeniaPitD;
  // OBSLUZZMIANEPOLDOLACZENIAFORMULARZA for a set that holds a PIT/D. Without a PIT/D in the
  // set PIT-37 handles the boxes itself (they are emptied).
  std::function<void(FormularzDane&, int osoba, int pozOsoby, int pozZeznania, int pozDanych, bool naEkranie)>
      polaDolaczeniaFormularza;
  // OBSLUZSKLADANIEORDZU: attaches or detaches the filer's correction justification.
  std::function<void(FormularzDane&, int pozycja, bool korekta)> skladanieOrdZu;
  // Serializator:stworzMenu, the forms tree rebuilt from the set's composition.
  std::function<void()> odswiezDrzewo;
  // The window side of UruchomPit37. Not installed: PIT-37 cannot be shown.
  std::shared_ptr<OknoPit37> okno;

  void Resetuj();
};

UslugiPit37& USLUGI_PIT37();

// The neighbours' answers through the seams, 0 (nothing) when a seam is not installed.
Liczba ODLICZENIAPITO(FormularzZestawienie& z, int osoba, int rodzaj, std::string_view kod);
Liczba ODLICZENIAPITD(FormularzZestawienie& z, int osoba, int rodzaj, int zeznanie);

}  // namespace qv
