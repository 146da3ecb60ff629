// Pages 1 to 3 of PIT-36L as the paper form. The drawing and the field makers of a page walk
// the same row cursor from the top of the printed band (y 2735) down by the same steps; the
// shared sections (parts A and B) lower it by the amounts their drawings use.
#include "forms/pit36l/strony/StronyPit36L123.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36l/oblicz/PozycjePit36L.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

namespace {

using strony::DodajPole;
using strony::Etykieta;
using strony::kGora;
using strony::kLewa;
using strony::kPrawa;
using strony::Ramka;

constexpr std::string_view kSymbol = "PIT-36L";
constexpr int kWariant = kWariantPit36L;
// Lines of a note 30 apart: a size whose accents and descenders stay clear of the next line.
constexpr double kTekstGesty = 31;
// The notes inside the tall box of position 21 stand 20 apart.
constexpr double kTekstWRamce = 20;
constexpr std::string_view kZlGr = "zł,  gr";

// The lines of a caption from {x, top - 30} down: the first in caption size, the others in
// small print 25 apart; with `dOstatniej` the last one stands that far below the top instead.
void Podpis(Formularz& f, double x, double gora, double szerokosc, std::initializer_list<std::string_view> linie,
            double dOstatniej = 0) {
  double d = 30;
  std::size_t i = 0;
  for (std::string_view l : linie) {
    if (dOstatniej > 0 && i + 1 == linie.size() && i > 0) d = dOstatniej;
    // The caption 2 lower than its line, where its ascenders clear the row's top rule.
    f.Tekst({x, gora - d - (i == 0 ? 2 : 0)}, szerokosc, i == 0 ? kTekstPodpisu : kTekstDrobny, l);
    d += kOdstepDrobny;
    ++i;
  }
}

// A position row of parts F to H, height h from its top y: the caption box from x 165 to
// 1430, the numbered amount box from 1430 to 1930; y lowered by h.
void WierszPozycji(Formularz& f, int& nPoz, double& y, double h, std::initializer_list<std::string_view> linie,
                   double dOstatniej = 0) {
  f.Prost({kLewa, y - h}, {1430, y});
  Podpis(f, 175, y, 1245, linie, dOstatniej);
  Ramka(f, nPoz, 1430, y - h, 500, h);
  y -= h;
}

// The amount field in the number box (x 1430 to 1930) of a row whose top is y.
CPole& PoleKwoty(Formularz& f, int& nPole, double y, bool edycja, TypPola typ = TypPola::Kwota, int sumator = 0) {
  return DodajPole(f, nPole, {1450, y - 75}, {460, 50}, {1440, y - 75}, {480, 50}, typ, -1, edycja, sumator);
}

// The unit over the amount column, its right end at x 1910, its baseline at y.
void ZlGr(Formularz& f, double y, std::string_view jednostka = kZlGr) { f.Tekst({1680, y}, 230, 36, jednostka, true); }

// A sub-part heading of parts G and H: the rule at y, its lines (each next one `krok` lower),
// the unit over the amount column `u` below the last line's top, and y lowered by `zamkniecie`.
void Podczesc(Formularz& f, double& y, std::initializer_list<std::string_view> linie, double krok, double u,
              double zamkniecie, bool jednostka = true) {
  f.Linia({kLewa, y}, {kPrawa, y});
  bool pierwsza = true;
  for (std::string_view l : linie) {
    if (!pierwsza) y -= krok;
    f.Tekst({175, y - 50}, 1745, 46, l);
    pierwsza = false;
  }
  if (jednostka) ZlGr(f, y - u);
  y -= zamkniecie;
}

// ---- Page 1 ---------------------------------------------------------------------------------

// The ten statements of part C; statement 11 takes three lines.
constexpr std::array<std::string_view, 3> kOswiadczenie11{
    "podatnik korzystał w jednym z pięciu lat poprzedzających rok wykazany w poz. 4 ze zwolnienia na podstawie",
    "art. 44 ust. 7a ustawy i w roku podatkowym wykazanym w poz. 4 dokonuje doliczenia na podstawie",
    "art. 44 ust. 7f ustawy"};
constexpr std::array<std::string_view, 9> kOswiadczenia{
    "podatnik występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy",
    "podatnik wybrał metodę ustalania daty powstawania przychodów na podstawie art. 14 ust. 1j ustawy",
    "podatnik wybrał metodę ustalania różnić kursowych, o której mowa w art. 14b ust. 2 ustawy",
    "podatnik rezygnuje ze stosowania metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy",
    "podatnik wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust 5 ustawy",
    "podatnik wybrał kwartalny sposób wpłacania zaliczek na podstawie art 44 ust. 3h ustawy",
    "podatnik wybrał wpłacanie zaliczek w formie uproszczonej na podstawie art. 44 ust. 6b ustawy",
    "podatnik złożył sprawozdanie o realizacji uprzedniego porozumienia cenowego APA-P",
    "podatnik korzystał, w roku podatkowym wykazanym w poz. 4, ze zwolnienia na podstawie art. 21 ust. 1 pkt 63b ust."};
// The statements stop short of the box of position 21 on the right of part C.
constexpr double kSzerokoscOswiadczen = 1300;
// The rows of part C: the baselines of the statements 11 to 20.
constexpr std::array<double, 10> kWierszeC{1650, 1560, 1520, 1480, 1440, 1400, 1360, 1320, 1280, 1240};
// The tops of the three relief rows of part D.
constexpr std::array<double, 3> kWierszeD{870, 790, 710};
constexpr std::array<std::string_view, 3> kUlgi{
    "Ulga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy",
    "Ulga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy",
    "Ulga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"};

void ZrobPola1(Formularz& f) {
  int n = 1;
  DodajPole(f, n, {185, 2660}, {1060, 50}, {175, 2660}, {1080, 50}, TypPola::Nip, 13, true).pola = true;
  strony::DodajPolaUrzedu(f, n);
  // The tax year comes from the set.
  DodajPole(f, n, {1020, 2400}, {260, 50}, {910, 2400}, {380, 50}, TypPola::Calkowita, 4, false).pola = true;
  double y = 2205;
  FormularzDodajPolaDanychMiejsceICelSkladania(f, y, n, kSymbol);
  y -= 60;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n, kSymbol);
  for (double w : kWierszeC) DodajPole(f, n, {255, w}, {20, 20}, {175, w - 5}, {110, 30}, TypPola::Ptaszek, 3, true, 0, "0");
  // The year of position 21: the calculation fills it when PIT/Z is attached.
  DodajPole(f, n, {1635, 1445}, {265, 50}, {1615, 1195}, {305, 300}, TypPola::Calkowita, 4, false).pola = true;
  // Part D: the calculation ticks a relief when its amount is given.
  for (double t : kWierszeD) {
    DodajPole(f, n, {1330, t - 55}, {20, 20}, {1140, t - 75}, {380, 50}, TypPola::Ptaszek, -1, false);
    DodajPole(f, n, {1550, t - 75}, {360, 50}, {1540, t - 75}, {380, 50}, TypPola::Kwota, -1, true);
  }
}

