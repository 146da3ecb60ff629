/*
 * Works out the deductible interest from the sheet's text cells and stores them in position 10.
 * Each store recalculates the result first, so the saved deduction matches the saved credit and
 * interest.
 */
#include "forms/attachments/pitd/oblicz/SumatorPitD.h"

#include "forms/engine/dane/FormularzDane.h"

namespace qv {

namespace {

void Zapisz(FormularzDane& fd, const ArkuszOdsetekPitD& a) {
  fd.TSub(10, 2, a.kredyt);
  fd.TSub(10, 3, a.odsetki);
  fd.TSub(10, 4, a.odliczenie);
}

}  // namespace

Liczba OdliczenieOdsetekPitD(const Liczba& kredyt, const Liczba& odsetki) {
  if (kredyt.zero()) return Liczba();
  const Liczba limit(kLimitKredytuPitD);
  // A credit below the limit (also a negative one, whose ratio is not above 1, goes on).
  if (limit / kredyt > Liczba(1)) return odsetki;
  // Credit 500000 with interest 10000 gives 7485.80; a credit exactly at the limit also comes here
  // and keeps its whole interest.
  return odsetki * limit / kredyt;
}

void ArkuszOdsetekPitD::Przelicz() {
  odliczenie = STRTRIM(OdliczenieOdsetekPitD(WartoscLiczbowa(kredyt), WartoscLiczbowa(odsetki)), std::nullopt, 2);
}

ArkuszOdsetekPitD OtworzArkuszOdsetekPitD(const FormularzDane& fd) {
  ArkuszOdsetekPitD a{fd.Pole(10, 2), fd.Pole(10, 3), fd.Pole(10, 4)};
  a.Przelicz();
  return a;
}

void ZmianaArkuszaOdsetekPitD(FormularzDane& fd, ArkuszOdsetekPitD& a) {
  a.Przelicz();
  Zapisz(fd, a);
}

void PrzeniesArkuszOdsetekPitD(FormularzDane& fd, ArkuszOdsetekPitD& a) {
  a.Przelicz();
  Zapisz(fd, a);
  fd.TSub(10, 1, a.odliczenie);
}

void ZakonczArkuszOdsetekPitD(FormularzDane& fd, ArkuszOdsetekPitD& a) {
  PrzeniesArkuszOdsetekPitD(fd, a);
  // Must follow the transfer, so that the recalculation splits the new value of position 10.
  fd.Oblicz(10, 1);
}

}  // namespace qv
