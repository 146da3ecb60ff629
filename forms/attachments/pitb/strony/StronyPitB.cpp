/*
 * Draws the two pages of PIT/B and lays out their fields. For each page a drawing function and a
 * building function walk down the sheet separately: both keep a y that falls by the height of each
 * row, so a row changed in one must change in the other. The counters nPoz and n pass by reference
 * through the helpers and number boxes and fields as they are placed. The building functions hang
 * the drawing and the change handler on the page as callbacks; a change goes to the data first and
 * then redraws its page.
 */
#include "forms/attachments/pitb/strony/StronyPitB.h"

#include <array>
#include <string>
#include <string_view>

#include "forms/attachments/pitb/oblicz/PozycjePitB.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SeparatorySekcji.h"
#include "platform/core/Liczba.h"

namespace qv {

using namespace strony;

namespace {

constexpr std::string_view kSymbol = "PIT/B";
constexpr int kWariant = kWariantPitB;
// The four-column grid of B, D.1 and D.3, the eight-column grid of a partnership block.
constexpr double kKolumna4 = 441.25, kKolumna8 = 220.625;
// Both grids span 1765: four columns of 441.25 or eight of 220.625. X4(k) equals X8(2k), so each
// caption of a partnership block stands exactly over a pair of narrow columns. The fields use the
// same functions and follow when a width changes.
double X4(int k) { return kLewa + kKolumna4 * k; }
double X8(int k) { return kLewa + kKolumna8 * k; }

constexpr std::array<std::string_view, 4> kNaglowkiB{"Przychód", "Koszty uzyskania przychodu", "Dochód", "Strata"};

// The header row of a four-column table: outlines `wys` high with the captions centred.
void Naglowki4(Formularz& f, double y, double wys, const std::array<std::string_view, 4>& linia1,
               const std::array<std::string_view, 4>& linia2 = {}) {
  // A column with an empty second line has its caption at y - 45; otherwise the lines go to y - 40
  // and y - 75, which needs the row of 90 that D.1 asks for.
  for (int k = 0; k < 4; ++k) {
    f.Prost({X4(k), y - wys}, {X4(k) + kKolumna4, y});
    const auto i = static_cast<std::size_t>(k);
    if (linia2[i].empty()) {
      f.Tekst({X4(k), y - 45}, kKolumna4, kTekstPodpisu, linia1[i], false, true);
    } else {
      f.Tekst({X4(k), y - 40}, kKolumna4, kTekstPodpisu, linia1[i], false, true);
      f.Tekst({X4(k), y - 75}, kKolumna4, kTekstPodpisu, linia2[i], false, true);
    }
  }
}

// Labels four boxes from nPoz on, as Ramka raises the counter. y comes by value: the caller has to
// step down the 80 itself before drawing more.
void Kwoty4(Formularz& f, double y, int& nPoz) {
  for (int k = 0; k < 4; ++k) Ramka(f, nPoz, X4(k), y - 80, kKolumna4, 80);
}

}  // namespace

// --- Page 1 -----------------------------------------------------------------------------------

void RYSUJPITBSPOLKA(Formularz& f, double& y, int& nPoz, int n) {
  // Set rather than carried on, because the second block prints the same position numbers as the
  // first. The eleven boxes bring it to 22, the number D.1 starts with.
  nPoz = 11;
  const double t = y;
  const std::string nr = std::to_string(n);
  f.Linia({kLewa, t}, {kPrawa, t});
  f.Tekst({175, t - 60}, 1745, 46, "C." + nr + ". Dane dotyczące spółki (" + nr + ")");
  y -= 80;
  Ramka(f, nPoz, kLewa, y - 80, 1345, 80, " Nazwa spółki");
  Ramka(f, nPoz, 1510, y - 80, 420, 80, " Udział podatnika");
  f.Tekst({1365, y - 75}, 555, 50, "%", true);
  y -= 80;
  Ramka(f, nPoz, kLewa, y - 80, 1765, 80, " Identyfikator podatkowy NIP");
  y -= 80;
  Naglowki4(f, y, 60, kNaglowkiB);
  y -= 60;
  // Even columns hold the company's amount and odd ones the filer's share: 14 and 15 are revenue,
  // 16 and 17 costs, 18 and 19 income, 20 and 21 loss. ObliczFormularzDanePITB relies on this
  // order, for example when it takes 17 from 15 to get 19.
  for (int k = 0; k < 8; ++k) {
    f.Prost({X8(k), y - 90}, {X8(k) + kKolumna8, y});
    if (k % 2 == 0) {
      f.Tekst({X8(k), y - 50}, kKolumna8, kTekstDrobny, "Spółki", false, true);
    } else {
      f.Tekst({X8(k), y - 27}, kKolumna8, kTekstDrobny, "Przypadający", false, true);
      f.Tekst({X8(k), y - 52}, kKolumna8, kTekstDrobny, "na podatnika", false, true);
    }
    f.Tekst({X8(k), y - 82}, kKolumna8 - 10, kTekstDrobny, "zł,   gr", true);
  }
  y -= 90;
  for (int k = 0; k < 8; ++k) Ramka(f, nPoz, X8(k), y - 80, kKolumna8, 80);
  y -= 80;
}

void RysujPitB(Formularz& f) {
  ZAZAZO(f);
  int nPoz = 1;
  f.FPole({165, 2655}, {1100, 80}, "1. Identyfikator podatkowy NIP podatnika");
  f.Tekst({175, 2580}, 0, 70, kSymbol);
  double y = 2575;
  f.Tekst({165, y - 60}, 1695, 60, "Informacja o wysokości dochodu (straty)", false, true);
  y -= 60;
  f.Tekst({165, y - 60}, 1695, 60, "z pozarolniczej działalności gospodarczej", false, true);
  y -= 60;
  f.Tekst({320, y - 60}, 580, 60, "w roku podatkowym", true);
  f.FPole({920, y - 80}, {400, 80}, "2. Rok");
  y -= 80;
  f.FPole({1680, y - 80}, {250, 80}, "3. Nr załącznika");
  y -= 80;
  // The grey goes down first so that the boxes and texts drawn afterwards lie over it. Its lower
  // edge is the fixed height 430, not derived from y: a row added to B, C or D would move the last
  // boxes but not this edge.
  f.ProstR({kLewa, 430}, {kPrawa, y}, SRODOWISKOFORMULARZY().FormSzary);
  f.Tekst({175, y - 28}, 1745, kTekstDrobny, "Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS.");
  f.Tekst({175, y - 53}, 1745, kTekstDrobny,
          "Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), "
          "składają odrębny załącznik PIT/B.");
  y -= 55;
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 60}, 1745, 56, "A. Dane identyfikacyjne podatnika");
  y -= 70;
  // Positions 1 to 3 have their numbers written in the captions above, so the counter joins in at
  // 4. The identification takes 4 to 6 and leaves 7 for the first amount of B.
  nPoz = 4;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, nPoz, kSymbol);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56,
          "B. Przychody, koszty i dochody / straty z pozarolniczej działalności gospodarczej,");
  f.Tekst({235, y - 120}, 1685, 56, "zwanej dalej \"działalnością gospodarczą\" 1), 2)");
  y -= 130;
  Naglowki4(f, y, 60, kNaglowkiB);
  y -= 60;
  Kwoty4(f, y, nPoz);
  y -= 80;
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56, "C. Przychody, koszty i dochody / straty w spółce niebędącej osobą prawną,");
  f.Tekst({235, y - 120}, 1685, 56, "w której podatnik jest wspólnikiem 2)");
  y -= 130;
  RYSUJPITBSPOLKA(f, y, nPoz, 1);
  RYSUJPITBSPOLKA(f, y, nPoz, 2);
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56,
          "D. Łączny przychód, koszty, dochód lub strata podatnika z działalności gospodarczej 2), 3)");
  y -= 70;
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 60}, 1745, 46, "D.1. Dane dotyczące przychodów, kosztów i dochodów / strat");
  y -= 80;
  Naglowki4(f, y, 90, {"Przychody", "Koszty uzyskania przychodów", "Dochód", "Strata"},
            {"Suma kwot z poz. 7 i 15", "Suma kwot z poz. 8 i 17", "", ""});
  y -= 90;
  Kwoty4(f, y, nPoz);
  NUMERSTRONY(f, kSymbol, kWariant, 1, 2);
}