void Rysuj1(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  int p = 1;
  Ramka(f, p, kLewa, 2655, 1100, 80, " Identyfikator podatkowy NIP podatnika");
  strony::RysujPolaUrzedu(f, p);

  // The title block in the form's colour.
  f.ProstR({kLewa, 2295}, {kPrawa, 2655}, sr.FormKolor);
  f.Tekst({kLewa, 2605}, 1765, 36,
          "Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w "
          "urzędach.",
          false, true);
  f.Tekst({175, 2535}, 0, 70, kSymbol);
  f.Tekst({kLewa, 2475}, 1765, 56, "ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)", false, true);
  f.Tekst({300, 2425}, 580, 46, "za rok podatkowy", true);
  Ramka(f, p, 900, 2395, 400, 80, " Rok");
  const std::array<std::string_view, 3> przeznaczenie{
      "Formularz jest przeznaczony dla podatników prowadzących pozarolniczą działalność gospodarczą, opodatkowaną "
      "na zasadach określonych w art. 30c",
      "ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz.U. z 2022 r. poz. 2647, z późn. "
      "zm.), zwanej dalej \"ustawą\",",
      "w tym dla podatników, którzy uzyskiwali przychody z działów specjalnych produkcji rolnej."};
  double y = 2365;
  for (std::string_view l : przeznaczenie) {
    f.Tekst({175, y}, 1745, kTekstGesty, l);
    y -= 30;
  }

  // The shaded body; it covers the title block's lowest 10 units.
  f.ProstR({kLewa, 630}, {kPrawa, 2305}, sr.FormSzary);
  const std::array<std::array<std::string_view, 2>, 3> noty{{
      {"Podstawa prawna:", "Art. 45 ust. 1a pkt 2 ustawy."},
      {"Termin składania:",
       "Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 "
       "ustawy."},
      {"Miejsce składania:", "Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\"."},
  }};
  y = 2270;
  for (const auto& n : noty) {
    f.Tekst({175, y}, 225, kTekstGesty, n[0]);
    f.Tekst({400, y}, 1530, kTekstGesty, n[1]);
    y -= 30;
  }

  // Part A.
  y = 2205;
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, p, "A", kSymbol);

  // Part B.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56, "B. Dane identyfikacyjne");
  y -= 60;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, p, kSymbol);

  // Part C on the plain background, the box of position 21 on its right.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  // The heading stops where its note begins.
  f.Tekst({175, 1695}, 605, 56, "C. Informacje dodatkowe");
  f.Tekst({790, 1695}, 0, 36, "(należy zaznaczyć właściwe kwadraty):");
  f.ProstR({kLewa, 1190}, {kPrawa, 1695}, Kolor::paleta(Kolor::kTlo));
  for (std::size_t i = 0; i < kWierszeC.size(); ++i) {
    const double w = kWierszeC[i];
    f.Tekst({185, w}, 535, 36, Etykieta(p++));
    if (i == 0) {
      for (std::size_t l = 0; l < kOswiadczenie11.size(); ++l)
        f.Tekst({295, w - 25.0 * static_cast<double>(l)}, kSzerokoscOswiadczen, kTekstDrobny, kOswiadczenie11[l]);
    } else {
      f.Tekst({295, w}, kSzerokoscOswiadczen, 36, kOswiadczenia[i - 1]);
    }
  }
  f.Tekst({175, 1200}, 1420, 36, "W przypadku zaznaczenia kwadratu w poz. 20 należy wypełnić załącznik PIT/SE.");
  const std::string nr21 = "Poz. " + std::to_string(p) + " wypełniają";
  Ramka(f, p, 1605, 1190, 325, 505, " Rok");
  const std::array<std::string_view, 8> opis21{nr21,
                                               "podatnicy, którzy",
                                               "zaznaczyli kwadrat",
                                               "w poz. 11",
                                               "(podać rok, w którym",
                                               "podatnik korzystał ze",
                                               "zwolnienia na podstawie",
                                               "art. 44 ust. 7a ustawy)"};
  y = 1635;
  for (std::string_view l : opis21) {
    f.Tekst({1625, y}, 295, kTekstWRamce, l);
    y -= 20;
  }

  // Part D.
  y = 1190;
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, 1130}, 1745, 56, "D. Przychody zwolnione od podatku na podstawie art. 21 ust. 1 pkt 152 - 154 ustawy");
  const std::array<std::string_view, 5> instrukcja{
      "Należy zaznaczyć właściwe kwadraty oraz wykazać przychody objęte zwolnieniami.",
      "Łączna kwota przychodów objętych zwolnieniami, o których mowa w art. 21 ust. 1 pkt 148, 152, 153 i 154 ustawy,",
      "nie może w roku podatkowym przekroczyć kwoty 85 528 zł. Limit obejmuje również przychody objęte tymi "
      "zwolnieniami,",
      "które nie są wykazywane w zeznaniu. Zaznaczenie kwadratu w poz. 24 wymaga dołączenia załącznika PIT/O,",
      "w którego części E wykazano co najmniej czworo dzieci."};
  y = 1100;
  for (std::string_view l : instrukcja) {
    f.Tekst({235, y}, 1695, kTekstGesty, l);
    y -= 30;
  }
  const std::array<std::array<double, 2>, 3> komorki{{{165, 1130}, {1130, 1530}, {1530, 1930}}};
  const std::array<std::string_view, 3> glowy{"Rodzaj zwolnienia", "Korzystam z ulgi", "Przychody objęte zwolnieniem"};
  for (std::size_t i = 0; i < komorki.size(); ++i) {
    f.Prost({komorki[i][0], 870}, {komorki[i][1], 950});
    f.Tekst({komorki[i][0], 895}, komorki[i][1] - komorki[i][0], 36, glowy[i], false, true);
  }
  for (std::size_t i = 0; i < kWierszeD.size(); ++i) {
    const double t = kWierszeD[i];
    f.Prost({kLewa, t - 80}, {1130, t});
    f.Tekst({175, t - 32}, 955, 36, kUlgi[i]);
    Ramka(f, p, 1130, t - 80, 400, 80);
    Ramka(f, p, 1530, t - 80, 400, 80);
  }

  NUMERSTRONY(f, kSymbol, kWariant, 1, kStronPit36L);
}

