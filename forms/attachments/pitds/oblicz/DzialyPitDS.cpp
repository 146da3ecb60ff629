/*
 * Holds the printed list of branches as one constant table and answers two questions about a
 * branch number: its unit and whether it is on the list. The validity test searches the same table
 * that is handed out for printing, so those two cannot disagree. The units are kept apart, as
 * number ranges in code, and must be revised by hand when a branch is added.
 */
#include "forms/attachments/pitds/oblicz/DzialyPitDS.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

using R = RodzajWierszaDS;

// A branch is identified by its number, not its text: "Gęsi" stands under 52, 57 and 62. The size
// is fixed: a row added without raising 62 does not compile, while a row removed without lowering
// it leaves a blank Sekcja row at the end.
constexpr std::array<WierszWykazuDS, 62> kWykaz{{
    {R::Sekcja, 0,
     "01-12 Uprawy w szklarniach, tunelach foliowych ogrzewanych, uprawy grzybów, roślin in vitro, hodowla "
     "entomofagów"},
    {R::Pusty, 0, ""},
    {R::Grupa, 0, "Szklarnie ogrzewane"},
    {R::Dzial, 1, "Rośliny ozdobne"},
    {R::Dzial, 2, "Rośliny pozostałe"},
    {R::Dzial, 3, "Szklarnie nieogrzewane"},
    {R::Grupa, 0, "Tunele foliowe ogrzewane"},
    {R::Dzial, 4, "Rośliny ozdobne"},
    {R::Dzial, 5, "Rośliny pozostałe"},
    {R::Dzial, 6, "Uprawa grzybów i ich grzybni (powierzchnia uprawowa)"},
    {R::Dzial, 7, "Uprawy roślin in vitro (powierzchnia półek)"},
    // The name the tax authority's dictionary gives the branch.
    {R::Dzial, 8, "Hodowla entomofagów (powierzchnia upraw żywicielskich)"},
    {R::Sekcja, 0, "01-21 Chów i hodowla bydła rzeźnego i mlecznego poza gospodarstwem rolnym"},
    {R::Dzial, 21, "Krowy"},
    {R::Dzial, 22, "Cielęta"},
    {R::Dzial, 23, "Pozostałe bydło rzeźne, z wyjątkiem opasów"},
    {R::Sekcja, 0, "01-22 Chów i hodowla owiec i koni poza gospodarstwem rolnym"},
    {R::Dzial, 31, "Owce - chów i hodowla"},
    {R::Dzial, 32, "Owce - tucz"},
    {R::Dzial, 33, "Konie rzeźne"},
    {R::Dzial, 34, "Konie hodowlane"},
    {R::Sekcja, 0, "01-23 Chów i hodowla trzody chlewnej poza gospodarstwem rolnym"},
    {R::Dzial, 41, "Tuczniki"},
    {R::Dzial, 42, "Prosięta i warchlaki"},
    {R::Sekcja, 0, "01-24 Chów i hodowla drobiu"},
    {R::Grupa, 0, "Drób rzeźny"},
    {R::Dzial, 51, "Kurczęta"},
    {R::Dzial, 52, "Gęsi"},
    {R::Dzial, 53, "Kaczki"},
    {R::Dzial, 54, "Indyki"},
    {R::Grupa, 0, "Drób nieśny (stado reprodukcyjne)"},
    {R::Dzial, 55, "Kury nieśne"},
    {R::Dzial, 56, "Kury mięsne"},
    {R::Dzial, 57, "Gęsi"},
    {R::Dzial, 58, "Kaczki"},
    {R::Dzial, 59, "Indyki"},
    {R::Dzial, 60, "Drób nieśny - kury (produkcja jaj konsumpcyjnych)"},
    {R::Grupa, 0, "Wylęgarnie drobiu"},
    {R::Dzial, 61, "Kurczęta"},
    {R::Dzial, 62, "Gęsi"},
    {R::Dzial, 63, "Kaczki"},
    {R::Dzial, 64, "Indyki"},
    {R::Sekcja, 0, "01-25 Pozostały chów i hodowla zwierząt"},
    {R::Grupa, 0, "Zwierzęta futerkowe"},
    {R::Dzial, 71, "Lisy"},
    {R::Dzial, 72, "Jenoty"},
    {R::Dzial, 73, "Norki"},
    {R::Dzial, 74, "Tchórze"},
    {R::Dzial, 75, "Szynszyle"},
    {R::Dzial, 76, "Nutrie"},
    {R::Dzial, 77, "Króliki"},
    {R::Grupa, 0, "Zwierzęta laboratoryjne"},
    {R::Dzial, 78, "Szczury białe"},
    {R::Dzial, 79, "Myszy białe"},
    {R::Dzial, 80, "Jedwabniki (produkcja kokonów)"},
    {R::Pusty, 0, ""},
    {R::Dzial, 81, "Pasieki"},
    {R::Dzial, 82, "Hodowla dżdżownic (powierzchnia łoża hodowlanego)"},
    {R::Grupa, 0, "Pozostała hodowla poza gospodarstwem rolnym"},
    {R::Dzial, 83, "Ryby akwariowe"},
    {R::Dzial, 84, "Psy rasowe"},
    {R::Dzial, 85, "Koty rasowe"},
}};

}  // namespace

// The span views static data, so it stays valid for the whole run and needs no copy.
std::span<const WierszWykazuDS> WykazDzialowPitDS() { return kWykaz; }

// The number is not checked against the list. For example, 8 and 82 give m with exponent 2, 83
// gives dm with 3, and both 84 and the unlisted 9 fall through to "szt.".
JednostkaDS JednostkaDzialuPitDS(int numer) {
  if ((numer >= 1 && numer <= 8) || numer == 82) return {"m", "2"};
  if (numer == 80 || numer == 83) return {"dm", "3"};
  if (numer == 81) return {"rodzina (-ny)", ""};
  return {"szt.", ""};
}

bool JestDzialemPitDS(std::string_view numer) {
  // Exactly two ASCII digits must be present before the arithmetic below reads them; this also
  // turns away empty text.
  if (numer.size() != 2 || numer[0] < '0' || numer[0] > '9' || numer[1] < '0' || numer[1] > '9') return false;
  const int n = (numer[0] - '0') * 10 + (numer[1] - '0');
  // The row kind has to be tested along with the number: section, group and blank rows carry 0, so
  // "00" would otherwise pass as a branch. "09" gives n = 9, which no row has, and is refused.
  return std::any_of(kWykaz.begin(), kWykaz.end(),
                     [n](const WierszWykazuDS& w) { return w.rodzaj == R::Dzial && w.numer == n; });
}

}  // namespace qv
