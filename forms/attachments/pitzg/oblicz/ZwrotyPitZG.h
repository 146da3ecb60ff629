#pragma once
// What the four returns that carry PIT/ZG (PIT-36, PIT-36L, PIT-38 and PIT-39) read of a
// filer's copies, through PIT/ZG's row (OfertaPitZG). A copy belongs to the return its cInfo
// names; a copy without amounts (cInfo "") belongs to none: only selector 0 (the forms tree, the
// copy navigator) lists it, no return counts, sums or attaches it, and the returns' documents
// say so in a remark.
//
// Selectors: 0 every copy, 1 PIT-36 (a cInfo that is none of "PIT36L", "PIT38", "PIT39"),
// 2 PIT-36L, 3 PIT-38, 4 PIT-39; any other number none. Nothing is cached: every call reads the
// copies as they are. Each call walks the set's forms once, so a return's calculation stays
// linear in the number of copies.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/set/OfertyModulow.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// The filer's copies in copy order (numbers 1 to nPitZG of the filer).
std::vector<FormularzDane*> KopiePitZG(const FormularzZestawienie& z, int osoba);
// Whether a copy of this cInfo belongs to the selector's return.
bool KopiaNalezyDoPitZG(std::string_view info, int wybor);

std::vector<FormularzDane*> WszystkiePitZG(const FormularzZestawienie& z, int osoba, int wybor);
int IlePitZGKopii(const FormularzZestawienie& z, int osoba, int wybor);
// The sum of position 24 (income under art. 27 ust. 8) of the filer's PIT-36 copies.
Liczba KwotaDochodZArt27Ust8UstawyPitZG(const FormularzZestawienie& z, int osoba);
// The revenue and costs of the income-abroad sheets and the tax paid abroad of the filer's
// copies of "PIT36L", "PIT38" or "PIT39" (another code: zeros). Plain sums, no limit.
KwotyPitZG PobierzPrzychodIKosztyIPodatekZPitZG(const FormularzZestawienie& z, int osoba, std::string_view kod);
// One entry per copy of the selector's return (2 to 4), each copy a country: what the
// foreign-tax credit reads (OfertaPitZG::Kraje). PIT-36 reads its copies by their sources
// (ZrodlaPitZGKopii), each held to what the return declares of that source.
std::vector<KwotyPitZG> KrajePitZGKopii(const FormularzZestawienie& z, int osoba, int wybor);
// The state the copy names (position 6, by code or by name) as its document writes the code;
// "" where it names none the program knows.
std::string PanstwoPitZG(const FormularzDane& kopia);
// OfertaPitZG::UwagiPanstwWieluKopii.
std::vector<std::string> UwagiPanstwWieluKopiiPitZG(const FormularzZestawienie& z, int osoba, int wybor);
// The filer's PIT-36 copies by the sources of section C.1 (OfertaPitZG::ZrodlaPit36): the
// income under art. 27 ust. 9 of rows 1 to 5 (positions 9, 13, 16, 19, 22) and the tax of 26.
std::vector<ZrodlaPitZG> ZrodlaPitZGKopii(const FormularzZestawienie& z, int osoba);
// The virtual currencies abroad of the filer's PIT-38 copies (position 31's revenue and costs,
// the tax paid abroad of 32). Plain sums, no limit.
KwotyPitZG PobierzWalutyWirtualneZPitZG(const FormularzZestawienie& z, int osoba);

// Why the copy's country cannot be written (none given, Poland, or a name the look-up finds no
// code for), naming the copy and the name; nothing when its code is known. The document of the
// copy's return is not made, signed or sent while it stands.
std::optional<std::string> UwagaOKrajuPitZG(const FormularzDane& kopia);

// A copy of PIT-36L with no income (a tax paid abroad alone, or revenue and costs at a loss):
// the schema of its part wants an income above 0, so it is not attached; its revenue and
// costs are the return's all the same.
bool SamPodatekPitZG36L(const FormularzDane& kopia);
// A copy of PIT-38 or PIT-39 whose tax paid abroad stands without an income abroad in the
// return's row (C.3: 30 beside 29, C.4: 34 beside 33): the return credits none of it, and the
// notice every return gives of a tax on an income it does not hold says so (the set's notices
// and the return's document). Nothing for another copy.
std::optional<std::string> UwagaPodatkuBezDochoduPitZG(const FormularzDane& kopia, const FormularzZestawienie& z);
// Those notices for the filer's copies of the selector's return (3 PIT-38, 4 PIT-39).
std::vector<std::string> UwagiPodatkuBezDochoduPitZG(const FormularzZestawienie& z, int osoba, int wybor);
// The copies of the selector's return that go into its e-declaration.
std::vector<FormularzDane*> KopieDoEDeklaracjiPitZG(const FormularzZestawienie& z, int osoba, int wybor);
// The remarks of the return's document on the filer's copies: a copy without amounts left
// out; a copy tied to the return whose country is missing, Poland or not recognised (the
// document cannot be signed until it is mended); a PIT-36L copy with no income; a PIT-38 or
// PIT-39 copy whose tax paid abroad has no income (UwagaPodatkuBezDochoduPitZG).
std::vector<std::string> BrakiEDeklaracjiPitZGKopii(const FormularzZestawienie& z, int osoba, int wybor);

// Which sections of the copy's pages are open for typing: C.1 (PIT-36), C.2 (PIT-36L), C.3
// (PIT-38), C.4 (PIT-39). A section is open when the copy belongs to its return or to none yet,
// and the filer files that return (PIT-36: the taxpayer's in a joint return).
std::array<bool, 4> SekcjeOtwartePitZG(const FormularzDane& kopia, const FormularzZestawienie& z);

}  // namespace qv
