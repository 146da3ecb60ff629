/*
 * Lays out the statement's fields and, on each calculation, first exchanges identification data
 * with the set, then checks and corrects the entries. The edited position decides the direction of
 * the exchange: an edit here goes out to the set, any other call refreshes the form from it. The
 * year corrections run in sequence, and later ones read what earlier ones wrote.
 */
#include "forms/attachments/pitd/oblicz/Pit2K.h"

#include <string>

#include "forms/attachments/pitd/oblicz/PitD.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv {

void InicjalizujFormularzDanePIT2K(FormularzDane& fd) {
  // Fields on the page are numbered 1 to 23 without gaps, so positions with several sub-fields
  // shift the later numbers: position 3 is field 7, position 10 is field 17. Positions 17 to 38
  // get no field.
  fd.UstalLiczbePol(38);
  for (int pole = 1; pole <= 3; ++pole) fd.DodajPole(1, 1, pole);
  for (int pole = 4; pole <= 6; ++pole) fd.DodajPole(2, 1, pole);
  for (int poz = 3; poz <= 8; ++poz) fd.DodajPole(poz, 1, poz + 4);
  for (int pole = 13; pole <= 16; ++pole) fd.DodajPole(9, 1, pole);
  for (int poz = 10; poz <= 15; ++poz) fd.DodajPole(poz, 1, poz + 7);
  fd.DodajPole(16, 1, 23);
}

