/*
 * Draws page 2 of a PIT/O copy, places its fields and passes their changes to the form data. The
 * rows of part C are drawn from one table of heights, title widths and number boxes, while their
 * fields are placed by hand with the same heights, so a change in the table must be repeated in
 * the builder. The donee rows below come from helpers that carry on from the y and counter reached
 * here. The fields of the child relief row also open the children wizard.
 */
#include "forms/attachments/pito/strony/StronaPitO2.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "forms/attachments/pito/oblicz/PozycjePitO.h"
#include "forms/attachments/pito/strony/StronaPitO1.h"
#include "forms/attachments/pito/oblicz/OdliczeniaPitO.h"
#include "forms/attachments/pito/strony/WierszePitO.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/StronyFormularza.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/engine/strona/WymianaStron.h"
#include "forms/sections/KreatorySekcji.h"

namespace qv {

namespace {

// One numbered box of a row; it takes its height from the row.
struct Pudelko {
  double x, szerokosc;
  std::string_view przyrostek;  // after the position number; "." when empty
};

// One row of part C, written by position in the table. The title has to end before the first box:
// in row 3, 205 + 860 = 1065, just short of the box at 1070.
struct WierszC {
  double wysokosc;
  std::string_view numer;  // "" for the total row
  // Right edge of the outlined cell: 580 in row 5, where the box for the kind takes over, and 1430
  // in the others.
  double prawaKomorki;
  double szerokoscNumeru, xLinii, szerokoscLinii;
  std::vector<std::string_view> linie;
  std::vector<Pudelko> pudelka;
  UkladLinii uklad = UkladLinii::Podpis;
};

const Pudelko kP{1430, 250, ""}, kM{1680, 250, ""};

}  // namespace

// Steps y down and n up through the table. From 44 on, row 3 gets the numbers 48 to 51, row 5 gets
// 54 to 56 and the total 57 and 58.
void RysujPitO_2(Formularz& oF) {
  // The lower edge has to fit the rows: part D's first row begins at 1855, which leaves (1855 -
  // 415) / 4 = 360 for each of the four donee rows.
  oF.ProstR({165, 415}, {1930, 2735}, SRODOWISKOFORMULARZY().FormSzary);
  double y = 2735;
  int n = 44;
  oF.Tekst({175, y - 70}, 1745, 56, "C. Odliczenia od podatku");
  y -= 80;
  oF.Tekst({235, y - 30}, 1685, kTekstDrobny,
           "Suma kwot z wierszy od 1 do 5 w kolumnie \"podatnik\" oraz w kolumnie \"małżonek\" nie może przekroczyć "
           "wysokości podatku, od którego jest odliczana.");
  y -= 30;
  for (auto [x, t] : {std::pair<double, std::string_view>{1430, "podatnik"}, {1680, "małżonek"}}) {
    oF.Prost({x, y - 60}, {x + 250, y});
    oF.Tekst({x, y - 40}, 250, 36, t, false, true);
  }
  y -= 60;

  // The array behind the list lives as long as this local, so the loop may read it; assigning
  // another braced list to such a variable would leave it dangling.
  const std::initializer_list<WierszC> wiersze{
      {80, "1.", 1430, 1245, 205, 1215, {"Ulga uczniowska przyznana na podstawie decyzji (prawa nabyte)"}, {kP, kM}},
      {80,
       "2.",
       1430,
       1245,
       205,
       1215,
       {"Składki na ubezpieczenia społeczne opłacone przez osobę prowadzącą gospodarstwo domowe z tytułu",
        "zawarcia umowy aktywizacyjnej z osobą bezrobotną (prawa nabyte)"},
       {kP, kM}},
      {105,
       "3.",
       1430,
       1245,
       205,
       860,
       {"Ulga na dzieci (art. 27f ustawy) 5)", "W poz. 48 wpisz liczbę dzieci. Jeśli wpisałeś jedno dziecko,",
        "a dziecko to ma orzeczoną niepełnosprawność, zaznacz kwadrat", "w poz. 49."},
       {{1070, 180, ". Liczba dzieci"}, {1250, 180, ""}, kP, kM},
       UkladLinii::Opis},
      {80, "4.", 1430, 1245, 205, 1215, {"Ulga abolicyjna (art. 27g ustawy)"}, {kP, kM}},
      {130,
       "5.",
       580,
       395,
       205,
       365,
       {"Inne ulgi, niewymienione", "w wierszach od 1 do 4 4)"},
       {{580, 850, ". Podaj rodzaj :"}, kP, kM}},
      {155,
       "",
       1430,
       0,
       175,
       1245,
       {"Razem odliczenia od podatku", "Wpisz sumę kwot z wierszy od 1 do 5.",
        "Kwotę z kolumny \"podatnik\" wpisz do poz. \"podatnik\" w wierszu \"Odliczenia - wykazane w części C załącznika",
        "PIT/O\" zeznania PIT-28, PIT-28S, PIT-36, PIT-36S, PIT-36L, PIT-36LS lub PIT-37.",
        "Kwotę z kolumny \"małżonek\" wpisz do poz. \"małżonek\" w wierszu \"Odliczenia - wykazane w części C załącznika",
        "PIT/O\" zeznania PIT-36 lub PIT-37."},
       {kP, kM},
       UkladLinii::Opis}};
  for (const WierszC& w : wiersze) {
    oF.Prost({165, y - w.wysokosc}, {w.prawaKomorki, y});
    if (!w.numer.empty()) oF.Tekst({175, y - 32}, w.szerokoscNumeru, 36, w.numer);
    LinieTekstu(oF, w.xLinii, y - 30, w.szerokoscLinii, w.linie, w.uklad);
    for (const Pudelko& p : w.pudelka) {
      // A given suffix brings its own point, as in "48. Liczba dzieci"; an empty one yields "49.".
      oF.FPole({p.x, y - w.wysokosc}, {p.szerokosc, w.wysokosc},
               std::to_string(n) + (p.przyrostek.empty() ? std::string(".") : std::string(p.przyrostek)));
      ++n;
    }
    y -= w.wysokosc;
  }

  oF.Tekst({175, y - 70}, 1745, 56, "D. Informacja o przekazanych darowniznach oraz o obdarowanych 6)");
  y -= 80;
  oF.Linia({165, y}, {1930, y});
  for (int r = 1; r <= 4; ++r) RYSUJPITO_OBDAROWANY(oF, y, n, r);
  NUMERSTRONY(oF, "PIT/O", kWariantPitO, 2, 5);
}

namespace {

// Gives the field the number nPole, moves nPole on and hands the field back, so that a caller can
// attach an action to it. pos and size are the input itself, pos_ and size_ the outer rectangle
// around it.
CPole& Pole(Formularz& s, int& nPole, ParaFormy pos, ParaFormy size, ParaFormy pos_, ParaFormy size_, TypPola typ,
            int dl, bool pola, bool editable) {
  return s.UstawPole(nPole++, std::make_unique<CPole>(pos, size, pos_, size_, "", typ, Liczba(dl), pola, editable, 0));
}

// Callers choose the last two measures so that the outer rectangle ends 25 below the row's top:
// -75 + 50 for a row of 80, -125 + 100 for row 5.
void Kwoty(Formularz& s, int& nPole, double y, double wysokoscAktywna, double dolAktywnej, bool obieOsoby) {
  Pole(s, nPole, {1450, y}, {210, 50}, {1440, dolAktywnej}, {230, wysokoscAktywna}, TypPola::Kwota, -1, false, true);
  Pole(s, nPole, {1700, y}, {210, 50}, {1690, dolAktywnej}, {230, wysokoscAktywna}, TypPola::Kwota, -1, false,
       obieOsoby);
}

CPole::Akcja KreatorDzieci() { return AkcjaKreatorDzieci(); }

}  // namespace

std::shared_ptr<Formularz> ZrobPitO_2(std::optional<double> szerokoscZakladek, bool obieOsoby) {
  auto strona = std::make_shared<Formularz>(kPolStrony2PitO, 2100, 2950, 800, 1123, szerokoscZakladek, "rys");
  Formularz& s = *strona;
  s.Tlo = [](Formularz& a) { RysujPitO_2(a); };
  int nPole = 1;
  // Gives 2566, one above the 2565 at which the drawing begins row 1; the extra 1 is taken off
  // again before part D.
  double y = 2735 - 80 - 30 - 60 + 1;

  Kwoty(s, nPole, y - 75, 50, y - 75, obieOsoby);  // row 1
  y -= 80;
  Kwoty(s, nPole, y - 75, 50, y - 75, obieOsoby);  // row 2
  y -= 80;
  // Row 3: the children come from the wizard; the number of them cannot be typed at all.
  Pole(s, nPole, {1090, y - 100}, {140, 50}, {1080, y - 100}, {160, 75}, TypPola::Calkowita, 2, true, false).bWykonaj =
      KreatorDzieci();
  Pole(s, nPole, {1340, y - 90}, {20, 20}, {1260, y - 100}, {160, 75}, TypPola::Ptaszek, -1, false, true).bWykonaj =
      KreatorDzieci();
  // Opens the wizard and yet is built editable, unlike the number of children.
  Pole(s, nPole, {1450, y - 100}, {210, 50}, {1440, y - 100}, {230, 75}, TypPola::Kwota, -1, false, true).bWykonaj =
      KreatorDzieci();
  CPole& malzonka =
      Pole(s, nPole, {1700, y - 100}, {210, 50}, {1690, y - 100}, {230, 75}, TypPola::Kwota, -1, false, obieOsoby);
  // For one person the spouse's field keeps its number, but it is not editable and opens nothing.
  if (obieOsoby) malzonka.bWykonaj = KreatorDzieci();
  y -= 105;
  Kwoty(s, nPole, y - 75, 50, y - 75, obieOsoby);  // row 4
  y -= 80;
  // Row 5: two lines for the kind, the upper one clear of the box's caption.
  for (double yy : {y - 77, y - 127})
    Pole(s, nPole, {600, yy}, {810, 50}, {590, yy}, {830, 50}, TypPola::Tekst, 100, false, true);
  Kwoty(s, nPole, y - 75, 100, y - 125, obieOsoby);
  y -= 130;
  Pole(s, nPole, {1450, y - 75}, {210, 50}, {1440, y - 150}, {230, 125}, TypPola::Kwota, -1, false, false);
  Pole(s, nPole, {1700, y - 75}, {210, 50}, {1690, y - 150}, {230, 125}, TypPola::Kwota, -1, false, false);
  // 155 for the total row, 80 for part D's heading and the 1 added at the start: 2091 - 236 =
  // 1855, where the drawing begins the donee rows.
  y -= 155 + 80 + 1;
  // Part C has used fields 1 to 16, so these are 17 to 36, five for each donee row.
  for (int r = 1; r <= 4; ++r) POLAPITO_OBDAROWANY(s, y, nPole, obieOsoby);

  s.Zmiana = [](int a, int b, bool) { ZmianaPitO_2(a, b); };
  s.NaZmianePola = [](int a, int b, int c) { NaZmianePolaPitO(a, b, c); };
  return strona;
}

// Gives the change to the data first and looks for page 2 afterwards, so the data is reached even
// when there is no page to redraw. With no active data nothing happens.
void ZmianaPitO_2(int nrStrony, int nrPola, bool wymus) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd || !ZmianaWFormularzu(*fd, nrStrony, nrPola, wymus)) return;
  if (auto* strona = dynamic_cast<Formularz*>(STRONY().F(2))) strona->PrzerysujPola(wymus, nrPola);
}

}  // namespace qv
