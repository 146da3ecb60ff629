// Page 2 of PIT-36: section C (the statements each person ticks, with the year of the art. 44
// ust. 7a exemption) and section D (the reliefs of art. 21 ust. 1 pkt 148, 152, 153 and 154 and
// the revenue they exempt).
#include <string_view>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/pit36/strony/StronyPit36.h"
#include "forms/pit36/strony/StronyPit36Pomoc.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit36;

namespace {

// Lays out two tables of ticks and a table of amounts, each with a taxpayer's and a spouse's
// column. PIT36_SEKCJAC supplies the statements of section C to ZrobPit36_2, which places the
// ticks, and to RysujPit36_2, which prints the texts; the number of lines in a statement sets the
// height of its row in both. The arrays of reliefs and revenues likewise drive one loop in each
// function. Whatever lies between the tables is fixed height, summed by hand for the fields and
// subtracted step by step in the drawing.
constexpr double kLiniaC = 30, kOdstepC = 20;  // a statement's line and the gap after it

// The height of the statements' area: a margin, then every line and every gap.
double WysokoscSekcjiC(const std::vector<WierszSekcjiC>& c) {
  // With today's eleven statements, twelve lines in all, this gives 20 + 12 * 30 + 11 * 20 = 600.
  double h = 20;
  for (const WierszSekcjiC& w : c) h += kLiniaC * static_cast<double>(w.linie.size()) + kOdstepC;
  return h;
}

// The order fixes the positions: the first relief takes 59 and 60, the third 63 and 64, which the
// notes of section D quote for the families' relief.
constexpr std::string_view kUlgi[] = {
    "Ulga dla młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy",
    "Ulga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy",
    "Ulga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy",
    "Ulga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy",
};
constexpr std::string_view kPrzychody[] = {
    "Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku pracy",
    "Przychody z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy",
    "Przychody z praktyk absolwenckich i staży uczniowskich",
    "Przychody z zasiłku macierzyńskiego",
    "Przychody z pozarolniczej działalności gospodarczej",
};

}  // namespace

std::vector<WierszSekcjiC> PIT36_SEKCJAC() {
  const std::optional<Kolor> k = SRODOWISKOFORMULARZY().FormKolor;
  // The order matters here too. Each row takes two positions from 36 on, so row 2 is 38 and 39 and
  // row 4 is 42 and 43, the numbers that the page's own hints name in fixed text.
  return {
      {k, {"korzystał, w roku podatkowym wykazanym w poz. 5, ze zwolnienia na podstawie art. 44 ust. 7a ustawy"}},
      {k,
       {"korzystał, w jednym z pięciu lat poprzedzających rok wykazany w poz. 5, ze zwolnienia na podstawie art. 44 "
        "ust. 7a ustawy i w roku",
        "podatkowym wykazanym w poz. 5 dokonuje doliczenia na podstawie art. 44 ust. 7f ustawy"}},
      {k, {"występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy"}},
      {k,
       {"korzystał, w roku podatkowym wykazanym w poz. 5, ze zwolnienia na podstawie art. 21 ust. 1 pkt 63a lub 63b "
        "ustawy"}},
      {k, {"wybrał metodę ustalania daty powstawania przychodów na podstawie art. 14 ust. 1j ustawy"}},
      {k, {"wybrał metodę ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"}},
      {k, {"rezygnuje ze stosowania metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"}},
      {k, {"wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust. 5 ustawy"}},
      {k, {"wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3g ustawy"}},
      {k, {"wybrał wpłacanie zaliczek w formie uproszczonej na podstawie art. 44 ust. 6b ustawy"}},
      {k, {"złożył sprawozdanie o realizacji uprzedniego porozumienia cenowego APA-P"}},
  };
}

