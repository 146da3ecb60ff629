// The text primitives of a form page and the choice marks drawn with texts and boxes.
#include <cmath>

#include "forms/engine/strona/Formularz.h"
#include "platform/core/Tekst.h"

namespace qv {

namespace {
std::string Znak(const std::u32string& t, int i) {  // character i (1-based), "" past the end
  if (i < 1 || i > static_cast<int>(t.size())) return {};
  return ZZnakow(t.substr(static_cast<std::size_t>(i - 1), 1));
}
}  // namespace

Formularz::Ustawienie Formularz::UstawTekst(Punkt pos, double szerokosc, double rozmiar) {
  UstawKolory(Kolor::paleta(Kolor::kNiebieski), Kolor::paleta(Kolor::kBialy));
  Ustawienie u;
  u.p = NaUrzadzenie(pos);
  u.w = szerokosc * wX / pX;
  u.s = rozmiar * wY / pY;
  u.ramka = Prostokat{u.p.x, u.p.y, u.p.x + u.w, u.p.y + u.s};
  u.p.y += u.s / 5;  // strings stand on their baseline, a fifth of the size above the box
  u.font = Czcionka{"Arial", 0.9 * u.s, u.s / 3, 238};
  Cel().ustawCzcionke(u.font);
  return u;
}

// The box goes with the text to the surface, where only a recorder keeps it (for the layout
// check); a text placed by its x alone (no width) has none.
void Formularz::Napisz(const Ustawienie& u, Punkt p, std::string_view tekst, const Prostokat& ramka) {
  if (u.w > 0)
    Cel().tekstWRamce(p, tekst, ramka);
  else
    Cel().tekst(p, tekst);
}

// Narrows the font one device unit at a time until the text fits the width; when even a
// width of 1 is too wide, the last width tried stays.
void Formularz::Zwez(Ustawienie& u, std::string_view tekst) {
  Czcionka c = u.font;
  c.szerokosc = u.s / 3;
  u.font.szerokosc = Cel().ustawCzcionkeWSzerokosci(c, tekst, u.w);
}

int Formularz::ileMozeSieZmiescicWLinii(const std::u32string& tekst, int start, double szerokosc,
                                         double szerokoscZnaku) {
  const double k = szerokoscZnaku > 0 ? std::floor(szerokosc / szerokoscZnaku) : 0;
  const int dlugosc = static_cast<int>(tekst.size());
  int n = std::min(dlugosc - start + 1, static_cast<int>(std::floor(k * 1.5)));
  if (start >= 1 && start <= dlugosc) {
    const auto p = tekst.find(U'\r', static_cast<std::size_t>(start - 1));
    if (p != std::u32string::npos) n = std::min(n, static_cast<int>(p) + 1 - start + 1);
  }
  return n;
}

Formularz& Formularz::Tekst(Punkt pos, double szerokosc, double rozmiar, std::string_view tekst, bool doPrawej,
                            bool wysrodkuj, double* koniecX) {
  if (tekst.empty()) return *this;
  const bool wielowierszowy = rozmiar > 250;
  if (wielowierszowy) {
    const double wysokosc = rozmiar * wY / pY;
    pos.y += rozmiar - 40;  // the first line's box ends at the box's top
    rozmiar = 40;
    Ustawienie u = UstawTekst(pos, szerokosc, rozmiar);
    u.ramka.y1 = u.ramka.y2 - wysokosc;  // every line belongs to the whole box
    return TekstWielowierszowy(u, tekst, doPrawej, wysrodkuj);
  }
  Ustawienie u = UstawTekst(pos, szerokosc, rozmiar);
  if (u.w > 0) Zwez(u, tekst);
  const double szer = Cel().wymiarTekstu(tekst).szerokosc();
  if (doPrawej)
    u.p.x += u.w - szer;
  else if (wysrodkuj)
    u.p.x += (u.w - szer) / 2;
  Napisz(u, u.p, tekst, u.ramka);
  if (koniecX != nullptr) *koniecX = ((doPrawej ? u.p.x : u.p.x + szer) + X) * pX / wX;
  return *this;
}

Formularz& Formularz::TekstWielokrotny(const std::vector<Punkt>& pozycje, double szerokosc, double rozmiar,
                                       std::string_view tekst) {
  if (tekst.empty() || pozycje.empty() || rozmiar > 250) {
    for (const Punkt& p : pozycje) Tekst(p, szerokosc, rozmiar, tekst);
    return *this;
  }
  // The font, its narrowing and the colours are those of every place: set once.
  Ustawienie u = UstawTekst(pozycje.front(), szerokosc, rozmiar);
  if (u.w > 0) Zwez(u, tekst);
  std::vector<Punkt> punkty;
  std::vector<Prostokat> ramki;
  punkty.reserve(pozycje.size());
  ramki.reserve(pozycje.size());
  for (const Punkt& pos : pozycje) {
    Punkt p = NaUrzadzenie(pos);
    ramki.push_back(Prostokat{p.x, p.y, p.x + u.w, p.y + u.s});
    p.y += u.s / 5;
    punkty.push_back(p);
  }
  if (u.w > 0)
    Cel().tekstyWRamkach(punkty, tekst, ramki);
  else
    for (const Punkt& p : punkty) Cel().tekst(p, tekst);
  return *this;
}

// Lines of size 40 written from the top of the box, each as many characters as fit, broken
// after the last one that fits (inside a word too) or after a carriage return. The walk goes
// on below the box, but never below the page's lower edge.
Formularz& Formularz::TekstWielowierszowy(Ustawienie& u, std::string_view tekst, bool doPrawej, bool wysrodkuj) {
  if (u.w <= 0) return *this;
  const std::u32string znaki = NaZnaki(tekst);
  const int dlugosc = static_cast<int>(znaki.size());
  const double dolStrony = -Y;
  int start = 1;
  int ile = ileMozeSieZmiescicWLinii(znaki, start, u.w, u.font.szerokosc);
  while (start <= dlugosc && ile > 0) {
    const std::string linia = ZZnakow(znaki.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(ile)));
    const double szer = Cel().wymiarTekstu(linia).szerokosc();
    if (szer <= u.w) {
      if (u.p.y - u.s / 5 < dolStrony - 1e-9) break;
      Punkt kopia = u.p;
      if (doPrawej)
        kopia.x += u.w - szer;
      else if (wysrodkuj)
        kopia.x += (u.w - szer) / 2;
      Napisz(u, kopia, linia, u.ramka);
      start += ile;
      ile = ileMozeSieZmiescicWLinii(znaki, start, u.w, u.font.szerokosc);
      u.p.y -= u.s + 5;
    } else {
      --ile;
    }
  }
  return *this;
}

