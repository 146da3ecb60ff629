/*
 * Declares on which page and in which order the values of a PIT/O copy stand, and translates
 * between main-return codes and their numbers. Each page has its own counter, and positions are
 * added in the order in which the page builders place their fields, so the two orders have to
 * change together.
 */
#include "forms/attachments/pito/oblicz/PozycjePitO.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/LicznikPol.h"

namespace qv {

namespace {
constexpr int kMiejsc = 2;

void DodajTylkoDane(FormularzDane& fd, int pozycja, int strona) {
  fd.DodajPole(pozycja, strona, 1, kMiejsc, kTylkoDane);
}
}  // namespace

void InicjalizujFormularzDanePITO(FormularzDane& oFD) {
  oFD.UstalLiczbePol(kPozycjiPitO);

  LicznikPol s1(oFD, 1);
  s1.Dodaj(1, 3);
  s1.Dodaj(2, 3);
  for (int p = 3; p <= 32; ++p) s1.Dodaj(p);
  // Comes after position 27 has its page field as sub-value 1, which makes this one sub-value 2,
  // kSubInternetPary.
  DodajTylkoDane(oFD, 27, 1);
  for (int p = 33; p <= 38; ++p) s1.Dodaj(p);
  s1.Dodaj(39, 2);
  for (int p = 40; p <= 43; ++p) s1.Dodaj(p);

  LicznikPol s2(oFD, 2);
  for (int p = 44; p <= 53; ++p) s2.Dodaj(p);
  // Two passes give both positions sub-value 2 first and then 3, behind the page field added
  // above.
  for (int p : {50, 51, 50, 51}) DodajTylkoDane(oFD, p, 2);
  s2.Dodaj(54, 2);
  for (int p = 55; p <= 58; ++p) s2.Dodaj(p);
  for (int w = 0; w < 4; ++w) s2.Dodaj(kPierwszyObdarowany + w, kWartosciObdarowanego);

  LicznikPol s3(oFD, 3);
  for (int w = 4; w < kObdarowanychNaKopie; ++w) s3.Dodaj(kPierwszyObdarowany + w, kWartosciObdarowanego);
  s3.Dodaj(kPierwszeDziecko, kWartosciDziecka);

  LicznikPol s4(oFD, 4);
  for (int w = 1; w <= 4; ++w) s4.Dodaj(kPierwszeDziecko + w, kWartosciDziecka);

  LicznikPol s5(oFD, 5);
  for (int w = 5; w <= 7; ++w) s5.Dodaj(kPierwszeDziecko + w, kWartosciDziecka);
}

int NumerGlownegoPitO(std::string_view zalacznikDo) {
  if (zalacznikDo == "PIT36") return 1;
  if (zalacznikDo == "PIT37") return 2;
  if (zalacznikDo == "PIT28") return 3;
  return 4;
}

std::string_view KodGlownegoPitO(int glowny) {
  switch (glowny) {
    case 1: return "PIT36";
    case 2: return "PIT37";
    case 3: return "PIT28";
    case 4: return "PIT36L";
    default: return "";
  }
}

}  // namespace qv
