#pragma once
// Points, sizes and rectangles of the drawing layer: plain coordinates in the units of the
// surface they are given to, x to the right and y upward from the bottom-left corner.
// Geometry, not money: these are doubles.

namespace qv {

struct Punkt {
  double x = 0;
  double y = 0;
  friend bool operator==(const Punkt&, const Punkt&) = default;
};

struct Rozmiar {
  double w = 0;
  double h = 0;
  friend bool operator==(const Rozmiar&, const Rozmiar&) = default;
};

// {x1, y1, x2, y2}: two opposite corners, usually lower-left and upper-right.
struct Prostokat {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double szerokosc() const { return x2 - x1; }
  double wysokosc() const { return y2 - y1; }
  friend bool operator==(const Prostokat&, const Prostokat&) = default;
};

}  // namespace qv
