/*
 * Lays out pages 1 and 2 of the attachment, each in two halves that repeat the same coordinates
 * and must be changed together. A Rysuj function draws the headings, boxes and printed text; a
 * Zrob function puts the input fields into those boxes, with the drawing as the page's background
 * and the Zmiana function as its change handler. The fields are numbered by the order in which
 * they are added, so that order has to follow InicjalizujFormularzDanePitDS, where every row of B
 * or C repeats the same positions.
 */
#include "forms/attachments/pitds/strony/StronyPitDS.h"

#include <array>
#include <string>
#include <string_view>

#include "forms/attachments/pitds/oblicz/PozycjePitDS.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SeparatorySekcji.h"
#include "platform/core/Liczba.h"

namespace qv {

using namespace strony;

namespace {

constexpr std::string_view kSymbol = "PIT/DS";
constexpr int kWariant = kWariantPitDS;

// A field in the box from x of width w: its content 20 in from the box's left edge and 40
// narrower, its active rectangle 10 further each side.
CPole& PoleWRamce(Formularz& f, int& nPole, double x, double w, double y, TypPola typ, int dl, bool editable) {
  // The field is handed back so that the caller can hang an action on it. For a box at 235 of
  // width 1695 the content runs from 255 to 1910 and the active rectangle from 245 to 1920.
  return strony::DodajPoleKomorek(f, nPole, {x + 20, y}, {w - 40, 50}, {x + 10, y}, {w - 20, 50}, typ, dl, false, editable);
}

// The heading of a branch block: its rule, "B.1. ... (1)" between the rules, the first
// subheading under it.
void NaglowekBloku(Formularz& f, double t, std::string_view czesc, int b) {
  // `czesc` brings its own dot: "B." and 2 give "B.2", so the heading reads "B.2. ... (2)" and the
  // two subheadings start with "B.2.1." and "B.2.2.".
  const std::string nr = std::string(czesc) + std::to_string(b);
  f.Linia({kLewa, t}, {kPrawa, t});
  f.Tekst({175, t - 60}, 1745, 56,
          nr + ". DANE DOTYCZĄCE DZIAŁU SPECJALNEGO PRODUKCJI ROLNEJ (" + std::to_string(b) + ")");
  f.Linia({kLewa, t - 60}, {kPrawa, t - 60});
  f.Tekst({175, t - 107}, 1745, 46, nr + ".1. OKREŚLENIE DZIAŁU SPECJALNEGO PRODUKCJI ROLNEJ");
}

// The second subheading of a branch block with its rule, at the row t - 360.
void NaglowekKwot(Formularz& f, double t, std::string_view czesc, int b) {
  const std::string nr = std::string(czesc) + std::to_string(b);
  // The rule falls on the lower edge of the number and size boxes, which the callers also place at
  // t - 360; the two have to move together.
  f.Linia({kLewa, t - 360}, {kPrawa, t - 360});
  f.Tekst({175, t - 406}, 1745, 46, nr + ".2. DANE DOTYCZĄCE PRZYCHODÓW, KOSZTÓW, DOCHODÓW / STRAT (w zł i gr)");
  f.Tekst({235, t - 447}, 1695, 40, "Jeżeli wystąpiła strata, należy poprzedzić kwotę straty znakiem \"-\" (minus).");
}

}  // namespace

// --- Page 1 -----------------------------------------------------------------------------------

void RysujPitDS(Formularz& f) {
  ZAZAZO(f);
  f.FPole({165, 2655}, {1100, 80}, "1. Identyfikator podatkowy NIP podatnika");
  f.Tekst({175, 2580}, 0, 70, kSymbol);
  f.Tekst({175, 2455}, 1745, 60, "INFORMACJA O WYSOKOŚCI DOCHODU (STRATY)", false, true);
  f.Tekst({175, 2395}, 1745, 60, "Z DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ ", false, true);
  f.Tekst({320, 2335}, 580, 46, "W ROKU PODATKOWYM", true);
  f.FPole({920, 2315}, {400, 80}, "2. Rok");
  f.FPole({1680, 2315}, {250, 80}, "3. Nr załącznika");
  double y = 2305;
  // The grey is laid before the text and boxes that stand on it, because what is drawn later lies
  // on top. Its lower edge, 275, is where the third branch block ends.
  f.ProstR({kLewa, 275}, {kPrawa, y}, SRODOWISKOFORMULARZY().FormSzary);
  // Each entry is one printed line. Literals with no comma between them join, so these are seven
  // lines, broken by hand to fit the width; a stray or lost comma would move a break.
  static constexpr std::string_view kNoty[] = {
      "Załącznik do zeznań: PIT-36 i PIT-36L.",
      "Wypełniają podatnicy uzyskujący przychody z działów specjalnych produkcji rolnej, którzy ustalają dochód na "
      "podstawie ksiąg rachunkowych lub",
      "podatkowej księgi przychodów i rozchodów.",
      "Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), składają "
      "odrębny załącznik PIT/DS.",
      "W przypadku gdy części B i C są niewystarczające do podania wszystkich danych dotyczących działów specjalnych "
      "produkcji rolnej, należy",
      "wypełnić kolejny(e) załącznik(i) PIT/DS.",
      "UWAGA: Wykaz działów specjalnych produkcji rolnej z numerami i jednostkami miar znajduje się w części E."};
  LinieTekstu(f, 175, 2275, 1745, kNoty, UkladLinii::Drobny);
  y = 2125;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  y -= 60;
  f.Tekst({175, y}, 1745, 56, "A. DANE IDENTYFIKACYJNE PODATNIKA");
  // Positions 1 to 3 have their numbers written in their captions above, so the running counter
  // starts at 4.
  int nPoz = 4;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, nPoz, kSymbol);
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  f.Tekst({175, 1905}, 1745, 56, "B. DANE DOTYCZĄCE DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ");
  f.Tekst({235, 1870}, 1695, 40,
          "Część B wypełniają podatnicy prowadzący działy specjalne produkcji rolnej indywidualnie.");
  for (int b = 1; b <= kWierszyPitDS; ++b) {
    // A block is 530 high, so the tops are 1865, 1335 and 805 and each block starts where the one
    // before it ends. ZrobPitDS computes the same `t` for its fields.
    const double t = 1865 - 530 * (b - 1);
    // The counter starts again in each block, because the three rows are sub-fields of the same
    // positions 7 to 13, not further positions.
    nPoz = 7;
    NaglowekBloku(f, t, "B.", b);
    Ramka(f, nPoz, 235, t - 200, 1695, 80, " Miejsce prowadzenia działu (adres)");
    Ramka(f, nPoz, 235, t - 280, 1695, 80, " Rodzaj produkcji");
    Ramka(f, nPoz, 235, t - 360, 850, 80, " Numer działu");
    Ramka(f, nPoz, 1085, t - 360, 845, 80, " Rozmiar");
    NaglowekKwot(f, t, "B.", b);
    Ramka(f, nPoz, 235, t - 530, 565, 80, " Przychód");
    Ramka(f, nPoz, 800, t - 530, 565, 80, " Koszty uzyskania przychodu");
    Ramka(f, nPoz, 1365, t - 530, 565, 80, " Dochód / strata");
  }
  NUMERSTRONY(f, kSymbol, kWariant, 1, kStronPitDS);
}

