// The two pages of PIT/ZG: their fields, their printed layout and their change handling. The
// builder and the drawing walk the same running height down the page, so each field lies in
// the box drawn for its position.
#include "forms/attachments/pitzg/strony/StronyPitZG.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "forms/attachments/pitzg/oblicz/PozycjePitZG.h"
#include "forms/attachments/pitzg/oblicz/ZwrotyPitZG.h"
#include "forms/sections/KreatorySekcji.h"
#include "forms/engine/dane/FormularzDane.h"
#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/FormularzNaglowek.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "forms/engine/strona/TekstyStrony.h"
#include "forms/sections/PomocStron.h"
#include "forms/sections/SekcjaDaneIdentyfikacyjne.h"
#include "forms/sections/SekcjaNipPesel.h"
#include "forms/sections/SeparatorySekcji.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"
#include "forms/set/FormularzZestawienie.h"

namespace qv {

namespace {

using strony::kGora;
using strony::kLewa;
using strony::kPrawa;

// Printed both as the title of page 1 and in the page-number line of both pages.
constexpr std::string_view kSymbol = "PIT/ZG";
constexpr int kWariant = kWariantPitZG;

// Table C.1: the left edges of columns a to e and its right edge; the amount columns are 260
// wide. The head holds four lines of small print and the unit line below them.
constexpr std::array<double, 5> kKolumny{235, 890, 1150, 1410, 1670};
constexpr double kSzerokoscKolumny = 260;
// The builder and the drawing both subtract this height, and the grey ground follows it too: 130
// gives a lower edge of 575 - 25 = 550. Changing it therefore moves fields, boxes and ground
// together.
constexpr double kGlowaC1 = 130;
constexpr double kLiteryC1 = 30;
// Where the grey ground of page 1 ends (the lower edge of section C.3).
constexpr double kDolStrony1 = 575 - (kGlowaC1 - 105);

// A row of table C.1: its height, up to two caption lines, and whether it has an amount in column
// b.
struct WierszC1 {
  double wysokosc;
  std::array<std::string_view, 2> linie;
  bool kolumnaB;
};
// The order of the rows gives the position numbers 8 to 26: three amounts in each row, four in the
// second. The last row is taken as the total by its place, so a new source row has to go before
// it.
constexpr std::array<WierszC1, 6> kWierszeC1{{
    {105, {"Stosunek służbowy, stosunek pracy, praca", "nakładcza, spółdzielczy stosunek pracy"}, false},
    {80, {"Pozarolnicza działalność gospodarcza", ""}, true},
    {80, {"Działalność wykonywana osobiście, o której mowa", "w art. 13 ustawy (w tym umowy o dzieło i zlecenia)"}, false},
    {80, {"Prawa autorskie i inne prawa, o których mowa ", "w art. 18 ustawy"}, false},
    {80, {"Inne źródła, niewymienione w wierszach od 1 do 5", "(w tym emerytury - renty, stypendia z zagranicy)"}, false},
    {80, {"RAZEM", "Suma kwot z wierszy od 1 do 5."}, false},
}};

// The page fields of the sections a copy opens by its return.
struct PolaSekcji {
  // An inclusive range of page fields, not of positions.
  int strona, od, doPola;
};
// The order must match the array SekcjeOtwartePitZG returns, because both are read with one index.
// On page 1 a field is its position plus 2, so 10 to 25 are positions 8 to 23; the C.1 totals,
// fields 26 to 28, are left out and never opened here.
constexpr std::array<PolaSekcji, 4> kSekcje{{{1, 10, 25}, {1, 29, 30}, {1, 31, 34}, {2, 1, 2}}};

// One row of C.2 to C.4: the caption and the position box, 80 high.
void WierszKwoty(Formularz& f, double& y, int& n, std::string_view tekst) {
  f.Prost({235, y - 80}, {1330, y});
  f.Tekst({245, y - 32}, 1085, kTekstPodpisu, tekst);
  strony::Ramka(f, n, 1330, y - 80, 600, 80);
  y -= 80;
}

// The field of one row of C.2 to C.4.
void PoleKwoty(Formularz& f, double& y, int& nPole, int sumator) {
  // The entry area runs from y - 75 to y - 25, inside the 80-high box and clear of its top strip.
  // A sumator of 0 is passed for the tax rows, the income-abroad one for the income rows.
  strony::DodajPole(f, nPole, {1350, y - 75}, {560, 50}, {1340, y - 75}, {580, 50}, TypPola::Kwota, -1, true, sumator);
  y -= 80;
}

// Takes y by value and does not move it; the caller steps down by the heading's height afterwards.
void Naglowek(Formularz& f, double y, std::string_view tekst, double rozmiar) {
  f.Tekst({175, y}, 1745, rozmiar, tekst);
}

// Handles a change on either page. The value goes into the data first, then the sections are
// opened or closed from the copy's state, and only then is the page redrawn, so the drawing shows
// the outcome of both. With nrPola 0 nothing is stored or redrawn and only the sections are
// refreshed.
void Zmiana(int n, int nrStrony, int nrPola, bool wymus) {
  const bool zmienione = nrPola > 0 && strony::ZmianaWDanych(nrStrony, nrPola, wymus);
  ZmianaPitZG_Calosc();
  if (zmienione) strony::PrzerysujStrone(n, wymus, nrPola);
}

}  // namespace

// ===== Page 1 ================================================================================

std::shared_ptr<Formularz> ZrobPitZG(std::optional<double> zakladki) {
  // The 34 fields announced here are the ones added below: 3 for NIP and PESEL, the year, 3 of
  // identification, 2 for the country, 19 in table C.1, 2 in C.2 and 4 in C.3.
  auto strona = strony::NowaStrona(kPolNaStroniePitZG[0], zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitZG(s); };
  double y = kGora;
  int n = 1;
  FORMULARZDODAJPOLADANYCHNIPPESEL_1(f, y, n);

  // Starts again from a fixed height, below the two title lines of 60 each, wherever the NIP and
  // PESEL part left y.
  y = 2575 - 60 - 60;
  strony::DodajPole(f, n, {1040, y - 75}, {260, 50}, {930, y - 75}, {380, 50}, TypPola::Calkowita, 4, false).pola = true;
  // The drops are those of the drawing: the year row 80, a gap of 20, the instructions 130, the
  // separator 10 and the heading of section A 70.
  y -= 80 + 20 + 130 + 10 + 70;
  FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, n, {}, true);

