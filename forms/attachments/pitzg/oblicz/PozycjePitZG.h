#pragma once
// The data model of one PIT/ZG copy: its 34 positions (the official "poz." numbers, and the
// numbers of the e-declaration's P_n elements) with the page and field of every value, and the
// revenue and costs of the income-abroad sheets kept behind positions 27, 29, 31 and 33.
//
// Position 1 is page 1 fields 1 to 3 (the NIP / PESEL switch, the NIP, the PESEL); position k
// from 2 to 32 is page 1 field k + 2; positions 33 and 34 are page 2 fields 1 and 2. Sub-fields
// 2 (revenue) and 3 (costs) of the four sheet positions are data only. Positions, sub-fields
// and their order are part of the set file.

#include <array>
#include <string_view>

namespace qv {

// The variant of the official PIT/ZG form: its pages print it and its e-declaration writes it.
inline constexpr int kWariantPitZG = 8;

class FormularzDane;

inline constexpr std::string_view kKodPitZG = "PITZG";
inline constexpr int kTypPitZG = 16;
inline constexpr int kStronPitZG = 2;
inline constexpr int kPozycjiPitZG = 34;
inline constexpr std::array<int, kStronPitZG> kPolNaStroniePitZG{34, 2};

// The positions whose amounts the income-abroad sheet works out (revenue in sub-field 2,
// costs in sub-field 3).
inline constexpr std::array<int, 4> kPozycjeArkuszaPitZG{27, 29, 31, 33};
inline constexpr int kSubPrzychodPitZG = 2;
inline constexpr int kSubKosztPitZG = 3;

inline constexpr int kPozycjaKrajuPitZG = 6;
inline constexpr int kPozycjaKoduKrajuPitZG = 7;

// The page field of a position of page 1 (position 1 is fields 1 to 3).
inline constexpr int PolePitZG(int pozycja) { return pozycja + 2; }

// Declares the model on new form data; FormularzDane's constructor calls it through the module
// table for the code "PITZG".
void InicjalizujFormularzDanePITZG(FormularzDane& oFD);

}  // namespace qv
