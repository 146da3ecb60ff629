/*
 * Draws and builds the two pages of PIT-28/B from one geometry kept in two places: the Rysuj
 * routines put down texts and numbered boxes, the Zrob routines lay the fields over them. Both
 * walk down the page with a y passed by reference, beside a running number that counts form
 * positions in the drawing and fields in the builder. The partnership block is likewise a pair of
 * routines, whose steps in y must stay equal or the fields leave their boxes. Each builder hangs
 * its drawing on Tlo and its handler on Zmiana; the handler passes a change to the form data and
 * then redraws its page.
 */
#include "forms/pit28/strony/StronyPit28B.h"

#include <array>
#include <string>

#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/pit28/oblicz/PozycjePit28.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SeparatorySekcji.h"
#include "platform/core/Liczba.h"

namespace qv {

using namespace strony;

namespace {

// The nine rate columns: left edge of the boxes and of the fields, as the form writes them.
constexpr double kKrok = 188.3333;
// k runs from 0 to 8. Column 8 starts at 1741.67 and one full step ends it at 1930, the right edge
// of the 1695-wide boxes that start at 235.
double Kolumna(int k) { return 235 + kKrok * k; }
// Fields start 20 inside their box, so a field of 148 ends about 15 before the right edge of a box
// of 183.
double KolumnaPola(int k) { return 255 + kKrok * k; }
// An ordinary box is 5 narrower than the step, which leaves a gap before the next column; the last
// one takes the whole step and so closes the table at the right edge.
constexpr double kSzerKolumny = 183.3333, kSzerOstatniej = 188.3333;

// Indexed by column without a bounds check, so the loops that run to 9 depend on there being nine
// labels here.
constexpr std::array<const char*, 9> kStawki{"3%", "5,5%", "8,5%", "10%", "12%", "12,5%", "14%", "15%", "17%"};

// A rate table at yt: its caption, the header row with the rate labels, and the rows "1" and
// "2" of nine boxes each.
void TabelaStawek(Formularz& f, double yt, int& nPoz, bool drugaTabela) {
  f.Linia({kLewa, yt}, {kPrawa, yt});
  // 2 under the caption size: its ink, ascenders to descender, fits the 30 of its band.
  f.Tekst({175, yt - 30}, 1755, kTekstPodpisu - 2, "w tym opodatkowany według stawki:", false, true);
  f.Linia({kLewa, yt - 30}, {kPrawa, yt - 30});
  f.Prost({kLewa, yt - 80}, {235, yt - 30});
  for (int k = 0; k < 9; ++k) {
    f.Prost({Kolumna(k), yt - 80}, {k == 8 ? kPrawa : Kolumna(k) + kSzerKolumny, yt - 30});
    f.Tekst({Kolumna(k), yt - 70}, kSzerKolumny, 36, std::string(kStawki[static_cast<std::size_t>(k)]) + (drugaTabela ? " 1), 2)" : " 1)"),
            false, true);
  }
  for (int w = 1; w <= 2; ++w) {
    // The table takes 240 units in all: 30 for the caption, 50 for the header and two rows of 80.
    // With yt at 1545, row 1 has its bottom at 1385 and row 2 at 1305.
    const double dol = yt - 80 - 80 * w;
    f.Prost({kLewa, dol}, {235, dol + 80});
    f.Tekst({kLewa, dol + 20}, 70, 46, std::to_string(w), false, true);
    for (int k = 0; k < 9; ++k) {
      // Ramka moves nPoz on by one, so the rows are numbered from left to right: a table entered
      // with 11 gives 11 to 19 in row 1 and 20 to 28 in row 2.
      Ramka(f, nPoz, Kolumna(k), dol, k == 8 ? kSzerOstatniej : kSzerKolumny, 80);
    }
  }
}

// A captioned cell to the left of a box of the partnership block.
void Podpis(Formularz& f, double dol, double gora, double x0, const char* tekst) {
  f.Prost({x0, dol}, {1438, gora});
  f.Tekst({x0 + 10, gora - 32}, 1267, 36, tekst);
}

}  // namespace

// The two bounds only switch the halves on or off; other values do not cut the block at a given
// position. Page 2 passes 18 and 38 and still gets the whole second half, 30 to 47. Both halves
// leave y at their lower edge, ready for what follows.
void RYSUJPIT28B_DANEDOTYCZACESPOLKI(Formularz& f, double& y, int& nPoz, int spolka, int od, int doPozycji) {
  if (od <= 7) {
    const double y0 = y;
    const std::string nr = std::to_string(spolka);
    f.Linia({kLewa, y0}, {kPrawa, y0});
    f.Tekst({175, y0 - 50}, 1745, 46,
            "C." + nr + ". DANE DOTYCZĄCE SPÓŁKI I DANE DOTYCZĄCE PRZYCHODÓW SPÓŁKI (" + nr + ")");
    Ramka(f, nPoz, 235, y0 - 130, 1695, 80, " Nazwa pełna spółki");
    Ramka(f, nPoz, 235, y0 - 210, 1695, 80, " Identyfikator podatkowy NIP spółki");
    Ramka(f, nPoz, 1438, y0 - 340, 493, 130);
    Podpis(f, y0 - 290, y0 - 210, 235, "Udział podatnika w przychodach spółki");
    f.Tekst({1355, y0 - 285}, 555, 50, "%", true);
    Podpis(f, y0 - 370, y0 - 290, 235, "Przychód spółki");
    Ramka(f, nPoz, 1438, y0 - 370, 493, 80);
    TabelaStawek(f, y0 - 370, nPoz, false);
    // Starts 610 below the top: 370 for the heading and the first four boxes, then 240 for the
    // rate table. The last box ends at 690, the amount by which the field routine lowers its y as
    // well.
    f.Prost({kLewa, y0 - 690}, {1438, y0 - 610});
    f.Tekst({175, y0 - 642}, 1438, 36, "Przychód przypadający na podatnika");
    f.Tekst({175, y0 - 690}, 1438, 36, "Kwotę z poz. 10 należy pomnożyć przez udział z poz. 9.");
    Ramka(f, nPoz, 1438, y0 - 690, 493, 80);
    y = y0 - 690;
  }
  if (doPozycji >= 30) {
    TabelaStawek(f, y, nPoz, true);
    // The height of the rate table, which takes its top by value and so does not move y itself.
    y -= 240;
  }
}

void RysujPit28B(Formularz& f) {
  ZAZAZO(f);
  f.FPole({165, 2655}, {650, 80}, "1. Identyfikator podatkowy NIP podatnika");
  f.Tekst({175, 2580}, 0, 70, "PIT-28/B");
  f.Tekst({220, 2515}, 1600, 60, "INFORMACJA O PRZYCHODACH PODATNIKA Z DZIAŁALNOŚCI", false, true);
  f.Tekst({220, 2455}, 1600, 60, "PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK)", false, true);
  f.Tekst({320, 2395}, 580, 60, "za rok", true);
  f.FPole({920, 2375}, {280, 80}, "2. Rok");
  // The ground goes down before the texts and boxes that lie on it. Its lower edge, 295, is where
  // the blocks end: 1915 less 690 and 240 for partnership 1, less 690 for the first half of
  // partnership 2.
  f.ProstR({kLewa, 295}, {kPrawa, 2365}, SRODOWISKOFORMULARZY().FormSzary);
  // 2 under the caption size: the two lines, 30 apart, fill the 60 of their band.
  f.Tekst({175, 2334.5}, 1745, kTekstPodpisu - 2,
          "Formularz może być składany tylko jako załącznik do zeznania PIT-28 i PIT-28S. Formularz PIT-28/B składa "
          "również przedsiębiorstwo w spadku");
  f.Tekst({175, 2304.5}, 1745, kTekstPodpisu - 2, "w związku z działalnością prowadzoną w formie spółki cywilnej.");
  double y = 2305;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  f.Tekst({175, 2235}, 1745, 56, "A. DANE IDENTYFIKACYJNE PODATNIKA");
  y = 2225;
  int n = 3;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, n);
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  f.Tekst({175, 2075}, 1745, 56, "B. INFORMACJA O ZAŁĄCZNIKACH");
  Ramka(f, n, 235, 1985, 1695, 80, " Ogólna liczba składanych załączników PIT-28/B");
  y = 1985;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  f.Tekst({175, 1915}, 1745, 56, "C. DANE DOTYCZĄCE DZIAŁALNOŚCI PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK)");
  y = 1915;
  n = 7;
  RYSUJPIT28B_DANEDOTYCZACESPOLKI(f, y, n, 1, 7, 47);
  // The numbering starts again at 7, as both partnerships use the same position numbers on paper;
  // only y carries on from the first block. The bound 29 keeps the second half off this page.
  n = 7;
  RYSUJPIT28B_DANEDOTYCZACESPOLKI(f, y, n, 2, 7, 29);
  NUMERSTRONY(f, "PIT-28/B", kWariantPit28B, 1, 2);
}

