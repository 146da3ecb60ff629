/*
 * Builds, recalculates and closes the summing sheets, small tables in which the amounts of one
 * group of PIT-37 fields are entered by source. Opening a sheet recognises its type, works out a
 * layout and fills the cells from the form's data; each edit then refreshes the computed columns.
 * Closing takes the sheet back into the data, sums it and recomputes the whole form. The window
 * functions at the end look up the active form and pass it to the functions before them, and the
 * registration ties them to the form type. The column and row captions go through one shared
 * layout object, which is refilled for each sheet opened.
 */
#include "forms/pit37/strony/SumatoryPit37.h"

#include <algorithm>

#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronaPol.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit37/oblicz/ObliczPit37.h"
#include "forms/pit37/oblicz/PozycjePit37.h"
#include "forms/pit37/oblicz/SumyPit37.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr double kWysokoscLinii = 60;

std::vector<std::string> NazwyKolumn(const SumatorPit37& s) {
  // Contributions are tested first, because their sheet may also have two columns and would
  // otherwise be headed as revenue and cost.
  if (s.skladki) return s.kolumn == 2 ? std::vector<std::string>{"Podatnik", "Małzonek"} : std::vector<std::string>{"Podatnik"};
  switch (s.kolumn) {
    case 2: return {"Przychód", "Koszt"};
    case 3: return {"Przychód", "Dochód", "Podatek"};
    default: return {"Przychód", "Koszt", "Dochód", "Strata", "Podatek"};
  }
}

// A missing cell counts as a default Liczba, so callers need no null check.
Liczba Kwota(const CPole* pole) { return pole ? WartoscLiczbowa(pole->trescwidoczna()) : Liczba(); }

// Writes a result that must not go below zero: a negative one is stored as zero, with the decimals
// of the target field.
void NZero(CPole* pole, const Liczba& x) {
  if (pole) pole->tresc = STRTRIM(x.ujemna() ? Liczba() : x, std::nullopt, pole->ilMPprzecinku);
}

}  // namespace

std::optional<UkladSumatoraPit37> ZrobUkladSumatoraPit37(const FormularzDane& fd, int typ, int nrPola, double yPola) {
  const auto s = RozpoznajSumatorPit37(typ, WspolnePit37(fd));
  if (!s) return std::nullopt;
  const bool dodatkowe = DodatkoweSumatoryPit37(fd);
  UkladSumatoraPit37 u;
  u.sumator = *s;
  u.linii = LiniiSumatoraPit37(dodatkowe);
  u.lewa = s->skladki ? 1030 : 280;
  // Puts the first line level with the field the sheet was opened from. With two lines and yPola
  // 1430 the bottom is 1365, and the first line's cells lie 65 above it, at 1430 again.
  u.dolna = yPola - 5 - kWysokoscLinii * (u.linii - 1);
  // Keeps a tall sheet from running below 50; it then no longer lines up with its field.
  if (!s->skladki) u.dolna = std::max(u.dolna, 50.0);
  u.szerokosc = 400 + 250.0 * s->kolumn;
  u.wysokosc = (u.linii + 1) * kWysokoscLinii;
  const FormularzDanePole* glowne = fd.Wpis(s->pierwsza, 1);
  const int komorek = s->kolumn * u.linii;
  // Opens on the first line, in the column of the clicked field: if the group's first field is 38,
  // field 39 gives cell 2. The clamp keeps the result within the sheet when that entry is missing
  // or the field lies outside the group.
  u.aktywna = std::clamp(nrPola + 1 - (glowne ? glowne->nPole : 0), 1, komorek);
  u.nazwyKolumn = NazwyKolumn(*s);
  for (int i = 1; i <= u.linii; ++i) u.nazwyWierszy[static_cast<std::size_t>(i - 1)] = "Źródło " + STRTRIM(Liczba(i));
  if (s->skladki && !dodatkowe) {
    u.nazwyWierszy[0] = "Wprowadzone";
    u.nazwyWierszy[1] = "PIT-11";
  }
  return u;
}

std::unique_ptr<CPole> KomorkaSumatoraPit37(const UkladSumatoraPit37& u, int linia, int kolumna, std::string tresc) {
  // The first 400 hold the line names. On a contributions sheet, with its left edge at 1030,
  // column 1 starts at 1450 and column 2 at 1700, right over the form's own fields.
  const double x = 400 + 250.0 * (kolumna - 1);
  const double y = kWysokoscLinii * (u.linii - linia) + 5;
  return std::make_unique<CPole>(ParaFormy{x + 20, y}, ParaFormy{210, 50}, ParaFormy{x + 10, y}, ParaFormy{230, 50},
                                 std::move(tresc), TypPola::Kwota7, Liczba(-1), false,
                                 KolumnaEdytowalnaPit37(u.sumator, kolumna), 0, false, 2);
}

