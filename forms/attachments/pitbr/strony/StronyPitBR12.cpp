// Pages 1 and 2 of PIT/BR: the heading, A, the qualified costs of B.1, the additional
// deductions of B.2 and the totals of B.3.
#include <array>
#include <string>
#include <string_view>

#include "forms/attachments/pitbr/oblicz/PozycjePitBR.h"
#include "forms/attachments/pitbr/strony/StronyPitBR.h"
#include "forms/attachments/pitbr/strony/StronyPitBRWspolne.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

using namespace strony;
using namespace pitbr;

namespace {

// Caption lines of one B.1 row. The list owns nothing; its backing array lives as long as the
// static table it initialises, so rows are read by reference and should not be built from
// temporaries.
struct WierszB1 {
  std::initializer_list<std::string_view> linie;
};

// The order of rows fixes the positions, as no number is stored: row i, counted from 0, prints 13
// + 2i and 14 + 2i, so the patent row (i = 6) is 25 and 26 and the totals (i = 9) are 31 and 32.
// ObliczFormularzDanePitBR sums by these numbers and ZrobPitBR lays fields for ten rows, so a row
// added or moved here must be matched in both.
const WierszB1 kWierszeB1[] = {
    {{"Koszty kwalifikowane dotyczące należności i składek, o których mowa w art. 26e ust. 2", "pkt 1 i 1a ustawy"}},
    {{"Koszty kwalifikowane dotyczące nabycia materiałów i surowców, o których mowa w art. 26e",
      "ust. 2 pkt 2 ustawy"}},
    {{"Koszty kwalifikowane dotyczące nabycia niebędącego środkami trwałymi sprzętu",
      "specjalistycznego, o którym mowa w art. 26e ust. 2 pkt 2a ustawy"}},
    {{"Koszty kwalifikowane dotyczące m.in. ekspertyz, opinii, usług doradczych, o których mowa",
      "w art. 26e ust. 2 pkt 3 ustawy"}},
    {{"Koszty kwalifikowane dotyczące odpłatnego korzystania z aparatury naukowo-badawczej,",
      "o których mowa w art. 26e ust. 2 pkt 4 ustawy"}},
    {{"Koszty kwalifikowane dotyczące nabycia usługi wykorzystania aparatury naukowo-badawczej",
      "o których mowa w art. 26e ust. 2 pkt 4a ustawy"}},
    {{"Koszty kwalifikowane dotyczące uzyskania i utrzymania patentu, prawa ochronnego na wzór",
      "użytkowy, prawa z rejestracji wzoru przemysłowego, o których mowa w art. 26e ust. 2 pkt 5", "ustawy"}},
    {{"Koszty kwalifikowane dotyczące odpisów amortyzacyjnych od kosztów prac rozwojowych,",
      "o których mowa w art. 26e ust. 2a ustawy"}},
    {{"Koszty kwalifikowane dotyczące odpisów amortyzacyjnych, o których mowa w art. 26e ust. 3", "ustawy"}},
    {{"Razem koszty kwalifikowane",
      "W poz. 31 należy wpisać sumę kwot z poz. 13, 15, 17, 19, 21, 23, 25, 27 i 29.",
      "W poz. 32 należy wpisać sumę kwot z poz. 14, 16, 18, 20, 22, 24, 26, 28 i 30."}},
};

// A choice of two boxes ("1. tak", "2. nie") at x 770 and 1170 in a box of height 100.
void Wybor(Formularz& f, int& nPole, double y) {
  // y is the top of the strip. The frame runs from y - 95 up to y - 55, and each box starts 30
  // left of its label, which TakNie gets at 800 and 1200.
  strony::DodajPoleKomorek(f, nPole, {770, y - 85}, {400, 20}, {245, y - 95}, {1675, 40}, TypPola::Wybor, 2, false, true);
}

}  // namespace

// --- Page 1 -----------------------------------------------------------------------------------

