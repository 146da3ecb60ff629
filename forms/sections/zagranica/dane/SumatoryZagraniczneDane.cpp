/*
 * Turns the visible texts of a foreign-income sheet into stored inputs and results, and later
 * reads them back for the returns' calculations. Each store copies the texts into the sub-fields
 * after the first one of the main position, then works out the results from those same texts and
 * writes them to sub-field 1 of the target positions. The readers PodatekPoOdliczeniuPitX2 and
 * PodatekPitX1 depend on that numbering, where sheet field k lies in sub-field k + 1, so the two
 * sides must change together. Nothing is remembered between calls: the state is in the
 * FormularzDane passed in.
 */
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

#include <algorithm>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/sections/dane/ParametryRoku.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

const Liczba kStawka = Liczba::z(ParametryRoku::kStawkaLiniowa);

// The value of field k as the sheet reads it (its visible text).
Liczba w(const TresciSumatora& pola, int k) {
  // k counts from 1. A field beyond the end of the list reads as a default Liczba, so a short list
  // is not read past its end.
  return k >= 1 && k <= static_cast<int>(pola.size()) ? WartoscLiczbowa(pola[static_cast<std::size_t>(k - 1)])
                                                       : Liczba();
}

// Sub-field 1 stands for the whole position here, because it is the one the results are written
// to.
bool JestPozycja(const FormularzDane& fd, int p) { return fd.Wpis(p, 1) != nullptr; }

// The inputs into sub-fields 2 .. of P, as many as both the sheet and P have.
void ZapiszWejscia(FormularzDane& fd, int P, const TresciSumatora& pola, int ile) {
  // One is taken off because sub-field 1 holds the result. With 12 inputs and a position of 3
  // sub-fields, n is 2 and sub-fields 2 and 3 are written; with no sub-fields n is -1 and the loop
  // does not run.
  const int n = std::min({ile, static_cast<int>(pola.size()), fd.PoleLiczbaSub(P) - 1});
  for (int k = 1; k <= n; ++k) fd.TSub(P, k + 1, pola[static_cast<std::size_t>(k - 1)]);
}

}  // namespace

int PolSumatoraZagranicznego(int rodzaj) {
  switch (rodzaj) {
    case kSumatorPitX2: return 12;
    case kSumatorPitX2_98: return 6;
    case kSumatorPitX1:
    case kSumatorDochodZagranica: return 2;
    default: return 0;
  }
}

void DodajPolaSumatoraZagranicznego(FormularzDane& fd, int pozycja, int rodzaj) {
  for (int k = 1; k <= PolSumatoraZagranicznego(rodzaj); ++k) fd.DodajPole(pozycja, 0, k, 2, rodzaj);
}

Liczba PITX2ZAOKRAGLIJ(const Liczba& x) { return ZAOKRAGLIJ(x, 2); }
Liczba PITX2ZAOKRAGLIJDOZLOTOWKI(const Liczba& x) { return ZAOKRAGLIJ(x, 0); }
Liczba PITX2LIMITUJ(const Liczba& a, const Liczba& b) { return a < b ? a : b; }

Liczba Podatek19PitX2(const Liczba& kwota) { return PITX2ZAOKRAGLIJ(kwota * kStawka); }

// With 100.01 the tax is 19.001900, which becomes 19.006899 and then 19.01. With 100 it is
// 19.000000, then 19.004999, and stays 19.00. Cutting to six decimals first makes 0.000001 the
// smallest excess, which is just enough to reach the next grosz.
Liczba PodatekPitX2Pkt1do3(const Liczba& przychod) {
  // Up to full grosze: to six decimals, then 0.004999 more, then to the grosz.
  return ZAOKRAGLIJ(ZAOKRAGLIJ(przychod * kStawka, 6) + Liczba::z("0.004999"), 2);
}

namespace {

// Whether any of the sheet's input sub-fields of P holds an amount.
bool MaLinie(const FormularzDane& fd, int P, int rodzaj) {
  const int n = std::min(PolSumatoraZagranicznego(rodzaj), fd.PoleLiczbaSub(P) - 1);
  for (int k = 1; k <= n; ++k)
    if (!Pusty(fd.Pole(P, k + 1))) return true;
  return false;
}

}  // namespace

Liczba PodatekPoOdliczeniuPitX2(const FormularzDane& fd, int P, int S) {
  // A credit larger than the tax gives 0 here, not a negative tax.
  const Liczba roznica = max(Liczba(), fd.W(P) - fd.W(P + S));
  if (!MaLinie(fd, P, kSumatorPitX2)) return PITX2ZAOKRAGLIJDOZLOTOWKI(roznica);
  // Sub-fields 2 (the pkt 1-3 revenue), 4 (its limited part) and 6 (the tax paid on it).
  const Liczba podatekOdsetek = PodatekPitX2Pkt1do3(fd.WSub(P, 2));
  // Repeats the limit ZapiszPitX2 put on its first line (sheet fields 5 and 3). The second line's
  // credit is not worked out apart: it is already inside the remainder of roznica.
  const Liczba odliczenieOdsetek = PITX2LIMITUJ(fd.WSub(P, 6), Podatek19PitX2(fd.WSub(P, 4)));
  const Liczba odsetki = min(max(Liczba(), podatekOdsetek - odliczenieOdsetek), roznica);
  // Since odsetki is held to roznica, the remainder cannot fall below 0. Example: 19.01 of
  // interest tax less a credit of 5.00 gives 14.01; with roznica at 30.61 the other 16.60 rounds
  // to 17, and the result is 31.01.
  return odsetki + PITX2ZAOKRAGLIJDOZLOTOWKI(roznica - odsetki);
}

