// The income table of section E (E.1 at the bottom of page 2, E.2 at the top of page 3): its
// printed layout and its 37 fields, both walked in the same order, so that field k lies over
// the box numbered first + k.
#include <array>
#include <string>

#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "forms/pit37/strony/StronyPit37Pomoc.h"

namespace qv {

using namespace pit37;

namespace {

enum Kolumna { a, b, c, d, e, f };
constexpr std::array<double, 7> kX{165, 680, 930, 1180, 1430, 1680, 1930};
constexpr double kWysokoscCzesci = 1150;
constexpr double kGlowa = 165;  // heading, column heads and letters: no fields

double Od(Kolumna k) { return kX[static_cast<std::size_t>(k)]; }
double Do(Kolumna k) { return kX[static_cast<std::size_t>(k) + 1]; }

// A box of the table: column, top and bottom offsets within its row (from the row's top).
struct Pudelko {
  Kolumna kol;
  double gora, dol;
};

void Pudla(Formularz& s, int& nPoz, double r, std::initializer_list<Pudelko> pudla) {
  for (const Pudelko& p : pudla) Ramka(s, nPoz, Od(p.kol), r - p.dol, Do(p.kol) - Od(p.kol), p.dol - p.gora);
}

// An empty framed cell of a sub-row of row 5 (columns c and e).
void Pusta(Formularz& s, Kolumna k, double s0) { s.Prost({Od(k), s0 - 80}, {Do(k), s0}); }

// Row number and caption lines; row 3's source cell has no frame of its own (the rows around
// it and the band's outline close it). A caption of two lines fills the row's upper 80.
void Zrodlo(Formularz& s, double r, double wysokosc, bool ramka, const char* nr,
            std::initializer_list<const char*> linie) {
  if (ramka) s.Prost({Od(a), r - wysokosc}, {Do(a), r});
  double y = linie.size() > 1 ? r - 35 : r - 32;
  s.Tekst({180, y}, 415, kTekstPodpisu, nr);
  for (const char* l : linie) {
    s.Tekst({205, y}, 465, kTekstPodpisu, l);
    y -= kOdstepPodpisu;
  }
}

// A line of a sub-row's note, in small print.
void Linia(Formularz& s, double y, const std::string& t) { s.Tekst({205, y}, 465, kTekstDrobny, t); }

std::string N(int n) { return std::to_string(n); }

}  // namespace

void RYSUJPIT37_SEKCJAD(Formularz& s, int nKto, int& nPoz, double& nY) {
  const double y0 = nY;
  s.Linia({kLewa, y0}, {kPrawa, y0});
  s.Tekst({175, y0 - 60}, 1700, 56, nKto == 1 ? "E.1. Dochody/straty podatnika" : "E.2. Dochody/straty małżonka");
  nY = y0 - 70;

  // Column heads.
  // The heads of two lines and the units under them, three lines in the row's 70, in small
  // print; a head of one line keeps the caption size above the units.
  double t = nY;
  for (Kolumna k : {a, b, c, d, e, f}) s.Prost({Od(k), t - 70}, {Do(k), t});
  s.Tekst({165, t - 40}, 445, kTekstPodpisu, "Źródła przychodów", false, true);
  s.Tekst({680, t - 40}, 250, kTekstPodpisu, "Przychód", false, true);
  struct Glowa {
    Kolumna k;
    const char* l1;
    const char* l2;
  };
  for (const Glowa& g : {Glowa{c, "Koszty uzyskania", "przychodów"}, Glowa{d, "Dochód", "(b-c)"},
                         Glowa{e, "Strata", "(c-b)"}, Glowa{f, "Zaliczka pobrana", "przez płatnika"}}) {
    s.Tekst({Od(g.k), t - 27}, 250, kTekstDrobny, g.l1, false, true);
    s.Tekst({Od(g.k), t - 27 - kOdstepDrobny}, 250, kTekstDrobny, g.l2, false, true);
  }
  for (Kolumna k : {b, c, d, e}) s.Tekst({Od(k), t - 70}, 230, kTekstDrobny, "zł,  gr", true);
  s.Tekst({Od(f), t - 70}, 230, kTekstDrobny, "     zł", true);
  nY -= 70;

  // Column letters.
  t = nY;
  for (Kolumna k : {a, b, c, d, e, f}) s.Prost({Od(k), t - 25}, {Do(k), t});
  // In small print, so that the letters stay inside the row's 25.
  s.Tekst({165, t - 25}, 515, kTekstDrobny, "a", false, true);
  const char* litery[] = {"b", "c", "d", "e", "f"};
  for (Kolumna k : {b, c, d, e, f}) s.Tekst({Od(k), t - 25}, 250, kTekstDrobny, litery[k - 1], false, true);
  nY -= 25;

  // Row 1: employment, with its line of revenues taking 50 % costs.
  double r = nY;
  Zrodlo(s, r, 215, true, "1.", {"Praca na etacie (art. 12 ust. 1 ustawy) 4)"});
  Pudla(s, nPoz, r, {{b, 0, 120}, {c, 0, 120}, {d, 0, 215}, {e, 0, 215}, {f, 0, 215}});
  double s0 = r - 120;
  Linia(s, s0 - 20, "W poz." + N(nPoz) + " wpisz przychody, do których w");
  Linia(s, s0 - 45, "poz." + N(nPoz + 1) + " stosujesz 50% koszty uzyskania");
  Linia(s, s0 - 70, "przychodów (art. 22 ust. 9 pkt 3 ustawy).");
  Pudla(s, nPoz, r, {{b, 120, 215}, {c, 120, 215}});
  nY -= 215;

  // Row 2: pensions; no costs and no loss.
  r = nY;
  Zrodlo(s, r, 80, true, "2.", {"Emerytury - renty oraz inne krajowe", "świadczenia (art. 34 ust. 7 ustawy)"});
  Pudla(s, nPoz, r, {{b, 0, 80}, {d, 0, 80}, {f, 0, 80}});
  nY -= 80;

  // Row 3: activity performed personally, with its line of mandate contracts.
  r = nY;
  Zrodlo(s, r, 185, false, "3.", {"Działalność wykonywana osobiście,", "(art. 13 ustawy)"});
  Pudla(s, nPoz, r, {{b, 0, 80}, {c, 0, 80}, {d, 0, 185}, {e, 0, 185}, {f, 0, 185}});
  s0 = r - 80;
  Linia(s, s0 - 30, "W poz." + N(nPoz) + " wpisz przychody, z umów");
  Linia(s, s0 - 55, "zlecenia, o których mowa w art. 13 pkt 8");
  Linia(s, s0 - 80, "ustawy, a w poz. " + N(nPoz + 1) + " koszty uzyskania");
  Linia(s, s0 - 105, "dotyczące tych przychodów.");
  Pudla(s, nPoz, r, {{b, 80, 185}, {c, 80, 185}});
  nY -= 185;

  // Row 4: copyright, with its line of revenues taking 50 % costs.
  r = nY;
  Zrodlo(s, r, 185, true, "4.", {"Prawa autorskie i inne prawa", "(art. 18 ustawy)"});
  Pudla(s, nPoz, r, {{b, 0, 80}, {c, 0, 80}, {d, 0, 185}, {e, 0, 185}, {f, 0, 185}});
  s0 = r - 80;
  Linia(s, s0 - 30, "W poz." + N(nPoz) + " wpisz przychody, do których");
  Linia(s, s0 - 55, "w poz." + N(nPoz + 1) + " stosujesz 50% koszty");
  Linia(s, s0 - 80, "uzyskania przychodów");
  Linia(s, s0 - 105, "(art. 22 ust. 9 pkt 1-3 ustawy).");
  Pudla(s, nPoz, r, {{b, 80, 185}, {c, 80, 185}});
  nY -= 185;

  // Row 5: other sources, with the internships and the maternity allowance (revenue only).
  r = nY;
  Zrodlo(s, r, 240, true, "5.", {"Inne źródła, niewymienione", "w wierszach od 1 do 4"});
  Pudla(s, nPoz, r, {{b, 0, 80}, {c, 0, 80}, {d, 0, 80}, {e, 0, 80}, {f, 0, 240}});
  s0 = r - 80;
  Linia(s, s0 - 30, "W poz." + N(nPoz) + " wpisz przychody z praktyk");
  Linia(s, s0 - 55, "absolwenckich oraz staży uczniowskich");
  Pudla(s, nPoz, r, {{b, 80, 160}});
  Pusta(s, c, s0);
  Pudla(s, nPoz, r, {{d, 80, 160}});
  Pusta(s, e, s0);
  s0 = r - 160;
  Linia(s, s0 - 55, "W poz." + N(nPoz) + " wpisz przychody z zasiłku");
  Linia(s, s0 - 80, "macierzyńskiego");
  Pudla(s, nPoz, r, {{b, 160, 240}});
  Pusta(s, c, s0);
  Pudla(s, nPoz, r, {{d, 160, 240}});
  Pusta(s, e, s0);
  nY -= 240;

  // Row 6: the totals; no loss.
  r = nY;
  s.Prost({Od(a), r - 80}, {Do(a), r});
  s.Tekst({180, r - 40}, 415, 36, "6.");
  s.Tekst({205, r - 40}, 465, 36, "RAZEM");
  s.Tekst({205, r - 80}, 465, 36, "Wpisz sumę kwot z wierszy od 1 do 5.");
  Pudla(s, nPoz, r, {{b, 0, 80}, {c, 0, 80}, {d, 0, 80}, {f, 0, 80}});
  nY -= 80;
}

namespace {

// One field of the table, relative to the part's top y0: its column, the bottom of its text
// area, the bottom and height of its active area, and whether it is an input (else computed).
struct PoleTabeli {
  Kolumna kol;
  double pos, akt, wysAkt;
  bool wejscie;
};

// Fields in making order: the upper line of a row (its full-height d, e and f among them),
// then each further line, which is the order in which the boxes are numbered.
constexpr PoleTabeli kPola[] = {
    {b, 240, 280, 90, true},    {c, 240, 280, 90, true},    {d, 240, 370, 180, false},  // row 1
    {e, 240, 370, 180, false},  {f, 240, 370, 180, true},                               //
    {b, 360, 374, 64, true},    {c, 360, 374, 64, true},                                // 50 % costs
    {b, 455, 455, 50, true},    {d, 455, 455, 50, false},   {f, 455, 455, 50, true},    // row 2
    {b, 535, 535, 50, true},    {c, 535, 535, 50, true},    {d, 535, 640, 155, false},  // row 3
    {e, 535, 640, 155, false},  {f, 535, 640, 155, true},                               //
    {b, 615, 640, 75, true},    {c, 615, 640, 75, true},                                // mandates
    {b, 720, 720, 50, true},    {c, 720, 720, 50, true},    {d, 720, 825, 155, false},  // row 4
    {e, 720, 825, 155, false},  {f, 720, 825, 155, true},                               //
    {b, 800, 825, 75, true},    {c, 800, 825, 75, true},                                // 50 % costs
    {b, 905, 905, 50, true},    {c, 905, 905, 50, true},    {d, 905, 905, 50, false},   // row 5
    {e, 905, 905, 50, false},   {f, 905, 1065, 210, true},                              //
    {b, 985, 985, 50, true},    {d, 985, 985, 50, false},                               // internships
    {b, 1065, 1065, 50, true},  {d, 1065, 1065, 50, false},                             // maternity
    {b, 1145, 1145, 50, false}, {c, 1145, 1145, 50, false}, {d, 1145, 1145, 50, false}, // row 6
    {f, 1145, 1145, 50, false}};

static_assert(std::size(kPola) == 37);

}  // namespace

void ZROBPIT37_SEKCJAD(Formularz& s, int /*nKto*/, bool lEdycja, int& nNrPola, double& nY) {
  const double y0 = nY;
  nY -= kGlowa;
  for (const PoleTabeli& p : kPola) {
    // Column f holds the payer's advance in whole złoty; the others amounts with grosze.
    const TypPola typ = p.kol == f ? TypPola::Calkowita : TypPola::Kwota;
    DodajPole(s, nNrPola, {Od(p.kol) + 20, y0 - p.pos}, {210, 50}, {Od(p.kol) + 10, y0 - p.akt}, {230, p.wysAkt},
              typ, -1, p.wejscie && lEdycja);
  }
  nY = y0 - kWysokoscCzesci;
}

}  // namespace qv
