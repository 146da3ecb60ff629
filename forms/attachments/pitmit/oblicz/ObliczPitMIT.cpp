#include "forms/attachments/pitmit/oblicz/ObliczPitMIT.h"

#include <array>
#include <span>

#include "forms/attachments/pitmit/oblicz/PozycjePitMIT.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/PozycjeDanychOsoby.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// The identifier, shared by every copy, then the names and the birth date, which only the
// first copy shows.
constexpr std::array<DanaPozycji, 6> kDaneOsoby{{
    {1, 1, DanaOsoby::Identyfikator},
    {1, 2, DanaOsoby::NIP},
    {1, 3, DanaOsoby::PESEL},
    {6, 1, DanaOsoby::Nazwisko},
    {7, 1, DanaOsoby::Imie},
    {8, 1, DanaOsoby::DataUrodzenia},
}};
constexpr int kPozycjaRoku = 4;
constexpr int kPozycjaLiczby = 5;
constexpr int kPozycjaDaty = 8;

int LiczbaKopii(const FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (osoba != 1 && osoba != 2) return 0;
  return kod == "PIT36" ? z.nPit36PitMIT[osoba] : z.nPit36LPitMIT[osoba];
}

}  // namespace

void ObliczFormularzDanePitMIT(FormularzDane& oFD, int nPoz, int /*nSub*/, bool lAuto) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT/MIT poza zestawieniem formularzy");
  const int kto = oFD.KtoSklada();
  oFD.UwzglednijNumerReferencyjny();
  // In expert mode the count typed in stands.
  if (lAuto) oFD.T(kPozycjaLiczby, NaSzerokosc(LiczbaKopii(*z, kto, oFD.cZalacznikDo.value_or("")), 2));

  if (oFD.nZalacznikNr.value_or(1) > 1) {
    const std::span<const DanaPozycji> identyfikator(kDaneOsoby.data(), 3);
    if (nPoz == 1)
      PozycjeDoDanychOsobowych(oFD, *z, kto, identyfikator);
    else
      PozycjeZDanychOsobowych(oFD, *z, kto, identyfikator);
    oFD.T(kPozycjaRoku, z->cRok);
    return;
  }
  if (nPoz == 1 || nPoz == kPozycjaRoku || nPoz == 6 || nPoz == 7 || nPoz == kPozycjaDaty) {
    if (nPoz == 1 && oFD.WSub(1, 1) == Liczba(1) && !Pusty(oFD.Pole(1, 3)))
      PRZEPISZDATEZPESELU(oFD, 1, 3, kPozycjaDaty);
    PozycjeDoDanychOsobowych(oFD, *z, kto, kDaneOsoby);
    z->cRok = oFD.Pole(kPozycjaRoku);
  } else {
    PozycjeZDanychOsobowych(oFD, *z, kto, kDaneOsoby);
    oFD.T(kPozycjaRoku, z->cRok);
  }
}

}  // namespace qv