void ObliczFormularzDanePIT2K(FormularzDane& fd, int nNr, int nSub, bool lLicz) {
  auto* z = dynamic_cast<FormularzZestawienie*>(fd.Zestawienie());
  if (!z) RAISEERROR("PIT-2K poza zestawieniem formularzy");
  const bool malzonek = z->nSklada() != 1;

  // Done before the exchange, so that the taxpayer's date in position 5 reaches the set in the
  // same pass.
  if (nNr == 1 && nSub == 3) PRZEPISZDATEZPESELU(fd, 1, 3, 5);
  if (malzonek && nNr == 2 && nSub == 3) PRZEPISZDATEZPESELU(fd, 2, 3, 8);

  if ((nNr >= 1 && nNr <= 28) || nNr == 38) {
    if (nNr == 1 && fd.WSub(1, 1) == Liczba(1) && !Pusty(fd.Pole(1, 3)))
      PRZEPISZDATEZPESELU(fd, 1, 3, 5);
    if (malzonek && nNr == 2 && fd.WSub(2, 1) == Liczba(1) && !Pusty(fd.Pole(2, 3)))
      PRZEPISZDATEZPESELU(fd, 2, 3, 8);
    z->DaneOsobowe(1, DanaOsoby::Identyfikator) = fd.Pole(1, 1);
    z->DaneOsobowe(1, DanaOsoby::NIP) = fd.Pole(1, 2);
    z->DaneOsobowe(1, DanaOsoby::PESEL) = fd.Pole(1, 3);
    // The spouse's data go out only when the spouse's own positions are edited; the taxpayer's go
    // out on every edit in the range.
    if (malzonek && nNr == 2) {
      z->DaneOsobowe(2, DanaOsoby::Identyfikator) = fd.Pole(2, 1);
      z->DaneOsobowe(2, DanaOsoby::NIP) = fd.Pole(2, 2);
      z->DaneOsobowe(2, DanaOsoby::PESEL) = fd.Pole(2, 3);
    }
    z->DaneOsobowe(1, DanaOsoby::Nazwisko) = fd.Pole(3);
    z->DaneOsobowe(1, DanaOsoby::Imie) = fd.Pole(4);
    z->DaneOsobowe(1, DanaOsoby::DataUrodzenia) = fd.Pole(5);
    if (malzonek && nNr >= 6 && nNr <= 8) {
      z->DaneOsobowe(2, DanaOsoby::Nazwisko) = fd.Pole(6);
      z->DaneOsobowe(2, DanaOsoby::Imie) = fd.Pole(7);
      z->DaneOsobowe(2, DanaOsoby::DataUrodzenia) = fd.Pole(8);
    }
    z->DaneOsobowe(1, DanaOsoby::OsobaPodpisujaca) = fd.Pole(16);
  } else {
    // With one person in the set, the spouse's positions are blanked here.
    fd.TSub(1, 1, z->DaneOsobowe(1, DanaOsoby::Identyfikator));
    fd.TSub(1, 2, z->DaneOsobowe(1, DanaOsoby::NIP));
    fd.TSub(1, 3, z->DaneOsobowe(1, DanaOsoby::PESEL));
    fd.TSub(2, 1, malzonek ? z->DaneOsobowe(2, DanaOsoby::Identyfikator) : "");
    fd.TSub(2, 2, malzonek ? z->DaneOsobowe(2, DanaOsoby::NIP) : "");
    fd.TSub(2, 3, malzonek ? z->DaneOsobowe(2, DanaOsoby::PESEL) : "");
    fd.T(3, z->DaneOsobowe(1, DanaOsoby::Nazwisko));
    fd.T(4, z->DaneOsobowe(1, DanaOsoby::Imie));
    fd.T(5, z->DaneOsobowe(1, DanaOsoby::DataUrodzenia));
    fd.T(6, malzonek ? z->DaneOsobowe(2, DanaOsoby::Nazwisko) : "");
    fd.T(7, malzonek ? z->DaneOsobowe(2, DanaOsoby::Imie) : "");
    fd.T(8, malzonek ? z->DaneOsobowe(2, DanaOsoby::DataUrodzenia) : "");
    fd.T(16, z->DaneOsobowe(1, DanaOsoby::OsobaPodpisujaca));
  }

  fd.UwzglednijNumerReferencyjny();

  // Without lLicz the data are still exchanged, but nothing is checked, defaulted or corrected.
  if (!lLicz) return;

  if (nNr == 1 && fd.WSub(1, 1).zero()) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
  if (nNr == 2 && fd.WSub(2, 1).zero() && malzonek) FORMULARZDANESPRAWDZNIP(fd, 2, 2);
  // A changed birth date repeats the PESEL check, which is also given the date's position.
  if ((nNr == 1 || nNr == 5) && fd.WSub(1, 1) == Liczba(1)) FORMULARZDANESPRAWDZPESEL(fd, 5, 1, 1, 3);
  if ((nNr == 2 || nNr == 8) && fd.WSub(2, 1) == Liczba(1) && malzonek) FORMULARZDANESPRAWDZPESEL(fd, 8, 2, 1, 3);

  bool zaznaczony = false;
  for (int k = 1; k <= 4; ++k) zaznaczony = zaznaczony || !fd.WSub(9, k).zero();
  // Position 9 is never left without a choice: with all four sub-fields zero, the first is marked.
  if (!zaznaczony) fd.TSub(9, 1, "1");

  const Liczba rozpoczecie = fd.W(12);
  if (!rozpoczecie.zero() && rozpoczecie < Liczba(kPierwszyRokRozpoczeciaPit2K))
    fd.T(12, std::to_string(kPierwszyRokRozpoczeciaPit2K));
  // Read again because position 12 may just have been raised. Start 1985 and end 1995 become 1990
  // and 2002; an end of 0 becomes 1990 here, then 2002 below.
  const Liczba start = fd.W(12);
  if (!start.zero() && fd.W(13) < start) fd.P(13, start);
  const Liczba koniec = fd.W(13);
  if (!koniec.zero() && koniec < Liczba(kPierwszyRokZakonczeniaPit2K))
    fd.T(13, std::to_string(kPierwszyRokZakonczeniaPit2K));
  // Zero stays as it is; 2000 becomes 2002 and 2008 becomes 2006.
  const Liczba kredyt = fd.W(14);
  if (!kredyt.zero() && kredyt < Liczba(kPierwszyRokKredytuPit2K)) fd.T(14, std::to_string(kPierwszyRokKredytuPit2K));
  if (!kredyt.zero() && kredyt > Liczba(kOstatniRokKredytuPit2K)) fd.T(14, std::to_string(kOstatniRokKredytuPit2K));
}

}  // namespace qv
