/*
 * Builds and draws the two PIT/D pages and passes their changes to the form data. For each page a
 * Zrob function places the input fields, and a Rysuj function, attached as Tlo, draws the frames,
 * numbers and texts. Both walk down from 2735 in a running nY, and nothing ties the two walks
 * together, so a row changed in one must be changed in the other. The order in which fields are
 * added fixes their slots, by which the window code addresses them. Edits arrive through Zmiana
 * and end in PrzejmijZmiane.
 */
#include "forms/attachments/pitd/strony/StronyPitD.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "forms/attachments/pitd/oblicz/PitD.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

namespace {

constexpr double kSzerokoscFormy = 2100, kWysokoscFormy = 2950, kSzerokoscOkna = 800, kWysokoscOkna = 1123;

// pol is the number of field slots and has to agree with the fields the caller adds: 27 on page 1
// and 13 on page 2.
std::shared_ptr<Formularz> NowaStrona(int pol) {
  return std::make_shared<Formularz>(pol, kSzerokoscFormy, kWysokoscFormy, kSzerokoscOkna, kWysokoscOkna, std::nullopt,
                                     "rys");
}

// One field in the next slot; the click area given, or the text area widened by 10 each side.
CPole& Dodaj(Formularz& f, int& nPole, ParaFormy pos, ParaFormy size, TypPola typ, Liczba dl, bool editable,
             std::optional<std::pair<ParaFormy, ParaFormy>> klik = std::nullopt, bool pola = false, int sumator = 0) {
  // An amount at x 1650 and 260 wide thus takes clicks from 1640 to 1920, just inside its frame
  // from 1630 to 1930.
  const ParaFormy kpos = klik ? klik->first : ParaFormy{pos.x - 10, pos.y};
  const ParaFormy ksize = klik ? klik->second : ParaFormy{size.x + 20, size.y};
  return f.UstawPole(nPole++, std::make_unique<CPole>(pos, size, kpos, ksize, "", typ, dl, pola, editable, sumator));
}

CPole& Kwota(Formularz& f, int& nPole, double x, double y, double w, bool editable = true, int sumator = 0) {
  return Dodaj(f, nPole, {x, y}, {w, 50}, TypPola::Kwota, Liczba(-1), editable, std::nullopt, false, sumator);
}

// Null when page n is not there or is not a Formularz, so callers test the result.
Formularz* Strona(int n) { return dynamic_cast<Formularz*>(STRONY().F(n)); }

// Lines of a row at x, standing on nY - 30, - 55, - 80 ...: a caption and the small print that
// explains it, unless said otherwise.
void Linie(Formularz& f, double x, double nY, double w, std::initializer_list<std::string_view> linie,
           UkladLinii uklad = UkladLinii::Opis) {
  LinieTekstu(f, x, nY - 30, w, std::span(linie.begin(), linie.size()), uklad);
}

// A position box captioned with the running number and "." (or the given ending).
void Ramka(Formularz& f, double x, double dol, double w, double h, int& nPoz, std::string_view koniec = ".") {
  // The number rises after use. An ending other than "." carries the caption on, as in "17. Podać
  // rodzaj :".
  f.FPole({x, dol}, {w, h}, std::to_string(nPoz++) + std::string(koniec));
}

void Regula(Formularz& f, double nY) { f.Linia({165, nY}, {1930, nY}); }

// nY is not lowered here: callers subtract the 60 themselves, so a text can share the band with
// the column heads.
void Naglowki2(Formularz& f, double nY) {
  f.Prost({1430, nY - 60}, {1680, nY});
  f.Prost({1680, nY - 60}, {1930, nY});
  f.Tekst({1430, nY - 43}, 250, 36, "podatnik", false, true);
  f.Tekst({1680, nY - 43}, 250, 36, "małżonek", false, true);
}

// A row of one amount: description cell from x, the box 1630 to 1930.
void WierszKwoty(Formularz& f, double& nY, double h, int& nPoz, double xOpisu,
                 std::initializer_list<std::string_view> linie, double wLinii = 1375,
                 UkladLinii uklad = UkladLinii::Opis) {
  // With the default width the text ends at 235 + 10 + 1375 = 1620, 10 short of the amount box. A
  // cell starting at 285 needs a width of 1325 to end there too.
  f.Prost({xOpisu, nY - h}, {1630, nY});
  Linie(f, xOpisu + 10, nY, wLinii, linie, uklad);
  Ramka(f, 1630, nY - h, 300, h, nPoz);
  nY -= h;
}

// A row of a taxpayer-and-spouse pair: description cell 235 to 1430, boxes 1430 and 1680.
void WierszPary(Formularz& f, double& nY, int& nPoz, std::initializer_list<std::string_view> linie) {
  f.Prost({235, nY - 80}, {1430, nY});
  Linie(f, 245, nY, 1175, linie);
  // Two numbers are taken, taxpayer first: 13 and 14, then 15 and 16 on the next call. The request
  // pairs in kKolumnyWnioskuPitD count on that order.
  Ramka(f, 1430, nY - 80, 250, 80, nPoz);
  Ramka(f, 1680, nY - 80, 250, 80, nPoz);
  nY -= 80;
}

// nStrona and nPole tell the form what changed, while strona is the page to redraw. Nothing is
// redrawn when there is no active form or ZmianaWFormularzu returns false.
void PrzejmijZmiane(int nStrona, int nPole, bool lWymus, int strona) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd || !ZmianaWFormularzu(*fd, nStrona, nPole, lWymus)) return;
  if (Formularz* f = Strona(strona)) f->PrzerysujPola(lWymus, nPole);
}

}  // namespace

