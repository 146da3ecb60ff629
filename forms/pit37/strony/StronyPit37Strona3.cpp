// Page 3 of PIT-37: the spouse's income table E.2, section F (deductions from income), G (the
// tax) and H (deductions from the tax).
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/pit37/strony/StronyPit37.h"
#include "forms/pit37/strony/StronyPit37Pomoc.h"
#include "forms/pit37/strony/UruchomPit37.h"

namespace qv {

using namespace pit37;

namespace {

// A field of the column of the taxpayer (x 1450), of the spouse (1700) or the wide one (1450,
// 460 wide), its text area 75 below the row's top.
CPole& Kwota(Formularz& f, int& k, double gora, double x, double szerokosc, bool editable, int sumator = 0) {
  // With x 1450 and width 210 the frame runs from 1440 to 1670, 10 clear of the box edges 1430 and
  // 1680 that Para draws; the spouse's and the wide shape keep the same margin. k goes on by
  // reference, so the order of the calls sets the order of the fields.
  return DodajPole(f, k, {x, gora - 75}, {szerokosc, 50}, {x - 10, gora - 75}, {szerokosc + 20, 50},
                   TypPola::Kwota, -1, editable, sumator);
}

}  // namespace

// Steps down the page by the same row heights as RysujPit37_3, which draws the boxes under these
// fields from the same kGora. A height changed in one of the two must be changed in the other, or
// the fields leave their boxes.
std::shared_ptr<Formularz> ZrobPit37_3(bool wspolne, SzerokoscZakladek zakladki) {
  // The 52 equals the count of the boxes that the drawing numbers 89 to 140.
  auto strona = NowaStrona(52, zakladki);
  Formularz& f = *strona;
  // The callback gets the page as its argument; capturing strona here would make the page own
  // itself and never be freed.
  f.Tlo = [](Formularz& s) { RysujPit37_3(s); };
  double y = kGora;
  int k = 1;
  // The spouse's part is open for input only in a joint return.
  ZROBPIT37_SEKCJAD(f, 2, wspolne, k, y);

  y -= 80;  // F
  // Contributions: summing sheet 1 for the taxpayer, and for the spouse in a joint return.
  Kwota(f, k, y, 1450, 210, true, 1);
  // In an individual return the field is still made, only locked and without a summing sheet, so
  // the fields after it keep their places in the numbering.
  Kwota(f, k, y, 1700, 210, wspolne, wspolne ? 1 : 0);
  y -= 80;
  Kwota(f, k, y, 1450, 210, false);
  Kwota(f, k, y, 1700, 210, false);
  y -= 80;
  // One amount stands for the whole return in these rows, so they use the wide column.
  for (int i = 0; i < 3; ++i) {  // 130, 131, 132
    Kwota(f, k, y, 1450, 460, false);
    y -= 80;
  }

  y -= 80;  // G
  // 133, the tax base, in whole złoty as the tax due on page 4.
  DodajPole(f, k, {1450, y - 75}, {460, 50}, {1440, y - 100}, {480, 75}, TypPola::Calkowita, -1, false);
  // The row is 105 high to hold its four lines of text: with its top at 1025 the frame fills 925
  // to 1000 and the next row starts at 920.
  y -= 105;
  // The tax by the scale is shown also when it is zero.
  DodajPole(f, k, {1450, y - 75}, {460, 50}, {1440, y - 125}, {480, 100}, TypPola::Kwota, -1, false).zerowpis = true;
  y -= 130;
  DodajPole(f, k, {650, y - 75}, {760, 50}, {640, y - 75}, {780, 50}, TypPola::Tekst, -1, true);
  // The amount shares the row with its title, so y stays put between the two calls. The title
  // comes first because the drawing numbers it 135 and the amount 136.
  Kwota(f, k, y, 1450, 460, true);
  y -= 80;

  y -= 80;  // H
  Kwota(f, k, y, 1450, 210, false);
  Kwota(f, k, y, 1700, 210, false);
  y -= 80;
  for (int i = 0; i < 2; ++i) {  // 139, 140
    Kwota(f, k, y, 1450, 460, false);
    y -= 80;
  }

  // The third argument is not passed on, so wymus takes the default of its declaration.
  f.Zmiana = [](int a, int b, bool) { ZmianaPit37_3(a, b); };
  f.NaZmianePola = [](int a, int b, int c) { NaZmianePolaPit37(a, b, c); };
  return strona;
}

namespace {

void Para(Formularz& f, int& n, double dol, double wysokosc) {
  // The taxpayer's box goes first to get the lower number, as 126 before 127. The pair covers 1430
  // to 1930, the same span as one box of Szeroka.
  Ramka(f, n, 1430, dol, 250, wysokosc);
  Ramka(f, n, 1680, dol, 250, wysokosc);
}

void Szeroka(Formularz& f, int& n, double dol, double wysokosc) { Ramka(f, n, 1430, dol, 500, wysokosc); }

}  // namespace

void RysujPit37_3(Formularz& f) {
  // 390 is the bottom of the last row: three rows of 80 below the heading of H, which ends at 630.
  // The fill comes before everything else, since it would cover what is already drawn.
  f.ProstR({kLewa, 390}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  int n = 89;
  // Moves y and n on by reference and has to leave them at 1585 and 126. The item numbers inside
  // the texts below are typed in and do not follow n, so a box added or dropped means correcting
  // those texts too.
  RYSUJPIT37_SEKCJAD(f, 2, n, y);

  // F (1505 to 1585).
  f.Tekst({175, y - 70}, 1700, 56, "F. Odliczenia od dochodu");
  NaglowkiKolumn(f, y, 80);
  y -= 80;
  OpisWiersza(f, y, 80,
              {"Składki na ubezpieczenia społeczne", "Odliczenie podatnika nie może przekroczyć kwoty z poz. 87.",
               "Odliczenie małżonka nie może przekroczyć kwoty z poz. 124."});
  // Boxes are placed by their bottom edge and descriptions by their top, hence y - 80 here and
  // plain y in the call before.
  Para(f, n, y - 80, 80);
  y -= 80;
  OpisWiersza(f, y, 80,
              {"Odliczenia - wykazane w części B załącznika PIT/O",
               "Odliczenie podatnika nie może przekroczyć kwoty, którą obliczysz, jeśli od kwoty z poz. 87 odejmiesz "
               "poz. 126.",
               "Odliczenie małżonka nie może przekroczyć kwoty, którą obliczysz, jeśli od kwoty z poz. 124 odejmiesz "
               "poz. 127."});
  Para(f, n, y - 80, 80);
  y -= 80;
  OpisWiersza(f, y, 80,
              {"Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D",
               "Odliczenie nie może przekroczyć kwoty, którą obliczysz, jeśli od sumy kwot z poz. 87 i poz. 124 "
               "odejmiesz",
               "kwoty z poz. od 126 do 129."});
  Szeroka(f, n, y - 80, 80);
  y -= 80;
  OpisWiersza(f, y, 80,
              {"Dochód po odliczeniach", "",
               "Od sumy kwot z poz. 87 i poz. 124 odejmij kwoty z poz. od 126 do 130."});
  Szeroka(f, n, y - 80, 80);
  y -= 80;
  OpisWiersza(f, y, 80,
              {"Odliczenia mieszkaniowe - wykazane w części B.3. załącznika PIT/D",
               "Odliczenia nie mogą być większe niż kwota w poz. 131. Jeśli są większe, w tym roku odliczasz je w "
               "kwocie z",
               "poz. 131, a nadwyżkę możesz odliczyć w następnych latach."});
  Szeroka(f, n, y - 80, 80);
  y -= 80;

  // G (1025 to 1105).
  f.Tekst({175, y - 70}, 1745, 56, "G. Obliczenie podatku");
  y -= 80;
  OpisWiersza(f, y, 105,
              {"Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych) 5)",
               "Jeśli rozliczasz podatek indywidualnie, wpisz wynik, który otrzymasz, jeśli od kwoty z poz. 131 "
               "odejmiesz poz. 132.",
               "Jeśli rozliczasz podatek wspólnie z małżonkiem, jako wdowa/wdowiec albo jako osoba samotnie "
               "wychowująca",
               "dzieci, od kwoty z poz. 131 odejmij kwotę z poz. 132, a otrzymany wynik podziel przez 2."});
  Szeroka(f, n, y - 105, 105);
  y -= 105;
  OpisWiersza(f, y, 130,
              {"Obliczony podatek według skali podatkowej",
               "Jeśli rozliczasz podatek indywidualnie, wpisz podatek obliczony od podstawy z poz. 133.",
               "Jeśli rozliczasz podatek wspólnie z małżonkiem, jako wdowa/wdowiec albo jako osoba samotnie "
               "wychowująca",
               "dzieci, wpisz podatek obliczony od podstawy z poz. 133 i pomnożony przez 2.",
               "Jeśli wynik jest liczbą ujemną, wpisz 0."});
  Szeroka(f, n, y - 130, 130);
  y -= 130;
  OpisWiersza(f, y, 80, {"Doliczenia do podatku"});
  // Lies over the right part of the description cell, 630 to 1430, so it has to be drawn after
  // OpisWiersza.
  Ramka(f, n, 630, y - 80, 800, 80, " Tytuł (wymienić)");
  Szeroka(f, n, y - 80, 80);
  y -= 80;

  // H (630 to 710).
  f.Tekst({175, y - 70}, 1700, 56, "H. Odliczenia od podatku");
  NaglowkiKolumn(f, y, 80);
  y -= 80;
  OpisWiersza(f, y, 80,
              {"Odliczenia - wykazane w części C załączniku PIT/O",
               "Odliczenia nie mogą być większe niż suma kwot z poz. 134 i poz. 136."});
  Para(f, n, y - 80, 80);
  y -= 80;
  OpisWiersza(f, y, 80,
              {"Podatek po odliczeniach", "Od sumy kwot z poz. 134 i poz. 136 odejmij kwoty z poz. 137 i poz. 138."});
  Szeroka(f, n, y - 80, 80);
  y -= 80;
  OpisWiersza(f, y, 80,
              {"Odliczenia mieszkaniowe - wykazane w części C.2. załącznika PIT/D",
               "Odliczenia nie mogą być większe niż kwota z poz. 139. Jeśli są większe, w tym roku odliczasz je w "
               "kwocie z",
               "poz. 139, a nadwyżkę możesz odliczyć w następnych latach."});
  Szeroka(f, n, y - 80, 80);

  NUMERSTRONY(f, "PIT-37", kWariant, 3, kStron);
}

void ZmianaPit37_3(int nrStrony, int nrPola, bool wymus) {
  // The page is redrawn only when ZmianaWDanych reports a change.
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(3, wymus, nrPola);
}

}  // namespace qv