std::shared_ptr<Formularz> ZrobPit36_2(bool wspolne, SzerokoscZakladekPit36 zakladki) {
  const std::vector<WierszSekcjiC> c = PIT36_SEKCJAC();
  // The sum of the fields below: 22 ticks in section C, 2 years, 8 ticks for the reliefs and 10
  // amounts. A new statement adds two.
  auto strona = NowaStrona(42, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit36_2(s); };
  double y = kGora;
  int k = 1;

  // The title and its second line, the column heads and the top margin, as RysujPit36_2 subtracts
  // them before its first row.
  y -= 40 + 60 + 20 + 40 + 20;
  for (const WierszSekcjiC& w : c) {
    DodajPole(f, k, {315, y - 25}, {20, 20}, {237, y - 30}, {107, 33}, TypPola::Ptaszek, 3, true, 0, "0");
    // The spouse's tick is added even when it is closed, which keeps the numbers of the later
    // fields the same on both kinds of return.
    DodajPole(f, k, {425, y - 25}, {20, 20}, {347, y - 30}, {107, 33}, TypPola::Ptaszek, 3, wspolne, 0, "0");
    y -= kLiniaC * static_cast<double>(w.linie.size()) + kOdstepC;
  }

  // The years of the exemption: the calculation opens each when its box in row 2 is ticked.
  y -= 30;
  // These become fields 23 and 24, each set between the printed number of the person and the word
  // in brackets after it.
  DodajPole(f, k, {365, y - 75}, {260, 50}, {355, y - 75}, {280, 50}, TypPola::Calkowita, 4, false).pola = true;
  DodajPole(f, k, {865, y - 75}, {260, 50}, {855, y - 75}, {280, 50}, TypPola::Calkowita, 4, false).pola = true;

  // The row of the years, the title of section D, the gap to the notes, four steps between the
  // five notes, and the row of column heads. A sixth note would need a fifth 40.
  y -= 80 + 55 + 50 + 4 * 40 + 80;
  for (std::size_t i = 0; i < std::size(kUlgi); ++i) {
    DodajPole(f, k, {1550, y - 55}, {20, 20}, {1440, y - 75}, {230, 50}, TypPola::Ptaszek, -1, true);
    DodajPole(f, k, {1800, y - 55}, {20, 20}, {1690, y - 75}, {230, 50}, TypPola::Ptaszek, -1, wspolne);
    y -= 80;
  }
  y -= 80;
  for (std::size_t i = 0; i < std::size(kPrzychody); ++i) {
    DwaPola(f, k, y, 80, true, wspolne);
    y -= 80;
  }

  f.Zmiana = [](int a, int b, bool) { ZmianaPit36_2(a, b); };
  return strona;
}

