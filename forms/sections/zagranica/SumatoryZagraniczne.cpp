// The foreign-income summing sheets on screen: who uses them, where they open, their fields,
// their recompute, change and closing.
#include "forms/sections/zagranica/SumatoryZagraniczne.h"

#include <map>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/WymianaStron.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Hak.h"
#include "platform/core/StanPubliczny.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

// ---- who uses which sheet ------------------------------------------------------------------

struct RejestrSumatorowZagranicznych {
  std::map<int, std::vector<SumatorZagranicznyZeznania>> zeznania;  // by form type
  // Set once the four kinds are known to the driver, so that further form types add their sheets
  // without registering the handlers again.
  bool wSterowniku = false;
};

// A single registry lives in the public state, so every form type's registration and each lookup
// meet in the same map.
RejestrSumatorowZagranicznych& REJESTR() { return StanPubliczny::Instancja().Czesc<RejestrSumatorowZagranicznych>(); }

// ---- the sheets' shapes --------------------------------------------------------------------

struct PoleArkusza {
  // Columns count from 1 as in the drawing; y is the field's lower edge in the sheet's units.
  int kolumna;  // 1 ..
  double y;
  bool edytowalne;
};

struct Arkusz {
  double etykieta;  // the label column's width
  double kolumna;   // each amount column's width
  int kolumn;
  double wysokosc;
  // The order is a contract: the element at index k - 1 is sheet field k, which the recompute
  // addresses by number and which is read from sub-field k + 1 of the main position. Inserting a
  // field shifts all of these.
  std::vector<PoleArkusza> pola;
  double szerokosc() const { return etykieta + kolumna * kolumn; }
};

// The fields that are not editable, 4 and 7 of PitX2 and 3 of PitX2_98, are the limits the
// recompute fills in. The sheets are static, so the returned reference stays valid.
const Arkusz& ArkuszRodzaju(int rodzaj) {
  static const Arkusz pitX2{1100, 260, 3, 570, {{1, 405, true}, {1, 325, true}, {1, 245, true}, {2, 245, false},
                                               {3, 245, true}, {1, 165, true}, {2, 165, false}, {3, 165, true},
                                               {1, 85, true}, {3, 85, true}, {1, 5, true}, {3, 5, true}}};
  static const Arkusz pitX2_98{1100, 260, 3, 330, {{1, 165, true}, {1, 85, true}, {2, 85, false}, {3, 85, true},
                                                  {1, 5, true}, {3, 5, true}}};
  static const Arkusz pitX1{1100, 260, 1, 250, {{1, 85, true}, {1, 5, true}}};
  static const Arkusz dochod{580, 580, 1, 160, {{1, 85, true}, {1, 5, true}}};
  switch (rodzaj) {
    case kSumatorPitX2: return pitX2;
    case kSumatorPitX2_98: return pitX2_98;
    case kSumatorPitX1: return pitX1;
    default: return dochod;
  }
}

// The field that shows sub-field 1 of position P on the open pages, or nullptr.
const CPole* PoleGlowne(const FormularzDane& fd, int P) {
  const FormularzDanePole* w = fd.Wpis(P, 1);
  const Formularz* f = w ? OknoFormularza::Strona(w->nStrona) : nullptr;
  return f ? f->Pole(w->nPole) : nullptr;
}
// Gives 0 where the position has no entry. Only the field number is returned, not the page it
// belongs to.
int NumerPola(const FormularzDane& fd, int P) {
  const FormularzDanePole* w = fd.Wpis(P, 1);
  return w ? w->nPole : 0;
}

// Of a return's columns, the one whose tax, credit or the field after them is field M (the
// last column for any other field).
int KolumnaPitX2(const FormularzDane& fd, const SumatorZagranicznyZeznania& z, int M) {
  // With a tax field 20 and a step of 2, fields 20, 22 and 24 belong to that column; the first
  // column that matches wins. The list must not be empty because of back() below, which the
  // placement checks before calling.
  for (int P : z.glowne) {
    const int t = NumerPola(fd, P);
    if (M == t || M == t + z.krok || M == t + 2 * z.krok) return P;
  }
  return z.glowne.back();
}

// Element 0 is field 1. A missing field gives an empty text instead of being skipped, so the later
// ones keep their places.
TresciSumatora Tresci(const Sumator& s) {
  TresciSumatora t;
  for (int k = 1; k <= s.ilPole(); ++k) {
    const CPole* p = s.Pole(k);
    t.push_back(p ? p->trescwidoczna() : std::string());
  }
  return t;
}