  y -= 10 + 60;
  PoleKrajuZagranicznego(strony::DodajPole(f, n, {255, y - 75}, {1360, 50}, {245, y - 75}, {1380, 50}, TypPola::Tekst, 200, true));
  strony::DodajPole(f, n, {1800, y - 75}, {100, 50}, {1640, y - 75}, {285, 50}, TypPola::Tekst, 2, false).pola = true;

  // The country row, the separator, the headings of C and C.1, then the head and letter row of the
  // table, which carry no fields.
  y -= 80 + 10 + 60 + 50 + kGlowaC1 + kLiteryC1;
  for (std::size_t w = 0; w < kWierszeC1.size(); ++w) {
    const WierszC1& wiersz = kWierszeC1[w];
    const bool suma = w + 1 == kWierszeC1.size();
    // Starts at column c where the row has no column b, so that no field number is spent on the
    // empty cell. The drawing makes the same choice, and a difference would shift every later
    // field against its box.
    for (std::size_t k = wiersz.kolumnaB ? 1 : 2; k < kKolumny.size(); ++k) {
      const double x = kKolumny[k];
      // The first row is 105 high, so its frame starts 25 lower and is 75 high. In every row the
      // frame ends at y - 25, leaving the top strip free.
      const double ramka = w == 0 ? y - 100 : y - 75;
      strony::DodajPole(f, n, {x + 20, y - 75}, {220, 50}, {x + 10, ramka}, {240, w == 0 ? 75.0 : 50.0}, TypPola::Kwota,
                        -1, !suma);
    }
    y -= wiersz.wysokosc;
  }

