// Page 2 of PIT-28, the one landscape page: part D, the revenue by lump-sum rate (twelve rate
// columns and the total) and by source (rows 1 to 4), their sum, the revenue determined under
// art. 17 and the two rows of shares.
#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/pit28/strony/StronyPit28.h"
#include "forms/sections/PomocStron.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

constexpr double kLewa = 165, kPrawa = 2755, kStawki = 500, kOgolem = 2515;
constexpr double kKolumna = (kOgolem - kStawki) / 12;
double X(int j) { return kStawki + (j - 1) * kKolumna; }

struct Rzad {
  double h;
  bool edytowalny;  // the rate cells take input
  bool suma;        // a total in the last column
  std::array<const char*, 5> podpis;
};

// Rows 1 to 8; a cell of a row exists where the rate column carries that kind of revenue.
constexpr std::array<Rzad, 8> kRzedy{{
    {150, true, true, {"Z działalności prowadzonej", "na własne nazwisko"}},
    {150, true, true, {"Z działalności prowadzonej", "w formie spółki(ek)"}},
    {200, true, true, {"Z najmu, podnajmu,", "dzierżawy, poddzierżawy", "lub innych umów", "o podobnym charakterze",
                       "(tzw. najem prywatny)"}},
    {200, true, true, {"Ze sprzedaży", "przetworzonych", "produktów roślinnych i", "zwierzęcych"}},
    {150, false, true, {"RAZEM"}},
    {150, true, true, {"Określone przez organ", "podatkowy na podstawie", "art. 17 ustawy"}},
    {220, false, false, {"Udział procentowy", "kwot z poz. od 51 do 62", "w sumie kwot z poz. 63 i 74"}},
    {220, false, false, {"Udział procentowy", "kwot z poz. od 64 do 73", "w sumie kwot z poz. 63 i 74"}},
}};

bool Komorka(int rzad, int j) {
  switch (rzad) {
    case 1:
    case 2:
      return KolumnaDzialalnosci(j);
    case 3:
      return NajemPrywatny(j);
    case 4:
      return j == 1;
    case 6:
    case 8:
      return !NajemPrywatny(j);
    default:
      return true;
  }
}

// The top of each row, the double rule after row 6 included.
double Gora(int rzad) {
  double y = 1790;
  for (int r = 1; r < rzad; ++r) y -= kRzedy[static_cast<std::size_t>(r - 1)].h + (r == 6 ? 5 : 0);
  return y;
}

}  // namespace

std::shared_ptr<Formularz> ZrobPit28_2(SzerokoscZakladekPit28 zakladki) {
  auto strona = std::make_shared<Formularz>(kPolPit28[1], 2950, 2100, 1123, 800, zakladki, "rys");
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit28_2(s); };
  int n = 1;
  for (int r = 1; r <= 8; ++r) {
    const Rzad& rz = kRzedy[static_cast<std::size_t>(r - 1)];
    const double T = Gora(r), h = rz.h;
    // The share rows leave room for the "%" at the right of their cells, clear of the field's
    // box and frame: redrawing a field clears its box, which must not cut into the "%". A zero
    // share leaves its box empty, as every per-cent box of the forms does.
    const bool udzialy = r >= 7;
    for (int j = 1; j <= 12; ++j) {
      if (!Komorka(r, j)) continue;
      strony::DodajPole(f, n, {X(j) + 10, T - 75}, {kKolumna - (udzialy ? 60 : 20), 50}, {X(j) + 5, T - h + 5},
                                   {kKolumna - (udzialy ? 50 : 10), h - 30}, TypPola::Kwota, -1, rz.edytowalny);
    }
    if (rz.suma)
      strony::DodajPole(f, n, {kOgolem + 10, T - 75}, {220, 50}, {kOgolem + 5, T - h + 5}, {230, h - 30}, TypPola::Kwota,
                        -1, false);
  }
  f.Zmiana = [](int a, int b, bool w) { ZmianaPit28_2(a, b, w); };
  return strona;
}

