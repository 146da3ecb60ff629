/*
 * Draws and builds pages 3 to 5 of a PIT/O copy: the last four donee rows, the eight child rows
 * and the printed notes. Each page is a pair, a drawing that steps y down from 2735 and a builder
 * that must repeat the steps above its fields so that they land on their boxes. The child fields
 * get an action that opens the children wizard, which is attached once the rows are in place.
 * Changes on the three pages run through one common handler that is told which page to redraw.
 */
#include "forms/attachments/pito/strony/StronyPitO3do5.h"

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

// Draws child rows od to doWiersza. y is a reference, so the caller finds it below the last row,
// which page 5 needs to place its notes. The counter starts again at 1 on each page.
void Dzieci(Formularz& oF, double& y, int od, int doWiersza) {
  int licznik = 1;
  for (int r = od; r <= doWiersza; ++r) RYSUJPITO_DZIECKO(oF, y, licznik, r);
}

// Every child-row field from `od` on opens the children wizard.
void KreatorNaPolach(Formularz& s, int od) {
  // Must run after the rows are placed, since it reaches only fields that exist and skips numbers
  // without one. Field numbers start at 1, so the last is ilPole itself.
  for (int n = od; n <= s.ilPole(); ++n)
    if (CPole* p = s.Pole(n))
      p->bWykonaj = AkcjaKreatorDzieci();
}

// ilPole has to match what the builder places: 30, 40 and 30 for pages 3 to 5, as in
// kPolNaStroniePitO.
std::shared_ptr<Formularz> NowaStrona(int ilPole, std::optional<double> szerokoscZakladek) {
  return std::make_shared<Formularz>(ilPole, 2100, 2950, 800, 1123, szerokoscZakladek, "rys");
}

// nrStrony addresses the data, wlasna the page to redraw. A missing page only skips the redraw, as
// the data has been dealt with by then.
void Zmiana(int nrStrony, int nrPola, bool wymus, int wlasna) {
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!fd || !ZmianaWFormularzu(*fd, nrStrony, nrPola, wymus)) return;
  if (auto* strona = dynamic_cast<Formularz*>(STRONY().F(wlasna))) strona->PrzerysujPola(wymus, nrPola);
}

// Default arguments do not travel with a function pointer, so false is passed for wymus by hand;
// the flag the page sends is ignored.
void Bloki(Formularz& s, void (*zmiana)(int, int, bool)) {
  s.Zmiana = [zmiana](int a, int b, bool) { zmiana(a, b, false); };
  s.NaZmianePola = [](int a, int b, int c) { NaZmianePolaPitO(a, b, c); };
}

}  // namespace

void RysujPitO_3(Formularz& oF) {
  // The rows fix the lower edge: 2735 - 4 * 360 for the donees - 200 for part E's heading and text
  // - 520 for one child row = 575.
  oF.ProstR({165, 575}, {1930, 2735}, SRODOWISKOFORMULARZY().FormSzary);
  double y = 2735;
  int licznik = 1;
  for (int r = 5; r <= 8; ++r) RYSUJPITO_OBDAROWANY(oF, y, licznik, r);
  oF.Tekst({175, y - 70}, 1745, 56,
           "E. Informacja o dzieciach uprawniających do ulgi na dzieci 7) lub ulgi dla rodzin 4+ 8)");
  y -= 80;
  // Four lines at 30 use up 120, and ZrobPitO_3 skips the same 120. A fifth line here alone would
  // push the child row off its fields.
  for (std::string_view t :
       {"Podaj numer PESEL każdego dziecka. Jeśli dziecko urodziło się za granicą i nie posiada numeru PESEL, podaj jego "
        "imię, nazwisko oraz datę urodzenia. Jeśli",
        "korzystasz z ulgi dla rodzin 4+, podaj dane co najmniej czworga dzieci. Jeśli informacje o dzieciach podajesz "
        "wyłącznie dla potrzeb ulgi dla rodzin 4+,",
        "nie wypełniaj poz. od 5 do 8. Jeśli to samo dziecko uprawnia Cię zarówno do ulgi dla rodzin 4+, jak i do ulgi "
        "na dzieci, w kolumnie \"podatnik\" wypełnij",
        "poz. 5 i 7, a następnie zaznacz kwadrat w poz. 9, w kolumnie \"małżonek\" wypełnij poz. 6 i 8, a następnie "
        "zaznacz kwadrat w poz. 10."}) {
    // 2 under the caption size: four lines 30 apart fill the 120 of their band.
    oF.Tekst({235, y - 30.8}, 1685, kTekstPodpisu - 2, t);
    y -= 30;
  }
  oF.Linia({165, y}, {1930, y});
  Dzieci(oF, y, 1, 1);
  NUMERSTRONY(oF, "PIT/O", kWariantPitO, 3, 5);
}

void RysujPitO_4(Formularz& oF) {
  // Four child rows of 520 reach from 2735 down to 655.
  oF.ProstR({165, 655}, {1930, 2735}, SRODOWISKOFORMULARZY().FormSzary);
  double y = 2735;
  Dzieci(oF, y, 2, 5);
  NUMERSTRONY(oF, "PIT/O", kWariantPitO, 4, 5);
}

