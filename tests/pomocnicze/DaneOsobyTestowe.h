#pragma once
// A person's data written into a return set's personal data, item by item, as the tests and the
// sample sets fill them: identifiers, name, date of birth, tax office and address.

#include "forms/set/FormularzZestawienie.h"

namespace qv::test {

struct OsobaTestowa {
  const char* nazwisko;
  const char* imie;
  const char* dataUrodzenia;  // DDMMYYYY
  const char* pesel;
  const char* nip;            // "" when the person files with the PESEL
  const char* urzad;          // as the tax office dictionary writes it
  const char* wojewodztwo;
  const char* powiat;
  const char* gmina;
  const char* ulica;
  const char* dom;
  const char* lokal;
  const char* miejscowosc;
  const char* kodPocztowy;
  const char* kraj = "";      // "" leaves the country unset
};

inline void WpiszDaneOsoby(FormularzZestawienie& z, int o, const OsobaTestowa& d) {
  z.DaneOsobowe(o, 1) = d.nip;
  z.DaneOsobowe(o, 2) = d.urzad;
  z.DaneOsobowe(o, 3) = d.nazwisko;
  z.DaneOsobowe(o, 4) = d.imie;
  z.DaneOsobowe(o, 8) = d.dataUrodzenia;
  z.DaneOsobowe(o, 13) = d.pesel;
  z.DaneOsobowe(o, 14) = *d.nip ? "0" : "1";
  z.DaneOsobowe(o, 15) = d.wojewodztwo;
  z.DaneOsobowe(o, 16) = d.powiat;
  z.DaneOsobowe(o, 17) = d.gmina;
  z.DaneOsobowe(o, 18) = d.ulica;
  z.DaneOsobowe(o, 19) = d.dom;
  z.DaneOsobowe(o, 20) = d.lokal;
  z.DaneOsobowe(o, 21) = d.miejscowosc;
  z.DaneOsobowe(o, 22) = d.kodPocztowy;
  z.DaneOsobowe(o, 23) = d.miejscowosc;
  if (*d.kraj) z.DaneOsobowe(o, 24) = d.kraj;
}

}  // namespace qv::test