void RysujPitBR(Formularz& f) {
  ZAZAZO(f);
  // y grows upwards: it holds the top edge of the next block and falls by the height of each one
  // drawn. n is the next printed position number, which Ramka moves on by itself.
  double y = kGora;
  int n = 1;
  Ramka(f, n, kLewa, 2655, 1100, 80, " Identyfikator podatkowy NIP podatnika");
  // Boxes 2 and 3 share this rectangle and are parted by a line, so n is advanced by hand in their
  // labels.
  f.ProstR({1265, y - 80}, {kPrawa, y}, SRODOWISKOFORMULARZY().FormCiemny);
  f.Tekst({1275, y - 32}, 416, kTekstPodpisu, Etykieta(n++, " Nr dokumentu"));
  f.Linia({1701, y - 80}, {1701, y});
  f.Tekst({1711, y - 32}, 209, kTekstPodpisu, Etykieta(n++, " Status"));
  f.Tekst({175, 2580}, 0, 70, kSymbolPitBR);
  // From 2555 the three title lines of 50 bring y to 2405, the value ZrobPitBR starts from for the
  // year and the attachment number; the two must change together.
  y = 2635 - 80;
  for (std::string_view t : {"INFORMACJA O ODLICZENIU OD PODSTAWY OBLICZENIA PODATKU", "KOSZTÓW UZYSKANIA PRZYCHODÓW PONIESIONYCH",
                             "NA DZIAŁALNOŚĆ BADAWCZO-ROZWOJOWĄ"}) {
    // 12 above the printed form's lines, whose last one meets the label of the year's box.
    f.Tekst({320, y - 48}, 1490, 46, t, false, true);
    y -= 50;
  }
  f.Tekst({320, y - 60}, 580, 46, "za rok podatkowy", true);
  Ramka(f, n, 920, y - 80, 400, 80, " Rok");
  Ramka(f, n, 1680, y - 80, 250, 80, " Nr załącznika 1)");
  y -= 90;
  // Drawn before the boxes and texts that lie on it. Its lower edge, 640, is where the ten B.1
  // rows of 80 end when they start at 1440.
  f.ProstR({kLewa, 640}, {kPrawa, y}, SRODOWISKOFORMULARZY().FormSzary);
  static constexpr std::string_view kWstep[] = {
      "Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS. Wypełniają podatnicy uzyskujący przychody z "
      "działalności gospodarczej, korzystający",
      "z odliczenia od podstawy obliczenia podatku kosztów uzyskania przychodów poniesionych na działalność "
      "badawczo-rozwojową, zwanych dalej \"kosztami",
      "kwalifikowanymi\", na zasadach określonych w art. 26e ustawy oraz podatnicy, którym przysługuje kwota do "
      "zwrotu na podstawie art. 26ea ustawy.",
      "Małżonkowie bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), składają "
      "odrębny załącznik PIT/BR."};
  LinieTekstu(f, 175, y - 24, 1745, kWstep, UkladLinii::Drobny);
  y -= 105;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  f.Tekst({175, y - 50}, 1745, 56, "A. DANE IDENTYFIKACYJNE PODATNIKA I INNE INFORMACJE O PODATNIKU");
  y -= 60;
  // The identification section uses 6 to 8; the label after it relies on n being 9 by then.
  n = 6;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, n);
  // 9: the status, its period (10, 11), 12: the size of the business.
  f.FPole({235, y - 100}, {1695, 100},
          Etykieta(n++, " Podatnik posiadał w roku podatkowym status centrum badawczo-rozwojowego w rozumieniu art. "
                        "17 ustawy z dnia 30 maja 2008 r."));
  f.Tekst({235, y - 58}, 1695, kTekstDrobny,
          "    o niektórych formach wspierania działalności innowacyjnej (Dz. U. z 2022 r. poz. 2474 z późn. zm.) "
          "(zaznaczyć właściwy kwadrat):");
  TakNie(f, 800, 1200, y - 93);
  y -= 100;
  f.ProstR({235, y - 80}, {940, y}, SRODOWISKOFORMULARZY().FormSzary);
  static constexpr std::string_view kOkres[] = {"Podatnik w roku podatkowym posiadał status",
                                                "centrum badawczo-rozwojowego w okresie",
                                                "(wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 9)"};
  LinieTekstu(f, 245, y - 24, 685, kOkres, UkladLinii::Drobny);
  Ramka(f, n, 940, y - 80, 495, 80, " Od (dzień-miesiąc-rok)");
  Ramka(f, n, 1435, y - 80, 495, 80, " Do (dzień-miesiąc-rok)");
  y -= 80;
  f.FPole({235, y - 100}, {1695, 100},
          Etykieta(n++, " Podatnik był w roku podatkowym mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w "
                        "rozumieniu odrębnych przepisów (wypełniają"));
  f.Tekst({235, y - 58}, 1695, kTekstDrobny, "    podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 9):");
  TakNie(f, 800, 1200, y - 93);
  y -= 100;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  // Only the first element names std::pair, which fixes the type for the bare braces after it. The
  // steps 55 + 55 + 60 make the heading 170 high.
  for (auto [t, krok] : {std::pair{"B. ODLICZENIE OD PODSTAWY OBLICZENIA PODATKU KOSZTÓW KWALIFIKOWANYCH", 55},
                         {"   ORAZ OBLICZENIE KWOTY PRZYSŁUGUJĄCEJ PODATNIKOWI, O KTÓREJ MOWA", 55},
                         {"   W ART. 26EA USTAWY", 60}}) {
    f.Tekst({175, y - 60}, 1745, 56, t);
    y -= krok;
  }
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 46}, 1745, 46, "B.1. KOSZTY KWALIFIKOWANE, O KTÓRYCH MOWA W ART. 26E UST. 2-3 USTAWY");
  y -= 55;
  f.ProstR({235, y - 105}, {1330, y}, SRODOWISKOFORMULARZY().FormSzary);
  f.Tekst({235, y - 67}, 1095, kTekstPodpisu, "Koszty kwalifikowane przypadające na podatnika 2)", false, true);
  // The columns decide what odd and even positions mean: the left one, without the status, holds
  // 13 to 31 and the right one, with it, 14 to 32. The calculation adds them separately. x is
  // written as a double so that x + 300 stays one.
  for (auto [x, tytul] : {std::pair{1330.0, "Nieposiadającego statusu"}, {1630.0, "Posiadającego status"}}) {
    f.ProstR({x, y - 105}, {x + 300, y}, SRODOWISKOFORMULARZY().FormSzary);
    const std::string_view linie[] = {tytul, "centrum", "badawczo-rozwojowego"};
    for (int i = 0; i < 3; ++i) f.Tekst({x, y - 24 - 25 * i}, 300, kTekstDrobny, linie[i], false, true);
    f.Tekst({x, y - 100}, 290, kTekstDrobny, " zł, gr", true);
  }
  y -= 105;
  for (const WierszB1& w : kWierszeB1) {
    f.Prost({235, y - 80}, {1330, y});
    PodpisWiersza(f, 245, y, 1075, w.linie);
    // The left box has to come first, as the order of these two calls gives it the odd number.
    Ramka(f, n, 1330, y - 80, 300, 80);
    Ramka(f, n, 1630, y - 80, 300, 80);
    y -= 80;
  }
  NUMERSTRONY(f, kSymbolPitBR, kWariantPitBR, 1, 4);
}

