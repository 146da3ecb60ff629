/*
 * Opens the PIT/D and PIT-2K windows, refreshes them and runs the interest summing sheet. The
 * PIT/D refresh first decides which fields may be typed into, then recalculates and updates the
 * pages. The summing sheet starts from the amounts of the active form, works out the deduction
 * again as they change, and on closing hands them to the form and forces a change of the page. The
 * refreshes and the sheet ask STAN() for the active form at each call and do without their work on
 * it when there is none.
 */
#include "forms/attachments/pitd/strony/OknoPitD.h"

#include "forms/attachments/pitd/oblicz/OdliczeniaPitD.h"
#include "forms/attachments/pitd/oblicz/Pit2K.h"
#include "forms/attachments/pitd/oblicz/PitD.h"
#include "forms/attachments/pitd/strony/StronyPitD.h"
#include "forms/attachments/pitd/oblicz/SumatorPitD.h"
#include "forms/attachments/pitd/oblicz/UmieszczeniePitD.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/okno/OknoFormularza.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/SterownikSumatora.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {

FormularzZestawienie* Zestawienie() { return dynamic_cast<FormularzZestawienie*>(STAN().oAktywneZestawienie()); }

void Edytowalne(int strona, std::initializer_list<int> pola, bool edytowalne) {
  Formularz* f = OknoFormularza::Strona(strona);
  if (!f) return;
  for (int n : pola)
    if (CPole* p = f->Pole(n)) p->editable = edytowalne;
}

// PIT/D and PIT-2K belong to the couple (or the one person) as a whole: opened as filer 0.
bool Otworz(const char* kod, const char* tytul) {
  OpisOtwarcia o = OpisOtwarciaModulu(MODUL(kod));
  o.kto = 0;
  o.tytul = tytul;
  return OKNO().OtworzFormularz(o);
}

}  // namespace

bool UruchomPitD() { return Otworz(kKodPitD, "PIT/D"); }

// The lists below name field slots, not printed positions. On page 1 slots 15 and 26 are positions
// 11 and 21; on page 2 a slot is the position less 22, so slot 8 is position 30.
void UZUPELNIJPITD() {
  FormularzZestawienie* z = Zestawienie();
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!z || !fd) return;
  const bool aktywny28 = AKTYWNYPITDDLAPIT28(*z);
  const bool osobno28 = OSOBNOPITDDLAPIT28(*z);
  const bool aktywny3637 = AKTYWNYPITDDLAPIT3637(*z);
  const bool osobno3637 = OSOBNOPITDDLAPIT3637(*z);
  Edytowalne(1, {15, 26}, aktywny28);
  Edytowalne(2, {8}, aktywny28);
  Edytowalne(1, {16, 27}, aktywny3637);
  Edytowalne(2, {9}, aktywny3637);
  // The request columns open when the spouses file separately and both file that kind of return;
  // with one filer of it there is nothing to split.
  Edytowalne(1, {17, 18}, aktywny28 && osobno28);
  Edytowalne(2, {1, 2, 10, 11}, aktywny28 && osobno28);
  Edytowalne(1, {19, 20}, aktywny3637 && osobno3637);
  Edytowalne(2, {3, 4, 12, 13}, aktywny3637 && osobno3637);
  // The recalculation comes before the update, so that the pages take up its results. Expert mode
  // skips it.
  if (!z->lTrybEksperta()) PODLICZDLAPITD(*z);
  UaktualnijFormularz(*fd);
  if (Formularz* f = OknoFormularza::Strona(1)) UZUPELNIJFORMULARZNIPPESEL_2(*f);
}

void SprawdzFormularzPitD(std::string&, std::vector<PozycjaSprawdzenia>&) {
  // PIT/D names no required position: it prints without a question.
}

bool UruchomPit2K() { return Otworz(kKodPit2K, "PIT-2K"); }

void UZUPELNIJPIT2K() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd) return;
  UaktualnijFormularz(*fd);
  // Field 1 lies outside the investment boxes 13 to 16, so this forced change leaves that choice
  // alone.
  ZmianaPit2K(1, 1, true);
}

void SprawdzFormularzPit2K(std::string&, std::vector<PozycjaSprawdzenia>&) {
  // PIT-2K names no required position either.
}

// ===== The interest summing sheet ==============================================================

