// PIT-36: the totals of the tables of advances, the child relief not deducted and its refund,
// the amount to pay, the overpayment and the refund, the monthly amounts in whole złoty, the
// 1.5 % request and the attachment counts with the PIT/D boxes (sections L to U).
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/pit36/oblicz/ObliczPit36Kroki.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/oblicz/ZalacznikiPit36.h"
#include "forms/sections/dane/SprawdzeniaTozsamosci.h"
#include "forms/sections/dane/WniosekOPP.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"
#include "forms/sections/dane/ZalacznikPitO.h"
#include "forms/sections/dane/ZwrotUlgiNaDzieci.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "forms/set/PitDNaZeznaniu.h"
#include "platform/core/Tekst.h"
#include "platform/core/Wartosc.h"

namespace qv {

namespace {

using namespace literaly;

void TabeleZaliczek(FormularzDane& fd) {
  for (int pierwsza : {310, 362}) {
    const int drugie = pierwsza + 24;
    for (int r = 0; r < 4; ++r) {
      Liczba suma;
      for (int m = 0; m < 6; ++m) suma += fd.W(pierwsza + 6 * r + m) + fd.W(drugie + 7 * r + m);
      fd.P(drugie + 7 * r + 6, suma);
    }
  }
}


void UlgaNaDzieci(KontekstObliczenia& k) { ObliczZwrotUlgiNaDzieci(k, kKodPit36, kPozycjeZwrotuPit36); }

void Rozliczenie(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  Liczba zaliczki = WartoscLiczbowa(fd.Pole(419, 2));
  for (int p : {81, 86, 97, 102, 109, 128, 354, 361, 143, 148, 159, 164, 171, 190, 406, 413}) zaliczki += fd.W(p);
  fd.P(419, zaliczki);
  fd.NZero(420, fd.W(347) + fd.W(399) - fd.W(306));
  // The interest part of the lump-sum taxes abroad in grosze, the rest in whole złoty.
  for (int p : {421, 422}) fd.P(p, PodatekPitX1(fd, p));
  fd.Ogr(425, fd.W(423));
  fd.Ogr(426, fd.W(424));
  fd.P(427, PodatekPoOdliczeniuPitX2(fd, 423, 2));
  fd.P(428, PodatekPoOdliczeniuPitX2(fd, 424, 2));
  fd.P(429, PodatekPitIPPit36(z, k.nKto));
  fd.P(430, PodatekPitIPPit36(z, k.nMalz));
  Liczba saldo;
  for (int p : {306, 420, 421, 422, 427, 428, 429, 430, 431, 432}) saldo += fd.W(p);
  saldo -= fd.W(419);
  fd.NZero(433, saldo);
  fd.NZero(434, fd.W(433) - fd.W(418));
  fd.NZero(435, -saldo);
  fd.NZero(436, fd.W(418) + fd.W(435) - fd.W(433));
  for (int p = 437; p <= 508; ++p) fd.P(p, ZAOKRAGLIJ(fd.W(p), 0));
}

void Zalaczniki(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  const FormularzZestawienie& z = k.z;
  auto licz = [&](auto ile) {
    int n = ile(k.nKto);
    if (k.nMalz != 0) n += ile(k.nMalz);
    return n;
  };
  auto tekst = [&](int p, int n) { fd.T(p, std::to_string(n)); };
  tekst(516, licz([&](int o) { return IlePitBPit36(z, o); }));
  tekst(517, licz([&](int o) { return IlePitBRPit36(z, o); }));
  tekst(518, licz([&](int o) { return IlePitDSPit36(z, o); }));
  tekst(519, licz([&](int o) { return JestPitIPPit36(z, o) ? 1 : 0; }));
  for (int p : {520, 521, 529, 530, 531, 532}) fd.T(p, std::string());
  // Marked only on the return that carries the PIT/D; another names where it is (533, 534).
  tekst(522, PitDNaZeznaniu(z, fd) ? 1 : 0);
  tekst(523, Pit2KNaZeznaniu(z, fd) ? 1 : 0);
  tekst(524, licz([&](int o) { return JestPitMPit36(z, o) ? 1 : 0; }));
  tekst(525, IlePitOPit36(z, k.nKto) > 0 ? LiczbaZalacznikowPitO(z, k.nKto, kKodPit36) : 0);
  tekst(526, licz([&](int o) { return IlePitZGPit36(z, o); }));
  tekst(527, licz([&](int o) { return JestPitZPit36(z, o) ? 1 : 0; }));
  tekst(528, licz([&](int o) { return IlePitMITPit36(z, o); }));
  OFERTA<OfertaPitD>("PITD").PolaDolaczeniaFormularza(fd, k.nKto, 533, 534, 535, k.naEkranie);
}

}  // namespace

void ObliczRozliczeniePit36(KontekstObliczenia& k) {
  TabeleZaliczek(k.fd);
  UlgaNaDzieci(k);
  Rozliczenie(k);
  ObliczWniosekOPP(k.fd, 510, k.fd.W(306));
  Zalaczniki(k);
}

}  // namespace qv
