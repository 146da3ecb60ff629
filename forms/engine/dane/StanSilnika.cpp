#include "forms/engine/dane/StanSilnika.h"

#include "forms/engine/dane/ZestawienieFormularzy.h"
#include "platform/core/StanPubliczny.h"

namespace qv {

void StanSilnika::Resetuj() { *this = StanSilnika(); }

bool StanSilnika::TrybEksperta() const { return zestawienie_ && zestawienie_->lTrybEksperta(); }

StanSilnika& STAN() { return StanPubliczny::Instancja().Czesc<StanSilnika>(); }

}  // namespace qv
