// Page 8 of PIT-36: M (the additional refund of the child relief), N (the tax to pay, the
// overpayment or the total refund), O (the monthly lump-sum tax of non-residents) and P.1 (the
// taxpayer's monthly interest).
#include <string_view>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36/oblicz/PozycjePit36.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/sections/SekcjaRamkaZMiesiacami.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit36;

namespace {

// The foreign lump-sum tax sheet opens from 423 to 426.
constexpr int kSumatorRyczaltuZagranicznego = 99;

}  // namespace

std::shared_ptr<Formularz> ZrobPit36_8(bool wspolne, SzerokoscZakladekPit36 zakladki) {
  // 59 fields: 5 in M, 18 in N and 36 in the three monthly frames, twelve to a frame.
  auto strona = NowaStrona(59, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit36_8(s); };
  // 50 for the heading of M and 30 for its column heads, the same steps as in RysujPit36_8.
  double y = kGora - 50 - 30;
  int k = 1;

  // M.
  CPole& p414 = PoleWiersza(f, k, y, 80, 1450, 210, true);
  // Set before the next field is added, so nothing here depends on the reference staying valid
  // after later additions.
  p414.zerowpis = p414.pozwalajWpisacPustePole = true;
  CPole& p415 = PoleWiersza(f, k, y, 80, 1700, 210, wspolne);
  // On a separate return the spouse's field is closed and both flags are set to false; on a joint
  // one it behaves like 414.
  p415.zerowpis = p415.pozwalajWpisacPustePole = wspolne;
  y -= 80;
  // 416 and 417 are closed on every return: the caption derives them from parts E and C of PIT/O.
  DwaPola(f, k, y, 155, false, false);
  y -= 155;
  CPole& p418 = JednoPole(f, k, y, 80, false);
  p418.zerowpis = p418.pozwalajWpisacPustePole = true;
  y -= 80 + 50;

  // N.
  CPole& p419 = JednoPole(f, k, y, 80, true, TypPola::Calkowita, kSumatorDoliczenPit36);
  // 419 and 420 take zachowajPuste, not the pozwalajWpisacPustePole of 414, 415 and 418, so the
  // two groups should not be merged.
  p419.zerowpis = p419.zachowajPuste = true;
  y -= 80;
  CPole& p420 = JednoPole(f, k, y, 80, false, TypPola::Calkowita);
  p420.zerowpis = p420.zachowajPuste = true;
  y -= 80;
  DwaPola(f, k, y, 80, true, wspolne);
  y -= 80;
  // As with the foreign amounts on page 6, the spouse's fields get a sheet number only on a joint
  // return, when they can be typed into.
  const int zagranicaM = wspolne ? kSumatorRyczaltuZagranicznego : 0;
  // Two rows, 423/424 for the tax and 425/426 for the tax paid abroad; all four fields name the
  // same sheet.
  for (int i = 0; i < 2; ++i) {
    DwaPola(f, k, y, 80, true, wspolne, kSumatorRyczaltuZagranicznego, zagranicaM);
    y -= 80;
  }
  // Places 427 at 1450 and 428 at 1700, the columns used for 414 and 415. PoleWiersza returns each
  // field, so zerowpis can be set on both; y is lowered once, after the pair.
  for (int i = 0; i < 2; ++i) PoleWiersza(f, k, y, 105, 1450 + 250 * i, 210, false).zerowpis = true;
  y -= 105;
  // The two zeros mean no sheet; they are written out only to reach the type, the last argument.
  // The positions are 429 and 430.
  DwaPola(f, k, y, 105, false, false, 0, 0, TypPola::Calkowita);
  y -= 105;
  // The spouse's tax of a revoked permit means something only on a joint return.
  DwaPola(f, k, y, 130, true, wspolne, 0, 0, TypPola::Calkowita);
  y -= 130;
  // The four closing results, 433 to 436: the tax to pay, the same less the refund difference, the
  // overpayment and the total refund. None of them is typed.
  for (int i = 0; i < 4; ++i) {
    JednoPole(f, k, y, 80, false).zerowpis = true;
    y -= 80;
  }

  // O.1, O.2 and P.1.
  y -= 55 + 25 + 30 + 45;
  // The frame lowers y and advances k itself, so only the heading gaps are subtracted between the
  // frames. The first and third frames belong to the taxpayer and are open; the second is the
  // spouse's and depends on wspolne.
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, k, true, 80);
  y -= 45;
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, k, wspolne, 80);
  y -= 55 + 45;
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, k, true, 80);

  f.Zmiana = [](int a, int b, bool) { ZmianaPit36_8(a, b); };
  return strona;
}

