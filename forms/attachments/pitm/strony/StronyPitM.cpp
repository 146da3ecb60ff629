// The page of PIT/M: its fields, its printed layout and its change handling.
#include "forms/attachments/pitm/strony/StronyPitM.h"

#include <array>
#include <string_view>

#include "forms/attachments/pitm/oblicz/PozycjePitM.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

namespace {

using strony::kGora;
using strony::kLewa;
using strony::kPrawa;

constexpr std::string_view kSymbol = "PIT/M";
constexpr int kWariant = kWariantPitM;

// The income tables' columns a to f: left edges, the right edge after them; the boxes of b to
// f are 250 wide, a field 10 inside its box on screen and 20 inside where its value stands.
constexpr std::array<double, 7> kKolumny{165, 680, 930, 1180, 1430, 1680, 1930};
// Equals the step between the edges of columns b to f, 930 - 680 = 250, so a moved edge in
// kKolumny needs this width changed as well.
constexpr double kSzerokoscPola = 250;
constexpr double kGlowa = 180, kLitery = 30, kWiersz = 80, kWierszSumyB2 = 160, kWierszB3 = 105;
// Where the grey ground ends: the lower edge of the B.3 row.
constexpr double kDolTla = 685;

// Column 0 is a and 5 is f; 6 gives the right edge of f, which lets a width be taken as X(k + 1) -
// X(k): 680 - 165 = 515 for column a.
double X(int kolumna) { return kKolumny[static_cast<std::size_t>(kolumna)]; }

// ---- drawing ---------------------------------------------------------------------------------

// The head of B.1 and B.2: the column titles in small print, the units on the band's foot, and
// the letter row under it.
void GlowaTabeli(Formularz& f, double& y, bool b2) {
  struct Kolumna {
    std::array<std::string_view, 6> linie;
    double pierwsza;  // the first line's offset below the band's top
    std::string_view jednostka;
  };
  const std::array<Kolumna, 6> kGlowy{{
      {{"Źródła przychodów"}, 93, ""},
      {{"Przychód"}, 93, "zł,  gr"},
      {{"Koszty", "uzyskania", "przychodów"}, 80, "zł,  gr"},
      {{"Dochód", "(b-c)"}, 80, "zł,  gr"},
      {{"Strata", "(c-b)"}, 80, "zł,  gr"},
      {{"Należna zaliczka,", "w tym zaliczka", "pobrana przez", "płatnika", "(po zaokrągleniu do",
        b2 ? "pełnych złotych 3))" : "pełnych złotych)"},
       30,
       "     zł"},
  }};
  constexpr std::array<std::string_view, 6> kLitera{"a", "b", "c", "d", "e", "f"};
  for (int k = 0; k < 6; ++k) {
    const Kolumna& kol = kGlowy[static_cast<std::size_t>(k)];
    const double x = X(k), w = X(k + 1) - X(k);
    f.Prost({x, y - kGlowa}, {X(k + 1), y});
    double l = y - kol.pierwsza;
    for (std::string_view linia : kol.linie) {
      if (linia.empty()) break;
      f.Tekst({x, l}, w, kTekstDrobny, linia, false, true);
      l -= kOdstepDrobny;
    }
    if (!kol.jednostka.empty()) f.Tekst({x, y - kGlowa + 4}, 230, kTekstDrobny, kol.jednostka, true);
    f.Prost({x, y - kGlowa - kLitery}, {X(k + 1), y - kGlowa});
    f.Tekst({x, y - kGlowa - kLitery + 4}, w, kTekstDrobny, kLitera[static_cast<std::size_t>(k)], false, true);
  }
  // The head takes 180 + 30 = 210 off y. ZrobPitM subtracts the same two constants; if only one
  // side changed, the fields would leave their boxes.
  y -= kGlowa + kLitery;
}

// A data row (five boxes) or a total row (no loss box) of height h.
void Wiersz(Formularz& f, double& y, int& n, std::string_view numer, std::initializer_list<std::string_view> opis,
            bool suma, double h = kWiersz) {
  f.Prost({kLewa, y - h}, {X(1), y});
  f.Tekst({170, y - 32}, 25, kTekstPodpisu, numer);
  LinieOpisu(f, 195, y - 30, 475, opis);
  for (int k = 1; k <= 5; ++k) {
    // The skipped loss box uses up no position number: a data row of B.1 takes five, 6 to 10,
    // while its total takes four, 16 to 19, with the advance as 19.
    if (suma && k == 4) continue;
    strony::Ramka(f, n, X(k), y - h, kSzerokoscPola, h);
  }
  y -= h;
}

// B.1 uses up positions 6 to 19 and B.2 20 to 35, the numbers ObliczFormularzDanePITM works with,
// so the tables must be drawn in this order with one running counter.
void Tabela(Formularz& f, double& y, int& n, bool b2) {
  GlowaTabeli(f, y, b2);
  Wiersz(f, y, n, "1.", {"Prawa majątkowe"}, false);
  Wiersz(f, y, n, "2.", {"Inne źródła, niewymienione w wierszu 1"}, false);
  if (!b2) {
    Wiersz(f, y, n, "4.", {"RAZEM", "Suma kwot z wierszy od 1 do 3."}, true);
    return;
  }
  // The B.2 total: revenue and costs full height, the income and the advance over their halves.
  const double h = kWierszSumyB2;
  f.Prost({kLewa, y - h}, {X(1), y});
  f.Tekst({170, y - 30}, 25, kTekstPodpisu, "4.");
  LinieOpisu(f, 195, y - 30, 475,
             {"RAZEM", "W poz. 30-33 należy wpisać sumę kwot", "z wierszy od 1 i 2.",
              "W poz. 34 należy wpisać połowę kwoty z poz. 32.", "W poz. 35 należy wpisać połowę kwoty z poz. 33."});
  // The order of these calls gives the numbers: 30 and 31 at full height, 32 and 33 in the upper
  // line, 34 and 35 in the lower one. ZrobPitM adds its fields in the same order.
  strony::Ramka(f, n, X(1), y - h, kSzerokoscPola, h);
  strony::Ramka(f, n, X(2), y - h, kSzerokoscPola, h);
  strony::Ramka(f, n, X(3), y - kWiersz, kSzerokoscPola, kWiersz);
  strony::Ramka(f, n, X(5), y - kWiersz, kSzerokoscPola, kWiersz);
  strony::Ramka(f, n, X(3), y - h, kSzerokoscPola, kWiersz);
  strony::Ramka(f, n, X(5), y - h, kSzerokoscPola, kWiersz);
  y -= h;
}

void Naglowek(Formularz& f, double y, std::string_view tekst, double rozmiar, double x = 175, double w = 1745) {
  f.Tekst({x, y}, w, rozmiar, tekst);
}

// ---- fields ----------------------------------------------------------------------------------

// The field of a table box in column k whose value line stands at `dol`; on screen it takes
// `wysokosc` upwards from `dolEkranu`.
void PoleTabeli(Formularz& f, int& n, int k, double dol, TypPola typ, bool edytowalne, double dolEkranu,
                double wysokosc = 50) {
  strony::DodajPole(f, n, {X(k) + 20, dol}, {210, 50}, {X(k) + 10, dolEkranu}, {230, wysokosc}, typ, -1, edytowalne);
}

void PolaWiersza(Formularz& f, double& y, int& n, bool suma) {
  const double dol = y - 75;
  for (int k = 1; k <= 5; ++k) {
    if (suma && k == 4) continue;
    const TypPola typ = k == 5 ? TypPola::Calkowita : TypPola::Kwota;
    // Revenue, costs and the advance of a data row are typed in; income, loss and the totals come
    // from ObliczFormularzDanePITM, so their fields are made not editable.
    PoleTabeli(f, n, k, dol, typ, !suma && (k <= 2 || k == 5), dol);
  }
  y -= kWiersz;
}

void Zmiana(int nrStrony, int nrPola, bool wymus) {
  if (nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(1, wymus, nrPola);
}

}  // namespace

// Fields are numbered in the order they are added, and that order must match the data's page
// fields: 1 to 3 the identifier, 4 the year, 5 to 7 section A, 8 to 37 the two tables, 38 and 39
// section B.3. A field added out of turn would show another position's value.
std::shared_ptr<Formularz> ZrobPitM(std::optional<double> zakladki) {
  auto strona = strony::NowaStrona(kPolPitM, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitM(s); };
  double y = kGora;
  int n = 1;
  FORMULARZDODAJPOLADANYCHNIPPESEL_1(f, y, n);

  // Three title lines of 60 bring y to 2395, the top of the year box, which RysujPitM draws down
  // to 2315; the field from 2320 to 2370 lies inside it.
  y = 2575 - 3 * 60;
  strony::DodajPole(f, n, {1040, y - 75}, {260, 50}, {930, y - 75}, {380, 50}, TypPola::Calkowita, 4, false).pola = true;
  y -= 60 + 100 + 55 + 10 + 70;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n);

