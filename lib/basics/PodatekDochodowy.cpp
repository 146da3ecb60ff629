/*
 * Computes income tax, band rates and monthly reliefs from the scale in a year's ROK row. A
 * successful XQL selects that row, and its fields have to be read with pole before XQLCLOSE.
 * stawkaPodatku and stawkiPodatku copy the row into a Skala and walk its bands, while
 * obliczPodatek works on the fields directly. When the year has no row, the rate and relief
 * methods can fall back on December of the previous year, whereas obliczPodatek answers 0.
 */
#include "lib/basics/PodatekDochodowy.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/BladWykonania.h"
#include "platform/tables/KontekstDanych.h"
#include "platform/tables/NazwyTabel.h"
#include "platform/tables/ObszaryRobocze.h"
#include "platform/tables/XDL.h"
#include "platform/tables/XQL.h"

namespace vivevodo {

using qv::Liczba;
using qv::ZAOKRAGLIJ;

namespace {

constexpr const char* kZapytanieRoku = "FROM ROK WHERE ROK_KS={1}";

Liczba R(const Liczba& x) { return ZAOKRAGLIJ(x, 2); }
Liczba procent(const Liczba& x, const Liczba& stawka) { return x * stawka / Liczba(100); }

int domyslnyRok(std::optional<int> rok) { return rok ? *rok : qv::DaneHosta().rokKsiegowy; }
int domyslnyMiesiac(std::optional<int> m) { return m ? *m : qv::DaneHosta().miesiacKsiegowy; }

// A numeric field of the year row now selected.
Liczba pole(const std::string& nazwa) { return qv::POLE(nazwa).value_or(qv::Wartosc()).jakoLiczba(); }

// A value too large to convert counts as 0, which for ILOSC_PR means three bands.
int calkowite(const Liczba& l) {
  try {
    return static_cast<int>(l.naInt64());
  } catch (const std::overflow_error&) {
    return 0;
  }
}

// prog is the upper limit and lies outside the band: an income equal to it belongs to the next
// one.
struct Pasmo {
  std::optional<Liczba> prog;  // none: open upwards
  Liczba stawka;
  bool odliczaj = true;
};

// Only the first liczbaPasm entries are in use; the array is filled for all four regardless.
struct Skala {
  std::array<Pasmo, 4> pasma;
  int liczbaPasm = 0;
};

// The band list of the row now selected, with the first rate as the rules of 2019 and 2022 had
// it in that month, the band count clamped and the last band in use open upwards.
Skala skalaZWiersza(int rok, int miesiac) {
  Skala s;
  for (int n = 1; n <= 3; ++n) {
    std::string k = std::to_string(n);
    // The reducing amount applies in a band exactly when its PROG_RUP field is zero.
    s.pasma[static_cast<std::size_t>(n - 1)] = {pole("PROG_POD" + k), pole("STAWKA" + k), pole("PROG_RUP" + k).zero()};
  }
  s.pasma[3] = {std::nullopt, pole("STAWKA4"), pole("PROG_RUP4").zero()};
  // ILOSC_PR is stored as a difference from three: -2 is one band, 0 three, 1 four.
  s.liczbaPasm = calkowite(pole("ILOSC_PR")) + 3;
  Liczba& r1 = s.pasma[0].stawka;
  if (rok == 2019) {
    // r1 is a reference, so the band itself changes. A rate other than those listed stays as
    // entered.
    if (r1 == Liczba(18) || r1 == Liczba::z("17.75") || r1 == Liczba(17)) r1 = miesiac >= 10 ? Liczba(17) : Liczba(18);
  } else if (rok == 2022) {
    if (r1 == Liczba(17) || r1 == Liczba(12)) r1 = miesiac >= 7 ? Liczba(12) : Liczba(17);
  }
  s.liczbaPasm = std::clamp(s.liczbaPasm, 1, 4);
  // With its last band open, the scale covers every income; otherwise one above the last threshold
  // would match no band and get the default rate 0.
  s.pasma[static_cast<std::size_t>(s.liczbaPasm - 1)].prog.reset();
  return s;
}

// The previous year's rate as the year asked for had it: 18% became 17% in 2020, 17% became
// 12% in 2022.
Liczba stawkaPoprzedniegoRoku(int rok, const Liczba& stawka) {
  if (rok == 2020 && stawka == Liczba(18)) return Liczba(17);
  if (rok == 2022 && stawka == Liczba(17)) return Liczba(12);
  return stawka;
}

}  // namespace

Liczba PodatekDochodowy::obliczKwoteZmniejszajacaPodatek(std::optional<int> rok, Liczba kwotaWolna, const Liczba& stawka) {
  int r = domyslnyRok(rok);
  // For these two years the amount is fixed, and the tax-free amount and rate passed in are not
  // used.
  if (r >= 2020 && r <= 2021) return Liczba::z("525.12");
  // At 18% this gives 556.02 instead of 556.38.
  if (r < 2020 && kwotaWolna == Liczba(3091)) kwotaWolna = Liczba(3089);
  return R(procent(kwotaWolna, stawka));
}

Liczba PodatekDochodowy::obliczPodatek(const Liczba& dochod, std::optional<int> rokArg, std::optional<int> miesiacArg) {
  int rok = domyslnyRok(rokArg), miesiac = domyslnyMiesiac(miesiacArg);
  Liczba K;
  if (!qv::XQL(kZapytanieRoku, rok)) return Liczba();
  Liczba r1 = pole("STAWKA1"), r2 = pole("STAWKA2"), r3 = pole("STAWKA3"), r4 = pole("STAWKA4");
  if (rok == 2019 && (r1 == Liczba(18) || r1 == Liczba::z("17.75") || r1 == Liczba(17))) {
    r1 = miesiac >= 9 ? Liczba::z("17.75") : Liczba(18);
  } else if (rok == 2022 && r1 == Liczba(17)) {
    r1 = miesiac >= 6 ? Liczba(12) : Liczba(17);
  }
  auto odliczac = qv::DaneHosta().czyOdliczacKwoteWolna;
  if (!odliczac) {
    // Closed before the error is raised, so that the query does not stay open behind it.
    qv::XQLCLOSE();
    qv::RAISEERROR("Zmienna CzyOdliczacKwoteWolna nie jest zadeklarowana");
  }
  if (*odliczac) {
    Liczba stala = pole("KW_ZM_POD");
    // In the two years whose rate changes with the month, the stored amount is passed over and
    // computed from the rate just chosen: a tax-free 30000 gives 5100 at 17% and 3600 at 12%.
    if (rok == 2019 || rok == 2022 || stala.zero())
      K = obliczKwoteZmniejszajacaPodatek(rok, pole("ULGA_POD"), r1);
    else
      K = stala;
  }
  int ilosc = calkowite(pole("ILOSC_PR"));
  Liczba P1 = pole("PROG_POD1"), P2 = pole("PROG_POD2"), P3 = pole("PROG_POD3");
  // The tests on ilosc cap the band whatever the income: -2 stops at the first, -1 at the second,
  // 0 at the third.
  int pasmo = (ilosc == -2 || dochod < P1) ? 1 : (ilosc == -1 || dochod < P2) ? 2 : (ilosc == 0 || dochod < P3) ? 3 : 4;
  // K must be final before T1 is computed, because T1 carries it into T2 and T3.
  if (!pole("PROG_RUP" + std::to_string(pasmo)).zero()) K = Liczba();
  if (pasmo == 4 && qv::DaneHosta().rokKsiegowy >= 2017) K = Liczba();
  // T1 to T3 are the tax due at the top of bands 1 to 3, so only the part above the last threshold
  // is left to tax. With a threshold of 120000, rates 12 and 32 and K = 3600, T1 is 10800, and an
  // income of 130000 gives 3200 + 10800 = 14000.
  Liczba T1 = R(procent(P1, r1) - K);
  Liczba T2 = R(procent(P2 - P1, r2) + T1);
  Liczba T3 = R(procent(P3 - P2, r3) + T2);
  Liczba podatek;
  switch (pasmo) {
    case 1: podatek = R(procent(dochod, r1) - K); break;
    case 2: podatek = R(procent(dochod - P1, r2) + T1); break;
    case 3: podatek = R(procent(dochod - P2, r3) + T2); break;
    default: podatek = R(procent(dochod - P3, r4) + T3); break;
  }
  qv::XQLCLOSE();
  // A small income can owe less than K: 20000 at 12% is 2400, and less 3600 it would be negative.
  return podatek.ujemna() ? Liczba() : podatek;
}

Liczba PodatekDochodowy::obliczPodatekLiniowy(const Liczba& dochod) { return R(procent(dochod, Liczba(19))); }

StawkaPodatku PodatekDochodowy::stawkaPodatku(const Liczba& dochod, std::optional<int> rokArg, std::optional<int> miesiacArg) {
  int zapamietany = qv::WYBRANYOBSZAR();
  StawkaPodatku w{Liczba(), true};
  int rok = domyslnyRok(rokArg), miesiac = domyslnyMiesiac(miesiacArg);
  if (qv::XQL(kZapytanieRoku, rok)) {
    Skala s = skalaZWiersza(rok, miesiac);
    qv::XQLCLOSE();
    for (int n = 0; n < s.liczbaPasm; ++n) {
      const Pasmo& p = s.pasma[static_cast<std::size_t>(n)];
      if (!p.prog || *p.prog > dochod) {
        w = {p.stawka, p.odliczaj};
        break;
      }
    }
  } else if (miesiac != 12) {
    // Goes back one year at most, since a call for month 12 does not recurse. That inner call also
    // restores the work area, so returning directly is enough.
    StawkaPodatku z = stawkaPodatku(dochod, rok - 1, 12);
    z.stawka = stawkaPoprzedniegoRoku(rok, z.stawka);
    return z;
  }
  qv::WYBIERZOBSZAR(zapamietany);
  return w;
}

std::vector<CzescDochodu> PodatekDochodowy::stawkiPodatku(Liczba od, const Liczba& do_, std::optional<int> rokArg,
                                                         std::optional<int> miesiacArg) {
  int rok = domyslnyRok(rokArg), miesiac = domyslnyMiesiac(miesiacArg);
  if (!qv::XQL(kZapytanieRoku, rok)) {
    // Without any scale the whole range comes back as one part at rate 0.
    if (miesiac == 12) return {{od, do_, Liczba(), true}};
    auto czesci = stawkiPodatku(od, do_, rok - 1, 12);
    for (CzescDochodu& c : czesci) c.stawka = stawkaPoprzedniegoRoku(rok, c.stawka);
    return czesci;
  }
  Skala s = skalaZWiersza(rok, miesiac);
  qv::XQLCLOSE();
  std::vector<CzescDochodu> czesci;
  for (int n = 0; n < s.liczbaPasm; ++n) {
    const Pasmo& p = s.pasma[static_cast<std::size_t>(n)];
    // Bands that end at or below the start of the range contribute nothing.
    if (p.prog && !(od < *p.prog)) continue;
    // The part ends at the threshold or at the end of the range, whichever comes first. With a
    // threshold of 120000, the range 100000 to 150000 splits into 100000-120000 and 120000-150000.
    Liczba koniec = qv::min(do_, p.prog ? *p.prog : do_);
    czesci.push_back({od, koniec, p.stawka, p.odliczaj});
    if (koniec >= do_) break;
    od = koniec;
  }
  return czesci;
}

Liczba PodatekDochodowy::obliczUlgePodatkowa(int rok, int miesiac, Liczba roczna, Liczba stawka, const Liczba& kwotaWolna) {
  // A stored annual amount is used as it is only outside 2019 and 2022; otherwise it is worked out
  // again from the rate valid in the month.
  if (roczna.zero() || rok == 2019 || rok == 2022) {
    if (rok == 2019 && miesiac >= 10 && stawka == Liczba(18)) stawka = Liczba(17);
    if (rok == 2022 && miesiac >= 7 && stawka == Liczba(17)) stawka = Liczba(12);
    roczna = obliczKwoteZmniejszajacaPodatek(rok, kwotaWolna, stawka);
  }
  Liczba miesieczna = R(roczna / Liczba(12));
  // Twelve monthly reliefs never exceed the annual amount.
  if (miesieczna * Liczba(12) > roczna) miesieczna -= Liczba::z("0.01");
  return miesieczna;
}

Liczba PodatekDochodowy::ulgaPodatkowa(std::optional<int> rokArg, std::optional<int> miesiacArg) {
  int rok = domyslnyRok(rokArg), miesiac = domyslnyMiesiac(miesiacArg);
  if (qv::XQL(kZapytanieRoku, rok)) {
    Liczba stala = pole("KW_ZM_POD"), r1 = pole("STAWKA1"), wolna = pole("ULGA_POD");
    qv::XQLCLOSE();
    return obliczUlgePodatkowa(rok, miesiac, stala, r1, wolna);
  }
  // With no row in the table, the default rows defined for ROK are searched for the same year
  // before an earlier year is tried.
  for (const qv::WierszDomyslny& w : qv::XDLDATA("ROK")) {
    bool tenRok = std::any_of(w.begin(), w.end(), [&](const auto& p) {
      return p.first == "ROK_KS" && p.second.jestLiczba() && p.second.liczba() == Liczba(rok);
    });
    if (!tenRok) continue;
    // Fields the default row lacks stay 0; a missing KW_ZM_POD thus makes the amount be computed
    // from ULGA_POD.
    Liczba wolna, stala, r1;
    for (const auto& [nazwa, wartosc] : w) {
      std::string n = qv::WielkieLitery(nazwa);
      if (n == "ULGA_POD") wolna = wartosc.jakoLiczba();
      if (n == "KW_ZM_POD") stala = wartosc.jakoLiczba();
      if (n == "STAWKA1") r1 = wartosc.jakoLiczba();
    }
    return obliczUlgePodatkowa(rok, miesiac, stala, r1, wolna);
  }
  if (miesiac != 12) return ulgaPodatkowa(rok - 1, 12);
  return Liczba();
}

Liczba PodatekDochodowy::ulgaDlaKlasySredniej(const Liczba& A) {
  // The relief rises up to 102588 and falls after it, and is 0 outside both ranges. For 80000 it
  // is (5344 - 4566) / 0.17 = 4576.47.
  if (A >= Liczba(68412) && A <= Liczba(102588)) return R((procent(A, Liczba::z("6.68")) - Liczba(4566)) / Liczba::z("0.17"));
  if (A > Liczba(102588) && A <= Liczba(133692)) return R((procent(A, Liczba::z("-7.35")) + Liczba(9829)) / Liczba::z("0.17"));
  return Liczba();
}

Liczba PodatekDochodowy::ulgaDlaKlasySredniejZaliczkaMiesieczna(const Liczba& A) {
  // The limits are a twelfth of the annual ones, for example 68412 / 12 = 5701. An income of 6000
  // gives (400.80 - 380.50) / 0.17 = 119.41.
  if (A >= Liczba(5701) && A <= Liczba(8549)) return R((procent(A, Liczba::z("6.68")) - Liczba::z("380.5")) / Liczba::z("0.17"));
  if (A > Liczba(8549) && A <= Liczba(11141)) return R((procent(A, Liczba::z("-7.35")) + Liczba::z("819.08")) / Liczba::z("0.17"));
  return Liczba();
}

}  // namespace vivevodo