void RysujPit28_2(Formularz& f) {
  // The banner of the portrait pages lies above this page's upper edge: the page has none.
  const std::vector<std::string> stawki = RYCZALTSTAWKI();
  f.ProstR({kLewa, 345}, {kPrawa, 1930}, SRODOWISKOFORMULARZY().FormSzary);
  f.Linia({kLewa, 1940}, {kPrawa, 1940});
  f.Linia({kLewa, 1930}, {kPrawa, 1930});
  f.Tekst({175, 1880}, 1745, 56, "D. Przychody podatnika objęte ryczałtem");

  f.Prost({kLewa, 1790}, {kStawki, 1880});
  f.Tekst({kLewa, 1820}, kStawki - kLewa, kTekstPodpisu, "Przychody:", false, true);
  f.Prost({kStawki, 1850}, {kOgolem, 1880});
  // 2 under the caption size: its ink, ascenders to descender, fits the 30 of its band.
  f.Tekst({kStawki, 1850}, kOgolem - kStawki, kTekstPodpisu - 2, "według stawki:", false, true);
  f.Prost({kOgolem, 1790}, {kPrawa, 1880});
  f.Tekst({kOgolem, 1850}, kPrawa - kOgolem, kTekstDrobny, "Ogółem", false, true);
  f.Tekst({kOgolem, 1825}, kPrawa - kOgolem, kTekstDrobny, "przychody", false, true);
  f.Tekst({kOgolem, 1793}, 200, kTekstDrobny, "zł,  gr", true);
  for (int j = 1; j <= 12; ++j) {
    f.Prost({X(j), 1790}, {X(j) + kKolumna, 1850});
    f.Tekst({X(j), 1818}, kKolumna, kTekstPodpisu, stawki[static_cast<std::size_t>(j - 1)] + " 5)", false, true);
    f.Tekst({X(j), 1793}, kKolumna - 10, kTekstDrobny, "zł,  gr", true);
  }

  int nPoz = 26;
  for (int r = 1; r <= 8; ++r) {
    const Rzad& rz = kRzedy[static_cast<std::size_t>(r - 1)];
    const double T = Gora(r), h = rz.h, B = T - h;
    f.Prost({kLewa, B}, {kStawki, T});
    f.Tekst({168, T - 32}, 325, kTekstPodpisu, std::to_string(r) + ".");
    // The caption in small print under the row number, 25 apart.
    double y = T - 32;
    for (const char* linia : rz.podpis) {
      if (linia == nullptr) break;
      f.Tekst({208, y}, 287, linia == rz.podpis[0] ? kTekstPodpisu : kTekstDrobny, linia);
      y -= linia == rz.podpis[0] ? 28 : kOdstepDrobny;
    }
    if (r == 5) {
      f.Tekst({188, B + 30}, 307, kTekstDrobny, "Suma kwot");
      f.Tekst({188, B + 6}, 307, kTekstDrobny, "z wierszy od 1 do 4.");
    } else if (r >= 7) {
      f.Tekst({188, B + 30}, 307, kTekstDrobny, "(do dwóch miejsc");
      f.Tekst({188, B + 6}, 307, kTekstDrobny, "po przecinku)");
    }
    for (int j = 1; j <= 12; ++j) {
      if (!Komorka(r, j)) {
        f.Prost({X(j), B}, {X(j) + kKolumna, T});
        continue;
      }
      strony::Ramka(f, nPoz, X(j), B, kKolumna, h);
      if (r >= 7) f.Tekst({X(j) + kKolumna - 42, T - 75}, 37, 50, "%", true);
    }
    if (rz.suma) strony::Ramka(f, nPoz, kOgolem, B, kPrawa - kOgolem, h);
    if (r == 6) {
      f.Linia({kLewa, B}, {kPrawa, B});
      f.Linia({kLewa, B - 5}, {kPrawa, B - 5});
    }
    if (r == 7) f.Tekst({kOgolem, B - 30}, kPrawa - kOgolem, 50, "100%", false, true);
  }
  NUMERSTRONY(f, "PIT-28", 27, 2, 10);
}

void ZmianaPit28_2(int nrStrony, int nrPola, bool wymus) {
  if (nrPola <= 0) return;
  // The partnership row is what the filer's PIT-28/B copies carry: typed in only without them.
  bool spolki = true;
  if (const auto* z = dynamic_cast<const FormularzZestawienie*>(STAN().oAktywneZestawienie()))
    spolki = z->nPit28Pit28B[STAN().KtoSklada() + 1] == 0;
  if (Formularz* f = strony::Strona(2))
    for (int p = 36; p <= 44; ++p)
      if (CPole* pole = f->Pole(p - 25)) pole->editable = spolki;
  if (!strony::ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  strony::PrzerysujStrone(2, wymus, nrPola);
}

}  // namespace qv