void RysujPit28B_2(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 675}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // Continues partnership 2 where page 1 stopped. The block uses 30 to 47, so the totals of part D
  // get 48 to 65 and the box of part E gets 66.
  int n = 30;
  RYSUJPIT28B_DANEDOTYCZACESPOLKI(f, y, n, 2, 18, 38);
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  f.Tekst({175, 2425}, 1745, 56, "D. RAZEM PRZYCHODY Z DZIAŁALNOŚCI PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK)");
  f.Tekst({235, 2365}, 1685, 56, "OPODATKOWANE WEDŁUG POSZCZEGÓLNYCH STAWEK");
  f.Tekst({235, 2325}, 1685, 36,
          "Kwoty wynikające z części D należy przenieść odpowiednio do części D zeznania PIT-28 albo części C zeznania "
          "PIT-28S. 3)");
  f.Linia({kLewa, 2325}, {kPrawa, 2325});
  f.Prost({kLewa, 2245}, {235, 2325});
  for (int k = 0; k < 9; ++k) {
    f.Prost({Kolumna(k), 2245}, {k == 8 ? kPrawa : Kolumna(k) + kSzerKolumny, 2325});
    f.Tekst({Kolumna(k), 2285}, k == 8 ? 192.3333 : kSzerKolumny, 36, std::string(kStawki[static_cast<std::size_t>(k)]) + " 1)",
            false, true);
    f.Tekst({Kolumna(k) + 20, 2250}, 155, 36, "zł,  gr", true);
  }
  for (int w = 1; w <= 2; ++w) {
    const double gora = 2245 - 130 * (w - 1), dol = gora - 130;
    f.Prost({kLewa, dol}, {235, gora});
    f.Tekst({kLewa, gora - 85}, 70, 46, std::to_string(w), false, true);
    for (int k = 0; k < 9; ++k) {
      Ramka(f, n, Kolumna(k), dol, k == 8 ? kSzerOstatniej : kSzerKolumny, 130);
      // The position summed in this column, in the same row of the share table: for k = 2 row 1
      // names position 32 and row 2 position 41.
      const int zrodlo = (w == 1 ? 30 : 39) + k;
      const char* kropka = k == 0 ? "" : ".";
      // The upper note 5 units higher than the printed form has it: there it touches the lower one.
      f.Tekst({Kolumna(k) + 5, gora - 105}, 178.3333, 36, std::string("Suma kwot") + kropka, false, true);
      f.Tekst({Kolumna(k) + 5, dol}, 178.3333, 36, "z poz. " + std::to_string(zrodlo) + kropka, false, true);
    }
  }
  y = 1985;
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  f.Tekst({175, 1915}, 1745, 56, "E. INFORMACJA O OKRESIE ZAWIESZENIA DZIAŁALNOŚCI GOSPODARCZEJ");
  f.Tekst({175, 1855}, 1745, 56, "     PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK) W ROKU PODATKOWYM");
  f.Tekst({235, 1815}, 1685, 36,
          "Wypełnia wspólnik spółki jawnej, jeżeli spółka zawiesiła wykonywanie działalności gospodarczej (należy wskazać "
          "pełną nazwę spółki, identyfikator");
  f.Tekst({235, 1785}, 1685, 36,
          "podatkowy NIP spółki oraz okresy zawieszenia wykonywania działalności w roku podatkowym) 4).");
  Ramka(f, n, 235, 675, 1695, 1110);
  f.Tekst({kLewa, 595}, 1765, 46, "Objaśnienia", false, true);
  struct Nota {
    const char* znak;
    double y;
    const char *linia1, *linia2;
  };
  static constexpr Nota kNoty[] = {
      {"1)", 510,
       "Przychody opodatkowane według stawki określonej na podstawie art. 17 ustawy z dnia 20 listopada 1998 r. o "
       "zryczałtowanym podatku dochodowym",
       "od niektórych przychodów osiąganych przez osoby fizyczne (Dz. U. z 2022 r. poz. 2540, z późn. zm.) należy "
       "wpisać w odpowiedniej pozycji wiersza 2."},
      {"2)", 446,
       "Podatnik nie wykazuje przypadających na niego przychodów zwolnionych na podstawie art. 21 ust. 1 pkt 152-154 "
       "ustawy z dnia 26 lipca 1991 r. o podatku",
       "dochodowym od osób fizycznych (Dz. U. z 2022 r. poz. 2647, z późn. zm.)."},
      {"3)", 382,
       "Jeżeli podatnik składa więcej niż jeden załącznik PIT-28/B, część D wypełnia na jednym załączniku z tym że w "
       "części D sumuje odpowiednie kwoty",
       "ze wszystkich załączników."},
      {"4)", 318,
       "Jeżeli podatnik jest wspólnikiem kilku spółek, informacje dotyczące wszystkich spółek może wykazać w jednym "
       "załączniku lub w kolejnych składanych",
       "załącznikach PIT-28/B."},
  };
  // The lines 32 apart, not the printed form's 25, at which a line of this size overlaps the next.
  for (const Nota& nota : kNoty) {
    f.Tekst({kLewa, nota.y}, 1175, 36, nota.znak);
    f.Tekst({200, nota.y}, 1730, 36, nota.linia1);
    f.Tekst({200, nota.y - 32}, 1730, 36, nota.linia2);
  }
  NUMERSTRONY(f, "PIT-28/B", kWariantPit28B, 2, 2);
}

