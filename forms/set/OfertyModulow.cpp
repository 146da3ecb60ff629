/*
 * Forwards calls from the returns to function pointers that the PIT28, PITZG and PITO rows of the
 * module registry carry. Each forwarder looks the row up first, because OFERTA treats a missing
 * module as an internal fault, and gives a neutral answer when there is none. Where a row may
 * exist without offering the function, the pointer is tested before the call. No state is kept
 * here; the set and person pass straight through.
 */
#include "forms/set/OfertyModulow.h"

#include <any>

#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

void UzupelnijPit28ZZalacznikow(FormularzZestawienie& z, int osoba) {
  if (!RejestrModulow::Instancja().Znajdz("PIT28")) return;
  OFERTA<OfertaPit28>("PIT28").UzupelnijZZalacznikow(z, osoba);
}

bool Pit28PozaNajmemPrywatnym(const FormularzZestawienie& z, int osoba) {
  // The range test must stand before lPit28[osoba], as short-circuiting keeps any person other
  // than 1 or 2 from indexing it.
  if (!RejestrModulow::Instancja().Znajdz("PIT28") || (osoba != 1 && osoba != 2) || !z.lPit28[osoba]) return false;
  const FormularzDane* pit28 = z.ZnajdzFormularz(osoba, std::string("PIT28"));
  // A stand-in PIT-28 row (the tests' own) that reads no figures holds none.
  const auto czyta = OFERTA<OfertaPit28>("PIT28").PrzychodPozaNajmemPrywatnym;
  return pit28 && czyta && czyta(*pit28);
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

int WyborPitZG(std::string_view kodZeznania) {
  // Codes match whole, so "PIT36L" gives 2 and never stops at "PIT36"; "PIT37" matches nothing and
  // gives 0.
  constexpr std::pair<std::string_view, int> kWybory[] = {{"PIT36", 1}, {"PIT36L", 2}, {"PIT38", 3}, {"PIT39", 4}};
  for (auto [kod, wybor] : kWybory)
    if (kod == kodZeznania) return wybor;
  return 0;
}

std::vector<KwotyPitZG> KrajePitZG(const FormularzZestawienie& z, int osoba, std::string_view kodZeznania) {
  const int wybor = WyborPitZG(kodZeznania);
  // Selector 0 would mean every copy to the PIT/ZG module, so an unknown return code ends here
  // with no countries.
  if (wybor == 0 || !RejestrModulow::Instancja().Znajdz("PITZG")) return {};
  return OFERTA<OfertaPitZG>("PITZG").Kraje(z, osoba, wybor);
}

std::vector<ZrodlaPitZG> ZrodlaPitZGPit36(const FormularzZestawienie& z, int osoba) {
  if (!RejestrModulow::Instancja().Znajdz("PITZG")) return {};
  return OFERTA<OfertaPitZG>("PITZG").ZrodlaPit36(z, osoba);
}

void DodajPitZGDoEDeklaracji(EDeklaracjaWspolne& glowna, int osoba, int wybor, const std::string& przedrostek) {
  if (!RejestrModulow::Instancja().Znajdz("PITZG")) return;
  OFERTA<OfertaPitZG>("PITZG").DodajDoEDeklaracji(glowna, osoba, wybor, przedrostek);
}

std::vector<std::string> UwagiPodatkuBezDochoduZPitZG(const FormularzZestawienie& z, int osoba, int wybor) {
  // Asked of every set at opening: a stand-in PIT/ZG row that offers nothing names nothing.
  const ModulFormularza* m = RejestrModulow::Instancja().Znajdz("PITZG");
  // The pointer form of any_cast yields null for an empty or differently typed offer instead of
  // throwing, so such a row counts as offering nothing.
  const OfertaPitZG* o = m ? std::any_cast<OfertaPitZG>(&m->oferta) : nullptr;
  return o && o->UwagiPodatkuBezDochodu ? o->UwagiPodatkuBezDochodu(z, osoba, wybor) : std::vector<std::string>{};
}

bool KopiaPitOWEDeklaracji(const FormularzDane& kopia) {
  const ModulFormularza* m = RejestrModulow::Instancja().Znajdz("PITO");
  const OfertaPitO* o = m ? std::any_cast<OfertaPitO>(&m->oferta) : nullptr;
  // The default is true, unlike the other forwarders: without a row, a matching offer or the
  // function, every copy counts as carried. Only the module's own answer can exclude one.
  return !o || !o->KopiaWEDeklaracji || o->KopiaWEDeklaracji(kopia);
}

std::vector<std::string> UwagiPanstwWieluKopiiZPitZG(const FormularzZestawienie& z, int osoba, int wybor) {
  const ModulFormularza* m = RejestrModulow::Instancja().Znajdz("PITZG");
  const OfertaPitZG* o = m ? std::any_cast<OfertaPitZG>(&m->oferta) : nullptr;
  return o && o->UwagiPanstwWieluKopii ? o->UwagiPanstwWieluKopii(z, osoba, wybor) : std::vector<std::string>{};
}

std::vector<std::string> BrakiEDeklaracjiPitZG(const FormularzZestawienie& z, int osoba, int wybor) {
  // An empty list means no obstacle, so an absent module never blocks the document.
  if (!RejestrModulow::Instancja().Znajdz("PITZG")) return {};
  return OFERTA<OfertaPitZG>("PITZG").BrakiEDeklaracji(z, osoba, wybor);
}

}  // namespace qv