  // The separator 10, the two-line heading of B 120, the title of B.1 40, then the table head.
  y -= 10 + 120 + 40 + kGlowa + kLitery;
  PolaWiersza(f, y, n, false);
  PolaWiersza(f, y, n, false);
  PolaWiersza(f, y, n, true);

  y -= 40 + kGlowa + kLitery;
  PolaWiersza(f, y, n, false);
  PolaWiersza(f, y, n, false);
  // The B.2 total: the revenue and costs fields reach over both lines on screen.
  const double gora = y - 75, dol = y - 155;
  // On screen the field reaches from y - 155 up to y - 25, while the printed value stands on the
  // upper line at y - 75.
  PoleTabeli(f, n, 1, gora, TypPola::Kwota, false, dol, 130);
  PoleTabeli(f, n, 2, gora, TypPola::Kwota, false, dol, 130);
  PoleTabeli(f, n, 3, gora, TypPola::Kwota, false, gora);
  PoleTabeli(f, n, 5, gora, TypPola::Calkowita, false, gora);
  PoleTabeli(f, n, 3, dol, TypPola::Kwota, false, dol);
  // Half of a whole advance can have grosze, so position 35 takes an amount where 33 takes a whole
  // number: 101 gives 50.50.
  PoleTabeli(f, n, 5, dol, TypPola::Kwota, false, dol);
  y -= kWierszSumyB2;

