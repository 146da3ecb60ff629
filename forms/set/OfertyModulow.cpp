#include "forms/set/OfertyModulow.h"

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

void UzupelnijPit28ZZalacznikow(FormularzZestawienie& z, int osoba) {
  if (!RejestrModulow::Instancja().Znajdz("PIT28")) return;
  OFERTA<OfertaPit28>("PIT28").UzupelnijZZalacznikow(z, osoba);
}

}  // namespace qv