std::shared_ptr<Formularz> ZrobPitDS(std::optional<double> zakladki) {
  // The count must match what is added below: six fields for positions 1 to 6, then three rows of
  // seven, 27 in all.
  auto strona = NowaStrona(kPolPitDS1, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitDS(s); };
  int n = 1;
  strony::DodajPoleKomorek(f, n, {185, 2660}, {1060, 50}, {175, 2660}, {1080, 50}, TypPola::Nip, 13, true, true);
  // The year and, below it, the attachment number are closed to typing. Two digits are enough for
  // the number, as a filer has at most 99 copies per return.
  strony::DodajPoleKomorek(f, n, {1040, 2320}, {260, 50}, {930, 2320}, {380, 50}, TypPola::Calkowita, 4, true, false);
  strony::DodajPoleKomorek(f, n, {1700, 2320}, {210, 50}, {1690, 2320}, {230, 50}, TypPola::Calkowita, 2, true, false);
  double y = 2055;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n, kSymbol);
  for (int b = 1; b <= kWierszyPitDS; ++b) {
    const double t = 1865 - 530 * (b - 1);
    PoleWRamce(f, n, 235, 1695, t - 195, TypPola::Tekst, 200, true);
    PoleWRamce(f, n, 235, 1695, t - 275, TypPola::Tekst, 200, true);
    // The branch's number and its size both open the wizard of the row's branch number.
    const int dzial = n;
    // The branch number is a text field, not a numeric one, so that the form can keep it as "05"
    // with its leading zero. `dzial` was read before this field was added and so is this field's
    // own number, which both actions pass on.
    PoleWRamce(f, n, 235, 850, t - 355, TypPola::Tekst, 2, true).bWykonaj = AkcjaKreatorDS(1, dzial);
    PoleWRamce(f, n, 1085, 845, t - 355, TypPola::Calkowita, -1, true).bWykonaj = AkcjaKreatorDS(1, dzial);
    PoleWRamce(f, n, 235, 565, t - 525, TypPola::Kwota, -1, true);
    PoleWRamce(f, n, 800, 565, t - 525, TypPola::Kwota, -1, true);
    // Position 13 is closed to typing: the row's income or loss comes from the calculation.
    PoleWRamce(f, n, 1365, 565, t - 525, TypPola::Kwota7, -1, false);
  }
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitDS(a, b, w); };
  return strona;
}

