#include "platform/draw/UkladNapisow.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

// The level lines of the drawing: the lines drawn with both ends at one height and the upper
// and lower sides of every box drawn as an outline, less the stretches that a box filled after
// them covers (a shaded band painted over the lower side of the box above it).
std::vector<Prostokat> LiniePoziome(const PlotnoNagrywane& plotno) {
  std::vector<PlotnoNagrywane::Slad> wszystkie;
  for (const auto& l : plotno.linie())
    if (l.r.y1 == l.r.y2 && l.r.x2 > l.r.x1) wszystkie.push_back(l);
  for (const auto& o : plotno.obramowania()) {
    const Prostokat& r = o.r;
    if (r.x2 <= r.x1) continue;
    wszystkie.push_back({{r.x1, r.y1, r.x2, r.y1}, o.nr});
    if (r.y2 != r.y1) wszystkie.push_back({{r.x1, r.y2, r.x2, r.y2}, o.nr});
  }
  std::vector<Prostokat> wynik;
  for (const auto& l : wszystkie) {
    // The stretches of the line still seen, cut by every later fill across its height.
    std::vector<std::pair<double, double>> odcinki{{l.r.x1, l.r.x2}};
    for (const auto& w : plotno.wypelnienia()) {
      if (w.nr <= l.nr || !(w.r.y1 < l.r.y1 && l.r.y1 < w.r.y2)) continue;
      std::vector<std::pair<double, double>> zostaja;
      for (const auto& [a, b] : odcinki) {
        if (a < w.r.x1) zostaja.push_back({a, std::min(b, w.r.x1)});
        if (b > w.r.x2) zostaja.push_back({std::max(a, w.r.x2), b});
      }
      odcinki = std::move(zostaja);
    }
    for (const auto& [a, b] : odcinki)
      if (b > a) wynik.push_back({a, l.r.y1, b, l.r.y1});
  }
  // Two boxes side by side share a side: one line on the page.
  auto klucz = [](const Prostokat& r) { return std::tuple(r.y1, r.x1, r.x2); };
  std::sort(wynik.begin(), wynik.end(), [&](const Prostokat& a, const Prostokat& b) { return klucz(a) < klucz(b); });
  wynik.erase(std::unique(wynik.begin(), wynik.end(), [&](const Prostokat& a, const Prostokat& b) { return klucz(a) == klucz(b); }),
              wynik.end());
  return wynik;
}

}  // namespace

std::vector<BladUkladu> SprawdzNapisyPrzyLiniach(const PlotnoNagrywane& plotno, double odstep) {
  const auto& napisy = plotno.napisy();
  const std::vector<Prostokat> linie = LiniePoziome(plotno);
  std::vector<BladUkladu> bledy;
  for (std::size_t i = 0; i < napisy.size(); ++i) {
    const Prostokat& a = napisy[i].zasieg;
    if (Pusty(a)) continue;
    const double srodek = (a.y1 + a.y2) / 2;
    for (const Prostokat& l : linie) {
      if (std::min(a.x2, l.x2) - std::max(a.x1, l.x1) <= odstep) continue;
      // A line drawn along a text from its first ink to its last strikes it out.
      if (std::abs(l.x1 - a.x1) < 0.01 && std::abs(l.x2 - a.x2) < 0.01) continue;
      // A line above the text's middle must stay clear of its ink; a text may stand on a line
      // below it (its descenders reaching down to it), as on a ruled line, but not go through.
      const double oIle = l.y1 >= srodek ? a.y2 - (l.y1 - odstep) : (l.y1 - odstep) - a.y1;
      if (oIle > 0) bledy.push_back({BladUkladu::Rodzaj::NaLinii, i, 0, l, oIle});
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
      case BladUkladu::Rodzaj::NaLinii:
        wynik += Opis(napisy[b.napis]) + " meets the line from " + L(b.ramka.x1) + " to " + L(b.ramka.x2) +
                 " at height " + L(b.ramka.y1) + " by " + oIle;
        break;
    }
    wynik += '\n';
  }
  return wynik;
}

}  // namespace qv