// ===== PIT/D page 1 ============================================================================

std::shared_ptr<Formularz> ZrobPitD(bool) {
  auto strona = NowaStrona(27);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitD(s); };
  double nY = 2735;
  int nPole = 1;
  FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(f, nY, nPole, true);
  Dodaj(f, nPole, {1020, 2395}, {260, 50}, TypPola::Calkowita, Liczba(4), false,
        std::pair{ParaFormy{910, 2395}, ParaFormy{380, 50}}, true);
  // 2300 is the top of the grey ground; 130 of introduction, 10 of separator and 75 of heading
  // leave 2085 for section A.1.
  nY = 2300 - 130 - 10 - 75;
  for (int osoba = 0; osoba < 2; ++osoba) {
    nY -= 45;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, nY, nPole);
  }
  nY -= 10 + 75 + 140;
  // Position 10 is the one field here given a summing-sheet number, 1, and ZrobSumatorPitD builds
  // a sheet for type 1 alone.
  for (int poz = 10; poz <= 12; ++poz) {
    // A field 50 high, set 75 below the top of a row of 80, leaves 5 beneath it and 25 above for
    // the printed number.
    Kwota(f, nPole, 1650, nY - 75, 260, true, poz == 10 ? 1 : 0);
    nY -= 80;
  }
  // The 95 is the request's heading with its note, the 60 its column heads.
  nY -= 95 + 60;
  // Fields go in row by row, so slots 17 and 18 are the PIT-28 pair, positions 13 and 14, and
  // slots 19 and 20 the PIT-36 or PIT-37 pair, positions 15 and 16.
  for (int wiersz = 0; wiersz < 2; ++wiersz) {
    Kwota(f, nPole, 1450, nY - 75, 210);
    Kwota(f, nPole, 1700, nY - 75, 210);
    nY -= 80;
  }
  nY -= 45 + 50;
  // Both text lines belong to position 17, so from here on slot and position lie one further
  // apart: position 16 is slot 20, but position 18 is slot 23.
  Dodaj(f, nPole, {600, nY - 75}, {1010, 50}, TypPola::Tekst, Liczba(100), true);
  Dodaj(f, nPole, {600, nY - 125}, {1010, 50}, TypPola::Tekst, Liczba(100), true);
  Dodaj(f, nPole, {1650, nY - 75}, {260, 50}, TypPola::Kwota, Liczba(-1), true,
        std::pair{ParaFormy{1640, nY - 125}, ParaFormy{280, 100}});
  nY -= 130;
  Kwota(f, nPole, 1650, nY - 75, 260);
  nY -= 80 + 55;
  // Position 20 is the sum of 18 and 19, so it is not open to typing.
  Kwota(f, nPole, 1650, nY - 75, 260, false);
  nY -= 80;
  for (int poz = 21; poz <= 22; ++poz) {
    Kwota(f, nPole, 1650, nY - 75, 260);
    nY -= 80;
  }
  f.Zmiana = [](int nStrona, int nPoleLewe, bool wymus) { ZmianaPitD(nStrona, nPoleLewe, wymus); };
  return strona;
}

