// Page 1 of PIT-39: the header, sections A to D.
#include <array>
#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit39/oblicz/PozycjePit39.h"
#include "forms/pit39/strony/StronyPit39.h"
#include "forms/pit39/strony/StronyPit39Pomoc.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaMiejsceICelZlozenia.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit39;

namespace {

// Section C's columns b to f: their left edges, 250 apart.
constexpr double kKolumnaC = 680, kKrokC = 250;

// The rows of section D, 80 high: the caption, then the note under it.
constexpr std::array<std::array<std::string_view, 3>, 5> kWierszeD{{
    {"Dochód zwolniony na podstawie art. 21 ust. 1 pkt 131 ustawy", "", ""},
    {"Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)", "",
     "Od kwoty z poz. 23 należy odjąć kwotę z poz. 25."},
    {"Podatek od dochodów, o których mowa w art. 30e ustawy", "", ""},
    {"Podatek zapłacony za granicą, o którym mowa w art. 30e ust. 8 i 9 ustawy (przeliczony na złote)", "", ""},
    {"Podatek należny (po zaokrągleniu do pełnych złotych)", "",
     "Od kwoty z poz. 27 należy odjąć kwotę z poz. 28. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."},
}};

}  // namespace

// Walks down the page from kGora in the same steps as RysujPit39, so that each field lands in its
// drawn box: a height changed in one of the two functions has to change in the other. n runs on
// through the section helpers, and the detail sheet counts on the result: section C's cells come
// out as fields 23 to 27, of which 23 and 24 open the sheet, and section D's as 28 to 32, the 32
// given to NowaStrona.
std::shared_ptr<Formularz> ZrobPit39(std::optional<double> zakladki) {
  auto strona = NowaStrona(32, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit39(s); };
  double y = kGora;
  int n = 1;
  FORMULARZDODAJPOLADANYCHNIPPESEL_1(f, y, n);

  strony::DodajPolaUrzedu(f, n);

  // The steps add up to 255, so y comes to 2370, the bottom edge of the year's box in RysujPit39;
  // the field sits 5 above it.
  y = 2625;
  for (double krok : {35, 80, 45, 55, 40}) y -= krok;
  DodajPole(f, n, {1170, y + 5}, {260, 50}, {1060, y + 5}, {380, 50}, TypPola::Calkowita, 4, false).pola = true;

  // 40 and six lines of 30 bring y from 2370 to 2150, where RysujPit39 starts section A; the last
  // 10 are for the separator it draws first.
  y -= 40;
  for (int i = 0; i < 6; ++i) y -= 30;
  y -= 10;
  FormularzDodajPolaDanychMiejsceICelSkladania(f, y, n);

  y -= 10 + 60;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, y, n);

  // Separator 10, heading 60, the table's head 130 and its row of letters 30: y is now the top of
  // the row of amounts, the height RysujPit39 calls litery.
  y -= 10 + 60 + 130 + 30;
  // Section C's cells b to f; revenue and costs open the sheet of their lines.
  for (int i = 0; i < 5; ++i) {
    // The cells' left edges are 680, 930, 1180, 1430 and 1680. With the inset of 20 the first
    // field runs from 700 to 910 and ends 20 short of the next cell.
    const double x = kKolumnaC + 20 + kKrokC * i;
    // The flag i < 3 is on for revenue, costs and depreciation, which are entered; income and loss
    // follow from them by the formulas in their headings.
    DodajPole(f, n, {x, y - 75}, {210, 50}, {x - 10, y - 100}, {230, 75}, TypPola::Kwota, -1, i < 3,
              i < 2 ? kSumatorDochoduPit39 : 0);
  }

  // Row of amounts 105, separator 10, heading 60: y is the top of section D's first row.
  y -= 105 + 10 + 60;
  // Section D: exempt income, base, tax, tax abroad, tax due.
  for (int i = 0; i < 5; ++i) {
    // The captions of the base (i 1) and the tax due (i 4) ask for rounding to full złotys, so
    // these two hold whole numbers; the other three are amounts with grosze.
    const TypPola typ = i == 1 || i == 4 ? TypPola::Calkowita : TypPola::Kwota;
    CPole& p = DodajPole(f, n, {1450, y - 75}, {460, 50}, {1440, y - 75}, {480, 50}, typ, -1, i == 0 || i == 3);
    // By its caption the tax due is 0 when the difference is negative, so a zero is a real result
    // and has to be shown: tax of 100 less 150 paid abroad gives 0, not a blank box.
    p.zerowpis = i == 4;
    y -= 80;
  }

  // The third argument is not passed on: a change made on the page runs with the declared default
  // of wymus, while closing the detail sheet calls ZmianaPit39 with true.
  f.Zmiana = [](int a, int b, bool) { ZmianaPit39(a, b); };
  return strona;
}

