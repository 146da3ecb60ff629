// The order of the PIT-36 calculation and its first sections: the purpose of filing, the
// intake of the business attachments and of PIT/ZG, the personal data shared with the set,
// the identifier checks, the contributions, the way of settling the tax and the PIT/D boxes.
#include "forms/pit36/oblicz/ObliczPit36.h"

#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit36/oblicz/ObliczPit36Kroki.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/oblicz/ZalacznikiPit36.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/sections/dane/RachunekZwrotu.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/sections/dane/UlgaNaJednoDziecko.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "forms/set/UslugiZestawienia.h"
#include "lib/basics/PESEL.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr UkladDanychOsobowych kUklad{1, 2, 5, 9, 12, 24, 543, true};

bool ZmianaDanychOsobowych(int p) {
  return p == 1 || p == 2 || p == 5 || p == 9 || (p >= 11 && p <= 36) || p == 543;
}

// Step 5: PIT/B, PIT/Z, PIT/BR and PIT/DS per column, PIT/ZG into 293 and 294.
void PrzyjecieZalacznikow(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  for (int c = 1; c <= k.nOsob; ++c) {
    const int os = k.Osoba(c);
    const int o = kPrzesuniecieMalzonkaPit36 * (c - 1);
    if (IlePitBPit36(z, os) > 0) ObliczKopiePit36(z, os, "PITB");
    const bool pitZ = JestPitZPit36(z, os);
    if (pitZ) ObliczKopiePit36(z, os, "PITZ");
    if (pitZ || IlePitBPit36(z, os) > 0) {
      std::array<Liczba, 5> sumy{};
      if (pitZ) {
        sumy = SumyPitZPit36(z, os);
      } else {
        const std::array<Liczba, 4> b = SumyPitBPit36(z, os);
        for (std::size_t i = 0; i < 4; ++i) sumy[i] = b[i];
      }
      if (IlePitBRPit36(z, os) > 0) ObliczKopiePit36(z, os, "PITBR");
      for (int i = 0; i < 4; ++i) fd.P(87 + o + i, sumy[static_cast<std::size_t>(i)]);
      fd.P(92 + o, sumy[4]);
    } else {
      for (int p : {87, 88, 89, 90, 92}) fd.P(p + o, Liczba());
    }
    const bool zPitDS = IlePitDSPit36(z, os) > 0;
    if (zPitDS && fd.lUaktualniany) {
      const std::array<Liczba, 4> ds = SumyPitDSPit36(z, os);
      for (int i = 0; i < 4; ++i) fd.P(93 + o + i, ds[static_cast<std::size_t>(i)]);
    }
    if (k.naEkranie)
      for (int p = 93; p <= 96; ++p) fd.UstawEdycje(p + o, 1, !zPitDS);
  }
  if (IlePitZGPit36(z, k.nKto) != 0) {
    fd.P(293, DochodPitZGPit36(z, k.nKto));
    fd.PSub(293, 2, fd.W(293));
  }
  if (k.nMalz != 0 && IlePitZGPit36(z, k.nMalz) != 0) {
    fd.P(294, DochodPitZGPit36(z, k.nMalz));
    fd.PSub(294, 2, fd.W(294));
  }
}

void DataZPESEL(FormularzDane& fd, int pozPESEL, int pozDaty) {
  const std::string pesel = UsunZnak(fd.Pole(pozPESEL, 3), ' ');
  if (!Pusty(pesel) && !fd.WSub(pozPESEL, 1).zero()) PRZEPISZDATEZPESELU(fd, pozPESEL, 3, pozDaty);
}

void ZwrotDoZestawienia(KontekstObliczenia& k) {
  if (k.nPoz == 1) DataZPESEL(k.fd, 1, 14);
  if (k.nMalz != 0 && k.nPoz == 2) DataZPESEL(k.fd, 2, 26);
  DaneOsoboweDoZestawienia(k.fd, k.z, kUklad, k.nKto, k.nMalz, k.nPodatnik, k.nPoz);
}

// Step 9, the fields of the open form whose state follows other fields, and an amount typed
// straight into 208 or 209 while its detail sheet is locked.
void StanyPol(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  for (int s = 1; s <= 2; ++s) {
    const bool rok = fd.W(37 + s) == Liczba(1);
    fd.UstawEdycje(58, s, rok);
    if (!rok) fd.TSub(58, s, std::string());
  }
  if (k.nPoz == 208 || k.nPoz == 209) {
    const FormularzDane::PoleNaEkranie* pole = fd.EdytowanePole(k.nPoz, k.nSub);
    if (pole && pole->tresc != pole->poptrescWpisana && pole->blokujSumator)
      fd.PSub(k.nPoz, 2, WartoscLiczbowa(pole->tresc));
  }
}

void SprawdzIdentyfikatory(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const int p = k.nPoz;
  const bool pesel1 = fd.WSub(1, 1) == Liczba(1), pesel2 = fd.WSub(2, 1) == Liczba(1);
  if (p == 1 && fd.WSub(1, 1).zero()) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
  if (p == 2 && fd.WSub(2, 1).zero() && k.nMalz != 0) FORMULARZDANESPRAWDZNIP(fd, 2, 2);
  if ((p == 1 || p == 14) && pesel1) FORMULARZDANESPRAWDZPESEL(fd, 14, 1, 1, 3);
  if ((p == 2 || p == 26) && pesel2 && k.nMalz != 0) FORMULARZDANESPRAWDZPESEL(fd, 26, 2, 1, 3);
  if (p == 510) FORMULARZDANESPRAWDZKRS(fd, 510);
  FORMULARZDANESPRAWDZRACHUNEK(fd, kRachunekZwrotuPit36);
}

