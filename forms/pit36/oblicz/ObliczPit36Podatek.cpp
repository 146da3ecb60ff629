// PIT-36: the minor children's income, losses and contributions, the deductions from income,
// the adjustments of the tax base, the tax by the scale for one person or for spouses, the
// deductions from the tax and the tax due against the advances (sections E.3 to K).
#include <optional>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit36/oblicz/ObliczPit36.h"
#include "forms/pit36/oblicz/ObliczPit36Kroki.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/oblicz/SumyPit36.h"
#include "forms/pit36/oblicz/ZalacznikiPit36.h"
#include "forms/sections/dane/SkalaPodatkowa.h"
#include "forms/sections/dane/UlgiDzialalnosci.h"
#include "forms/sections/dane/ZrodlaStrat.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// A running remainder per person, limiting each listed position in turn.
void Kolejno(FormularzDane& fd, Liczba reszta, std::initializer_list<int> pozycje) {
  for (int n : pozycje) {
    fd.Ogr(n, reszta);
    reszta -= fd.W(n);
  }
}

// Every filing method but the individual one halves the base and doubles the tax.
bool Indywidualnie(const FormularzDane& fd) { return fd.Pole(6) == "1"; }

// The income of the sources column c's loss text (205, sub-field 2 the filer's, 3 the joint
// spouse's) names; none when it names no source (the loss is then held to the whole income).
std::optional<Liczba> DochodZrodelStraty(const FormularzDane& fd, int c) {
  const std::vector<ZrodloPrzychodow> zrodla = ZrodlaWymienione(fd.Pole(205, 2 + c));
  if (zrodla.empty()) return std::nullopt;
  Liczba dochod;
  for (ZrodloPrzychodow zr : zrodla) dochod += DochodZrodlaPit36(fd, c, zr);
  return dochod;
}

void StratySkladki(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  fd.P(201, WartosciPitMPit36(z, k.nKto, 0));
  fd.P(202, WartosciPitMPit36(z, k.nMalz, 0));
  fd.P(203, WartosciPitMPit36(z, k.nKto, 1));
  fd.P(204, WartosciPitMPit36(z, k.nMalz, 1));
  for (int c : {0, 1}) {
    const Liczba dochod = fd.W(137 + 62 * c) + fd.W(201 + c);
    // A loss of earlier years is deducted from the income of its own source only (art. 9
    // ust. 3: "o wysokość straty ze źródła przychodów ... podatnik może obniżyć dochód
    // uzyskany z tego źródła"); what that income does not take stays for the years after.
    const std::optional<Liczba> zeZrodel = DochodZrodelStraty(fd, c);
    const Liczba limitStraty = zeZrodel ? min(dochod, *zeZrodel) : dochod;
    if (k.naEkranie && k.nPoz == 206 + c && zeZrodel) fd.OgrInfo(206 + c, limitStraty, UwagaOStracieZeZrodla(limitStraty));
    fd.Ogr(206 + c, limitStraty);
    fd.Ogr(208 + c, dochod - fd.W(206 + c));
    fd.P(210 + c, dochod - (fd.W(206 + c) + fd.W(208 + c)));
  }
  std::string tekst;
  if (k.nOsob != 2) {
    tekst = std::string(Obetnij(fd.Pole(205, 2)));
  } else {
    const std::string a = fd.Pole(205, 2), b = fd.Pole(205, 3);
    tekst = std::string(Obetnij(a + (!a.empty() && !b.empty() ? ", " : " ") + b));
  }
  fd.TSub(205, 4, tekst);
}

void OdliczeniaOdDochodu(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  fd.P(212, OdliczeniaPitOPit36(z, k.nKto, 0));
  fd.P(213, OdliczeniaPitOPit36(z, k.nMalz, 0));
  fd.P(214, OdliczeniaPitBRPit36(z, k.nKto));
  fd.P(215, OdliczeniaPitBRPit36(z, k.nMalz));
  fd.P(228, OdliczeniaPitDPit36(z, k.nKto, 0));
  fd.P(229, Liczba());
  // Each deduction holds at most the income left after those before it (art. 26 ust. 1); the
  // business reliefs (214 to 226, the research relief first) at most the business income of
  // row 3 left after the business reliefs before them as well, so that none shows more than
  // it takes and the rest carries on; the prototype relief (art. 26ga: "nie może w roku
  // podatkowym przekroczyć 10% dochodu ... z pozarolniczej działalności gospodarczej") and the
  // expansion relief (art. 26gb: at most 1 000 000 zł a year) at most their caps.
  for (int c : {0, 1}) {
    Liczba reszta = fd.W(210 + c), resztaDzialalnosci = fd.W(89 + 62 * c);
    for (int n = 212 + c; n <= 228 + c; n += 2) {
      const bool dzialalnosc = n >= 214 + c && n <= 226 + c;
      const Liczba pozostaly = dzialalnosc ? min(reszta, resztaDzialalnosci) : reszta;
      // The prototype and the expansion reliefs have the statute's own caps besides the income.
      const bool edytowana = k.naEkranie && k.nPoz == n;
      if (n == 216 + c)
        OgraniczUlgeNaPrototyp(fd, n, fd.W(89 + 62 * c), pozostaly, edytowana);
      else if (n == 218 + c)
        OgraniczUlgeNaEkspansje(fd, n, pozostaly, edytowana);
      else
        fd.Ogr(n, pozostaly);
      reszta -= fd.W(n);
      if (dzialalnosc) resztaDzialalnosci -= fd.W(n);
    }
  }
  // The WOT deduction needs the PIT/WOT the set cannot hold: said as it is typed.
  for (int c : {0, 1}) PowiadomOBrakuPitWOT(fd, 224 + c, k.nPoz == 224 + c);
  for (int c : {0, 1}) {
    Liczba odliczenia;
    for (int n = 212 + c; n <= 230 + c; n += 2) odliczenia += fd.W(n);
    fd.NZero(232 + c, fd.W(210 + c) - odliczenia);
  }
  fd.P(234, OdliczeniaPitDPit36(z, k.nKto, 1));
  fd.Ogr(234, fd.W(232));
  fd.P(235, Liczba());
  fd.Ogr(235, fd.W(233));
}

