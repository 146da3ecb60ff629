/*
 * Tells the return's calculation which attachments one filer has and what amounts they bring. The
 * counts and flags come from the set, and the amount functions test them first, giving zeros
 * instead of asking a module for its offer when nothing is attached. For business revenue the
 * calculation calls ObliczKopiePit36L before it reads the sums of PIT/B or PIT/Z.
 */
#include "forms/pit36l/oblicz/ZalacznikiPit36L.h"

#include <optional>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

bool Osoba(int osoba) { return osoba == 1 || osoba == 2; }

// The person is checked before the counter is indexed. Two stored copies without a registered
// module count as 0, so the PIT/DS step also looks at the raw counter before it clears amounts.
int Kopie(const NaOsobe<int>& licznik, std::string_view kod, int osoba) {
  return Osoba(osoba) && JestModulPit36L(kod) ? licznik[osoba] : 0;
}

}  // namespace

bool JestModulPit36L(std::string_view kod) { return RejestrModulow::Instancja().Znajdz(kod) != nullptr; }

int IlePitBPit36L(const FormularzZestawienie& z, int osoba) { return Kopie(z.nPit36LPitB, "PITB", osoba); }
int IlePitBRPit36L(const FormularzZestawienie& z, int osoba) { return Kopie(z.nPit36LPitBR, "PITBR", osoba); }
int IlePitDSPit36L(const FormularzZestawienie& z, int osoba) { return Kopie(z.nPit36LPitDS, "PITDS", osoba); }
int IlePitMITPit36L(const FormularzZestawienie& z, int osoba) { return Kopie(z.nPit36LPitMIT, "PITMIT", osoba); }
int IlePitOPit36L(const FormularzZestawienie& z, int osoba) { return Kopie(z.nPit36LPitO, "PITO", osoba); }
bool JestPitZPit36L(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) && JestModulPit36L("PITZ") && z.lPit36LPitZ[osoba];
}
bool JestPitIPPit36L(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) && JestModulPit36L("PITIP") && z.lPit36LPitIP[osoba];
}
// Unlike the other counts, this one does not depend on a registered module.
int IlePitZGPit36L(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) ? IlePitZG(z, osoba, kWyborPitZGPit36L) : 0;
}

std::array<Liczba, 4> SumyPitBPit36L(FormularzZestawienie& z, int osoba) {
  if (IlePitBPit36L(z, osoba) == 0) return {};
  return OFERTA<OfertaPitB>("PITB").Sumy(z, osoba, kKodPit36L);
}

std::array<Liczba, 4> SumyPitZPit36L(FormularzZestawienie& z, int osoba) {
  if (!JestPitZPit36L(z, osoba)) return {};
  // The fifth sum is dropped, so the result has the same order as PIT/B's (revenue, costs, income,
  // loss) and the caller can use either.
  const std::array<Liczba, 5> s = OFERTA<OfertaPitZ>("PITZ").Sumy(z, osoba, kKodPit36L);
  return {s[0], s[1], s[2], s[3]};
}

std::array<Liczba, 4> SumyPitDSPit36L(FormularzZestawienie& z, int osoba) {
  if (IlePitDSPit36L(z, osoba) == 0) return {};
  return OFERTA<OfertaPitDS>("PITDS").Sumy(z, osoba, kKodPit36L);
}

Liczba OdliczeniaPitBRPit36L(FormularzZestawienie& z, int osoba) {
  if (IlePitBRPit36L(z, osoba) == 0) return {};
  return OFERTA<OfertaPitBR>("PITBR").Odliczenia(z, osoba, kKodPit36L);
}

Liczba PodatekPitIPPit36L(FormularzZestawienie& z, int osoba) {
  if (!JestPitIPPit36L(z, osoba)) return {};
  return OFERTA<OfertaPitIP>("PITIP").Podatek(z, osoba, kKodPit36L);
}

// The calculation passes rodzaj 0 for the deduction from income in 42 and 1 for the deduction from
// tax in 79.
Liczba OdliczeniaPitOPit36L(FormularzZestawienie& z, int osoba, int rodzaj) {
  if (IlePitOPit36L(z, osoba) == 0) return {};
  return OFERTA<OfertaPitO>("PITO").Odliczenia(z, osoba, rodzaj, kKodPit36L);
}

KwotyPitZG KwotyPitZGPit36L(const FormularzZestawienie& z, int osoba) {
  if (!Osoba(osoba)) return {};
  return PrzychodIKosztyIPodatekZPitZG(z, osoba, kKodPit36L);
}

void ObliczKopiePit36L(FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (!Osoba(osoba) || !JestModulPit36L(kod)) return;
  // PIT/Z is held as a flag per person and is looked up without a copy number, the others as copy
  // 1. A form not found is passed over silently.
  const std::optional<int> kopia = kod == "PITZ" ? std::nullopt : std::optional<int>(1);
  if (FormularzDane* fd = z.ZnajdzFormularz(osoba, std::string(kod), kopia, std::string(kKodPit36L)))
    fd->ObliczZ(0, 1, true);
}

}  // namespace qv