std::shared_ptr<Sumator> ZrobSumatorPitD(int nTypSum, int nStrona, int nPole) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  Formularz* glowna = OknoFormularza::Strona(nStrona);
  const CPole* wejscie = glowna ? glowna->Pole(nPole) : nullptr;
  if (nTypSum != 1 || !fd || !wejscie) return nullptr;
  auto s = std::make_shared<Sumator>(1, 2100, 2950, 800, 1123, 680, wejscie->pos.y - 125, 3);
  // The callback below is stored in the sheet itself, so it holds a plain pointer: a shared one
  // would keep the sheet alive for ever.
  Sumator* raw = s.get();
  s->TypSum = nTypSum;
  s->Tlo = [](Formularz& a) { RysujSumator(a); };
  s->wejsciowe = nPole;
  UkladSumatora& u = UKLADSUMATORA();
  u.Wyczysc();
  u.sumatornazwy[0] = "Kwota";
  u.sumatornazwywierszy[0] = "Kwota zaciągniętego kredytu";
  u.sumatornazwywierszy[1] = "Kwota zapłaconych odsetek";
  u.sumatornazwywierszy[2] = "Przysługujące odliczenie";
  u.sumatortypy[0] = TypPola::Kwota7;
  const ArkuszOdsetekPitD a = OtworzArkuszOdsetekPitD(*fd);
  const std::string tresci[] = {a.kredyt, a.odsetki, a.odliczenie};
  for (int r = 1; r <= 3; ++r) {
    // Rows count from the top while y grows upwards: rows 1, 2 and 3 stand at 125, 65 and 5. The
    // last, the deduction, is not editable.
    const double y = 60.0 * (3 - r) + 5;
    s->UstawPole(PoleSumatora(*s, r, 1),
                 std::make_unique<CPole>(ParaFormy{970, y}, ParaFormy{310, 50}, ParaFormy{960, y}, ParaFormy{330, 50},
                                         tresci[r - 1], TypPola::Kwota7, Liczba(-1), false, r != 3));
  }
  s->nrglowny = nStrona;
  s->Zmiana = [raw](int, int pole, bool) { ZmianaSumator(*raw, pole); };
  s->nr = -1;
  s->aktPole = 1;
  s->PoleKursor = static_cast<int>(LiczbaZnakow(s->Pole(1)->tresc)) + 1;
  return s;
}

void ZMIANASUMATORPITD(Sumator& oSum, int nPole) {
  if (nPole <= 0) return;
  oSum.przerysuj = false;
  CPole* p = oSum.Pole(nPole);
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!p || !fd) return;
  // An unchanged field ends here. A real change is noted in poptresc first, so a further call with
  // the same text does nothing.
  if (p->trescwidoczna() == p->poptresc) return;
  p->poptresc = p->trescwidoczna();
  ArkuszOdsetekPitD a{oSum.Pole(1)->trescwidoczna(), oSum.Pole(2)->trescwidoczna(), {}};
  ZmianaArkuszaOdsetekPitD(*fd, a);
  oSum.Pole(3)->tresc = a.odliczenie;
  oSum.PrzerysujPola(true);
}

int ZAKONCZSUMATORPITD(Sumator& oSum, int zz) {
  if (Formularz* glowna = OknoFormularza::Strona(oSum.nrglowny)) glowna->AktSum = false;
  if (FormularzDane* fd = STAN().oAktywnyFormularzDane()) {
    // Just the two entered amounts are read back. They must reach the form data before
    // DoFormularza and the forced change, or those would work from the old amounts. zz is not
    // looked at here, so the transfer takes place whatever its value.
    ArkuszOdsetekPitD a{oSum.Pole(1)->trescwidoczna(), oSum.Pole(2)->trescwidoczna(), {}};
    PrzeniesArkuszOdsetekPitD(*fd, a);
    DoFormularza(*fd);
    ZmianaPitD(oSum.nrglowny, 1, true);
  }
  return DokonczZamykanieSumatora(oSum, zz);
}

void ZarejestrujSumatoryPitD() {
  RejestrSumatorow::Instancja().Zarejestruj(KluczSumatora::Typ(kTypPitD),
                                            {ZrobSumatorPitD, ZMIANASUMATORPITD, ZAKONCZSUMATORPITD, {}});
}

}  // namespace qv