// The store of the open sheet into the open form data.
void Zapisz(const Sumator& s, FormularzDane& fd, const UlozenieSumatora& u) {
  const TresciSumatora t = Tresci(s);
  switch (s.TypSum) {
    case kSumatorPitX2: ZapiszPitX2(fd, u.glowna, u.krok, t); break;
    case kSumatorPitX2_98: ZapiszPitX2_98(fd, u.glowna, u.krok, t); break;
    case kSumatorPitX1: ZapiszPitX1(fd, u.glowna, t); break;
    default: ZapiszDochodZagranica(fd, u.glowna, t); break;
  }
}

// Keeps each revenue r equal to its limited part L plus its unlimited part U; n is the field just
// edited. With revenue 1000, typing 300 in field 3 makes field 9 700, and typing 400 in field 9
// makes field 3 600. Editing the revenue keeps the limited part as far as it fits and lets the
// unlimited part take the rest.
void PrzeliczPitX2(Sumator& s, int n) {
  for (int i = 0; i <= 1; ++i) {
    const int r = i + 1, L = 3 + 3 * i, U = 9 + 2 * i;
    // Both parts are bounded by the revenue before the subtraction, so the other part can't turn
    // negative: 1200 typed against 1000 counts as 1000 and leaves 0.
    s.ogr(L, s.w(r));
    s.ogr(U, s.w(r));
    if (n == r || n == L) s.p(U, s.w(r) - s.w(L));
    if (n == U) s.p(L, s.w(r) - s.w(U));
    // Computed after the split, because editing the unlimited part changes the limited amount this
    // limit rests on. The bounds on the tax fields follow for the same reason.
    s.p(4 + 3 * i, Podatek19PitX2(s.w(L)));
    s.ogr(5 + 3 * i, s.w(L));
    s.ogr(10 + 2 * i, s.w(U));
  }
}

void PrzeliczPitX2_98(Sumator& s, int n) {
  s.ogr(2, s.w(1));
  s.ogr(5, s.w(1));
  if (n == 1 || n == 2) s.p(5, s.w(1) - s.w(2));
  if (n == 5) s.p(2, s.w(1) - s.w(5));
  s.p(3, Podatek19PitX2(s.w(2)));
  const SumatorZagranicznyZeznania* z = ZnajdzSumatorZagraniczny(kSumatorPitX2_98, STAN().TypFormularza().value_or(0));
  // A tax the return supplies replaces the field's content at each recompute, and it has to come
  // before the bound below, which then applies to it as well.
  if (z && z->podatekZagranica) s.p(4, z->podatekZagranica());
  s.ogr(4, s.w(2));
  s.ogr(6, s.w(5));
}

}  // namespace

// ===== Registration ============================================================================

void ZarejestrujSumatoryZagraniczne(int typFormularza, std::vector<SumatorZagranicznyZeznania> sumatory) {
  RejestrSumatorowZagranicznych& r = REJESTR();
  // Registering a type again replaces its whole list, so a pointer ZnajdzSumatorZagraniczny gave
  // for that type must not be kept across it.
  r.zeznania[typFormularza] = std::move(sumatory);
  if (r.wSterowniku) return;
  for (int rodzaj : {kSumatorPitX2, kSumatorPitX2_98, kSumatorPitX1, kSumatorDochodZagranica})
    RejestrSumatorow::Instancja().Zarejestruj(KluczSumatora::Rodzaj(rodzaj),
                                              {ZrobSumatorZagraniczny, ZmianaSumatoraZagranicznego,
                                               ZakonczSumatorZagraniczny, RysujSumatorZagraniczny});
  r.wSterowniku = true;
}

const SumatorZagranicznyZeznania* ZnajdzSumatorZagraniczny(int rodzaj, int typFormularza) {
  for (const auto& [typ, sumatory] : REJESTR().zeznania) {
    // The income and cost sheet is found whichever form type registered it: the entry of the
    // lowest type that has one serves all forms. The other kinds have to belong to the given type.
    if (typ != typFormularza && rodzaj != kSumatorDochodZagranica) continue;
    for (const SumatorZagranicznyZeznania& z : sumatory)
      if (z.rodzaj == rodzaj) return &z;
  }
  return nullptr;
}

// ===== Placement ===============================================================================

