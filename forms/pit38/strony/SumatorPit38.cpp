/*
 * Builds a small summing sheet over a page-1 field and writes its lines back to the form data on
 * closing. ZrobSumatorPit38 fills six fields from the data, ZmianaSumatoraPit38 redraws after an
 * edit, and ZamknijSumatorPit38 stores the lines and recalculates the form.
 * ZarejestrujSumatoryPit38 hands the three to the registry under PIT-38's type.
 */
#include "forms/pit38/strony/SumatorPit38.h"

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
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/pit38/strony/StronyPit38.h"
#include "forms/sections/zagranica/SumatoryZagraniczne.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr int kKolumn = 2, kLinii = 3;
constexpr double kKolumna = 500, kOpis = 950, kLinia = 60;
// The page-1 field of position 22; the costs (23) follow it.
constexpr int kPoleGlowne = 25;
// Entry 0 goes with sub-field 2 and entry 2 with sub-field 4, so reordering the texts would
// relabel stored amounts.
constexpr std::array<const char*, kLinii> kWiersze{"Z PIT-8C", "Za granicą (z PIT/ZG)", "Inne"};
// The PIT/ZG line is the calculation's.
constexpr int kLiniaPitZG = 2;

}  // namespace

std::shared_ptr<Sumator> ZrobSumatorPit38(int rodzaj, int strona, int pole) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  Formularz* glowna = OknoFormularza::Strona(strona);
  const CPole* wejscie = glowna ? glowna->Pole(pole) : nullptr;
  if (rodzaj != kSumatorInnychPrzychodowPit38 || !fd || !wejscie) return nullptr;

  const double x = 1930 - kKolumn * kKolumna - kOpis;
  const double y = wejscie->pos.y - 5 - kLinia * (kLinii - 1);
  // The band above the lines holds the column titles and, beside them, the three lines of notes.
  auto s = std::make_shared<Sumator>(kKolumn, 2100, 2950, 800, 1123, x, y, kLinii, 0.0, kOpis + kKolumn * kKolumna, 0);
  Sumator* raw = s.get();
  s->TypSum = rodzaj;
  s->Tlo = [](Formularz& a) { RysujSumator(a); };
  s->wejsciowe = pole;

  UkladSumatora& opis = UKLADSUMATORA();
  opis.Wyczysc();
  opis.sumatornazwy[0] = "Przychód";
  opis.sumatornazwy[1] = "Koszty";
  int n = 1;
  for (int i = 1; i <= kLinii; ++i) {
    opis.sumatornazwywierszy[static_cast<std::size_t>(i - 1)] = kWiersze[static_cast<std::size_t>(i - 1)];
    for (int j = 1; j <= kKolumn; ++j) {
      opis.sumatortypy[static_cast<std::size_t>(j - 1)] = TypPola::Kwota7;
      const double xk = kOpis + kKolumna * (j - 1);
      const double yk = kLinia * (kLinii - i) + 5;
      s->UstawPole(n++, std::make_unique<CPole>(ParaFormy{xk + 20, yk}, ParaFormy{460, 50}, ParaFormy{xk + 10, yk},
                                                ParaFormy{480, 50}, fd->Pole(21 + j, i + 1), TypPola::Kwota7,
                                                Liczba(-1), false, i != kLiniaPitZG, 0, false, 2));
    }
  }
  ZmianaSumatoraPit38(*s, rodzaj);
  s->nrglowny = strona;
  // The handler is stored in the sheet itself, so it captures a raw pointer; a shared_ptr would
  // make the sheet own itself and never be freed.
  s->Zmiana = [raw](int, int komorka, bool) { ZmianaSumator(*raw, komorka); };
  s->nr = -1;
  // Field 25 gives 1 and field 26 gives 2, the first line of the matching column; the cursor then
  // goes after its last character.
  s->aktPole = pole + 1 - kPoleGlowne;
  if (const CPole* aktywne = s->Pole(s->aktPole)) s->PoleKursor = static_cast<int>(LiczbaZnakow(aktywne->tresc)) + 1;
  return s;
}

void ZmianaSumatoraPit38(Sumator& s, int pole) {
  if (pole <= 0) return;
  s.przerysuj = false;
  if (CPole* p = s.Pole(pole)) p->poptresc = p->trescwidoczna();
  s.PrzerysujPola(true, pole);
}

// Without an active form nothing is stored, but the closing is still completed.
int ZamknijSumatorPit38(Sumator& s, int zz) {
  if (Formularz* glowna = OknoFormularza::Strona(s.nrglowny)) glowna->AktSum = false;
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) {
    // Reverses the numbering used in building: with two columns, k = 3 and j = 1 give field 5,
    // stored in sub-field 4 of position 22.
    for (int k = 1; k <= s.ilM; ++k)
      for (int j = 1; j <= kKolumn; ++j)
        if (const CPole* p = s.Pole((k - 1) * s.ilSum + j)) fd->TSub(21 + j, k + 1, p->trescwidoczna());
    // Comes after the loop so that the recalculation sees the new amounts.
    DoFormularza(*fd);
    ZmianaPit38(s.nrglowny, 1, true);
  }
  return DokonczZamykanieSumatora(s, zz);
}

void ZarejestrujSumatoryPit38() {
  RejestrSumatorow::Instancja().Zarejestruj(KluczSumatora::Typ(kTypPit38),
                                            {ZrobSumatorPit38, ZmianaSumatoraPit38, ZamknijSumatorPit38, {}});
  // The flat-rate taxes of section G: not collected by a payer (46) and on revenue abroad (47,
  // with the tax paid there and the difference after it).
  const StronaPol::AkcjaZmiany zamkniecie = [](int strona, int pole, bool wymus) { ZmianaPit38_2(strona, pole, wymus); };
  ZarejestrujSumatoryZagraniczne(kTypPit38, {{kSumatorPitX2, {47}, 1, zamkniecie}, {kSumatorPitX1, {46}, 1, zamkniecie}});
}

}  // namespace qv
