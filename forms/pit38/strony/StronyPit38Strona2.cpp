// Page 2 of PIT-38: sections E and F (the paid disposal of virtual currencies and its tax), G
// (the tax to pay or the overpayment), H (the lump-sum tax of art. 44 ust. 1b by month), I
// (income under art. 45 ust. 3c) and J (the 1.5 % request).
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit38/oblicz/PozycjePit38.h"
#include "forms/pit38/strony/StronyPit38.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDochodyArt45.h"
#include "forms/sections/SekcjaRamkaZMiesiacami.h"
#include "forms/sections/SekcjaWniosekOJednymProcencie.h"
#include "forms/sections/SeparatorySekcji.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"

namespace qv {

namespace {

using strony::kGora;
using strony::kLewa;
using strony::kPrawa;

constexpr std::string_view kSymbol = "PIT-38";
// The column edges of section E's table (its last edge one unit right of the page's).
constexpr std::array<double, 7> kKolumnyE{165, 517, 799, 1081, 1363, 1645, 1931};

// Short form for the position numbers woven into the captions below.
std::string N(int p) { return std::to_string(p); }

}  // namespace

std::shared_ptr<Formularz> ZrobPit38_2(std::optional<double> zakladki) {
  auto strona = strony::NowaStrona(34, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit38_2(s); };
  int n = 1;
  // The drawing's table row begins 320 below the top (heading 60, captions 230, letters 30) and
  // ends at 440. Starting at 280 puts the fields at 400, which is 40 above the lower edge of the
  // tall box.
  double y = kGora - 280;

  for (int i = 0; i < 5; ++i) {
    const double x = kKolumnyE[static_cast<std::size_t>(i) + 1] + 20;
    // Columns b, c and d are typed in. The last two, b - (c + d) and (c + d) - b, are results and
    // stay closed.
    strony::DodajPole(f, n, {x, y - 120}, {242, 50}, {x - 10, y - 120}, {262, 50}, TypPola::Kwota, -1, i < 3);
  }
  // From 280 this leads to 500 below the top, the first row of F: the drawing gets there by the
  // table's end at 440 and a heading of 60.
  y -= 120 + 100;

  // F: 41, the rate 42 beside 43, 44, 45; G: 46 to 52.
  auto wiersz = [&](TypPola typ, bool edytowalne, double obnizenie = 75, int sumator = 0) -> CPole& {
    // obnizenie is the distance from the row's upper edge down to the field: 75 leaves 5 above the
    // edge of the 80 high box, 73 leaves 7.
    CPole& p = strony::DodajPole(f, n, {1450, y - obnizenie}, {460, 50}, {1440, y - obnizenie}, {480, 50}, typ, -1,
                                 edytowalne, sumator);
    y -= 80;
    return p;
  };
  wiersz(TypPola::Kwota, false);
  y += 2;
  // Added without the helper because the helper would lower y, and the tax of position 43 has to
  // land in the same row.
  strony::DodajPole(f, n, {550, y - 75}, {180, 50}, {540, y - 75}, {230, 50}, TypPola::Calkowita, -1, true);
  y -= 2;
  wiersz(TypPola::Kwota, false);
  wiersz(TypPola::Kwota, true);
  // The helper returns the field so that a setting can be added to it; this is position 45, the
  // counterpart of 35 on page 1.
  wiersz(TypPola::Calkowita, false).zerowpis = true;
  y -= 60;
  // G: the two flat-rate taxes (46 not collected by a payer, 47 on revenue abroad) open their
  // foreign-income sheets, whose lines hold the interest part apart.
  wiersz(TypPola::Kwota, true, 75, kSumatorPitX1);
  wiersz(TypPola::Kwota, true, 75, kSumatorPitX2);
  wiersz(TypPola::Kwota, true, 73);
  // Closed to typing: the difference of the two positions before it.
  wiersz(TypPola::Kwota, false);
  wiersz(TypPola::Calkowita, true);
  wiersz(TypPola::Kwota, false);
  wiersz(TypPola::Kwota, false);

  // Heading of H (60) plus the note line, for which the drawing takes 55, so both reach the
  // months' frame at the same height.
  y -= 60 + 25 + 30;
  FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, n, true, 80, true);
  FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(f, y, n, kSymbol);
  FormularzDodajPolaWnioskuOJednymProcencie(f, y, n, kSymbol);

  // The flag is ignored here, which leaves wymus at its default false for changes made on screen.
  f.Zmiana = [](int a, int b, bool) { ZmianaPit38_2(a, b); };
  return strona;
}

