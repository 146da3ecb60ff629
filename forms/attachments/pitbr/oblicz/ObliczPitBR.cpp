#include "forms/attachments/pitbr/oblicz/ObliczPitBR.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/sections/dane/DaneOsoboweZeznania.h"
#include "forms/set/FormularzZestawienie.h"
#include "forms/set/OfertyModulow.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr UkladIdentyfikacjiKrotkiej kIdentyfikacja{1, 4, 6, 7, 8};
// On copies 2 and later only the NIP goes both ways; the year comes from the set.
constexpr UkladIdentyfikacjiKrotkiej kIdentyfikacjaDalszych{1, 0, 0, 0, 0};

// What the calculation writes (the copy number and the sums): no input outside expert mode.
constexpr std::array<int, 8> kObliczane{5, 31, 32, 37, 38, 39, 64, 65};
// The C.1 and D.1.1 deductions under the common cap, in the order they are cut.
constexpr std::array<int, 8> kOdliczeniaC{68, 69, 70, 71, 75, 76, 77, 78};

bool Tak(const FormularzDane& fd, int p, int sub = 1) { return fd.WSub(p, sub) == Liczba(1); }

void Oproznij(FormularzDane& fd, int od, int doPoz) {
  for (int p = od; p <= doPoz; ++p)
    for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s) fd.TSub(p, s, "");
}

// What the copy's fields may hold, as copy 1 decides it.
struct Warunki {
  bool status;       // position 9 = 1: the status of a research centre (10, 11, 12, 68 to 78)
  bool badania;      // position 9 = 2: the kinds of research of 81
  bool spolka;       // a partnership named in 72: its size in 74
  bool jednostki;    // a box of 81 ticked: part F
};

Warunki WarunkiKopii1(const FormularzDane& k1) {
  return {Tak(k1, 9), k1.W(9) == Liczba(2), !Pusty(k1.Pole(72)), Tak(k1, 81, 1) || Tak(k1, 81, 2)};
}

// Whether position p of copy 1 takes input (and so keeps what it holds).
bool Dozwolona(int p, const Warunki& w, bool ekspert) {
  for (int o : kObliczane)
    if (p == o) return ekspert;
  if (p == 10 || p == 11 || p == 12 || (p >= 68 && p <= 73) || (p >= 75 && p <= 78)) return w.status;
  if (p == 74) return w.status && w.spolka;
  if (p == 81) return w.badania;
  return true;
}

void PrzelaczEdycje(FormularzDane& fd, const FormularzDane& k1, bool kopia1, bool ekspert) {
  const Warunki w = WarunkiKopii1(k1);
  for (int p = 5; p <= 81; ++p) {
    const bool wolno = (kopia1 || p == 5) && Dozwolona(p, w, ekspert);
    for (int s = 1; s <= fd.PoleLiczbaSub(p); ++s) fd.UstawEdycje(p, s, wolno);
  }
  for (int p = 82; p <= 91; ++p)
    for (int s = 1; s <= kJednostekPitBR; ++s) fd.UstawEdycje(p, s, w.jednostki);
}

// The filer's copies 1 to the set's count of the return, in copy order; a number the set does
// not hold is passed over.
template <class F>
void DlaKopii(FormularzZestawienie& z, const FormularzDane& fd, F&& f) {
  const int kto = fd.KtoSklada();
  const std::string kod = fd.cZalacznikDo.value_or("");
  const int n = kod == "PIT36" ? z.nPit36PitBR[kto] : kod == "PIT36L" ? z.nPit36LPitBR[kto] : 0;
  if (n <= 0) return;
  std::vector<FormularzDane*> kopie;
  for (FormularzDane* k : z.WybierzWszystkie(kto, std::string(kKodPitBR), std::nullopt, kod))
    if (const int nr = k->nZalacznikNr.value_or(0); nr >= 1 && nr <= n) kopie.push_back(k);
  std::stable_sort(kopie.begin(), kopie.end(),
                   [](const FormularzDane* a, const FormularzDane* b) { return *a->nZalacznikNr < *b->nZalacznikNr; });
  for (FormularzDane* k : kopie) f(*k->nZalacznikNr, *k);
}

// The relief may not exceed the filer's PIT/B income for the return; none without PIT/B.
Liczba LimitDochodemPitB(FormularzZestawienie& z, int kto, const std::string& kod) {
  const int pitB = kod == "PIT36" ? z.nPit36PitB[kto] : kod == "PIT36L" ? z.nPit36LPitB[kto] : 0;
  if (pitB <= 0) return Liczba();
  return OFERTA<OfertaPitB>("PITB").Sumy(z, kto, kod)[2];
}

}  // namespace

