/*
 * Computes tax in two bands; 14400 is 12% of 120000, so both branches give 10800 at the threshold,
 * without a jump.
 */
#include "forms/sections/dane/SkalaPodatkowa.h"

namespace qv {

Liczba OBLICZPODATEKWGSKALI(const Liczba& nPodstawa) {
  const Liczba prog(120000), kwotaZmniejszajaca(3600);
  Liczba podatek = nPodstawa <= prog ? nPodstawa * Liczba(12) / Liczba(100) - kwotaZmniejszajaca
                                     : (nPodstawa - prog) * Liczba(32) / Liczba(100) + Liczba(14400) - kwotaZmniejszajaca;
  return podatek < Liczba(0) ? Liczba(0) : podatek;
}

}  // namespace qv
