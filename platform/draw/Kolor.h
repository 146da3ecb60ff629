#pragma once
// A colour of the drawing layer: an index of its palette or an RGB value.
//
// The palette indices the forms use: -2 white, 0 the surface's own background colour,
// 1 blue (the ink of the whole form image), 2 red, 3 pink, 4 green, 5 cyan.

#include <cstdint>
#include <string>

namespace qv {

class Kolor {
 public:
  static constexpr int kBialy = -2;
  static constexpr int kTlo = 0;
  static constexpr int kNiebieski = 1;
  static constexpr int kCzerwony = 2;
  static constexpr int kRozowy = 3;
  static constexpr int kZielony = 4;
  static constexpr int kTurkusowy = 5;

  constexpr Kolor() = default;
  static constexpr Kolor paleta(int indeks) { return Kolor(true, indeks, 0, 0, 0); }
  static constexpr Kolor rgb(int r, int g, int b) { return Kolor(false, 0, r, g, b); }

  constexpr bool zPalety() const { return paleta_; }
  constexpr int indeks() const { return indeks_; }
  constexpr int r() const { return r_; }
  constexpr int g() const { return g_; }
  constexpr int b() const { return b_; }

  // "1", "-2" for an index; "rgb(217,217,217)" for an RGB value. The recorder logs this.
  std::string opis() const;

  friend constexpr bool operator==(const Kolor&, const Kolor&) = default;

 private:
  constexpr Kolor(bool paleta, int indeks, int r, int g, int b)
      : paleta_(paleta), indeks_(indeks), r_(r), g_(g), b_(b) {}
  bool paleta_ = true;
  int indeks_ = 0;
  int r_ = 0, g_ = 0, b_ = 0;
};

// The RGB shade the palette gives an index, the surface's background being `tlo` (white on
// every surface of the forms). An index outside the palette is black.
struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
Rgb KolorRgb(const Kolor& k, Rgb tlo = Rgb{255, 255, 255});

}  // namespace qv
