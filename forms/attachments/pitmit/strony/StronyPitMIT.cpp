// The page of PIT/MIT: its fields, its printed layout and its change handling.
#include "forms/attachments/pitmit/strony/StronyPitMIT.h"

#include <array>
#include <string>
#include <string_view>

#include "forms/attachments/pitmit/oblicz/PozycjePitMIT.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SeparatorySekcji.h"

namespace qv {

namespace {

using strony::kGora;
using strony::kLewa;
using strony::kPrawa;

constexpr std::string_view kSymbol = "PIT/MIT";
constexpr int kWariant = kWariantPitMIT;

// An asset block: its heading band, then the frames of the name and the number.
constexpr double kNaglowekBloku = 55, kRamka = 80;
// Section C: two bands of six months, each a 30 high row of month names over 80 of frames.
constexpr double kMiesiace = 30, kPasC = 110, kSzerokoscMiesiaca = 230, kLewaMiesiecy = 550;
// Where the grey ground ends: the lower edge of section C.
constexpr double kDolTla = 1180;

void Naglowek(Formularz& f, double y, std::string_view tekst, double rozmiar = 50) {
  f.Tekst({175, y}, 1745, rozmiar, tekst);
}

// Draws block nr downward from y and leaves y at its lower edge, 135 further down (55 of heading,
// 80 of frames). PolaBloku has to move by the same amount, or the fields of the following blocks
// slip out of their frames.
void RysujBlok(Formularz& f, double& y, int nr) {
  f.Linia({kLewa, y}, {kPrawa, y});
  // The count restarts at 9 in each block, because the five blocks are sub-fields of the same two
  // positions.
  int p = 9;
  Naglowek(f, y - 47, "B." + std::to_string(nr) + ". OKREŚLENIE ŚRODKA TRWAŁEGO / ŚRODKÓW TRWAŁYCH (" +
                          std::to_string(nr) + ")",
           46);
  y -= kNaglowekBloku;
  // A frame is placed by its lower edge, hence y - kRamka with y still at the top.
  strony::Ramka(f, p, 235, y - kRamka, 1295, kRamka, " Nazwa środka trwałego / środków trwałych");
  strony::Ramka(f, p, 1530, y - kRamka, 400, kRamka, " Liczba");
  y -= kRamka;
}

// n runs on from block to block while the positions repeat: block 1 takes fields 10 and 11, block
// 5 takes 18 and 19. This is the order in which InicjalizujFormularzDanePitMIT declares them.
void PolaBloku(Formularz& f, double& y, int& n) {
  y -= kNaglowekBloku;
  strony::DodajPole(f, n, {255, y - 75}, {1255, 50}, {245, y - 75}, {1275, 50}, TypPola::Tekst, 400, true);
  strony::DodajPole(f, n, {1550, y - 75}, {360, 50}, {1540, y - 75}, {380, 50}, TypPola::Calkowita, -1, true);
  y -= kRamka;
}

// The left edge of column j, counted from 1: j = 1 gives 550 and j = 6 gives 1700, whose right
// edge 1930 meets that of the frames in section B.
double XMiesiaca(int j) { return kLewaMiesiecy + kSzerokoscMiesiaca * (j - 1); }

}  // namespace

// Adds the 31 fields in the order the data declare them, with n carried through the helpers: 1 to
// 3 the identifier, 4 the document number, 5 and 6 the year and the count, 7 to 9 the
// identification, 10 to 19 the blocks, 20 to 31 the months. A field inserted or moved here alone
// would show another position's value.
std::shared_ptr<Formularz> ZrobPitMIT(std::optional<double> zakladki) {
  auto strona = strony::NowaStrona(kPolPitMIT, zakladki);
  Formularz& f = *strona;
  // The page comes in as an argument, so nothing is captured; holding the shared pointer here
  // would make the page keep itself alive.
  f.Tlo = [](Formularz& s) { RysujPitMIT(s); };
  // Heights grow upward, so every step down the page subtracts from y.
  double y = kGora;
  int n = 1;
  FORMULARZDODAJPOLADANYCHNIPPESEL_1(f, y, n);
  // The office's document number, written by the gateway's answer.
  strony::DodajPole(f, n, {1275, kGora - 75}, {415, 50}, {0, 0}, {0, 0}, TypPola::Przygotowany, 100, false).kolorTla =
      strony::KolorCiemny();

  // Both the builder and the drawing restart from 2485 here, so what the sections above did to y
  // has no effect further down.
  y = 2635 - 3 * 50;
  strony::DodajPole(f, n, {1040, y - 75}, {260, 50}, {930, y - 75}, {380, 50}, TypPola::Calkowita, 4, false).pola = true;
  strony::DodajPole(f, n, {1780, y - 75}, {130, 50}, {1390, y - 75}, {530, 50}, TypPola::Tekst, 2, true).pola = true;
  // One step for what RysujPitMIT does in several: 80 and 10 for the frames, 30 for the line
  // naming the returns, 10 for the separator and 60 for the heading.
  y -= 80 + 10 + 30 + 10 + 60;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n);

  y -= 10 + 60;
  for (int b = 1; b <= kBlokowPitMIT; ++b) PolaBloku(f, y, n);

  // The same 70 as for section B, only split differently: the separator and the heading of section
  // C.
  y -= 50 + 20;
  for (int pas = 0; pas < 2; ++pas) {
    for (int j = 1; j <= 6; ++j)
      strony::DodajPole(f, n, {XMiesiaca(j) + 20, y - 105}, {190, 50}, {XMiesiaca(j) + 10, y - 105}, {210, 50},
                        TypPola::Calkowita, -1, true);
    y -= kPasC;
  }