// Mirrors RYSUJPITBSPOLKA: the first 80 passes the block's title, and each field stands 5 above
// the bottom of its 80 high box, with 25 left over it for the printed label. Nothing resets nPole,
// so the second block gets fields of its own although its position numbers repeat.
void POLAPITBSPOLKA(Formularz& f, double& y, int& nPole) {
  y -= 80;
  strony::DodajPoleKomorek(f, nPole, {185, y - 75}, {1305, 50}, {175, y - 75}, {1325, 50}, TypPola::Tekst, 70, false, true);
  strony::DodajPoleKomorek(f, nPole, {1530, y - 75}, {340, 50}, {1520, y - 75}, {360, 50}, TypPola::UdzialOgraniczony, 100, false, true);
  y -= 80;
  strony::DodajPoleKomorek(f, nPole, {755, y - 75}, {610, 50}, {175, y - 75}, {1745, 50}, TypPola::Nip, 13, true, true);
  y -= 80 + 60 + 90;
  // The flag is true for 14 to 17, which the calculation reads, and false for 18 to 21, which it
  // writes.
  for (int k = 0; k < 8; ++k) strony::DodajKwoteWRamce(f, nPole, X8(k), kKolumna8, y - 75, k < 4);
  y -= 80;
}

// The order of the calls matters: n counts the fields as they are added, and
// InicjalizujFormularzDanePITB lists the positions in the same order, 1 to 10, twice 11 to 21,
// then 22 to 25. They come to 3 + 3 + 4 + 22 + 4 = 36, which is kPolPitB1.
std::shared_ptr<Formularz> ZrobPitB(std::optional<double> zakladki) {
  auto strona = NowaStrona(kPolPitB1, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitB(s); };
  int n = 1;
  strony::DodajPoleKomorek(f, n, {185, 2660}, {1060, 50}, {175, 2660}, {1080, 50}, TypPola::Nip, 13, true, true);
  double y = 2455;
  strony::DodajPoleKomorek(f, n, {1040, y - 75}, {260, 50}, {930, y - 75}, {380, 50}, TypPola::Calkowita, 4, true, false);
  y -= 80;
  strony::DodajPoleKomorek(f, n, {1700, y - 75}, {210, 50}, {1690, y - 75}, {230, 50}, TypPola::Calkowita, 2, true, false);
  // The box of position 3, two lines of small print and the heading of A bring y from 2375 to
  // 2170, where RysujPitB also starts the identification.
  y -= 80 + 55 + 70;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n, kSymbol);
  y -= 130 + 60;
  for (int k = 0; k < 4; ++k) strony::DodajKwoteWRamce(f, n, X4(k), kKolumna4, y - 75, k < 2);
  y -= 80 + 130;
  POLAPITBSPOLKA(f, y, n);
  POLAPITBSPOLKA(f, y, n);
  y -= 70 + 80 + 90;
  for (int k = 0; k < 4; ++k) strony::DodajKwoteWRamce(f, n, X4(k), kKolumna4, y - 75, false, true);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitB(a, b, w); };
  return strona;
}

