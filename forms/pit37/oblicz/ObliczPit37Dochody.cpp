// PIT-37: contributions, the notices on unusual costs, the revenues under the reliefs, the two
// income tables and the deductions from income (sections D to F).
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit37/oblicz/ObliczPit37Kroki.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/pit37/oblicz/SumyPit37.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/UwagiOKosztach.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

namespace {

using namespace literaly;

const Liczba kLimitUlg(ParametryRoku::kLimitPrzychodowZwolnionych);

void Skladki(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  // An amount typed straight into the field becomes line 1 of its sheet, while the sheet
  // allows it (the whole total in line 1, extra sheets off).
  if (k.naEkranie && (k.nPoz == 126 || k.nPoz == 127)) {
    const FormularzDane::PoleNaEkranie* pole = fd.EdytowanePole(k.nPoz, k.nSub);
    if (pole && pole->tresc != pole->poptrescWpisana && pole->blokujSumator)
      fd.PSub(k.nPoz, 2, WartoscLiczbowa(pole->tresc));
  }
  for (int n : {126, 127}) {
    Liczba suma;
    for (int s = 2; s <= fd.PoleLiczbaSub(n); ++s) suma += fd.WSub(n, s);
    fd.P(n, suma);
    if (k.naEkranie) fd.UstawBlokadeSumatora(n, 1, suma == fd.WSub(n, 2) && !k.z.lDodatkoweSumatory);
  }
}

void UwagiOKosztach(const KontekstObliczenia& k) {
  for (int p : {53, 53 + kPrzesuniecieMalzonka})
    if (k.nPoz == p) UwagaOKosztachPracy(k.fd, p, false);
  for (int p : {58, 68, 75, 95, 105, 112})
    if (k.nPoz == p) UwagaOKosztach50(k.fd, p);
}

// The exempt revenues of the four reliefs share one limit per person, as the form's own rule
// for the total says: each row takes what the rows before it left of the year's limit.
void PrzychodyZwolnione(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  for (int pierwsza : {42, 43}) {
    Liczba suma;
    for (int n = pierwsza; n <= pierwsza + 6; n += 2) {
      fd.Ogr(n, kLimitUlg - suma);
      suma += fd.W(n);
    }
    fd.P(pierwsza + 8, suma);
  }
}

// Gain x into a/b: the income into a, the loss into b, each at least 0.
void Zysk(FormularzDane& fd, int a, int b, const Liczba& x) {
  fd.NZero(a, x);
  fd.NZero(b, -x);
}

void TabelaDochodow(FormularzDane& fd, int d) {
  auto W = [&](int p) { return fd.W(p + d); };
  Zysk(fd, 54 + d, 55 + d, (W(52) - W(53)) + (W(57) - W(58)));
  fd.NZero(60 + d, W(59));
  Zysk(fd, 64 + d, 65 + d, (W(62) - W(63)) + (W(67) - W(68)));
  Zysk(fd, 71 + d, 72 + d, (W(69) - W(70)) + (W(74) - W(75)));
  Zysk(fd, 78 + d, 79 + d, W(76) - W(77));
  fd.NZero(82 + d, W(81));
  fd.NZero(84 + d, W(83));
  fd.P(85 + d, W(52) + W(57) + W(59) + W(62) + W(67) + W(69) + W(74) + W(76) + W(81) + W(83));
  fd.P(86 + d, W(53) + W(58) + W(63) + W(68) + W(70) + W(75) + W(77));
  // Losses are not set against the income of other rows.
  fd.P(87 + d, W(54) + W(60) + W(64) + W(71) + W(78) + W(82) + W(84));
  fd.P(88 + d, W(56) + W(61) + W(66) + W(73) + W(80));
}

void OdliczeniaOdDochodu(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  fd.Ogr(126, fd.W(87));
  fd.Ogr(127, fd.W(124));
  fd.P(128, OdliczeniaPitOPit37(k, k.nKto, 0));
  fd.P(129, OdliczeniaPitOPit37(k, k.nMalz, 0));
  fd.Ogr(128, fd.W(87) - fd.W(126));
  fd.Ogr(129, fd.W(124) - fd.W(127));
  const Liczba dochod = fd.W(87) + fd.W(124);
  fd.P(130, OdliczeniaPitDPit37(k, k.nKto, 0));
  fd.Ogr(130, dochod - (fd.W(126) + fd.W(127) + fd.W(128) + fd.W(129)));
  fd.P(131, dochod - (fd.W(126) + fd.W(127) + fd.W(128) + fd.W(129) + fd.W(130)));
  fd.P(132, OdliczeniaPitDPit37(k, k.nKto, 1));
  fd.Ogr(132, fd.W(131));
}

}  // namespace

void ObliczDochodyPit37(KontekstObliczenia& k) {
  Skladki(k);
  UwagiOKosztach(k);
  PrzychodyZwolnione(k);
  if (k.z.lDodatkoweSumatory) WpisanaKwotaDoLiniiPit37(k.fd, k.nPoz, k.nSub);
  TabelaDochodow(k.fd, 0);
  TabelaDochodow(k.fd, kPrzesuniecieMalzonka);
  OdliczeniaOdDochodu(k);
}

}  // namespace qv