  // Changes coming from the page run unforced; UzupelnijPitMIT is the caller that passes true.
  f.Zmiana = [](int a, int b, bool) { ZmianaPitMIT(a, b); };
  return strona;
}

// Draws the page from the top down, with y as the current height and p as the number of the next
// position to print. A change to any vertical step has to be made in ZrobPitMIT as well.
void RysujPitMIT(Formularz& f) {
  constexpr std::array<std::string_view, 12> kNazwyMiesiecy{"I",   "II",   "III", "IV", "V",  "VI",
                                                           "VII", "VIII", "IX",  "X",  "XI", "XII"};
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  double y = kGora;
  int p = 1;
  FORMULARZWYSWIETLNIPPESEL_1(f, y, p);
  strony::RysujPolaUrzedu(f, p);
  f.Tekst({175, 2580}, 0, 70, kSymbol);

  // The title beside the form's code, its three lines 48 apart.
  y = 2635;
  for (std::string_view linia : {"INFORMACJA O ŚRODKACH TRWAŁYCH ORAZ PODSTAWIE OPODATKOWANIA",
                                 "SKŁADANA PRZEZ PODATNIKA OBOWIĄZANEGO DO ZAPŁATY PODATKU, O KTÓRYM",
                                 "MOWA W ART. 30G USTAWY"}) {
    f.Tekst({480, y - 40}, 1450, 46, linia, false, true);
    y -= 48;
  }
  // The title lines end at 2491, since they are 48 apart, so y is set anew to the 2485 the fields
  // use.
  y = 2635 - 3 * 50;
  f.Tekst({320, y - 60}, 580, 56, "za rok podatkowy", true);
  strony::Ramka(f, p, 920, y - 80, 400, 80, " Rok");
  strony::Ramka(f, p, 1380, y - 80, 550, 80, " Łączna liczba składanych załączników PIT/MIT");
  y -= 80 + 10;

  // Painted before the sections, so that their lines, frames and texts lie on top. Its lower edge
  // is the fixed kDolTla, which does not follow along when a block's height or the number of
  // blocks changes.
  f.ProstR({kLewa, kDolTla}, {kPrawa, y}, sr.FormSzary);
  // 2 under the caption size: its ink fits the 30 of its band.
  f.Tekst({175, y - 30}, 1745, kTekstPodpisu - 2, "Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS.");
  y -= 30;

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, y - 50, "A. DANE IDENTYFIKACYJNE PODATNIKA");
  y -= 60;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, p);

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, y - 51, "B. DANE DOTYCZĄCE ŚRODKÓW TRWAŁYCH 1)");
  y -= 60;
  for (int b = 1; b <= kBlokowPitMIT; ++b) RysujBlok(f, y, b);

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, y - 50, "C. PODSTAWA OPODATKOWANIA 2)");
  y -= 60;
  // Set by hand, because RysujBlok counts with a p of its own and leaves this one untouched.
  p = 11;
  for (int pas = 0; pas < 2; ++pas) {
    f.Prost({235, y - kMiesiace}, {kLewaMiesiecy, y});
    f.Tekst({235, y - kMiesiace + 4}, kLewaMiesiecy - 235, kTekstDrobny, "Miesiące", false, true);
    f.Prost({235, y - kPasC}, {kLewaMiesiecy, y - kMiesiace});
    f.Tekst({235, y - 65}, kLewaMiesiecy - 235, kTekstDrobny, "Podstawa", false, true);
    f.Tekst({235, y - 95}, kLewaMiesiecy - 235, kTekstDrobny, "opodatkowania", false, true);
    for (int j = 1; j <= 6; ++j) {
      // The index runs through both bands: pas 1 with j 1 gives 6, the name "VII".
      f.Prost({XMiesiaca(j), y - kMiesiace}, {XMiesiaca(j) + kSzerokoscMiesiaca, y});
      f.Tekst({XMiesiaca(j), y - kMiesiace + 4}, kSzerokoscMiesiaca, kTekstDrobny,
              kNazwyMiesiecy[static_cast<std::size_t>(6 * pas + j - 1)], false, true);
      strony::Ramka(f, p, XMiesiaca(j), y - kPasC, kSzerokoscMiesiaca, kPasC - kMiesiace);
    }
    y -= kPasC;
  }

  y -= 40;
  f.Tekst({kLewa, y - 30}, kPrawa - kLewa, kTekstPodpisu, "Objaśnienia", false, true);
  y -= 25 + 10 + 30;
  // An empty mark continues the note above it: the text keeps its indent and only the mark is left
  // out. Each call moves y one line down.
  const auto przypis = [&](std::string_view znak, std::string_view tekst) {
    if (!znak.empty()) f.Tekst({165, y - 30}, 35, kTekstPodpisu, znak);
    f.Tekst({200, y - 30}, 1720, kTekstPodpisu, tekst);
    y -= kOdstepPodpisu;
  };
  przypis("1)", "W sytuacji gdy podatnik uzyskuje przychody z więcej niż jednego środka trwałego o tym samym symbolu "
                "Klasyfikacji Środków Trwałych,");
  przypis("", "może je wykazać w jednym wierszu.");
  przypis("2)", "Jeżeli podatnik składa więcej niż jeden załącznik PIT/MIT, część C wypełnia na jednym załączniku.");
  NUMERSTRONY(f, kSymbol, kWariant, 1, 1);
}

// The identifier fields are adjusted first, for any field number. A number of 0 or below stops
// there, and the page is redrawn only when ZmianaWDanych returns true.
void ZmianaPitMIT(int nrStrony, int nrPola, bool wymus) {
  if (Formularz* f1 = strony::Strona(1)) ZMIANAFORMULARZNIPPESEL_1(*f1, nrPola);
  if (nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus)) strony::PrzerysujStrone(1, wymus, nrPola);
}

}  // namespace qv
