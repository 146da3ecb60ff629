#include "forms/sections/KreatorySekcji.h"

#include "edecl/EDeklaracja.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

KreatorySekcji& KREATORYSEKCJI() { return StanPubliczny::Instancja().Czesc<KreatorySekcji>(); }

CPole::Akcja AkcjaKreatorUS() {
  return [](int, int, int) { KREATORYSEKCJI().KreatorUS(); };
}

CPole::Akcja AkcjaKreatorOPP() {
  return [](int, int, int) { KREATORYSEKCJI().KreatorOPP(); };
}

CPole::Akcja AkcjaKreatorDzieci() {
  return [](int, int, int) { KREATORYSEKCJI().KreatorDzieci(); };
}

CPole::Akcja AkcjaWyborKraju() {
  return [](int strona, int, int pole) {
    FormularzDane* fd = STAN().oAktywnyFormularzDane();
    if (!fd) return;
    const int pozycja = fd->ZnajdzNrPola(strona, pole);
    const int sub = fd->ZnajdzNrSubPola(strona, pole);
    if (pozycja == 0 || sub == 0) return;
    const std::optional<std::string> wybrany =
        KREATORYSEKCJI().WyborZListy(EDeklaracja::NazwyKrajow(), "Wybierz państwo", fd->Pole(pozycja, sub));
    if (!wybrany || *wybrany == fd->Pole(pozycja, sub)) return;
    fd->TSub(pozycja, sub, *wybrany);
    fd->Oblicz(pozycja, sub);
    STAN().UaktualnijFormularzNaEkranie();
  };
}

CPole& PoleKraju(CPole& pole) {
  if (!pole.editable) return pole;  // a field the page shows only stays so
  pole.bWykonaj = AkcjaWyborKraju();
  pole.tylkoZListy = true;
  return pole;
}

CPole::Akcja AkcjaKreatorDS(int strona, int poleDzialu) {
  return [strona, poleDzialu](int, int, int) { KREATORYSEKCJI().KreatorDS(strona, poleDzialu); };
}

}  // namespace qv