// Here n counts the fields of the page, not printed positions. Position 3 has no field, so from
// the year on a field's number is its position less 1: position 13 is field 12. The fields must
// come to kPolPitBR[0]: 4 in the heading, 3 of identification, 4 for positions 9 to 12 and 20
// amounts make 31.
std::shared_ptr<Formularz> ZrobPitBR(std::optional<double> zakladki) {
  auto strona = NowaStrona(kPolPitBR[0], zakladki);
  Formularz& f = *strona;
  // The lambda captures nothing and draws on the form it is handed, so the page holds no owning
  // pointer to itself that would keep it alive.
  f.Tlo = [](Formularz& s) { RysujPitBR(s); };
  int n = 1;
  strony::DodajPoleKomorek(f, n, {185, 2660}, {1060, 50}, {175, 2660}, {1080, 50}, TypPola::Nip, 13, true, true);
  // Position 2 takes no input and has an empty frame. It is bound by reference so that the colour
  // set next reaches the page's own field.
  CPole& dokument = strony::DodajPoleKomorek(f, n, {1275, 2660}, {415, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false, false);
  dokument.kolorTla = KolorPola{};
  double y = 2405;
  strony::DodajPoleKomorek(f, n, {1040, y - 75}, {260, 50}, {930, y - 75}, {380, 50}, TypPola::Calkowita, 4, true, false);
  // The frame within the attachment number's box (from 1680), where a click is meant for it.
  strony::DodajPoleKomorek(f, n, {1780, y - 75}, {130, 50}, {1690, y - 75}, {230, 50}, TypPola::Tekst, 2, true, true);
  // Top of the identification section. RysujPitBR reaches it by subtraction (90, 105, the
  // separator and 60 below 2405), so a height changed there must be carried over here.
  y = 2140;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n);
  Wybor(f, n, y);
  y -= 100;
  // Each date sits in a box 495 wide drawn from 940 or 1435: the first frame spans 950 to 1425 and
  // its field 960 to 1415, leaving margins of 10 and 20.
  for (double x : {960.0, 1455.0}) strony::DodajPoleKomorek(f, n, {x, y - 75}, {455, 50}, {x - 10, y - 75}, {475, 50}, TypPola::DataDzienna, 100, false, true);
  y -= 80;
  Wybor(f, n, y);
  y = 1440;
  // Row r has its top at 1440 - 80r, the last one at 720. That one, r = 9, holds the sums 31 and
  // 32, which the calculation writes, so its fields are created without input.
  for (int r = 0; r < 10; ++r) {
    for (double x : {1330.0, 1630.0})
      strony::DodajPoleKomorek(f, n, {x + 20, y - 75}, {260, 50}, {x + 10, y - 75}, {280, 50}, TypPola::Kwota, -1, false, r < 9);
    y -= 80;
  }
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitBR(a, b, w); };
  return strona;
}