  // The 50 is the C.2 heading; the one after its two rows is the heading of C.3.
  y -= 50;
  PoleKwoty(f, y, n, kSumatorDochodZagranica);
  PoleKwoty(f, y, n, 0);
  y -= 50;
  for (int sumator : {kSumatorDochodZagranica, 0, kSumatorDochodZagranica, 0}) PoleKwoty(f, y, n, sumator);

  // The callback's third argument is dropped, so ZmianaPitZG runs with the default of its own
  // wymus.
  f.Zmiana = [](int a, int b, bool) { ZmianaPitZG(a, b); };
  return strona;
}

// Draws page 1 in the order ZrobPitZG lays out its fields. Here n counts the official positions,
// so a box drawn out of turn would carry another position's number.
void RysujPitZG(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  double y = kGora;
  int n = 1;
  FORMULARZWYSWIETLNIPPESEL_1(f, y, n);
  f.Tekst({175, 2580}, 0, 70, kSymbol);

  y = 2575;
  f.Tekst({175, y - 60}, 1745, 56, "INFORMACJA O WYSOKOŚCI DOCHODÓW/PRZYCHODÓW Z ZAGRANICY I ZAPŁACONYM", false, true);
  y -= 60;
  f.Tekst({175, y - 60}, 1745, 56, "PODATKU", false, true);
  y -= 60;
  f.Tekst({320, y - 60}, 580, 50, "za rok podatkowy", true);
  f.FPole({920, y - 80}, {400, 80}, "2. Rok");
  y -= 80 + 20;

  // The grey ground comes before the texts and boxes because they are drawn over it.
  f.ProstR({kLewa, kDolStrony1}, {kPrawa, y}, sr.FormSzary);
  constexpr std::array<std::string_view, 5> kPouczenie{
      "Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L, PIT-36LS, PIT-38 i PIT-39.",
      "Załącznik składa się odrębnie dla każdego zeznania.",
      "Wypełniają podatnicy, którzy uzyskali dochody opodatkowane zgodnie z art. 27 ust. 8, 9, 9a, art. 30b ust. 5a, "
      "5b, 5e, 5f, art. 30c ust. 4, 5 lub",
      "art. 30e ust. 8 i 9 ustawy. Załącznik PIT/ZG składa się odrębnie dla każdego państwa uzyskania "
      "dochodu/przychodu. Małżonkowie, bez względu na sposób",
      "rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), składają odrębny załącznik PIT/ZG."};
  LinieTekstu(f, 175, y - 30, 1745, kPouczenie, UkladLinii::Drobny);
  y -= 130;

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, y - 60, "A. DANE IDENTYFIKACYJNE", 56);
  y -= 70;
  // Position 1 belongs to the NIP and PESEL part and the year's "2." is written out in its
  // caption, so the count is set by hand to the first identification box.
  n = 3;
  FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, n);

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, y - 60, "B. DODATKOWE INFORMACJE", 56);
  y -= 60;
  strony::Ramka(f, n, 235, y - 80, 1400, 80, " Państwo uzyskania dochodu / przychodu");
  strony::Ramka(f, n, 1635, y - 80, 295, 80, " Kod kraju");
  y -= 80;

  FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
  Naglowek(f, y - 60, "C. DOCHODY/PRZYCHODY Z ZAGRANICY I ZAPŁACONY PODATEK (po przeliczeniu na złote)", 56);
  y -= 60;
  f.Linia({kLewa, y}, {kPrawa, y});
  Naglowek(f, y - 50, "C.1. DOCHODY/PRZYCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-36 i PIT-36S", 55);
  y -= 50;

  // The head of table C.1, its letter row and its six rows.
  const auto prawa = [](std::size_t k) { return k + 1 < kKolumny.size() ? kKolumny[k + 1] : kPrawa; };
  // Each column ends where the next begins, and the last one at the page's right edge.
  for (std::size_t k = 0; k < kKolumny.size(); ++k) f.Prost({kKolumny[k], y - kGlowaC1}, {prawa(k), y});
  f.Tekst({kKolumny[0], y - 77}, kKolumny[1] - kKolumny[0], kTekstPodpisu, "Źródła przychodów", false, true);
  const std::array<std::vector<std::string_view>, 4> kTytuly{{
      {"Przychód z art. 27 ", "ust. 8 ustawy"},
      {"Dochód z art. 27", "ust. 8 ustawy"},
      {"Dochód z art. 27", "ust. 9 i 9a", "ustawy"},
      {"Podatek zapłacony", "za granicą od,", "dochodów,", "z kol. d 1)"},
  }};
  for (std::size_t k = 1; k < kKolumny.size(); ++k) {
    // Column a has its own caption above, so the titles start at column b and the index is one
    // lower.
    const std::vector<std::string_view>& linie = kTytuly[k - 1];
    for (std::size_t l = 0; l < linie.size(); ++l)
      f.Tekst({kKolumny[k], y - 25 - kOdstepDrobny * static_cast<double>(l)}, kSzerokoscKolumny, kTekstDrobny, linie[l],
              false, true);
    f.Tekst({kKolumny[k], y - kGlowaC1 + 6}, kSzerokoscKolumny - 10, kTekstDrobny, "zł,  gr", true);
  }
  y -= kGlowaC1;
  constexpr std::array<std::string_view, 5> kLitery{"a", "b", "c", "d", "e"};
  for (std::size_t k = 0; k < kKolumny.size(); ++k) {
    f.Prost({kKolumny[k], y - kLiteryC1}, {prawa(k), y});
    f.Tekst({kKolumny[k], y - 25}, prawa(k) - kKolumny[k], kTekstDrobny, kLitery[k], false, true);
  }
  y -= kLiteryC1;
  for (std::size_t w = 0; w < kWierszeC1.size(); ++w) {
    const WierszC1& wiersz = kWierszeC1[w];
    const double h = wiersz.wysokosc;
    f.Prost({kKolumny[0], y - h}, {kKolumny[1], y});
    f.Tekst({245, y - 30}, 30, kTekstDrobny, std::to_string(w + 1) + ".");
    const std::array<std::string_view, 2>& linie = wiersz.linie;
    LinieTekstu(f, 275, y - 30, 605, linie, UkladLinii::Drobny);
    // Without column b the cell is a plain rectangle: it takes no position number, and column c
    // continues the count.
    if (!wiersz.kolumnaB) f.Prost({kKolumny[1], y - h}, {kKolumny[2], y});
    for (std::size_t k = wiersz.kolumnaB ? 1 : 2; k < kKolumny.size(); ++k)
      strony::Ramka(f, n, kKolumny[k], y - h, kSzerokoscKolumny, h);
    y -= h;
  }

  f.Linia({kLewa, y}, {kPrawa, y});
  Naglowek(f, y - 50, "C.2. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-36L I PIT-36LS", 55);
  y -= 50;
  WierszKwoty(f, y, n, "Dochód, o którym mowa w art. 30c ust. 4 i 5 ustawy");
  WierszKwoty(f, y, n, "Podatek zapłacony za granicą 1)");

  f.Linia({kLewa, y}, {kPrawa, y});
  Naglowek(f, y - 50, "C.3. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-38", 55);
  y -= 50;
  WierszKwoty(f, y, n, "Dochód, o którym mowa w art. 30b ust. 5a i 5b ustawy");
  WierszKwoty(f, y, n, "Podatek zapłacony za granicą od dochodów z poz. 29 1)");
  WierszKwoty(f, y, n, "Dochód, o którym mowa w art. 30b ust. 5e i 5f ustawy");
  WierszKwoty(f, y, n, "Podatek zapłacony za granicą od dochodów z poz. 31 1)");

  NUMERSTRONY(f, kSymbol, kWariant, 1, kStronPitZG);
}