// Blocks H.2 and H.3: a loss with its increases and reductions, for each person.
void StrataPoZmianach(FormularzDane& fd, int start, int zwiekszenie, int poZwiekszeniach, int zmniejszenie,
                      int poZmniejszeniach, int doliczenie) {
  if (!fd.W(start).zero()) {
    fd.P(poZwiekszeniach, fd.W(start) + fd.W(zwiekszenie));
    fd.NZero(poZmniejszeniach, fd.W(poZwiekszeniach) - fd.W(zmniejszenie));
    fd.NZero(doliczenie, fd.W(zmniejszenie) - fd.W(poZwiekszeniach));
  } else {
    for (int p : {poZwiekszeniach, poZmniejszeniach, doliczenie}) fd.P(p, Liczba());
  }
}

void PodstawaOpodatkowania(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  for (int c : {0, 1}) {
    StrataPoZmianach(fd, 246 + c, 250 + c, 252 + c, 254 + c, 256 + c, 258 + c);
    StrataPoZmianach(fd, 248 + c, 260 + c, 262 + c, 264 + c, 266 + c, 268 + c);
  }
  // Block H.4 always starts from the loss of row 9 of the income table.
  fd.P(272, fd.W(123) + fd.W(270));
  fd.P(273, fd.W(185) + fd.W(271));
  for (int c : {0, 1}) {
    fd.NZero(276 + c, fd.W(272 + c) - fd.W(274 + c));
    fd.NZero(278 + c, fd.W(274 + c) - fd.W(272 + c));
  }
  for (int c : {0, 1}) {
    fd.NZero(280 + c, fd.W(232 + c) - (fd.W(234 + c) + fd.W(236 + c)) + fd.W(240 + c) + fd.W(258 + c) +
                          fd.W(268 + c) + fd.W(278 + c));
    fd.NZero(286 + c, fd.W(280 + c) + fd.W(282 + c) - fd.W(284 + c));
    fd.Ogr(288 + c, fd.W(286 + c));
    fd.NZero(290 + c, fd.W(286 + c) - fd.W(288 + c));
  }
  fd.NZero(292, fd.W(290) + fd.W(291));
  fd.P(295, ZAOKRAGLIJ(Indywidualnie(fd) ? fd.W(292) : fd.W(292) / Liczba(2), 0));
}

void Podatek(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  fd.P(296, ZAOKRAGLIJ(POLICZPIT36PODATEK(fd), 2));
  // The credit for tax paid abroad follows the tax and the income on every run, not only when
  // its sheet is closed: a set read from a file, or one changed since, keeps no credit above
  // its limit.
  const bool zmianaUzytkownika = k.naEkranie && fd.EdytowanePole(k.nPoz, k.nSub);
  for (int j : {1, 2}) OgraniczKredytPit36(fd, j, zmianaUzytkownika);
  fd.NZero(301, fd.W(296) + fd.W(298) - (fd.W(299) + fd.W(300)));
  fd.P(302, OdliczeniaPitOPit36(z, k.nKto, 1));
  fd.P(303, OdliczeniaPitOPit36(z, k.nMalz, 1));
  Kolejno(fd, fd.W(301), {302, 303});
  fd.P(304, fd.W(301) - (fd.W(302) + fd.W(303)));
  fd.P(305, OdliczeniaPitDPit36(z, k.nKto, 2));
  fd.Ogr(305, fd.W(304));
  fd.P(306, ZAOKRAGLIJ(fd.W(304) - fd.W(305), 0));
  fd.P(307, fd.W(138) + fd.W(200) + fd.W(203) + fd.W(204));
  fd.NZero(308, fd.W(306) - fd.W(307));
  fd.NZero(309, fd.W(307) - fd.W(306));
}

}  // namespace

Liczba POLICZPIT36PODATEK(const FormularzDane& fd) {
  const bool indywidualnie = Indywidualnie(fd);
  Liczba zagranica = fd.W(293) + fd.W(294);
  const bool metodaStopy = zagranica > Liczba(0);
  Liczba podstawaStopy = fd.W(295);
  if (metodaStopy) {
    zagranica = fd.W(292) + zagranica;
    if (!indywidualnie) zagranica = zagranica / Liczba(2);
    podstawaStopy = ZAOKRAGLIJ(zagranica, 0);
  }
  Liczba podatek = OBLICZPODATEKWGSKALI(podstawaStopy);
  if (metodaStopy) {
    const Liczba stopa = ZAOKRAGLIJ(podatek / zagranica * Liczba(100), 2);
    podatek = fd.W(295) * stopa / Liczba(100);
  }
  if (podatek.ujemna()) podatek = Liczba();
  podatek = ZAOKRAGLIJ(podatek, 2);
  if (!indywidualnie) podatek = podatek * Liczba(2);
  return podatek;
}

void ObliczPodatekPit36(KontekstObliczenia& k) {
  StratySkladki(k);
  OdliczeniaOdDochodu(k);
  PodstawaOpodatkowania(k);
  Podatek(k);
}

}  // namespace qv