// When ZmianaWDanych returns false the page is left as it is. The redraw has to come second, to
// show what the data holds after the change.
void ZmianaPitB(int nrStrony, int nrPola, bool wymus) {
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(1, wymus, nrPola);
}

// --- Page 2 -----------------------------------------------------------------------------------

namespace {

// An amount row: the caption box to the left with its lines, the position's box on the right.
void WierszKwoty(Formularz& f, double& y, int& nPoz, std::initializer_list<std::string_view> linie) {
  f.Prost({kLewa, y - 80}, {1765, y});
  // The span only looks at the caller's list, which lives until the call ends, so it must not be
  // kept. Three lines, as for position 34, take the Drobny layout and start 6 higher.
  const std::span<const std::string_view> l(linie.begin(), linie.size());
  if (l.size() <= 2)
    LinieTekstu(f, 175, y - 30, 1305, l, UkladLinii::Opis);
  else
    LinieTekstu(f, 175, y - 24, 1305, l, UkladLinii::Drobny);
  Ramka(f, nPoz, 1480, y - 80, 450, 80);
  y -= 80;
}

// A section heading of two lines.
void Naglowek2(Formularz& f, double& y, std::string_view a, std::string_view b) {
  // Lowers y by 130, which ZrobPitB_2 counts as 60 + 70.
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  f.Tekst({175, y - 60}, 1745, 56, a);
  y -= 60;
  f.Tekst({175, y - 60}, 1745, 56, b);
  y -= 70;
}

// The list only views its lines and does not own them. Written in braces inside the static kNoty
// they last as long as that table; a Nota filled from a local list would be left pointing at lines
// that are gone.
struct Nota {
  std::string_view znak;
  std::initializer_list<std::string_view> linie;
};

}  // namespace