// --- Fields ---------------------------------------------------------------------------------

namespace {

// Makes the field directly instead of through DodajPole, but keeps the same contract: the form
// takes ownership of it and nPole moves on to the next free number.
CPole& PoleKomorkowe(Formularz& f, int& nPole, ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_,
                     TypPola typ, int dl, bool editable) {
  CPole& p = f.UstawPole(nPole, std::make_unique<CPole>(pos, size, pos_, size_, "", typ, Liczba(dl), true, editable));
  ++nPole;
  return p;
}

// Nine amount fields of a rate row at y.
void WierszStawek(Formularz& f, int& nPole, double y, bool editable) {
  for (int k = 0; k < 9; ++k)
    DodajPole(f, nPole, {KolumnaPola(k), y}, {148, 50}, {KolumnaPola(k) - 10, y}, {168, 50}, TypPola::Kwota, -1,
              editable);
}

}  // namespace

// Must take the same steps as the drawing of the block: 690 for the first half, 240 for the
// second. The first half makes 23 fields and the second 18, in the order of the box numbers,
// because data and zero display find a field by its number.
void ZROBPIT28B_DANEDOTYCZACESPOLKI(Formularz& f, double& y, int& nPole, int od, int doPozycji) {
  if (od <= 7) {
    y -= 50;
    DodajPole(f, nPole, {255, y - 75}, {1655, 50}, {245, y - 75}, {1675, 50}, TypPola::Tekst, 100, true);
    y -= 80;
    PoleKomorkowe(f, nPole, {777, y - 75}, {610, 50}, {245, y - 75}, {1675, 50}, TypPola::Nip, 13, true);
    y -= 80;
    // This field ends at 1875, 30 before the amount fields below it, which leaves room for the %
    // sign that the drawing puts at the right of the box.
    DodajPole(f, nPole, {1462, y - 75}, {413, 50}, {1452, y - 75}, {473, 50}, TypPola::UdzialOgraniczony, 100, true);
    y -= 80;
    // The partnership's revenue is not editable, and neither is the taxpayer's total at the end of
    // this half; the rate rows between them are.
    DodajPole(f, nPole, {1462, y - 75}, {443, 50}, {1452, y - 75}, {473, 50}, TypPola::Kwota, -1, false);
    y -= 80;
    // Passes the caption and the header of the rate table, which have no fields.
    y -= 30 + 50;
    WierszStawek(f, nPole, y - 75, true);
    y -= 80;
    WierszStawek(f, nPole, y - 75, true);
    y -= 80;
    DodajPole(f, nPole, {1462, y - 75}, {443, 50}, {1452, y - 75}, {473, 50}, TypPola::Kwota, -1, false);
    y -= 80;
  }
  if (doPozycji >= 30) {
    y -= 30 + 50;
    WierszStawek(f, nPole, y - 75, true);
    y -= 80;
    WierszStawek(f, nPole, y - 75, true);
    y -= 80;
  }
}