  y -= 40;
  // Position 36, an income, stands in column e, which holds the loss in the tables above. The row
  // is 105 high, so a field at y - 75 leaves 30 below it for the unit text.
  PoleTabeli(f, n, 4, y - 75, TypPola::Kwota, false, y - 75);
  PoleTabeli(f, n, 5, y - 75, TypPola::Kwota, false, y - 75);

  f.Zmiana = [](int a, int b, bool) { ZmianaPitM(a, b); };
  return strona;
}

void RysujPitM(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  double y = kGora;
  int n = 1;
  FORMULARZWYSWIETLNIPPESEL_1(f, y, n);
  f.Tekst({175, 2580}, 0, 70, kSymbol);

  y = 2575 - 60;
  f.Tekst({175, y - 60}, 1745, 60, "INFORMACJA O DOCHODACH MAŁOLETNICH DZIECI,", false, true);
  y -= 60;
  f.Tekst({175, y - 60}, 1745, 60, "PODLEGAJĄCYCH ŁĄCZNEMU OPODATKOWANIU Z DOCHODAMI RODZICÓW", false, true);
  y -= 60;
  f.Tekst({320, y - 60}, 580, 56, "za rok podatkowy", true);
  f.FPole({920, y - 80}, {400, 80}, "2. Rok");
  y -= 60 + 100;

  // Painted before the boxes and texts that lie on it, which it would otherwise cover. Its lower
  // edge is the fixed kDolTla, so a change to any height down to B.3 has to be carried into that
  // constant.
  f.ProstR({kLewa, kDolTla}, {kPrawa, y}, sr.FormSzary);
  LinieOpisu(f, 175, y - 30, 1745,
             {"Załącznik do zeznania PIT-36.",
              "Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), "
              "składają odrębny załącznik PIT/M."});
  y -= 55;

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, y - 60, "A. DANE IDENTYFIKACYJNE", 56);
  y -= 70;
  // The year's number 2 is part of its caption and does not move the counter, so it is set to 3
  // here for section A; the tables then go on from 6.
  n = 3;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, n);

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, y - 60, "B. DOCHODY MAŁOLETNICH DZIECI, PODLEGAJĄCE ŁĄCZNEMU OPODATKOWANIU", 56);
  Naglowek(f, y - 120, "Z DOCHODAMI RODZICÓW, LUB STRATY ZE ŹRÓDEŁ PRZYCHODÓW", 56, 235, 1685);
  y -= 120;
  f.Linia({kLewa, y}, {kPrawa, y});

  Naglowek(f, y - 40, "B.1. DOCHODY / STRATY MAŁOLETNICH DZIECI 1)", 46);
  y -= 40;
  Tabela(f, y, n, false);
  f.Linia({kLewa, y}, {kPrawa, y});

  Naglowek(f, y - 40, "B.2. DOCHODY / STRATY MAŁOLETNICH DZIECI 2)", 46);
  y -= 40;
  Tabela(f, y, n, true);
  f.Linia({kLewa, y}, {kPrawa, y});

  Naglowek(f, y - 46, "B.3. DOCHODY I NALEŻNA ZALICZKA OD DOCHODÓW MAŁOLETNICH DZIECI", 46);
  y -= 40;
  f.Prost({235, y - kWierszB3}, {X(4), y});
  LinieOpisu(f, 245, y - 30, 1175,
             {"Dochody małoletnich dzieci podlegające łącznemu opodatkowaniu oraz należna zaliczka",
              "W poz. 36 należy wpisać sumę kwot z poz. 18 i 34.", "W poz. 37 należy wpisać sumę kwot z poz. 19 i 35.",
              "Kwoty z poz. 36 i 37 należy przenieść do odpowiednich pozycji zeznania PIT-36."});
  strony::Ramka(f, n, X(4), y - kWierszB3, kSzerokoscPola, kWierszB3, " Dochód");
  strony::Ramka(f, n, X(5), y - kWierszB3, kSzerokoscPola, kWierszB3, " Należna zaliczka");
  for (int k : {4, 5}) f.Tekst({X(k), y - kWierszB3 + 4}, 230, kTekstDrobny, "zł,  gr", true);
  y -= kWierszB3;

  y -= 10 + 30;
  // The marks answer those in the titles of B.1 and B.2 and in the advance head of B.2, so both
  // places change together.
  constexpr std::array<std::array<std::string_view, 2>, 3> kPrzypisy{{
      {"1)", "Część B.1. wypełnia się, jeżeli prawo pobierania pożytków z dochodu dziecka (dzieci) przysługuje "
             "tylko jednemu z rodziców."},
      {"2)", "Część B.2. wypełnia się, jeżeli prawo pobierania pożytków z dochodu dziecka (dzieci) przysługuje "
             "obojgu rodzicom."},
      {"3)", "Z wyjątkiem poz. 35"},
  }};
  for (const auto& [znak, tekst] : kPrzypisy) {
    f.Tekst({165, y}, 35, kTekstPodpisu, znak);
    f.Tekst({200, y}, 1720, kTekstPodpisu, tekst);
    y -= 35;
  }
  NUMERSTRONY(f, kSymbol, kWariant, 1, 1);
}

void ZmianaPitM(int nrStrony, int nrPola, bool wymus) {
  // The identifier's own handling comes first, before Zmiana stores the field and redraws. Without
  // page 1 only that second step runs.
  if (Formularz* f1 = strony::Strona(1)) ZMIANAFORMULARZNIPPESEL_1(*f1, nrPola);
  Zmiana(nrStrony, nrPola, wymus);
}

}  // namespace qv