// One counter, nPoz, goes from box to box, so the order of the calls is the numbering on the form.
// The captions quote positions as plain text (poz. 23, poz. 25), so a box added or removed also
// means correcting those texts, kPozycjaPrzychodu of the detail sheet and the 30 that page 2
// starts from.
void RysujPit39(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);

  double y = kGora;
  int nPoz = 1;
  FORMULARZWYSWIETLNIPPESEL_1(f, y, nPoz);
  strony::RysujPolaUrzedu(f, nPoz);

  // The title, the year and the legal header.
  f.ProstR({kLewa, 2150}, {kPrawa, 2655}, sr.FormSzary);
  f.Tekst({400, 2623}, 1530, 36,
          "Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w "
          "urzędach");
  f.Tekst({175, 2590}, 0, 70, kSymbol);
  f.Tekst({kLewa, 2520}, kPrawa - kLewa, 56, "ZEZNANIE O WYSOKOŚCI", false, true);
  f.Tekst({kLewa, 2462}, kPrawa - kLewa, 56, "OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)", false, true);
  f.Tekst({0, 2390}, 1030, 46, "w roku podatkowym", true);
  Ramka(f, nPoz, 1050, 2370, 400, 80, " Rok");
  f.Tekst({175, 2330}, 1745, 36,
          "Formularz jest przeznaczony dla podatników, którzy w roku podatkowym uzyskali przychody z odpłatnego "
          "zbycia nieruchomości i praw majątkowych");
  f.Tekst({175, 2300}, 1745, 36,
          "opodatkowanych na zasadach określonych w art. 30e ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od "
          "osób fizycznych (Dz.U. z 2021 r.");
  f.Tekst({175, 2270}, 1745, 36, "poz. 1128, z późn. zm.), zwanej dalej \"ustawą\".");

  f.ProstR({kLewa, 635}, {kPrawa, 2240}, sr.FormSzary);
  struct Nota {
    double y;
    const char* etykieta;
    const char* tekst;
  };
  for (const Nota& n :
       {Nota{2209.5, "Podstawa prawna:", "Art. 45 ust. 1a pkt 3 ustawy."},
        Nota{2179.5, "Termin składania:",
             "Od 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 "
             "ustawy."},
        Nota{2149.5, "Miejsce składania:", "Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\"."}}) {
    // 2 under the caption size: three lines 30 apart fill the 90 of their band.
    f.Tekst({175, n.y}, 225, kTekstPodpisu - 2, n.etykieta);
    f.Tekst({400, n.y}, 1530, kTekstPodpisu - 2, n.tekst);
  }

  // The bottom of the legal notes' band, 2240 less 90. From here y is carried through the section
  // calls, each going on from where the one before stopped.
  y = 2150;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, nPoz, "A");

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  y -= 60;
  f.Tekst({175, y}, 1745, 56, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA");
  // Section B starts at position 8 whatever section A numbered.
  nPoz = 8;
  // Section B has to use up positions 8 to 19, because the next box, the revenue of section C, is
  // position 20 in the form data.
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, y, nPoz);

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  y -= 60;
  f.Tekst({175, y}, 1745, 56, "C. DOCHÓD / STRATA");

  // The table of section C: its head, the row of column letters and the one row.
  const double gora = y, glowa = y - 130, litery = glowa - 30, dol = litery - 105;
  // Draws one row of the table from height d up to g: the source cell from 235 to 680, then five
  // cells of 250 that end at 1930.
  auto komorki = [&](double d, double g) {
    f.Prost({235, d}, {kKolumnaC, g});
    for (int i = 0; i < 5; ++i) f.Prost({kKolumnaC + kKrokC * i, d}, {kKolumnaC + kKrokC * (i + 1), g});
  };
  komorki(glowa, gora);
  komorki(litery, glowa);
  f.Tekst({235, glowa + 50}, kKolumnaC - 235, 36, "Źródła przychodów", false, true);
  f.Tekst({kKolumnaC, glowa + 50}, kKrokC, 36, "Przychód", false, true);
  constexpr std::array<std::array<std::string_view, 2>, 4> kNaglowki{{{"Koszty uzyskania", "przychodów"},
                                                                      {"Suma odpisów", "amortyzacyjnych"},
                                                                      {"Dochód", "(b - c) + d"},
                                                                      {"Strata", "c - b"}}};
  for (int i = 0; i < 4; ++i) {
    // Column b has a one-line heading drawn above, so entry 0 belongs to column c, whose left edge
    // is 680 + 250 = 930.
    const double x = kKolumnaC + kKrokC * (i + 1);
    f.Tekst({x, glowa + 66}, kKrokC, 36, kNaglowki[i][0], false, true);
    f.Tekst({x, glowa + 32}, kKrokC, 36, kNaglowki[i][1], false, true);
  }
  for (int i = 0; i < 5; ++i) f.Tekst({kKolumnaC + kKrokC * i, glowa}, kKrokC - 20, kTekstDrobny, "zł,  gr", true);
  f.Tekst({235, litery}, kKolumnaC - 235, 27, "a", false, true);
  for (int i = 0; i < 5; ++i)
    f.Tekst({kKolumnaC + kKrokC * i, litery}, kKrokC, 27, std::string(1, static_cast<char>('b' + i)), false, true);
  f.Prost({235, dol}, {730, litery});
  constexpr std::array<std::string_view, 3> kZrodlo{"Odpłatne zbycie nieruchomości i praw",
                                                    "majątkowych, o których mowa w art. 10",
                                                    "ust. 1 pkt. 8 lit. a-c ustawy"};
  // A width of 435 from 240 ends at 675, just left of the amounts at 680, although the cell itself
  // is drawn on to 730.
  LinieTekstu(f, 240, litery - 30, 435, kZrodlo, UkladLinii::Drobny);
  // The amount boxes cover the right end of the source's cell.
  for (int i = 0; i < 5; ++i) Ramka(f, nPoz, kKolumnaC + kKrokC * i, dol, kKrokC, 105);

  // y stayed at the table's top while it was drawn; dol is 265 lower (130 + 30 + 105), the same
  // sum ZrobPit39 takes in two parts.
  y = dol;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  y -= 60;
  f.Tekst({175, y}, 1745, 56, "D. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO");
  f.Tekst({1680, y}, 230, 36, "zł,  gr", true);
  for (const auto& linie : kWierszeD) {
    f.Prost({235, y - 80}, {1430, y});
    LinieTekstu(f, 245, y - 30, 1155, linie, UkladLinii::Opis);
    // These become positions 25 to 29 in the order of kWierszeD, and the notes depend on it: 26 is
    // 23 less 25, and 29 is 27 less 28.
    Ramka(f, nPoz, 1430, y - 80, 500, 80);
    y -= 80;
  }

  NUMERSTRONY(f, kSymbol, kWariant, 1, kStronPit39);
}

// Hands the field to the NIP/PESEL section first, then runs page 1's change cycle, which redraws
// the page only when the data reports a change. With field 0 or less the cycle does nothing but
// the first step still runs; without page 1 only that first step is left out.
void ZmianaPit39(int nrStrony, int nrPola, bool wymus) {
  if (Formularz* f1 = Strona(1)) ZMIANAFORMULARZNIPPESEL_1(*f1, nrPola);
  ZmianaStrony(1, nrStrony, nrPola, wymus);
}

}  // namespace qv