// ---- Page 2 ---------------------------------------------------------------------------------

// The column edges of the part E table: a (the source) 515 wide, b to f 250 wide.
constexpr std::array<double, 7> kKolumnyE{165, 680, 930, 1180, 1430, 1680, 1930};

void ZrobPola2(Formularz& f) {
  int n = 1;
  // Part E: revenue, costs, income, loss and the advance (whole złoty) of each source. Only
  // the revenue of the business and the advances are typed; the calculation lets the costs be
  // typed while no attachment supplies them, and takes the special production from PIT/DS.
  for (double y : {2545.0, 2465.0}) {
    for (int k = 0; k < 5; ++k) {
      const double x = kKolumnyE[static_cast<std::size_t>(k) + 1];
      const bool edycja = (y == 2545.0 && k == 0) || k == 4;
      const int sumator = y == 2545.0 && k == 0 ? kSumatorDoliczenPit36L : 0;
      DodajPole(f, n, {x + 20, y - 75}, {210, 50}, {x + 10, y - 75}, {230, 50},
                k == 4 ? TypPola::Calkowita : TypPola::Kwota, -1, edycja, sumator);
    }
  }
  // Part F.
  double y = 2265;
  DodajPole(f, n, {185, y - 75}, {1225, 50}, {175, y - 75}, {1245, 50}, TypPola::Tekst, 100, true);
  for (bool edycja : {true, true, true, false}) {  // 39 to 42
    PoleKwoty(f, n, y, edycja);
    y -= 80;
  }
  // Position 43 in its taller row.
  DodajPole(f, n, {1450, y - 75}, {460, 50}, {1440, y - 100}, {480, 75}, TypPola::Kwota, -1, false);
  y -= 105;
  for (int i = 0; i < 7; ++i) {  // 44 to 50
    PoleKwoty(f, n, y, i < 6);
    y -= 80;
  }
  // Part G and G.1.
  y -= 120;
  for (int i = 0; i < 6; ++i) {  // 51 to 56
    PoleKwoty(f, n, y, true);
    y -= 80;
  }
  // G.2.
  y -= 140;
  PoleKwoty(f, n, y, true);
  PoleKwoty(f, n, y - 80, false);
}

