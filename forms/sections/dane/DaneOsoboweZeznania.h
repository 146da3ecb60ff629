#pragma once
// The identification a main return shares with the set's personal data: the two persons'
// identifiers, the tax year, the tax office, each person's twelve identification and address
// items and the person who signs. The set's data are the master copy: a return takes them
// over on every calculation, except when the user has just changed one of these positions,
// which then flows into the set.

#include <array>

#include "edecl/DaneOsoboweZestawienia.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// Where a return holds them.
struct UkladDanychOsobowych {
  int identyfikator;         // the filer's kind, NIP, PESEL in sub-fields 1 to 3
  int identyfikatorMalzonka; // the joint spouse's, likewise; 0 on a return of one person
  int rok;
  int urzad;
  int osoba;                 // the filer's first of the twelve items
  int malzonek;              // the joint spouse's first; 0 on a return of one person
  int podpisujacy;
  bool bezPoczty;            // the return shows no post office: an address changed on it empties the set's
  // The year only shows the set's: typing into it (expert mode) never changes the set's year.
  bool rokTylkoZZestawienia = false;
};

// Items of the personal data shown by the twelve positions from `osoba`, in order.
inline constexpr std::array<DanaOsoby, 12> kDaneOsobyZeznania{
    DanaOsoby::Nazwisko, DanaOsoby::Imie,  DanaOsoby::DataUrodzenia, DanaOsoby::Kraj,
    DanaOsoby::Wojewodztwo, DanaOsoby::Powiat, DanaOsoby::Gmina,     DanaOsoby::Ulica,
    DanaOsoby::NrDomu,   DanaOsoby::NrLokalu, DanaOsoby::Miejscowosc, DanaOsoby::KodPocztowy};
// The first of them that belongs to the address (the country).
inline constexpr int kPierwszaDanaAdresu = 3;

// The return's positions into the set after the user changed position `zmieniona`: the filer's
// always, the joint spouse's (`malz`, 0 for none) only when one of theirs changed; the office
// into the row `podatnik`.
void DaneOsoboweDoZestawienia(const FormularzDane& fd, FormularzZestawienie& z, const UkladDanychOsobowych& u,
                              int kto, int malz, int podatnik, int zmieniona);
// The set's data into the return; the spouse's positions emptied without a joint spouse.
void DaneOsoboweZZestawienia(FormularzDane& fd, const FormularzZestawienie& z, const UkladDanychOsobowych& u, int kto,
                             int malz, int podatnik);

}  // namespace qv

namespace qv {

// The short identification an attachment shares with the set (its heading and section A): the
// filer's NIP, surname, first name and birth date, and the tax year. A position 0 takes no part.
struct UkladIdentyfikacjiKrotkiej {
  int nip, rok, nazwisko, imie, dataUrodzenia;
};
// The attachment's positions into the set (`doZestawienia`: the user has just changed one of
// them), else the set's data into the positions.
void WymienIdentyfikacjeKrotka(FormularzDane& fd, FormularzZestawienie& z, int kto,
                               const UkladIdentyfikacjiKrotkiej& u, bool doZestawienia);

}  // namespace qv

namespace qv {

// The identification of an attachment whose identifier is position 1 (kind, NIP, PESEL) and
// whose surname, first name and birth date stand from position `nazwisko`, with the tax year in
// position `rok`. `doZestawienia` (the user has just changed one of them): the birth date from
// the PESEL first when the PESEL is chosen and `identyfikator` (the identifier was the change),
// then the positions into the set; else the set's data into the positions.
void WymienIdentyfikacjeZalacznika(FormularzDane& fd, FormularzZestawienie& z, int kto, int nazwisko, int rok,
                                   bool doZestawienia, bool identyfikator);

}  // namespace qv
