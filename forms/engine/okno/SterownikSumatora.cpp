// The summing-sheet driver: the routing table and the open and close steps.
#include "forms/engine/okno/SterownikSumatora.h"

#include <algorithm>

#include "forms/engine/okno/EdycjaPola.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "platform/core/BladWykonania.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

namespace {
// The rows of the routing table in the order they are tested.
constexpr KluczSumatora kKolejnosc[] = {
    {true, 99}, {true, 98}, {true, 97}, {true, 96}, {false, 1}, {false, 2},
    {false, 3}, {false, 12}, {false, 13}, {false, 18},
};
bool Rowne(KluczSumatora a, KluczSumatora b) { return a.poRodzaju == b.poRodzaju && a.wartosc == b.wartosc; }
}  // namespace

RejestrSumatorow& RejestrSumatorow::Instancja() { return StanPubliczny::Instancja().Czesc<RejestrSumatorow>(); }

void RejestrSumatorow::Zarejestruj(KluczSumatora klucz, FunkcjeSumatora f) {
  if (std::none_of(std::begin(kKolejnosc), std::end(kKolejnosc), [&](KluczSumatora k) { return Rowne(k, klucz); }))
    RAISEERROR("Sumator: brak wiersza tablicy dla " + std::string(klucz.poRodzaju ? "rodzaju " : "typu ") +
               std::to_string(klucz.wartosc));
  Wyrejestruj(klucz);
  wiersze_.push_back({klucz, std::move(f)});
}

void RejestrSumatorow::Wyrejestruj(KluczSumatora klucz) {
  std::erase_if(wiersze_, [&](const Wiersz& w) { return Rowne(w.klucz, klucz); });
}

const FunkcjeSumatora* RejestrSumatorow::Znajdz(int rodzaj, std::optional<int> typ) const {
  for (KluczSumatora k : kKolejnosc) {
    const bool pasuje = k.poRodzaju ? k.wartosc == rodzaj : typ && k.wartosc == *typ;
    if (!pasuje) continue;
    for (const Wiersz& w : wiersze_)
      if (Rowne(w.klucz, k)) return &w.f;
    // The matching row's module is not in the program: no sheet, as for a form without one.
    return nullptr;
  }
  return nullptr;
}

std::shared_ptr<Sumator> ZROBSUMATOR(int rodzaj, int strona, int pole) {
  UKLADSUMATORA().Wyczysc();
  const FunkcjeSumatora* f = RejestrSumatorow::Instancja().Znajdz(rodzaj, STAN().TypFormularza());
  if (f == nullptr || !f->zrob) return nullptr;
  return f->zrob(rodzaj, strona, pole);
}

void ZmianaSumator(Sumator& s, int pole) {
  const FunkcjeSumatora* f = RejestrSumatorow::Instancja().Znajdz(s.TypSum, STAN().TypFormularza());
  if (f != nullptr && f->zmiana) f->zmiana(s, pole);
}

int ZAKONCZSUMATOR(Sumator& s, int zz) {
  const FunkcjeSumatora* f = RejestrSumatorow::Instancja().Znajdz(s.TypSum, STAN().TypFormularza());
  if (f != nullptr && f->zakoncz) return f->zakoncz(s, zz);
  // No closer: the sheet is closed all the same, so that the page does not stay captured.
  return DokonczZamykanieSumatora(s, zz);
}

void ZakonczSumatorJakJest(Formularz& strona, int zz) {
  if (strona.AktSum && strona.FormSum != nullptr)
    if (auto* s = dynamic_cast<Sumator*>(strona.FormSum)) ZAKONCZSUMATOR(*s, zz);
}

bool OtworzSumator(Formularz& f, int zz) {
  CPole* p = f.Pole(f.aktPole);
  if (p == nullptr) return false;
  std::shared_ptr<Sumator> s = ZROBSUMATOR(p->sumator, f.nr, f.aktPole);
  f.FormSum = s.get();
  STRONY().UstawFSum(s);
  Odznacz(f, f.aktPole, zz);
  if (!s) return false;
  f.AktSum = true;
  s->X = 0;
  s->Y = 0;
  auto& srod = SRODOWISKOFORMULARZY();
  if (srod.oFormSum() != nullptr && srod.oForm() != nullptr)
    s->Rysuj(*srod.oFormSum(), *srod.oForm(), false, false, {s->XX, s->YY}, {s->wXX, s->wYY}, true, true);
  auto& o = OKNO();
  pokaz(f, o.ZFormularz ? o.ZFormularz->wybrana() : zz, false);
  Zaznacz(*s, s->aktPole, zz, false, std::nullopt, true);
  return true;
}

void ZamknijSumatorZWnetrza(Sumator& s, int zz) {
  // The sheet is kept alive by FSum until the next opening, so it may be used to the end.
  // A line whose value is refused keeps the sheet open: closing would carry the refused text
  // into the form data.
  if (!Odznacz(s, s.aktPole, zz)) return;
  const int g = s.nrglowny;
  const int n = ZAKONCZSUMATOR(s, zz);
  if (Formularz* glowna = OknoFormularza::Strona(g)) {
    Zaznacz(*glowna, n, zz, false, std::nullopt, true);
    auto& o = OKNO();
    pokaz(*glowna, o.ZFormularz ? o.ZFormularz->wybrana() : zz, false);
  }
}

int DokonczZamykanieSumatora(Sumator& s, int zz) {
  Formularz* glowna = OknoFormularza::Strona(s.nrglowny);
  if (glowna != nullptr) glowna->AktSum = false;
  s.destroy();
  if (glowna != nullptr) pokaz(*glowna, zz, true);
  return s.wejsciowe;
}

}  // namespace qv