void Rysuj2(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  f.ProstR({kLewa, 380}, {kPrawa, kGora}, sr.FormSzary);
  double y = kGora;
  int p = 28;

  // Part E.
  f.Tekst({175, y - 60}, 1700, 56, "E. Dochody / straty ze źródeł przychodów");
  y -= 60;
  const std::array<std::initializer_list<std::string_view>, 6> glowy{{{"Źródło przychodów"},
                                                                       {"Przychód"},
                                                                       {"Koszty uzyskania", "przychodów"},
                                                                       {"Dochód 3)", "(b-c)"},
                                                                       {"Strata 3)", "(c-b)"},
                                                                       {"Należna zaliczka"}}};
  const std::array<std::string_view, 6> litery{"a", "b", "c", "d", "e", "f"};
  for (std::size_t k = 0; k < 6; ++k) {
    const double x = kKolumnyE[k];
    const double wTekstu = k == 0 ? 495 : 250;
    f.Prost({x, y - 100}, {kKolumnyE[k + 1], y});
    f.Prost({x, y - 130}, {kKolumnyE[k + 1], y - 100});
    const auto& g = glowy[k];
    if (g.size() == 1) {
      f.Tekst({x, y - 50}, wTekstu, 36, *g.begin(), false, true);
    } else {
      // Two lines 25 apart, in small print so that they stay clear of each other.
      f.Tekst({x, y - 38}, wTekstu, kTekstDrobny, *g.begin(), false, true);
      f.Tekst({x, y - 63}, wTekstu, kTekstDrobny, *(g.begin() + 1), false, true);
    }
    if (k > 0) f.Tekst({x, y - 100}, 230, 36, k == 5 ? "     zł" : kZlGr, true);
    // The letters' ink fills their band of 30: as high as clears its top rule.
    f.Tekst({x, y - 131.3}, wTekstu, 36, litery[k], false, true);
  }
  y -= 130;
  const std::array<std::initializer_list<std::string_view>, 2> zrodla{
      {{"Pozarolnicza działalność", "gospodarcza 4)"}, {"Działy specjalne produkcji rolnej"}}};
  for (std::size_t r = 0; r < zrodla.size(); ++r) {
    f.Prost({kLewa, y - 80}, {680, y});
    f.Tekst({170, y - 32}, 505, 36, Etykieta(static_cast<int>(r) + 1));
    // The caption clear of the row's number.
    Podpis(f, 205, y, 470, zrodla[r]);
    for (std::size_t k = 1; k < 6; ++k) Ramka(f, p, kKolumnyE[k], y - 80, 250, 80);
    y -= 80;
  }

  // Part F.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  // The heading stops where the note on its line begins.
  f.Tekst({175, y - 60}, 580, 56, "F. Odliczenia od dochodu");
  f.Tekst({765, y - 60}, 1155, 36,
          "Suma odliczeń nie może przekroczyć kwoty dochodu z poz. 30 i 35, z tym że suma odliczeń");
  f.Tekst({235, y - 100}, 1685, 36, "wykazanych w poz. 43-48 nie może przekroczyć kwoty dochodu z poz. 30.");
  ZlGr(f, y - 120, " zł, gr");
  y -= 120;
  Ramka(f, p, kLewa, y - 80, 1265, 80, " Straty z lat ubiegłych (wymienić źródła):");
  Ramka(f, p, 1430, y - 80, 500, 80);
  y -= 80;
  WierszPozycji(f, p, y, 80, {"Składki na ubezpieczenia społeczne"});
  WierszPozycji(f, p, y, 80, {"Składki na ubezpieczenie zdrowotne, o których mowa w art. 30c ust. 2 pkt 2 ustawy"});
  WierszPozycji(f, p, y, 80, {"Odliczenia - wykazane w części B załącznika PIT/O"});
  WierszPozycji(f, p, y, 105,
                {"Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na działalność badawczo-rozwojową,",
                 "na podstawie art. 26e ustawy",
                 "Nie wykazuje się kosztów uzyskania przychodów poniesionych na działalność badawczo-rozwojową,",
                 "które podatnik wykazuje w załączniku PIT/IP."});
  WierszPozycji(f, p, y, 80,
                {"Odliczenie z tytułu kosztów produkcji próbnej nowego produktu i wprowadzenia na rynek nowego",
                 "produktu, na podstawie art. 26ga ustawy"});
  WierszPozycji(f, p, y, 80,
                {"Odliczenie z tytułu kosztów uzyskania przychodów poniesionych w celu zwiększenia przychodów ze",
                 "sprzedaży produktów, na podstawie art. 26gb ustawy"});
  WierszPozycji(f, p, y, 80,
                {"Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na działalność sportową, kulturalną",
                 "oraz wspierającą szkolnictwo wyższe i naukę, na podstawie art. 26ha ustawy"});
  WierszPozycji(f, p, y, 80,
                {"Odliczenie z tytułu wydatków na nabycie terminala płatniczego oraz wydatków związanych z obsługą",
                 "transakcji płatniczych przy użyciu terminala płatniczego, na podstawie art. 26hd ustawy"});
  WierszPozycji(f, p, y, 80,
                {"Odliczenie z tytułu zatrudnienia żołnierzy terytorialnej służby wojskowej lub żołnierzy aktywnej "
                 "rezerwy,",
                 "na podstawie art. 26he ustawy"});
  WierszPozycji(f, p, y, 80,
                {"Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na robotyzację, na podstawie art. 52jb",
                 "ustawy"});
  WierszPozycji(f, p, y, 80,
                {"Dochód po odliczeniach", "Od sumy kwot z poz. 30 i 35 należy odjąć sumę kwot z poz. od 39 do 49."},
                80);

  // Part G.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56, "G. Ustalenie postawy obliczenia podatku / straty");
  y -= 60;
  Podczesc(f, y, {"G.1. Zwiększenia podstawy obliczenia podatku / zmniejszenia straty"}, 0, 60, 60);
  WierszPozycji(f, p, y, 80,
                {"Utrata prawa do odliczeń z tytułu ulg inwestycyjnych",
                 "Należy wpisać kwoty dokonanych odliczeń, do których utracono prawo."},
                80);
  WierszPozycji(f, p, y, 80, {"Zwiększenie podstawy obliczenia podatku"});
  WierszPozycji(f, p, y, 80, {"Zmniejszenie straty z pozarolniczej działalności gospodarczej"});
  WierszPozycji(f, p, y, 80, {"Zmniejszenie straty z działów specjalnych produkcji rolnej"});
  WierszPozycji(f, p, y, 80, {"Strata z pozarolniczej działalności gospodarczej po zmniejszeniach"});
  WierszPozycji(f, p, y, 80, {"Strata z działów specjalnych produkcji rolnej po zmniejszeniach"});
  Podczesc(f, y,
           {"G.2. Zwiększenia / zmniejszenia straty o wartość wierzytelności i zobowiązań",
            "      wynikających z transakcji handlowych zawartych w ramach działalności gospodarczej"},
           40, 100, 100);
  WierszPozycji(f, p, y, 80,
                {"Zwiększenia straty na podstawie art. 26i ust. 2 pkt 1 oraz ust. 8 ustawy",
                 "Należy wpisać kwotę zwiększającą stratę 5) w części, w jakiej nie została uwzględniona w załączniku",
                 "PIT/IP - jeżeli kwota w poz. 55 jest większa od 0."});
  WierszPozycji(f, p, y, 80, {"Strata po zwiększeniach", "Do kwoty z poz. 55 należy dodać kwotę z poz. 57."}, 80);

  NUMERSTRONY(f, kSymbol, kWariant, 2, kStronPit36L);
}