std::shared_ptr<Formularz> ZrobPit28B(std::optional<double> zakladki) {
  auto strona = NowaStrona(70, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit28B(s); };
  int n = 1;
  PoleKomorkowe(f, n, {185, 2660}, {610, 50}, {175, 2660}, {630, 50}, TypPola::Nip, 13, true);
  // Comes to 2455, so the year field lies at 2380, 5 above the lower edge of its box. The next
  // step brings y to 2225, where the drawing starts the identification data.
  double y = 2575 - 30 - 60 - 60 + 30;
  PoleKomorkowe(f, n, {940, y - 75}, {240, 50}, {930, y - 75}, {260, 50}, TypPola::Calkowita, 4, false);
  y -= 30 + 60 + 30 + 30 + 10 + 70;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n);
  y -= 10 + 70;
  DodajPole(f, n, {255, y - 75}, {1655, 50}, {245, y - 75}, {1675, 50}, TypPola::Calkowita, -1, false);
  y -= 80 + 10 + 60;
  ZROBPIT28B_DANEDOTYCZACESPOLKI(f, y, n, 7, 47);
  // Partnership 2 takes new field numbers although its printed positions repeat: 41 fields of the
  // first block and 23 of this one, with the six before them, make the 70 given to NowaStrona.
  ZROBPIT28B_DANEDOTYCZACESPOLKI(f, y, n, 7, 29);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPit28B(a, b, w); };
  return strona;
}