void RysujPitO_5(Formularz& oF) {
  // Three child rows end at 2735 - 3 * 520 = 1175, and the notes stand below the grey box.
  oF.ProstR({165, 1175}, {1930, 2735}, SRODOWISKOFORMULARZY().FormSzary);
  double y = 2735;
  Dzieci(oF, y, 6, 8);
  y -= 90;
  oF.Tekst({165, y}, 1765, 46, "Objaśnienia", false, true);
  y -= 20;
  struct Objasnienie {
    std::string_view nr;
    std::vector<std::string_view> linie;
    // Distance to the next note, set by hand to suit the number of lines: 40 for one, 60 or 65 for
    // two, 90 for three. A note that gains a line needs about 25 more, or the next one prints over
    // it.
    double krok;
  };
  for (const Objasnienie& o : std::initializer_list<Objasnienie>{
           {"1)", {"Podaj kolejny numer załącznika, oznaczając jako pierwszy załącznik z wypełnioną częścią B, C lub E."}, 40},
           {"2)", {"Jeśli wypełniasz ten wiersz, wypełnij część D."}, 40},
           {"3)", {"Ustawa oznacza ustawę z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych."}, 40},
           {"4)",
            {"Wiersz 11 w części B wypełnij, jeśli obowiązujące przepisy przewidują odliczenia od dochodu (przychodu) inne "
             "niż wymienione w wierszach od 1 do 10",
             "części B.",
             "Wiersz 5 w części C wypełnij, jeśli obowiązujące przepisy przewidują odliczenia od podatku inne niż "
             "wymienione w wierszach od 1 do 4 części C."},
            90},
           {"5)", {"Jeśli wypełniasz ten wiersz, wypełnij część E."}, 40},
           {"6)",
            {"Jeśli część D jest niewystarczająca do podania informacji o wszystkich przekazanych darowiznach oraz o "
             "wszystkich obdarowanych, wypełnij kolejny(e)",
             "załącznik(i) PIT/O, wykazując w nim(nich) NIP albo numer PESEL, numer załącznika oraz brakujące dane."},
            65},
           {"7)",
            {"Jeśli część E jest niewystarczająca do podania informacji o wszystkich dzieciach, wypełnij kolejny(e) "
             "załącznik(i) PIT/O, wykazując w nim(nich) NIP albo numer",
             "PESEL, numer załącznika oraz brakujące informacje o dzieciach."},
            60},
           {"8)", {"Ulga dla rodzin 4+ oznacza zwolnienie od podatku określone w art. 21 ust. 1 pkt 153 ustawy."}, 40},
           {"9)",
            {"Wpisz kwotę obliczoną na podstawie art. 27f ust. 2, 3 i 4 ustawy, tj. w przysługującej wysokości "
             "uwzględniającej w szczególności podział ulgi w ramach",
             "wspólnego limitu określonego łącznie dla obojga rodziców, opiekunów prawnych dziecka albo rodziców "
             "zastępczych pozostających w związku małżeńskim."},
            65}}) {
    // The explanations in small print: the lines of a note stand 25 apart.
    oF.Tekst({165, y - 30}, 1720, kTekstDrobny, o.nr);
    // The text starts at 200, right of the note's number at 165, and its first line is level with
    // that number.
    LinieTekstu(oF, 200, y - 30, 1720, o.linie, UkladLinii::Drobny);
    y -= o.krok;
  }
  NUMERSTRONY(oF, "PIT/O", kWariantPitO, 5, 5);
}

// Takes obieOsoby, unlike the builders of pages 4 and 5, because donee rows hold an amount for the
// spouse; the child rows are built without that flag.
std::shared_ptr<Formularz> ZrobPitO_3(std::optional<double> szerokoscZakladek, bool obieOsoby) {
  auto strona = NowaStrona(30, szerokoscZakladek);
  Formularz& s = *strona;
  s.Tlo = [](Formularz& a) { RysujPitO_3(a); };
  double y = 2735;
  int nPole = 1;
  for (int r = 5; r <= 8; ++r) POLAPITO_OBDAROWANY(s, y, nPole, obieOsoby);
  // Skips part E's heading of 80 and its four lines of text, as drawn.
  y -= 80 + 4 * 30;
  POLAPITO_DZIECKO(s, y, nPole);
  // The donee rows use fields 1 to 20, five each, so the child row's ten begin at 21. A lower
  // start would make donee fields open the children wizard.
  KreatorNaPolach(s, 21);
  Bloki(s, &ZmianaPitO_3);
  return strona;
}

std::shared_ptr<Formularz> ZrobPitO_4(std::optional<double> szerokoscZakladek) {
  auto strona = NowaStrona(40, szerokoscZakladek);
  Formularz& s = *strona;
  s.Tlo = [](Formularz& a) { RysujPitO_4(a); };
  double y = 2735;
  int nPole = 1;
  for (int r = 2; r <= 5; ++r) POLAPITO_DZIECKO(s, y, nPole);
  // This page holds child rows only, four of ten fields, so the wizard goes on all 40.
  KreatorNaPolach(s, 1);
  Bloki(s, &ZmianaPitO_4);
  return strona;
}

std::shared_ptr<Formularz> ZrobPitO_5(std::optional<double> szerokoscZakladek) {
  auto strona = NowaStrona(30, szerokoscZakladek);
  Formularz& s = *strona;
  s.Tlo = [](Formularz& a) { RysujPitO_5(a); };
  double y = 2735;
  int nPole = 1;
  // Completes the eight rows of kDzieciNaKopie: one on page 3, four on page 4 and three here.
  for (int r = 6; r <= 8; ++r) POLAPITO_DZIECKO(s, y, nPole);
  KreatorNaPolach(s, 1);
  Bloki(s, &ZmianaPitO_5);
  return strona;
}

// The last argument ties each handler to its own page for the redraw, whatever nrStrony the caller
// sends.
void ZmianaPitO_3(int nrStrony, int nrPola, bool wymus) { Zmiana(nrStrony, nrPola, wymus, 3); }
void ZmianaPitO_4(int nrStrony, int nrPola, bool wymus) { Zmiana(nrStrony, nrPola, wymus, 4); }
void ZmianaPitO_5(int nrStrony, int nrPola, bool wymus) { Zmiana(nrStrony, nrPola, wymus, 5); }

}  // namespace qv