// ---- Page 3 ---------------------------------------------------------------------------------

void ZrobPola3(Formularz& f) {
  int n = 1;
  double y = kGora;
  auto wiersz = [&](bool edycja, double h = 80) {
    PoleKwoty(f, n, y, edycja);
    y -= h;
  };
  wiersz(true);   // 59
  wiersz(false);  // 60
  wiersz(false);  // 61
  y -= 140;       // G.3
  for (bool edycja : {true, false, true, false, false}) wiersz(edycja);  // 62 to 66
  y -= 80;        // G.4
  DodajPole(f, n, {1450, y - 75}, {460, 50}, {1440, y - 85}, {480, 60}, TypPola::Kwota, -1, false);  // 67
  y -= 90;
  y -= 130 + 80;  // G.5, G.5.1
  DodajPole(f, n, {1450, y - 75}, {460, 50}, {1440, y - 170}, {480, 145}, TypPola::Kwota, -1, true);  // 68
  y -= 180 + 80;  // G.5.2
  DodajPole(f, n, {1450, y - 75}, {460, 50}, {1440, y - 170}, {480, 145}, TypPola::Kwota, -1, true);  // 69
  y -= 180 + 80;  // G.5.3
  for (bool edycja : {false, true, false}) wiersz(edycja);  // 70 to 72
  y -= 60;                                                  // H
  // The base, the tax and the tax due show a zero as zero.
  PoleKwoty(f, n, y, false, TypPola::Calkowita).zerowpis = true;  // 73
  y -= 80;
  PoleKwoty(f, n, y, false).zerowpis = true;  // 74
  y -= 80;
  DodajPole(f, n, {650, y - 75}, {760, 50}, {640, y - 75}, {780, 50}, TypPola::Tekst, 100, true);  // 75
  wiersz(true);  // 76
  // The tax paid abroad: typing into it opens its summing sheet.
  PoleKwoty(f, n, y, true, TypPola::Kwota, kSumatorKredytuPit36L);  // 77
  y -= 80;
  PoleKwoty(f, n, y, false).zerowpis = true;  // 78
}

