#include "forms/pit28/strony/UruchomPit28.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

bool UruchomPit28(int) {
  POWIADOMIENIE(kStronyPit28Niezbudowane);
  return false;
}

void UzupelnijPit28() {
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) fd->Oblicz();
}

void SprawdzFormularzPit28(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista) {
  nazwaFormularza = "PIT-28";
  const FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd || (Pusty(fd->Pole(1, 2)) && Pusty(fd->Pole(1, 3)))) lista.push_back({"w poz.1", false});
}

}  // namespace qv