void RysujPitD(Formularz& f) {
  ZAZAZO(f);
  double nY = 2735;
  int nPoz = 1;
  FORMULARZWYSWIETLNIPPESEL_2_ZAL(f, nY, nPoz);
  f.Tekst({175, 2580}, 0, 70, "PIT/D");
  f.Tekst({400, 2590}, 1530, 36,
          "Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w "
          "urzędach.");
  f.Tekst({400, 2485}, 1600, 60, "INFORMACJA O ODLICZENIU WYDATKÓW MIESZKANIOWYCH");
  f.Tekst({300, 2400}, 580, 50, "w roku podatkowym", true);
  // The 3 is part of the text and not taken from nPoz, which is why nPoz is set to 4 before
  // section A.1.
  f.FPole({900, 2390}, {400, 80}, "3. Rok");

  nY = 2300;
  // The ground goes down before the frames and texts, which have to lie on top of it. Its lower
  // edge, 455, is a fixed number and must follow the last row if rows are added or resized.
  f.ProstR({165, 455}, {1930, nY}, SRODOWISKOFORMULARZY().FormSzary);
  Linie(f, 175, nY, 1745,
        {"Załącznik do zeznań: PIT-28, PIT-36 i PIT-37.",
         "Małżonkowie, bez względu na sposób opodatkowania, składają jeden wspólny załącznik PIT/D,",
         "podając w nim dane identyfikacyjne obojga małżonków.",
         "Zasada ta nie dotyczy małżonków, w stosunku do których orzeczono separację."},
        UkladLinii::Drobny);
  nY -= 130;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, nY);
  f.Tekst({175, nY - 65}, 1745, 56, "A. DANE IDENTYFIKACYJNE");
  nY -= 75;
  nPoz = 4;
  for (std::string_view naglowek : {"A.1. DANE PODATNIKA", "A.2. DANE MAŁŻONKA"}) {
    Regula(f, nY);
    f.Tekst({175, nY - 46}, 1745, 46, naglowek);
    nY -= 45;
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, nY, nPoz);
  }
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, nY);
  f.Tekst({175, nY - 65}, 1745, 56, "B. ODLICZENIA OD DOCHODU (PRZYCHODU)");
  nY -= 75;
  Regula(f, nY);
  f.Tekst({175, nY - 50}, 1745, 46, "B.1. ULGA ODSETKOWA Z TYTUŁU SPŁATY ODSETEK OD KREDYTU (POŻYCZKI)");
  f.Tekst({245, nY - 95}, 1745, 46, "ZACIĄGNIĘTEGO NA CELE MIESZKANIOWE");
  f.Tekst({245, nY - 135}, 1675, 36,
          "Podatnicy, którzy po raz pierwszy dokonują odliczeń w ramach ulgi odsetkowej, wraz z załącznikiem PIT/D "
          "składają oświadczenie PIT-2K");
  nY -= 140;
  // Two people with three positions each have used up 4 to 9. Setting 10 outright keeps the
  // numbers right whatever the shared section leaves in nPoz; the texts below cite them as plain
  // digits.
  nPoz = 10;
  WierszKwoty(f, nY, 80, nPoz, 235,
              {"Wydatki poniesione na spłatę odsetek od kredytu (pożyczki), przypadające do odliczenia w roku "
               "podatkowym"});
  WierszKwoty(f, nY, 80, nPoz, 235,
              {"Kwota wydatków przypadająca do odliczenia od przychodu w PIT-28",
               "Kwotę tę należy wpisać w wierszu \"Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D\" zeznania "
               "PIT-28,",
               "zgodnie z opisem zamieszczonym w zeznaniu."},
              1325);
  WierszKwoty(f, nY, 80, nPoz, 235,
              {"Kwota przypadająca do odliczenia od dochodu w PIT-36 lub w PIT-37",
               "Od kwoty z poz. 10 należy odjąć kwotę z poz. 11. Kwotę tę należy wpisać w wierszu \"Ulga odsetkowa - "
               "wykazana",
               "w części B.1. załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w "
               "zeznaniach."},
              1325);
  Regula(f, nY);
  f.Tekst({175, nY - 50}, 1745, 46, "B.1.1. WNIOSEK MAŁŻONKÓW");
  f.Tekst({235, nY - 90}, 1685, 43,
          "(Dotyczy tylko małżonków składających odrębne zeznania PIT-37 lub składających zeznania PIT-36, PIT-28)");
  nY -= 95;
  // This stands in the left-hand part of the band that holds the column heads, so nY goes down
  // once for both.
  Linie(f, 245, nY, 1175, {"Informujemy, że kwotę z poz. 11 lub 12 odliczamy od naszego dochodu (przychodu)",
                           "w następujący sposób:"},
        UkladLinii::Drobny);
  Naglowki2(f, nY);
  nY -= 60;
  WierszPary(f, nY, nPoz,
             {"Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28",
              "Kwotę z poz. 13 lub 14 należy przenieść do wiersza \"Ulga odsetkowa - wykazana w części B.1.",
              "załącznika PIT/D\" zeznania PIT-28, zgodnie z opisem zamieszczonym w zeznaniu."});
  WierszPary(f, nY, nPoz,
             {"Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w PIT-37",
              "Kwotę z poz. 15 lub 16 należy przenieść do wiersza \"Ulga odsetkowa - wykazana w części B.1.",
              "załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w zeznaniach."});
  Regula(f, nY);
  f.Tekst({175, nY - 50}, 1745, 46, "B.2. ODLICZENIA WYDATKÓW - NA ZASADZIE PRAW NABYTYCH");
  nY -= 45;
  f.Tekst({245, nY - 50}, 1745, 36, "(Dotyczy wydatków innych niż wymienione w części B.1.)");
  nY -= 50;
  // The row is put together by hand because it has three parts: description to 580, kind of
  // expense to 1630 and amount to 1930. The two frames take 17 and 18 in that order.
  f.Prost({235, nY - 130}, {580, nY});
  Linie(f, 245, nY, 325,
        {"Wydatki mieszkaniowe", "poniesione w roku", "podatkowym", "Do wysokości", "przysługującego limitu."},
        UkladLinii::Drobny);
  Ramka(f, 580, nY - 130, 1050, 130, nPoz, ". Podać rodzaj :");
  Ramka(f, 1630, nY - 130, 300, 130, nPoz);
  nY -= 130;
  WierszKwoty(f, nY, 80, nPoz, 235,
              {"Odliczenia, które nie znalazły pokrycia w dochodzie (przychodzie) za lata ubiegłe"}, 1425);
  Regula(f, nY);
  f.Tekst({175, nY - 50}, 1745, 46, "B.3. KWOTA PRZYPADAJĄCA DO ODLICZENIA OD DOCHODU (PRZYCHODU) W ROKU PODATKOWYM");
  nY -= 55;
  // The total's row does without WierszKwoty because its second line stands at the very foot of
  // the row, 80 down, rather than close under the first.
  f.Prost({235, nY - 80}, {1630, nY});
  f.Tekst({245, nY - 32}, 1375, 36, "Ogółem do odliczenia w roku podatkowym");
  f.Tekst({245, nY - 80}, 1375, 36, "Suma kwot z poz. 18 i 19.");
  Ramka(f, 1630, nY - 80, 300, 80, nPoz);
  nY -= 80;
  WierszKwoty(f, nY, 80, nPoz, 235,
              {"Kwota przypadająca do odliczenia od przychodu w PIT-28",
               "Kwotę tę należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części B.3. załącznika PIT/D\" "
               "zeznania",
               "PIT-28, zgodnie z opisem zamieszczonym w zeznaniu."});
  WierszKwoty(f, nY, 80, nPoz, 235,
              {"Kwota przypadająca do odliczenia od dochodu w PIT-36 lub w PIT-37",
               "Od kwoty z poz. 20 należy odjąć kwotę z poz. 21. Kwotę tę należy wpisać w wierszu \"Odliczenia "
               "mieszkaniowe -",
               "wykazane w części B.3. załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w "
               "zeznaniach."});
  NUMERSTRONY(f, "PIT/D", kWariantPitD, 1, 2);
}