void ZmianaPitDS(int nrStrony, int nrPola, bool wymus) {
  // When ZmianaWDanych gives false nothing is redrawn. Otherwise the whole page is, since one edit
  // can also change computed fields such as position 13.
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(1, wymus, nrPola);
}

// --- Page 2 -----------------------------------------------------------------------------------

namespace {

// The edges of the six amount columns of a C block.
constexpr std::array<double, 7> kKrawedzieC{235, 520, 800, 1085, 1365, 1650, 1930};

// Centred text of the table head in the cell from x0 to x1, `od` below the row's top.
void TekstGlowki(Formularz& f, double x0, double x1, double gora, double od, std::string_view t) {
  // The text box is 10 narrower than the cell on each side, which keeps the words off the cell's
  // edges.
  f.Tekst({x0 + 10, gora - od}, x1 - x0 - 20, 40, t, false, true);
}

}  // namespace

void RysujPitDS_2(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 340}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  f.Tekst({175, 2675}, 1745, 56, "C. DANE DOTYCZĄCE DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ");
  f.Tekst({235, 2640}, 1695, 40,
          "Część C wypełniają podatnicy prowadzący działy specjalne produkcji rolnej wspólnie z innym "
          "podatnikiem/podatnikami lub");
  f.Tekst({235, 2605}, 1695, 40, "w formie spółki niebędącej osobą prawną.");
  for (int b = 1; b <= kWierszyPitDS; ++b) {
    // A block is 645 high here, so the tops are 2600, 1955 and 1310, and the third block ends at
    // 665, where the separator before part D is drawn.
    const double t = 2600 - 645 * (b - 1);
    // Starts anew for each block: the five boxes below take positions 14 to 18 and the amount
    // columns 19 to 24.
    int nPoz = 14;
    NaglowekBloku(f, t, "C.", b);
    Ramka(f, nPoz, 235, t - 200, 1695, 80, " Miejsce prowadzenia działu (adres)");
    Ramka(f, nPoz, 235, t - 280, 1695, 80, " Rodzaj produkcji");
    Ramka(f, nPoz, 235, t - 360, 565, 80, " Numer działu");
    Ramka(f, nPoz, 800, t - 360, 565, 80, " Rozmiar");
    Ramka(f, nPoz, 1365, t - 360, 565, 80, " Udział podatnika");
    f.Tekst({1355, t - 355}, 555, 50, "%", true);
    NaglowekKwot(f, t, "C.", b);
    // The table head: the three kinds of amount, then total and the taxpayer's part of each.
    static constexpr std::string_view kRodzaje[] = {"Przychód", "Koszty uzyskania przychodu", "Dochód / strata"};
    for (int k = 0; k < 3; ++k) {
      // Each kind of amount spans two columns, so it takes every second edge: 235 to 800, 800 to
      // 1365 and 1365 to 1930.
      const double x0 = kKrawedzieC[static_cast<std::size_t>(2 * k)];
      const double x1 = kKrawedzieC[static_cast<std::size_t>(2 * k + 2)];
      f.Prost({x0, t - 490}, {x1, t - 450});
      TekstGlowki(f, x0, x1, t - 450, 37, kRodzaje[k]);
    }
    static constexpr std::array<std::array<std::string_view, 2>, 6> kKolumny{{{"łączny", ""},
                                                                              {"przypadający na", "podatnika"},
                                                                              {"łączne", ""},
                                                                              {"przypadające na", "podatnika"},
                                                                              {"łączny (-na)", ""},
                                                                              {"przypadający (-ca)", "na podatnika"}}};
    for (std::size_t k = 0; k < kKolumny.size(); ++k) {
      const double x0 = kKrawedzieC[k], x1 = kKrawedzieC[k + 1];
      f.Prost({x0, t - 565}, {x1, t - 490});
      TekstGlowki(f, x0, x1, t - 490, 37, kKolumny[k][0]);
      // A one-line heading has an empty second entry, which is skipped.
      if (!kKolumny[k][1].empty()) TekstGlowki(f, x0, x1, t - 490, 72, kKolumny[k][1]);
      // The box needs no caption, as the table head names the column. An even `k` is a total and
      // an odd one the taxpayer's part, so the parts get positions 20, 22 and 24; part D's
      // captions refer to 20 and 22.
      Ramka(f, nPoz, x0, t - 645, x1 - x0, 80);
    }
  }
  double y = 665;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  f.Tekst({175, 595}, 1745, 56, "D. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁÓW");
  f.Tekst({175, 540}, 1745, 56, "   SPECJALNYCH PRODUKCJI ROLNEJ (w zł i gr) 1)");
  f.Tekst({235, 503}, 1695, 40,
          "Kwoty z poz. od 25 do 28 należy wpisać odpowiednio do wiersza nr 4 w części E.1 lub E.2 zeznania PIT-36 "
          "albo do wiersza nr 2 w części E zeznania PIT-36L.");
  struct Suma {
    double x, w;
    std::string_view podpis;
    std::array<std::string_view, 3> linie;
  };
  static constexpr std::array<Suma, 4> kSumy{{
      {235, 425, " Przychody", {"(suma kwot ze wszystkich poz. 11 i", "20)", ""}},
      {660, 425, " Koszty uzyskania przychodu", {"(suma kwot ze wszystkich poz. 12 i", "22)", ""}},
      {1085, 425, " Dochód",
       {"(jeżeli kwota z poz. 25 jest większa", "od kwoty z poz. 26, od kwoty z poz.", "25 należy odjąć kwotę z poz. 26)"}},
      {1510, 420, " Strata",
       {"(jeżeli kwota z poz. 26 jest większa", "od kwoty z poz. 25, od kwoty z poz.", "26 należy odjąć kwotę z poz. 25)"}},
  }};
  int nPoz = 25;
  // The boxes join edge to edge from 235 to 1930. ZrobPitDS_2 repeats their x and width in `kD`,
  // so a change here is needed there too.
  for (const Suma& s : kSumy) {
    Ramka(f, nPoz, s.x, 340, s.w, 160, s.podpis);
    LinieTekstu(f, s.x + 10, 445, s.w - 20, s.linie, UkladLinii::Drobny);
  }
  // This is the mark that the heading of part D refers to; it stands to the left of the note's two
  // lines.
  f.Tekst({kLewa, 290}, 40, kTekstDrobny, "1)");
  static constexpr std::string_view kPrzypis[] = {
      "Jeżeli podatnik składa więcej niż jeden załącznik PIT/DS, część D wypełnia na jednym załączniku, z tym że w "
      "części D w poz. 25 i 26 sumuje",
      "odpowiednie kwoty ze wszystkich załączników"};
  LinieTekstu(f, 205, 290, 1715, kPrzypis, UkladLinii::Drobny);
  NUMERSTRONY(f, kSymbol, kWariant, 2, kStronPitDS);
}

