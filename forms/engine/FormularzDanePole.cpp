/*
 * Decides which of an entry's two stored values is shown, its content or its limit, and finds the
 * page field the entry is bound to.
 */
#include "forms/engine/FormularzDanePole.h"

#include "forms/engine/CPole.h"
#include "forms/engine/StanSilnika.h"
#include "platform/core/Liczba.h"

namespace qv {

FormularzDanePole::FormularzDanePole(int strona, int pole, std::optional<int> ilMPPrzecinku,
                                     std::optional<int> sumator)
    : nStrona(strona), nPole(pole), nIlMPPrzecinku(ilMPPrzecinku.value_or(2)), nSumator(sumator.value_or(0)) {}

const std::string& FormularzDanePole::ZawartoscWidoczna() const {
  // With a limit of 100 a content of 150 shows as 100; at equality the content is shown.
  if (!cOgraniczenie.empty() && WartoscOgraniczenia() < WartoscZawartosci()) return cOgraniczenie;
  return cZawartosc;
}

CPole* FormularzDanePole::Kontrolka() const {
  if (nSumator != kPoleStrony) return nullptr;
  StronaPol* strona = STAN().F(nStrona);
  return strona ? strona->Pole(nPole) : nullptr;
}

}  // namespace qv