double Formularz::TekstWielkosc(double rozmiar, std::string_view tekst) {
  if (tekst.empty()) tekst = " ";
  const double s = rozmiar * wY / pY;
  Cel().ustawCzcionke(Czcionka{"Arial", 0.9 * s, s / 3, 238});
  return Cel().wymiarTekstu(tekst).szerokosc() * pX / wX;
}

Formularz& Formularz::Komorki(const Ustawienie& u, std::string_view tekst,
                              const std::vector<std::pair<double, double>>& granice, int kursor, bool bezGrzebienia) {
  const std::u32string znaki = NaZnaki(tekst);
  const int n = static_cast<int>(granice.size());
  const double x = u.p.x;
  const double y = u.p.y;
  const double podstawa = y - u.s / 10;
  for (int i = 1; i <= n; ++i) {
    const double a = x + granice[static_cast<std::size_t>(i - 1)].first;
    const double b = x + granice[static_cast<std::size_t>(i - 1)].second;
    if (!bezGrzebienia) {
      Cel().linia({a, podstawa}, {b, podstawa});
      Cel().linia({b, podstawa}, {b, y});
      Cel().linia({a, podstawa}, {a, y});
    }
    const std::string ch = Znak(znaki, i);
    const double szer = ch.empty() ? 0 : Cel().wymiarTekstu(ch).szerokosc();
    std::string napis = ch;
    if (kursor >= 1 && kursor <= n && kursor == i)
      napis = "|" + ch;
    else if (kursor > n && i == n)
      napis = ch + "|";
    if (!napis.empty()) Napisz(u, {(a + b) / 2 - szer / 2, y}, napis, {a, u.ramka.y1, b, u.ramka.y2});
  }
  return *this;
}

Formularz& Formularz::TekstPola(Punkt pos, double szerokosc, double rozmiar, std::string_view tekst, int komorek,
                                int kursor, bool bezGrzebienia) {
  if (tekst.empty()) return *this;
  const Ustawienie u = UstawTekst(pos, szerokosc, rozmiar);
  if (komorek <= 0) return *this;
  const double c = u.w / komorek;
  std::vector<std::pair<double, double>> granice;
  for (int i = 1; i <= komorek; ++i) granice.emplace_back(c * (i - 1), c * i);
  return Komorki(u, tekst, granice, kursor, bezGrzebienia);
}

Formularz& Formularz::TekstData(Punkt pos, double szerokosc, double rozmiar, std::string_view tekst, int kursor,
                                bool bezGrzebienia) {
  if (tekst.empty()) tekst = " ";
  const Ustawienie u = UstawTekst(pos, szerokosc, rozmiar);
  const double j = u.w / 9;  // two day cells, half a cell, two month cells, half a cell, four year cells
  const double a[8] = {0, 1, 2.5, 3.5, 5, 6, 7, 8};
  std::vector<std::pair<double, double>> granice;
  for (double g : a) granice.emplace_back(j * g, j * (g + 1));
  return Komorki(u, tekst, granice, kursor, bezGrzebienia);
}

