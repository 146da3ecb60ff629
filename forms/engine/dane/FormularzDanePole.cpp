/*
 * Chooses between an entry's content and its limit, and remembers file text that is no number so
 * that it reads as 0.
 */
#include "forms/engine/dane/FormularzDanePole.h"

#include "platform/core/Liczba.h"

namespace qv {

FormularzDanePole::FormularzDanePole(int strona, int pole, std::optional<int> ilMPPrzecinku,
                                     std::optional<int> sumator)
    : nStrona(strona), nPole(pole), nIlMPPrzecinku(ilMPPrzecinku.value_or(2)), nSumator(sumator.value_or(0)) {}

const std::string& FormularzDanePole::ZawartoscWidoczna() const {
  // Content 120 with limit 100 gives the limit's text; equal values give the content's.
  if (!cOgraniczenie.empty() && WartoscOgraniczenia() < WartoscZawartosci()) return cOgraniczenie;
  return cZawartosc;
}

void FormularzDanePole::UstawZPliku(std::string tresc) {
  if (tresc.empty() || ZapisLiczby(tresc))
    zPliku_.clear();
  else
    zPliku_ = tresc;
  // Moved last, because the test and copy above still need the text.
  cZawartosc = std::move(tresc);
}

void FormularzDanePole::WyczyscZPliku() {
  cZawartosc.clear();
  zPliku_.clear();
}

}  // namespace qv
