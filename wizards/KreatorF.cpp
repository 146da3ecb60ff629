#include "wizards/KreatorF.h"

#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/set/FormularzZestawienie.h"
#include "platform/core/Hak.h"

namespace qv {

KreatorF& KreatorF::OdswiezFormularz() {
  if (!o_.zestaw()) return *this;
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
