#include "forms/sections/dane/ZwrotUlgiNaDzieci.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/KontekstObliczenia.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

bool maPitO(const FormularzZestawienie& z, int osoba, const std::string& kod) {
  return !kod.empty() && z.ZnajdzFormularz(osoba, std::string("PITO"), 1, kod) != nullptr;
}

}  // namespace

Liczba UlgaNaDzieciDoZwrotu(const FormularzZestawienie& z, int osoba) {
  return maPitO(z, osoba, z.ZeznanieUlgiNaDzieci(osoba)) ? z.UlgaNaDzieciNieodliczona(osoba) : Liczba();
}

void ObliczZwrotUlgiNaDzieci(KontekstObliczenia& k, std::string_view kod, const PozycjeZwrotuUlgiNaDzieci& p) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  z.ObliczOdliczeniaDzieci();
  const bool jestPitO = maPitO(z, k.nKto, std::string(kod));
  fd.P(p.ulgaPodatnika, jestPitO ? z.UlgaNaDzieciNieodliczona(k.nKto) : Liczba());
  fd.P(p.ulgaMalzonka, jestPitO && z.nSklada() == 2 && k.nMalz != 0 ? z.UlgaNaDzieciNieodliczona(k.nMalz) : Liczba());
  // The refund's limit of the last run stays on it until replaced: the relief is read whole.
  const Liczba wlasna = fd.W(p.ulgaPodatnika) + fd.W(p.ulgaMalzonka);
  fd.P(p.zwrot, wlasna);
  const Liczba skladki = fd.W(p.skladkiPodatnika) + fd.W(p.skladkiMalzonka);
  Liczba pulap = skladki;
  if (z.nSklada() == 3) {
    const Liczba drugiego = UlgaNaDzieciDoZwrotu(z, k.nDrugi);
    const Liczba razem = wlasna + drugiego;
    if (razem > skladki && !drugiego.zero()) {
      const Liczba podatnika = k.nKto == 1 ? wlasna : drugiego;
      const Liczba czescPodatnika = ZAOKRAGLIJ(skladki * podatnika / razem, 2);
      pulap = k.nKto == 1 ? czescPodatnika : skladki - czescPodatnika;
    }
  }
  fd.Ogr(p.zwrot, pulap);
}

}  // namespace qv
