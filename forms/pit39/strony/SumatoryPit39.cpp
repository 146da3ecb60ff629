/*
 * Builds, runs and closes the small sheet that splits revenue and costs into a domestic and a
 * foreign line. Opening fills four cells from sub-fields of the form data; changes stay in the
 * cells; closing writes them back, refreshes the pages and forces page 1's change cycle. The sheet
 * driver reaches these functions through the registry, and opening also fills the shared layout of
 * UKLADSUMATORA, which is cleared for each new sheet.
 */
#include "forms/pit39/strony/SumatoryPit39.h"

#include <algorithm>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/pit39/strony/StronyPit39.h"
#include "forms/sections/zagranica/SumatoryZagraniczne.h"
#include "platform/core/Liczba.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

constexpr int kKolumn = 2, kLinii = 2;
constexpr double kLinia = 60, kKolumna = 500;
// The page-1 field of the first column (revenue, position 20).
constexpr int kPolePrzychodu = 23;
constexpr int kPozycjaPrzychodu = 20;

std::string Widoczna(const Sumator& s, int n) {
  const CPole* p = s.Pole(n);
  return p ? p->trescwidoczna() : std::string();
}

}  // namespace

std::shared_ptr<Sumator> ZrobSumatorPit39(int rodzaj, int strona, int pole) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  Formularz* glowna = OknoFormularza::Strona(strona);
  const CPole* wejscie = glowna ? glowna->Pole(pole) : nullptr;
  if (!fd || !wejscie || rodzaj != kSumatorDochoduPit39) return nullptr;
  // The sheet's right edge at the page's, its first line at the height of the entered field.
  const double lewa = 1930 - kKolumn * kKolumna - 950;
  // A cell of the first line stands 65 (60 + 5) above the sheet's bottom, so for a field at 1000
  // the sheet's bottom goes to 935 and the two are level.
  const double dolna = wejscie->pos.y - 5 - kLinia * (kLinii - 1);
  auto s = std::make_shared<Sumator>(kKolumn, 2100, 2950, 800, 1123, lewa, dolna, kLinii, 0.0,
                                     950 + kKolumn * kKolumna, 0);
  // The change handler is kept inside the sheet, so it holds a plain pointer: a shared one would
  // make the sheet own itself and never be freed.
  Sumator* raw = s.get();
  s->TypSum = rodzaj;
  s->Tlo = [](Formularz& a) { RysujSumator(a); };
  s->wejsciowe = pole;
  UkladSumatora& u = UKLADSUMATORA();
  u.Wyczysc();
  u.sumatornazwy[0] = "Przychód";
  u.sumatornazwy[1] = "Koszty";
  u.sumatornazwywierszy[0] = "W kraju";
  u.sumatornazwywierszy[1] = "Za granicą (z PIT/ZG)";
  int n = 1;
  for (int i = 1; i <= kLinii; ++i)
    for (int j = 1; j <= kKolumn; ++j) {
      // Cells are numbered line by line: 1 and 2 domestic, 3 and 4 foreign. Cell 4 (i 2, j 2)
      // stands at column x 1450, height 5, and shows position 21, sub-field 3.
      u.sumatortypy[static_cast<std::size_t>(j - 1)] = TypPola::Kwota7;
      const double x = 950 + kKolumna * (j - 1);
      const double y = kLinia * (kLinii - i) + 5;
      // The line abroad is the PIT/ZG copies': the calculation writes it, the user cannot.
      s->UstawPole(n++, std::make_unique<CPole>(ParaFormy{x + 20, y}, ParaFormy{460, 50}, ParaFormy{x + 10, y},
                                                ParaFormy{480, 50}, fd->Pole(kPozycjaPrzychodu + j - 1, i + 1),
                                                TypPola::Kwota7, Liczba(-1), false, i == 1, 0, false, 2));
    }
  s->nrglowny = strona;
  s->Zmiana = [raw](int, int komorka, bool) { ZmianaSumator(*raw, komorka); };
  s->nr = -1;
  // Field 23 gives cell 1 and field 24 cell 2; the clamp keeps the result within 1 to 4. The
  // cursor then goes behind the cell's last character.
  s->aktPole = std::clamp(pole - (kPolePrzychodu - 1), 1, kKolumn * kLinii);
  if (const CPole* a = s->Pole(s->aktPole)) s->PoleKursor = static_cast<int>(LiczbaZnakow(a->tresc)) + 1;
  return s;
}

void ZmianaSumatoraPit39(Sumator& s, int pole) {
  if (pole <= 0) return;
  s.przerysuj = false;
  if (CPole* p = s.Pole(pole)) p->poptresc = p->trescwidoczna();
  s.PrzerysujPola(true, pole);
}

// The order matters: the sub-fields are written before DoFormularza carries the data to the pages,
// and the forced change cycle comes last. Field 1 serves to pass ZmianaStrony's test for a
// positive number.
int ZakonczSumatorPit39(FormularzDane& fd, const Sumator& s) {
  for (int k = 1; k <= s.ilM; ++k)
    for (int j = 1; j <= s.ilSum; ++j)
      fd.TSub(kPozycjaPrzychodu + j - 1, k + 1, Widoczna(s, PoleSumatora(s, k, j)));
  DoFormularza(fd);
  ZmianaPit39(s.nrglowny, 1, true);
  return s.wejsciowe;
}

// Without open form data the sheet still closes, and what its cells hold is dropped. The sheet is
// gone after DokonczZamykanieSumatora, so s must not be used past that call.
int ZamknijSumatorPit39(Sumator& s, int zz) {
  if (Formularz* glowna = OknoFormularza::Strona(s.nrglowny)) glowna->AktSum = false;
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) ZakonczSumatorPit39(*fd, s);
  return DokonczZamykanieSumatora(s, zz);
}

void ZarejestrujSumatoryPit39() {
  RejestrSumatorow::Instancja().Zarejestruj(KluczSumatora::Typ(kTypPit39),
                                            {ZrobSumatorPit39, ZmianaSumatoraPit39, ZamknijSumatorPit39, {}});
  // The flat-rate taxes of section E: not collected by a payer (30) and on revenue abroad
  // (31, with the tax paid there and the difference after it).
  const StronaPol::AkcjaZmiany zamkniecie = [](int strona, int pole, bool wymus) { ZmianaPit39_2(strona, pole, wymus); };
  // The pairs have to agree with kSumatory in ZrobPit39_2, where field 1 opens kSumatorPitX1 and
  // field 2 kSumatorPitX2.
  ZarejestrujSumatoryZagraniczne(kTypPit39, {{kSumatorPitX2, {31}, 1, zamkniecie}, {kSumatorPitX1, {30}, 1, zamkniecie}});
}

}  // namespace qv
