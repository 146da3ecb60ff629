/*
 * Turns a sheet type into a run of adjacent positions, lays their lines out as a grid of cells and
 * brings the edited cells back into the form data. Sub-field 1 of a position is its total and the
 * later sub-fields are the lines. RozpoznajSumatorPit37 supplies the positions for both the layout
 * and the summing. The summing functions then keep total and lines in step, whether the change
 * came from the sheet, from the page or from switching the extra sheets.
 */
#include "forms/pit37/SumatoryPit37.h"

#include <algorithm>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit37/ObliczPit37.h"
#include "forms/pit37/PozycjePit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr double kWysokoscLinii = 60;

bool Wspolne(const FormularzDane& fd) { return fd.Zestawienie() && fd.Zestawienie()->nSklada() == 2; }

// Form data outside a FormularzZestawienie count as having the extra sheets off.
bool DodatkoweSumatory(const FormularzDane& fd) {
  const auto* z = dynamic_cast<const FormularzZestawienie*>(fd.Zestawienie());
  return z && z->lDodatkoweSumatory;
}

std::vector<std::string> NazwyKolumn(const SumatorPit37& s) {
  if (s.skladki) return s.kolumn == 2 ? std::vector<std::string>{"Podatnik", "Małzonek"} : std::vector<std::string>{"Podatnik"};
  switch (s.kolumn) {
    case 2: return {"Przychód", "Koszt"};
    case 3: return {"Przychód", "Dochód", "Podatek"};
    default: return {"Przychód", "Koszt", "Dochód", "Strata", "Podatek"};
  }
}

Liczba Kwota(const CPole* pole) { return pole ? WartoscLiczbowa(pole->trescwidoczna()) : Liczba(); }

// Negative results are written as 0, which is how income and loss exclude each other in a line.
void NZero(CPole* pole, const Liczba& x) {
  if (pole) pole->tresc = STRTRIM(x.ujemna() ? Liczba() : x, std::nullopt, pole->ilMPprzecinku);
}

// Sum of sub-fields 2 to the last of a position.
Liczba SumaLinii(const FormularzDane& fd, int p) {
  Liczba suma;
  for (int s = 2; s <= fd.PoleLiczbaSub(p); ++s) suma += fd.WSub(p, s);
  return suma;
}

}  // namespace

std::optional<SumatorPit37> RozpoznajSumatorPit37(int typ, bool wspolne) {
  // The joint sheet's second column is position 127, the spouse's.
  if (typ == 1) return SumatorPit37{typ, 126, wspolne ? 2 : 1, -1, true};
  int wiersz = -1, d = 0;
  if (typ >= 10 && typ <= 19) wiersz = typ - 10;
  if (typ >= 20 && typ <= 29) {
    wiersz = typ - 20;
    d = kPrzesuniecieMalzonka;
  }
  // The ranges above admit ten types each; this check keeps the index within the table, so a type
  // past its last row has no sheet.
  if (wiersz < 0 || wiersz >= static_cast<int>(kWierszeSumatorowPit37.size())) return std::nullopt;
  const WierszSumatoraPit37& w = kWierszeSumatorowPit37[static_cast<std::size_t>(wiersz)];
  return SumatorPit37{typ, w.pierwsza + d, w.kolumn, wiersz, false};
}

int LiniiSumatoraPit37(bool dodatkoweSumatory) { return dodatkoweSumatory ? kLiniiSumatora : 3; }

std::optional<UkladSumatoraPit37> ZrobUkladSumatoraPit37(const FormularzDane& fd, int typ, int nrPola, double yPola) {
  const auto s = RozpoznajSumatorPit37(typ, Wspolne(fd));
  if (!s) return std::nullopt;
  const bool dodatkowe = DodatkoweSumatory(fd);
  UkladSumatoraPit37 u;
  u.sumator = *s;
  u.linii = LiniiSumatoraPit37(dodatkowe);
  u.lewa = s->skladki ? 1030 : 280;
  // The top line is level with the opening field and the sheet grows downward. With yPola 500, 3
  // lines give 500 - 5 - 120 = 375; 10 lines give -45, which an income sheet raises to 50.
  u.dolna = yPola - 5 - kWysokoscLinii * (u.linii - 1);
  if (!s->skladki) u.dolna = std::max(u.dolna, 50.0);
  u.szerokosc = 400 + 250.0 * s->kolumn;
  u.wysokosc = (u.linii + 1) * kWysokoscLinii;
  const FormularzDanePole* glowne = fd.Wpis(s->pierwsza, 1);
  const int komorek = s->kolumn * u.linii;
  // Opening from the field of the first position selects cell 1, from the next field cell 2. The
  // clamp keeps the result on the sheet when the field number lies elsewhere or the position has
  // no entry.
  u.aktywna = std::clamp(nrPola + 1 - (glowne ? glowne->nPole : 0), 1, komorek);
  u.nazwyKolumn = NazwyKolumn(*s);
  for (int i = 1; i <= u.linii; ++i) u.nazwyWierszy[static_cast<std::size_t>(i - 1)] = "Źródło " + STRTRIM(Liczba(i));
  if (s->skladki && !dodatkowe) {
    u.nazwyWierszy[0] = "Wprowadzone";
    u.nazwyWierszy[1] = "PIT-11";
  }
  return u;
}

bool KolumnaEdytowalnaPit37(const SumatorPit37& s, int kolumna) {
  if (s.skladki || s.kolumn == 2) return true;
  if (s.kolumn == 3) return kolumna != 2;
  return kolumna != 3 && kolumna != 4;
}

