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
  z.DaneOsobowe(o, DanaOsoby::NIP) = d.nip;
  z.DaneOsobowe(o, DanaOsoby::UrzadSkarbowy) = d.urzad;
  z.DaneOsobowe(o, DanaOsoby::Nazwisko) = d.nazwisko;
  z.DaneOsobowe(o, DanaOsoby::Imie) = d.imie;
  z.DaneOsobowe(o, DanaOsoby::DataUrodzenia) = d.dataUrodzenia;
  z.DaneOsobowe(o, DanaOsoby::PESEL) = d.pesel;
  z.DaneOsobowe(o, DanaOsoby::Identyfikator) = *d.nip ? "0" : "1";
  z.DaneOsobowe(o, DanaOsoby::Wojewodztwo) = d.wojewodztwo;
  z.DaneOsobowe(o, DanaOsoby::Powiat) = d.powiat;
  z.DaneOsobowe(o, DanaOsoby::Gmina) = d.gmina;
  z.DaneOsobowe(o, DanaOsoby::Ulica) = d.ulica;
  z.DaneOsobowe(o, DanaOsoby::NrDomu) = d.dom;
  z.DaneOsobowe(o, DanaOsoby::NrLokalu) = d.lokal;
  z.DaneOsobowe(o, DanaOsoby::Miejscowosc) = d.miejscowosc;
  z.DaneOsobowe(o, DanaOsoby::KodPocztowy) = d.kodPocztowy;
  z.DaneOsobowe(o, DanaOsoby::Poczta) = d.miejscowosc;
  if (*d.kraj) z.DaneOsobowe(o, DanaOsoby::Kraj) = d.kraj;
}

}  // namespace qv::test
