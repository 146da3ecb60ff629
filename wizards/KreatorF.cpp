#include "wizards/KreatorF.h"

#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

KreatorF& KreatorF::OdswiezFormularz() {
  if (!o_.zestaw()) return *this;
  if (!(o_.formularzNaEkranie && o_.formularzNaEkranie())) return *this;
  if (o_.odswiezFormularz) o_.odswiezFormularz();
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
