/*
 * Builds PIT/ZG's row of the module table by filling a ModulFormularza with the functions that
 * compute, open, fill, check and export the form. The functions themselves live elsewhere; what is
 * added here is mostly the fitting of arguments, such as defaults for missing values and numbers
 * counted from 0.
 */
#include "forms/attachments/pitzg/ModulPitZG.h"

#include <memory>

#include "forms/attachments/pitzg/edeklaracja/EDeklaracjaPitZG.h"
#include "forms/attachments/pitzg/oblicz/ObliczPitZG.h"
#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"
#include "forms/attachments/pitzg/oblicz/ZwrotyPitZG.h"
#include "forms/attachments/pitzg/strony/StronyPitZG.h"
#include "forms/attachments/pitzg/strony/UruchomPitZG.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/sections/zagranica/SumatoryZagraniczne.h"
#include "forms/engine/strona/StronyModulu.h"

namespace qv {

namespace {

// A missing argument reads as 0, so an empty list opens the first copy of the first filer.
int Argument(const std::vector<int>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

// Pages other than 1 and 2 give a null pointer, not a default page.
std::shared_ptr<Formularz> ZrobStronePitZG(int n, const UstawieniaStron& u) {
  switch (n) {
    case 1: return ZrobPitZG(u.szerokoscZakladek);
    case 2: return ZrobPitZG_2(u.szerokoscZakladek);
    default: return nullptr;
  }
}

// The returns reach PIT/ZG's amounts and copies through these pointers.
OfertaPitZG OfertaModuluPitZG() {
  OfertaPitZG o;
  o.WszystkiePitZG = WszystkiePitZG;
  o.IlePitZG = IlePitZGKopii;
  o.KwotaDochodZArt27Ust8UstawyPitZG = KwotaDochodZArt27Ust8UstawyPitZG;
  o.PobierzPrzychodIKosztyIPodatekZPitZG = PobierzPrzychodIKosztyIPodatekZPitZG;
  o.WalutyWirtualne = PobierzWalutyWirtualneZPitZG;
  o.Kraje = KrajePitZGKopii;
  o.ZrodlaPit36 = ZrodlaPitZGKopii;
  o.DodajDoEDeklaracji = DodajPitZGDoEDeklaracjiGlownej;
  o.BrakiEDeklaracji = BrakiEDeklaracjiPitZGKopii;
  o.UwagiPodatkuBezDochodu = UwagiPodatkuBezDochoduPitZG;
  o.UwagiPanstwWieluKopii = UwagiPanstwWieluKopiiPitZG;
  return o;
}

}  // namespace

ModulFormularza ModulPitZG() {
  ModulFormularza m(KodPitZG());
  m.Inicjalizuj = InicjalizujFormularzDanePITZG;
  m.Oblicz = ObliczFormularzDanePITZG;
  m.Uruchom = [](const std::vector<int>& a) { return UruchomPitZG(Argument(a, 0), Argument(a, 1)); };
  // The data count filers and copies from 1, the launcher from 0: filer 2 with copy 3 becomes (1,
  // 2). A missing number counts as 1 and so opens the first.
  m.UruchomDane = [](FormularzDane& fd) { return UruchomPitZG(fd.nSklada.value_or(1) - 1, fd.nZalacznikNr.value_or(1) - 1); };
  // The window keeps the copy shown last for each filer.
  m.UruchomAktualny = [](int kto, std::optional<int>, std::optional<int> ktory) {
    return UruchomPitZG(kto, ktory.value_or(0));
  };
  m.Uzupelnij = UzupelnijPitZG;
  m.Sprawdz = SprawdzFormularzPitZG;
  // The income-abroad sheet of positions 27, 29, 31 and 33; its closing runs the page handler.
  m.ZarejestrujSumatory = [] {
    ZarejestrujSumatoryZagraniczne(kTypPitZG, {{kSumatorDochodZagranica, {}, 1,
                                                [](int strona, int pole, bool wymus) {
                                                  // The sheet reports the page it was opened from, and
                                                  // each page has its own handler; whatever is not
                                                  // page 2 goes to that of page 1.
                                                  if (strona == 2)
                                                    ZmianaPitZG_2(strona, pole, wymus);
                                                  else
                                                    ZmianaPitZG(strona, pole, wymus);
                                                }}});
  };
  UstawStrony(m, kStronPitZG, ZrobStronePitZG);
  // The factory makes a new document object for the copy it is given, at each call.
  m.eDeklaracje = {
      {"EDeklaracjaPitZG", false, "", [](FormularzDane& fd) { return std::make_shared<EDeklaracjaPitZG>(fd); }},
  };
  m.oferta = OfertaModuluPitZG();
  return m;
}

}  // namespace qv