// One counter runs through the page: 26 to 29 in D.2, 30 to 33 in D.3, then 34 to 38 in E to G and
// 39 in H. The captions quote these numbers as plain text, so a row put in between would shift the
// boxes but not the texts.
void RysujPitB_2(Formularz& f) {
  ZAZAZO(f);
  f.ProstR({kLewa, 860}, {kPrawa, kGora}, SRODOWISKOFORMULARZY().FormSzary);
  double y = kGora;
  int nPoz = 26;
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 60}, 1745, 46, "D.2. Zwiększenia dochodu / zmniejszenia straty z działalności gospodarczej");
  y -= 80;
  WierszKwoty(f, y, nPoz,
              {"Dochód z kwalifikowanych praw własności intelektualnej niepodlegający opodatkowaniu na podstawie",
               "art. 30ca ust. 1 ustawy, tj. wg stawki 5%"});
  WierszKwoty(f, y, nPoz,
              {"Strata po zmniejszeniu",
               "Od kwoty z poz. 25 należy odjąć kwotę z poz. 26; jeżeli różnica jest liczbą ujemną, należy wpisać 0."});
  WierszKwoty(f, y, nPoz,
              {"Dochód podlegający doliczeniu",
               "Od kwoty z poz. 26 należy odjąć kwotę z poz. 25; jeżeli różnica jest liczbą ujemną, należy wpisać 0."});
  WierszKwoty(f, y, nPoz, {"Dochód po doliczeniu", "Do kwoty z poz. 24 należy dodać kwotę z poz. 28."});
  f.Linia({kLewa, y}, {kPrawa, y});
  f.Tekst({175, y - 60}, 1745, 46,
          "D.3. Łączny przychód, koszty, dochód lub strata podatnika z działalności gospodarczej po doliczeniu 4)");
  y -= 70;
  // A comma ends a printed line, while neighbouring literals without one join: five literals make
  // three lines here. The texts of H and of the notes are written the same way.
  static constexpr std::string_view kInstrukcjaD3[] = {
      "Kwoty wynikające z poz. od 30 do 33 należy wpisać odpowiednio do wiersza nr 3 w części E.1. lub wiersza nr 3 "
      "w części E.2. zeznania PIT-36",
      "albo do części D zeznania PIT-36S, albo do wiersza nr 1 w części E zeznania PIT-36L, albo do części D "
      "zeznania PIT-36LS, a jeżeli podatnik",
      "wypełnia informację PIT/Z - do części B.1. albo do części C.1. tej informacji."};
  LinieTekstu(f, 245, y - 24, 1685, kInstrukcjaD3, UkladLinii::Drobny);
  y -= 80;
  Naglowki4(f, y, 90, {"Przychody", "Koszty uzyskania przychodów", "Dochód", "Strata"});
  y -= 90;
  Kwoty4(f, y, nPoz);
  y -= 80;
  Naglowek2(f, y, "E. Przychody oraz koszty uzyskania przychodów osiągnięte / poniesione w okresie zawieszenia",
            "     wykonywania działalności gospodarczej 5)");
  WierszKwoty(f, y, nPoz,
              {"Przychody",
               "W poz. 34 należy wykazać przychody ujęte w poz. 30, które zostały osiągnięte w okresie zawieszenia",
               "wykonywania działalności gospodarczej."});
  WierszKwoty(f, y, nPoz,
              {"Koszty uzyskania przychodów",
               "W poz. 35 należy wykazać koszty uzyskania przychodów ujęte w poz. 31, które zostały poniesione",
               "w okresie zawieszenia wykonywania działalności gospodarczej"});
  Naglowek2(f, y,
            "F. Przychody osiągnięte z tytułu odpłatnego zbycia składników majątku, o których mowa w art. 14 ",
            "     ust. 2 pkt 1 i 19 ustawy, oraz koszty uzyskania tych przychodów 6)");
  WierszKwoty(f, y, nPoz,
              {"Przychody",
               "W poz. 36 należy wykazać przychody ujęte w poz. 30, które zostały osiągnięte z tytułu odpłatnego",
               "zbycia składników majątku."});
  WierszKwoty(f, y, nPoz,
              {"Koszty uzyskania przychodów 7)",
               "W poz. 37 należy wykazać koszty uzyskania przychodów ujęte w poz. 31, które zostały poniesione",
               "z tytułu odpłatnego zbycia składników majątku."});
  Naglowek2(f, y,
            "G. Składki na ubezpieczenia społeczne podatnika oraz osób z nim współpracujących zaliczone do kosztów",
            "     uzyskania przychodów");
  WierszKwoty(f, y, nPoz,
              {"Nieodliczone od dochodu składki na ubezpieczenia społeczne podatnika oraz osób z nim",
               "współpracujących zaliczone do kosztów uzyskania przychodów",
               "W poz. 38 należy wykazać składki na ubezpieczenie społeczne podatnika oraz osób z nim wsp., ujęte w "
               "poz. 31"});
  FORMULARZWYSWIETLSEPARATORSEKCJIPLASKI(f, y);
  // The two lines are set smaller than in Naglowek2, 46 against 56, and take 110 instead of 130;
  // ZrobPitB_2 counts the same 110.
  f.Tekst({175, y - 55}, 1745, 46,
          "H. Informacja o okresie zawieszenia wykonywania działalności gospodarczej prowadzonej w formie spółki");
  f.Tekst({175, y - 100}, 1745, 46, "     (spółek) w roku podatkowym");
  y -= 110;
  static constexpr std::string_view kInstrukcjaH[] = {
      "Wypełnia wspólnik spółki jawnej lub partnerskiej, jeżeli spółka zawiesiła wykonywanie działalności "
      "gospodarczej. Należy wskazać nazwę pełną",
      "spółki, identyfikator NIP spółki oraz okresy zawieszenia wykonywania działalności gospodarczej w roku "
      "podatkowym. 8)"};
  LinieTekstu(f, 245, y - 24, 1685, kInstrukcjaH, UkladLinii::Drobny);
  y -= 55;
  Ramka(f, nPoz, kLewa, y - 200, 1765, 200, " Opis");
  y -= 200;

  y -= 10;
  f.Tekst({kLewa, y - 28}, 1765, kTekstPodpisu, "Objaśnienia", false, true);
  y -= 28;
  static const Nota kNoty[] = {
      {"1)",
       {"Jeżeli podatnik wykonuje różne rodzaje działalności lub wykonuje działalność w wielu miejscach i zgodnie z "
        "przepisami w sprawie prowadzenia podatkowej księgi",
        "przychodów i rozchodów (ksiąg rachunkowych) zdarzenia gospodarcze ujmuje w więcej niż w jednej księdze - w "
        "części B wykazuje łączne przychody, koszty",
        "i dochody (straty)."}},
      {"2)",
       {"Podatnik nie wykazuje przypadających na niego przychodów, kosztów, dochodów / strat:",
        "- z działalności gospodarczej prowadzonej na terenie specjalnej strefy ekonomicznej na podstawie "
        "zezwolenia, o którym mowa w art. 16 ust. 1 ustawy",
        "  z dnia 20 października 1994 r. o specjalnych strefach ekonomicznych, lub na podstawie decyzji o wsparciu "
        "wydanej zgodnie z przepisami ustawy z dnia 10 maja 2018",
        "  r. o wspieraniu nowych inwestycji, które wykazuje w załączniku PIT/SE,",
        "- z działalności gospodarczej prowadzonej za granicą, o których mowa w art. 27 ust. 8 ustawy,",
        "- które wykazuje w załączniku PIT/IP,", "- zwolnionych na podstawie art. 21 ust. 1 pkt 152-154 ustawy."}},
      {"3)",
       {"Jeżeli podatnik składa więcej niż jeden załącznik PIT/B, część D wypełnia w ostatnim załączniku, z tym że w "
        "części D w poz. 22 i 23 sumuje odpowiednie kwoty",
        "ze wszystkich załączników."}},
      {"4)",
       {"W poz. 30 i 31 należy wpisać odpowiednio kwoty z poz. 22 i 23, natomiast w poz. 32 i 33 odpowiednio kwoty z "
        "poz. 29 i 27."}},
      {"5)",
       {"W tej części podatnik:",
        "- nie wykazuje przychodów osiągniętych w okresie zawieszenia wykonywania działalności gospodarczej "
        "rozliczanych w tym okresie na podstawie art. 14c ustawy",
        "  oraz kosztów uzyskania przychodów potrącanych w tym okresie na podstawie art. 22 ust. 4a i 4b ustawy,",
        "- wykazuje również przychody osiągnięte w okresie zawieszenia wykonywania działalności gospodarczej oraz "
        "koszty uzyskania przychodów poniesione w tym",
        "  okresie, z odpłatnego zbycia składników majątku, o których mowa w art. 14 ust. 2 pkt 1 i 19 ustawy."}},
      {"6)",
       {"W tej części podatnik nie wykazuje przychodów z tytułu odpłatnego zbycia składników majątku, o których "
        "mowa w art. 14 ust. 2 pkt 1 i 19 ustawy oraz kosztów",
        "uzyskania tych przychodów osiągniętych / poniesionych w okresie zawieszenia wykonywania działalności "
        "gospodarczej."}},
      {"7)",
       {"W poz. 37 podatnik wpisuje koszty uzyskania przychodów, które uwzględnił w związku z odpłatnym zbyciem "
        "składników majątku, o których mowa",
        "w art. 14 ust. 2 pkt 1 i 19 ustawy."}},
      {"8)",
       {"Jeżeli podatnik jest wspólnikiem kilku spółek, informacje dotyczące wszystkich spółek może wykazać w jednym "
        "załączniku lub w kolejnych składanych załącznikach",
        "PIT/B."}},
  };
  // The 24 lines of notes fit between the body and the page-number box only at the printed pitch
  // of 23, which a line of caption size overflows: their size is brought down to the pitch.
  constexpr double kNota = 23;
  // The sign shares the height of its note's first line, since y falls only after a line is
  // printed. In all the notes take 24 times 23, or 552.
  for (const Nota& n : kNoty) {
    f.Tekst({kLewa, y - kNota}, 40, kNota, n.znak);
    for (std::string_view linia : n.linie) {
      f.Tekst({205, y - kNota}, 1725, kNota, linia);
      y -= kNota;
    }
  }
  NUMERSTRONY(f, kSymbol, kWariant, 2, 2);
}