std::optional<UlozenieSumatora> UlozenieSumatoraZagranicznego(int rodzaj, int strona, int pole) {
  // Worked out afresh at opening, at each change and at closing from the same page and field, so
  // the result has to stay the same while the sheet is open, or the sheet would be stored under
  // another position.
  const FormularzDane* fd = STAN().oAktywnyFormularzDane();
  const SumatorZagranicznyZeznania* z = ZnajdzSumatorZagraniczny(rodzaj, STAN().TypFormularza().value_or(0));
  if (!fd || !z) return std::nullopt;
  UlozenieSumatora u;
  if (rodzaj == kSumatorDochodZagranica) {
    u.glowna = fd->ZnajdzNrPola(strona, pole);
    const Formularz* f = OknoFormularza::Strona(strona);
    const CPole* p = f ? f->Pole(pole) : nullptr;
    if (u.glowna == 0 || !p) return std::nullopt;
    // The sheet's first field stands at 85, so taking off 85 brings it level with the page's
    // field: a field at 600 puts the sheet at 515.
    u.y = p->pos.y - 5 - 80;
    return u;
  }
  // The kinds below take the first or last main position, which an empty list doesn't have.
  if (z->glowne.empty()) return std::nullopt;
  u.krok = z->krok;
  if (rodzaj == kSumatorPitX2) {
    u.glowna = KolumnaPitX2(*fd, *z, pole);
    const int t = NumerPola(*fd, u.glowna);
    // Opened from the tax: the cursor in the revenue of pkt 1-3; from the credit: in the tax
    // paid abroad on its limited part; from further on: in the unlimited part.
    const int kod = pole <= t ? 1 : (pole <= t + u.krok ? 2 : 3);
    // The cursor starts in field 1, 5 or 10. For a column whose tax field is at 600, the sheet's
    // bottom is at 280, 360 or 440 in turn; if the page isn't open, the height keeps its initial
    // value.
    u.pierwszePole = kod == 1 ? 1 : (kod == 2 ? 5 : 10);
    if (const CPole* p = PoleGlowne(*fd, u.glowna)) u.y = p->pos.y - 80 - (4 - kod) * 80;
  } else if (rodzaj == kSumatorPitX1) {
    // Each column's field opens the sheet of its own position.
    u.glowna = z->glowne.front();
    for (int P : z->glowne)
      if (NumerPola(*fd, P) == pole) u.glowna = P;
    if (const CPole* p = PoleGlowne(*fd, u.glowna)) u.y = p->pos.y - 80;
  } else {
    u.glowna = z->glowne.front();
    // Here the height is fixed and the page field only chooses the cursor: from field 30 it starts
    // in field 4, from field 33 in field 6.
    u.pierwszePole = pole <= 32 ? 4 : 6;
    u.y = 495;
  }
  return u;
}

// ===== The sheet's window object ===============================================================

std::shared_ptr<Sumator> ZrobSumatorZagraniczny(int rodzaj, int strona, int pole) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  const std::optional<UlozenieSumatora> u = UlozenieSumatoraZagranicznego(rodzaj, strona, pole);
  if (!fd || !u) return nullptr;
  // Checked before anything is built, because opening already stores into the form data; a
  // mismatch is traced and thrown instead of written over a position of another shape.
  if ((rodzaj == kSumatorPitX2 || rodzaj == kSumatorPitX2_98) && !CelSumatoraZgodny(*fd, rodzaj, u->glowna, u->krok)) {
    const std::string opis = "Sumator " + std::to_string(rodzaj) + ": dane formularza " + fd->cFormularz +
                             " nie mają pozycji " + std::to_string(u->glowna) + " w postaci, w jakiej ją zapisuje";
    DIAGNOSTYKA().trace("Błąd wewnętrzny", opis);
    throw BladWewnetrzny(opis);
  }
  const Arkusz& a = ArkuszRodzaju(rodzaj);
  const int pol = static_cast<int>(a.pola.size());
  // The left edge is 1930 less the width, so all kinds end at the same right edge: PitX2 starts at
  // 50, PitX1 at 570, the income and cost sheet at 770.
  auto s = std::make_shared<Sumator>(pol, 2100, 2950, 800, 1123, 1930 - a.szerokosc(), u->y, 1, 0, a.szerokosc(),
                                     a.wysokosc);
  // The change handler below captures this plain pointer. Capturing the shared one would make the
  // sheet own itself and never be released.
  Sumator* raw = s.get();
  s->TypSum = rodzaj;
  s->Tlo = [](Formularz& f) { RysujSumator(f); };
  // Together with nrglowny this is what later placements start from; neither may change while the
  // sheet is open.
  s->wejsciowe = pole;
  const SumatorZagranicznyZeznania* z = ZnajdzSumatorZagraniczny(rodzaj, STAN().TypFormularza().value_or(0));
  for (int k = 1; k <= pol; ++k) {
    const PoleArkusza& p = a.pola[static_cast<std::size_t>(k - 1)];
    const double x0 = a.etykieta + a.kolumna * (p.kolumna - 1);
    // The tax paid abroad that the return supplies is not typed.
    const bool edytowalne = p.edytowalne && !(rodzaj == kSumatorPitX2_98 && k == 4 && z->podatekZagranica);
    // Sub-field 1 is the main field on the page, so sheet field 5 is taken from sub-field 6. In
    // column 3, which begins at 1620, the content starts at 1640 and is 220 wide.
    s->UstawPole(k, std::make_unique<CPole>(ParaFormy{x0 + 20, p.y}, ParaFormy{a.kolumna - 40, 50},
                                            ParaFormy{x0 + 10, p.y}, ParaFormy{a.kolumna - 20, 50},
                                            fd->Pole(u->glowna, k + 1), TypPola::Kwota7, Liczba(-1), false, edytowalne,
                                            0, false));
  }
  // The main positions follow the stored inputs each time the sheet opens.
  PrzeliczSumatorZagraniczny(*s, 1);
  Zapisz(*s, *fd, *u);
  s->nrglowny = strona;
  s->Zmiana = [raw](int, int n, bool) { ZmianaSumator(*raw, n); };
  s->nr = -1;
  s->aktPole = u->pierwszePole;
  // The cursor goes behind the last character: a content of 5 characters gives 6.
  if (const CPole* p = s->Pole(s->aktPole)) s->PoleKursor = static_cast<int>(LiczbaZnakow(p->tresc)) + 1;
  return s;
}