Liczba PodatekPitX1(const FormularzDane& fd, int P) {
  const Liczba podatek = max(Liczba(), fd.W(P));
  if (!MaLinie(fd, P, kSumatorPitX1)) return PITX2ZAOKRAGLIJDOZLOTOWKI(podatek);
  // The pkt 1-3 tax of sub-field 2 in grosze; the rest of P, as the store made it, in złoty.
  const Liczba odsetki = min(max(Liczba(), PITX2ZAOKRAGLIJ(fd.WSub(P, 2))), podatek);
  // If P holds 20.34 and sub-field 2 holds 12.34, the remaining 8.00 is rounded alone and the
  // result stays 20.34; rounding the whole would lose the 34 grosze.
  return odsetki + PITX2ZAOKRAGLIJDOZLOTOWKI(podatek - odsetki);
}

PozycjeSumatora PozycjeSumatoraZagranicznego(int rodzaj, int P, int S) {
  switch (rodzaj) {
    case kSumatorPitX2: return {{}, {P, P + S}};
    // With P = 10 and S = 2 the sheet reads 8 and writes 10, 12, 14 and 16.
    case kSumatorPitX2_98: return {{P - S}, {P, P + S, P + 2 * S, P + 3 * S}};
    case kSumatorPitX1:
    case kSumatorDochodZagranica: return {{}, {P}};
    default: return {};
  }
}

bool CelSumatoraZgodny(const FormularzDane& fd, int rodzaj, int P, int S) {
  const int pol = PolSumatoraZagranicznego(rodzaj);
  // The extra one is the result's sub-field, so PitX2 needs 13. This test must come before the
  // loop, which uses the entries Wpis returns without checking them for null.
  if (pol == 0 || fd.PoleLiczbaSub(P) < pol + 1) return false;
  for (int k = 2; k <= pol + 1; ++k)
    if (fd.Wpis(P, k)->nSumator != rodzaj) return false;
  const PozycjeSumatora p = PozycjeSumatoraZagranicznego(rodzaj, P, S);
  for (const std::vector<int>* lista : {&p.czytane, &p.zapisywane})
    for (int poz : *lista)
      if (!JestPozycja(fd, poz)) return false;
  return true;
}

bool ZapiszPitX2(FormularzDane& fd, int P, int S, const TresciSumatora& pola) {
  if (!CelSumatoraZgodny(fd, kSumatorPitX2, P, S)) return false;
  ZapiszWejscia(fd, P, pola, 12);
  fd.PSub(P, 1, PodatekPitX2Pkt1do3(w(pola, 1)) + Podatek19PitX2(w(pola, 2)));
  // Each line is limited apart, so room left on one does not raise the other. With 30 paid on a
  // limited part of 100 and 5 paid on another 100, the credit is 19 + 5 = 24, not 35.
  const Liczba odliczenie = PITX2LIMITUJ(w(pola, 5), Podatek19PitX2(w(pola, 3))) +
                            PITX2LIMITUJ(w(pola, 8), Podatek19PitX2(w(pola, 6)));
  fd.PSub(P + S, 1, PITX2ZAOKRAGLIJ(odliczenie));
  return true;
}

bool ZapiszPitX2_98(FormularzDane& fd, int P, int S, const TresciSumatora& pola) {
  if (!CelSumatoraZgodny(fd, kSumatorPitX2_98, P, S)) return false;
  ZapiszWejscia(fd, P, pola, 6);
  // Field 3 is taken as a limit already worked out, so no rate is applied to it here.
  const Liczba C = PITX2ZAOKRAGLIJ(PITX2LIMITUJ(w(pola, 4), w(pola, 3)));
  fd.PSub(P, 1, C);
  const Liczba U = PITX2ZAOKRAGLIJ(w(pola, 6));
  fd.PSub(P + S, 1, U);
  // With a tax of 100.40, C 19.00 and U 30.00, 51.40 rounds to 51 and goes to P + 2S. With U
  // 90.00, -8.60 rounds to -9 and P + 3S gets 9. The other position is set to zero each time, so
  // no amount from an earlier store stays there.
  const Liczba R = PITX2ZAOKRAGLIJDOZLOTOWKI(PITX2ZAOKRAGLIJ(fd.W(P - S)) - C - U);
  fd.PSub(P + 2 * S, 1, R.ujemna() ? Liczba() : R);
  fd.PSub(P + 3 * S, 1, R.ujemna() ? -R : Liczba());
  return true;
}

void ZapiszPitX1(FormularzDane& fd, int P, const TresciSumatora& pola) {
  if (!JestPozycja(fd, P)) return;
  ZapiszWejscia(fd, P, pola, 2);
  const Liczba a = PITX2ZAOKRAGLIJ(w(pola, 1));
  const Liczba b = PITX2ZAOKRAGLIJ(w(pola, 2));
  // Fields of 12.34 and 7.50 store 12.34 + 8 = 20.34.
  fd.PSub(P, 1, PITX2ZAOKRAGLIJ(a) + PITX2ZAOKRAGLIJDOZLOTOWKI(b));
}

void ZapiszDochodZagranica(FormularzDane& fd, int M, const TresciSumatora& pola) {
  if (!JestPozycja(fd, M)) return;
  ZapiszWejscia(fd, M, pola, 2);
  fd.PSub(M, 1, max(Liczba(), w(pola, 1) - w(pola, 2)));
}

}  // namespace qv
