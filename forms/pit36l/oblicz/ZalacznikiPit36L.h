#pragma once
// What PIT-36L takes from its attachments, through their rows of the module table. An
// attachment whose row is not in the program gives nothing: the return counts no copy of it,
// takes no amount from it and attaches nothing; the set's own counters are left alone, so a set
// made by a program that has the attachment loses nothing.

#include <array>
#include <string_view>

#include "forms/set/OfertyModulow.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzZestawienie;

bool JestModulPit36L(std::string_view kod);

// The copies of the filer's attachment that PIT-36L carries (0 without the row).
int IlePitBPit36L(const FormularzZestawienie& z, int osoba);
int IlePitBRPit36L(const FormularzZestawienie& z, int osoba);
int IlePitDSPit36L(const FormularzZestawienie& z, int osoba);
int IlePitMITPit36L(const FormularzZestawienie& z, int osoba);
int IlePitOPit36L(const FormularzZestawienie& z, int osoba);
bool JestPitZPit36L(const FormularzZestawienie& z, int osoba);
bool JestPitIPPit36L(const FormularzZestawienie& z, int osoba);
// ILEPITZG with PIT-36L's selector.
int IlePitZGPit36L(const FormularzZestawienie& z, int osoba);

// The amounts, each attachment recomputed by its own module first as its row says.
std::array<Liczba, 4> SumyPitBPit36L(FormularzZestawienie& z, int osoba);
std::array<Liczba, 4> SumyPitZPit36L(FormularzZestawienie& z, int osoba);
std::array<Liczba, 4> SumyPitDSPit36L(FormularzZestawienie& z, int osoba);
Liczba OdliczeniaPitBRPit36L(FormularzZestawienie& z, int osoba);
Liczba PodatekPitIPPit36L(FormularzZestawienie& z, int osoba);
// ODLICZENIAPITO: kind 0 from income, 1 from tax.
Liczba OdliczeniaPitOPit36L(FormularzZestawienie& z, int osoba, int rodzaj);
// The revenue, costs and tax paid abroad of the filer's PIT/ZG copies of PIT-36L.
KwotyPitZG KwotyPitZGPit36L(const FormularzZestawienie& z, int osoba);

// The first copy of the filer's attachment (PIT/B, PIT/Z, PIT/BR) computed by its module;
// nothing when there is no such copy or no row.
void ObliczKopiePit36L(FormularzZestawienie& z, int osoba, std::string_view kod);

}  // namespace qv
