/*
 * Carries out the engine state's reset, its change of shown form and its expert-mode query.
 */
#include "forms/engine/dane/StanSilnika.h"

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

void StanSilnika::Resetuj() { *this = StanSilnika(); }

void StanSilnika::UstawAktywnyFormularzDane(FormularzDane* fd) {
  // Setting the same form again keeps its page entries. The old pointer is dereferenced here, so
  // that form must still exist.
  if (aktywny_ && aktywny_ != fd) aktywny_->ZwolnijWpisyStron();
  aktywny_ = fd;
}

bool StanSilnika::TrybEksperta() const { return zestawienie_ && zestawienie_->lTrybEksperta(); }

StanSilnika& STAN() { return StanPubliczny::Instancja().Czesc<StanSilnika>(); }

}  // namespace qv