std::shared_ptr<Formularz> ZrobPitDS_2(std::optional<double> zakladki) {
  // Three rows of eleven fields and the four totals make 37.
  auto strona = NowaStrona(kPolPitDS2, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitDS_2(s); };
  int n = 1;
  for (int b = 1; b <= kWierszyPitDS; ++b) {
    const double t = 2600 - 645 * (b - 1);
    PoleWRamce(f, n, 235, 1695, t - 195, TypPola::Tekst, 200, true);
    PoleWRamce(f, n, 235, 1695, t - 275, TypPola::Tekst, 200, true);
    // Read before the number field is added, because adding it moves `n` on. The three rows give
    // 3, 14 and 25, counted within this page.
    const int dzial = n;
    PoleWRamce(f, n, 235, 565, t - 355, TypPola::Tekst, 2, true).bWykonaj = AkcjaKreatorDS(2, dzial);
    PoleWRamce(f, n, 800, 565, t - 355, TypPola::Calkowita, -1, true).bWykonaj = AkcjaKreatorDS(2, dzial);
    // The share's active rectangle reaches over the "%" drawn at the box's right end.
    strony::DodajPoleKomorek(f, n, {1385, t - 355}, {485, 50}, {1375, t - 355}, {545, 50}, TypPola::Kwota, 100, false, true);
    for (std::size_t k = 0; k + 1 < kKrawedzieC.size(); ++k) {
      const double x0 = kKrawedzieC[k], x1 = kKrawedzieC[k + 1];
      // The seven edges bound six columns. The first four, revenue and costs, are plain amounts;
      // the last two hold income or loss and use the same field type as position 13.
      PoleWRamce(f, n, x0, x1 - x0, t - 640, k < 4 ? TypPola::Kwota : TypPola::Kwota7, -1, true);
    }
  }
  static constexpr std::array<std::array<double, 2>, 4> kD{{{235, 425}, {660, 425}, {1085, 425}, {1510, 420}}};
  // The totals come after all the rows of C, as in the data's field order, and are closed to
  // typing on every copy.
  for (const auto& [x, w] : kD) PoleWRamce(f, n, x, w, 345, TypPola::Kwota, -1, false);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitDS_2(a, b, w); };
  return strona;
}

void ZmianaPitDS_2(int nrStrony, int nrPola, bool wymus) {
  // Works as on page 1: without a change taken into the data there is no redraw.
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(2, wymus, nrPola);
}

}  // namespace qv
