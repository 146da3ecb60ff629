#include "forms/set/OfertyModulow.h"

#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv {

void UzupelnijPit28ZZalacznikow(FormularzZestawienie& z, int osoba) {
  if (!RejestrModulow::Instancja().Znajdz("PIT28")) return;
  OFERTA<OfertaPit28>("PIT28").UzupelnijZZalacznikow(z, osoba);
}

KwotyPitZG PrzychodIKosztyIPodatekZPitZG(const FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (!RejestrModulow::Instancja().Znajdz("PITZG")) return {};
  return OFERTA<OfertaPitZG>("PITZG").PobierzPrzychodIKosztyIPodatekZPitZG(z, osoba, kod);
}

KwotyPitZG WalutyWirtualneZPitZG(const FormularzZestawienie& z, int osoba) {
  if (!RejestrModulow::Instancja().Znajdz("PITZG")) return {};
  return OFERTA<OfertaPitZG>("PITZG").WalutyWirtualne(z, osoba);
}

int IlePitZG(const FormularzZestawienie& z, int osoba, int wybor) {
  if (!RejestrModulow::Instancja().Znajdz("PITZG")) return 0;
  return OFERTA<OfertaPitZG>("PITZG").IlePitZG(z, osoba, wybor);
}

std::vector<KwotyPitZG> KrajePitZG(const FormularzZestawienie& z, int osoba, int wybor) {
  if (!RejestrModulow::Instancja().Znajdz("PITZG")) return {};
  return OFERTA<OfertaPitZG>("PITZG").Kraje(z, osoba, wybor);
}

void DodajPitZGDoEDeklaracji(EDeklaracjaWspolne& glowna, int osoba, int wybor, const std::string& przedrostek) {
  if (!RejestrModulow::Instancja().Znajdz("PITZG")) return;
  OFERTA<OfertaPitZG>("PITZG").DodajDoEDeklaracji(glowna, osoba, wybor, przedrostek);
}

std::vector<std::string> BrakiEDeklaracjiPitZG(const FormularzZestawienie& z, int osoba, int wybor) {
  if (!RejestrModulow::Instancja().Znajdz("PITZG")) return {};
  return OFERTA<OfertaPitZG>("PITZG").BrakiEDeklaracji(z, osoba, wybor);
}

}  // namespace qv