Formularz& Formularz::TekstDataM(Punkt pos, double szerokosc, double rozmiar, std::string_view tekst, int kursor,
                                 bool bezGrzebienia) {
  if (tekst.empty()) tekst = " ";
  const Ustawienie u = UstawTekst(pos, szerokosc, rozmiar);
  const double j = u.w / 6.5;  // two month cells, half a cell, four year cells
  const double a[6] = {0, 1, 2.5, 3.5, 4.5, 5.5};
  std::vector<std::pair<double, double>> granice;
  for (double g : a) granice.emplace_back(j * g, j * (g + 1));
  return Komorki(u, tekst, granice, kursor, bezGrzebienia);
}

// ---- choice marks

namespace {
bool Wybrana(std::string_view wartosc, int opcja) { return WartoscLiczbowa(wartosc) == Liczba(opcja); }
}  // namespace

Formularz& Formularz::Wybor(Punkt pos, Rozmiar rozmiar, std::string_view wartosc, int opcji) {
  const Punkt d = NaUrzadzenie(pos);
  const double w = rozmiar.w * wX / pX;
  const double h = rozmiar.h * wY / pY;
  for (int i = 1; i <= opcji; ++i) {
    const double c = opcji > 1 ? d.x + w * (i - 1) / (opcji - 1) : d.x;
    const Punkt a{c - h / 2, d.y};
    const Punkt b{c + h / 2, d.y + h};
    if (Wybrana(wartosc, i)) {
      UstawKolory(Kolor::paleta(Kolor::kNiebieski), Kolor::paleta(Kolor::kNiebieski));
      Cel().prostokat(a, b, true);
    } else {
      UstawKolory(Kolor::paleta(Kolor::kTlo), Kolor::paleta(Kolor::kBialy));
      Cel().prostokat(a, b, true);
      UstawKolory(Kolor::paleta(Kolor::kNiebieski), Kolor::paleta(Kolor::kBialy));
      Cel().prostokat(a, b, false);
    }
  }
  return *this;
}

Formularz& Formularz::WyborO(Punkt pos, Rozmiar rozmiar, std::string_view wartosc) {
  const Punkt d = NaUrzadzenie(pos);
  const double h = rozmiar.h * wY / pY;
  const Punkt a{d.x - h / 2, d.y};
  const Punkt b{d.x + h / 2, d.y + h};
  if (Wybrana(wartosc, 1)) {
    UstawKolory(Kolor::paleta(Kolor::kNiebieski), Kolor::paleta(Kolor::kNiebieski));
    Cel().prostokat(a, b, true);
  } else {
    UstawKolory(Kolor::paleta(Kolor::kTlo), Kolor::paleta(Kolor::kBialy));
    Cel().prostokat(a, b, true);
    UstawKolory(Kolor::paleta(Kolor::kNiebieski), Kolor::paleta(Kolor::kBialy));
    Cel().prostokat(a, b, false);
  }
  return *this;
}

Formularz& Formularz::WyborS(Punkt pos, double szerokosc, double wysokosc, std::string_view tekst, int skreslenie) {
  if (tekst.empty()) tekst = " ";
  Ustawienie u = UstawTekst(pos, szerokosc, wysokosc);
  if (u.w > 0) Zwez(u, tekst);
  Napisz(u, u.p, tekst, u.ramka);
  if (skreslenie == 1) {
    // The line spans the written text (measured again when no narrowing step ran).
    const double r = Cel().wymiarTekstu(tekst).x2;
    Cel().linia({u.p.x, u.p.y + u.s / 4}, {u.p.x + r, u.p.y + u.s / 4});
  }
  return *this;
}

Formularz& Formularz::WyborNP(Punkt pos, double szerokosc, double wysokosc, std::string_view wartosc,
                              const std::optional<std::vector<std::string>>& opcje, bool skreslaj) {
  return WyborNP(pos, szerokosc, wysokosc, WartoscLiczbowa(wartosc), opcje, skreslaj);
}

Formularz& Formularz::WyborNP(Punkt pos, double szerokosc, double wysokosc, const Liczba& wybrana,
                              const std::optional<std::vector<std::string>>& opcje, bool skreslaj) {
  if (!opcje) return *this;
  const std::vector<std::string>& el = *opcje;
  Ustawienie u = UstawTekst(pos, szerokosc, wysokosc);
  if (el.empty()) return *this;
  // The row is condensed as one text, so that it ends inside its box as every caption does.
  if (u.w > 0) {
    std::string wiersz;
    for (const std::string& t : el) wiersz += t;
    Zwez(u, wiersz);
  }
  double x = u.p.x;
  const double y = u.p.y;
  const auto napisz = [&](const std::string& t) {
    const double szer = Cel().wymiarTekstu(t).szerokosc();
    Napisz(u, {x, y}, t, u.ramka);
    return szer;
  };
  x += napisz(el[0]);
  std::size_t i = 1;
  int k = 0;
  while (i < el.size()) {
    const double szer = napisz(el[i]);
    if (Liczba(k) != wybrana && skreslaj) Cel().linia({x, y + u.s / 4}, {x + szer, y + u.s / 4});
    x += szer;
    ++i;
    if (i < el.size()) {
      x += napisz(el[i]);
      ++i;
    }
    ++k;
  }
  return *this;
}

}  // namespace qv
