#include "edecl/wysylka/FunkcjeDrukarki.h"

#include <algorithm>

namespace qv {

namespace {

Czcionka Czcionka_(double wysokoscPola, int kod) {
  Czcionka c;
  c.rodzina = "Liberation Sans";
  c.wysokosc = wysokoscPola * (kod == 2 ? 0.78 : 0.7);
  return c;
}

// Splits at blanks and at line breaks; a word wider than the line is cut by characters.
std::vector<std::string> Linie(Plotno& ps, std::string_view tekst, double szerokosc) {
  std::vector<std::string> wynik;
  std::string akapit;
  auto zlam = [&](const std::string& a) {
    // A paragraph that fits whole is its own one line: every shorter start of it fits too, so
    // the words need not be tried one by one (each new start is a text measured afresh). (Blanks
    // that open it are dropped below, word by word.)
    if ((a.empty() || a.front() != ' ') && ps.wymiarTekstu(a).szerokosc() <= szerokosc) {
      wynik.push_back(a);
      return;
    }
    std::string linia;
    std::size_t i = 0;
    while (i <= a.size()) {
      std::size_t j = a.find(' ', i);
      if (j == std::string::npos) j = a.size();
      std::string slowo = a.substr(i, j - i);
      std::string proba = linia.empty() ? slowo : linia + " " + slowo;
      if (ps.wymiarTekstu(proba).szerokosc() <= szerokosc || linia.empty()) {
        linia = proba;
        // A single word too wide for the line: cut it (at a UTF-8 character boundary).
        while (ps.wymiarTekstu(linia).szerokosc() > szerokosc && linia.size() > 1) {
          std::size_t k = linia.size() - 1;
          while (k > 0 && (static_cast<unsigned char>(linia[k]) & 0xC0) == 0x80) --k;
          std::size_t ciecie = k;
          while (ciecie > 1 && ps.wymiarTekstu(linia.substr(0, ciecie)).szerokosc() > szerokosc) {
            --ciecie;
            while (ciecie > 0 && (static_cast<unsigned char>(linia[ciecie]) & 0xC0) == 0x80) --ciecie;
          }
          if (ciecie == 0) break;
          wynik.push_back(linia.substr(0, ciecie));
          linia = linia.substr(ciecie);
        }
      } else {
        wynik.push_back(linia);
        linia = slowo;
      }
      i = j + 1;
    }
    wynik.push_back(linia);
  };
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c == '\r' || c == '\n') {
      zlam(akapit);
      akapit.clear();
      if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
    } else {
      akapit += c;
    }
  }
  zlam(akapit);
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
