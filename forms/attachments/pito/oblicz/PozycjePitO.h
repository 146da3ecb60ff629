#pragma once
// The data model of one PIT/O copy: its 77 positions with the page and field of every value,
// the values held in the data only, and the hooks of the form module.
//
// Positions 1 to 58 are the official "poz." numbers of the form (and the numbers of the
// e-declaration's P_n elements); 59 to 66 are the eight donee rows of part D, 70 to 77 the
// eight child rows of part E, 67 to 69 hold nothing. Sub-values are numbered from 1 in the
// order declared here; positions, sub-values and their order are part of the set file.

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The variant of the official PIT/O form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPitO = 30;

class FormularzDane;

inline constexpr std::string_view kKodPitO = "PITO";
inline constexpr int kTypPitO = 4;
inline constexpr int kStronPitO = 5;
inline constexpr int kPozycjiPitO = 77;
// Fields of pages 1 to 5.
inline constexpr std::array<int, kStronPitO> kPolNaStroniePitO{48, 36, 30, 40, 30};

// The repeated rows: donee rows of part D and child rows of part E.
inline constexpr int kPierwszyObdarowany = 59;
inline constexpr int kObdarowanychNaKopie = 8;
inline constexpr int kWartosciObdarowanego = 5;
inline constexpr int kPierwszeDziecko = 70;
inline constexpr int kDzieciNaKopie = 8;
inline constexpr int kWartosciDziecka = 10;

// The sub-values held in the data only: position 27 sub-value 2 (the couple's internet
// amount), positions 50 and 51 sub-values 2 (the child relief last proposed) and 3 (an amount
// that takes the place of the proposal).
inline constexpr int kSubInternetPary = 2;
inline constexpr int kSubUlgaProponowana = 2;
inline constexpr int kSubUlgaZamiast = 3;

// The taxpayer's and the spouse's position of each line of parts B and C that a joint return's
// PIT/O holds for both (part C row 5 is 55 taxpayer / 56 spouse, as the part C totals count
// them). A PIT/O of one person holds that person's figures in the taxpayer's positions.
inline std::vector<std::pair<int, int>> KolumnyOsobPitO() {
  std::vector<std::pair<int, int>> k;
  for (int p = 11; p <= 37; p += 2) k.emplace_back(p, p + 1);
  for (int p : {40, 42, 44, 46, 50, 52, 55, 57}) k.emplace_back(p, p + 1);
  return k;
}
// Part D's donee rows hold each person's amount in a value of its own.
inline constexpr int kKwotaObdarowanegoPodatnika = 4;
inline constexpr int kKwotaObdarowanegoMalzonka = 5;

// Declares the model on new form data and installs the hooks; FormularzDane's constructor
// calls it through the module table for the code "PITO".
void InicjalizujFormularzDanePITO(FormularzDane& oFD);

// The main-return number of the launcher for a main-return code: "PIT36" 1, "PIT37" 2,
// "PIT28" 3, every other code 4 (PIT-36L).
int NumerGlownegoPitO(std::string_view zalacznikDo);
// The code of a main-return number 1..4; "" for any other number.
std::string_view KodGlownegoPitO(int glowny);

// Puts PIT/O into the module table; a second call does nothing.

}  // namespace qv
