#pragma once
// A stand-in row for a form of the program: what the form is comes from the form's own row
// (KodyProgramu), the positions and blocks from the test. Header-only so any test executable
// or benchmark can take it without the forms' modules.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/KodyProgramu.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/ModulyFormularzy.h"

namespace qv::test {

inline ModulFormularza WierszZastepczy(std::string_view kod, std::function<void(FormularzDane&)> inicjalizuj = {}) {
  for (KodFormularza& k : KodyProgramu())
    if (k.kod == kod) {
      ModulFormularza m(std::move(k));
      m.Inicjalizuj = std::move(inicjalizuj);
      return m;
    }
  throw std::logic_error("Program nie ma formularza " + std::string(kod));
}

// For tests that take no form's module: every form of the program without a row gets one that
// says what the form is (its names above all) and declares no positions.
inline void ZarejestrujTozsamosciFormularzy() {
  RejestrModulow& r = RejestrModulow::Instancja();
  for (KodFormularza& k : KodyProgramu())
    if (!r.Znajdz(k.kod)) {
      ModulFormularza m(std::move(k));
      m.Inicjalizuj = [](FormularzDane&) {};
      r.Zarejestruj(std::move(m));
    }
}

}  // namespace qv::test