void ObliczFormularzDanePitBR(FormularzDane& oFD, int nPoz, int /*nSub*/, bool lLicz) {
  auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie());
  if (!z) RAISEERROR("PIT/BR poza zestawieniem formularzy");
  const int kto = oFD.KtoSklada();
  const int nr = oFD.nZalacznikNr.value_or(1);
  const std::string kod = oFD.cZalacznikDo.value_or("");
  if (lLicz) oFD.T(5, NaSzerokosc(nr, 2));

  const bool ekspert = z->lTrybEksperta();
  // Which fields take input follows what this run leaves in copy 1.
  const auto edycja = [&] {
    const FormularzDane* k1 = z->ZnajdzFormularz(kto, std::string(kKodPitBR), 1, kod);
    if (k1 && oFD.NaEkranie()) PrzelaczEdycje(oFD, *k1, nr == 1, ekspert);
    oFD.UwzglednijNumerReferencyjny();
  };

  if (nr != 1) {
    WymienIdentyfikacjeKrotka(oFD, *z, kto, kIdentyfikacjaDalszych, nPoz == 1);
    oFD.T(4, z->cRok);
    // A further copy lists scientific units only.
    Oproznij(oFD, 6, 81);
    edycja();
    return;
  }
  const bool doZestawienia = nPoz == 1 || nPoz == 4 || nPoz == 6 || nPoz == 7 || nPoz == 8;
  WymienIdentyfikacjeKrotka(oFD, *z, kto, kIdentyfikacja, doZestawienia);
  if (!lLicz) {
    edycja();
    return;
  }

  // The choices: an unanswered 9 is "no"; what the status alone allows goes without it.
  if (!Tak(oFD, 9)) oFD.T(9, "2");
  if (!Tak(oFD, 9)) {
    oFD.T(10, "");
    oFD.T(11, "");
    oFD.T(12, "0");
  }

  Liczba bez, ze;
  for (int p = 13; p <= 29; p += 2) bez += oFD.W(p);
  for (int p = 14; p <= 30; p += 2) ze += oFD.W(p);
  oFD.P(31, bez);
  oFD.P(32, ze);
  oFD.P(37, oFD.W(33) + oFD.W(34) + oFD.W(35) + oFD.W(36));
  oFD.P(38, oFD.W(31));
  oFD.P(39, oFD.W(32) + oFD.W(37));
  Liczba razem = oFD.W(38) + oFD.W(39);
  for (int p = 41; p <= 63; p += 2) razem += oFD.W(p);
  oFD.P(64, razem);
  oFD.P(65, oFD.W(64));
  if (!ekspert) oFD.Ogr(65, LimitDochodemPitB(*z, kto, kod));

  if (Pusty(oFD.Pole(72)))
    oFD.T(74, "0");
  else if (!Tak(oFD, 74))
    oFD.T(74, "2");
  for (int p : {79, 80})
    if (!Tak(oFD, p)) oFD.T(p, "2");
  if (oFD.W(9) != Liczba(2)) {
    oFD.PSub(81, 1, Liczba());
    oFD.PSub(81, 2, Liczba());
  }

  // Over the filer's copies: what copy 1 does not allow goes, and the deductions of C.1 and
  // D.1.1 together stay within the additional deductions; each is capped, never rewritten.
  const Warunki w = WarunkiKopii1(oFD);
  Liczba limit = oFD.W(37);
  for (int p = 53; p <= 63; p += 2) limit += oFD.W(p);
  DlaKopii(*z, oFD, [&](int k, FormularzDane& kopia) {
    if (!w.status) Oproznij(kopia, 68, 78);
    if (!w.jednostki) Oproznij(kopia, 82, 91);
    for (int p : kOdliczeniaC) {
      kopia.Ogr(p, limit);
      limit -= kopia.W(p);
    }
    if (k > 1) Oproznij(kopia, 9, 81);
  });
  edycja();
}

Liczba ODLICZENIAPITBR(FormularzZestawienie& z, int osoba, std::string_view kod) {
  if (osoba != 1 && osoba != 2) return Liczba();
  const FormularzDane* k1 = z.ZnajdzFormularz(osoba, std::string(kKodPitBR), 1, std::string(kod));
  return k1 ? k1->W(65) : Liczba();
}

OfertaPitBR OfertaModuluPitBR() { return OfertaPitBR{&ODLICZENIAPITBR}; }

}  // namespace qv
