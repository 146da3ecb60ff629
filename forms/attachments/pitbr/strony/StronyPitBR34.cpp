// Pages 3 and 4 of PIT/BR: the deductions by kind of activity (C), the partnership with the
// status (D), the kinds of research (E), and the three scientific units of F with the notes.
#include <span>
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

// A heading's lines `krok` apart, each `nad` above the foot of its band so that its descenders
// stay clear of the note under it (less under a note or the top of the page, which the first
// line would meet).
void Naglowek(Formularz& f, double& y, std::initializer_list<std::string_view> linie, double krok, double nad = 10) {
  // One baseline is drawn per string and y drops by krok each time, so the caller's y ends exactly
  // at the foot of the band. With krok 55 and nad -4 the first baseline lies 59 below the old y
  // and the next 55 lower.
  for (std::string_view t : linie) {
    f.Tekst({175, y - krok + nad}, 1745, 56, t);
    y -= krok;
  }
}

// With zJednostka the note is held to 1095 so that it ends at 1330, where the unit label starts;
// that is also the left edge of the amount boxes that WierszKwoty draws below. Without it the note
// takes the full 1695. Both forms lower y by 30, which the field positions in ZrobPitBR_3 and
// ZrobPitBR_4 count on.
void Uwaga(Formularz& f, double& y, std::string_view tekst, bool zJednostka) {
  f.Tekst({235, y - 25}, zJednostka ? 1095 : 1695, kTekstDrobny, tekst);
  if (zJednostka) f.Tekst({1330, y - 25}, 590, kTekstDrobny, " zł, gr", true);
  y -= 30;
}

// Draws one row 80 high: the caption cell runs from x0 to 1330 and the numbered amount box from
// 1330 to 1930. A larger x0 (285 against 235) indents the caption alone, so the amounts stay in
// one column. n goes on to Ramka by reference, and the numbering moves forward there, not here.
void WierszKwoty(Formularz& f, double& y, int& n, double x0, std::initializer_list<std::string_view> linie) {
  f.Prost({x0, y - 80}, {1330, y});
  PodpisWiersza(f, x0 + 10, y, 1320 - x0, linie);
  Ramka(f, n, 1330, y - 80, 600, 80);
  y -= 80;
}

// The deductions by kind of activity: C.1 (68 to 71) and D.1.1 (75 to 78) alike.
void Odliczenia(Formularz& f, double& y, int& n) {
  // The block is five rows, 400 high, but takes four position numbers: the second row is a bare
  // heading for the two kinds of research and is drawn without Ramka. PolaOdliczen must skip the
  // same row.
  WierszKwoty(f, y, n, 235, {"Odliczenia z tytułu prac rozwojowych"});
  f.Prost({235, y - 80}, {kPrawa, y});
  f.Tekst({245, y - 32}, 1075, kTekstPodpisu, "Odliczenia z tytułu badań naukowych:");
  y -= 80;
  WierszKwoty(f, y, n, 285, {"Badania podstawowe"});
  WierszKwoty(f, y, n, 285, {"Badania aplikacyjne 6)"});
  WierszKwoty(f, y, n, 235,
              {"Odliczenia z tytułu uzyskania i utrzymania patentu, prawa ochronnego na wzór użytkowy,",
               "prawa z rejestracji wzoru przemysłowego"});
}

// Lays the input fields over the rows drawn by Odliczenia and has to be called with the same
// starting y. The row at i == 1 is the heading without an amount, so it gets no field but still
// takes its 80 of height. The outer rectangle, 1340 to 1920, leaves 10 on each side inside the
// amount box.
void PolaOdliczen(Formularz& f, double& y, int& n) {
  for (int i = 0; i < 5; ++i) {
    if (i != 1) strony::DodajPoleKomorek(f, n, {1350, y - 75}, {560, 50}, {1340, y - 75}, {580, 50}, TypPola::Kwota, -1, false, true);
    y -= 80;
  }
}

}  // namespace

// --- Page 3 -----------------------------------------------------------------------------------