// Cells are numbered line by line from 1, and ZmianaSumatorPit37 relies on this order. Column j
// comes from item pierwsza + j - 1, and line i from entry i + 1, since entry 1 is the form's own
// field.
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
  // Recomputes every line, not just the edited one. Contributions and sheets of two columns have
  // nothing to derive.
  if (!s.skladki)
    for (int m = 1; m <= linii; ++m) {
      const int k = s.kolumn * (m - 1);
      if (s.kolumn == 3) {
        NZero(arkusz.Pole(k + 2), Kwota(arkusz.Pole(k + 1)));
      } else if (s.kolumn == 5) {
        // Revenue 1000 and cost 250 give income 750 and loss 0; swapped, they give 0 and 750. The
        // fifth column, the tax, is left as it is.
        const Liczba przychod = Kwota(arkusz.Pole(k + 1)), koszt = Kwota(arkusz.Pole(k + 2));
        NZero(arkusz.Pole(k + 3), przychod - koszt);
        NZero(arkusz.Pole(k + 4), koszt - przychod);
      }
    }
  arkusz.przerysuj = true;
}

int ZakonczSumatorPit37(FormularzDane& fd, int typ, int wejsciowe) {
  // The order matters: the sums need the sheet's amounts in the data, and the recalculation below
  // needs the new sums in the form.
  ZSumatora(fd, typ);
  PodsumujSumatorPit37(fd, typ);
  DoFormularza(fd);
  // The whole form recomputed as after a change of page 2's first field, and page 2 marked.
  if (ZmianaWFormularzu(fd, 2, 1, true))
    if (StronaPol* s = STRONY().F(2)) s->przerysuj = true;
  return wejsciowe;
}

// ===== The sheet's window object ===========================================================

std::shared_ptr<Sumator> ZrobSumatorPit37(int rodzaj, int strona, int pole) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  Formularz* glowna = OknoFormularza::Strona(strona);
  const CPole* wejscie = glowna ? glowna->Pole(pole) : nullptr;
  if (!fd || !wejscie) return nullptr;
  const std::optional<UkladSumatoraPit37> u = ZrobUkladSumatoraPit37(*fd, rodzaj, pole, wejscie->pos.y);
  if (!u) return nullptr;
  auto s = std::make_shared<Sumator>(u->sumator.kolumn, 2100, 2950, 800, 1123, u->lewa, u->dolna, u->linii, 60,
                                     u->szerokosc, u->wysokosc);
  // The callback holds a plain pointer, because a shared one stored inside the sheet would keep it
  // alive for ever.
  Sumator* raw = s.get();
  s->TypSum = rodzaj;
  s->Tlo = [](Formularz& a) { RysujSumator(a); };
  s->wejsciowe = pole;
  UkladSumatora& opis = UKLADSUMATORA();
  // The layout object is shared by all sheets, so captions of the one opened before must go first.
  opis.Wyczysc();
  for (std::size_t j = 0; j < u->nazwyKolumn.size() && j < opis.sumatornazwy.size(); ++j) {
    opis.sumatornazwy[j] = u->nazwyKolumn[j];
    opis.sumatortypy[j] = TypPola::Tekst;
  }
  for (std::size_t i = 0; i < u->nazwyWierszy.size() && i < opis.sumatornazwywierszy.size(); ++i)
    if (!u->nazwyWierszy[i].empty()) opis.sumatornazwywierszy[i] = u->nazwyWierszy[i];
  WypelnijSumatorPit37(*s, *u, *fd);
  s->nrglowny = strona;
  s->Zmiana = [raw](int, int komorka, bool) { ZmianaSumator(*raw, komorka); };
  s->nr = -1;
  s->aktPole = u->aktywna;
  // Puts the cursor behind the last character: a content of 6 characters gives 7. The cells must
  // be filled by then.
  if (const CPole* aktywne = s->Pole(s->aktPole)) s->PoleKursor = static_cast<int>(LiczbaZnakow(aktywne->tresc)) + 1;
  return s;
}

void ZmianaSumatoraPit37(Sumator& s, int pole) {
  const FormularzDane* fd = STAN().oAktywnyFormularzDane();
  // The type is recognised anew at each change, from the current data; with no active form or an
  // unknown type nothing is touched.
  const std::optional<SumatorPit37> opis = fd ? RozpoznajSumatorPit37(s.TypSum, WspolnePit37(*fd)) : std::nullopt;
  if (!opis) return;
  ZmianaSumatorPit37(s, *opis, s.ilM, pole);
  s.PrzerysujPola(true, pole);
}

// The mark on the main page and the data are each handled only if present, while the closing
// itself is finished in any case and gives the result.
int ZamknijSumatorPit37(Sumator& s, int zz) {
  if (Formularz* glowna = OknoFormularza::Strona(s.nrglowny)) glowna->AktSum = false;
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) ZakonczSumatorPit37(*fd, s.TypSum, s.wejsciowe);
  return DokonczZamykanieSumatora(s, zz);
}

void ZarejestrujSumatoryPit37() {
  RejestrSumatorow::Instancja().Zarejestruj(KluczSumatora::Typ(kTypPit37),
                                            {ZrobSumatorPit37, ZmianaSumatoraPit37, ZamknijSumatorPit37, {}});
}

}  // namespace qv
