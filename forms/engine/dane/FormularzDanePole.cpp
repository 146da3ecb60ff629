#include "forms/engine/dane/FormularzDanePole.h"

#include "platform/core/Liczba.h"

namespace qv {

FormularzDanePole::FormularzDanePole(int strona, int pole, std::optional<int> ilMPPrzecinku,
                                     std::optional<int> sumator)
    : nStrona(strona), nPole(pole), nIlMPPrzecinku(ilMPPrzecinku.value_or(2)), nSumator(sumator.value_or(0)) {}

const std::string& FormularzDanePole::ZawartoscWidoczna() const {
  if (!cOgraniczenie.empty() && WartoscOgraniczenia() < WartoscZawartosci()) return cOgraniczenie;
  return cZawartosc;
}

void FormularzDanePole::UstawZPliku(std::string tresc) {
  if (tresc.empty() || ZapisLiczby(tresc))
    zPliku_.clear();
  else
    zPliku_ = tresc;
  cZawartosc = std::move(tresc);
}

void FormularzDanePole::DopiszObraz(std::string& obraz) const {
  // An entry with no text at all (most of a form's entries) in one byte no length takes.
  if (cZawartosc.empty() && cOgraniczenie.empty() && zPliku_.empty()) {
    obraz.push_back(static_cast<char>(254));
    return;
  }
  for (const std::string* t : {&cZawartosc, &cOgraniczenie, &zPliku_}) {
    // The length in one byte when it fits (nearly always), else a mark and its eight bytes.
    if (t->empty()) {
      obraz.push_back('\0');
      continue;
    }
    if (t->size() < 254) {
      obraz.push_back(static_cast<char>(t->size()));
    } else {
      const std::size_t n = t->size();
      obraz.push_back(static_cast<char>(255));
      obraz.append(reinterpret_cast<const char*>(&n), sizeof n);
    }
    obraz.append(*t);
  }
}

void FormularzDanePole::WyczyscZPliku() {
  cZawartosc.clear();
  zPliku_.clear();
}

}  // namespace qv
