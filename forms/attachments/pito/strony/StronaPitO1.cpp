/*
 * Draws the fixed layout of PIT/O page 1, places its input fields over it and handles a change in
 * one of them. Drawing and placing are separate passes that both start at the top, y 2735, and
 * step down by the same row heights, so a height changed in one has to change in the other or
 * fields drift off their boxes. Captions count positions and the builder counts fields, both in
 * the order of the data model. The page object ties this together: it draws the layout as its
 * background and sends changes to the handler, which goes to the active form data before it
 * redraws.
 */
#include "forms/attachments/pito/strony/StronaPitO1.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "forms/attachments/pito/oblicz/PozycjePitO.h"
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

namespace qv {

// Returns a reference to one string shared by all callers. Assigning to it changes the address
// printed by later calls of RysujPitO, which reads it anew on each draw.
std::string& AdresInformacjiPitO() {
  static std::string adres = "www.podatki.gov.pl";
  return adres;
}

namespace {

// The two amount columns close up to the right edge: 1430 + 250 = 1680, where the spouse's begins,
// and 1680 + 250 = 1930.
constexpr double kLewa = 165, kPrawa = 1930, kKolumnaP = 1430, kKolumnaM = 1680, kSzerKolumny = 250;
constexpr double kWys = 36;
// Where the rows' titles start: a space's width clear of a two-digit row number at x 175
// ("10." ends at about 220), as the paper form has it.
constexpr double kTytul = 230;

// One row of part B: its height, its number, its title lines (an empty text leaves a line
// free) and where the title starts.
struct WierszB {
  // Rows are written as positional braces, so the order of these members is part of every row in
  // the list in RysujPitO.
  double wysokosc;
  std::string_view numer;
  std::vector<std::string_view> linie;
  // A row that names no layout gets the caption one; row 4 asks for small print to fit three lines
  // into its height of 80.
  UkladLinii uklad = UkladLinii::Podpis;
};

// A title's lines from 30 below the row's top.
struct Tytul {
  std::vector<std::string_view> linie;
  UkladLinii uklad = UkladLinii::Podpis;
};
// The caller picks x and width because the donation sub-rows start at 450, right of their shared
// heading, while numbered rows start at kTytul.
void Linie(Formularz& oF, double gora, double x, double szerokosc, const Tytul& t) {
  LinieTekstu(oF, x, gora - 30, szerokosc, t.linie, t.uklad);
}

// The two amount boxes of a row, captioned from the position counter.
void Kwoty(Formularz& oF, double dol, double wysokosc, int& nPoz) {
  // Taxpayer first, then spouse, with nPoz left on the next free number. Row 1 begins with 11 and
  // 12, and row 5 gets 27 and 28, the pair ZmianaPitO looks for.
  for (double x : {kKolumnaP, kKolumnaM}) {
    oF.FPole({x, dol}, {kSzerKolumny, wysokosc}, std::to_string(nPoz) + ".");
    ++nPoz;
  }
}

}  // namespace

// Walks down the page with nY as the current height and nPoz as the next caption number. Each
// block lowers nY by its own height, so its place depends on the blocks above it.
void RysujPitO(Formularz& oF) {
  double nY = 2735;
  int nPoz = 1;

  // Header.
  FORMULARZWYSWIETLNIPPESEL_2_ZAL(oF, nY, nPoz);
  // Set outright, so the title's place does not depend on where the identifier block left nY;
  // ZrobPitO does the same.
  nY = 2575;
  oF.Tekst({175, 2580}, 0, 70, "PIT/O");
  oF.Tekst({270, nY - 20}, 1600, 60, "Informacja o odliczeniach od dochodu (przychodu) i od podatku", false, true);
  nY -= 40;
  oF.Tekst({320, nY - 60}, 580, 50, "za rok podatkowy", true);
  // FPole takes the lower left corner and a size, whereas Prost takes two opposite corners.
  // Numbers 3 and 4 are written into the captions and leave nPoz alone.
  oF.FPole({970, nY - 80}, {350, 80}, "3. Rok");
  oF.FPole({1680, nY - 80}, {250, 80}, "4. Numer załącznika 1)");
  nY -= 80;
  nY -= 20;

  // Body and instructions.
  oF.ProstR({kLewa, 300}, {kPrawa, nY}, SRODOWISKOFORMULARZY().FormSzary);
  // Kept in a named string because the list below holds only string_views; the text of a temporary
  // could be gone before the loop read it.
  const std::string informacje =
      "Informacje jak wypełnić załącznik znajdziesz na stronie: " + AdresInformacjiPitO() + ".";
  // The text runs on a y of its own, from 30 below the box's top at 2435. nY then drops by a flat
  // 180 however many lines were printed, so an added line may need a larger step here and in
  // ZrobPitO.
  double y = 2405;
  for (std::string_view t : {
           std::string_view("PIT/O jest załącznikiem do zeznań: PIT-28, PIT-28S, PIT-36, PIT-36S, PIT-36L, PIT-36LS i PIT-37."),
           std::string_view("Załącznik wypełnij, jeśli korzystasz z odliczeń innych niż wykazane w załącznikach PIT/D, "
                            "PIT/BR, informacjach PIT-CSR/PIT-CSRS, PIT-RB/PIT-RBS lub bezpośrednio"),
           std::string_view("w zeznaniach podatkowych."),
           std::string_view("Małżonkowie, którzy wspólnie rozliczają podatek, składają jeden załącznik PIT/O. Jeśli "
                            "małżonkowie rozliczają podatek indywidualnie i oboje korzystają z odliczeń,"),
           std::string_view("załącznik PIT/O wypełnia i dołącza do swojego zeznania każdy z nich, wpisując w nim dane "
                            "identyfikacyjne obojga."),
           std::string_view(informacje),
           std::string_view("W formularzu wypełnij pola jasne. Wypełnij je czytelnie, czarnym lub niebieskim kolorem. "
                            "Pola ciemne wypełni urząd skarbowy.")}) {
    oF.Tekst({175, y}, 1745, kTekstDrobny, t);
    y -= kOdstepDrobny;
  }
  nY -= 180;
  oF.Linia({kLewa, nY}, {kPrawa, nY});

  // Part A.
  oF.Tekst({175, nY - 70}, 1745, 56, "A. Dane identyfikacyjne");
  nY -= 80;
  oF.Linia({kLewa, nY}, {kPrawa, nY});
  oF.Tekst({175, nY - 50}, 0, 46, "A.1. Dane podatnika");
  nY -= 60;
  // Picks up after captions 3 and 4. The two identification blocks have to use six numbers, 5 to
  // 10, for the amounts of part B to begin at 11 as in KolumnyOsobPitO.
  nPoz = 5;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(oF, nY, nPoz, "PIT/O");
  oF.Tekst({175, nY - 50}, 0, 46, "A.2. Dane małżonka");
  nY -= 60;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(oF, nY, nPoz, "PIT/O");

  // Part B head.
  oF.Tekst({175, nY - 70}, 1745, 56, "B. Odliczenia od dochodu (przychodu)");
  nY -= 80;
  oF.Tekst({235, nY - 30}, 1685, kTekstDrobny,
           "Suma kwot z wierszy od 1 do 11 w kolumnie \"podatnik\" oraz w kolumnie \"małżonek\" nie może przekroczyć "
           "wysokości dochodu (przychodu), od którego");
  oF.Tekst({235, nY - 55}, 1685, kTekstDrobny, "jest odliczana.");
  nY -= 50;
  nY -= 30;
  // The column heads reach 30 above and 30 below nY, which is why nY moves 30 before the loop and
  // 30 after it.
  for (auto [x, naglowek] : {std::pair<double, std::string_view>{kKolumnaP, "podatnik"}, {kKolumnaM, "małżonek"}}) {
    oF.Prost({x, nY - 30}, {x + kSzerKolumny, nY + 30});
    oF.Tekst({x, nY - 2}, kSzerKolumny, kWys, naglowek, false, true);
    oF.Tekst({x, nY - 30}, 230, kTekstDrobny, "zł,  gr", true);
  }
  nY -= 30;

  // Row 1: five kinds of donations under one number.
  const double gora1 = nY;
  oF.Prost({kLewa, gora1 - 560}, {kKolumnaP, gora1});
  oF.Tekst({175, gora1 - 32}, 165, kWys, "1.");
  oF.Tekst({kTytul, gora1 - 32}, 235, kWys, "Darowizny");
  oF.Tekst({kTytul, gora1 - 32 - kOdstepPodpisu}, 235, kWys, "przekazane 2):");
  // A title of three lines takes the sub-row's 80 in small print; one of two, caption size.
  for (const Tytul& tytul : std::initializer_list<Tytul>{
           {{"- organizacjom na prowadzoną przez nie działalność pożytku publicznego",
             "  w sferze zadań publicznych, o których mowa w art. 26", "  ust. 1 pkt 9 lit. a ustawy 3)"},
            UkladLinii::Drobny},
           {{"- na cele kultu religijnego (art. 26 ust. 1 pkt 9 lit. b ustawy)"}},
           {{"- na cele krwiodawstwa (w art. 26 ust. 1 pkt 9 lit. c ustawy)"}},
           {{"- na cele kształcenia zawodowego (art. 26 ust. 1 pkt 9 lit. d ustawy)"}},
           {{"- na cele odbudowy Pałacu Saskiego, Pałacu Bruhla oraz kamienic przy ulicy Królewskiej",
             "  w Warszawie (art. 26 ust. 1 pkt 9 lit. e  ustawy)"}}}) {
    // The outline starts at 440 and leaves the strip from 165 to 440 to the number and heading
    // shared by the five sub-rows.
    oF.Prost({440, nY - 80}, {kKolumnaP, nY});
    Linie(oF, nY, 450, 970, tytul);
    Kwoty(oF, nY - 80, 80, nPoz);
    nY -= 80;
  }

  // Rows 2 to 10.
  for (const WierszB& w : std::initializer_list<WierszB>{
           {80, "2.", {"Darowizny wynikające z odrębnych ustaw 2)"}},
           {80, "3.", {"Ulga rehabilitacyjna (art. 26 ust. 1 pkt 6 ustawy)"}},
           {80,
            "4.",
            {"Zwrot nienależnie pobranych świadczeń, które uprzednio zwiększały dochód podlegający opodatkowaniu",
             "(w kwotach uwzględniających podatek), jeżeli nie zostały one potrącone przez płatnika (art. 26 ust. 1",
             "pkt 5 ustawy)"},
            UkladLinii::Drobny},
           {80,
            "5.",
            {"Ulga internetowa (art. 26 ust. 1 pkt 6a ustawy)", "",
             "Odliczenie przysługuje wyłącznie w kolejno po sobie następujących dwóch latach podatkowych."},
            UkladLinii::Opis},
           {80, "6.", {"Ulga termomodernizacyjna (art. 26h ustawy)"}},
           {80, "7.", {"Wpłaty na IKZE (art. 26 ust. 1 pkt 2b ustawy)"}},
           {80, "8.", {"Składki członkowskie na rzecz związków zawodowych (art. 26 ust. 1 pkt 2c ustawy)"}},
           {80, "9.", {"Ulga na zabytki (art. 26hb ustawy)"}},
           {80, "10.", {"Wydatki poniesione na nabycie lub objęcie udziałów/akcji (art. 26hc ustawy)"}}}) {
    oF.Prost({kLewa, nY - w.wysokosc}, {kKolumnaP, nY});
    oF.Tekst({175, nY - 31}, 1245, kWys, w.numer);
    Linie(oF, nY, kTytul, kKolumnaP - 10 - kTytul, {w.linie, w.uklad});
    // Nine rows of two boxes take positions 21 to 38.
    Kwoty(oF, nY - w.wysokosc, w.wysokosc, nPoz);
    nY -= w.wysokosc;
  }

  // Row 11: the other reliefs, with the kind across both persons' rows.
  oF.Prost({kLewa, nY - 130}, {580, nY});
  oF.Tekst({175, nY - 31}, 395, kWys, "11.");
  Linie(oF, nY, kTytul, 570 - kTytul, {{"Inne ulgi, niewymienione", "w wierszach od 1 do 10 4)"}});
  // The kind takes position 39 for both persons, so from here on the taxpayer's numbers are even:
  // 40 and 41 for this row, 42 and 43 for the total.
  oF.FPole({580, nY - 130}, {850, 130}, std::to_string(nPoz) + ". Podaj rodzaj:");
  ++nPoz;
  Kwoty(oF, nY - 130, 130, nPoz);
  nY -= 130;

  // The total row.
  oF.Prost({kLewa, nY - 155}, {kKolumnaP, nY});
  LinieOpisu(oF, 175, nY - 30, 1245,
        {"Razem odliczenia od dochodu (przychodu)", "Wpisz sumę kwot z wierszy 1 do 11.",
         "Kwotę z kolumny \"podatnik\" wpisz do poz. \"podatnik\" w wierszu \"Odliczenia - wykazane w części B załącznika",
         "PIT/O\" zeznania PIT-28, PIT-28S, PIT-36, PIT-36S, PIT-36L, PIT-36LS lub PIT-37",
         "Kwotę z kolumny \"małżonek\" wpisz do poz. \"małżonek\" w wierszu \"Odliczenia - wykazane w części B załącznika",
         "PIT/O\" zeznania PIT-36 lub PIT-37."});
  Kwoty(oF, nY - 155, 155, nPoz);

  NUMERSTRONY(oF, "PIT/O", kWariantPitO, 1, 5);
}

namespace {

// Adds one amount field, which the page then owns, and moves nPole on. The outer rectangle is 10
// wider than the input on either side: x 1450 gives 1440 to 1670, inside the column from 1430 to
// 1680. Its y and height come from the caller, as taller rows need a taller one.
void Kwota(Formularz& s, int& nPole, double x, double y, double ramkaY, double ramkaWys, bool edytowalne) {
  s.UstawPole(nPole++, std::make_unique<CPole>(ParaFormy{x, y}, ParaFormy{210, 50}, ParaFormy{x - 10, ramkaY},
                                               ParaFormy{230, ramkaWys}, "", TypPola::Kwota, Liczba(-1), false,
                                               edytowalne, 0));
}

}  // namespace

// Places the fields in the order of the model's page 1, with nPole running from 1 to
// kPolStrony1PitO. A field added, dropped or moved here alone would break the match between field
// numbers and positions.
std::shared_ptr<Formularz> ZrobPitO(std::optional<double> szerokoscZakladek, bool obieOsoby) {
  auto strona = std::make_shared<Formularz>(kPolStrony1PitO, 2100, 2950, 800, 1123, szerokoscZakladek, "rys");
  Formularz& s = *strona;
  s.Tlo = [](Formularz& a) { RysujPitO(a); };

  double nY = 2735;
  int nPole = 1;
  double y = nY;
  // Works on the copy y because both blocks stand side by side at the same height: 165 + 883 =
  // 1048, where the second starts, and 1048 + 882 = 1930.
  FORMULARZDODAJPOLADANYCHNIPPESEL(s, y, nPole, true, 1, "podatnika", {165, 883}, "");
  FORMULARZDODAJPOLADANYCHNIPPESEL(s, nY, nPole, true, 2, "małżonka", {1048, 882}, "");
  nY = 2575;
  nY -= 40;
  // The year and the copy number after it are built not editable.
  s.UstawPole(nPole++, std::make_unique<CPole>(ParaFormy{1040, nY - 75}, ParaFormy{260, 50}, ParaFormy{930, nY - 75},
                                               ParaFormy{380, 50}, "", TypPola::Calkowita, Liczba(4), true, false, 0));
  s.UstawPole(nPole++, std::make_unique<CPole>(ParaFormy{1700, nY - 75}, ParaFormy{210, 50}, ParaFormy{1690, nY - 75},
                                               ParaFormy{230, 50}, "", TypPola::Calkowita, Liczba(2), true, false, 0));
  // The drawing's steps added up: 2535 - 420 = 2115, the y at which RysujPitO draws the taxpayer's
  // identification.
  nY -= 80 + 20 + 180 + 80 + 60;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(s, nY, nPole, "PIT/O");
  nY -= 60;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(s, nY, nPole, "PIT/O");
  // 80 for the heading, 80 down to the middle of the column heads and 30 for their lower half, the
  // same 190 as in the drawing.
  nY -= 80 + 80 + 30;

  // Fourteen rows of 80: the five donation sub-rows and rows 2 to 10, positions 11 to 38.
  for (int k = 0; k < 14; ++k) {
    Kwota(s, nPole, 1450, nY - 75, nY - 75, 50, true);
    // The spouse's field exists for a single filer too, only not editable, so field numbers do not
    // depend on obieOsoby.
    Kwota(s, nPole, 1700, nY - 75, nY - 75, 50, obieOsoby);
    nY -= 80;
  }
  for (double yy : {nY - 75, nY - 125})
    s.UstawPole(nPole++, std::make_unique<CPole>(ParaFormy{600, yy}, ParaFormy{810, 50}, ParaFormy{590, yy},
                                                 ParaFormy{830, 50}, "", TypPola::Tekst, Liczba(100), false, true, 0));
  Kwota(s, nPole, 1450, nY - 75, nY - 125, 100, true);
  Kwota(s, nPole, 1700, nY - 75, nY - 125, 100, obieOsoby);
  nY -= 130;
  // Neither total can be typed in, whoever files.
  Kwota(s, nPole, 1450, nY - 75, nY - 125, 100, false);
  Kwota(s, nPole, 1700, nY - 75, nY - 125, 100, false);

  // The page's third argument is dropped, so changes arriving this way run with wymus false.
  s.Zmiana = [](int a, int b, bool) { ZmianaPitO(a, b); };
  s.NaZmianePola = [](int a, int b, int c) { NaZmianePolaPitO(a, b, c); };
  return strona;
}

// Takes a change to the form data and redraws the page only if ZmianaWFormularzu returns true.
// Without page 1 or active data it stops at once and the data is not touched either.
void ZmianaPitO(int nrStrony, int nrPola, bool wymus) {
  auto* strona = dynamic_cast<Formularz*>(STRONY().F(1));
  FormularzDane* fd = STAN().oAktywnyFormularzDane();
  if (!strona || !fd) return;
  ZMIANAFORMULARZNIPPESEL_2(*strona, nrPola);
  const int pozycja = fd->ZnajdzNrPola(nrStrony, nrPola);
  // The couple's amount is held once, at position 27, so a change in position 28 clears it there
  // as well. It is emptied before ZmianaWFormularzu is called, and only if the visible text
  // differs from poptresc, so a call that brings no new text keeps it.
  if (pozycja == 27 || pozycja == 28) {
    // The couple's one internet amount would overwrite what was typed in either column.
    if (const CPole* pole = strona->Pole(nrPola); pole && pole->trescwidoczna() != pole->poptresc)
      fd->TSub(27, 2, "");
  }
  if (!ZmianaWFormularzu(*fd, nrStrony, nrPola, wymus)) return;
  strona->PrzerysujPola(wymus, nrPola);
}

void NaZmianePolaPitO(int, int, int) {}

}  // namespace qv
