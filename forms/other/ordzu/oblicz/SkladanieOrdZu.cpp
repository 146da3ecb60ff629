#include "forms/other/ordzu/oblicz/SkladanieOrdZu.h"

#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/set/UslugiZestawienia.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// PIT-37 has two purpose boxes (filing, correction) before the lines; the others one value.
constexpr std::array<GlowneZeznanieOrdZu, 7> kGlowne{{
    {"PIT28", 1, 6, 0},
    {"PIT36", 2, 10, 0},
    {"PIT36L", 3, 6, 0},
    {"PIT37", 4, 7, 1},
    {"PIT38", 5, 6, 0},
    {"PIT39", 6, 6, 0},
    {"DSF1", 7, 6, 0},
}};

}  // namespace

const GlowneZeznanieOrdZu* GlowneZeznanieOrdZuDla(std::string_view kod) {
  for (const auto& g : kGlowne)
    if (g.kod == kod) return &g;
  return nullptr;
}

const GlowneZeznanieOrdZu* GlowneZeznanieOrdZuNr(int numer) {
  for (const auto& g : kGlowne)
    if (g.numer == numer) return &g;
  return nullptr;
}

void OBSLUZSKLADANIEORDZU(FormularzDane& oFD, std::optional<int> pozycja, std::optional<bool> korekta) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z || !oFD.nSklada) return;
  if (!korekta) korekta = pozycja && oFD.W(*pozycja) == Liczba(2);
  FormularzDane* ordZu = ZnajdzOrdZuZeznania(oFD);
  if (*korekta && !ordZu) {
    // The set refuses a second ORD-ZU and one for a return the filer does not file.
    z->DodajFormularz(*oFD.nSklada, kKodOrdZu, oFD.cFormularz);
  } else if (!*korekta && ordZu) {
    // The lines stay in the return: only the ORD-ZU's own data leave the set.
    z->OdlaczFormularzWskazany(*ordZu);
  }
  // The tree is rebuilt only when the set's composition did change.
  if ((ZnajdzOrdZuZeznania(oFD) != nullptr) == (ordZu != nullptr)) return;
  USLUGI_ZESTAWIENIA().odswiezDrzewo();
}

}  // namespace qv
