#include "edecl/wysylka/FunkcjeDrukarki.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

Czcionka Czcionka_(double wysokoscPola, int kod) {
  Czcionka c;
  c.rodzina = "Liberation Sans";
  c.wysokosc = wysokoscPola * (kod == 2 ? 0.78 : 0.7);
  return c;
}

// The width a text is guessed at before it is measured: the sum of its characters' widths,
// each character measured once. The guess only picks which break to measure first (kerning
// makes a line a little narrower or wider than its characters); every break is decided by the
// measured line.
class Szacunek {
 public:
  explicit Szacunek(Plotno& ps) : ps_(ps) { ascii_.fill(-1); }

  // The guessed widths of a's starts: narastajace[i] for a.substr(0, i) at each character's end.
  const std::vector<double>& Narastajaco(std::string_view a) {
    narastajace_.assign(a.size() + 1, 0);
    double w = 0;
    for (std::size_t i = 0; i < a.size();) {
      std::size_t j = i + 1;
      while (j < a.size() && (static_cast<unsigned char>(a[j]) & 0xC0) == 0x80) ++j;
      w += Znak(a.substr(i, j - i));
      for (std::size_t k = i + 1; k <= j; ++k) narastajace_[k] = w;
      i = j;
    }
    return narastajace_;
  }

 private:
  double Znak(std::string_view z) {
    const auto c = static_cast<unsigned char>(z.front());
    if (z.size() == 1 && c < 0x80) {
      if (ascii_[c] < 0) ascii_[c] = ps_.wymiarTekstu(z).szerokosc();
      return ascii_[c];
    }
    return ps_.wymiarTekstu(z).szerokosc();
  }

  Plotno& ps_;
  std::array<double, 128> ascii_{};
  std::vector<double> narastajace_;
};

// Splits at blanks and at line breaks; a word wider than the line is cut by characters.
// A line takes words while it fits, as trying them one by one would: the line's width only
// grows word by word, so the first word that does not fit is the one after the longest start
// that does. That start is found from the guessed widths and settled by measuring it and the
// start one word longer, instead of measuring every start on the way.
std::vector<std::string> Linie(Plotno& ps, std::string_view tekst, double szerokosc) {
  std::vector<std::string> wynik;
  Szacunek szacunek(ps);
  auto miesci = [&](std::string_view t) { return ps.wymiarTekstu(t).szerokosc() <= szerokosc; };
  auto zlam = [&](std::string_view a) {
    // A paragraph that fits whole is its own one line: every shorter start of it fits too, so
    // the words need not be tried one by one (each new start is a text measured afresh). (Blanks
    // that open it are dropped below, word by word.)
    if ((a.empty() || a.front() != ' ') && miesci(a)) {
      wynik.emplace_back(a);
      return;
    }
    const std::vector<double>* szac = nullptr;
    // The line is a[s, e): words and the single blanks between them, as they stand in a.
    std::size_t s = 0, e = 0;
    auto koniecSlowa = [&](std::size_t i) {
      const std::size_t j = a.find(' ', i);
      return j == std::string_view::npos ? a.size() : j;
    };
    std::size_t i = 0;
    while (i <= a.size()) {
      if (s == e) {
        // An empty line takes the word whole; a word too wide for the line is cut (at a UTF-8
        // character boundary).
        s = i;
        e = koniecSlowa(i);
        while (!miesci(a.substr(s, e - s)) && e - s > 1) {
          std::size_t k = e - 1;
          while (k > s && (static_cast<unsigned char>(a[k]) & 0xC0) == 0x80) --k;
          std::size_t ciecie = k;
          while (ciecie > s + 1 && !miesci(a.substr(s, ciecie - s))) {
            --ciecie;
            while (ciecie > s && (static_cast<unsigned char>(a[ciecie]) & 0xC0) == 0x80) --ciecie;
          }
          if (ciecie == s) break;
          wynik.emplace_back(a.substr(s, ciecie - s));
          s = ciecie;
        }
        i = e + 1;
        continue;
      }
      // The ends of the words that may follow: the line grown by m words ends at konce[m - 1].
      if (!szac) szac = &szacunek.Narastajaco(a);
      std::vector<std::size_t> konce;
      std::size_t m = 0;
      for (std::size_t j = i; j <= a.size(); j = konce.back() + 1) {
        konce.push_back(koniecSlowa(j));
        if ((*szac)[konce.back()] - (*szac)[s] > szerokosc) break;
        m = konce.size();
      }
      auto miesciDo = [&](std::size_t n) { return miesci(a.substr(s, konce[n - 1] - s)); };
      if (m > 0 && !miesciDo(m)) {
        do --m;
        while (m > 0 && !miesciDo(m));
      } else {
        while (true) {
          if (m == konce.size()) {
            const std::size_t j = m == 0 ? i : konce.back() + 1;
            if (j > a.size()) break;
            konce.push_back(koniecSlowa(j));
          }
          if (!miesciDo(m + 1)) break;
          ++m;
        }
      }
      if (m > 0) {
        e = konce[m - 1];
        i = e + 1;
        if (i > a.size()) break;
      }
      // The next word does not fit: the line is done, and the word opens the next one whole
      // (not cut, as trying the words one by one leaves it).
      wynik.emplace_back(a.substr(s, e - s));
      s = i;
      e = koniecSlowa(i);
      i = e + 1;
    }
    wynik.emplace_back(a.substr(s, e - s));
  };
  std::size_t od = 0;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c == '\r' || c == '\n') {
      zlam(tekst.substr(od, i - od));
      if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
      od = i + 1;
    }
  }
  zlam(tekst.substr(std::min(od, tekst.size())));
  return wynik;
}

}  // namespace