void ZmianaPitBR(int nrStrony, int nrPola, bool wymus) { ZmianaStronyPitBR(1, nrStrony, nrPola, wymus); }

// --- Page 2 -----------------------------------------------------------------------------------

namespace {

// One row of page 2. The printed number comes from the running n, while pozycja is what
// ZrobPitBR_2 tests to choose a B.2 field's frame and input, so the two must agree.
struct WierszB {
  int pozycja;
  double wysokosc;
  std::initializer_list<std::string_view> linie;
};

// The heights add up to 500, so B.2 runs from 2485 down to 1985. ZrobPitBR_2 steps through this
// same table, and a changed height moves drawing and fields together; only the frame heights of 35
// and 36 are given there separately.
const WierszB kWierszeB2[] = {
    {33, 80,
     {"Dodatkowa kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 1 ustawy",
      "Kwota odliczenia nie może przekroczyć 100% kwoty wykazanej w poz. 32"}},
    {34, 80,
     {"Dodatkowa kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 2 ustawy",
      "Kwota odliczenia nie może przekroczyć 100% sumy kosztów z poz. 14, 16, 18, 20, 22, 24, 28 i 30."}},
    {35, 105,
     {"Dodatkowe koszty kwalifikowane w zakresie odpisów amortyzacyjnych od budowli, budynków",
      "i lokali na podstawie art. 26e ust. 3a pkt 1 ustawy",
      "Kwota odliczenia nie może przekroczyć 200% poniesionych kosztów, o których mowa",
      "w art. 26e ust. 3a pkt 1 ustawy. 3)"}},
    {36, 155,
     {"Dodatkowe koszty kwalifikowane dotyczące m.in. ekspertyz, opinii, usług doradczych i usług",
      "równorzędnych, badań wykonywanych na podstawie umowy, wiedzy technicznej",
      "i patentów lub licencji na chroniony wynalazek, uzyskanych od podmiotów innych niż",
      "jednostki naukowe na podstawie art. 26e ust. 3a pkt 2 ustawy",
      "Kwota odliczenia nie może przekroczyć 200% poniesionych kosztów, o których mowa",
      "w art. 26e ust. 3a pkt 2 ustawy. 3)"}},
    {37, 80, {"Razem dodatkowe odliczenia", "Suma kwot z poz. 33-36."}},
};
// Both rows are computed: 38 repeats 31, and 39 is 32 plus 37. ZrobPitBR_2 steps over them by a
// fixed 80, so these heights have to stay 80.
const WierszB kWierszeB3[] = {
    {38, 80, {"Łączna kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 3 ustawy", "Kwota z poz. 31."}},
    {39, 80,
     {"Łączna kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 1-2 ustawy", "Suma kwot z poz. 32 i 37."}},
};
// These rows too are matched by fixed steps of 80. With 64 at 50 000 and a PIT/B income of 30 000,
// the calculation leaves 30 000 in 65; in expert mode it applies no such cap.
const WierszB kWierszeRazem[] = {
    {64, 80, {"Razem łączne odliczenia", "Suma kwot z poz. 38-63."}},
    {65, 80,
     {"Koszty kwalifikowane do odliczenia w roku podatkowym",
      "Jeżeli kwota z poz. 64 jest większa od odpowiedniej kwoty wykazanej w załącznika PIT/B należy",
      "wpisać kwotę wykazaną w zał. PIT/B;w przeciwnym wypadku należy wpisać kwotę z poz. 64."}},
    {66, 80, {"Kwota przysługująca podatnikowi na podstawie art. 26ea ust. 1-2 ustawy"}},
    {67, 80, {"Kwota podlegająca zwrotowi do urzędu skarbowego na podstawie art. 26ea ust. 5a ustawy 5)"}},
};

// y and n are references, so each call goes on where the last drawing stopped: 33 to 37, then 38
// and 39, and 64 to 67 after the two groups of years.
void RysujWiersze(Formularz& f, double& y, int& n, std::span<const WierszB> wiersze) {
  for (const WierszB& w : wiersze) {
    f.Prost({235, y - w.wysokosc}, {1330, y});
    PodpisWiersza(f, 245, y, 1075, w.linie);
    Ramka(f, n, 1330, y - w.wysokosc, 600, w.wysokosc);
    y -= w.wysokosc;
  }
}

// Six year and amount pairs under one caption.
void GrupaLat(Formularz& f, double& y, int& n, std::string_view ostatnia) {
  // One caption box for all six rows (6 × 80 = 480). It is drawn first because the year frames
  // then take its right part, from 830 to 1330.
  f.Prost({235, y - 480}, {1330, y});
  const std::string_view linie[] = {"Koszty kwalifikowane nieodliczone", "w poprzednich latach podlegające",
                                    "odliczeniu w roku podatkowym", "na podstawie art. 26e ust. 8 ustawy",
                                    "(obejmuje rodzaje kosztów wykazane", ostatnia};
  LinieTekstu(f, 245, y - 30, 575, linie, UkladLinii::Podpis);
  // Year before amount, so years fall on even positions and amounts on odd ones: 40 and 41 up to
  // 50 and 51 in the first group, 52 and 53 up to 62 and 63 in the second. The calculation and the
  // e-declaration both rely on this pairing.
  for (int i = 0; i < 6; ++i) {
    Ramka(f, n, 830, y - 80, 500, 80, " Rok");
    Ramka(f, n, 1330, y - 80, 600, 80);
    y -= 80;
  }
}

void PoleKwoty(Formularz& f, int& n, double y, bool editable, double ramka = 50) {
  // The frame hangs from y - 25 and is ramka high, while the field keeps its 50 at the top. The
  // frame ends 5 above the row's lower edge when ramka is the row's height less 30: 80 gives 50,
  // 105 gives 75, 155 gives 125.
  strony::DodajPoleKomorek(f, n, {1350, y - 75}, {560, 50}, {1340, y - 25 - ramka}, {580, ramka}, TypPola::Kwota, -1, false, editable);
}

}  // namespace

