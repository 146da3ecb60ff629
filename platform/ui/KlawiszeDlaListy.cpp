#include "platform/ui/KlawiszeDlaListy.h"

#include "platform/core/StanPubliczny.h"

namespace qv {

KlawiszeDlaListy& KLAWISZEDLALISTY() { return StanPubliczny::Instancja().Czesc<KlawiszeDlaListy>(); }

bool KlawiszeDlaListy::Wpisuje(int k) {
  // The other keys of the event loop are 65536 and above; control codes type nothing.
  return k == kBackspace || (k >= 32 && k != 127 && k < 65536 && !(k >= 0xD800 && k <= 0xDFFF));
}

void KlawiszeDlaListy::rozpocznij(int k) {
  trwa_ = true;
  klawisze_.clear();
  dodaj(k);
}

void KlawiszeDlaListy::dodaj(int k) {
  if (trwa_ && Wpisuje(k)) klawisze_.push_back(k);
}

std::vector<int> KlawiszeDlaListy::wez() {
  std::vector<int> w;
  if (trwa_) w.swap(klawisze_);
  trwa_ = false;
  return w;
}

void KlawiszeDlaListy::zakoncz() {
  trwa_ = false;
  klawisze_.clear();
}

}  // namespace qv
