// PIT-36: the notices on unusual costs, the PIT/Z attachment driven by the boxes of section C,
// the shared limit of the exempt revenues of section D and the income tables of both persons
// (section E).
#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/pit36/oblicz/ObliczPit36Kroki.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/oblicz/ZalacznikiPit36.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "forms/sections/dane/UwagiOKosztach.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

using namespace literaly;

const Liczba kLimitPrzychodowZwolnionych(ParametryRoku::kLimitPrzychodowZwolnionych);
constexpr int d2 = kPrzesuniecieMalzonkaPit36;

void UwagiOKosztach(const KontekstObliczenia& k) {
  for (int p : {78, 78 + d2})
    if (k.nPoz == p) UwagaOKosztachPracy(k.fd, p, true);
  for (int p : {83, 104, 111, 83 + d2, 104 + d2, 111 + d2})
    if (k.nPoz == p) UwagaOKosztach50(k.fd, p);
}

// Section C decides the person's PIT/Z: box A (36, the spouse's 37: the exemption of art. 44
// ust. 7a) is variant 0, box B (38, 39: the addition of art. 44 ust. 7f) variant 1. The boxes
// always follow the set afterwards, so at most one of a person's two stays ticked.
void PitZ(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  FormularzZestawienie& z = k.z;
  // Without the PIT/Z in the program there is nothing to attach: the boxes stay as typed and
  // the business row takes nothing from a PIT/Z.
  if (!JestModulZalacznika("PITZ")) return;
  for (int i = 1; i <= k.nOsob; ++i) {
    const int os = k.Osoba(i);
    const int a = 35 + i, b = 37 + i;
    bool zmiana = false;
    auto dolacz = [&] {
      if (!z.lPit36PitZ[os]) {
        z.DodajFormularz(os, "PITZ", kKodPit36);
        k.odswiezDrzewo = zmiana = true;
      }
    };
    if (!fd.lUaktualniany) {
      const Liczba A = fd.W(a), B = fd.W(b);
      if (A.zero() && B.zero()) {
        if (z.lPit36PitZ[os]) {
          z.OdlaczFormularz(os, std::string("PITZ"), std::nullopt, std::string(kKodPit36));
          k.odswiezDrzewo = zmiana = true;
        }
      } else if (A == Liczba(1) && B.zero()) {
        dolacz();
        z.nPit36Opcja[os] = Liczba(0);
      } else if (A.zero() && B == Liczba(1)) {
        z.nPit36Opcja[os] = Liczba(1);
        dolacz();
      } else if (k.nPoz == 36 || k.nPoz == 37) {
        if (!z.nPit36Opcja[os].zero()) zmiana = true;
        z.nPit36Opcja[os] = Liczba(0);
        dolacz();
      } else {
        if (z.nPit36Opcja[os] != Liczba(1)) zmiana = true;
        z.nPit36Opcja[os] = Liczba(1);
        dolacz();
      }
    }
    const bool jest = z.lPit36PitZ[os];
    if (z.nPit36Opcja[os].zero()) {
      fd.T(a, jest ? "1" : "0");
      fd.T(b, "0");
    } else {
      fd.T(a, "0");
      fd.T(b, jest ? "1" : "0");
    }
    const int o = kPrzesuniecieMalzonkaPit36 * (i - 1);
    if (!jest) fd.T(92 + o, std::string());
    if (zmiana) {
      std::array<Liczba, 5> sumy{};
      if (jest) {
        sumy = SumyPitZPit36(z, os);
      } else {
        const std::array<Liczba, 4> s = SumyPitBPit36(z, os);
        for (std::size_t j = 0; j < 4; ++j) sumy[j] = s[j];
      }
      for (int j = 0; j < 4; ++j) fd.P(87 + o + j, sumy[static_cast<std::size_t>(j)]);
      fd.P(92 + o, sumy[4]);
    }
  }
}