std::shared_ptr<Formularz> ZrobPit28B_2(std::optional<double> zakladki) {
  // Two share rows of nine, two total rows of nine and the text of part E make 37 fields. Field 1
  // is printed as position 30, so field and position differ by 29 on this page.
  auto strona = NowaStrona(37, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPit28B_2(s); };
  int n = 1;
  double y = kGora;
  ZROBPIT28B_DANEDOTYCZACESPOLKI(f, y, n, 30, 47);
  y -= 250;
  // The totals of part D are not editable, unlike the share rows above them.
  WierszStawek(f, n, y - 75, false);
  y -= 130;
  WierszStawek(f, n, y - 75, false);
  y -= 280 + 50;
  DodajPole(f, n, {255, y - 75}, {1655, 50}, {245, y - 75}, {1675, 50}, TypPola::Tekst, 100, true);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPit28B_2(a, b, w); };
  return strona;
}

bool UAKTUALNIJWIDOCZNOSCZERDLASPOLKIIWSPOLINKA() {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  Formularz* f = Strona(1);
  if (!fd || !f) return false;
  bool zmiana = false;
  // Positions 11 to 28 are the revenue by rate and 30 to 47 the taxpayer's share of it, hence the
  // distance of 19: position 13 pairs with 32. Position 29 is the total between the tables and
  // belongs to no pair.
  for (int i = 11; i <= 28; ++i) {
    const FormularzDanePole* a = fd->Wpis(i, 1);
    const FormularzDanePole* b = fd->Wpis(i + 19, 1);
    CPole* pa = a ? f->Pole(a->nPole) : nullptr;
    CPole* pb = b ? f->Pole(b->nPole) : nullptr;
    if (!pa || !pb) continue;
    const bool wartosc = !WartoscLiczbowa(pa->tresc).zero() || !WartoscLiczbowa(pb->tresc).zero();
    // Both fields of a pair always get the same setting, so a pair is left alone only when both
    // already have it.
    if (pa->zerowpis == wartosc && pb->zerowpis == wartosc) continue;
    for (CPole* p : {pa, pb}) {
      p->zerowpis = wartosc;
      p->poptresc = "!";
    }
    zmiana = true;
  }
  return zmiana;
}

void ZmianaPit28B(int nrStrony, int nrPola, bool wymus) {
  // Called on a line of its own, so that it runs whatever ZmianaWDanych returns. A pair whose
  // zeros appear or vanish is reason enough to redraw the page.
  const bool zera = UAKTUALNIJWIDOCZNOSCZERDLASPOLKIIWSPOLINKA();
  if (!ZmianaWDanych(nrStrony, nrPola, wymus) && !zera) return;
  PrzerysujStrone(1, wymus, nrPola);
}

void ZmianaPit28B_2(int nrStrony, int nrPola, bool wymus) {
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(2, wymus, nrPola);
}

}  // namespace qv