void RysujPit36_2(Formularz& f) {
  const std::vector<WierszSekcjiC> c = PIT36_SEKCJAC();
  ZAZAZO(f);
  // The lower edge is a fixed figure. The steps further down take 2015 units from kGora, so a new
  // row or a longer statement calls for a lower edge as well.
  f.ProstR({kLewa, 720}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  int nPoz = 36;

  f.Tekst({175, y - 60}, 600, 56, "C. Informacje dodatkowe");
  f.Tekst({785, y - 60}, 1135, 36,
          "Należy zaznaczyć właściwe kwadraty. W przypadku zaznaczenia kwadratu w poz. 42 lub 43");
  y -= 40;
  f.Tekst({235, y - 60}, 1135, 36, "należy wypełnić załącznik PIT/SE.");
  y -= 60 + 20;

  // The persons' column heads over the tick boxes.
  f.Prost({235, y - 40}, {355, y});
  f.Prost({355, y - 40}, {475, y});
  f.Prost({475, y - 40}, {kPrawa, y});
  f.Tekst({235, y - 35}, 120, kTekstDrobny, "Podatnik", false, true);
  f.Tekst({355, y - 35}, 120, kTekstDrobny, "Małżonek", false, true);
  y -= 40;

  const double wysokosc = WysokoscSekcjiC(c);
  // Painted before the rows, whose colour bands and texts lie on top of it.
  f.ProstR({235, y - wysokosc}, {kPrawa, y}, Kolor::paleta(Kolor::kTlo));
  y -= 20;
  for (const WierszSekcjiC& w : c) {
    f.Tekst({245, y - 30}, 60, 36, Etykieta(nPoz++));
    f.Tekst({345, y - 30}, 60, 36, Etykieta(nPoz++));
    const double linii = static_cast<double>(w.linie.size());
    // The band is 30 units for each line plus 20, the same as the step to the next row, so
    // neighbouring bands meet without a gap: 50 high for one line, 80 for two.
    if (w.kolor) f.ProstW({485, y - kLiniaC * linii - 10}, {1929, y + 10}, *w.kolor);
    for (const std::string& l : w.linie) {
      // A statement of two lines keeps both inside its band.
      f.Tekst({490, y - 30}, 1440, w.linie.size() > 1 ? kTekstGesty : 36, l);
      y -= kLiniaC;
    }
    y -= kOdstepC;
  }

  f.Linia({235, y}, {kPrawa, y});
  f.FPole({235, y - 30}, {1695, 30}, "");
  f.Tekst({245, y - 28}, 1675, kTekstDrobny,
          "Poz. 58 wypełniają podatnicy, którzy zaznaczyli kwadrat w poz. 38 lub 39.");
  y -= 30;
  f.Linia({235, y}, {kPrawa, y});
  // One position, 58, covers both years although they are two fields. Up to here a person's
  // position is the field number plus 35; after it the difference is 34, so field 25 is position
  // 59.
  Ramka(f, nPoz, 235, y - 80, 1695, 80,
        " Rok (podać rok, w którym podatnik / małżonek korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)");
  f.Tekst({320, y - 75}, 30, 36, "1.");
  f.Tekst({650, y - 75}, 160, 36, "(podatnik)");
  f.Tekst({820, y - 75}, 30, 36, "2.");
  f.Tekst({1150, y - 75}, 170, 36, "(małżonek)");
  y -= 80;

  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  y -= 55;
  f.Tekst({175, y}, 1745, 56,
          "D. Przychody zwolnione od podatku na podstawie art. 21 ust. 1 pkt 148, 152, 153 i 154 USTAWY");
  const std::string_view uwagi[] = {
      "Należy zaznaczyć właściwe kwadraty oraz wykazać przychody objęte zwolnieniami. Suma przychodów zwolnionych",
      "od podatku na podstawie art. 21 ust. 1 pkt 148, 152, 153 i 154 ustawy nie może w roku podatkowym przekroczyć "
      "kwoty 85 528 zł. Limit ten przysługuje",
      "odrębnie podatnikowi i małżonkowi oraz obejmuje również przychody objęte zwolnieniami na podstawie wskazanych "
      "przepisów, które nie są",
      "wykazywane w tym zeznaniu. W przypadku zaznaczenia kwadratu w poz. 63 lub 64 należy do zeznania dołączyć PIT/O "
      "z wypełnioną częścią E",
      "zawierającą dane co najmniej czworga dzieci uprawniających do ulgi dla rodzin 4+."};
  y -= 50;
  for (std::size_t i = 0; i < std::size(uwagi); ++i) {
    f.Tekst({235, y}, 1685, 36, uwagi[i]);
    // No step after the last note: the table starts right at its height, which is why the fields
    // count four steps and not five.
    if (i + 1 < std::size(uwagi)) y -= 40;
  }

  f.Prost({235, y - 80}, {1430, y});
  f.Tekst({235, y - 55}, 1175, 36, "Rodzaj zwolnienia", false, true);
  GlowyKolumn(f, y, 80, y - 45);
  y -= 80;
  for (std::string_view u : kUlgi) {
    f.Prost({235, y - 80}, {1430, y});
    f.Tekst({245, y - 32}, 1175, 36, u);
    Ramka(f, nPoz, 1430, y - 80, 250, 80);
    Ramka(f, nPoz, 1680, y - 80, 250, 80);
    y -= 80;
  }

  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({245, y - 55}, 1175, 36, "Rodzaj przychodów", false, true);
  GlowyKolumn(f, y, 80, y - 40, "zł,  gr");
  y -= 80;
  // Each call takes two positions and moves y down by the row, so the five rows use 67 to 76 and
  // page 3 goes on from 77.
  for (std::string_view p : kPrzychody) WierszKwot(f, nPoz, y, 80, 1175, {p});

  NUMERSTRONY(f, kKod, kWariant, 2, kStronPit36);
}

void ZmianaPit36_2(int nrStrony, int nrPola, bool wymus) { ZmianaStrony(2, nrStrony, nrPola, wymus); }

}  // namespace qv