// The exempt revenues of section D share the year's one limit per person (ParametryRoku),
// taken in position order.
void PrzychodyZwolnione(KontekstObliczenia& k) {
  FormularzDane& fd = k.fd;
  for (int pierwsza : {67, 68}) {
    Liczba suma;
    for (int n = pierwsza; n <= pierwsza + 8; n += 2) {
      fd.Ogr(n, kLimitPrzychodowZwolnionych - suma);
      suma += fd.W(n);
    }
  }
}

// Gain x into a/b: the income into a, the loss into b, each at least 0.
void Zysk(FormularzDane& fd, int a, int b, const Liczba& x) {
  fd.NZero(a, x);
  fd.NZero(b, -x);
}

void TabelaDochodow(KontekstObliczenia& k, int kolumna) {
  FormularzDane& fd = k.fd;
  const FormularzZestawienie& z = k.z;
  const int d = kPrzesuniecieMalzonkaPit36 * (kolumna - 1);
  const int os = k.Osoba(kolumna);
  auto W = [&](int p) { return fd.W(p + d); };

  Zysk(fd, 79 + d, 80 + d, W(77) - W(78) + W(82) - W(83));
  fd.NZero(85 + d, W(84));
  // Row 3 is typed only by a person without PIT/Z and PIT/B; its income may be split between
  // the two income cells 89 and 92.
  if (!JestPitZPit36(z, os) && IlePitBPit36(z, os) == 0) {
    const Liczba L = W(87) - W(88);
    if (L > Liczba(0)) {
      if (!z.nPit36Opcja[os].zero()) {
        fd.P(92 + d, Liczba());
        fd.P(89 + d, L);
      } else if (k.nPoz == 92 + d) {
        fd.Ogr(92 + d, L);
        fd.NZero(89 + d, L - W(92));
      } else if (k.nPoz == 89 + d) {
        fd.Ogr(89 + d, L);
        fd.NZero(92 + d, L - W(89));
      } else {
        fd.Ogr(89 + d, L);
        fd.Ogr(92 + d, L);
        fd.NZero(89 + d, L - W(92));
      }
    } else {
      fd.P(89 + d, Liczba());
      fd.P(92 + d, Liczba());
    }
    fd.NZero(90 + d, -L);
  }
  Zysk(fd, 95 + d, 96 + d, W(93) - W(94));
  Zysk(fd, 100 + d, 101 + d, W(98) - W(99) + W(103) - W(104));
  Zysk(fd, 107 + d, 108 + d, W(105) - W(106) + W(110) - W(111));
  for (int r : {112, 116, 120, 124}) Zysk(fd, r + 2 + d, r + 3 + d, W(r) - W(r + 1));
  for (int r : {129, 131, 133}) fd.NZero(r + 1 + d, W(r));

  fd.P(135 + d, W(77) + W(82) + W(84) + W(87) + W(93) + W(98) + W(103) + W(105) + W(110) + W(112) + W(116) +
                    W(120) + W(124) + W(129) + W(131) + W(133));
  fd.P(136 + d, W(78) + W(83) + W(88) + W(94) + W(99) + W(104) + W(106) + W(111) + W(113) + W(117) + W(121) + W(125));
  // The income of 92 is exempt for a person who ticked box 36 (the spouse's 37): the form's
  // total leaves it out for them.
  const bool zwolniony = fd.W(35 + kolumna) == Liczba(1);
  fd.P(137 + d, W(79) + W(85) + W(89) + (zwolniony ? Liczba() : W(92)) + W(95) + W(100) + W(107) + W(114) + W(118) +
                    W(122) + W(126) + W(130) + W(132) + W(134));
  fd.P(138 + d, W(81) + W(86) + W(91) + W(97) + W(102) + W(109) + W(128));
}

}  // namespace

void ObliczDochodyPit36(KontekstObliczenia& k) {
  UwagiOKosztach(k);
  PitZ(k);
  PrzychodyZwolnione(k);
  TabelaDochodow(k, 1);
  TabelaDochodow(k, 2);
}

}  // namespace qv
