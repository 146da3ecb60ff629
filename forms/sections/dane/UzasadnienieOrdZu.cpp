/*
 * Adds the justification lines to a main return, finds the ORD-ZU belonging to it and tells
 * whether that form has any text.
 */
#include "forms/sections/dane/UzasadnienieOrdZu.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/core/Tekst.h"

namespace qv {

void DODAJPOLAUZASADNIENIADLAORDZU(FormularzDane& oFD, int pozycja) {
  for (int i = 0; i < kLiniiUzasadnienia; ++i) oFD.DodajPole(pozycja, 1, 1, 2, kTylkoDane);
}

FormularzDane* ZnajdzOrdZuZeznania(const FormularzDane& zeznanie) {
  const ZestawienieFormularzy* z = zeznanie.Zestawienie();
  // A return outside a set has nowhere to search.
  if (!z) return nullptr;
  // Matching the return's code as well keeps apart the ORD-ZU forms of one filer's different
  // returns.
  return z->ZnajdzFormularz(zeznanie.nSklada, std::string(kKodOrdZu), std::nullopt, zeznanie.cFormularz);
}

bool CZYCOSJESTORDZU(const FormularzDane* oFD) {
  if (!oFD) return false;
  // Sub-fields count from 1.
  for (int i = 1; i <= kLiniiUzasadnienia; ++i)
    if (!Pusty(oFD->Pole(kPozycjaUzasadnienia, i))) return true;
  return false;
}

}  // namespace qv