void RysujPitBR_2(Formularz& f) {
  ZAZAZO(f);
  // 490 is where the rows end: 2485 less 500 for B.2, 55 for the next heading, 160 for B.3, 960
  // for the years and 320 for the last four rows. A changed height moves this edge.
  f.ProstR({kLewa, 490}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // Page 1 ends at 32. Nothing resets n below, so the order of the calls alone decides which
  // number each box prints.
  int n = 33;
  for (std::string_view t : {"B.2. DODATKOWE ODLICZENIA PRZYSŁUGUJĄCE PODATNIKOWI, POSIADAJĄCEMU STATUS",
                             "    CENTRUM BADAWCZO-ROZWOJOWEGO, O KTÓRYM MOWA W ART. 26E UST. 3A",
                             "    USTAWY LUB PODATNIKOWI, KTÓRY JEST WSPÓLNIKIEM SPÓŁKI NIEBĘDĄCEJ OSOBĄ",
                             "    PRAWNĄ, POSIADAJĄCEJ STATUS CENTRUM BADAWCZO-ROZWOJOWEGO"}) {
    f.Tekst({175, y - 47}, 1745, 56, t);
    y -= 55;
  }
  f.Tekst({235, y - 25}, 1095, kTekstDrobny,
          "(wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 9 lub wypełnili część D)");
  f.Tekst({1330, y - 25}, 590, kTekstDrobny, " zł, gr", true);
  y -= 30;
  RysujWiersze(f, y, n, kWierszeB2);
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 47}, 1745, 56, "B.3. ŁĄCZNE ODLICZENIA, NA PODSTAWIE ART. 26E UST. 7 USTAWY");
  y -= 55;
  RysujWiersze(f, y, n, kWierszeB3);
  GrupaLat(f, y, n, "w poz. 13-30) 4).");
  // The two groups cannot be swapped: the amounts of this one, 53 to 63, join 37 in the common
  // limit of the C.1 and D.1.1 deductions, and those of the first group do not.
  GrupaLat(f, y, n, "w poz. 33-36) 4).");
  RysujWiersze(f, y, n, kWierszeRazem);
  NUMERSTRONY(f, kSymbolPitBR, kWariantPitBR, 2, 4);
}