// Step 14: 208 and 209 are the sums of their lines; the field takes typed amounts while the
// whole amount is line 1 and the extra sheets are off.
void Skladki(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  for (int n : {208, 209}) {
    Liczba suma;
    for (int s = 2; s <= fd.PoleLiczbaSub(n); ++s) suma += fd.WSub(n, s);
    fd.PSub(n, 1, suma);
    if (k.naEkranie) fd.UstawBlokadeSumatora(n, 1, fd.WSub(n, 2) == suma && !k.z.lDodatkoweSumatory);
  }
}

// The spouse's fields that a single person's return has no use for: not editable there, and
// emptied, so that nothing of them reaches the settlement or the e-declaration.
constexpr int kPolaMalzonka[] = {219, 221, 223, 225, 227, 235, 261, 265, 432};

void PolaMalzonka(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const bool wspolne = k.nMalz != 0;
  if (!wspolne) {
    for (int p : kPolaMalzonka) fd.T(p, std::string());
    fd.TSub(536, 2, std::string());
    fd.TSub(540, 2, std::string());
  }
  if (!k.naEkranie) return;
  for (int p = 24; p <= 35; ++p) fd.UstawEdycje(p, 1, wspolne);
  for (int p : kPolaMalzonka) fd.UstawEdycje(p, 1, wspolne);
  fd.UstawEdycje(536, 2, wspolne);
  fd.UstawEdycje(540, 2, wspolne);
}

// Positions the calculation overwrites are typed only in expert mode: the way of settling the
// tax (and there only on a joint return, as the page has it), the PIT/O deductions from the
// tax and the housing deductions from income.
void PolaObliczane(KontekstObliczenia& k, bool lNieEkspert) {
  if (!k.naEkranie) return;
  k.fd.UstawEdycje(6, 1, !lNieEkspert && k.z.nSklada() == 2);
  for (int p : {234, 235, 302, 303}) k.fd.UstawEdycje(p, 1, !lNieEkspert && (p == 234 || p == 302 || k.nMalz != 0));
}

void SposobRozliczenia(KontekstObliczenia& k) {
  const FormularzZestawienie& z = k.z;
  const char* sposob = "1";
  if (z.nSklada() == 2)
    sposob = z.nOpcjaWspolnegoRozliczania == Liczba(1) ? "2" : "3";
  else if (z.WychowujeSamotnieDzieci())
    sposob = "4";
  k.fd.T(6, sposob);
}

}  // namespace

void ObliczFormularzDanePIT36(FormularzDane& oFD, int nPoz, int nSub, bool lNieEkspert) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT-36 poza zestawieniem formularzy");

  KontekstObliczenia k(oFD, *z, nPoz, nSub);

  if (oFD.Pole(10) != "2") oFD.T(10, "1");
  if (!z->lTrybEksperta() && k.nMalz == 0) oFD.T(8, std::string());
  oFD.UwzglednijNumerReferencyjny();
  if (!z->lTrybEksperta()) PrzyjecieZalacznikow(k);
  if (nPoz == 10) OFERTA<OfertaOrdZu>("ORDZU").Skladanie(oFD, 10, std::nullopt);
  if (nPoz == 1 && nSub == 3 && !Pusty(oFD.Pole(1, 3))) PRZEPISZDATEZPESELU(oFD, 1, 3, 14);
  if (k.nMalz != 0 && nPoz == 2 && nSub == 3 && !Pusty(oFD.Pole(2, 3))) PRZEPISZDATEZPESELU(oFD, 2, 3, 26);
  if (ZmianaDanychOsobowych(nPoz))
    ZwrotDoZestawienia(k);
  else
    DaneOsoboweZZestawienia(oFD, *z, kUklad, k.nKto, k.nMalz, k.nPodatnik);
  if (k.naEkranie) {
    StanyPol(k);
    ZapamietajKwoteWnioskuOPP(oFD, nPoz, 510);
  }
  PolaMalzonka(k);
  PolaObliczane(k, lNieEkspert);

  if (lNieEkspert) {
    SprawdzIdentyfikatory(k);
    Skladki(k);
    SposobRozliczenia(k);
    if (!oFD.lUaktualniany && OFERTA<OfertaPitD>("PITD").ZmianaPolDolaczenia(oFD, k.nKto, nPoz, 533, 534))
      k.odswiezDrzewo = true;
    const bool ponadLimitemPrzed = z->JednoDzieckoPonadLimitem();
    ObliczDochodyPit36(k);
    ObliczPodatekPit36(k);
    ObliczRozliczeniePit36(k);
    PowiadomOUtracieUlgiNaJednoDziecko(*z, ponadLimitemPrzed, k.naEkranie && nPoz > 0);
  }
  if (k.odswiezDrzewo) USLUGI_ZESTAWIENIA().odswiezDrzewo();
}

}  // namespace qv