void RysujPitBR_3(Formularz& f) {
  ZAZAZO(f);
  // The grey ground is laid before any text or frame, since it would cover what was drawn earlier.
  // Its foot, 510, is the foot of the last row: position 81 starts at 590 and is 80 high. A change
  // in the height of any band above has to move this number too.
  f.ProstR({kLewa, 510}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  // The counter starts at the first position of the page and is shared by the whole drawing: 68 to
  // 71 in C.1, 72 to 74 for the partnership, 75 to 78 in D.1.1, 79 and 80 in E, 81 in E.1. The
  // printed notes quote these numbers as plain text, so a row added or removed here makes them
  // disagree.
  int n = 68;
  Naglowek(f, y,
           {"C. RODZAJE DZIAŁALNOŚCI BADAWCZO-ROZWOJOWEJ, W RAMACH KTÓRYCH",
            "   SĄ PONOSZONE KOSZTY KWALIFIKOWANE PRZYSŁUGUJĄCE PODATNIKOWI,",
            "   POSIADAJĄCEMU STATUS CENTRUM BADAWCZO-ROZWOJOWEGO, O KTÓRYM MOWA", "   W ART. 26E UST. 3A USTAWY"},
           55, -4);
  Uwaga(f, y, "(wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 9)", false);
  f.Linia({kLewa, y}, {kPrawa, y});
  Naglowek(f, y,
           {"C.1. ODLICZENIA WEDŁUG PROWADZONYCH BADAŃ NAUKOWYCH, PRAC ROZWOJOWYCH",
            "    LUB PONIESIONYCH WYDATKÓW, O KTÓRYCH MOWA W ART. 26E UST. 2 PKT 5 USTAWY"},
           55, -1);
  Uwaga(f, y, "(kwota odliczeń wykazanych w poz. 68-71 nie może przekroczyć sumy kwot z poz. 37 i 53-63)", true);
  Odliczenia(f, y, n);
  Naglowek(f, y,
           {"D. DANE SPÓŁKI NIEBĘDĄCEJ OSOBĄ PRAWNĄ (POSIADAJĄCEJ STATUS CENTRUM",
            "    BADAWCZO-ROZWOJOWEGO), KTÓREJ PODATNIK JEST WSPÓLNIKIEM 7) ORAZ",
            "    ODLICZENIA WEDŁUG PROWADZONYCH BADAŃ NAUKOWYCH, PRAC ROZWOJOWYCH",
            "    LUB PONIESIONYCH WYDATKÓW, O KTÓRYCH MOWA W ART. 26E UST. 2 PKT 5 USTAWY"},
           60, 2);
  f.Linia({kLewa, y}, {kPrawa, y});
  Naglowek(f, y, {"D.1. DANE SPÓŁKI"}, 55, -1);
  Ramka(f, n, 235, y - 80, 1695, 80, " Nazwa pełna");
  y -= 80;
  Ramka(f, n, 235, y - 80, 1695, 80, " Identyfikator podatkowy NIP");
  y -= 80;
  Ramka(f, n, 235, y - 80, 1695, 80,
        " Spółka jest mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w rozumieniu odrębnych przepisów "
        "(zaznaczyć właściwy kwadrat)");
  // The labels stand 30 to the right of the choice boxes that ZrobPitBR_3 places from 905 with a
  // step of 200: 905 + 30 = 935 and 1105 + 30 = 1135. Move the two together.
  TakNie(f, 935, 1135, y - 73);
  y -= 80;
  f.Linia({kLewa, y}, {kPrawa, y});
  // These two lines are drawn directly because Naglowek has a fixed text size of 56 and this lower
  // heading uses 46. They take 45 + 50 = 95 of height, which the fixed y of 1285 in ZrobPitBR_3
  // includes.
  f.Tekst({175, y - 46}, 1745, 46, "D.1.1. ODLICZENIA WEDŁUG PROWADZONYCH BADAŃ NAUKOWYCH, PRAC ROZWOJOWYCH");
  y -= 45;
  f.Tekst({175, y - 42}, 1745, 46, "    LUB PONIESIONYCH WYDATKÓW, O KTÓRYCH MOWA W ART. 26E UST. 2 PKT 5 USTAWY");
  y -= 50;
  Uwaga(f, y, "(kwota odliczeń wykazanych w poz. 75-78 nie może przekroczyć sumy kwot z poz. 37 i 53-63 8)", true);
  Odliczenia(f, y, n);
  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, y,
           {"E. RODZAJE DZIAŁALNOŚCI BADAWCZO-ROZWOJOWEJ, W RAMACH KTÓRYCH", "    SĄ PONOSZONE KOSZTY KWALIFIKOWANE"},
           60, 3);
  // Positions 79 and 80 share one row: 850 + 845 fills the width of 1695, and y drops once, after
  // both boxes and their labels are drawn.
  Ramka(f, n, 235, y - 80, 850, 80, " Badania naukowe (zaznaczyć właściwy kwadrat):");
  TakNie(f, 535, 735, y - 73);
  Ramka(f, n, 1085, y - 80, 845, 80, " Prace rozwojowe (zaznaczyć właściwy kwadrat):");
  TakNie(f, 1385, 1585, y - 73);
  y -= 80;
  f.Linia({kLewa, y}, {kPrawa, y});
  Naglowek(f, y, {"E.1. RODZAJE PROWADZONYCH BADAŃ NAUKOWYCH"}, 55, -1);
  Uwaga(f, y, "(wypełniają podatnicy, którzy zaznaczyli kwadrat nr 2 w poz. 9 oraz kwadrat nr 1 w poz. 79)", false);
  // Position 81 is the last on the page, so its number is joined to the caption by hand and n is
  // not moved on. The two labels below belong to this single position, although each has a tick
  // field of its own.
  f.FPole({235, y - 80}, {1695, 80},
          std::to_string(n) + ".Rodzaj badań naukowych (zaznaczyć właściwy kwadrat lub właściwe kwadraty):");
  f.Tekst({535, y - 73}, 400, kTekstPodpisu, "1. badania podstawowe");
  f.Tekst({985, y - 73}, 400, kTekstPodpisu, "2. badania aplikacyjne 6)");
  NUMERSTRONY(f, kSymbolPitBR, kWariantPitBR, 3, 4);
}

