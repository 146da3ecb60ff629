#include "forms/pit36l/strony/UruchomPit36L.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/pit36l/strony/StronyPit36L.h"
#include "forms/sections/PomocStron.h"
#include "platform/draw/Kolor.h"

namespace qv {

bool UruchomPit36L(int nKto) {
  const ZestawienieFormularzy* z = STAN().oAktywneZestawienie();
  if (!z || !z->Zainicjalizowany()) {
    if (STAN().JestFormularz()) OKNO().ZamknijOkno();
    return false;
  }
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kKodPit36L));
  o.kto = nKto;
  o.tytul = "PIT-36L";
  o.kolor = Kolor::rgb(255, 255, 204);
  return OKNO().OtworzFormularz(o);
}

// After the whole update, the pages are taken in once more as after an edit of part D (page 1,
// field 25), so that what depends on the pages' own state (the fields made editable or locked)
// is decided with the form on screen.
void UzupelnijPit36L() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  ZmianaPit36L(1, 25, true);
}

void SprawdzFormularzPit36L(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista) {
  nazwaFormularza = "PIT-36L";
  if (strony::PustePole(1, 1)) lista.push_back({"w poz.1", false});
}

}  // namespace qv