void ZmianaPitD(int nStrona, int nPole, bool lWymus) {
  // Identifiers are dealt with before the form takes the change. If page 1 is not there, this step
  // is left out and the form still gets the change.
  if (Formularz* f = Strona(1)) ZMIANAFORMULARZNIPPESEL_2(*f, nPole);
  PrzejmijZmiane(nStrona, nPole, lWymus, 1);
}

// ===== PIT/D page 2 ============================================================================

std::shared_ptr<Formularz> ZrobPitD_2(bool) {
  // Slots start again at 1 while positions go on from 23, so a slot here is the position less 22:
  // slot 13 is position 35.
  auto strona = NowaStrona(13);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitD_2(s); };
  double nY = 2735;
  int nPole = 1;
  nY -= 105 + 60;
  // The lambda changes nPole and nY by reference, so its second call carries on from the fields
  // added in between: first positions 23 to 26, later 32 to 35.
  auto pary = [&] {
    for (int wiersz = 0; wiersz < 2; ++wiersz) {
      Kwota(f, nPole, 1450, nY - 75, 210);
      Kwota(f, nPole, 1700, nY - 75, 210);
      nY -= 80;
    }
  };
  pary();
  nY -= 10 + 60;
  // The row of position 27 is 105 high for its four lines of text, so the click area grows to 75
  // and reaches down to nY - 100.
  Dodaj(f, nPole, {1650, nY - 75}, {260, 50}, TypPola::Kwota, Liczba(-1), true,
        std::pair{ParaFormy{1640, nY - 100}, ParaFormy{280, 75}});
  nY -= 105 + 55;
  Kwota(f, nPole, 1650, nY - 75, 260);
  nY -= 80 + 55;
  // Like position 20 on page 1, this total, position 29, is not typed: it is the sum of 27 and 28.
  Kwota(f, nPole, 1650, nY - 75, 260, false);
  nY -= 80;
  for (int poz = 30; poz <= 31; ++poz) {
    Kwota(f, nPole, 1650, nY - 75, 260);
    nY -= 80;
  }
  // The request's heading, two lines of note and the column heads make 190, from 1805 down to
  // 1615. The last two rows then end at 1455, the lower edge of the grey ground in RysujPitD_2,
  // which is a good check after a change of heights.
  nY -= 50 + 40 + 40 + 60;
  pary();
  f.Zmiana = [](int nStrona, int nPoleLewe, bool wymus) { ZmianaPitD_2(nStrona, nPoleLewe, wymus); };
  return strona;
}

