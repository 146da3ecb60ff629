#include "platform/draw/UkladNapisow.h"

#include <algorithm>

namespace qv {

namespace {

bool Pusty(const Prostokat& r) { return r.x2 <= r.x1; }

bool Zawiera(const Prostokat& r, Punkt p) { return p.x >= r.x1 && p.x <= r.x2 && p.y >= r.y1 && p.y <= r.y2; }

// How far `r` reaches outside `w` across (and, with pionowo, up and down); 0 inside.
double Wystaje(const Prostokat& r, const Prostokat& w, bool pionowo) {
  double d = std::max({w.x1 - r.x1, r.x2 - w.x2, 0.0});
  if (pionowo) d = std::max({d, w.y1 - r.y1, r.y2 - w.y2});
  return d;
}

// The smallest box drawn that holds the point, if any.
std::optional<Prostokat> Najmniejszy(const std::vector<Prostokat>& prostokaty, Punkt p) {
  std::optional<Prostokat> wynik;
  for (const Prostokat& r : prostokaty) {
    if (r.szerokosc() <= 0 || r.wysokosc() <= 0 || !Zawiera(r, p)) continue;
    if (!wynik || r.szerokosc() * r.wysokosc() < wynik->szerokosc() * wynik->wysokosc()) wynik = r;
  }
  return wynik;
}

}  // namespace

std::vector<BladUkladu> SprawdzUklad(const PlotnoNagrywane& plotno, double tolerancja,
                                     const std::optional<Prostokat>& obszar) {
  const auto& napisy = plotno.napisy();
  std::vector<BladUkladu> bledy;
  for (std::size_t i = 0; i < napisy.size(); ++i) {
    const Prostokat& a = napisy[i].zasieg;
    if (Pusty(a)) continue;
    for (std::size_t j = i + 1; j < napisy.size(); ++j) {
      const Prostokat& b = napisy[j].zasieg;
      if (Pusty(b)) continue;
      const double w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
      const double h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
      if (w > tolerancja && h > tolerancja)
        bledy.push_back({BladUkladu::Rodzaj::Nachodza, i, j, b, std::min(w, h)});
    }
    if (const auto& ramka = napisy[i].ramka) {
      const double d = Wystaje(a, *ramka, true);
      if (d > tolerancja) bledy.push_back({BladUkladu::Rodzaj::PozaRamka, i, 0, *ramka, d});
    }
    const Punkt srodek{(a.x1 + a.x2) / 2, napisy[i].punkt.y};
    if (const auto wokol = Najmniejszy(plotno.prostokaty(), srodek)) {
      const double d = Wystaje(a, *wokol, true);
      if (d > tolerancja) bledy.push_back({BladUkladu::Rodzaj::PozaProstokat, i, 0, *wokol, d});
    }
    if (obszar) {
      const double d = Wystaje(a, *obszar, true);
      if (d > tolerancja) bledy.push_back({BladUkladu::Rodzaj::PozaObszarem, i, 0, *obszar, d});
    }
  }
  return bledy;
}

namespace {
std::string L(double v) { return PlotnoNagrywane::liczba(v); }
std::string Opis(const PlotnoNagrywane::Napis& n) {
  const Prostokat& r = n.zasieg;
  return "\"" + n.tekst + "\" [" + L(r.x1) + "," + L(r.y1) + " .. " + L(r.x2) + "," + L(r.y2) + "]";
}
std::string OpisRamki(const Prostokat& r) {
  return "[" + L(r.x1) + "," + L(r.y1) + " .. " + L(r.x2) + "," + L(r.y2) + "]";
}
}  // namespace

std::string OpiszBledyUkladu(const PlotnoNagrywane& plotno, const std::vector<BladUkladu>& bledy) {
  const auto& napisy = plotno.napisy();
  std::string wynik;
  for (const BladUkladu& b : bledy) {
    const std::string oIle = L(b.oIle);
    switch (b.rodzaj) {
      case BladUkladu::Rodzaj::Nachodza:
        wynik += Opis(napisy[b.napis]) + " overlaps " + Opis(napisy[b.drugi]) + " by " + oIle;
        break;
      case BladUkladu::Rodzaj::PozaRamka:
        wynik += Opis(napisy[b.napis]) + " leaves its box " + OpisRamki(b.ramka) + " by " + oIle;
        break;
      case BladUkladu::Rodzaj::PozaProstokat:
        wynik += Opis(napisy[b.napis]) + " crosses the box drawn around it " + OpisRamki(b.ramka) + " by " + oIle;
        break;
      case BladUkladu::Rodzaj::PozaObszarem:
        wynik += Opis(napisy[b.napis]) + " is outside the area " + OpisRamki(b.ramka) + " by " + oIle;
        break;
    }
    wynik += '\n';
  }
  return wynik;
}

}  // namespace qv
