// The layouts of the four foreign-income sheets, in the sheet's own units (origin at its lower
// left corner), drawn after the driver's light fill.
#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/engine/dane/StanSilnika.h"
#include "forms/engine/okno/Sumator.h"
#include "forms/sections/zagranica/SumatoryZagraniczne.h"

namespace qv {

namespace {

// Fill of the cells an amount is entered or shown in; Ramka draws its frames without it. The cells
// share nothing but coordinates with the fields ArkuszRodzaju places: each field stands 5 units
// above the bottom of its row, so a row moved here has to be moved there too.
const Kolor kKomorka = Kolor::paleta(Kolor::kTlo);
// Both widths repeat those ArkuszRodzaju gives PitX2, PitX2_98 and PitX1; changing one side alone
// would draw the cells away from their fields.
constexpr double kEtykieta = 1100, kKolumna = 260;

// Left edge of an amount column, counted from 1: 1100, 1360 and 1620, so three columns end at
// 1880, the full width of PitX2 and PitX2_98.
double X0(int kolumna) { return kEtykieta + kKolumna * (kolumna - 1); }

// One line of text and its height in the sheet. It only views the text, so a composed string has
// to outlive the drawing call.
struct Linia {
  double y;
  std::string_view tekst;
};

// Label texts of the label column.
void Etykiety(Sumator& s, std::initializer_list<Linia> linie, double szerokosc = 1080) {
  for (const Linia& l : linie) s.Tekst({10, l.y}, szerokosc, 36, l.tekst);
}
// A column title, centred in its column.
void Tytul(Sumator& s, int kolumna, std::initializer_list<Linia> linie) {
  for (const Linia& l : linie) s.Tekst({X0(kolumna) + 10, l.y}, 240, 36, l.tekst, false, true);
}
// Covers one column between two heights. Callers pass the bottom and top of a whole row, so that
// the cell meets the label box beside it.
void Komorka(Sumator& s, int kolumna, double dol, double gora) {
  s.ProstR({X0(kolumna), dol}, {X0(kolumna) + kKolumna, gora}, kKomorka);
}
void Ramka(Sumator& s, int kolumna, double dol, double gora) { s.Prost({X0(kolumna), dol}, {X0(kolumna) + kKolumna, gora}); }

// The titles of the three amount columns of PitX2 and PitX2_98, over a header from `dol` to
// `dol` + 90.
void NaglowekKolumn(Sumator& s, double dol) {
  // The header is 90 high and closes the sheet at its top: from 480 it ends at 570 in PitX2, from
  // 240 at 330 in PitX2_98, which are the heights ArkuszRodzaju gives them.
  for (int k = 1; k <= 3; ++k) Ramka(s, k, dol, dol + 90);
  Tytul(s, 1, {{dol + 45, "Dochód do"}, {dol + 16, "opodatkowania"}});
  Tytul(s, 2, {{dol + 32, "Limit"}});
  Tytul(s, 3, {{dol + 60, "Kwota podatku"}, {dol + 32, "zapłaconego"}, {dol + 5, "za granicą"}});
}

constexpr std::string_view kUwaga1 =
    "Uwaga! Zgodnie z art.63 par. 1a ustawy z dnia 29 sierpnia 1997 r. Ordynacja podatkowa (Dz.U.";
constexpr std::string_view kUwaga2 =
    "z 2023 r. poz. 2383, z późn. zm.) kwotę zryczałtowanego podatku, o którym mowa w art. 30a ust. 1";
constexpr std::string_view kUwaga3 = "pkt 1-3 ustawy, zaokrągla się do pełnych groszy w górę.";
constexpr std::string_view kNiePrzekroczy =
    "Kwota podatku, od którego przysługują odliczenia nie może przekroczyć 19% kwoty przychodów.";

// Six rows of 80 under the header, from the top: two revenue rows (fields 1 and 2), their two
// limited parts (3 to 5 and 6 to 8) and their two unlimited parts (9 and 10, 11 and 12).
// PrzeliczPitX2 relies on the same pairing of rows.
void RysujPitX2(Sumator& s) {
  Etykiety(s, {{540, kUwaga1}, {512, kUwaga2}, {485, kUwaga3}});
  NaglowekKolumn(s, 480);
  constexpr std::string_view kPoza = "Rzeczypospolitej Polskiej";
  constexpr std::string_view k19 = "Zryczałtowany podatek wynosi 19% osiągniętych przychodów.";
  constexpr std::string_view kPkt13 = "Z zakresu przychodów, o których mowa w art. 30a ust. 1 pkt 1-3 ustawy.";
  constexpr std::string_view kPkt45 = "Z zakresu przychodów, o których mowa w art. 30a ust. 1 pkt 4-5 ustawy.";
  constexpr std::string_view kLimitowany = "Przychody, o których mowa w art. 30a ust. 9 ustawy / Podatek limitowany";
  constexpr std::string_view kNielimitowany =
      "Przychody, o których mowa w art. 30a ust. 10 ustawy / Podatek nielimitowany";

  s.Prost({0, 400}, {kEtykieta, 480});
  Etykiety(s, {{450, "Przychody, o których mowa w art. 30a ust. 1 pkt 1-3 ustawy, uzyskane poza granicami"},
               {425, kPoza},
               {400, k19}});
  Komorka(s, 1, 400, 480);

  s.Prost({0, 320}, {kEtykieta, 400});
  Etykiety(s, {{370, "Przychody, o których mowa w art. 30a ust. 1 pkt 4-5 ustawy, uzyskane poza granicami"},
               {345, kPoza},
               {320, k19}});
  Komorka(s, 1, 320, 400);
  // One frame spans both revenue rows, as neither has a field for the tax paid abroad; the tax is
  // entered further down, against each part of the revenue.
  Ramka(s, 3, 320, 480);

  s.Prost({0, 240}, {kEtykieta, 320});
  Etykiety(s, {{290, kLimitowany}, {265, kPkt13}, {240, kNiePrzekroczy}});
  // Limited rows are the ones that use all three columns: the amount, its computed limit and the
  // tax paid abroad.
  for (int k = 1; k <= 3; ++k) Komorka(s, k, 240, 320);

  s.Prost({0, 160}, {kEtykieta, 240});
  Etykiety(s, {{210, kLimitowany}, {185, kPkt45}, {160, kNiePrzekroczy}});
  for (int k = 1; k <= 3; ++k) Komorka(s, k, 160, 240);

  s.Prost({0, 80}, {kEtykieta, 160});
  Etykiety(s, {{130, kNielimitowany}, {105, kPkt13}});
  // Column 2 is left without a cell in the unlimited rows, since no limit is computed for them and
  // ArkuszRodzaju has no field there.
  Komorka(s, 1, 80, 160);
  Komorka(s, 3, 80, 160);

  s.Prost({0, 0}, {kEtykieta, 80});
  Etykiety(s, {{50, kNielimitowany}, {25, kPkt45}});
  Komorka(s, 1, 0, 80);
  Komorka(s, 3, 0, 80);
}

// The same scheme as PitX2 for a single kind of income: the total in the top row (field 1), its
// limited part (2 to 4), its unlimited part (5 and 6).
void RysujPitX2_98(Sumator& s) {
  NaglowekKolumn(s, 240);

  s.Prost({0, 160}, {kEtykieta, 240});
  Etykiety(s, {{210, "Przychody, o których mowa w art. 30b ustawy, uzyskane poza granicami Rzeczypospolitej"},
               {185, "Polskiej"}});
  Komorka(s, 1, 160, 240);
  Ramka(s, 3, 160, 240);

  s.Prost({0, 80}, {kEtykieta, 160});
  Etykiety(s, {{130, "Przychody, o których mowa w art. 30b ust. 5a i 5b ustawy / Podatek limitowany"},
               {105, kNiePrzekroczy},
               {80, "Jest ona automatycznie ograniczana przy wpisywaniu do formularza."}});
  for (int k = 1; k <= 3; ++k) Komorka(s, k, 80, 160);

  s.Prost({0, 0}, {kEtykieta, 80});
  Etykiety(s, {{50, "Przychody, o których mowa w art. 30b ust. 5c ustawy / Podatek nielimitowany"}});
  Komorka(s, 1, 0, 80);
  Komorka(s, 3, 0, 80);
}

// The words that end PitX1's labels: where the return shows the lump-sum tax it already has.
std::string_view KoniecPitX1() {
  // With no form type known the value is 0 and the default wording is used. The position numbers
  // are plain text, tied to no form data, so a renumbered form needs its wording changed here.
  switch (STAN().TypFormularza().value_or(0)) {
    case 1: return "wykazanego w poz. 413-416 oraz w części O";
    case 12: return "wykazanego w części L";
    case 13: return "wykazanego w poz. 44-45 oraz w części H";
    case 18: return "wykazanego w poz. 30-31 oraz w części F";
    default: return "wykazanego w poz. 201-206 oraz w części L";
  }
}

void RysujPitX1(Sumator& s) {
  const std::string koniec(KoniecPitX1());
  Etykiety(s, {{220, kUwaga1}, {192, kUwaga2}, {165, kUwaga3}});
  // This sheet has one amount column and its own header, 160 to 250, so NaglowekKolumn, which
  // draws three columns, can't serve it.
  Ramka(s, 1, 160, 250);
  Tytul(s, 1, {{220, "Zryczałtowany"}, {192, "podatek"}, {165, "dochodowy"}});

  s.Prost({0, 80}, {kEtykieta, 160});
  Etykiety(s, {{130, "Zryczałtowany podatek dochodowy, o którym mowa w art. 30a ust. 1 pkt 1-3 ustawy,"},
               {105, "jeżeli podatek ten nie został pobrany przez płatnika, z wyjątkiem podatku"},
               {80, koniec}});
  Komorka(s, 1, 80, 160);

  // Kept in a named string because Linia holds just a view of it; it lives until the labels below
  // are drawn.
  const std::string ostatnia = "przez płatnika, z wyjątkiem podatku " + koniec;
  s.Prost({0, 0}, {kEtykieta, 80});
  Etykiety(s, {{50, "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy,"},
               {25, "(z wyjątkiem art. 30 ust. 1 pkt 1-3 ustawy), jeżeli podatek ten nie został pobrany"},
               {0, ostatnia}});
  Komorka(s, 1, 0, 80);
}

void RysujDochodZagranica(Sumator& s) {
  // Label and amount are equally wide here, 580 each, so the edges are written out instead of
  // taken from X0, whose first column starts at 1100. There is no header: two rows of 80 make the
  // whole height of 160.
  s.Prost({0, 80}, {580, 160});
  s.Tekst({10, 130}, 560, 36, "Przychód");
  s.ProstR({580, 80}, {1160, 160}, kKomorka);
  s.Prost({0, 0}, {580, 80});
  s.Tekst({10, 50}, 560, 36, "Koszt");
  s.ProstR({580, 0}, {1160, 80}, kKomorka);
}

}  // namespace

// Given to the driver by ZarejestrujSumatoryZagraniczne as the drawing step of all four kinds.
void RysujSumatorZagraniczny(Sumator& s, int rodzaj) {
  switch (rodzaj) {
    case kSumatorPitX2: RysujPitX2(s); break;
    case kSumatorPitX2_98: RysujPitX2_98(s); break;
    case kSumatorPitX1: RysujPitX1(s); break;
    case kSumatorDochodZagranica: RysujDochodZagranica(s); break;
    // An unknown kind draws nothing, unlike ArkuszRodzaju, which falls back to the income and cost
    // sheet.
    default: break;
  }
}

}  // namespace qv
