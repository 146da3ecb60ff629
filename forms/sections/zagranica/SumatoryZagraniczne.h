#pragma once
// The four foreign-income summing sheets on screen: PitX2 (kind 99), PitX2_98 (98), PitX1 (97)
// and DochodZagranica (96). A sheet is a small page opened over a main return's page field
// that carries its kind; the user types amounts into it, it works out its dependent fields
// and stores its inputs and results into the open return's data at once, and closing it runs
// the return's page change handler, which recomputes the return. What the sheets keep in the
// data, and the arithmetic of their stores, is dane/SumatoryZagraniczneDane.h.
//
// A main return that uses a sheet registers it from its row's ZarejestrujSumatory:
//
//   ZarejestrujSumatoryZagraniczne(kTypPit36, {
//       {kSumatorPitX2, {423, 424}, 2, ZmianaPit36_8},   // page 8 fields 10 to 13 carry 99
//       {kSumatorPitX1, {421, 422}, 2, ZmianaPit36_8},
//   });
//
// with, for each sheet: the main position P of each column (the taxpayer's, and the spouse's
// where a return's columns alternate), the step S to the positions of the further results, and
// the page change handler (page, field, force) that closing runs, with the number of the main
// page and field 1 (field 29 for PitX2_98), forced. As this year's forms have them:
//   PitX2  (99): PIT-36 {423, 424} S 2, ZmianaPit36_8; PIT-36L {140} S 1, ZmianaPit36L_2;
//                PIT-38 {47} S 1, ZmianaPit38_2; PIT-39 {31} S 1, ZmianaPit39_2.
//   PitX1  (97): PIT-36 {421, 422} S 2, ZmianaPit36_8; PIT-36L {139}, ZmianaPit36L_2;
//                PIT-38 {46}, ZmianaPit38_2; PIT-39 {30}, ZmianaPit39_2.
//   DochodZagranica (96): PIT/ZG, no main position (the sheet's main position is the one its
//                page field shows), ZmianaPitZG; closing runs it whatever form is open.
//   PitX2_98 (98): no form of this year attaches it. A return that does gives its main
//                position (the tax it credits against is P - S), field 29 for the handler,
//                and, where the foreign tax comes from elsewhere (PIT-38 from its PIT/ZG
//                copies), `podatekZagranica`: field 4 then takes it and cannot be typed into.
// A sheet opens only on a return that registered it: another form's field of the kind opens
// nothing. A return whose data do not hold what it registered is a fault of its module: the
// sheet refuses to open (an internal fault) and writes nothing.

#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include "forms/engine/strona/StronaPol.h"
#include "forms/sections/zagranica/dane/SumatoryZagraniczneDane.h"
#include "platform/core/Liczba.h"

namespace qv {

class Sumator;

// One sheet a main return uses.
struct SumatorZagranicznyZeznania {
  int rodzaj = 0;
  std::vector<int> glowne;  // P of each column; empty for DochodZagranica
  int krok = 1;             // S
  // The main page's change handler closing runs: (number of the main page, field, true).
  StronaPol::AkcjaZmiany zamkniecie = {};
  // PitX2_98 only: the tax paid abroad that field 4 takes (absent: the user types it).
  std::function<Liczba()> podatekZagranica = {};
};

// The sheets return type `typFormularza` uses; its earlier registration is replaced. The four
// kinds are given to the summing-sheet driver at the first call.
void ZarejestrujSumatoryZagraniczne(int typFormularza, std::vector<SumatorZagranicznyZeznania> sumatory);
// The sheet of the kind registered for the form type, or nullptr. DochodZagranica is found
// whatever the form type.
const SumatorZagranicznyZeznania* ZnajdzSumatorZagraniczny(int rodzaj, int typFormularza);

// Where a sheet opened from main field M of the open return stands and what it works on: its
// main position P and step S, the field that takes the cursor, and its lower edge on the main
// page (form units). None when the sheet has no target on this form.
struct UlozenieSumatora {
  int glowna = 0;
  int krok = 0;
  int pierwszePole = 1;
  double y = 250;
};
std::optional<UlozenieSumatora> UlozenieSumatoraZagranicznego(int rodzaj, int stronaGlowna, int poleGlowne);

// The summing-sheet driver's four functions (ZROBSUMATOR, ZmianaSumator, ZAKONCZSUMATOR and
// RysujSumator reach them by the kind).
// Builds the sheet of `rodzaj` over field `pole` of page `strona` of the open form, its fields
// filled from the main position's sub-fields, recomputed and stored once; nullptr when the
// sheet has no target on this form.
std::shared_ptr<Sumator> ZrobSumatorZagraniczny(int rodzaj, int strona, int pole);
// Sheet field `pole` was left: unless its visible text is the one last seen, the sheet is
// recomputed and stored, and marked for redrawing.
void ZmianaSumatoraZagranicznego(Sumator& s, int pole);
// Closing: stored, the data into the pages, the return's page change handler run; the main
// field to select again.
int ZakonczSumatorZagraniczny(Sumator& s, int zz);
// The sheet's own layout, after the driver's light fill.
void RysujSumatorZagraniczny(Sumator& s, int rodzaj);

// The recompute functions (…PRZELICZ) on the sheet's fields, after field `pole` changed (1 on
// opening): PitX2 and PitX2_98 split each revenue into its limited and unlimited parts, work
// out the 19 % limits and hold each part and each tax paid to what it belongs to; PitX1 and
// DochodZagranica have no dependent field.
void PrzeliczSumatorZagraniczny(Sumator& s, int pole);

}  // namespace qv
