#include "wizards/KreatorF.h"

#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Hak.h"

namespace qv {

KreatorF::KreatorF(const OtoczenieKreatorow& o) : o_(o) {
  if (const FormularzZestawienie* z = o_.zestaw()) {
    zastany_ = z;
    zastanaZawartosc_ = Wartosc(z->Eksportuj());
  }
}

void KreatorF::OznaczZmiane() {
  const FormularzZestawienie* z = o_.zestaw();
  if (!z || !o_.zmienionoZestaw) return;
  // Compared in memory with what the wizard found, not with the file: a run that wrote back
  // what was there is no change, whatever the set's state against its file.
  if (z == zastany_ && zastanaZawartosc_ && z->TaSamaZawartoscCo(*zastanaZawartosc_))
    return;
  o_.zmienionoZestaw();
}

KreatorF& KreatorF::OdswiezFormularz() {
  if (!o_.zestaw()) return *this;
  OznaczZmiane();
  if (!(o_.formularzNaEkranie && o_.formularzNaEkranie())) return *this;
  // The active form's data are recomputed whether or not its window is open; the hook draws
  // the pages only when there is one. A wizard without the hook would leave stale data.
  if (!o_.odswiezFormularz) throw BladWewnetrzny("KreatorF::OdswiezFormularz: hak odswiezFormularz nie jest ustawiony");
  o_.odswiezFormularz();
  return *this;
}

void KreatorF::destroy() {
  Kreator::destroy();
  if (o_.oddajFocus) o_.oddajFocus();
}

bool KreatorF::moznaOtworzyc() const {
  const FormularzZestawienie* z = o_.zestaw();
  return z && !z->JestNumerReferencyjny();
}

void KreatorF::uruchom() {
  if (otwarty_ && !zamkniety() && o_.petlaModalna) o_.petlaModalna(*this);
}

}  // namespace qv