// Builds the page with its 15 input fields, in the order of the printed positions: fields 1 to 13
// lie on positions 68 to 80, and fields 14 and 15 are the two ticks of position 81. The drawing
// and the fields are laid out separately, so each y here must be worked out again whenever
// RysujPitBR_3 changes.
std::shared_ptr<Formularz> ZrobPitBR_3(std::optional<double> zakladki) {
  auto strona = NowaStrona(kPolPitBR[2], zakladki);
  Formularz& f = *strona;
  // The callback captures nothing and draws on the page it is handed, so the page does not hold a
  // shared pointer to itself.
  f.Tlo = [](Formularz& s) { RysujPitBR_3(s); };
  int n = 1;
  double y = 2345;
  PolaOdliczen(f, y, n);
  // PolaOdliczen leaves y at 2345 - 400 = 1945; the heading of D takes 4 * 60 = 240 and that of
  // D.1 takes 55, which gives 1650, the top of the partnership's name row.
  y = 1650;
  strony::DodajPoleKomorek(f, n, {255, y - 75}, {1655, 50}, {245, y - 75}, {1675, 50}, TypPola::Tekst, 200, false, true);
  y -= 80;
  strony::DodajPoleKomorek(f, n, {634, y - 75}, {895, 50}, {245, y - 75}, {1675, 50}, TypPola::Nip, 13, true, true);
  y -= 80;
  strony::DodajPoleKomorek(f, n, {905, y - 63}, {200, 20}, {245, y - 75}, {1675, 50}, TypPola::Wybor, 2, false, true);
  // Three rows of 80 bring 1650 down to 1410, the two heading lines take 95 and the note 30: 1285
  // is the top of the first D.1.1 row.
  y = 1285;
  PolaOdliczen(f, y, n);
  y = 755;
  strony::DodajPoleKomorek(f, n, {505, y - 63}, {200, 20}, {245, y - 75}, {830, 50}, TypPola::Wybor, 2, false, true);
  strony::DodajPoleKomorek(f, n, {1355, y - 63}, {200, 20}, {1095, y - 75}, {825, 50}, TypPola::Wybor, 2, false, true);
  // From 755 the row of E takes 80, the E.1 heading 55 and its note 30, which leaves 590. The tick
  // boxes at 505 and 955 stand 30 left of their labels at 535 and 985.
  y = 590;
  strony::DodajPoleKomorek(f, n, {505, y - 63}, {20, 20}, {475, y - 75}, {400, 50}, TypPola::Ptaszek, 1, false, true);
  strony::DodajPoleKomorek(f, n, {955, y - 63}, {20, 20}, {925, y - 75}, {400, 50}, TypPola::Ptaszek, 1, false, true);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitBR_3(a, b, w); };
  return strona;
}

