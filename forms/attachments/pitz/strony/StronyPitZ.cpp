/*
 * Draws the two pages of PIT/Z as fixed coordinates and lays the entry fields over the drawn
 * boxes. ZrobPitZ and ZrobPitZ_2 create a page, hang its drawing on Tlo and its change handler on
 * Zmiana, then add the fields one after another. Drawing and fields are two separate lists of
 * numbers that meet only in the layout, so a box moved in a Rysuj function needs its field moved
 * in the matching Zrob function. A running position counter numbers the boxes and a second counter
 * numbers the fields, so the order of the calls decides both. The amounts are not computed here:
 * the arithmetic in the texts is printed instruction.
 */
#include "forms/attachments/pitz/strony/StronyPitZ.h"

#include <array>
#include <string_view>

#include "forms/attachments/pitz/oblicz/PozycjePitZ.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SeparatorySekcji.h"
#include "platform/core/Liczba.h"

namespace qv {

using namespace strony;

namespace {

// Goes to the title, the identification section and the page footer of both pages, so the three
// show the same symbol.
constexpr std::string_view kSymbol = "PIT/Z";
constexpr int kWariant = kWariantPitZ;
// The tables start at x 235 and share 1695 units: four columns or five.
constexpr double kTabela = 235, kKolumna4 = 423.75, kKolumna5 = 339;
// Left edge of column k, counted from 0. X4(1) is 658.75 and X5(1) is 574; the last columns, X4(3)
// and X5(4), both end at 1930, which is also where the boxes of the single rows end.
double X4(int k) { return kTabela + kKolumna4 * k; }
double X5(int k) { return kTabela + kKolumna5 * k; }

constexpr std::array<std::string_view, 4> kNaglowki4{"Przychód", "Koszty uzyskania przychodu", "Dochód", "Strata"};

// A table's heading row of outlined cells, 60 high under `gora`, and its numbered boxes, 80
// high directly under it.
void Tabela4(Formularz& f, double gora, int& nPoz) {
  // y grows upwards, so the heading row lies between gora - 60 and gora.
  for (int k = 0; k < 4; ++k) {
    f.Prost({X4(k), gora - 60}, {X4(k) + kKolumna4, gora});
    f.Tekst({X4(k), gora - 45}, kKolumna4, kTekstPodpisu, kNaglowki4[static_cast<std::size_t>(k)], false, true);
  }
  // Each box takes the next position, left to right, and the caller's counter carries on after the
  // table. With gora 1780 the boxes stand from 1640 to 1720, which is why the caller draws its
  // closing rule at 1640, gora - 140.
  for (int k = 0; k < 4; ++k) Ramka(f, nPoz, X4(k), gora - 140, kKolumna4, 80);
}

// A section heading of two lines (the second indented), the first at y.
void Tytul(Formularz& f, double y, std::string_view l1, std::string_view l2, double odstep = 40) {
  // At 44, the first line 2 below the place given: the accents of its capitals clear the rule
  // above and the second line's capitals stay under its commas.
  f.Tekst({175, y - 2}, 1745, 44, l1);
  // The distance counts from y, not from the lowered first line: with y 1847 the lines stand at
  // 1845 and 1807, so 38 apart. The width is 60 less than the first line's to match the indent,
  // and both end at 1920.
  if (!l2.empty()) f.Tekst({235, y - odstep}, 1685, 44, l2);
}

// A row of B.4 or C.2: an outlined label cell from x 235 to `do` with its lines (y each), the box
// of the next position to its right, `szer` wide.
void Wiersz(Formularz& f, int& nPoz, double dol, double doX, double szer,
            std::initializer_list<std::pair<double, std::string_view>> linie) {
  // The label cell is as high as the box beside it, 80, so rows placed 80 apart share their edges.
  // doX is both the end of the label and the start of the box; doX plus szer must come to 1930 to
  // line up with the tables (1480 + 450, 1430 + 500).
  f.Prost({kTabela, dol}, {doX, dol + 80});
  // The text starts 10 inside the cell and the width of doX - 255 stops it 10 before the box. The
  // lines are not wrapped or spaced here: the caller gives each its own absolute y, which must
  // move together with dol.
  for (const auto& [y, t] : linie) f.Tekst({245, y}, doX - 255, kTekstDrobny, t);
  Ramka(f, nPoz, doX, dol, szer, 80);
}

}  // namespace

// --- Page 1 -----------------------------------------------------------------------------------

void RysujPitZ(Formularz& f) {
  ZAZAZO(f);
  int nPoz = 1;
  f.FPole({165, 2655}, {1100, 80}, "1. Identyfikator podatkowy NIP podatnika");
  f.Tekst({175, 2580}, 0, 70, kSymbol);
  // Four lines going down by 60 from 2515: 2515, 2455, 2395 and 2335. A fifth would land on 2275,
  // where the text before the year box stands.
  const char* tytul[] = {"INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z POZAROLNICZEJ",
                         "DZIAŁALNOŚCI GOSPODARCZEJ, PROWADZONEJ PRZEZ PODATNIKÓW",
                         "KORZYSTAJĄCYCH ZE ZWOLNIENIA NA PODSTAWIE ART. 44 UST. 7A USTAWY,",
                         "OSIĄGNIĘTEGO (PONIESIONEJ)"};
  double y = 2515;
  for (const char* t : tytul) {
    f.Tekst({175, y}, 1745, 50, t, false, true);
    y -= 60;
  }
  f.Tekst({620, 2275}, 580, 50, "w roku podatkowym", true);
  f.FPole({1220, 2255}, {400, 80}, "2. Rok");
  // Laid down before the texts and boxes that stand on it. Its lower edge, 430, is the bottom of
  // the last row of boxes in B.5, so the two move together.
  f.ProstR({kLewa, 430}, {kPrawa, 2245}, SRODOWISKOFORMULARZY().FormSzary);
  f.Tekst({175, 2217}, 1745, kTekstDrobny, "Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS.");
  f.Tekst({175, 2192}, 1745, kTekstDrobny,
          "Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), "
          "składają odrębny załącznik PIT/Z.");
  y = 2190;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  f.Tekst({175, 2120}, 1745, 56, "A. DANE IDENTYFIKACYJNE PODATNIKA");
  y = 2110;
  // Positions 1 and 2 have their numbers written into their titles above, so the counter takes
  // over at 3. The identification section has to leave it at 6, the number the note of B.1 gives
  // for its first box.
  nPoz = 3;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, nPoz, kSymbol);
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  f.Tekst({175, 1960}, 1745, 56, "B. DANE DOTYCZĄCE POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ, ZWANEJ DALEJ");
  f.Tekst({235, 1900}, 1685, 56, "\"DZIAŁALNOŚCIĄ GOSPODARCZĄ\" 1)");
  f.Linia({kLewa, 1890}, {kPrawa, 1890});
  Tytul(f, 1847, "B.1. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ,",
        "W TYM OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44 UST. 7A USTAWY (w zł i gr)");
  f.Tekst({235, 1782}, 1685, kTekstDrobny,
          "W poz. od 6 do 9 należy wpisać odpowiednio kwoty z części D załącznika PIT/B.");
  // B.1, B.2 and B.3 take positions 6 to 9, 10 to 13 and 14 to 17. The printed instructions here
  // and on page 2 quote these numbers as plain text, so a box added or removed makes them point at
  // the wrong positions.
  Tabela4(f, 1780, nPoz);
  f.Linia({kLewa, 1640}, {kPrawa, 1640});
  Tytul(f, 1597, "B.2. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ",
        "NIEOBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44 UST. 7A USTAWY (w zł i gr)");
  Tabela4(f, 1530, nPoz);
  f.Linia({kLewa, 1390}, {kPrawa, 1390});
  Tytul(f, 1347, "B.3. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ",
        "OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44 UST. 7A USTAWY (w zł i gr)");
  Tabela4(f, 1280, nPoz);
  f.Linia({kLewa, 1140}, {kPrawa, 1140});
  Tytul(f, 1097, "B.4. ZWIĘKSZENIA DOCHODU / ZMNIEJSZENIA STRATY Z DZIAŁALNOŚCI GOSPODARCZEJ",
        "OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART. 44 UST. 7A USTAWY (w zł i gr)");
  // Positions 18 to 21, read as a chain by the printed rules. With 300 in position 17 and 500 in
  // 18, position 19 is 0, position 20 is 200 and position 21 is position 16 plus 200; of 19 and 20
  // at least one is always 0.
  Wiersz(f, nPoz, 960, 1480, 450,
         {{1012, "Dochód z kwalifikowanych praw własności intelektualnej niepodlegającego opodatkowaniu na"},
          {987, "podstawie art. 30ca ust. 1 ustawy, tj. wg stawki 5%, który doliczany jest do dochodu objętego"},
          {962, "zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy"}});
  Wiersz(f, nPoz, 880, 1480, 450,
         {{930, "Strata po zmniejszeniu"},
          {882, "Od kwoty z poz. 17 należy odjąć kwotę z poz. 18; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}});
  Wiersz(f, nPoz, 800, 1480, 450,
         {{850, "Dochód podlegający doliczeniu"},
          {802, "Od kwoty z poz. 18 należy odjąć kwotę z poz. 17; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}});
  Wiersz(f, nPoz, 720, 1480, 450,
         {{770, "Dochód po doliczeniu"}, {722, "Do kwoty z poz. 16 należy dodać kwotę z poz. 20."}});
  f.Linia({kLewa, 720}, {kPrawa, 720});
  f.Tekst({175, 677}, 1745, 40, "B.5. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ");
  f.Tekst({235, 637}, 1685, 40, "Z WYODRĘBNIENIEM DOCHODU Z DZIAŁALNOŚCI GOSPODARCZEJ OBJĘTEJ ZWOLNIENIEM");
  f.Tekst({235, 597}, 1685, 40, "NA PODSTAWIE ART. 44 UST. 7A USTAWY 2) (w zł i gr)");
  f.Tekst({235, 572}, 1685, kTekstDrobny,
          "Kwoty wynikające z poz. od 22 do 26 należy wpisać odpowiednio do wiersza nr 3 w części E.1. lub wiersza "
          "nr 3 w części E.2. zeznania PIT-36.");
  // An empty second string marks a heading that fits on one line; the loop below chooses the
  // layout by it.
  const std::array<std::array<std::string_view, 2>, 5> naglowki5{{{"Przychód", ""},
                                                                  {"Koszty uzyskania", "przychodu"},
                                                                  {"Dochód", ""},
                                                                  {"Dochód objęty", "zwolnieniem"},
                                                                  {"Strata", ""}}};
  for (int k = 0; k < 5; ++k) {
    f.Prost({X5(k), 510}, {X5(k) + kKolumna5, 570});
    const auto& n = naglowki5[static_cast<std::size_t>(k)];
    // A single line sits in the middle of the 60 high cell at 525; a pair goes to 540 and 515 in
    // the kTekstDrobny size, since these columns are only 339 wide.
    if (n[1].empty()) {
      f.Tekst({X5(k), 525}, kKolumna5, kTekstPodpisu, n[0], false, true);
    } else {
      f.Tekst({X5(k), 540}, kKolumna5, kTekstDrobny, n[0], false, true);
      f.Tekst({X5(k), 515}, kKolumna5, kTekstDrobny, n[1], false, true);
    }
  }
  // Positions 22 to 26, which close the page: the counter of page 2 starts at 27.
  for (int k = 0; k < 5; ++k) Ramka(f, nPoz, X5(k), 430, kKolumna5, 80);
  NUMERSTRONY(f, kSymbol, kWariant, 1, 2);
}

// Fields must be added in the order of the printed positions: n numbers them from 1, and on this
// page a field's number equals its position. The launcher locks fields by these numbers, so a
// field put in between would shift what it makes read-only.
std::shared_ptr<Formularz> ZrobPitZ(std::optional<double> zakladki) {
  auto strona = NowaStrona(kPolPitZ1, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitZ(s); };
  int n = 1;
  strony::DodajPoleKomorek(f, n, {185, 2660}, {1060, 50}, {175, 2660}, {1080, 50}, TypPola::Nip, 13, true, true);
  strony::DodajPoleKomorek(f, n, {1340, 2260}, {260, 50}, {1230, 2260}, {380, 50}, TypPola::Calkowita, 4, true, false);
  // The same starting height as in the drawing, so the identification fields fall into the boxes
  // drawn for them.
  double y = 2110;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n, kSymbol);
  // Each height is 5 above the bottom of the boxes of B.1, B.2 and B.3 (1640, 1390, 1140). Only
  // the revenue and costs columns pass true as the last argument.
  for (double dol : {1645.0, 1395.0, 1145.0})
    for (int k = 0; k < 4; ++k) strony::DodajKwoteWRamce(f, n, X4(k), kKolumna4, dol, k < 2);
  // Positions 18 to 21, again 5 above the bottoms of the four rows drawn at 960, 880, 800 and 720.
  for (double dol : {965.0, 885.0, 805.0, 725.0})
    strony::DodajPoleKomorek(f, n, {1507, dol}, {403, 50}, {1497, dol}, {423, 50}, TypPola::Kwota, -1, false, false, true);
  for (int k = 0; k < 5; ++k) strony::DodajKwoteWRamce(f, n, X5(k), kKolumna5, 435, false);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitZ(a, b, w); };
  return strona;
}

// Redraws only when ZmianaWDanych returns true. The page to redraw is fixed at 1, because this
// handler is attached to page 1 alone; nrStrony serves only the data change.
void ZmianaPitZ(int nrStrony, int nrPola, bool wymus) {
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(1, wymus, nrPola);
}

// --- Page 2 -----------------------------------------------------------------------------------

void RysujPitZ_2(Formularz& f) {
  ZAZAZO(f);
  // Carries on from position 26 of page 1. The counters of the two drawings are not linked, so a
  // change in the number of boxes there has to be repeated here.
  int nPoz = 27;
  f.ProstR({kLewa, 1750}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  f.Tekst({175, 2677}, 1745, 56, "C. DANE DOTYCZĄCE DOLICZENIA NA PODSTAWIE ART. 44 UST. 7F I 7L USTAWY");
  f.Linia({kLewa, 2675}, {kPrawa, 2675});
  f.Tekst({175, 2627}, 1745, 40,
          "C.1. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ (w zł i gr)");
  f.Tekst({235, 2598}, 1685, kTekstDrobny,
          "W poz. od 27 do 30 należy wpisać odpowiednio kwoty z części D.3. załącznika PIT/B.");
  Tabela4(f, 2595, nPoz);
  f.Linia({kLewa, 2455}, {kPrawa, 2455});
  Tytul(f, 2412, "C.2. ZWIĘKSZENIE DOCHODU / ZMNIEJSZENIE STRATY Z DZIAŁALNOŚCI GOSPODARCZEJ",
        "NA PODSTAWIE ART. 44 UST. 7F I 7L USTAWY (w zł i gr)");
  // Drawn by hand because Wiersz gives a row one box and this one has two: the year in position 31
  // and the amount in 32, each 250 wide, together as wide as the single boxes below.
  f.ProstR({kTabela, 2265}, {1430, 2345}, SRODOWISKOFORMULARZY().FormKolor);
  f.Tekst({245, 2315}, 1175, kTekstDrobny, "20% dochodu wykazanego w zeznaniu PIT-36 składanym za rok podatkowy");
  f.Tekst({245, 2290}, 1175, kTekstDrobny, "objęty zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy");
  Ramka(f, nPoz, 1430, 2265, 250, 80, " Rok 3)");
  Ramka(f, nPoz, 1680, 2265, 250, 80);
  // Positions 33 to 35 follow the same pattern as B.4. With 100 in position 30 and 500 in 32,
  // position 33 is 0, position 34 is 400 and position 35 is position 29 plus 400.
  Wiersz(f, nPoz, 2185, 1430, 500,
         {{2237, "Strata z działalności gospodarczej po doliczeniu na podstawie art. 44 ust. 7f ustawy"},
          {2187, "Od kwoty z poz. 30 należy odjąć kwotę z poz. 32; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}});
  Wiersz(f, nPoz, 2105, 1430, 500,
         {{2157, "Dochód podlegający doliczeniu do dochodu z działalności gospodarczej na podstawie art. 44"},
          {2132, "ust. 7f i 7l ustawy"},
          {2107, "Od kwoty z poz. 32 należy odjąć kwotę z poz. 30; jeżeli różnica jest liczbą ujemną, należy wpisać 0."}});
  Wiersz(f, nPoz, 2025, 1430, 500,
         {{2077, "Dochód z działalności gospodarczej po doliczeniu na podstawie art. 44 ust. 7f i 7l ustawy"},
          {2027, "Do kwoty z poz. 29 należy dodać kwotę z poz. 34."}});
  f.Linia({kLewa, 2025}, {kPrawa, 2025});
  Tytul(f, 1982, "C.3. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI",
        "GOSPODARCZEJ NA PODSTAWIE ART. 44 UST. 7F I 7L USTAWY 4) (w zł i gr)");
  f.Tekst({235, 1917}, 1685, kTekstDrobny,
          "Kwoty wynikające z poz. od 36 do 39 należy wpisać odpowiednio do wiersza nr 3 w części E.1. lub wiersza "
          "nr 3 w części E.2. zeznania PIT-36");
  f.Tekst({235, 1892}, 1685, kTekstDrobny,
          "albo do części D zeznania PIT-36S, albo do wiersza nr 1 w części E zeznania PIT-36L, albo do części D "
          "zeznania PIT-36LS.");
  // The rows above already bring the counter to 36; setting it ties the table to the numbers that
  // its note and note 4) quote.
  nPoz = 36;
  Tabela4(f, 1890, nPoz);
  f.Tekst({165, 1680}, 1765, 46, "Objaśnienia", false, true);
  struct Objasnienie {
    double y;
    const char* znak;
    const char* tekst;
  };
  const Objasnienie objasnienia[] = {
      {1612, "1)", "Części B nie wypełniają podatnicy, którzy są opodatkowani na zasadach określonych w art. 30c ustawy."},
      {1572, "2)",
       "W poz. 22 i 23 należy wpisać odpowiednio kwoty z poz. 6 i 7, natomiast w poz. 24 i 25 należy wpisać "
       "odpowiednio kwoty z poz. 12 i 21,"},
      {1547, "", "a w poz. 26 sumę kwot z poz. 13 i 19."},
      {1507, "3)", "Należy podać rok, w którym podatnik korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy."},
      {1467, "4)",
       "W poz. 36 i 37 należy wpisać odpowiednio kwoty z poz. 27 i 28, natomiast w poz. 38 i 39 odpowiednio kwoty "
       "z poz. 35 i 33."},
  };
  for (const Objasnienie& o : objasnienia) {
    // An empty mark makes the entry a continuation of the note before it: nothing goes in the
    // margin and the text keeps the same indent. The heights are given entry by entry, so an added
    // line means moving those below it.
    if (*o.znak) f.Tekst({165, o.y}, 40, kTekstDrobny, o.znak);
    f.Tekst({205, o.y}, 1715, kTekstDrobny, o.tekst);
  }
  NUMERSTRONY(f, kSymbol, kWariant, 2, 2);
}

std::shared_ptr<Formularz> ZrobPitZ_2(std::optional<double> zakladki) {
  auto strona = NowaStrona(kPolPitZ2, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitZ_2(s); };
  int n = 1;
  // Field numbers start again at 1 on this page, so a field's number is its position less 26:
  // these four are positions 27 to 30, and the last table's are fields 10 to 13.
  for (int k = 0; k < 4; ++k) strony::DodajKwoteWRamce(f, n, X4(k), kKolumna4, 2465, k < 2);
  strony::DodajPoleKomorek(f, n, {1450, 2268}, {210, 50}, {1440, 2270}, {230, 50}, TypPola::Calkowita, 4, true, true);
  strony::DodajPoleKomorek(f, n, {1740, 2292}, {180, 50}, {1730, 2292}, {190, 50}, TypPola::Kwota, -1, false, true);
  // Positions 33 to 35, one call each, 26 above the bottoms of their rows (2185, 2105, 2025).
  strony::DodajPoleKomorek(f, n, {1490, 2211}, {420, 50}, {1480, 2211}, {440, 50}, TypPola::Kwota, -1, false, false, true);
  strony::DodajPoleKomorek(f, n, {1490, 2131}, {420, 50}, {1480, 2131}, {440, 50}, TypPola::Kwota, -1, false, false, true);
  strony::DodajPoleKomorek(f, n, {1490, 2051}, {420, 50}, {1480, 2051}, {440, 50}, TypPola::Kwota, -1, false, false);
  for (int k = 0; k < 4; ++k) strony::DodajKwoteWRamce(f, n, X4(k), kKolumna4, 1760, false);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitZ_2(a, b, w); };
  return strona;
}

// Works as ZmianaPitZ does, with the redraw fixed to page 2.
void ZmianaPitZ_2(int nrStrony, int nrPola, bool wymus) {
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(2, wymus, nrPola);
}

}  // namespace qv
