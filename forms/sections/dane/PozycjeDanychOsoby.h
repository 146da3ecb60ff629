#pragma once
// A form's positions that show items of a person's personal data in the set, and the two ways
// they are kept in step: the form's values into the set after the user changed one of them,
// the set's values into the form otherwise.

#include <array>
#include <span>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

struct DanaPozycji {
  int pozycja;
  int sub;
  DanaOsoby dana;
};

inline void PozycjeDoDanychOsobowych(const FormularzDane& fd, FormularzZestawienie& z, int osoba,
                                     std::span<const DanaPozycji> pozycje) {
  for (const DanaPozycji& d : pozycje) z.DaneOsobowe(osoba, d.dana) = fd.Pole(d.pozycja, d.sub);
}

inline void PozycjeZDanychOsobowych(FormularzDane& fd, const FormularzZestawienie& z, int osoba,
                                    std::span<const DanaPozycji> pozycje) {
  for (const DanaPozycji& d : pozycje) fd.TSub(d.pozycja, d.sub, z.DaneOsobowe(osoba, d.dana));
}

// The identification an attachment shares with the set: the filer's identifier as sub-fields 1
// to 3 (kind, NIP, PESEL) of position 1, then the surname, the first name and the birth date in
// the three positions from `nazwisko`.
constexpr std::array<DanaPozycji, 6> IdentyfikacjaZalacznika(int nazwisko) {
  return {{{1, 1, DanaOsoby::Identyfikator},
           {1, 2, DanaOsoby::NIP},
           {1, 3, DanaOsoby::PESEL},
           {nazwisko, 1, DanaOsoby::Nazwisko},
           {nazwisko + 1, 1, DanaOsoby::Imie},
           {nazwisko + 2, 1, DanaOsoby::DataUrodzenia}}};
}

}  // namespace qv
