#include "forms/attachments/pito/oblicz/LimityOsoby.h"

#include <algorithm>

#include "forms/attachments/pito/oblicz/ObliczPitOKroki.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/NazwyFormularzy.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

// The returns whose PIT/O may hold one person's relief, in the order the notice names them.
constexpr const char* kZeznaniaZPitO[] = {"PIT36", "PIT36L", "PIT37", "PIT28"};

bool Wspolne(const FormularzZestawienie& z) { return z.nSklada() == 2; }

// The column of the copy attached to return `kod` of filer `filer` that holds person
// `osoba`: 1, 2 (the spouse column of a joint PIT-36 or PIT-37), or 0 when none does.
int KolumnaOsoby(const FormularzZestawienie& z, std::string_view kod, int filer, int osoba) {
  if (filer == osoba) return 1;
  const bool zeznanieWspolne = kod == "PIT36" || kod == "PIT37";
  return Wspolne(z) && zeznanieWspolne && filer == 1 && osoba == 2 ? 2 : 0;
}

Liczba SumaPozycji(const FormularzDane& fd, int od, int doPozycji) {
  Liczba s;
  for (int p = od; p <= doPozycji; ++p) s += fd.W(p);
  return s;
}

}  // namespace

UzyteWInnychPitO UzyteWInnychPitOOsoby(const FormularzZestawienie& z, const FormularzDane& ta, int osoba, int wiersz) {
  static const std::string kPitO(kKodPitO);
  UzyteWInnychPitO uzyte;
  // The copy computed is copy 1 of its own return: it is not looked up to be passed over.
  const bool taKopia1 = ta.nZalacznikNr.value_or(1) == 1 && ta.cZalacznikDo;
  for (const char* c : kZeznaniaZPitO) {
    const std::string_view kod(c);
    // A filer's copies are counted by the set: one that has none is not looked for.
    const NaOsobe<int>* kopii = LicznikKopiiPitO(z, kod);
    if (!kopii) continue;
    for (int filer : {1, 2}) {
      if ((*kopii)[filer] < 1) continue;
      const int kolumna = KolumnaOsoby(z, kod, filer, osoba);
      if (kolumna == 0 || (taKopia1 && filer == ta.KtoSklada() && *ta.cZalacznikDo == kod)) continue;
      // Only the first copy holds part B: it is found by the set's index (which holds it only
      // while its return is held), not by walking every form of the set, which a set of many
      // copies would make dear for each copy computed.
      const FormularzDane* fd = z.ZnajdzFormularz(filer, kPitO, 1, std::string(kod));
      if (!fd || fd == &ta || fd->KtoSklada() != filer) continue;
      const Liczba kwota = Odliczenie(*fd, wiersz + kolumna - 1);
      if (kwota.zero()) continue;
      uzyte.kwota += kwota;
      if (std::find(uzyte.zeznania.begin(), uzyte.zeznania.end(), kod) == uzyte.zeznania.end())
        uzyte.zeznania.push_back(kod);
    }
  }
  return uzyte;
}

std::string OpisUzytychWInnychPitO(const UzyteWInnychPitO& uzyte, const std::string& kwota) {
  if (uzyte.kwota.zero()) return {};
  std::string zeznania;
  for (std::string_view kod : uzyte.zeznania) zeznania += (zeznania.empty() ? "" : ", ") + NazwaFormularza(kod);
  return "\r\n\r\nW pozostałych dołączonych PIT/O wykorzystano już " + kwota + " (PIT/O do zeznania " + zeznania +
         ").";
}

bool ProwadziDzialalnoscGospodarcza(const FormularzZestawienie& z, int osoba) {
  if (osoba != 1 && osoba != 2) return false;
  if (z.lPit36L[osoba] && z.ZnajdzFormularz(osoba, std::string("PIT36L"))) return true;
  // A joint PIT-36 is the taxpayer's form, the spouse's business in its second column.
  const int filer36 = Wspolne(z) ? 1 : osoba;
  if (const FormularzDane* p36 = z.ZnajdzFormularz(filer36, std::string("PIT36"))) {
    const int d = filer36 == osoba ? 0 : kPrzesuniecieMalzonkaPit36;
    if (z.nPit36PitB[osoba] > 0 || z.lPit36PitZ[osoba] || p36->W(87 + d) > Liczba()) return true;
  }
  // PIT-28 rows 1 and 2: business on one's own and in partnerships (the PIT-28/B copies).
  if (const FormularzDane* p28 = z.ZnajdzFormularz(osoba, std::string("PIT28"))) {
    if (z.nPit28Pit28B[osoba] > 0 || SumaPozycji(*p28, 26, 34) + SumaPozycji(*p28, 36, 44) > Liczba()) return true;
  }
  return false;
}

}  // namespace qv