// Page 1 also holds the NIP and PESEL switch, whose own handling runs before the general one and
// only when the page exists.
void ZmianaPitZG(int nrStrony, int nrPola, bool wymus) {
  if (Formularz* f1 = strony::Strona(1)) ZMIANAFORMULARZNIPPESEL_1(*f1, nrPola);
  Zmiana(1, nrStrony, nrPola, wymus);
}

// ===== Page 2 ================================================================================

std::shared_ptr<Formularz> ZrobPitZG_2(std::optional<double> zakladki) {
  auto strona = strony::NowaStrona(kPolNaStroniePitZG[1], zakladki);
  Formularz& f = *strona;
  f.Tlo = [](Formularz& s) { RysujPitZG_2(s); };
  // The 50 is the C.4 heading, which RysujPitZG_2 draws from kGora before its first row.
  double y = kGora - 50;
  int n = 1;
  PoleKwoty(f, y, n, kSumatorDochodZagranica);
  PoleKwoty(f, y, n, 0);
  f.Zmiana = [](int a, int b, bool) { ZmianaPitZG_2(a, b); };
  return strona;
}

void RysujPitZG_2(Formularz& f) {
  const auto& sr = SRODOWISKOFORMULARZY();
  ZAZAZO(f);
  double y = kGora;
  // Positions go on from page 1, which ends at 32, while the builder numbers this page's fields
  // from 1 again.
  int n = 33;
  // The lower edge is a fixed number, not worked out from the rows, so another row in C.4 would
  // need it moved.
  f.ProstR({kLewa, 2525}, {kPrawa, y}, sr.FormSzary);
  f.Linia({kLewa, y}, {kPrawa, y});
  Naglowek(f, y - 50, "C.4. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-39", 55);
  y -= 50;
  WierszKwoty(f, y, n, "Dochód, o którym mowa w art. 30e ust. 8 i 9 ustawy");
  WierszKwoty(f, y, n, "Podatek zapłacony za granicą 1)");

  y -= 60;
  f.Tekst({kLewa, y}, 1765, 46, "Objaśnienia", false, true);
  y -= 20;
  f.Tekst({kLewa, y - 30}, 35, kTekstDrobny, "1)");
  constexpr std::array<std::string_view, 2> kObjasnienie{
      "Podatek zapłacony za granicą, bez uwzględnienia limitu, o którym mowa w art. 27 ust. 9 i 9a, art. 30b ust. 5a, "
      "5b, 5e i 5f, art. 30c ust. 4 i 5, ",
      "art. 30e ust. 8 i 9 ustawy."};
  LinieTekstu(f, 200, y - 30, 1720, kObjasnienie, UkladLinii::Drobny);

  NUMERSTRONY(f, kSymbol, kWariant, 2, kStronPitZG);
}

void ZmianaPitZG_2(int nrStrony, int nrPola, bool wymus) { Zmiana(2, nrStrony, nrPola, wymus); }

// ===== Sections by return ====================================================================

void ZmianaPitZG_Calosc() {
  const FormularzDane* kopia = STAN().oAktywnyFormularzDane();
  const auto* z = kopia ? dynamic_cast<const FormularzZestawienie*>(kopia->Zestawienie()) : nullptr;
  if (!z) return;
  const std::array<bool, 4> otwarte = SekcjeOtwartePitZG(*kopia, *z);
  for (std::size_t s = 0; s < kSekcje.size(); ++s) {
    Formularz* f = strony::Strona(kSekcje[s].strona);
    // One page may exist without the other; its sections are then passed over and the remaining
    // ones still set.
    if (!f) continue;
    for (int p = kSekcje[s].od; p <= kSekcje[s].doPola; ++p)
      if (CPole* pole = f->Pole(p)) pole->editable = otwarte[s];
  }
}

}  // namespace qv