void ZmianaPitBR_3(int nrStrony, int nrPola, bool wymus) { ZmianaStronyPitBR(3, nrStrony, nrPola, wymus); }

// --- Page 4 -----------------------------------------------------------------------------------

void RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(Formularz& f, double& y, int n) {
  const std::string nr = std::to_string(n);
  // The position counter is local and begins at 82 again for each unit, so the units repeat the
  // same printed numbers and are told apart by the n in their headings. The field counter of the
  // matching field function runs on instead.
  int poz = 82;
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 55}, 1745, 56, "F." + nr + ". DANE JEDNOSTKI NAUKOWEJ (" + nr + ")");
  y -= 60;
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 42}, 1745, 46, "F." + nr + ".1. DANE IDENTYFIKACYJNE");
  y -= 50;
  Ramka(f, poz, 235, y - 80, 1695, 80, " Nazwa pełna");
  y -= 80;
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 42}, 1745, 46, "F." + nr + ".2. ADRES SIEDZIBY");
  y -= 50;
  FORMULARZWYSWIETLDANEADRESOWE(f, y, poz);
}

// Mirrors the drawing of one unit without drawing: 60 + 50 skips its two headings, 80 + 50 the
// name row and the address heading. Both y and nPole go back to the caller, so the next unit
// continues below with fresh field numbers.
void DODAJPOLAPITBR_DANEJEDNOSTKINAUKOWEJ(Formularz& f, double& y, int& nPole) {
  y -= 60 + 50;
  strony::DodajPoleKomorek(f, nPole, {255, y - 75}, {1655, 50}, {245, y - 75}, {1675, 50}, TypPola::Tekst, 200, false, true);
  y -= 80 + 50;
  FORMULARZDODAJPOLADANYCHADRESOWYCH(f, y, nPole);
}

namespace {

// linie points at an array of strings and does not own it. That array lives as long as the Nota it
// initialises, which suits a constant at namespace scope; a copy that outlives its source would be
// left pointing at nothing.
struct Nota {
  std::string_view znak;
  std::initializer_list<std::string_view> linie;
};

// The lines are broken by hand: a comma ends a printed line, while neighbouring literals without
// one are joined. Note 2) therefore prints three lines. A lost comma merges two lines into one too
// wide for the column, and the height of the note shrinks with it.
const Nota kNotyPitBR[] = {
    {"1)", {"Należy podać kolejny numer załącznika PIT/BR."}},
    {"2)",
     {"W przypadku, gdy uzyskanie lub utrata statusu centrum badawczo-rozwojowego nastąpiła w ciągu roku "
      "podatkowego, którego dotyczy zeznanie, należy",
      "wskazać koszty kwalifikowane podlegające odliczeniu w podziale na koszty poniesione w okresie posiadania "
      "statusu centrum badawczo-rozwojowego oraz",
      "w pozostałym okresie."}},
    {"3)",
     {"Wysokość dodatkowych kosztów kwalifikowanych, o których mowa w art. 26e ust. 3a ustawy przysługujących "
      "podatnikowi posiadającemu status centrum",
      "badawczo-rozwojowego, nie może przekroczyć 10% przychodów (osiągniętych w roku podatkowym)."}},
    {"4)",
     {"Odliczenie przysługuje w kolejnych, następujących po sobie sześciu latach podatkowych, następujących "
      "bezpośrednio po roku, w którym podatnik poniósł",
      "koszty kwalifikowane i skorzystał lub miał prawo skorzystać z odliczenia."}},
    {"5)",
     {"Podatnik jest obowiązany do zwrotu wykazanej w zeznaniu kwoty przysługującej mu na podstawie art. 26ea ust. "
      "1 lub 2 ustawy, jeżeli przed upływem trzech",
      "lat podatkowych, licząc od końca roku podatkowego, za który złożył to zeznanie, zlikwiduje działalność "
      "gospodarczą lub zostanie postawiony w stan",
      "upadłości albo spółka niebędąca osobą prawną, której jest wspólnikiem, z której działalnością związany był "
      "zwrot, zostanie postawiona w stan likwidacji lub",
      "upadłości. Podatnik jest obowiązany w zeznaniu, składanym za rok podatkowy, w którym wystąpiły te "
      "okoliczności, do zwiększenia podatku o kwotę zwrotu,",
      "a w razie wystąpienia nadpłaty - do jej zmniejszenia o tę kwotę."}},
    {"6)",
     {"Należy wypełnić również w przypadku prowadzonych badań stosowanych lub badań przemysłowych, które "
      "funkcjonowały do dnia 30 września 2018 r."}},
    {"7)",
     {"Wypełnia podatnik, który jest wspólnikiem spółki niebędącej osobą prawną posiadającej status centrum "
      "badawczo-rozwojowego, o którym mowa w art. 26e",
      "ust. 3a ustawy, która w roku podatkowym poniosła koszty kwalifikowane odliczane w roku podatkowym  przez "
      "podatnika."}},
    {"8)",
     {"W przypadku wykazania kwot w poz. 68-71 oraz poz. 75-78, ogólna kwota odliczeń nie może przekroczyć sumy "
      "kwot z poz. 37 i 53-63."}},
    {"9)",
     {"Jednostka naukowa w rozumieniu ustawy z dnia 30 kwietnia 2010 r. o zasadach finansowania nauki (Dz. U. z "
      "2018 r. poz. 87), w brzmieniu obowiązującym",
      "do dnia 30 września 2018 r. z którą podatnik zawarł umowę lub porozumienie, na podstawie której (ego) są "
      "prowadzone badania podstawowe. W przypadku",
      "gdy część F jest niewystarczająca do podania danych o wszystkich jednostkach naukowych, z którymi podatnik "
      "zawarł umowę lub porozumienie, należy",
      "wypełnić kolejny(e) załącznik(i) PIT/BR, podając w nim(nich) tylko identyfikator podatkowy NIP podatnika oraz "
      "brakujące dane w części F.",
      "Przez jednostkę naukową rozumie się również podmiot, o którym mowa w art 7 ust. 1 pkt 1, 2 i 4-8 ustawy z "
      "dnia 20 lipca 2018 r. - Prawo o szkolnictwie",
      "wyższym i nauce (Dz. U. z 2023 r. poz. 742, z późn. zm.)."}},
};

}  // namespace