void RysujPit38_2(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 515}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // Continues after position 35, the last of page 1. The number is fixed, so a position added
  // there means changing this start, the 70 of page 3 and the numbers written into captions.
  int nPoz = 36;

  // E: the table of the virtual currencies.
  f.Tekst({175, y - 60}, 1745, 56, "E. Dochód / koszty - art. 30b ust. 1a ustawy");
  y -= 60;
  using Linie = std::span<const std::string_view>;
  static constexpr std::string_view kA[] = {"Źródło", "przychodów"};
  static constexpr std::string_view kB[] = {"Przychód"};
  static constexpr std::string_view kC[] = {"Koszty uzyskania", "przychodów", "poniesione w roku", "podatkowym"};
  static constexpr std::string_view kD[] = {"Koszty uzyskania", "przychodów",     "poniesione",         "w latach ubiegłych",
                                            "i niepotrącone",   "w poprzednim",   "roku podatkowym 7)"};
  static constexpr std::string_view kE[] = {"Dochód", "b - ( c + d )"};
  static constexpr std::string_view kF[] = {"Koszty uzyskania", "przychodów, które", "nie zostały", "potrącone",
                                            "w roku",           "podatkowym",        "(c + d) - b"};
  // Spans let the captions differ in length, from one line in b to seven in d and f. The arrays
  // behind them are static, so the views stay valid.
  const std::array<Linie, 6> tytuly{Linie(kA), Linie(kB), Linie(kC), Linie(kD), Linie(kE), Linie(kF)};
  const char* litery[] = {"a", "b", "c", "d", "e", "f"};
  for (std::size_t i = 0; i < 6; ++i) {
    const double x1 = kKolumnyE[i], x2 = kKolumnyE[i + 1];
    f.Prost({x1, y - 230}, {x2, y});
    double yl = y - 32;
    for (std::string_view l : tytuly[i]) {
      f.Tekst({x1, yl}, x2 - x1, kTekstDrobny, l, false, true);
      yl -= kOdstepDrobny;
    }
    // Column a names the source and holds no amount, so it gets no unit.
    if (i > 0) f.Tekst({x1, y - 224}, x2 - x1 - 8, kTekstDrobny, "zł,  gr", true);
    f.Prost({x1, y - 260}, {x2, y - 230});
    f.Tekst({x1, y - 254}, x2 - x1, kTekstDrobny, litery[i], false, true);
  }
  y -= 260;
  f.Prost({kLewa, y - 120}, {517, y});
  f.Tekst({175, y - 30}, 332, kTekstDrobny, "Odpłatne zbycie walut");
  f.Tekst({175, y - 55}, 332, kTekstDrobny, "wirtualnych");
  for (std::size_t i = 1; i < 6; ++i)
    strony::Ramka(f, nPoz, kKolumnyE[i], y - 120, kKolumnyE[i + 1] - kKolumnyE[i], 120);
  y -= 120;

  // A row of section F or G: its caption box, the caption and its small print, its box.
  auto wiersz = [&](std::array<std::string_view, 3> linie) {
    f.Prost({kLewa, y - 80}, {1430, y});
    LinieTekstu(f, 175, y - 30, 1245, linie, UkladLinii::Opis);
    strony::Ramka(f, nPoz, 1430, y - 80, 500, 80);
    y -= 80;
  };

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56, "F. Obliczenie zobowiązania podatkowego - art. 30b ust. 1a ustawy");
  y -= 60;
  // Position 39 is the income column e of the table above, the fourth of the boxes 36 to 40.
  wiersz({"Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)", "", "Kwota z poz. 39."});
  f.Prost({kLewa, y - 80}, {530, y});
  LinieTekstu(f, 175, y - 30, 350,
              std::array<std::string_view, 3>{"Stawka podatku 6)", "(należy podać", "w procentach)"}, UkladLinii::Opis);
  // Read before the box is drawn: with 42 here, the caption multiplies position 41 by the rate in
  // 42.
  const int nStawki = nPoz;
  strony::Ramka(f, nPoz, 530, y - 80, 250, 80);
  f.Tekst({530, y - 68}, 235, 50, "%", true);
  f.Prost({780, y - 80}, {1430, y});
  const std::string mnoz = "ustawy. Kwotę z poz. " + N(nStawki - 1) + " należy pomnożyć przez";
  const std::string stawka = "stawkę podatku z poz. " + N(nStawki) + ".";
  LinieTekstu(f, 790, y - 30, 635,
              std::array<std::string_view, 3>{"Podatek od dochodów, o których mowa w art. 30b ust.1a", mnoz, stawka},
              UkladLinii::Opis);
  strony::Ramka(f, nPoz, 1430, y - 80, 500, 80);
  y -= 80;
  wiersz({"Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5e i 5f ustawy", "",
          "(przeliczony na złote)"});
  wiersz({"Podatek należny (po zaokrągleniu do pełnych złotych)", "",
          "Od kwoty z poz. 43 należy odjąć kwotę z poz. 44. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."});

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 55}, 1500, 56, "G. Podatek do zapłaty / nadpłata");
  f.Tekst({1680, y - 58}, 230, kTekstDrobny, "zł,  gr", true);
  y -= 60;
  // nPoz is still 46, the row about to be drawn, so the forward references come out as 47 and 48.
  const std::string po46 = "nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. " + N(nPoz + 1) +
                           " i " + N(nPoz + 2) + " oraz";
  wiersz({"Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten", po46,
          "w części H (po zaokrągleniu do pełnych złotych 8))"});
  wiersz({"Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1",
          "pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej", ""});
  // At this point nPoz is 48: the foreign tax in 48 may not exceed the tax in 47.
  const std::string limit48 =
      "Kwota z poz. " + N(nPoz) + " nie może przekroczyć kwoty z poz. " + N(nPoz - 1) + ".";
  wiersz({"Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)", "",
          limit48});
  // One row later the offsets point back to the same pair, 47 less 48.
  const std::string roznica = "Od kwoty z poz. " + N(nPoz - 2) + " należy odjąć kwotę z poz. " + N(nPoz - 1) + ".";
  // The caption of 49 runs over two lines of its own size before the small print.
  f.Prost({kLewa, y - 80}, {1430, y});
  f.Tekst({175, y - 30}, 1245, kTekstDrobny,
          "Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą (po zaokrągleniu");
  f.Tekst({175, y - 55}, 400, kTekstDrobny, "do pełnych złotych 8)).");
  f.Tekst({600, y - 55}, 820, kTekstDrobny, roznica);
  strony::Ramka(f, nPoz, 1430, y - 80, 500, 80);
  y -= 80;
  wiersz({"Suma zaliczek przekazanych płatnikowi (spółce nieruchomościowej) za rok podatkowy", "", ""});
  // With nPoz at 51 these are 35, 45, 46 and 49, and the prepayments to subtract are in 50.
  // Positions 47 and 48 are left out because 49 already holds their difference.
  const std::string suma = N(nPoz - 16) + ", " + N(nPoz - 6) + ", " + N(nPoz - 5) + " i " + N(nPoz - 2);
  const std::string doZaplaty =
      "Od sumy kwot z poz. " + suma + " należy odjąć kwotę z poz. " + N(nPoz - 1) + ".";
  wiersz({"PODATEK DO ZAPŁATY", doZaplaty, "Jeżeli różnica jest liczbą ujemną, należy wpisać 0."});
  // The same positions as above, with offsets one larger because row 51 has been drawn since. By
  // the two captions, a sum of 1000 against prepayments of 1200 gives 0 in 51 and 200 in 52.
  const std::string nadplata = "Od kwoty z poz. " + N(nPoz - 2) + " należy odjąć sumę kwot z poz. " +
                               N(nPoz - 17) + ", " + N(nPoz - 7) + ", " + N(nPoz - 6) + " i " + N(nPoz - 3) + ".";
  wiersz({"NADPŁATA", nadplata, "Jeżeli różnica jest liczbą ujemną, należy wpisać 0."});

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56, "H. Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy");
  y -= 60;
  // The note and the unit on one line: two lines of it under the heading would run into the
  // months' frame.
  f.Tekst({235, y - 45}, 1445, kTekstDrobny,
          "Wypełniają osoby niemające miejsca zamieszkania na terytorium Rzeczypospolitej Polskiej uzyskujące "
          "przychody, o których mowa w art. 29 ustawy, bez pośrednictwa płatników.");
  f.Tekst({1680, y - 45}, 230, kTekstDrobny, "     zł", true);
  // Together with the heading's 60 this makes 115, the amount the maker subtracts before the
  // months; keep the two equal.
  y -= 55;
  FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, nPoz, "Podatek");

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(f, y, nPoz, "I", kSymbol);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  // 35 and 45 are the tax due from sections D and F, given as fixed numbers that must follow any
  // renumbering.
  FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, nPoz, "J", kSymbol, 35, 45);

  NUMERSTRONY(f, kSymbol, kWariantPit38, 2, kStronPit38);
}

// The data are tested and updated first; && keeps the page from being redrawn when nothing changed
// or the field number is not positive.
void ZmianaPit38_2(int nrStrony, int nrPola, bool wymus) {
  if (nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(2, wymus, nrPola);
}

}  // namespace qv
