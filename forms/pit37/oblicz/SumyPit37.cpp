/*
 * Keeps the page totals of PIT-37's detail sheets in step with the lines behind them, in both
 * directions. A sheet type is first resolved to its run of adjacent positions. Sub-field 1 of a
 * position is the total and the later ones are its lines, so a total is either summed from them or
 * written back into the first line.
 */
#include "forms/pit37/oblicz/SumyPit37.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/pit37/oblicz/ObliczPit37.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// Sum of sub-fields 2 to the last of a position.
Liczba SumaLinii(const FormularzDane& fd, int p) {
  Liczba suma;
  // For 126 and 127 this also takes in the two hidden contribution values declared after the
  // lines.
  for (int s = 2; s <= fd.PoleLiczbaSub(p); ++s) suma += fd.WSub(p, s);
  return suma;
}

}  // namespace

bool WspolnePit37(const FormularzDane& fd) { return fd.Zestawienie() && fd.Zestawienie()->nSklada() == 2; }

bool DodatkoweSumatoryPit37(const FormularzDane& fd) {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(fd.Zestawienie());
  return z && z->lDodatkoweSumatory;
}

std::optional<SumatorPit37> RozpoznajSumatorPit37(int typ, bool wspolne) {
  if (typ == 1) return SumatorPit37{typ, 126, wspolne ? 2 : 1, -1, true};
  int wiersz = -1, d = 0;
  if (typ >= 10 && typ <= 19) wiersz = typ - 10;
  if (typ >= 20 && typ <= 29) {
    wiersz = typ - 20;
    d = kPrzesuniecieMalzonka;
  }
  // Types 17 to 19 and 27 to 29 pass the range tests but have no row, and end here. Type 23 gives
  // row 3, so the spouse's sheet starts at 62 + 37 = 99.
  if (wiersz < 0 || wiersz >= static_cast<int>(kWierszeSumatorowPit37.size())) return std::nullopt;
  const WierszSumatoraPit37& w = kWierszeSumatorowPit37[static_cast<std::size_t>(wiersz)];
  return SumatorPit37{typ, w.pierwsza + d, w.kolumn, wiersz, false};
}

int LiniiSumatoraPit37(bool dodatkoweSumatory) { return dodatkoweSumatory ? kLiniiSumatora : 3; }

bool KolumnaEdytowalnaPit37(const SumatorPit37& s, int kolumna) {
  if (s.skladki || s.kolumn == 2) return true;
  if (s.kolumn == 3) return kolumna != 2;
  // Columns 3 and 4 are income and loss, which the calculation derives from columns 1 and 2.
  return kolumna != 3 && kolumna != 4;
}

void PodsumujSumatorPit37(FormularzDane& fd, int typ, bool flaga, std::optional<bool> tryb) {
  const auto s = RozpoznajSumatorPit37(typ, WspolnePit37(fd));
  if (!s) return;
  for (int j = 1; j <= s->kolumn; ++j) {
    const int p = s->pierwsza + j - 1;
    const Liczba suma = SumaLinii(fd, p);
    // Only the presence of tryb counts, not its value.
    if (tryb && flaga && suma != fd.WSub(p, 1)) {
      for (int sub = 3; sub <= fd.PoleLiczbaSub(p); ++sub) fd.PSub(p, sub, Liczba());
      if (fd.PoleLiczbaSub(p) >= 2) fd.PSub(p, 2, fd.WSub(p, 1));
    } else {
      fd.PSub(p, 1, suma);
    }
  }
  // Position 55 is a computed column, so this run triggers no cost notice and moves no typed
  // amount into the lines.
  if (flaga) ObliczFormularzDanePIT37(fd, 55, 1, true);
}

void PodsumujWypelnioneLiniePit37(FormularzDane& fd, int typ) {
  const auto s = RozpoznajSumatorPit37(typ, WspolnePit37(fd));
  if (!s) return;
  for (int j = 1; j <= s->kolumn; ++j) {
    const int p = s->pierwsza + j - 1;
    bool wypelnione = false;
    for (int sub = 2; sub <= fd.PoleLiczbaSub(p) && !wypelnione; ++sub) wypelnione = !Pusty(fd.Pole(p, sub));
    // A column whose lines are all empty keeps its total instead of dropping to zero.
    if (wypelnione) fd.PSub(p, 1, SumaLinii(fd, p));
  }
}

void WpisanaKwotaDoLiniiPit37(FormularzDane& fd, int nPoz, int nSub) {
  if (nSub != 1) return;
  for (int typ : kTypySumatorowDochodowPit37) {
    const auto s = RozpoznajSumatorPit37(typ, WspolnePit37(fd));
    const int kolumna = nPoz - s->pierwsza + 1;
    if (kolumna < 1 || kolumna > s->kolumn) continue;
    if (!KolumnaEdytowalnaPit37(*s, kolumna)) return;
    const int linii = fd.PoleLiczbaSub(nPoz);
    if (linii < 2 || SumaLinii(fd, nPoz) == fd.W(nPoz)) return;
    for (int sub = 3; sub <= linii; ++sub) fd.PSub(nPoz, sub, Liczba());
    fd.PSub(nPoz, 2, fd.W(nPoz));
    return;
  }
}

void ZmienionoDodatkoweSumatoryPit37(FormularzDane& fd, bool nowyStan) {
  // The lines follow on the form data the option changed for, not on the form shown: the set
  // tells every PIT-37, and a return left out would find stale lines the next time it opens.
  PodsumujSumatorPit37(fd, 1, nowyStan, true);
  for (int typ : kTypySumatorowDochodowPit37) PodsumujSumatorPit37(fd, typ, nowyStan, true);
}

}  // namespace qv
