#include "forms/attachments/pitd/oblicz/PitD.h"

#include <string>

#include "forms/engine/dane/WyswietlanieLiczb.h"
#include "forms/attachments/pitd/oblicz/OdliczeniaPitD.h"
#include "forms/attachments/pitd/oblicz/UmieszczeniePitD.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

constexpr const char* kInfoOszczednosci =
    "Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia na dany rok oszczędności na jednym "
    "rachunku oszczędnościowo-kredytowym i w jednym banku prowadzącym kasę mieszkaniową 30% wydatków "
    "poniesionych w roku podatkowym, nie więcej niż 11 340 zł w ramach przysługującego na dany rok limitu "
    "odliczeń.";

FormularzZestawienie& Zestawienie(const FormularzDane& fd) {
  auto* z = dynamic_cast<FormularzZestawienie*>(fd.Zestawienie());
  if (!z) RAISEERROR("PIT/D poza zestawieniem formularzy");
  return *z;
}

bool NiePusty(const std::string& t) { return !Pusty(t); }

// Where both kinds of return take PIT/D deductions, the return that carries the PIT/D
// (`zeznanie`: 1 PIT-28, 2 PIT-36, 3 PIT-37) takes the total less the part entered for the
// other kind, which is what it leaves to the other return: the lump sum deducts only what the
// scale return did not, and the other way round. That part is a part, never the whole: the
// whole total standing there is what an earlier placement or composition of the set put
// there, and goes to the return that carries the PIT/D; the user is told either way.
void Podziel(FormularzDane& fd, int nNr, int suma, int pierwsza, int druga, int zeznanie) {
  const Liczba calosc = fd.W(suma);
  const int nazwana = zeznanie == 1 ? pierwsza : druga;
  const int inna = nazwana == pierwsza ? druga : pierwsza;
  const bool wpisanaNazwana = nNr == nazwana;
  if (wpisanaNazwana) {
    fd.Ogr(nazwana, calosc);
    fd.P(inna, calosc - fd.W(nazwana));
  }
  fd.Ogr(inna, calosc);
  if (!calosc.zero() && !(fd.W(inna) < calosc)) {
    // Said whoever put it there: typed now, or stored by a set saved when the whole went to
    // the lump sum whatever the head named; the other return's figures change with it.
    const std::string zeznanieTekst = zeznanie == 1 ? "PIT-28" : zeznanie == 2 ? "PIT-36" : "PIT-37";
    POWIADOMIENIE("PIT/D jest dołączony do zeznania " + zeznanieTekst + ", więc to zeznanie odlicza całą kwotę " +
                  KwotaDoOdczytu(calosc) + " zł.\r\nW poz. " + std::to_string(inna) +
                  " wpisuje się tylko część, której ono nie odliczy; kwota z poz. " + std::to_string(inna) +
                  " została usunięta.");
    fd.P(inna, Liczba());
    fd.Ogr(nazwana, calosc);
    fd.P(nazwana, calosc);
  } else if (!wpisanaNazwana) {
    fd.Ogr(nazwana, calosc);
    fd.P(nazwana, calosc - fd.W(inna));
  }
}

void Wniosek(FormularzDane& fd, int nNr, bool aktywny, bool wniosek, int kto, int czesc, int podatnik, int malzonek) {
  if (!(aktywny && wniosek)) {
    fd.P(podatnik, Liczba());
    fd.P(malzonek, Liczba());
    return;
  }
  switch (kto) {
    case 1:
      fd.P(podatnik, fd.W(czesc));
      fd.P(malzonek, Liczba());
      break;
    case 2:
      fd.P(podatnik, Liczba());
      fd.P(malzonek, fd.W(czesc));
      break;
    case 3:
      if (nNr == podatnik) {
        fd.Ogr(podatnik, fd.W(czesc));
        fd.P(malzonek, fd.W(czesc) - fd.W(podatnik));
      } else {
        fd.Ogr(malzonek, fd.W(czesc));
        fd.P(podatnik, fd.W(czesc) - fd.W(malzonek));
      }
      break;
    default: break;
  }
}

}  // namespace

