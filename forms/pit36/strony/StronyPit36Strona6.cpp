// Page 6 of PIT-36: H.4 (the loss from selling processed products adjusted by the trade
// receivables and liabilities), H.5 and H.6 (the tax base and its adjustments) and the first
// rows of I (the tax).
#include <string_view>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit36;

std::shared_ptr<Formularz> ZrobPit36_6(bool wspolne, SzerokoscZakladekPit36 zakladki) {
  // 31 fields: 22 in H.4 to H.6, where each of the 11 rows has two, and 9 in I, where the
  // single-column rows have one and the additions have a title and an amount.
  auto strona = NowaStrona(31, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit36_6(s); };
  // The first row lies below the two heading lines of H.4 (45 and 50) and the 25 left for the
  // column heads, as in RysujPit36_6.
  double y = kGora - 45 - 50 - 25;
  int k = 1;
  // Captures k and y by reference, so successive calls stack rows downwards. The headings between
  // them are not covered: each part subtracts its own gap first, and a missing one would lift all
  // the later fields.
  auto wiersz = [&](double h, bool podatnik, bool malzonek) {
    DwaPola(f, k, y, h, podatnik, malzonek);
    y -= h;
  };
  // H.4.
  wiersz(80, true, wspolne);
  wiersz(80, false, false);
  wiersz(80, true, wspolne);
  wiersz(130, false, false);
  wiersz(130, false, false);
  // H.5.
  y -= 50;
  wiersz(130, false, false);
  // H.6.1 and H.6.2.
  y -= 40 + 40 + 40;
  // The tall rows 282/283 and 284/285: their explanation takes eleven lines, which is why they are
  // 280 high here and in the drawing loop.
  wiersz(280, true, wspolne);
  y -= 40;
  wiersz(280, true, wspolne);
  // H.6.3.
  y -= 40;
  // 286/287 and the row 290/291 are results and stay closed; between them only the deduction
  // 288/289 is typed, the spouse's amount on a joint return only.
  wiersz(155, false, false);
  wiersz(105, true, wspolne);
  wiersz(80, false, false);
  // I: the base, the tax base in whole złoty and the tax show a zero.
  y -= 50;
  // JednoPole returns the new field, so its flag can be set in the same statement. This is
  // position 292, the sum of 290 and 291.
  JednoPole(f, k, y, 80, false).zerowpis = true;
  y -= 80;
  // The spouse's sheet number goes to 0 together with the closed field on a separate return, so
  // 294 gets no sheet of its own; the foreign tax in 299/300 follows the same pattern.
  DwaPola(f, k, y, 80, true, wspolne, kSumatorZagranicaPit36, wspolne ? kSumatorZagranicaPit36 : 0);
  y -= 80;
  JednoPole(f, k, y, 80, false, TypPola::Calkowita).zerowpis = true;  // 295, in whole złoty
  y -= 80;
  JednoPole(f, k, y, 105, false).zerowpis = true;
  y -= 105;
  // The title of the additions, 297, and their amount, 298, share one row, so y is lowered only
  // after the second of them. The text field runs from 650 to 1410, inside the box drawn from 630
  // to 1430.
  DodajPole(f, k, {650, y - 75}, {760, 50}, {640, y - 75}, {780, 50}, TypPola::Tekst, 400, true);
  JednoPole(f, k, y, 80, true);
  y -= 80;
  DwaPola(f, k, y, 80, true, wspolne, kSumatorKredytuPit36, wspolne ? kSumatorKredytuPit36 : 0);
  f.Zmiana = [](int a, int b, bool) { ZmianaPit36_6(a, b); };
  return strona;
}

