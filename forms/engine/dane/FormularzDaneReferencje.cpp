// The lock of a sent return (its reference number) and radio-button groups.
#include <algorithm>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/FormularzDanePole.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/engine/dane/ZeznanieZalacznika.h"

namespace qv {

namespace {

// Where a main return holds the gateway's reference number (first entry of the position).
int PozycjaNumeruReferencyjnego(const std::string& kod) { return kod == "PIT36" || kod == "PIT37" ? 3 : 2; }

}  // namespace

bool FormularzDane::JestNumerReferencyjny() const {
  // The main return is looked for in the set this form belongs to: a form of another set
  // (one being compared or imported from) is never judged by the open set's returns.
  const ZestawienieFormularzy* zestawienie =
      oFormularzZestawienie ? oFormularzZestawienie : STAN().oAktywneZestawienie();
  const int k = KtoSklada();

  // The return that takes this attachment (none for a main return: it is its own).
  std::string glowny;
  if (const std::optional<ZeznanieZalacznika> zeznanie = ZeznanieDlaZalacznika(*this, zestawienie)) {
    // An attachment that belongs to no return yet (a PIT/ZG copy without amounts) is locked by
    // none.
    if (zeznanie->kod.empty()) return false;
    glowny = zeznanie->kod;
  }

  // The main return is held by its own filer, the joint one by the taxpayer.
  const FormularzDane* zwrot = this;
  if (!glowny.empty())
    zwrot = zestawienie ? zestawienie->ZnajdzFormularz(zestawienie->KtoSkladaZeznanie(k, glowny), glowny) : nullptr;
  if (!zwrot) return false;
  // A record the set keeps whose sending state cannot be read holds its return as sent too.
  return !zwrot->Pole(PozycjaNumeruReferencyjnego(zwrot->cFormularz)).empty() ||
         (zestawienie && zestawienie->ZeznanieTrzymaneJakoWyslane(*zwrot));
}

std::string FormularzDane::NumerReferencyjnyWFormularzu() const {
  return Pole(PozycjaNumeruReferencyjnego(cFormularz));
}

void FormularzDane::UsunNumerReferencyjnyZFormularza() {
  // The gateway's status stands right after the number on every return. An entry already empty, or
  // one the form lacks, is left alone.
  for (const int p : {PozycjaNumeruReferencyjnego(cFormularz), PozycjaNumeruReferencyjnego(cFormularz) + 1})
    if (const FormularzDanePole* w = Wpis(p, 1); w && !w->cZawartosc.empty()) T(p, "");
}

void FormularzDane::UwzglednijNumerReferencyjny() {
  // The open pages are those of the form on screen; a locked form recomputed in the
  // background must not lock the fields of another form that happens to be open.
  if (!NaEkranie()) return;
  if (!JestNumerReferencyjny()) return;
  ZablokujWszystkiePola();
}

void FormularzDane::RadioButton(int grupa, int pozycja, int sub, std::optional<int> ile) {
  // A count beyond the group's boxes is cut to them, so no box outside the group is written.
  const int n = std::min(ile.value_or(PoleLiczbaSub(grupa)), PoleLiczbaSub(grupa));
  if (pozycja == grupa && pozycja >= 1) {
    if (sub >= 1 && sub <= PoleLiczbaSub(grupa) && WSub(grupa, sub).zero()) TSub(grupa, sub, "1");
    for (int i = 1; i <= n; ++i)
      if (i != sub) TSub(grupa, i, "0");
  }
  for (int i = 1; i <= n; ++i)
    if (!WSub(grupa, i).zero()) return;
  if (n >= 1) TSub(grupa, 1, "1");
}

}  // namespace qv