void InicjalizujFormularzDanePITD(FormularzDane& fd) {
  fd.UstalLiczbePol(35);
  for (int pole = 1; pole <= 3; ++pole) fd.DodajPole(1, 1, pole);
  for (int pole = 4; pole <= 6; ++pole) fd.DodajPole(2, 1, pole);
  for (int poz = 3; poz <= 16; ++poz) fd.DodajPole(poz, 1, poz + 4);
  // The interest summing sheet's cells: credit, interest paid, entitled deduction.
  for (int komorka = 1; komorka <= 3; ++komorka) fd.DodajPole(10, 1, komorka, 2, 1);
  fd.DodajPole(17, 1, 21);
  fd.DodajPole(17, 1, 22);
  for (int poz = 18; poz <= 22; ++poz) fd.DodajPole(poz, 1, poz + 5);
  for (int poz = 23; poz <= 35; ++poz) fd.DodajPole(poz, 2, poz - 22);
}

void ObliczFormularzDanePITD(FormularzDane& fd, int nNr, int nSub, bool lLicz) {
  FormularzZestawienie& z = Zestawienie(fd);
  // The identification always shows person 1 as the taxpayer and person 2 as the spouse,
  // whoever carries the PIT/D; a set of one person has no spouse.
  const bool malzonek = z.nSklada() != 1;

  fd.UwzglednijNumerReferencyjny();

  const bool aktywny28 = AKTYWNYPITDDLAPIT28(z);
  const bool wniosek28 = WNIOSEKMALZONKOWPITDDLAPIT28(z);
  const int kto28 = KTOWNIOSEKMALZONKOWPITDDLAPIT28(z);
  const bool aktywny3637 = AKTYWNYPITDDLAPIT3637(z);
  const bool wniosek3637 = WNIOSEKMALZONKOWPITDDLAPIT3637(z);
  const int kto3637 = KTOWNIOSEKMALZONKOWPITDDLAPIT3637(z);

  if (nNr == 1 && nSub == 3) PRZEPISZDATEZPESELU(fd, 1, 3, 6);
  if (malzonek && nNr == 2 && nSub == 3) PRZEPISZDATEZPESELU(fd, 2, 3, 9);

  if (nNr >= 1 && nNr <= 29) {
    if (nNr == 1 && fd.WSub(1, 1) == Liczba(1) && NiePusty(fd.Pole(1, 3)))
      PRZEPISZDATEZPESELU(fd, 1, 3, 6);
    if (malzonek && nNr == 2 && fd.WSub(2, 1) == Liczba(1) && NiePusty(fd.Pole(2, 3)))
      PRZEPISZDATEZPESELU(fd, 2, 3, 9);
    z.DaneOsobowe(1, DanaOsoby::Identyfikator) = fd.Pole(1, 1);
    z.DaneOsobowe(1, DanaOsoby::NIP) = fd.Pole(1, 2);
    z.DaneOsobowe(1, DanaOsoby::PESEL) = fd.Pole(1, 3);
    if (malzonek && nNr == 2) {
      z.DaneOsobowe(2, DanaOsoby::Identyfikator) = fd.Pole(2, 1);
      z.DaneOsobowe(2, DanaOsoby::NIP) = fd.Pole(2, 2);
      z.DaneOsobowe(2, DanaOsoby::PESEL) = fd.Pole(2, 3);
    }
    z.cRok = fd.Pole(3);
    z.DaneOsobowe(1, DanaOsoby::Nazwisko) = fd.Pole(4);
    z.DaneOsobowe(1, DanaOsoby::Imie) = fd.Pole(5);
    z.DaneOsobowe(1, DanaOsoby::DataUrodzenia) = fd.Pole(6);
    if (malzonek && nNr >= 7 && nNr <= 9) {
      z.DaneOsobowe(2, DanaOsoby::Nazwisko) = fd.Pole(7);
      z.DaneOsobowe(2, DanaOsoby::Imie) = fd.Pole(8);
      z.DaneOsobowe(2, DanaOsoby::DataUrodzenia) = fd.Pole(9);
    }
  } else {
    fd.TSub(1, 1, z.DaneOsobowe(1, DanaOsoby::Identyfikator));
    fd.TSub(1, 2, z.DaneOsobowe(1, DanaOsoby::NIP));
    fd.TSub(1, 3, z.DaneOsobowe(1, DanaOsoby::PESEL));
    for (int s = 1; s <= 3; ++s)
      fd.TSub(2, s, malzonek ? z.DaneOsobowe(2, kIdentyfikatorOsoby[static_cast<std::size_t>(s - 1)]) : "");
    fd.T(3, z.cRok);
    fd.T(4, z.DaneOsobowe(1, DanaOsoby::Nazwisko));
    fd.T(5, z.DaneOsobowe(1, DanaOsoby::Imie));
    fd.T(6, z.DaneOsobowe(1, DanaOsoby::DataUrodzenia));
    fd.T(7, malzonek ? z.DaneOsobowe(2, DanaOsoby::Nazwisko) : "");
    fd.T(8, malzonek ? z.DaneOsobowe(2, DanaOsoby::Imie) : "");
    fd.T(9, malzonek ? z.DaneOsobowe(2, DanaOsoby::DataUrodzenia) : "");
  }

  if (!lLicz) return;

  if (nNr == 1 && fd.WSub(1, 1).zero()) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
  if (nNr == 2 && fd.WSub(2, 1).zero() && malzonek) FORMULARZDANESPRAWDZNIP(fd, 2, 2);
  if ((nNr == 1 || nNr == 6) && fd.WSub(1, 1) == Liczba(1)) FORMULARZDANESPRAWDZPESEL(fd, 6, 1, 1, 3);
  if ((nNr == 2 || nNr == 9) && fd.WSub(2, 1) == Liczba(1) && malzonek) FORMULARZDANESPRAWDZPESEL(fd, 9, 2, 1, 3);

  const int zeznanie = ZeznanieBioracePitD(z);
  auto podziel = [&](int baza) {
    OBLICZFORMULARZDANEPITDODLICZENIA(fd, nNr, aktywny28, aktywny3637, wniosek28, wniosek3637, kto28, kto3637, baza,
                                      zeznanie);
  };
  podziel(10);
  fd.P(20, fd.W(18) + fd.W(19));
  podziel(20);
  fd.OgrInfo(27, Liczba(kLimitOszczednosciPitD), kInfoOszczednosci);
  fd.Ogr(27, Liczba(kLimitOszczednosciPitD));
  fd.P(29, fd.W(27) + fd.W(28));
  podziel(29);
}

