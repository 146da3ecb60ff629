/*
 * Records drawing calls as log lines and as lists of boxes and texts, painting nothing. Setters
 * keep the state that later calls use: a text is measured and stored with the font selected at
 * that moment. Both text calls share zapiszNapis, which measures through zmierz just as
 * wymiarTekstu does.
 */
#include "platform/draw/PlotnoNagrywane.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Tekst.h"

namespace qv {

namespace {
std::string pkt(Punkt p) { return PlotnoNagrywane::liczba(p.x) + "," + PlotnoNagrywane::liczba(p.y); }
std::string prost(Prostokat r) { return pkt({r.x1, r.y1}) + "," + pkt({r.x2, r.y2}); }
}  // namespace

PlotnoNagrywane::PlotnoNagrywane(std::string nazwa, Rozmiar rozmiar)
    : nazwa_(std::move(nazwa)), strona_(rozmiar), viewport_{0, 0, rozmiar.w, rozmiar.h} {}

std::string PlotnoNagrywane::liczba(double v) {
  double r = std::round(v * 100.0) / 100.0;
  if (r == 0) r = 0;  // no "-0"
  char buf[64];
  // Two decimals are always printed, so trimming zeros stops at the point at the latest: 12.50
  // gives "12.5", 100.00 gives "100".
  std::snprintf(buf, sizeof buf, "%.2f", r);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string PlotnoNagrywane::tekstLogu() const {
  std::string wynik;
  for (const auto& l : log_) {
    wynik += l;
    wynik += '\n';
  }
  return wynik;
}

void PlotnoNagrywane::ustawRozmiarStrony(Rozmiar r) {
  // The viewport keeps its earlier value; only the constructor derives it from the page size.
  strona_ = r;
  dopisz("strona " + liczba(r.w) + "," + liczba(r.h));
}

void PlotnoNagrywane::ustawViewport(Prostokat v) {
  viewport_ = v;
  dopisz("viewport " + prost(v));
}

void PlotnoNagrywane::ustawKolory(Kolor pierwszy, Kolor tlo) {
  pierwszy_ = pierwszy;
  tlo_ = tlo;
  dopisz("kolory " + pierwszy.opis() + "," + tlo.opis());
}

namespace {
// Corners may come in any order: (5,1) and (2,8) give {2,1,5,8}.
Prostokat Uporzadkowany(Punkt a, Punkt b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
}  // namespace

void PlotnoNagrywane::linia(Punkt od, Punkt doPunktu) {
  dopisz("linia " + pkt(od) + " " + pkt(doPunktu));
  // The log length is read after dopisz, and this order fixes the log position stored with the
  // box.
  linie_.push_back({Uporzadkowany(od, doPunktu), log_.size()});
}

void PlotnoNagrywane::prostokat(Punkt a, Punkt b, bool wypelniony) {
  dopisz(std::string(wypelniony ? "wypelnij " : "ramka ") + pkt(a) + " " + pkt(b));
  prostokaty_.push_back(Uporzadkowany(a, b));
  (wypelniony ? wypelnienia_ : obramowania_).push_back({Uporzadkowany(a, b), log_.size()});
}

void PlotnoNagrywane::ustawCzcionke(const Czcionka& c) {
  czcionka_ = c;
  dopisz("czcionka " + c.rodzina + " " + liczba(c.wysokosc) + "/" + liczba(c.szerokosc) + " " +
         std::to_string(c.zestawZnakow));
}

Prostokat PlotnoNagrywane::zmierz(std::string_view tekst) const {
  // metryka_ gives the whole box and wins over miara_, which gives only a width. With neither,
  // four characters of average width 5 and height 10 measure 20 across, from -2 to 10 upward.
  if (metryka_) return metryka_(tekst, czcionka_);
  const double w = miara_ ? miara_(tekst, czcionka_)
                          : static_cast<double>(LiczbaZnakow(tekst)) * czcionka_.szerokosc;
  return Prostokat{0, -czcionka_.wysokosc / 5, w, czcionka_.wysokosc};
}

Prostokat PlotnoNagrywane::wymiarTekstu(std::string_view tekst) {
  const Prostokat r = zmierz(tekst);
  if (logujPomiary_) dopisz("miara \"" + std::string(tekst) + "\" " + liczba(r.szerokosc()));
  return r;
}

namespace {
// Compares single bytes, which is sound in UTF-8: these values never occur inside a longer
// sequence.
bool Odstep(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }
}  // namespace

// Keeps the whole text, but its extent leaves out blanks at both ends. With " ab" at x 10 and 5
// units a character, the leading blank shifts the extent to 15..25. An empty or blank text shrinks
// to the drawing point.
void PlotnoNagrywane::zapiszNapis(Punkt p, std::string_view tekst, std::optional<Prostokat> ramka) {
  std::size_t a = 0;
  std::size_t b = tekst.size();
  while (a < b && Odstep(tekst[a])) ++a;
  while (b > a && Odstep(tekst[b - 1])) --b;
  Prostokat zasieg{p.x, p.y, p.x, p.y};
  if (a < b) {
    const double przed = a > 0 ? zmierz(tekst.substr(0, a)).szerokosc() : 0;
    const Prostokat r = zmierz(tekst.substr(a, b - a));
    zasieg = Prostokat{p.x + przed + r.x1, p.y + r.y1, p.x + przed + r.x2, p.y + r.y2};
  }
  napisy_.push_back(Napis{std::string(tekst), p, czcionka_, zasieg, ramka});
}

void PlotnoNagrywane::tekst(Punkt p, std::string_view tekst) {
  dopisz("tekst " + pkt(p) + " \"" + std::string(tekst) + "\"");
  zapiszNapis(p, tekst, std::nullopt);
}

void PlotnoNagrywane::tekstWRamce(Punkt p, std::string_view napis, const Prostokat& ramka) {
  // The line is the same as for `tekst`, so the box shows only in the stored text, not in the log.
  dopisz("tekst " + pkt(p) + " \"" + std::string(napis) + "\"");
  zapiszNapis(p, napis, ramka);
}

void PlotnoNagrywane::kopiuj(const Bitmapa& bitmapa, Prostokat cel, Prostokat zrodlo) {
  // A bitmap of another kind gives null here and is logged under a general name.
  const auto* n = dynamic_cast<const BitmapaNagrywana*>(&bitmapa);
  dopisz("kopiuj " + (n ? n->nazwa() : std::string("bitmapa")) + " " + prost(zrodlo) + " -> " + prost(cel));
}

}  // namespace qv
