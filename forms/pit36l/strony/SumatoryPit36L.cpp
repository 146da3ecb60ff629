/*
 * Builds, refreshes and closes the two summing sheets that open over a field of the main page:
 * five computed credit rows taken from 77.2-77.6, and one row of additions kept in 28.2. The
 * registry receives the three functions together, and TypSum, set when a sheet is made, tells the
 * later two which kind they hold. Credit rows are recomputed from the active form data and never
 * read back, while the additions' text is written to the data on closing. Each step fetches the
 * active data anew.
 */
#include "forms/pit36l/strony/SumatoryPit36L.h"

#include <algorithm>
#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit36l/oblicz/ObliczPit36L.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/pit36l/strony/StronyPit36L.h"
#include "forms/sections/zagranica/SumatoryZagraniczne.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr int kWierszyKredytu = 5;
constexpr double kLinia = 60;
// Row order is fixed by the data: caption i stands beside sub-position 77.(i + 2), counting i from
// 0, so moving a caption alone would mislabel an amount.
constexpr std::array<const char*, kWierszyKredytu> kWierszeKredytu{
    "Dochód osiągnięty za granicą", "Łączny dochód (kwota z poz. 30)", "Podatek zapłacony za granicą",
    "Obliczony limit odliczenia", "Przysługujące odliczenie (do wysokości limitu)"};

// A missing field reads as an empty text, which on closing the additions would be stored in 28.2.
std::string Widoczna(const Sumator& s, int n) {
  const CPole* p = s.Pole(n);
  return p ? p->trescwidoczna() : std::string();
}

// The credit rows as the computation leaves them in 77.2-77.6.
void PokazKredyt(Sumator& s, FormularzDane& fd) {
  OBLICZPOLASUMATORAPIT36LPODATEKZAGRANICAPROG(fd);
  for (int r = 1; r <= kWierszyKredytu; ++r)
    if (CPole* p = s.Pole(r)) p->tresc = fd.Pole(77, r + 1);
}

}  // namespace

// Returns null when there is no active data, the page or field is not found, or the kind is
// neither of the two handled here.
std::shared_ptr<Sumator> ZrobSumatorPit36L(int rodzaj, int strona, int pole) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  Formularz* glowna = OknoFormularza::Strona(strona);
  const CPole* wejscie = glowna ? glowna->Pole(pole) : nullptr;
  if (!fd || !wejscie || (rodzaj != kSumatorKredytuPit36L && rodzaj != kSumatorDoliczenPit36L)) return nullptr;
  const bool kredyt = rodzaj == kSumatorKredytuPit36L;
  const int wierszy = kredyt ? kWierszyKredytu : 1;
  // The credit sheet ends at the page's right edge, its first row at the field's height; the
  // additions' row lies 100 below the revenue's field.
  const double lewa = kredyt ? 480 : 235;
  // With five credit rows the sheet starts 5 + 60 * 4 = 245 below the field; row 1 is placed 245
  // above the sheet's bottom, so the two cancel out.
  const double dolna = kredyt ? wejscie->pos.y - 5 - kLinia * (wierszy - 1) : wejscie->pos.y - 105;
  auto s = std::make_shared<Sumator>(1, 2100, 2950, 800, 1123, lewa, dolna, wierszy, -30.0, 1450,
                                     kredyt ? 0 : wierszy * 80 + 40);
  Sumator* raw = s.get();
  s->TypSum = rodzaj;
  s->Tlo = [](Formularz& a) { RysujSumator(a); };
  s->wejsciowe = pole;
  UkladSumatora& u = UKLADSUMATORA();
  // The captions are kept outside the sheet, so they are cleared before this sheet's own are
  // entered.
  u.Wyczysc();
  u.sumatornazwy[0] = "Podatnik";
  u.sumatortypy[0] = TypPola::Kwota7;
  for (int i = 1; i <= wierszy; ++i) {
    u.sumatornazwywierszy[static_cast<std::size_t>(i - 1)] = kredyt ? kWierszeKredytu[static_cast<std::size_t>(i - 1)]
                                                                      : "Doliczenia do przychodu";
    const double y = kLinia * (wierszy - i) + 5;
    const std::string tresc = kredyt ? std::string() : std::string(Obetnij(fd->Pole(28, 2)));
    s->UstawPole(i, std::make_unique<CPole>(ParaFormy{970, y}, ParaFormy{460, 50}, ParaFormy{960, y},
                                            ParaFormy{480, 50}, tresc, TypPola::Kwota7, Liczba(-1), false, !kredyt, 0,
                                            kredyt && i == 4, 2));
  }
  // Runs after the loop, because it fills only rows that already have a field, and before the
  // cursor is placed, which depends on the text's length.
  if (kredyt) PokazKredyt(*s, *fd);
  s->nrglowny = strona;
  // The sheet owns this callback, so capturing the shared pointer would make it keep itself alive.
  s->Zmiana = [raw](int, int komorka, bool) { ZmianaSumator(*raw, komorka); };
  s->nr = -1;
  // The clicked field picks the starting row: two past the first field of 77 gives row 3, and
  // results outside 1-5 are clamped.
  s->aktPole = kredyt ? std::clamp(1 + pole - fd->Wpis(77)->nPole, 1, wierszy) : 1;
  if (const CPole* a = s->Pole(s->aktPole)) s->PoleKursor = static_cast<int>(LiczbaZnakow(a->tresc)) + 1;
  return s;
}

void ZmianaSumatoraPit36L(Sumator& s, int pole) {
  if (pole <= 0) return;
  s.przerysuj = false;
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  // The credit rows always show what is computed; a text typed into one (expert mode) goes.
  if (s.TypSum == kSumatorKredytuPit36L && fd) PokazKredyt(s, *fd);
  s.PrzerysujPola(true, pole);
}

int ZamknijSumatorPit36L(Sumator& s, int zz) {
  if (Formularz* glowna = OknoFormularza::Strona(s.nrglowny)) glowna->AktSum = false;
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) {
    if (s.TypSum == kSumatorKredytuPit36L)
      OBLICZPOLASUMATORAPIT36LPODATEKZAGRANICAPROG(*fd);
    else
      fd->TSub(28, 2, std::string(Obetnij(Widoczna(s, 1))));
    // The new value must be in the data before this call and the forced page change that follows.
    DoFormularza(*fd);
    ZmianaPit36L(s.nrglowny, s.TypSum == kSumatorKredytuPit36L ? 1 : 2, true);
  }
  return DokonczZamykanieSumatora(s, zz);
}

void ZarejestrujSumatoryPit36L() {
  RejestrSumatorow::Instancja().Zarejestruj(KluczSumatora::Typ(kTypPit36L),
                                            {ZrobSumatorPit36L, ZmianaSumatoraPit36L, ZamknijSumatorPit36L, {}});
  // The flat-rate taxes of part L: not collected by a payer (139) and on revenue abroad (140,
  // with the tax paid there and the difference after it).
  const StronaPol::AkcjaZmiany zamkniecie = [](int strona, int pole, bool wymus) { ZmianaPit36L(strona, pole, wymus); };
  ZarejestrujSumatoryZagraniczne(kTypPit36L,
                                 {{kSumatorPitX2, {140}, 1, zamkniecie}, {kSumatorPitX1, {139}, 1, zamkniecie}});
}

}  // namespace qv
