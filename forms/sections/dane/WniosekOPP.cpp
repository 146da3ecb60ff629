#include "forms/sections/dane/WniosekOPP.h"

#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "platform/core/Tekst.h"

namespace qv {

Liczba LimitWnioskuOPP(const Liczba& podatek) {
  if (podatek <= Liczba()) return Liczba();
  return ZAOKRAGLIJWDOL(podatek * Liczba::z(ParametryRoku::kProcentOPP) / Liczba(100), 1);
}

void ZapamietajKwoteWnioskuOPP(FormularzDane& fd, int nPoz, int pozycjaKRS) {
  const int kwota = pozycjaKRS + 1;
  if (nPoz != kwota || !fd.NaEkranie()) return;
  const FormularzDane::PoleNaEkranie* pole = fd.EdytowanePole(kwota, 1);
  if (pole && pole->tresc != pole->poptresc) fd.TSub(kwota, 2, std::string(Obetnij(pole->tresc)));
}

namespace {

// The amount asked for (sub-field 2 of the amount) cut down to tens of grosze, or the whole
// limit when none was asked for; the field's limit holds it to the limit when it is shown.
Liczba KwotaZWniosku(const FormularzDane& fd, int kwota, const Liczba& limit) {
  const Liczba wpisana = ZAOKRAGLIJWDOL(WartoscLiczbowa(fd.Pole(kwota, 2)), 1);
  return wpisana > Liczba() ? wpisana : limit;
}

}  // namespace

bool WniosekOPPWDeklaracji(const FormularzDane& fd, int pozycjaKRS) {
  return !Pusty(fd.Pole(pozycjaKRS)) && !fd.W(pozycjaKRS + 1).zero() && KRSPOPRAWNY(NORMALIZUJKRS(fd.Pole(pozycjaKRS)));
}

Liczba KwotaWnioskuOPP(const FormularzDane& fd, int pozycjaKRS) {
  const int kwota = pozycjaKRS + 1;
  const FormularzDanePole* pole = fd.Wpis(kwota, 1);
  const Liczba limit = pole && !pole->cOgraniczenie.empty() ? pole->WartoscOgraniczenia() : Liczba();
  const Liczba k = KwotaZWniosku(fd, kwota, limit);
  return k < limit ? k : limit;
}

void ObliczWniosekOPP(FormularzDane& fd, int pozycjaKRS, const Liczba& podatek) {
  const int kwota = pozycjaKRS + 1;
  const Liczba limit = LimitWnioskuOPP(podatek);
  fd.Ogr(kwota, limit);
  if (Pusty(fd.Pole(pozycjaKRS))) {
    fd.P(kwota, Liczba());
    return;
  }
  fd.T(pozycjaKRS, NORMALIZUJKRS(fd.Pole(pozycjaKRS)));
  fd.P(kwota, KwotaZWniosku(fd, kwota, limit));
}

}  // namespace qv