void Rysuj3(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  f.ProstR({kLewa, 355}, {kPrawa, kGora}, sr.FormSzary);
  double y = kGora;
  int p = 59;

  WierszPozycji(f, p, y, 80,
                {"Zmniejszenia straty na podstawie art. 26i ust. 2 pkt 2 oraz ust. 7 ustawy",
                 "Należy wpisać kwotę zmniejszającą stratę6) w części, w jakiej nie została uwzględniona w załączniku",
                 "PIT/IP - jeżeli kwota w poz. 55 jest większa od 0."});
  WierszPozycji(f, p, y, 80,
                {"Strata po zmniejszeniach - do odliczenia w kolejnych latach",
                 "Od kwoty z poz. 58 należy odjąć kwotę z poz. 59. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
                80);
  WierszPozycji(f, p, y, 80,
                {"Kwota podlegająca doliczeniu do podstawy obliczenia podatku",
                 "Od kwoty z poz. 59 należy odjąć kwotę z poz. 58. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
                80);
  Podczesc(f, y,
           {"G.3. Zwiększenia / zmniejszenia straty o wartość wierzytelności i zobowiązań",
            "      wynikających z transakcji handlowych zawartych w ramach działów",
            "      specjalnych produkcji rolnej"},
           40, 60, 60);
  WierszPozycji(f, p, y, 80,
                {"Zwiększenia straty na podstawie art. 26i ust. 2 pkt 1 oraz ust. 8 ustawy",
                 "Należy wpisać kwotę zwiększającą stratę 5) - jeżeli kwota w poz. 56 jest większa od 0."},
                80);
  WierszPozycji(f, p, y, 80, {"Strata po zwiększeniach", "Do kwoty z poz. 56 należy dodać kwotę z poz. 62."}, 80);
  WierszPozycji(f, p, y, 80,
                {"Zmniejszenia straty na podstawie art. 26i ust. 2 pkt 2 oraz ust. 7 ustawy",
                 "Należy wpisać kwotę zmniejszającą stratę6) - jeżeli kwota w poz. 56 jest większa od 0."},
                80);
  WierszPozycji(f, p, y, 80,
                {"Strata po zmniejszeniach - do odliczenia w kolejnych latach",
                 "Od kwoty z poz. 63 należy odjąć kwotę z poz. 64. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
                80);
  WierszPozycji(f, p, y, 80,
                {"Kwota podlegająca doliczeniu do podstawy obliczenia podatku",
                 "Od kwoty z poz. 64 należy odjąć kwotę z poz. 63. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."},
                80);
  Podczesc(f, y, {"G.4. Podstawa obliczenia podatku po uwzględnieniu kwot z części G.1., G.2 i G.3."}, 0, 80, 80);
  WierszPozycji(f, p, y, 90,
                {"Podstawa obliczenia podatku", "Do kwoty z poz. 50 należy dodać kwotę z poz. 52 oraz 61 i 66."}, 90);
  Podczesc(f, y,
           {"G.5. Zwiększenia i zmniejszenia podstawy obliczenia podatku o wartość",
            "      wierzytelności i zobowiązań wynikających z transakcji handlowych"},
           50, 0, 80, false);
  Podczesc(f, y, {"G.5.1. Zwiększenia podstawy obliczenia podatku"}, 0, 80, 80);
  WierszPozycji(f, p, y, 180,
                {"Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku, o których",
                 "mowa w art. 26i ust. 1 pkt 2 i ust. 7 ustawy",
                 "Należy wpisać wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku 6)",
                 "wynikających z transakcji handlowych zawartych w ramach: ",
                 "- pozarolniczej działalności gospodarczej, w części, w jakiej nie zostały uwzględnione",
                 "  w załączniku PIT/IP - jeżeli kwota w poz 55 jest równa 0,",
                 "- działów specjalnych produkcji rolnej - jeżeli kwota w poz. 56 jest równa 0."});
  Podczesc(f, y, {"G.5.2. Zmniejszenia podstawy obliczenia podatku"}, 0, 80, 80);
  WierszPozycji(f, p, y, 180,
                {"Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku, o których",
                 "mowa w art. 26i ust. 1 pkt 1 i ust. 8 ustawy",
                 "Należy wpisać wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku 5)",
                 "wynikających z transakcji handlowych zawartych w ramach",
                 "- pozarolniczej działalności gospodarczej, w części, w jakiej nie zostały uwzględnione",
                 "  w załączniku PIT/IP - jeżeli kwota w poz 55 jest równa 0,",
                 "- działów specjalnych produkcji rolnej - jeżeli kwota w poz. 56 jest równa 0."});
  Podczesc(f, y, {"G.5.3. Podstawa obliczenia podatku po uwzględnieniu kwot z części G.5.1. i G.5.2."}, 0, 80, 80);
  WierszPozycji(f, p, y, 80,
                {"Podstawa obliczenia podatku po zwiększeniach i zmniejszeniach",
                 "Do kwoty z poz. 67 należy dodać kwotę z poz. 68, a następnie odjąć kwotę z poz. 69.",
                 "Jeżeli wynik jest liczbą ujemną, należy wpisać 0."});
  WierszPozycji(f, p, y, 80,
                {"Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań zmniejszających podstawę",
                 "obliczenia podatku", "Kwota odliczenia nie może być wyższa od kwoty z poz. 70."});
  WierszPozycji(f, p, y, 80,
                {"Podstawa obliczenia podatku po odliczeniu", "Od kwoty z poz. 70 należy odjąć kwotę z poz. 71."}, 80);

  // Part H.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56, "H. Obliczenie podatku");
  ZlGr(f, y - 60);
  y -= 60;
  WierszPozycji(f, p, y, 80,
                {"Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)", "Należy wpisać kwotę z poz. 72."},
                80);
  WierszPozycji(f, p, y, 80,
                {"Obliczony podatek - zgodnie z art. 30c ust. 1 ustawy przy zastosowaniu stawki 19%",
                 "Należy obliczyć podatek od podstawy z poz. 73."},
                80);
  // Additions to the tax: the title box over the caption box's right part, then the amount.
  f.Prost({kLewa, y - 80}, {1430, y});
  f.Tekst({175, y - 32}, 445, 36, "Doliczenia do podatku");
  Ramka(f, p, 630, y - 80, 800, 80, " Tytuł (wymienić):");
  Ramka(f, p, 1430, y - 80, 500, 80);
  y -= 80;
  WierszPozycji(f, p, y, 80,
                {"Podatek zapłacony za granicą - zgodnie z art. 30c ust. 4 i 5 ustawy (przeliczony na złote)"});
  WierszPozycji(f, p, y, 80,
                {"Podatek", "Do kwoty z poz. 74 należy dodać kwotę z poz. 76 i odjąć kwotę z poz. 77.",
                 "Jeżeli różnica jest liczbą ujemną należy wpisać 0."});

  NUMERSTRONY(f, kSymbol, kWariant, 3, kStronPit36L);
}

}  // namespace

void ZrobPolaPit36L123(Formularz& f, int nrStrony) {
  switch (nrStrony) {
    case 1: ZrobPola1(f); break;
    case 2: ZrobPola2(f); break;
    case 3: ZrobPola3(f); break;
    default: break;
  }
}

void RysujPit36L123(Formularz& f, int nrStrony) {
  switch (nrStrony) {
    case 1: Rysuj1(f); break;
    case 2: Rysuj2(f); break;
    case 3: Rysuj3(f); break;
    default: break;
  }
}

}  // namespace qv