void RysujPitD_2(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({165, 1455}, {1930, 2735}, SRODOWISKOFORMULARZY().FormSzary);
  double nY = 2735;
  // Carries on from 22, the last position of page 1. A position added there means raising this
  // number and the digits cited in the texts.
  int nPoz = 23;
  Regula(f, nY);
  f.Tekst({175, nY - 50}, 1745, 46, "B.3.1. WNIOSEK MAŁŻONKÓW");
  f.Tekst({235, nY - 80}, 1685, kTekstDrobny,
          "(Dotyczy tylko małżonków składających odrębne zeznania PIT-37 lub składających zeznania PIT-36, PIT-28, z "
          "wyjątkiem małżonków w stosunku");
  f.Tekst({235, nY - 105}, 1685, kTekstDrobny, "do których orzeczono separację)");
  nY -= 105;
  Naglowki2(f, nY);
  Linie(f, 245, nY, 1175, {"Informujemy, że kwotę z poz. 21 lub 22 odliczamy od naszego dochodu (przychodu)",
                           "w następujący sposób:"},
        UkladLinii::Drobny);
  nY -= 60;
  WierszPary(f, nY, nPoz,
             {"Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28",
              "Kwotę z poz. 23 lub 24 należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części B.3.",
              "załącznika PIT/D\" zeznania PIT-28, zgodnie z opisem zamieszczonym w zeznaniu."});
  WierszPary(f, nY, nPoz,
             {"Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w PIT-37",
              "Kwotę z poz. 25 lub 26 należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części B.3.",
              "załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w zeznaniach."});
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, nY);
  f.Tekst({175, nY - 60}, 1745, 56, "C. ODLICZENIA OD PODATKU");
  nY -= 60;
  WierszKwoty(f, nY, 105, nPoz, 235,
              {"Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w roku podatkowym oszczędności",
               "na jednym rachunku oszczędnościowo-kredytowym i w jednym banku prowadzącym kasę mieszkaniową",
               "30% wydatków poniesionych w roku podatkowym, nie więcej niż 11 340 zł w ramach przysługującego",
               "limitu odliczeń na dany rok."},
              1375, UkladLinii::Drobny);
  Regula(f, nY);
  f.Tekst({175, nY - 50}, 1745, 46, "C.1. ODLICZENIA, KTÓRE NIE ZNALAZŁY POKRYCIA W PODATKU ZA LATA UBIEGŁE");
  nY -= 55;
  WierszKwoty(f, nY, 80, nPoz, 235, {"Kwota odliczenia"});
  Regula(f, nY);
  f.Tekst({175, nY - 50}, 1745, 46, "C.2. KWOTA PRZYPADAJĄCA DO ODLICZENIA OD PODATKU W ROKU PODATKOWYM");
  nY -= 55;
  f.Prost({235, nY - 80}, {1630, nY});
  f.Tekst({245, nY - 32}, 1375, 36, "Ogółem do odliczenia w roku podatkowym");
  f.Tekst({245, nY - 80}, 1375, 36, "Suma kwot z poz. 27 i 28.");
  Ramka(f, 1630, nY - 80, 300, 80, nPoz);
  nY -= 80;
  // The cell starts at 285, 50 further in than the rows above, and its text is narrowed to 1325 so
  // that it still ends at 1620.
  WierszKwoty(f, nY, 80, nPoz, 285,
              {"Kwota przypadająca do odliczenia od podatku w PIT-28",
               "Kwotę tę należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części C.2. załącznika PIT/D\" "
               "zeznania",
               "PIT-28, zgodnie z opisem zamieszczonym w zeznaniu."},
              1325);
  WierszKwoty(f, nY, 80, nPoz, 285,
              {"Kwota przypadająca do odliczenia od podatku w PIT-36 lub w PIT-37",
               "Od kwoty z poz. 29 należy odjąć kwotę z poz. 30. Kwotę tę należy wpisać w wierszu \"Odliczenia "
               "mieszkaniowe -",
               "wykazane w części C.2. załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w "
               "zeznaniach."},
              1325);
  Regula(f, nY);
  f.Tekst({175, nY - 50}, 1745, 46, "C.2.1 WNIOSEK MAŁŻONKÓW");
  nY -= 50;
  f.Tekst({235, nY - 40}, 1685, 36,
          "(Dotyczy tylko małżonków składających odrębne zeznania PIT-36, PIT-37 lub składających zeznania PIT-28, z "
          "wyjątkiem małżonków, w stosunku");
  nY -= 40;
  f.Tekst({235, nY - 40}, 1685, 36, "do których orzeczono separację)");
  nY -= 40;
  // One line beside the column heads, 1175 wide so that it ends at 1420, before the taxpayer's
  // column at 1430.
  f.Tekst({245, nY - 30}, 1175, 36,
          "Informujemy, że kwotę z poz. 30 lub 31 odliczamy od naszego podatku w następujący sposób:");
  Naglowki2(f, nY);
  nY -= 60;
  WierszPary(f, nY, nPoz,
             {"Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-28",
              "Kwotę z poz. 32 lub 33 należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części C.2.",
              "załącznika PIT/D\" zeznania PIT-28, zgodnie z opisem zamieszczonym w zeznaniu."});
  WierszPary(f, nY, nPoz,
             {"Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-36 lub w PIT-37",
              "Kwotę z poz. 34 lub 35 należy wpisać w wierszu \"Odliczenia mieszkaniowe - wykazane w części C.2.",
              "załącznika PIT/D\" zeznania PIT-36 lub PIT-37, zgodnie z opisami zamieszczonymi w zeznaniach."});
  NUMERSTRONY(f, "PIT/D", kWariantPitD, 2, 2);
}

// Page 2 carries no identifier fields, so the change goes straight to the form data.
void ZmianaPitD_2(int nStrona, int nPole, bool lWymus) { PrzejmijZmiane(nStrona, nPole, lWymus, 2); }

}  // namespace qv
