/*
 * Looks up object fields by name and compares dynamic values by content, nested arrays and objects
 * included.
 */
#include "platform/core/Wartosc.h"

namespace qv {

const Wartosc* Obiekt::pole(std::string_view nazwa) const {
  // The first of duplicate names wins; the pointer refers into pola, so changing that vector may
  // invalidate it.
  for (const auto& [n, w] : pola)
    if (n == nazwa) return &w;
  return nullptr;
}

bool operator==(const Obiekt& a, const Obiekt& b) { return a.klasa == b.klasa && a.pola == b.pola; }

bool operator==(const Wartosc& a, const Wartosc& b) {
  if (a.rodzaj() != b.rodzaj()) return false;
  switch (a.rodzaj()) {
    case Wartosc::Rodzaj::Brak:
      return true;
    case Wartosc::Rodzaj::Logiczna:
      return a.logiczna() == b.logiczna();
    case Wartosc::Rodzaj::Liczba:
      return a.liczba() == b.liczba();
    case Wartosc::Rodzaj::Tekst:
      return a.tekst() == b.tekst();
    case Wartosc::Rodzaj::Data:
      return a.data() == b.data();
    case Wartosc::Rodzaj::Tablica:
      // Handles to one array match without a walk; separate arrays match when their elements do.
      return a.tablicaPtr() == b.tablicaPtr() || a.elementy() == b.elementy();
    case Wartosc::Rodzaj::Obiekt:
      return a.obiekt() == b.obiekt();
  }
  return false;
}

}  // namespace qv