// Fields are numbered from 1 again on this page, 1 to 14 for positions 26 to 39: four in D.2, four
// in D.3, five in E to G and the description of H. y opens under the heading of D.2, 80 below the
// top.
std::shared_ptr<Formularz> ZrobPitB_2(std::optional<double> zakladki) {
  auto strona = NowaStrona(kPolPitB2, zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitB_2(s); };
  int n = 1;
  double y = kGora - 80;
  for (int i = 0; i < 4; ++i) {
    strony::DodajKwoteWRamce(f, n, 1480, 450, y - 75, false, true);
    y -= 80;
  }
  y -= 70 + 80 + 90;
  for (int k = 0; k < 4; ++k) strony::DodajKwoteWRamce(f, n, X4(k), kKolumna4, y - 75, false, true);
  // The numbers of amounts in E, F and G. y stays at the top of the last row placed, so each round
  // first steps over that row (80) and then over the next heading (60 + 70). Measured down from
  // kGora, D.3 is at 640, position 34 at 850, 35 at 930 and 36 at 1140.
  for (int blok : {2, 2, 1}) {
    y -= 80 + 60 + 70;
    for (int i = 0; i < blok; ++i) {
      if (i > 0) y -= 80;
      strony::DodajKwoteWRamce(f, n, 1480, 450, y - 75, true, true);
    }
  }
  // Passes position 38, the heading of H and its instructions. The field is 170 high in a box of
  // 200, with 25 above it for the caption and 5 below.
  y -= 80 + 110 + 55;
  strony::DodajPoleKomorek(f, n, {205, y - 195}, {1725, 170}, {175, y - 195}, {1745, 170}, TypPola::Tekst, 500, false, true);
  f.Zmiana = [](int a, int b, bool w) { ZmianaPitB_2(a, b, w); };
  return strona;
}

void ZmianaPitB_2(int nrStrony, int nrPola, bool wymus) {
  if (!ZmianaWDanych(nrStrony, nrPola, wymus)) return;
  PrzerysujStrone(2, wymus, nrPola);
}

}  // namespace qv
