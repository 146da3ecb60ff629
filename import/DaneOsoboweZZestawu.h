#pragma once
// The persons and children of another saved set, taken into the open set: what the file
// holds, the ways its persons may map onto the open set's taxpayer and spouse, and the copy.
// Headless; the wizard pages show what this reads and offers.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/set/FormularzZestawienie.h"

namespace qv::import {

inline constexpr const char* kBladCzytaniaZestawu = "Błąd podczas czytania zestawu deklaracji podatkowych";

struct DaneZZestawu {
  std::vector<DaneOsoby> osoby;  // one or two
  WierszeDzieci dzieci;
  // What was taken otherwise than the file holds it (a control character removed by the one
  // rule of a set's texts, ...), one line each: the wizard's last page names it.
  std::vector<std::string> uwagi;
  std::vector<std::string> uwagiDzieci;  // the same of the children, named when they are taken
};

// The persons and children of the set file; none when the file cannot be read, is no set file,
// or holds no person this program can read: then `blad` says so (kBladCzytaniaZestawu) and
// `przyczyna` why, as the opening of the same file names it ("tekst nie jest poprawnym UTF-8
// (bajt 397)").
std::optional<DaneZZestawu> CzytajDaneZZestawu(const std::filesystem::path& plik, std::string* blad = nullptr,
                                               std::string* przyczyna = nullptr);

// The page's lines about the persons: "Podatnik: " / "Małżonek: " with the name, each followed
// by the address when it has one.
std::vector<std::string> OpisOsob(const DaneZZestawu& d);
// The mapping options, in the page's order, for a file of one or two persons and an open set
// filed by `sklada` (1 one person, 2 or 3 spouses).
std::vector<std::string> SposobyImportu(const DaneZZestawu& d, int sklada);
// "Znaleziono informacje dotyczące dziecka/dzieci." and a line per child; empty without children.
std::vector<std::string> OpisDzieci(const DaneZZestawu& d);

// Copies items 1 to 30 of the persons by the chosen option and, with `dzieci`, replaces the
// set's children by the file's. False when the option is none of the six or asks for a person
// the file does not hold: then no person is copied (the children still are, when asked for).
bool PrzeniesDaneOsobowe(FormularzZestawienie& z, const DaneZZestawu& d, std::string_view sposob, bool dzieci);

}  // namespace qv::import
