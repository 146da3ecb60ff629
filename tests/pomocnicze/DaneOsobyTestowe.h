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

// The couple of the returns' tests: the taxpayer Adam Nowak files with a NIP, the spouse Ewa
// Nowak with a PESEL and signs through a representative.
inline void WpiszNowakow(FormularzZestawienie& z) {
  WpiszDaneOsoby(z, 1,
                 {"Nowak", "Adam", "15071970", "70071512344", "5260250274", "URZĄD SKARBOWY WARSZAWA-MOKOTÓW",
                  "MAZOWIECKIE", "Warszawa", "Warszawa", "Puławska", "10", "2", "Warszawa", "02-566", "POLSKA"});
  WpiszDaneOsoby(z, 2,
                 {"Nowak", "Ewa", "05031985", "85030512345", "", "URZĄD SKARBOWY WARSZAWA-URSYNÓW", "MAZOWIECKIE",
                  "Warszawa", "Warszawa", "Dereniowa", "4", "", "Warszawa", "02-776", "POLSKA"});
  z.DaneOsobowe(2, DanaOsoby::OsobaPodpisujaca) = "Jan Pełnomocnik";
}

}  // namespace qv::test
