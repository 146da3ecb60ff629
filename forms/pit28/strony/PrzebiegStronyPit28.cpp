#include "forms/pit28/strony/PrzebiegStronyPit28.h"

#include <algorithm>
#include <span>

#include "forms/pit28/strony/StronyPit28.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv::pit28 {

namespace {

// How far the ink of a text reaches below and above its baseline, in parts of its size.
constexpr double kPodLinia = 0.19, kNadLinia = 0.78;
// A label above the lines smaller than this moves to their left, in a column of this width.
constexpr double kMinEtykiety = 34, kSzerEtykiety = 130;

}  // namespace

void PodpisStawki(Formularz& f, double gora, double h, std::string_view etykieta, const std::vector<std::string>& linie,
                  bool srodek, double x, double szerokosc) {
  const double n = static_cast<double>(linie.size());
  // The lines stand from the row's bottom up; the label takes what is left above them.
  const double dolna = gora - h + 6;
  const double gornaLinia = dolna + kOdstepDrobny * (n - 1);
  const double granica = linie.empty() ? gora - h + 4 : gornaLinia + kNadLinia * kTekstDrobny + 1;
  const double rozmiar = std::min(42.0, (gora - 2 - granica) / (kPodLinia + kNadLinia));
  double y = gornaLinia;
  if (rozmiar < kMinEtykiety) {
    // No room above the lines for a label that can be read: it stands at the left, in the
    // middle of the row, and the lines, centred in the row's height, take the rest.
    f.Tekst({x, gora - h / 2 - 14}, kSzerEtykiety, 42, etykieta, false, true);
    const double blok = kOdstepDrobny * (n - 1) + (kPodLinia + kNadLinia) * kTekstDrobny;
    y = gora - (h - blok) / 2 - kNadLinia * kTekstDrobny;
    for (const std::string& linia : linie) {
      f.Tekst({x + kSzerEtykiety, y}, szerokosc - kSzerEtykiety, kTekstDrobny, linia, false, srodek);
      y -= kOdstepDrobny;
    }
    return;
  }
  // A unit lower than its room's floor allows: the label's ink clears the row's top rule.
  f.Tekst({x, granica + kPodLinia * rozmiar - 1}, szerokosc, rozmiar, etykieta, false, true);
  for (const std::string& linia : linie) {
    f.Tekst({x, y}, szerokosc, kTekstDrobny, linia, false, srodek);
    y -= kOdstepDrobny;
  }
}

PrzebiegStronyPit28::PrzebiegStronyPit28(Formularz& f, bool rysuj, int poz, double gora)
    : y(gora), nPoz(poz), f_(f), rysuj_(rysuj) {}

void PrzebiegStronyPit28::Regula() {
  if (rysuj_) FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f_, y);
}

void PrzebiegStronyPit28::Tekst(std::string_view tekst, double krok, double rozmiar, double x, double szerokosc,
                                bool srodek, double dy) {
  if (rysuj_) f_.Tekst({x, y - (dy < 0 ? krok : dy)}, szerokosc, rozmiar, tekst, false, srodek);
  y -= krok;
}

void PrzebiegStronyPit28::TekstObok(std::string_view tekst, double dy, double x, double szerokosc, double rozmiar) {
  if (rysuj_) f_.Tekst({x, y - dy}, szerokosc, rozmiar, tekst);
}

void PrzebiegStronyPit28::NaglowekZUwaga(std::string_view naglowek, std::string_view uwaga, double krok, double dy) {
  if (rysuj_) {
    double koniec = 0;
    f_.Tekst({175, y - krok}, 1745, 56, naglowek, false, false, &koniec);
    const double x = koniec + 30;
    f_.Tekst({x, y - dy}, kPrawa - 10 - x, kTekstPodpisu, uwaga);
  }
  y -= krok;
}

void PrzebiegStronyPit28::Wiersz(const WierszPit28& w) {
  const double gora = y;
  if (rysuj_) {
    f_.Prost({w.xPodpisu, gora - w.h - w.dolPodpisu}, {kKolumnaPozycji, gora});
    const double x = w.xPodpisu + 10, szerokosc = kKolumnaPozycji - 15 - x;
    if (!w.stawka.empty()) {
      PodpisStawki(f_, gora, w.h, w.stawka, w.linie, w.srodek, x, szerokosc);
    } else {
      std::vector<std::string_view> linie(w.linie.begin(), w.linie.end());
      LinieTekstu(f_, x, gora - 30, szerokosc, linie, w.uklad);
    }
    strony::Ramka(f_, nPoz, kKolumnaPozycji, gora - w.h, kPrawa - kKolumnaPozycji, w.h);
  } else {
    const double yCzulego = w.yCzulego > 0 ? w.yCzulego : w.h - 5;
    const double hCzulego = w.hCzulego > 0 ? w.hCzulego : w.h - 30;
    CPole& p = strony::DodajPole(f_, nPole, {1550, gora - w.yPola}, {360, w.hPola}, {1540, gora - yCzulego},
                                 {380, hCzulego}, w.typ, -1, w.edytowalne);
    p.zerowpis = w.zerowpis;
    ++nPoz;
  }
  y -= w.h;
}

void PrzebiegStronyPit28::WierszeStawek(
    int od, int doStawki, std::initializer_list<int> pomin, const WierszPit28& wzor,
    const std::function<std::vector<std::string>(int i, const std::string& etykieta)>& podpis) {
  const std::vector<std::string> stawki = RYCZALTSTAWKI();
  for (int i = od; i <= doStawki; ++i) {
    if (std::find(pomin.begin(), pomin.end(), i) != pomin.end()) continue;
    WierszPit28 w = wzor;
    w.stawka = stawki[static_cast<std::size_t>(i - 1)];
    if (rysuj_) w.linie = podpis(i, w.stawka);
    Wiersz(w);
  }
}

}  // namespace qv::pit28
