#pragma once
// Stand-ins for the attachments' module rows, for the tests of a main return that leave the
// real PIT/O, PIT/D and ORD-ZU out: their offers answer through the functions a test sets
// here (nothing set: no deduction, no move, no justification). Header-only so any test
// executable can take it.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/Liczba.h"
#include "tests/pomocnicze/WierszZastepczy.h"

namespace qv::test {

struct OfertyZastepcze {
  std::function<Liczba(int osoba, int rodzaj, std::string_view kod)> odliczeniaPitO;
  std::function<Liczba(int osoba, int rodzaj, int zeznanie)> odliczeniaPitD;
  std::function<bool(FormularzDane& fd, int osoba, int zmieniona)> zmianaPolPitD;
  std::function<void(FormularzDane& fd, std::optional<int> pozycja, std::optional<bool> korekta)> skladanieOrdZu;
  std::function<bool(FormularzZestawienie& z)> jednoDzieckoPonadLimit;
};

inline OfertyZastepcze& ZASTEPCZE() {
  static OfertyZastepcze o;
  return o;
}

// The stand-ins' offers: PIT/O's and PIT/D's deductions, PIT/D's placement and ORD-ZU's
// attaching, through the functions above.
// The child relief a stand-in PIT/O copy holds: the main return's tax left after positions 44
// to 47 of the return's first copy (limited on the way), and the relief entered in position 50
// (51 for the spouse of a joint return).
inline OfertaPitO OfertaPitOZastepcza() {
  OfertaPitO o;
  o.Odliczenia = [](FormularzZestawienie&, int osoba, int rodzaj, std::string_view kod) {
    return ZASTEPCZE().odliczeniaPitO ? ZASTEPCZE().odliczeniaPitO(osoba, rodzaj, kod) : Liczba();
  };
  o.LimitNaDzieci = [](FormularzZestawienie& z, int osoba, std::string_view k) {
    const std::string kod(k);
    Liczba podatek;
    if (FormularzDane* glowny = z.ZnajdzFormularz(z.UstalKtoSkladaDlaZalacznika(osoba, kod), kod)) {
      if (kod == "PIT36") podatek = glowny->W(301);
      if (kod == "PIT36L") podatek = glowny->W(78);
      if (kod == "PIT37") podatek = glowny->W(134) + glowny->W(136);
      if (kod == "PIT28") podatek = glowny->W(228);
    }
    FormularzDane* pitO = z.ZnajdzFormularz(osoba, std::string("PITO"), 1, kod);
    if (!pitO) return Liczba();
    for (int pozycja : {44, 45, 46, 47}) {
      pitO->Ogr(pozycja, podatek);
      podatek -= pitO->W(pozycja);
    }
    return podatek;
  };
  o.WpisaneOdliczenieDzieci = [](FormularzZestawienie& z, int osoba, std::string_view kod) {
    const FormularzDane* pitO = z.ZnajdzFormularz(z.nSklada() == 2 ? 1 : osoba, std::string("PITO"), 1, std::string(kod));
    if (!pitO) return Liczba();
    return z.nSklada() == 3 ? pitO->W(50) : pitO->W(50 + osoba - 1);
  };
  o.JednoDzieckoPonadLimit = [](FormularzZestawienie& z) {
    return ZASTEPCZE().jednoDzieckoPonadLimit ? ZASTEPCZE().jednoDzieckoPonadLimit(z) : false;
  };
  o.DochodyMalzonkaPozaZestawem = [](const FormularzZestawienie&) { return false; };
  o.UwagaOSkladkachMalzonkow = [](const FormularzZestawienie&) { return std::optional<std::string>(); };
  o.KwotyUlgiNaDzieciOsobno = [](const FormularzZestawienie&, int) { return std::optional<KwotyUlgiNaDzieci>(); };
  return o;
}

inline OfertaPitD OfertaPitDZastepcza() {
  OfertaPitD o;
  o.Odliczenia = [](const FormularzZestawienie&, int osoba, int rodzaj, int zeznanie) {
    return ZASTEPCZE().odliczeniaPitD ? ZASTEPCZE().odliczeniaPitD(osoba, rodzaj, zeznanie) : Liczba();
  };
  o.ZmianaPolDolaczenia = [](FormularzDane& fd, int osoba, int zmieniona, int, int) {
    return ZASTEPCZE().zmianaPolPitD && ZASTEPCZE().zmianaPolPitD(fd, osoba, zmieniona);
  };
  o.PolaDolaczeniaFormularza = [](FormularzDane&, int, int, int, int, bool) {};
  return o;
}

inline OfertaOrdZu OfertaOrdZuZastepcza() {
  OfertaOrdZu o;
  o.Skladanie = [](FormularzDane& fd, std::optional<int> pozycja, std::optional<bool> korekta) {
    if (ZASTEPCZE().skladanieOrdZu) ZASTEPCZE().skladanieOrdZu(fd, pozycja, korekta);
  };
  return o;
}

// DSF-1's stand-in offer, for stand-in rows of the returns: they have none of the positions the
// levy's income is read from, so the set's notice of a DSF-1 due names nothing.
inline OfertaDsf1 OfertaDsf1Zastepcza() {
  OfertaDsf1 o;
  o.UwagiOBrakuDsf1 = [](const FormularzZestawienie&) { return std::vector<std::string>{}; };
  return o;
}

// The stand-in offer of an attachment's code (PITO, PITD, ORDZU); none for another code.
inline std::any OfertaZastepcza(std::string_view kod) {
  if (kod == "PITO") return OfertaPitOZastepcza();
  if (kod == "PITD") return OfertaPitDZastepcza();
  if (kod == "ORDZU") return OfertaOrdZuZastepcza();
  return {};
}

// Registers the stand-ins for the codes that have no module yet: PIT/O (`pozycjiPitO`
// positions of one page field each, no calculation), PIT/D and ORD-ZU (no positions); the
// functions above are emptied.
inline void ZarejestrujModulyZastepcze(int pozycjiPitO = 60) {
  ZASTEPCZE() = {};
  RejestrModulow& r = RejestrModulow::Instancja();
  for (const char* kod : {"PITO", "PITD", "ORDZU"}) {
    if (r.Znajdz(kod)) continue;
    const int pozycji = std::string_view(kod) == "PITO" ? pozycjiPitO : 0;
    ModulFormularza m = qv::test::WierszZastepczy(kod, [pozycji](FormularzDane& fd) {
      fd.UstalLiczbePol(pozycji);
      for (int p = 1; p <= pozycji; ++p) fd.DodajPole(p, 1, p);
    });
    m.oferta = OfertaZastepcza(kod);
    if (std::string_view(kod) == "ORDZU") m.kolej = 4;  // after the return it justifies
    r.Zarejestruj(std::move(m));
  }
}

}  // namespace qv::test