void RysujPitBR_4(Formularz& f) {
  ZAZAZO(f);
  // The foot of the grey ground is a fixed 1205 and does not follow the y that the unit blocks
  // reach, so it must be adjusted by hand when their number or height changes.
  f.ProstR({kLewa, 1205}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  f.Tekst({175, y - 50}, 1745, 56, "F. DANE JEDNOSTKI NAUKOWEJ 9)");
  y -= 60;
  f.Tekst({235, y - 25}, 1695, kTekstDrobny, "Wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 poz. 81.");
  y -= 30;
  for (int n = 1; n <= kJednostekPitBR; ++n) RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(f, y, n);
  y -= 40;
  f.Tekst({kLewa, y - 30}, 1765, kTekstPodpisu, "Objaśnienia", false, true);
  y -= 40;
  for (const Nota& nota : kNotyPitBR) {
    f.Tekst({kLewa, y - 25}, 40, kTekstDrobny, nota.znak);
    // The mark and the first line of its note share the baseline y - 25. The step down then comes
    // from the number of lines: three lines take 3 * kOdstepDrobny + 10, the 10 being the gap
    // before the next note.
    LinieTekstu(f, 205, y - 25, 1715, std::span(nota.linie.begin(), nota.linie.size()), UkladLinii::Drobny);
    y -= kOdstepDrobny * static_cast<double>(nota.linie.size()) + 10;
  }
  NUMERSTRONY(f, kSymbolPitBR, kWariantPitBR, 4, 4);
}

std::shared_ptr<Formularz> ZrobPitBR_4(std::optional<double> zakladki) {
  auto strona = NowaStrona(kPolPitBR[3], zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitBR_4(s); };
  int n = 1;
  // Skips the heading (60) and the note (30) that RysujPitBR_4 draws above the first unit. From
  // there y and n run through all the units, so field numbers on this page do not repeat.
  double y = kGora - 60 - 30;
  for (int u = 0; u < kJednostekPitBR; ++u) DODAJPOLAPITBR_DANEJEDNOSTKINAUKOWEJ(f, y, n);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitBR_4(a, b, w); };
  return strona;
}

void ZmianaPitBR_4(int nrStrony, int nrPola, bool wymus) { ZmianaStronyPitBR(4, nrStrony, nrPola, wymus); }

}  // namespace qv