// The other two kinds have no fields that depend on one another, so nothing is recomputed for
// them.
void PrzeliczSumatorZagraniczny(Sumator& s, int pole) {
  if (s.TypSum == kSumatorPitX2) PrzeliczPitX2(s, pole);
  if (s.TypSum == kSumatorPitX2_98) PrzeliczPitX2_98(s, pole);
}

void ZmianaSumatoraZagranicznego(Sumator& s, int pole) {
  const std::optional<UlozenieSumatora> u = UlozenieSumatoraZagranicznego(s.TypSum, s.nrglowny, s.wejsciowe);
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!u || !fd || pole <= 0) return;
  s.przerysuj = false;
  CPole* p = s.Pole(pole);
  // Ends here when the visible content equals the last one handled, so a call without a real edit
  // neither recomputes nor stores.
  if (!p || p->trescwidoczna() == p->poptresc) return;
  p->poptresc = p->trescwidoczna();
  // Recompute, store, redraw, in this order: the form data then receive the dependent fields along
  // with the typed one, and the screen shows what was stored.
  PrzeliczSumatorZagraniczny(s, pole);
  Zapisz(s, *fd, *u);
  s.PrzerysujPola(true, pole, true);
}

int ZakonczSumatorZagraniczny(Sumator& s, int zz) {
  const std::optional<UlozenieSumatora> u = UlozenieSumatoraZagranicznego(s.TypSum, s.nrglowny, s.wejsciowe);
  // Done before the checks below, so the page stops treating the sheet as active even if the
  // placement can no longer be found.
  if (Formularz* glowna = OknoFormularza::Strona(s.nrglowny)) glowna->AktSum = false;
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (u && fd) {
    // Not null here, since a placement is given only where this same lookup succeeds.
    const SumatorZagranicznyZeznania* z = ZnajdzSumatorZagraniczny(s.TypSum, STAN().TypFormularza().value_or(0));
    if (!z->zamkniecie)
      throw BladWewnetrzny("Sumator " + std::to_string(s.TypSum) + ": formularz " + fd->cFormularz +
                           " nie podał, co zrobić po zamknięciu");
    // The sheet is stored and the form data passed on before the return's own closing step, which
    // would otherwise recompute from the amounts as they were before.
    Zapisz(s, *fd, *u);
    DoFormularza(*fd);
    // The return recomputed as after an edit of its main page's field, whatever was typed.
    z->zamkniecie(s.nrglowny, s.TypSum == kSumatorPitX2_98 ? 29 : 1, true);
  }
  // Reached also when there was no placement or no form data, so the driver finishes closing in
  // that case too; only an exception above skips it.
  return DokonczZamykanieSumatora(s, zz);
}

}  // namespace qv
