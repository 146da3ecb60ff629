#pragma once
// Checks that nearly every tax form's calculation shares: the PESEL and NIP held in form
// data. The checks only warn (one notice at most); they change nothing and the calculation
// goes on.

#include <string>
#include <string_view>

namespace qv {

class FormularzDane;

// What is wrong with a PESEL or a NIP (blanks around it, and a NIP's hyphens, ignored): the
// reason ("Wymagane 11 cyfr.", "Nieprawidłowa suma kontrolna."), or none for a good or empty
// number. The form checks below and the import's checks of a partner's numbers share them.
const char* BladPESEL(std::string_view pesel);
const char* BladNIP(std::string_view nip);

// Whether a birth date (DDMMYYYY) agrees with a PESEL in day, month and two-digit year (in
// whichever century its month encodes); true too where they cannot be compared (no date, a
// PESEL that is not 11 digits). The form check below and the personal-data wizard share it.
bool DataUrodzeniaZgodnaZPESEL(std::string_view dataDDMMRRRR, std::string_view pesel);

// Tells the user when the PESEL in (nPolePESEL, nSubPESEL) is not 11 digits, does not match
// the birth date in (nPoleDaty, nSubDaty) in day, month and two-digit year (in whichever
// century its month encodes), or has a wrong check digit.
void FORMULARZDANESPRAWDZPESEL(const FormularzDane& oFD, int nPoleDaty, int nPolePESEL, int nSubDaty = 1,
                               int nSubPESEL = 1);

// Tells the user when the NIP in (nPoleNIP, nSubNIP) is not 10 digits or has a wrong check
// digit; silent in a calculation the program started by passing a field on (opening, printing).
void FORMULARZDANESPRAWDZNIP(const FormularzDane& oFD, int nPoleNIP, int nSubNIP = 1);

// Writes the birth date encoded in the PESEL into the birth-date field (DDMMYYYY); an empty
// PESEL, or one whose first six characters give no date, leaves the field as it is.
void PRZEPISZDATEZPESELU(FormularzDane& oFD, int nPolePESEL, int nSubPESEL, int nPoleDaty, int nSubDaty = 1);

// The KRS number of a public-benefit organisation as the 1.5 % request keeps it: blanks
// removed, leading zeros dropped, then zeros put in front up to ten characters ("12 345" ->
// "0000012345"; an empty text stays empty).
std::string NORMALIZUJKRS(std::string_view krs);
// Whether a normalised KRS is a number the request may carry: exactly ten digits.
bool KRSPOPRAWNY(std::string_view krs);
// Tells the user when the KRS in position nPoleKRS, once normalised, is not ten digits.
void FORMULARZDANESPRAWDZKRS(const FormularzDane& oFD, int nPoleKRS);

// The identifier of person nOsoba (1 taxpayer, 2 spouse) from the personal data of the form's
// return set: the NIP when the person's choice of identifier is numerically 0 (empty too),
// else the PESEL. "" when the form belongs to no return set; a person other than 1 or 2 is the
// caller's fault (run-time error).
std::string NIPLUBPESEL(const FormularzDane& oFD, int nOsoba);

}  // namespace qv