// Draws the form under the fields of ZrobPit36_8. The spouse's columns and O.2 are drawn on a
// separate return too; only the fields lying on them are closed then.
void RysujPit36_8(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 270}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // Position 414 is field k = 1. With 23 numbers in M and N and 36 in the frames the page ends at
  // 472.
  int nPoz = 414;

  // M.
  f.Tekst({175, y - 55}, 1200, 56, "M. Dodatkowy zwrot z tytułu ulgi na dzieci");
  y -= 50;
  GlowyKolumn(f, y + 30, 60, y - 2, "zł,  gr");
  y -= 30;
  WierszKwot(f, nPoz, y, 80, 1175, {"Składki na ubezpieczenia społeczne i zdrowotne 8)"});
  WierszKwot(f, nPoz, y, 155, 1175,
             {"Różnica między kwotą przysługującego odliczenia a kwotą odliczoną w zeznaniu podatkowym 9)", "",
              "Podatnik - od sumy kwot z poz. 7 części E załącznika PIT/O należy odjąć kwotę wykazaną",
              "w części C tego załącznika w kolumnie \"podatnik\" w wierszu \"Ulga na dzieci\". Małżonek - od sumy",
              "kwot z poz. 8 części E załącznika PIT/O należy odjąć kwotę wykazaną w części C tego załącznika",
              "w kolumnie \"małżonek\" w wierszu \"Ulga na dzieci\"."});
  // The refund is capped by the contributions: with 1 500 and 500 in 416 and 417 but 1 200 in
  // total in 414 and 415, 418 is 1 200.
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Dodatkowy zwrot z tytułu ulgi na dzieci 10)", "",
              "Suma kwot z poz. 416 i 417, nie więcej niż suma kwot z poz. 414 i 415."},
             Kolumny::Jedna);

  // N.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 49}, 1400, 56, "N. Podatek do zapłaty / nadpłata / łączny zwrot");
  f.Tekst({1680, y - 50}, 230, 36, "zł", true);
  y -= 50;
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Suma wpłaconych zaliczek, zaliczek pobranych przez płatników lub przekazanych",
              "płatnikom (spółkom nieruchomościowym) oraz wpłaconego podatku, o którym mowa w art.", "30g ustawy"},
             Kolumny::Jedna);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Różnica między należnym podatkiem, o którym mowa w art. 30g ustawy, a podatkiem należnym",
              "Od sumy kwot z poz. 347 i 399 należy odjąć kwotę z poz. 306. Jeżeli wynik jest liczbą ujemną, należy",
              "wpisać 0."},
             Kolumny::Jedna);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten",
              "nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 423-426 oraz w części O",
              "(po zaokrągleniu do pełnych złotych 11))"});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a",
              "ust. 1 pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"});
  WierszKwot(f, nPoz, y, 80, 1175,
             {"Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)",
              "Kwota z poz. 425 nie może przekroczyć kwoty z poz. 423 (podatnik).",
              "Kwota z poz. 426 nie może przekroczyć kwoty z poz. 424 (małżonek)."});
  // The position numbers continue from row to row, so this pair is 427 and 428, which the totals
  // below name; a row put in above it would make those texts wrong.
  WierszKwot(f, nPoz, y, 105, 1175,
             {"Różnica między zryczałtowanym podatkiem a podatkiem zapłaconym za granicą",
              "(po zaokrągleniu do pełnych złotych 11))", "Od kwoty z poz. 423 należy odjąć kwotę z poz. 425.",
              "Od kwoty z poz. 424 należy odjąć kwotę z poz. 426."});
  WierszKwot(f, nPoz, y, 105, 1175, {"Podatek wykazany w załączniku PIT/IP"});
  WierszKwot(f, nPoz, y, 130, 1175,
             {"Podatek należny od dochodu wynikającego z cofniętego zezwolenia albo z uchylonej decyzji",
              "o wsparciu, jeżeli utrata prawa do zwolnienia nastąpiła w grudniu roku podatkowego oraz",
              "niezapłacony podatek należny od dochodu wynikającego z cofniętego zezwolenia albo",
              "z uchylonej decyzji o wsparciu, jeżeli utrata prawa do zwolnienia nastąpiła w innym",
              "miesiącu roku podatkowego, na podstawie art. 21 ust. 5c ustawy"});
  // Example for the four results: 306 at 5 000 and 419 at 3 000, the rest zero, give 433 = 2 000.
  // With 1 500 in 418, 434 is 500 and 436 is 0; with 2 500 in 418, 434 is 0 and 436 is 500.
  WierszKwot(f, nPoz, y, 80, 1175,
             {"PODATEK DO ZAPŁATY", "Od sumy kwot z poz. 306, 420, 421, 422, 427, 428, 429, 430, 431 i 432 należy odjąć kwotę",
              "z poz. 419. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."},
             Kolumny::Jedna);
  // The accents of its capitals keep the caption a little lower than the others'.
  f.Tekst({245, y - 35}, 1175, 34, "PODATEK DO ZAPŁATY POMNIEJSZONY O PRZYSŁUGUJĄCĄ RÓŻNICĘ");
  WierszKwot(f, nPoz, y, 80, 1175,
             {"", "",
              "Od kwoty z poz. 433 należy odjąć kwotę z poz. 418. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."},
             Kolumny::Jedna);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"NADPŁATA",
              "Od kwoty z poz. 419 należy odjąć sumę kwot z poz. 306, 420, 421, 422, 427, 428, 429, 430, 431 i 432.",
              "Jeżeli wynik jest liczbą ujemną, należy wpisać 0."},
             Kolumny::Jedna);
  WierszKwot(f, nPoz, y, 80, 1175,
             {"ŁĄCZNY ZWROT", "Od sumy kwot z poz. 418 i 435 należy odjąć kwotę z poz. 433. Jeżeli wynik jest liczbą ujemną,",
              "należy wpisać 0."},
             Kolumny::Jedna);

  // O.
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 55}, 1745, 56, "O. Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy");
  y -= 55;
  f.Tekst({245, y - 27}, 1685, kTekstDrobny,
          "Wypełniają osoby niemające miejsca zamieszkania na terytorium Rzeczypospolitej Polskiej uzyskujące "
          "przychody, o których mowa w art. 29 ustawy,");
  y -= 25;
  f.Tekst({245, y - 27}, 1685, kTekstDrobny, "bez pośrednictwa płatników.");
  y -= 30;
  // The taxpayer's frame has to come first: it takes 437 to 448 and the spouse's 449 to 460, the
  // order in which ZrobPit36_8 adds the fields.
  for (std::string_view czesc : {"O.1. Zryczałtowany podatek dochodowy - podatnik",
                                 "O.2. Zryczałtowany podatek dochodowy - małżonek"}) {
    f.Linia({kLewa, y}, {kPrawa, y});
    f.Tekst({175, y - 42}, 1745, 46, czesc);
    y -= 45;
    FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, nPoz, "Podatek", false, 80, false);
  }

  // P.1.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 52}, 1745, 56, "P. Odsetki naliczone zgodnie z art. 22e ust. 1 pkt 4 i ust. 2 ustawy");
  y -= 55;
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 42}, 1745, 46, "P.1. Odsetki - podatnik");
  y -= 45;
  FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, nPoz, "Odsetki", false, 80, false);

  NUMERSTRONY(f, kKod, kWariant, 8, kStronPit36);
}

bool USTAWPOLADZIECIPIT36() { return false; }

void ZmianaPit36_8(int nrStrony, int nrPola, bool wymus) {
  // When ZmianaWDanych returns false the handler ends here and the page is not redrawn.
  if (!strony::ZmianaWDanych(nrStrony, nrPola, wymus) && !USTAWPOLADZIECIPIT36()) return;
  USTAWPOLADZIECIPIT36();
  strony::PrzerysujStrone(8, wymus, nrPola);
}

}  // namespace qv