// Field n of this page is position n + 32. The calls below add 5 + 2 + 24 + 4 = 35 fields, the
// count in kPolPitBR[1].
std::shared_ptr<Formularz> ZrobPitBR_2(std::optional<double> zakladki) {
  auto strona = NowaStrona(kPolPitBR[1], zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitBR_2(s); };
  int n = 1;
  // Top of row 33, which the drawing reaches after four heading lines of 55 and a strip of 30, 250
  // below kGora.
  double y = 2485;
  for (const WierszB& w : kWierszeB2) {
    // 37 is the sum of 33 to 36 and takes no input; 35 and 36 get taller frames to fill their
    // rows.
    PoleKwoty(f, n, y, w.pozycja != 37, w.pozycja == 35 ? 75 : w.pozycja == 36 ? 125 : 50);
    y -= w.wysokosc;
  }
  y -= 55;
  for (int i = 0; i < 2; ++i, y -= 80) PoleKwoty(f, n, y, false);
  // Both groups of years in one run, as the second follows the first without a gap: twelve rows
  // for positions 40 to 63.
  for (int i = 0; i < 12; ++i, y -= 80) {
    strony::DodajPoleKomorek(f, n, {950, y - 75}, {260, 50}, {850, y - 75}, {480, 50}, TypPola::Calkowita, 4, true, true);
    PoleKwoty(f, n, y, true);
  }
  // The calculation writes 64 and 65, so only 66 and 67 are created for input.
  for (int p = 64; p <= 67; ++p, y -= 80) PoleKwoty(f, n, y, p >= 66);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitBR_2(a, b, w); };
  return strona;
}

void ZmianaPitBR_2(int nrStrony, int nrPola, bool wymus) { ZmianaStronyPitBR(2, nrStrony, nrPola, wymus); }

}  // namespace qv