std::unique_ptr<CPole> KomorkaSumatoraPit37(const UkladSumatoraPit37& u, int linia, int kolumna, std::string tresc) {
  const double x = 400 + 250.0 * (kolumna - 1);
  const double y = kWysokoscLinii * (u.linii - linia) + 5;
  return std::make_unique<CPole>(ParaFormy{x + 20, y}, ParaFormy{210, 50}, ParaFormy{x + 10, y}, ParaFormy{230, 50},
                                 std::move(tresc), TypPola::Kwota7, Liczba(-1), false,
                                 KolumnaEdytowalnaPit37(u.sumator, kolumna), 0, false, 2);
}

void WypelnijSumatorPit37(StronaPol& arkusz, const UkladSumatoraPit37& u, const FormularzDane& fd) {
  int n = 1;
  for (int i = 1; i <= u.linii; ++i)
    for (int j = 1; j <= u.sumator.kolumn; ++j)
      arkusz.UstawPole(n++, KomorkaSumatoraPit37(u, i, j, fd.Pole(u.sumator.pierwsza + j - 1, i + 1)));
}

void ZmianaSumatorPit37(StronaPol& arkusz, const SumatorPit37& s, int linii, int komorka) {
  if (komorka <= 0) return;
  arkusz.przerysuj = false;
  if (CPole* zmieniona = arkusz.Pole(komorka)) zmieniona->poptresc = zmieniona->trescwidoczna();
  if (!s.skladki)
    for (int m = 1; m <= linii; ++m) {
      const int k = s.kolumn * (m - 1);
      if (s.kolumn == 3) {
        NZero(arkusz.Pole(k + 2), Kwota(arkusz.Pole(k + 1)));
      } else if (s.kolumn == 5) {
        const Liczba przychod = Kwota(arkusz.Pole(k + 1)), koszt = Kwota(arkusz.Pole(k + 2));
        // Revenue 100 and costs 130 give income 0 and loss 30.
        NZero(arkusz.Pole(k + 3), przychod - koszt);
        NZero(arkusz.Pole(k + 4), koszt - przychod);
      }
    }
  arkusz.przerysuj = true;
}

int ZakonczSumatorPit37(FormularzDane& fd, int typ, int wejsciowe) {
  // The lines have to be stored before they are summed, and the totals set before the pages are
  // filled. The summing runs without `flaga`, so it does not recompute the form; the change
  // handling below does.
  ZSumatora(fd, typ);
  PodsumujSumatorPit37(fd, typ);
  DoFormularza(fd);
  // The whole form recomputed as after a change of page 2's first field, and page 2 marked.
  if (ZmianaWFormularzu(fd, 2, 1, true))
    if (StronaPol* s = STRONY().F(2)) s->przerysuj = true;
  return wejsciowe;
}

void PodsumujSumatorPit37(FormularzDane& fd, int typ, bool flaga, std::optional<bool> tryb) {
  const auto s = RozpoznajSumatorPit37(typ, Wspolne(fd));
  if (!s) return;
  for (int j = 1; j <= s->kolumn; ++j) {
    const int p = s->pierwsza + j - 1;
    const Liczba suma = SumaLinii(fd, p);
    if (tryb && flaga && suma != fd.WSub(p, 1)) {
      for (int sub = 3; sub <= fd.PoleLiczbaSub(p); ++sub) fd.PSub(p, sub, Liczba());
      if (fd.PoleLiczbaSub(p) >= 2) fd.PSub(p, 2, fd.WSub(p, 1));
    } else {
      fd.PSub(p, 1, suma);
    }
  }
  // Runs once after all columns are settled, even if none of them differed.
  if (flaga) ObliczFormularzDanePIT37(fd, 55, 1, true);
}

void PodsumujWypelnioneLiniePit37(FormularzDane& fd, int typ) {
  const auto s = RozpoznajSumatorPit37(typ, Wspolne(fd));
  if (!s) return;
  for (int j = 1; j <= s->kolumn; ++j) {
    const int p = s->pierwsza + j - 1;
    bool wypelnione = false;
    // One filled line is enough to let the lines replace the total.
    for (int sub = 2; sub <= fd.PoleLiczbaSub(p) && !wypelnione; ++sub) wypelnione = !Pusty(fd.Pole(p, sub));
    if (wypelnione) fd.PSub(p, 1, SumaLinii(fd, p));
  }
}

void WpisanaKwotaDoLiniiPit37(FormularzDane& fd, int nPoz, int nSub) {
  if (nSub != 1) return;
  for (int typ : {10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26}) {
    // The result is used unchecked, so the list may hold only types that have a sheet.
    const auto s = RozpoznajSumatorPit37(typ, Wspolne(fd));
    const int kolumna = nPoz - s->pierwsza + 1;
    if (kolumna < 1 || kolumna > s->kolumn) continue;
    // A computed column is left alone, since its lines follow from revenue and costs.
    if (!KolumnaEdytowalnaPit37(*s, kolumna)) return;
    const int linii = fd.PoleLiczbaSub(nPoz);
    if (linii < 2 || SumaLinii(fd, nPoz) == fd.W(nPoz)) return;
    for (int sub = 3; sub <= linii; ++sub) fd.PSub(nPoz, sub, Liczba());
    fd.PSub(nPoz, 2, fd.W(nPoz));
    return;
  }
}

}  // namespace qv
