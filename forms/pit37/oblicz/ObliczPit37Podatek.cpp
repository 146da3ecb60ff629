// PIT-37: tax base and tax by the scale, deductions from tax, the liability, the additional
// child-relief refund, the 1.5 % amount and the attachment information (sections G to M).
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit37/oblicz/ObliczPit37.h"
#include "forms/pit37/oblicz/ObliczPit37Kroki.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/set/OfertyModulow.h"
#include "forms/sections/dane/SkalaPodatkowa.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/sections/dane/ZalacznikPitO.h"
#include "forms/sections/dane/ZwrotUlgiNaDzieci.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/PitDNaZeznaniu.h"
#include "platform/core/Tekst.h"
#include "platform/ui/Komunikaty.h"

namespace qv {

Liczba PodatekDoUlgPit37(const FormularzDane& fd) { return fd.W(134) + fd.W(136); }

namespace {

using namespace literaly;

void Podatek(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  // Every method but the individual one halves the base and doubles the tax.
  const bool indywidualnie = !fd.WSub(9, 1).zero();
  const Liczba dochod = fd.W(131) - fd.W(132);
  fd.P(133, ZAOKRAGLIJ(indywidualnie ? dochod : dochod / Liczba(2), 0));
  const Liczba t = ZAOKRAGLIJ(OBLICZPODATEKWGSKALI(fd.W(133)), 2);
  fd.P(134, ZAOKRAGLIJ(indywidualnie ? t : t * Liczba(2), 2));

  fd.P(137, OdliczeniaPitOPit37(k, k.nKto, 1));
  fd.P(138, OdliczeniaPitOPit37(k, k.nMalz, 1));
  // The deduction just edited keeps its full amount; the other takes what is left.
  const Liczba s = PodatekDoUlgPit37(fd);
  if (k.nPoz == 137) {
    fd.Ogr(137, s);
    fd.Ogr(138, s - fd.W(137));
  } else {
    fd.Ogr(138, s);
    fd.Ogr(137, s - fd.W(138));
  }
  fd.P(139, s - (fd.W(137) + fd.W(138)));
  fd.P(140, OdliczeniaPitDPit37(k, k.nKto, 2));
  fd.Ogr(140, fd.W(139));
}

void Zobowiazanie(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  fd.P(141, ZAOKRAGLIJ(fd.W(139) - fd.W(140), 0));
  const Liczba x = fd.W(141) - (fd.W(88) + fd.W(125));
  fd.NZero(142, x);
  fd.NZero(143, -x);
}


void UlgaNaDzieci(KontekstObliczenia& k) {
  ObliczZwrotUlgiNaDzieci(k, kKodPit37, kPozycjeZwrotuPit37);
  k.fd.P(149, k.fd.W(143) + k.fd.W(148));
}

void DolaczeniePitD(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  if (k.z.lPitD) {
    OFERTA<OfertaPitD>("PITD").PolaDolaczeniaFormularza(fd, k.nKto, 159, 160, 161, k.naEkranie);
    return;
  }
  // No PIT/D in the set: it belongs to no other person or return, so the boxes are emptied.
  if (k.naEkranie && !Pusty(fd.Pole(159)) && Pusty(fd.Pole(160)))
    POWIADOMIENIE("PIT/D jest dołączony do obecnego zeznania,\r\npole nie zostanie zaznaczone.");
  for (int p : {159, 160, 161}) fd.T(p, std::string());
  if (k.naEkranie) fd.ZablokujEdycje(161);
}

void Zalaczniki(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const FormularzZestawienie& z = k.z;
  fd.T(155, STRTRIM(Liczba(LiczbaZalacznikowPitO(z, k.nKto, kKodPit37))));
  // Marked only on the return that carries the PIT/D (and the PIT-2K with it); another names
  // where it is (159, 160).
  fd.T(157, Pit2KNaZeznaniu(z, fd) ? "1" : "0");
  fd.T(158, PitDNaZeznaniu(z, fd) ? "1" : "0");
  DolaczeniePitD(k);
}

}  // namespace

void ObliczPodatekPit37(KontekstObliczenia& k) {
  Podatek(k);
  Zobowiazanie(k);
  UlgaNaDzieci(k);
  ObliczWniosekOPP(k.fd, 151, k.fd.W(141));
  Zalaczniki(k);
}

}  // namespace qv
