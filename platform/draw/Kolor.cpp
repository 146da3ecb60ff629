/*
 * Turns a colour into log text or a concrete shade, branching first on whether it holds a palette
 * index, since the fields of the other kind are then zero.
 */
#include "platform/draw/Kolor.h"

namespace qv {

std::string Kolor::opis() const {
  if (paleta_) return std::to_string(indeks_);
  return "rgb(" + std::to_string(r_) + "," + std::to_string(g_) + "," + std::to_string(b_) + ")";
}

Rgb KolorRgb(const Kolor& k, Rgb tlo) {
  // RGB components pass through as given, unclamped, and `tlo` plays no part.
  if (!k.zPalety()) return Rgb{k.r(), k.g(), k.b()};
  switch (k.indeks()) {
    case Kolor::kBialy: return Rgb{255, 255, 255};
    case Kolor::kTlo: return tlo;
    case Kolor::kNiebieski: return Rgb{0, 0, 255};
    case Kolor::kCzerwony: return Rgb{255, 0, 0};
    case Kolor::kRozowy: return Rgb{255, 0, 255};
    case Kolor::kZielony: return Rgb{0, 255, 0};
    case Kolor::kTurkusowy: return Rgb{0, 255, 255};
    default: return Rgb{0, 0, 0};
  }
}

}  // namespace qv
