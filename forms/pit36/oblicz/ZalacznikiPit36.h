#pragma once
// What PIT-36 takes from its attachments, through their rows of the module table. An
// attachment whose row is not in the program gives nothing: the return counts no copy of it,
// takes no amount from it and attaches nothing; the set's own counters are left alone, so a set
// made by a program that has the attachment loses nothing.
//
// Person 0 (no joint spouse) has no copy and no amount.

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// Whether the program has the row of the attachment's code.
bool JestModulZalacznika(std::string_view kod);

// The copies of the person's attachment that PIT-36 carries (0 without the row).
int IlePitBPit36(const FormularzZestawienie& z, int osoba);
int IlePitBRPit36(const FormularzZestawienie& z, int osoba);
int IlePitDSPit36(const FormularzZestawienie& z, int osoba);
int IlePitMITPit36(const FormularzZestawienie& z, int osoba);
int IlePitOPit36(const FormularzZestawienie& z, int osoba);
bool JestPitZPit36(const FormularzZestawienie& z, int osoba);
bool JestPitIPPit36(const FormularzZestawienie& z, int osoba);
bool JestPitMPit36(const FormularzZestawienie& z, int osoba);

// ILEPITZG with selector 1: the number of the person's PIT/ZG copies that belong to PIT-36,
// through PIT/ZG's row (none while it is not in the program).
int IlePitZGPit36(const FormularzZestawienie& z, int osoba);

// The amounts, each attachment recomputed by its own module first as its row says.
std::array<Liczba, 4> SumyPitBPit36(FormularzZestawienie& z, int osoba);
std::array<Liczba, 5> SumyPitZPit36(FormularzZestawienie& z, int osoba);
std::array<Liczba, 4> SumyPitDSPit36(FormularzZestawienie& z, int osoba);
Liczba OdliczeniaPitBRPit36(FormularzZestawienie& z, int osoba);
Liczba WartosciPitMPit36(FormularzZestawienie& z, int osoba, int ktora);
Liczba PodatekPitIPPit36(FormularzZestawienie& z, int osoba);
Liczba DochodPitZGPit36(FormularzZestawienie& z, int osoba);
// ODLICZENIAPITO (kind 0 from income, 1 from tax) and ODLICZENIAPITD (kind 0 interest, 1
// housing from income, 2 housing from tax) for PIT-36.
Liczba OdliczeniaPitOPit36(FormularzZestawienie& z, int osoba, int rodzaj);
Liczba OdliczeniaPitDPit36(FormularzZestawienie& z, int osoba, int rodzaj);

// The first copy of the person's attachment computed by its module (PIT/B, PIT/Z, PIT/BR), as
// the intake does before it takes the totals; nothing when there is no such copy.
void ObliczKopiePit36(FormularzZestawienie& z, int osoba, std::string_view kod);

}  // namespace qv