ZadanieDrukarki::ZadanieDrukarki(Drukarka& drukarka, Rozmiar jednostki) : d_(drukarka), jednostki_(jednostki) {}

bool ZadanieDrukarki::Rozpocznij() {
  rozpoczete_ = d_.rozpocznij();
  if (!rozpoczete_) blad_ = d_.blad();
  else if (jednostki_.w > 0 && jednostki_.h > 0) d_.przestrzen().ustawRozmiarStrony(jednostki_);
  return rozpoczete_;
}

bool ZadanieDrukarki::NastepnaStrona() {
  if (!rozpoczete_) return false;
  if (strona_ && !d_.nowaStrona()) {
    blad_ = d_.blad();
    return false;
  }
  strona_ = true;
  return true;
}

bool ZadanieDrukarki::Koniec() {
  if (!rozpoczete_) return false;
  rozpoczete_ = false;
  const bool ok = d_.zakoncz();
  if (!ok) blad_ = d_.blad();
  return ok;
}

void ZadanieDrukarki::Porzuc() {
  if (rozpoczete_) d_.porzuc();
  rozpoczete_ = false;
}

Plotno& ZadanieDrukarki::PrzestrzenDruku() { return d_.przestrzen(); }
double ZadanieDrukarki::DrukarkaPX() { return d_.przestrzen().rozmiarStrony().w; }
double ZadanieDrukarki::DrukarkaPY() { return d_.przestrzen().rozmiarStrony().h; }

void DRUKUJTEKST(Plotno& ps, Punkt p, double nSzerokosc, double nWysokosc, std::string_view tekst, int nKod) {
  if (tekst.empty()) return;
  Czcionka c = Czcionka_(nWysokosc, nKod);
  ps.ustawCzcionke(c);
  double szer = ps.wymiarTekstu(tekst).szerokosc();
  // Fitted to the box: a text wider than its box is narrowed, never cut.
  if (nSzerokosc > 0 && szer > nSzerokosc && szer > 0) {
    const double sredni = ps.wymiarTekstu("n").szerokosc();
    c.szerokosc = sredni * nSzerokosc / szer;
    ps.ustawCzcionke(c);
    szer = ps.wymiarTekstu(tekst).szerokosc();
  }
  double x = p.x;
  if (nKod == 1 && nSzerokosc > 0) x += std::max(0.0, (nSzerokosc - szer) / 2);
  ps.ustawKolory(Kolor::rgb(0, 0, 0), Kolor::rgb(255, 255, 255));
  ps.tekst({x, p.y + nWysokosc * 0.22}, tekst);
}

std::vector<std::string> PodzielNaLinie(Plotno& ps, std::string_view tekst, double nSzerokosc, double nWysokoscLinii,
                                        int nKod) {
  ps.ustawCzcionke(Czcionka_(nWysokoscLinii, nKod));
  return Linie(ps, tekst, nSzerokosc);
}

namespace {

double WysokoscLinii(double nWysokoscLinii, std::size_t linii) {
  return nWysokoscLinii * static_cast<double>(std::max<std::size_t>(1, linii));
}

}  // namespace

double DRUKUJTEKSTACALE(Plotno& ps, Punkt p, double nSzerokosc, double nWysokoscLinii, std::string_view tekst, int nKod,
                        double nWysokosc) {
  ps.ustawCzcionke(Czcionka_(nWysokosc, nKod));
  const auto linie = Linie(ps, tekst, nSzerokosc);
  double y = p.y;
  for (const auto& l : linie) {
    DRUKUJTEKST(ps, {p.x, y}, nSzerokosc, nWysokosc, l, nKod);
    y -= nWysokoscLinii;
  }
  return WysokoscLinii(nWysokoscLinii, linie.size());
}

double WYSOKOSCTEKSTUACALE(Plotno& ps, double nSzerokosc, double nWysokoscLinii, std::string_view tekst, int nKod,
                           double nWysokosc) {
  ps.ustawCzcionke(Czcionka_(nWysokosc, nKod));
  return WysokoscLinii(nWysokoscLinii, Linie(ps, tekst, nSzerokosc).size());
}

int DRUKUJTEKSTCALYODLINII(Plotno& ps, Punkt p, double nSzerokosc, double nWysokoscLinii, std::string_view tekst,
                           int nOdLinii, double nDolnyMargines) {
  const auto linie = PodzielNaLinie(ps, tekst, nSzerokosc, nWysokoscLinii);
  int n = std::max(0, nOdLinii);
  double y = p.y;
  bool pierwsza = true;
  while (n < static_cast<int>(linie.size())) {
    // At least one line per call, so a page always moves the text on.
    if (!pierwsza && y < nDolnyMargines) return -n;
    DRUKUJTEKST(ps, {p.x, y}, nSzerokosc, nWysokoscLinii, linie[static_cast<std::size_t>(n)], 0);
    y -= nWysokoscLinii;
    ++n;
    pierwsza = false;
  }
  return n;
}

void DRUKUJPROSTG(Plotno& ps, Punkt a, Punkt b) {
  ps.ustawKolory(Kolor::rgb(0, 0, 0), Kolor::rgb(255, 255, 255));
  if (a.x == b.x || a.y == b.y) ps.linia(a, b);
  else ps.prostokat(a, b, false);
}

void DRUKUJPROSTW(Plotno& ps, Punkt a, Punkt b, Kolor kolor) {
  ps.ustawKolory(kolor, kolor);
  ps.prostokat(a, b, true);
}

void DRUKUJLINIA(Plotno& ps, Punkt a, Punkt b) {
  ps.ustawKolory(Kolor::rgb(0, 0, 0), Kolor::rgb(255, 255, 255));
  ps.linia(a, b);
}

}  // namespace qv