void OBLICZFORMULARZDANEPITDODLICZENIA(FormularzDane& fd, int nNr, bool lAktywny28, bool lAktywny3637,
                                       bool lWniosek28, bool lWniosek3637, int nKtoWniosek28, int nKtoWniosek3637,
                                       int b, int nZeznanie) {
  if (lAktywny28 && lAktywny3637) {
    Podziel(fd, nNr, b, b + 1, b + 2, nZeznanie);
  } else if (lAktywny28) {
    fd.P(b + 1, fd.W(b));
    fd.P(b + 2, Liczba());
  } else {
    fd.P(b + 1, Liczba());
    fd.P(b + 2, fd.W(b));
  }
  Wniosek(fd, nNr, lAktywny28, lWniosek28, nKtoWniosek28, b + 1, b + 3, b + 4);
  Wniosek(fd, nNr, lAktywny3637, lWniosek3637, nKtoWniosek3637, b + 2, b + 5, b + 6);
}

OfertaPitD OfertaModuluPitD() {
  OfertaPitD o;
  o.Odliczenia = ODLICZENIAPITD;
  o.ZmianaPolDolaczenia = OBSLUZZMIANEPOLDOLACZENIAPITD;
  o.PolaDolaczeniaFormularza = OBSLUZZMIANEPOLDOLACZENIAFORMULARZA;
  return o;
}

}  // namespace qv
