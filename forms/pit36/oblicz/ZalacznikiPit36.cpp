/*
 * Puts PIT-36's questions about its attachments to the set and to the attachments' own modules.
 * The count and presence checks decide whether there is anything to ask; the amount functions for
 * B, Z, DS, BR, M, IP and ZG run the matching check first and reach the module's offer through
 * OFERTA only when it passes. O and D test the person alone and leave the rest to the offer. No
 * result is kept here, so each call looks at the registry and the set afresh.
 */
#include "forms/pit36/oblicz/ZalacznikiPit36.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"

namespace qv {

namespace {

// Every function taking a person tests this before using the number as an array index or passing
// it on.
bool Osoba(int osoba) { return osoba == 1 || osoba == 2; }

const std::string kDo(kKodPit36);

}  // namespace

bool JestModulZalacznika(std::string_view kod) { return RejestrModulow::Instancja().Znajdz(kod) != nullptr; }

// The && binds tighter than ?:, so the whole condition picks the branch and the array is not
// indexed for a person other than 1 or 2. With 3 stored for person 1 the answer is 3 with the PITB
// row and 0 without it; the stored 3 stays.
int IlePitBPit36(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) && JestModulZalacznika("PITB") ? z.nPit36PitB[osoba] : 0;
}
int IlePitBRPit36(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) && JestModulZalacznika("PITBR") ? z.nPit36PitBR[osoba] : 0;
}
int IlePitDSPit36(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) && JestModulZalacznika("PITDS") ? z.nPit36PitDS[osoba] : 0;
}
int IlePitMITPit36(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) && JestModulZalacznika("PITMIT") ? z.nPit36PitMIT[osoba] : 0;
}
int IlePitOPit36(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) && JestModulZalacznika("PITO") ? z.nPit36PitO[osoba] : 0;
}
bool JestPitZPit36(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) && JestModulZalacznika("PITZ") && z.lPit36PitZ[osoba];
}
bool JestPitIPPit36(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) && JestModulZalacznika("PITIP") && z.lPit36PitIP[osoba];
}
bool JestPitMPit36(const FormularzZestawienie& z, int osoba) {
  return Osoba(osoba) && JestModulZalacznika("PITM") && z.lPitM[osoba];
}

int IlePitZGPit36(const FormularzZestawienie& z, int osoba) { return Osoba(osoba) ? IlePitZG(z, osoba, 1) : 0; }

// The empty braces value-initialise all four elements, so callers can read every index without
// asking for the count first.
std::array<Liczba, 4> SumyPitBPit36(FormularzZestawienie& z, int osoba) {
  if (IlePitBPit36(z, osoba) == 0) return {};
  return OFERTA<OfertaPitB>("PITB").Sumy(z, osoba, kKodPit36);
}

std::array<Liczba, 5> SumyPitZPit36(FormularzZestawienie& z, int osoba) {
  if (!JestPitZPit36(z, osoba)) return {};
  return OFERTA<OfertaPitZ>("PITZ").Sumy(z, osoba, kKodPit36);
}

std::array<Liczba, 4> SumyPitDSPit36(FormularzZestawienie& z, int osoba) {
  if (IlePitDSPit36(z, osoba) == 0) return {};
  return OFERTA<OfertaPitDS>("PITDS").Sumy(z, osoba, kKodPit36);
}

Liczba OdliczeniaPitBRPit36(FormularzZestawienie& z, int osoba) {
  if (IlePitBRPit36(z, osoba) == 0) return {};
  return OFERTA<OfertaPitBR>("PITBR").Odliczenia(z, osoba, kKodPit36);
}

Liczba WartosciPitMPit36(FormularzZestawienie& z, int osoba, int ktora) {
  if (!JestPitMPit36(z, osoba)) return {};
  return OFERTA<OfertaPitM>("PITM").Wartosci(z, osoba, ktora);
}

Liczba PodatekPitIPPit36(FormularzZestawienie& z, int osoba) {
  if (!JestPitIPPit36(z, osoba)) return {};
  return OFERTA<OfertaPitIP>("PITIP").Podatek(z, osoba, kKodPit36);
}

Liczba DochodPitZGPit36(FormularzZestawienie& z, int osoba) {
  if (IlePitZGPit36(z, osoba) == 0) return {};
  return OFERTA<OfertaPitZG>("PITZG").KwotaDochodZArt27Ust8UstawyPitZG(z, osoba);
}

// A person without a copy is not filtered out here: the offer is asked even then, and its answer
// is returned as it is.
Liczba OdliczeniaPitOPit36(FormularzZestawienie& z, int osoba, int rodzaj) {
  if (!Osoba(osoba)) return {};
  return OFERTA<OfertaPitO>("PITO").Odliczenia(z, osoba, rodzaj, kKodPit36);
}

Liczba OdliczeniaPitDPit36(FormularzZestawienie& z, int osoba, int rodzaj) {
  if (!Osoba(osoba)) return {};
  return OFERTA<OfertaPitD>("PITD").Odliczenia(z, osoba, rodzaj, 1);
}

void ObliczKopiePit36(FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (!Osoba(osoba) || !JestModulZalacznika(kod)) return;
  // PITZ is looked up without a copy number, the other codes as copy 1: "PITB" gives 1, "PITZ"
  // gives nullopt.
  const std::optional<int> kopia = kod == "PITZ" ? std::nullopt : std::optional<int>(1);
  if (FormularzDane* fd = z.ZnajdzFormularz(osoba, std::string(kod), kopia, kDo)) fd->ObliczZ(0, 1, true);
}

}  // namespace qv