void RysujPit36_6(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 280}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // Follows 269, the last position of page 5. Field k = 1 is position 270, so 295 is field 26.
  int nPoz = 270;
  // Draws the rule and the text at the current y but does not move it: the caller subtracts the
  // height of the heading afterwards, as the parts use different ones.
  auto naglowek = [&](std::string_view tekst, double dy, double rozmiar) {
    f.Linia({kLewa, y}, {kPrawa, y});
    f.Tekst({175, y - dy}, 1745, rozmiar, tekst);
  };

  // H.4.
  naglowek("H.4. Zwiększenia / zmniejszenia straty o wartość wierzytelności i zobowiązań wynikających z transakcji "
           "handlowych",
           45, 46);
  y -= 45;
  f.Tekst({175, y - 48}, 1745, 46,
          "     zawartych w ramach działalności polegającej na sprzedaży przetworzonych produktów roślinnych i "
          "zwierzęcych");
  y -= 50 + 25;
  ZlGr(f, y);
  // 123 and 185 are the positions of the loss from selling processed products, the taxpayer's and
  // the spouse's; they stand on an earlier page, as this one starts at 270.
  WierszeStratyArt26i(f, nPoz, y, 123, 185, false);

  // H.5.
  naglowek("H.5. Podstawa obliczenia podatku po uwzględnieniu kwot z części H.1., H.2., H.3. I H.4.", 45, 46);
  y -= 50;
  ZlGr(f, y);
  // The rule is only printed here; nothing in the drawing calculates. With 100 000 in 232, 10 000
  // in 234, 2 000 in 240 and the rest zero it gives 92 000 for 280.
  WierszKwot(f, nPoz, y, 130, 1265,
             {"Podstawa obliczenia podatku",
              "Od kwoty z poz. 232 należy odjąć kwoty z poz. 234 i 236, a następnie dodać kwoty z poz. 240,",
              "258, 268 i 278 (podatnik). Jeżeli wynik jest liczbą ujemną, należy wpisać 0.",
              "Od kwoty z poz. 233 należy odjąć kwoty z poz. 235 i 237, a następnie dodać kwoty z poz. 241,",
              "259, 269 i 279 (małżonek). Jeżeli wynik jest liczbą ujemną, należy wpisać 0."});

  // H.6.
  naglowek("H.6. Zwiększenia / zmniejszenia podstawy obliczenia podatku o wartość", 42, 46);
  y -= 40;
  f.Tekst({175, y - 40.5}, 1745, 46, "     wierzytelności i zobowiązań wynikających z transakcji handlowych");
  y -= 40;
  // The first three strings open the explanation, the fourth is its seventh line. wiersz8 has to
  // keep the same four places, since the loop reads both arrays by the same indexes.
  const char* wiersz7[] = {"Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku, o",
                           "których mowa w art. 26i ust. 1 pkt 2 i ust. 7 ustawy",
                           "Należy wpisać wartość zobowiązań i wierzytelności7) wynikających z transakcji handlowych",
                           " (małżonek), "};
  const char* wiersz8[] = {"Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku,",
                           "o których mowa w art. 26i ust. 1 pkt 1 i ust. 8 ustawy",
                           "Należy wpisać wartość wierzytelności i zobowiązań6) wynikających z transakcji handlowych",
                           "  (małżonek),"};
  const char* podczesci[] = {"H.6.1. Zwiększenia podstawy obliczenia podatku",
                             "H.6.2. Zmniejszenia podstawy obliczenia podatku"};
  for (int i = 0; i < 2; ++i) {
    const char* const* w = i == 0 ? wiersz7 : wiersz8;
    naglowek(podczesci[i], 38, 42);
    y -= 40;
    ZlGr(f, y);
    // Eleven lines in small print from the first one on: the row's caption takes two.
    f.Prost({235, y - 280}, {1430, y});
    // The order is the printed order: w[3] closes the sentence about positions 246 and 247, so it
    // has to stay seventh. The other lines are common to H.6.1 and H.6.2.
    const std::string_view linie[] = {
        w[0],
        w[1],
        w[2],
        "zawartych w ramach:",
        "- pozarolniczej działalności gospodarczej, w części, w jakiej nie zostały uwzględnione w załączniku",
        "  PIT/IP - jeżeli kwota w poz. 246 jest równa 0 (podatnik); jeżeli kwota w poz. 247 jest równa 0",
        w[3],
        "- działów specjalnych produkcji rolnej - jeżeli kwota w poz. 248 jest równa 0 (podatnik); jeżeli kwota",
        "  w poz. 249 jest równa 0 (małżonek),",
        "- działalności polegającej na sprzedaży przetworzonych produktów roślinnych i zwierzęcych - jeżeli",
        "  kwota w poz. 123 jest równa 0 (podatnik); jeżeli kwota w poz. 185 jest równa 0 (małżonek)."};
    LinieTekstu(f, 245, y - 30, 1265, linie, UkladLinii::Drobny);
    // The frames are drawn one by one because the small print does not go through WierszKwot. The
    // taxpayer's comes first and takes the lower number, 282 and then 284, and y has to be lowered
    // by hand below.
    Ramka(f, nPoz, 1430, y - 280, 250, 280);
    Ramka(f, nPoz, 1680, y - 280, 250, 280);
    y -= 280;
  }

  naglowek("H.6.3. Podstawa obliczenia podatku po uwzględnieniu kwot z części H.6.1. I H.6.2.", 38, 42);
  y -= 40;
  ZlGr(f, y);
  WierszKwot(f, nPoz, y, 155, 1265,
             {"Podstawa obliczenia podatku po zwiększeniach i zmniejszeniach",
              "Do kwoty z poz. 280 należy dodać kwotę z poz. 282, a następnie odjąć kwotę z poz. 284", "(podatnik).",
              "Do kwoty z poz. 281 należy dodać kwotę z poz. 283, a następnie odjąć kwotę z poz. 285", "(małżonek).",
              "Jeżeli wynik jest liczbą ujemną, należy wpisać 0."});
  WierszKwot(f, nPoz, y, 105, 1265,
             {"Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań zmniejszających",
              "podstawę obliczenia podatku",
              "Kwota odliczenia nie może być wyższa od kwoty z poz. 286 (podatnik).",
              "Kwota odliczenia nie może być wyższa od kwoty z poz. 287 (małżonek)."});
  WierszKwot(f, nPoz, y, 80, 1265,
             {"Podstawa obliczenia podatku po odliczeniu",
              "Od kwoty z poz. 286 należy odjąć kwotę z poz. 288 (podatnik).",
              "Od kwoty z poz. 287 należy odjąć kwotę z poz. 289 (małżonek)."});

  // I.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 49}, 1745, 56, "I. Obliczenie podatku");
  y -= 50;
  ZlGr(f, y);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Podstawa obliczenia podatku", "", "Należy wpisać sumę kwot z poz. 290 i 291."}, Kolumny::Jedna);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Dochody osiągnięte za granicą, o które jest zwiększona podstawa obliczenia podatku",
              "do ustalenia stopy procentowej (przeliczone na złote)"});
  // Box 1 of position 6 takes the whole base, the other boxes half of it, and the next row doubles
  // the tax again. With 120 000 in 292 and box 2 ticked, 295 is 60 000 and the tax on it counts
  // twice in 296.
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)",
              "Jeżeli w poz. 6 zaznaczono kwadrat nr 1, należy wpisać kwotę z poz. 292, w pozostałych",
              "przypadkach należy wpisać połowę kwoty z poz. 292."},
             Kolumny::Jedna);
  WierszKwot(f, nPoz, y, 105, 1175,
             {"Obliczony podatek - zgodnie z art. 27 ust. 1-8 ustawy (w przypadku uzyskania dochodów wymienionych",
              "w poz. 293 i 294 należy obliczyć podatek z zastosowaniem stopy procentowej)",
              "Jeżeli w poz. 6 zaznaczono kwadrat nr 2, 3 albo 4 tak obliczony podatek należy pomnożyć przez dwa;",
              "jeżeli wynik jest liczbą ujemną należy wpisać 0."},
             Kolumny::Jedna);
  // The additions: their title typed into a box inside the label cell.
  f.Prost({235, y - 80}, {1430, y});
  f.Tekst({245, y - 32}, 375, 36, "Doliczenia do podatku");
  // The title box takes a position number of its own, 297, just as its text field takes a field
  // number; without it the amount and the rows below would be numbered one too low.
  Ramka(f, nPoz, 630, y - 80, 800, 80, " Tytuł (wymienić).");
  Ramka(f, nPoz, 1430, y - 80, 500, 80);
  y -= 80;
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy (przeliczony na złote)"});

  NUMERSTRONY(f, kKod, kWariant, 6, kStronPit36);
}

// Binds page number 6; nrStrony is passed on beside it, so ZmianaStrony receives both the page of
// this handler and the page of the change.
void ZmianaPit36_6(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(6, nrStrony, nrPola, wymus); }

}  // namespace qv
