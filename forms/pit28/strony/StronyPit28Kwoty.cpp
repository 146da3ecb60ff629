// Pages 3 to 8 of PIT-28: the rows of amounts from the deductions of section E to the amount
// due of section P. Each page is one walk (PrzebiegStronyPit28) that draws it or makes its
// fields, with the rate lists made by one routine.
#include <functional>
#include <string>
#include <vector>

#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/pit28/strony/PrzebiegStronyPit28.h"
#include "forms/pit28/strony/StronyPit28.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace pit28;

namespace {

using Uklad = void (*)(PrzebiegStronyPit28&);

std::string N(int n) { return std::to_string(n); }

// The rows of the lists that leave out the private-rental rates (4 and 8): the place of rate
// i among them, from 0.
int BezNajmu(int i) {
  // Counts the listed rates before i: for i = 5 the rates 1, 2 and 3 count and 4 does not, which
  // gives 3; for i = 12 the result is 9. The caller adds the position of the list's first row. For
  // rate 4 or 8 itself the result would be the place of the next listed rate, so callers leave
  // those two out.
  int k = 0;
  for (int j = 1; j < i; ++j)
    if (!NajemPrywatny(j)) ++k;
  return k;
}
// The place of rate i among the business rates of F.2 (every rate but 1, 4 and 8), from 0.
int Dzialalnosci(int i) {
  // For i = 5 only the rates 2 and 3 count, so the result is 2 and the row in F.2 is position 123.
  // The result for a rate outside the list has no row of its own; callers test KolumnaDzialalnosci
  // first.
  int k = 0;
  for (int j = 1; j < i; ++j)
    if (KolumnaDzialalnosci(j)) ++k;
  return k;
}

// The base of the single amount rows. The default is a field the user cannot edit, so a row to be
// typed in has to say so with `true`.
WierszPit28 Kwota(std::vector<std::string> linie, bool edytowalne = false,
                  UkladLinii uklad = UkladLinii::Opis) {
  WierszPit28 w;
  w.linie = std::move(linie);
  w.edytowalne = edytowalne;
  w.uklad = uklad;
  return w;
}
// The same row for whole amounts. With `zerowpis` set the field shows a zero instead of staying
// blank, which suits results where 0 is an answer.
WierszPit28 Calkowita(std::vector<std::string> linie, bool edytowalne = false, bool zerowpis = false) {
  WierszPit28 w = Kwota(std::move(linie), edytowalne);
  w.typ = TypPola::Calkowita;
  w.zerowpis = zerowpis;
  return w;
}
// A pattern for the rows of a rate list: only the height and the centring are set here, while the
// label and the description lines are supplied for each rate.
WierszPit28 Stawka(double h, bool srodek) {
  WierszPit28 w;
  w.h = h;
  w.srodek = srodek;
  return w;
}

// A page of amount rows: its head, its grey ground down to `dol`, its walk and its number.
void RysujStrone(Formularz& f, int nr, double dol, int nPoz, Uklad uklad) {
  ZAZAZO(f);
  f.ProstR({kLewa, dol}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  // The walk in drawing mode. It starts at the same first position as the one in ZrobStrone, so
  // both modes go through the same rows and a box meets its field. The ground is drawn before it,
  // as the rows lie on top.
  PrzebiegStronyPit28 s(f, true, nPoz);
  uklad(s);
  NUMERSTRONY(f, "PIT-28", kWariantPit28, nr, 10);
}

std::shared_ptr<Formularz> ZrobStrone(int nr, int ilPole, int nPoz, Uklad uklad, void (*rysuj)(Formularz&),
                                      SzerokoscZakladekPit28 zakladki) {
  // ilPole has to equal the number of fields the walk makes, so a row added to or taken from a
  // layout changes it too.
  auto strona = strony::NowaStrona(ilPole, zakladki);
  strona->Tlo = rysuj;
  PrzebiegStronyPit28 s(*strona, false, nPoz);
  uklad(s);
  // Captures the page number by value, because the handler outlives this call.
  strona->Zmiana = [nr](int a, int b, bool w) { ZmianaPit28N(nr, a, b, w); };
  return strona;
}

// The column line of a rate list, between rules.
// A sub-heading in a band of 40 between two rules: at 44 its ink, from the accents to the
// descenders, stays clear of both, 0.8 above the band's lower rule.
constexpr double kPodtytulWPasie = 44, kPodtytulNadPasem = 40 - 0.8;

void Kolumna(PrzebiegStronyPit28& s, std::string_view tekst, double szerokosc = 1365, double rozmiar = 40) {
  s.Regula();
  // The exact comparison of doubles holds because callers pass the constant itself. Another size,
  // such as the default 40, passes -1 in place of a fixed height above the band.
  s.Tekst(tekst, 40, rozmiar, kLewa, szerokosc, true, rozmiar == kPodtytulWPasie ? kPodtytulNadPasem : -1);
  s.Regula();
}

// Rate i has its share in position 74 + i and its revenue in position 50 + i: the row of rate 3
// names 77 and 53.
std::vector<std::string> OpisF1(int i) {
  return {"Kwota z poz. 104, pomnożona przez udział z poz. " + N(74 + i) + ".",
          "Kwota wydatków podlegająca odliczeniu nie może przekroczyć kwoty przychodu z poz. " + N(50 + i) + "."};
}

// The three lines of a rate row that spreads an amount (`z`) over the rates by the share of the
// revenue taxed at rate i; `tail` closes the lines as the list's note does.
std::vector<std::string> OpisUdzialu(int z, int i, const std::string& etykieta, const char* koniec) {
  // Rate 1 covers the sale of processed plant and animal products, not business activity, so it
  // needs its own sentence, with the 2% written out. The other rates share one wording with their
  // label put in: z = 158 and i = 3 name positions 158 and 53.
  if (i == 1)
    return {"Kwota z poz. " + N(z) +
                " pomnożona przez udział kwoty przychodu ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych",
            "opodatkowanego według 2% stawki ryczałtu (kwota z poz. " + N(50 + i) +
                ") w ogólnej kwocie przychodu ze sprzedaży przetworzonych",
            std::string("produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej") + koniec};
  return {"Kwota z poz. " + N(z) +
              " pomnożona przez udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego",
          "według " + etykieta + " stawki ryczałtu (kwota z poz. " + N(50 + i) +
              ") w ogólnej kwocie przychodu ze sprzedaży przetworzonych produktów roślinnych",
          std::string("i zwierzęcych i pozarolniczej działalności gospodarczej") + koniec};
}

// The first line shared by the two art. 17 rows of page 4, which differ only in the note number of
// their second line, 7) or 9).
const std::vector<std::string> kArt17Odliczenia{
    "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na podstawie"};

// --- Page 3: section E and the first eleven rows of F.1 --------------------------------------

void UkladPit28_3(PrzebiegStronyPit28& s) {
  s.Tekst("E. Odliczenia od przychodów", 60);
  s.Odstep(5);
  s.Regula();
  s.Tekst("E.1. Odliczenia od przychodów na podstawie art. 11 ust. 1 ustawy 6)", 50, 46, 175, 1700);
  // The notes 30 under a heading are small print: a caption's size would meet the heading.
  s.Tekst("Suma odliczeń nie może przekroczyć sumy przychodów z poz. 63 i 74.", 30, kTekstDrobny, 235, 1685);
  // The order of the Wiersz calls is the numbering: this row gets 97, the first position of the
  // page, and each later row the next one. The descriptions name positions as plain text, so a row
  // put in between would leave the references after it wrong.
  s.Wiersz(Kwota({"Straty z lat ubiegłych", "", "Strata obliczona zgodnie z art. 9 ust. 3 i 3a ustawy o podatku dochodowym."},
                 true));
  s.Wiersz(Kwota({"Składki na ubezpieczenia społeczne"}, true));
  // Not editable, like the other amounts on this page that are described as coming from PIT/O or
  // PIT/D or as worked out from other positions.
  s.Wiersz(Kwota({"Odliczenia - wykazane w części B załącznika PIT/O"}));
  s.Wiersz(Kwota({"Przychód po odliczeniach", "",
                  "Od sumy kwot z poz. 63 i 74 należy odjąć sumę kwot z poz. 97, 98 i 99."}));
  s.Regula();
  s.Tekst("E.2. Odliczenia od przychodów wydatków mieszkaniowych", 50, 46, 175, 1700);
  s.Wiersz(Kwota({"Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D", "",
                  "Kwota odliczanych odsetek nie może być większa niż kwota z poz. 100."}));
  s.Wiersz(Kwota({"Przychód po odliczeniu odsetek", "", "Od kwoty z poz. 100 należy odjąć kwotę z poz. 101."}));
  s.Wiersz(Kwota({"Odliczenia mieszkaniowe - wykazane w części B.3. załącznika PIT/D",
                  "Odliczenia nie mogą przekroczyć kwoty z poz. 102. Nadwyżka odliczeń ponad kwotę z poz. 102",
                  "podlega odliczeniu w następnych latach."}));
  s.Regula();
  s.Tekst("E.3. Odliczenia z części E.1. I E.2.", 50, 46, 175, 1700);
  s.Wiersz(Kwota({"Odliczenia z części E.1. i E.2.", "", "Suma kwot z poz. 97, 98, 99, 101 i 103."}));
  s.Regula();
  s.Tekst("E.4. Odliczenia na podstawie art. 11 ust. 1a i 3a ustawy", 50, 46, 175, 1700);
  s.Tekst("Odliczeń dokonuje się wyłącznie od przychodów z pozarolniczej działalności gospodarczej.", 30,
          kTekstDrobny, 235, 1685);
  s.Wiersz(Kwota({"Składki na ubezpieczenie zdrowotne, o których mowa w art. 11 ust. 1a ustawy"}, true));
  s.Wiersz(Kwota({"Wydatki na nabycie terminala płatniczego oraz wydatki związane z obsługą transakcji płatniczych "
                  "przy użyciu",
                  "terminala płatniczego, o których mowa w art. 11 ust. 3a ustawy 6)"},
                 true, UkladLinii::Podpis));
  s.Regula();
  s.Tekst("E.5. Odliczenia z części E.4.", 50, 46, 175, 1700);
  s.Wiersz(Kwota({"Odliczenia z części E.4.", "", "Suma kwot z poz. 105 i 106."}));
  s.Regula();
  s.Tekst("F. Obliczenie przysługujących odliczeń od przychodów", 60);
  s.Tekst("Przysługujące odliczenia od przychodów obliczone zgodnie z art. 11 ust. 3 ustawy.", 40, kTekstPodpisu, 235,
          1685);
  s.Regula();
  s.Tekst("F.1. Obliczenie przysługujących odliczeń z poz. 104", 40, kPodtytulWPasie, 175, 1700, false, kPodtytulNadPasem);
  s.Tekst("Wydatki podlegające odliczeniu od przychodów objętych ryczałtem według stawki:", 40, 40, kLewa, 1365, true);
  s.Regula();
  // Rates 1 to 11 take positions 108 to 118 and end the page; rate 12 opens page 4 as 119. Moving
  // a rate across the break means changing both bounds, both field counts and the first position
  // of page 4.
  s.WierszeStawek(1, 11, {}, Stawka(85, true), [](int i, const std::string&) { return OpisF1(i); });
}

// --- Page 4: the end of F.1, F.2 and section G up to its art. 17 row ------------------------

void UkladPit28_4(PrzebiegStronyPit28& s) {
  s.WierszeStawek(12, 12, {}, Stawka(85, true), [](int i, const std::string&) { return OpisF1(i); });
  s.Wiersz(Kwota({kArt17Odliczenia[0], "art. 17 ustawy 7)"}, true, UkladLinii::Podpis));
  s.Regula();
  s.Tekst("F.2. Obliczenie przysługujących odliczeń z poz. 107", 40, kPodtytulWPasie, 175, 1700, false, kPodtytulNadPasem);
  s.Tekst("Wydatki podlegające odliczeniu od przychodów objętych ryczałtem według stawki:", 40, 40, kLewa, 1365, true);
  s.Regula();
  // The rates 1, 4 and 8 are left out, so the nine others take 121 to 129. A description names the
  // revenue and the deduction already made in F.1: rate 5 refers to positions 55 and 112.
  s.WierszeStawek(1, 12, {1, 4, 8}, Stawka(105, true), [](int i, const std::string& etykieta) {
    return std::vector<std::string>{
        "Kwota z poz. 107, pomnożona przez udział kwoty przychodu z pozarolniczej działalności gospodarczej "
        "opodatkowanego " +
            etykieta + " stawką ryczałtu",
        "(kwota z poz. " + N(50 + i) +
            ") w ogólnej kwocie przychodu z pozarolniczej dział. gospodarczej 8). Wydatki podlegające odliczeniu nie mogą",
        "przekroczyć kwoty przychodu z poz. " + N(50 + i) + " pomniejszonej o kwotę z poz. " + N(107 + i) + "."};
  });
  s.Wiersz(Kwota({kArt17Odliczenia[0], "art. 17 ustawy 9)"}, true, UkladLinii::Podpis));
  s.Regula();
  s.NaglowekZUwaga("G. Przychody po odliczeniach",
                   "Od przychodów objętych ryczałtem według poszczególnych stawek należy odjąć kwoty", 60, 60);
  s.Tekst("przysługujących odliczeń według poszczególnych stawek ryczałtu z części F.", 30, kTekstDrobny, 235, 1685);
  Kolumna(s, "Przychody po odliczeniach objęte ryczałtem według stawki:");
  // At 70 these rows are lower than those of the other rate lists, which have 80 to 120. The field
  // and its sensitive area therefore get an offset and a height of their own that stay within the
  // row.
  WierszPit28 g = Stawka(70, true);
  g.yPola = 64;
  g.hPola = 46;
  g.yCzulego = 64;
  g.hCzulego = 46;
  s.WierszeStawek(1, 12, {}, g, [](int i, const std::string&) {
    if (!KolumnaDzialalnosci(i))
      return std::vector<std::string>{"Kwota z poz. " + N(50 + i) + " minus kwota z poz. " + N(107 + i) + "."};
    return std::vector<std::string>{"Kwota z poz. " + N(50 + i) + " minus suma kwot z poz. " + N(107 + i) + " i " +
                                    N(121 + Dzialalnosci(i)) + "."};
  });
  s.Wiersz(Kwota({"Przychody określone przez organ podatkowy na podstawie art. 17 ustawy - po odliczeniach 10)"}, true));
}

// --- Page 5: the total of G, H.1 and the first position of H.2 ------------------------------

const std::vector<std::string> kPouczenie145{
    "Wartość zobowiązań i wierzytelności zwiększająca przychody, o których mowa odpowiednio w art. 11 ust. 4 pkt 2",
    "i ust. 8 ustawy.",
    "Należy wpisać:",
    "- wartość zobowiązań wynikających z transakcji handlowych, związanych z pozarolniczą działalnością gospodarczą",
    "  lub ze sprzedażą przetworzonych produktów roślinnych i zwierzęcych, nieuregulowanych do dnia złożenia zeznania,",
    "  w części, w jakiej nie zostały uregulowane,",
    "oraz",
    "- wartość wierzytelności wynikających z transakcji handlowych, uregulowanych lub zbytych w roku podatkowym,",
    "  jeżeli w latach poprzednich zmniejszyły one przychody, w części, w jakiej zostały uregulowane lub zbyte.",
    "Podatnik będący wspólnikiem spółki niebędącej osobą prawną wykazuje wartość zobowiązań i wierzytelności",
    "proporcjonalnie do przysługującego mu prawa do udziału w zysku spółki.",
};
// Twelve lines in a row of 430, against eleven in 390 for position 145: a further line needs about
// 40 units more height, and the grey ground of the page has to reach as far.
const std::vector<std::string> kPouczenie158{
    "Wartość wierzytelności i zobowiązań zmniejszających przychody, o których mowa odpowiednio w art. 11 ust. 4 pkt 1 "
    "i ust. 9",
    "Należy wpisać:",
    "- wartość wierzytelności wynikających z transakcji handlowych, związanych z pozarolniczą działalnością",
    "  gospodarczą lub ze sprzedażą przetworzonych produktów roślinnych i zwierzęcych, nieuregulowanych lub",
    "  niezbytych do dnia złożenia zeznania, w części, w jakiej nie zostały uregulowane lub zbyte,",
    "oraz",
    "- wartość zobowiązań wynikających z transakcji handlowych, uregulowanych w roku podatkowym, jeżeli w latach",
    "  poprzednich zwiększyły one przychody, w części, w jakiej zostały uregulowane w roku podatkowym.",
    "Podatnik będący wspólnikiem spółki niebędącej osobą prawną wykazuje wartość wierzytelności i zobowiązań",
    "proporcjonalnie do przysługującego mu prawa do udziału w zysku spółki.",
    "Poz. 158 wypełnia się, jeżeli suma kwot z poz. 144 i 145 pomniejszona o sumę kwot z poz. 134 i 138 jest większa "
    "od 0",
    "(kwota zmniejszenia nie może przekroczyć sumy kwot z poz. 144 i 145 pomniejszonej o sumę kwot z poz. 134 i 138).",
};

void UkladPit28_5(PrzebiegStronyPit28& s) {
  s.Wiersz(Kwota({"Łączne przychody po odliczeniach", "", "Suma kwot z poz. od 131 do 143."}));
  // The heading's two lines and the H.1 heading share 145 units: at 42 high they do not run
  // into each other.
  s.Tekst("H. Zwiększenia i zmniejszenia przychodów o wartość wierzytelności", 50, 42, 175, 1745, false, 37);
  s.Tekst("    i zobowiązań wynikających z transakcji handlowych", 55, 42, 175, 1745, false, 32);
  s.Regula();
  s.Tekst("H.1. Zwiększenia przychodów", 40, kPodtytulWPasie, 175, 1700, false, kPodtytulNadPasem);
  // A copy of the ordinary amount row, made higher to hold the whole instruction beside its single
  // field.
  WierszPit28 w145 = Kwota(kPouczenie145, true);
  w145.h = 390;
  s.Wiersz(w145);
  Kolumna(s, "Wartość zobowiązań i wierzytelności zwiększających przychody według poszczególnych stawek:", 1765,
          kPodtytulWPasie);
  const std::vector<std::string> stawki = RYCZALTSTAWKI();
  // The description lines centred, as under every other list of rates of the form.
  for (int i = 1; i <= 12; ++i) {
    // Skipping rates 4 and 8 leaves ten rows, positions 146 to 155. It also leaves each label
    // unique in the list: the remaining "8,5%" is rate 5 with revenue in position 55, the
    // remaining "12,5%" rate 9 with position 59.
    if (NajemPrywatny(i)) continue;
    WierszPit28 w = Stawka(120, true);
    // Rates count from 1 and the labels from 0. The label is set before the description because
    // the lines below read it back from the row.
    w.stawka = stawki[static_cast<std::size_t>(i - 1)];
    if (i == 1)
      w.linie = {"Kwota z poz. 145 pomnożona przez udział kwoty przychodu ze sprzedaży przetworzonych produktów "
                 "roślinnych i",
                 "zwierzęcych opodatkowanego według 2% stawki ryczałtu (kwota z poz. " + N(50 + i) +
                     ") w ogólnej kwocie przychodu ze",
                 "sprzedaży przetworzonych produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej "
                 "11)."};
    else
      w.linie = {"Kwota z poz. 145 pomnożona przez udział kwoty przychodu z pozarolniczej działalności gospodarczej "
                 "opodatkowanego",
                 "według " + w.stawka + " stawki ryczałtu (kwota z poz. " + N(50 + i) +
                     ") w ogólnej kwocie przychodu ze sprzedaży",
                 "przetworzonych produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej 11)."};
    s.Wiersz(w);
  }
  s.Wiersz(Kwota({"Wartość zobowiązań i wierzytelności zwiększających przychody określone przez organ podatkowy",
                  "na podstawie art. 17 ustawy 12)"},
                 true, UkladLinii::Podpis));
  s.Wiersz(Kwota({"Łączna wartość wierzytelności i zobowiązań", "", "Suma kwot z poz. 146 do 156."}));
  s.Tekst("H.2. Zmniejszenia przychodów", 40, kPodtytulWPasie, 175, 1700, false, kPodtytulNadPasem);
  WierszPit28 w158 = Kwota(kPouczenie158, true);
  w158.h = 430;
  // The sensitive area is set to fit the raised row: 390 high in a row of 430.
  w158.yCzulego = 415;
  w158.hCzulego = 390;
  s.Wiersz(w158);
}

// --- Page 6: the rates of H.2 and section I --------------------------------------------------

void UkladPit28_6(PrzebiegStronyPit28& s) {
  Kolumna(s, "Wartość wierzytelności i zobowiązań zmniejszających przychody według poszczególnych stawek:", 1765,
          kPodtytulWPasie);
  // Ten rates again, in positions 159 to 168. The art. 17 row after them is 169, so the total in
  // 170 covers 159 to 169 as its text says.
  s.WierszeStawek(1, 12, {4, 8}, Stawka(120, true), [](int i, const std::string& etykieta) {
    return OpisUdzialu(158, i, etykieta, " 11)");
  });
  s.Wiersz(Kwota({"Wartość wierzytelności i zobowiązań zmniejszających przychody określone przez organ podatkowy na "
                  "podstawie",
                  "art. 17 ustawy 11)"},
                 true, UkladLinii::Podpis));
  s.Wiersz(Kwota({"Łączna wartość wierzytelności i zobowiązań", "", "Suma kwot z poz. od 159 do 169."}));
  // Typed by the user: nothing computes the value carried to later years.
  s.Wiersz(Kwota({"Wartość nierozliczonych wierzytelności i zobowiązań",
                  "W poz. 171 wpisuje się kwotę nierozliczonych wierzytelności i zobowiązań, do odliczenia w kolejnych "
                  "latach",
                  "podatkowych, na podstawie art. 11 ust. 5 i ust. 9 ustawy."},
                 true));
  s.Regula();
  s.Tekst("I. Przychody po zwiększeniach i zmniejszeniach", 60);
  // Section G lists all twelve rates and H only ten, so the first reference uses i and the other
  // two the place without private rental. Rate 5 reads: 135 plus 149 minus 162, and its own row is
  // 175.
  s.WierszeStawek(1, 12, {4, 8}, Stawka(80, true), [](int i, const std::string&) {
    return std::vector<std::string>{"Do kwoty z poz. " + N(130 + i) + " należy dodać kwotę z poz. " +
                                    N(146 + BezNajmu(i)) + " i odjąć kwotę z poz. " + N(159 + BezNajmu(i)) + "."};
  });
  s.Wiersz(Kwota({"Przychody określone przez organ podatkowy na podstawie art. 17 ustawy po zwiększeniach",
                  "i zmniejszeniach 14)"},
                 true, UkladLinii::Podpis));
}

// --- Page 7: section J and the first ten rows of K ------------------------------------------

std::vector<std::string> OpisK(int i) {
  // Private rental takes no part in sections H to J, so rates 4 and 8 come straight from their
  // rows in G, 134 and 138, and are only rounded. The others subtract the deduction of J.2 from
  // the revenue of section I: rate 5 reads 175 minus 188.
  if (NajemPrywatny(i))
    return {"Kwota z poz. " + N(i == 4 ? 134 : 138) + " po zaokrągleniu do pełnych złotych."};
  return {"Od kwoty z poz. " + N(172 + BezNajmu(i)) + " należy odjąć kwotę z poz. " + N(185 + BezNajmu(i)) + "."};
}

WierszPit28 WierszK() {
  WierszPit28 w = Stawka(80, true);
  // The tax base is rounded to full zlotys, so the rows of K hold whole amounts where the other
  // rate lists hold amounts of money.
  w.typ = TypPola::Calkowita;
  return w;
}

void UkladPit28_7(PrzebiegStronyPit28& s) {
  s.Regula();
  s.Tekst("J. Nieodliczone w latach poprzednich wierzytelności i zobowiązania zmniejszające przychody", 60);
  s.Regula();
  s.Tekst("J.1. Wierzytelności i zobowiązania nieodliczone w latach poprzednich", 50, 46, 175, 1700);
  s.Wiersz(Kwota({"Łączne przychody po zwiększeniach i zmniejszeniach", "", "Suma kwot z poz. 172 do 182"}));
  s.Wiersz(Kwota({"Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań zmniejszających przychody",
                  "", "Kwota odliczenia nie może przekroczyć kwoty z poz. 183."},
                 true));
  s.Regula();
  s.Tekst("J.2. Obliczenie przysługujących odliczeń nieodliczonych w latach poprzednich", 50, 46, 175, 1700);
  // Positions 185 to 194 spread the amount of position 184 over the ten rates, in the same order
  // as 172 to 181 in section I; the descriptions of K pair the two lists by that order.
  s.WierszeStawek(1, 12, {4, 8}, Stawka(120, true), [](int i, const std::string& etykieta) {
    return OpisUdzialu(184, i, etykieta, " 11).");
  });
  s.Wiersz(Kwota({"Odliczenia od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy 15)"}, true));
  s.Regula();
  s.NaglowekZUwaga("K. Podstawa obliczenia ryczałtu", "(po zaokrągleniu do pełnych złotych)", 60, 55);
  // Rates 1 to 10 take positions 196 to 205, the last of this page; 11 and 12 continue on page 8.
  // Every rate has a row here, so rate i is position 195 + i, the reference used by the lump-sum
  // grid.
  s.WierszeStawek(1, 10, {}, WierszK(), [](int i, const std::string&) { return OpisK(i); });
}

// --- Page 8: the end of K and sections L to P ------------------------------------------------

// The lump sum of every rate: two bands of six cells across the page.
void SiatkaRyczaltu(PrzebiegStronyPit28& s) {
  // The grid covers all twelve rates, private rental included, and makes positions 211 to 222.
  // Equal labels are told apart by the position under them: "8,5%" stands over both 199 and 200.
  const std::vector<std::string> stawki = RYCZALTSTAWKI();
  const double w = (kPrawa - kLewa) / 6;
  Formularz& f = s.Strona();
  for (int pas = 0; pas < 2; ++pas) {
    const double gora = s.y;
    for (int c = 0; c < 6; ++c) {
      // Rates run from left to right and then on to the second band: band 1, cell 2 is rate 9,
      // with label index 8 and position 204.
      const int i = pas * 6 + c + 1;
      const double x = kLewa + c * w;
      if (s.Rysuje()) {
        f.Prost({x, gora - 80}, {x + w, gora});
        f.Tekst({x, gora - 32}, w, kTekstPodpisu, stawki[static_cast<std::size_t>(i - 1)] + " kwoty", false, true);
        f.Tekst({x, gora - 30 - kOdstepPodpisu}, w, kTekstPodpisu, "z poz. " + N(195 + i), false, true);
        strony::Ramka(f, s.nPoz, x, gora - 160, w, 80);
      } else {
        strony::DodajPole(f, s.nPole, {x + 20, gora - 155}, {w - 40, 50}, {x + 10, gora - 155}, {w - 20, 50},
                          TypPola::Kwota, -1, false);
        // In drawing mode Ramka moves the position on; DodajPole moves only the field number, so
        // this mode has to count the position itself. Without it the two modes would disagree
        // about every position after the grid.
        ++s.nPoz;
      }
    }
    // A band is a caption cell of 80 over a box of 80. Both modes take this step, as s.y is shared
    // by everything that follows.
    s.Odstep(160);
  }
}

void UkladPit28_8(PrzebiegStronyPit28& s) {
  // Completes section K with positions 206 and 207, using the same row pattern and descriptions as
  // page 7.
  s.WierszeStawek(11, 12, {}, WierszK(), [](int i, const std::string&) { return OpisK(i); });
  WierszPit28 w208 = Calkowita({"Przychody określone przez organ podatkowy na podstawie art. 17 ustawy po odliczeniach 16)"},
                               true);
  s.Wiersz(w208);
  s.Regula();
  s.Tekst("L. Obliczenie ryczałtu po odliczeniach od przychodów", 60);
  // Two rows with the same wording, positions 209 and 210, that differ only in the letter of the
  // provision.
  for (const char* lit : {"a", "b-g"})
    s.Wiersz(Kwota({std::string("Przychody objęte ryczałtem zgodnie z art. 12 ust. 1 pkt 4 lit. ") + lit +
                        " ustawy osiągnięte za granicą, o które zwiększona jest",
                    "podstawa obliczenia ryczałtu do ustalenia stopy procentowej (przeliczone na złote)"},
                   true, UkladLinii::Podpis));
  SiatkaRyczaltu(s);
  s.Wiersz(Kwota({"Ryczałt od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy 17)"}, true));
  s.Wiersz(Kwota({"Ryczałt", "", "Suma kwot z poz. od 211 do 223."}));
  WierszPit28 w225 = Kwota({"Doliczenia do ryczałtu"}, true);
  w225.dolPodpisu = 80;
  s.Wiersz(w225);
  WierszPit28 w226 = Kwota({"w tym doliczenia wynikające z zastosowania art. 27 ust. 8 ustawy o podatku dochodowym w "
                            "związku z art. 12",
                            "ust. 12 ustawy"},
                           true, UkladLinii::Podpis);
  // Its caption starts further to the right because the amount is a part of position 225, not a
  // further addition; the formula of position 228 names 225 and leaves 226 out.
  w226.xPodpisu = 195;
  s.Wiersz(w226);
  s.Wiersz(Kwota({"Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy o podatku dochodowym w związku z",
                  "art. 12 ust. 12 ustawy"},
                 true, UkladLinii::Podpis));
  s.Wiersz(Kwota({"Ryczałt",
                  "Od sumy kwot z poz. 224 i 225 należy odjąć kwotę z poz. 227. Jeżeli różnica jest liczbą ujemną",
                  "należy wpisać 0."}));
  s.Regula();
  s.Tekst("M. ODLICZENIA OD RYCZAŁTU 18)", 60);
  s.Wiersz(Kwota({"Odliczenia - wykazane w części C załącznika PIT/O", "",
                  "Odliczana kwota nie może przekroczyć kwoty ryczałtu z poz. 228."}));
  s.Wiersz(Kwota({"Ryczałt po odliczeniach", "", "Od kwoty z poz. 228 należy odjąć kwoty z poz. 229."}));
  s.Wiersz(Kwota({"Odliczenia mieszkaniowe - wykazane w części C.2. załącznika PIT/D",
                  "Odliczenia nie mogą przekroczyć kwoty z poz. 230. Nadwyżka odliczeń ponad kwotę z poz. 230 podlega",
                  "odliczeniu w następnych latach."}));
  s.Regula();
  s.Tekst("N. Obliczenie należnego ryczałtu", 60);
  // A lump sum of 0 is a valid result, so the zero is shown. Positions 237 and 238 do the same,
  // where at least one of the two is 0 by their formulas: with 90 due and 100 paid, 237 is 0 and
  // 238 is 10.
  s.Wiersz(Calkowita({"Należny ryczałt (po zaokrągleniu do pełnych złotych)", "",
                      "Od kwoty z poz. 230 należy odjąć kwotę z poz. 231."},
                     false, true));
  // 233 and 234 on one row: the year of the exempt return and 20 % of its lump sum.
  Formularz& f = s.Strona();
  // Wiersz makes one field per row, so this row with two is laid out by hand. Both modes start
  // from the same top edge and must end with the position two further on and y lowered by 80.
  const double gora = s.y;
  if (s.Rysuje()) {
    f.Prost({kLewa, gora - 80}, {1130, gora});
    LinieOpisu(f, 175, gora - 30, 945,
               {"20% należnego ryczałtu wykazanego w zeznaniu składanym",
                "za rok podatkowy objęty zwolnieniem, o którym mowa", "w art. 21 ust. 6-13 ustawy"});
    strony::Ramka(f, s.nPoz, 1130, gora - 80, 400, 80, " Rok 19)");
    strony::Ramka(f, s.nPoz, kKolumnaPozycji, gora - 80, 400, 80);
  } else {
    strony::DodajPole(f, s.nPole, {1250, gora - 75}, {260, 50}, {1140, gora - 75}, {380, 50}, TypPola::Calkowita, 4,
                      true)
        .pola = true;
    strony::DodajPole(f, s.nPole, {1550, gora - 75}, {360, 50}, {1540, gora - 75}, {380, 50}, TypPola::Calkowita, -1,
                      true);
    // Stands in for the two Ramka calls of the drawing, so that section O starts at 235 in both
    // modes.
    s.nPoz += 2;
  }
  s.Odstep(80);
  s.Tekst("O. Informacje o zwolnieniu, o którym mowa w art. 21 ust. 6-13 ustawy", 60);
  const double o = s.y;
  if (s.Rysuje()) {
    strony::Ramka(f, s.nPoz, kLewa, o - 80, 1765, 80,
                  " Podatnik korzysta ze zwolnienia w roku podatkowym wykazanym w poz. 4 (zaznaczyć właściwy kwadrat):");
    f.Tekst({500, o - 75}, 0, kTekstPodpisu, "1. tak, od całości przychodów");
    f.Tekst({950, o - 75}, 0, kTekstPodpisu, "2. tak, od części przychodów");
    f.Tekst({1400, o - 75}, 0, kTekstPodpisu, "3. nie");
  } else {
    // One field serves all three answers. It runs from 470 to 1370, so it starts 30 to the left of
    // the first label and ends 30 to the left of the third; the labels stand 450 apart. Moving a
    // label means moving the field with it.
    strony::DodajPole(f, s.nPole, {470, o - 63}, {900, 20}, {175, o - 75}, {1745, 50}, TypPola::Wybor, 3, true);
    ++s.nPoz;
  }
  s.Odstep(80);
  s.Regula();
  s.Tekst("P. RYCZAŁT DO ZAPŁATY / NADPŁATA 20)", 60);
  // Typed by the user, unlike the two results below it, which compare it with the sum of positions
  // 232 and 234.
  s.Wiersz(Calkowita({"Wpłacony ryczałt"}, true));
  s.Wiersz(Calkowita({"RYCZAŁT DO ZAPŁATY",
                      "Od sumy kwot z poz. 232 i 234 należy odjąć kwotę z pozycji 236. Jeżeli różnica jest liczbą ujemną",
                      "należy wpisać 0."},
                     false, true));
  s.Wiersz(Calkowita({"NADPŁATA",
                      "Od kwoty z poz. 236 należy odjąć sumę kwot z pozycji 232 i 234. Jeżeli różnica jest liczbą ujemną",
                      "należy wpisać 0."},
                     false, true));
}

}  // namespace

// The third argument is the lower edge of the grey ground and follows from the heights of the
// page's rows, so it changes with them. The fourth is the page's first position and has to match
// the one passed by the builder of the same page.
void RysujPit28_3(Formularz& f) { RysujStrone(f, 3, 365, 97, UkladPit28_3); }
void RysujPit28_4(Formularz& f) { RysujStrone(f, 4, 415, 119, UkladPit28_4); }
void RysujPit28_5(Formularz& f) { RysujStrone(f, 5, 250, 144, UkladPit28_5); }
void RysujPit28_6(Formularz& f) { RysujStrone(f, 6, 315, 159, UkladPit28_6); }
void RysujPit28_7(Formularz& f) { RysujStrone(f, 7, 275, 183, UkladPit28_7); }
void RysujPit28_8(Formularz& f) { RysujStrone(f, 8, 515, 206, UkladPit28_8); }

// The field count is the last position less the first plus one: page 3 holds 97 to 118, which is
// 22. The positions run on without a gap, so page 4 starts at 119 and its 25 fields end at 143,
// just before page 5.
std::shared_ptr<Formularz> ZrobPit28_3(SzerokoscZakladekPit28 z) { return ZrobStrone(3, 22, 97, UkladPit28_3, RysujPit28_3, z); }
std::shared_ptr<Formularz> ZrobPit28_4(SzerokoscZakladekPit28 z) { return ZrobStrone(4, 25, 119, UkladPit28_4, RysujPit28_4, z); }
std::shared_ptr<Formularz> ZrobPit28_5(SzerokoscZakladekPit28 z) { return ZrobStrone(5, 15, 144, UkladPit28_5, RysujPit28_5, z); }
std::shared_ptr<Formularz> ZrobPit28_6(SzerokoscZakladekPit28 z) { return ZrobStrone(6, 24, 159, UkladPit28_6, RysujPit28_6, z); }
std::shared_ptr<Formularz> ZrobPit28_7(SzerokoscZakladekPit28 z) { return ZrobStrone(7, 23, 183, UkladPit28_7, RysujPit28_7, z); }
std::shared_ptr<Formularz> ZrobPit28_8(SzerokoscZakladekPit28 z) { return ZrobStrone(8, 33, 206, UkladPit28_8, RysujPit28_8, z); }

}  // namespace qv
