#include "forms/pit36l/strony/UruchomPit36L.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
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

void UzupelnijPit36L() {
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) UaktualnijFormularz(*fd);
}

void SprawdzFormularzPit36L(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista) {
  nazwaFormularza = "PIT-36L";
  if (strony::PustePole(1, 1)) lista.push_back({"w poz.1", false});
}

}  // namespace qv
