#pragma once
// The PIT-36 detail sheets as the data hold them: the sixteen income rows of each person
// (types 10 to 25 for the taxpayer, 50 to 65 for the spouse), the contributions (type 3), and
// the single-position sheets 1 (foreign-tax credit), 2 (foreign income raising the rate), 7
// (loss sources) and 8 (additions to the advances). A position with a sheet holds its lines as
// sub-fields 2 onwards; line k of column j of an income row is sub-field k + 1 of position
// (first + j - 1).
//
// The sheets on screen (layout, cells, window object) are the pages' (strony/).

#include <optional>
#include <string>
#include <vector>

#include "forms/sections/dane/OdliczeniePodatkuZagranicznego.h"
#include "forms/sections/dane/ZrodlaStrat.h"
#include "platform/core/Liczba.h"

namespace qv {

class FormularzDane;
class FormularzZestawienie;

// The positions an income-row or contributions sheet covers.
struct SumatorPit36 {
  int typ = 0;
  int pierwsza = 0;  // the first position (the person's)
  int kolumn = 0;    // consecutive positions
  int wiersz = -1;   // the row k (0..15) of an income sheet, -1 for the contributions
  int osoba = 1;     // whose row: 1 the taxpayer's column, 2 the spouse's
};

// The sheet of an income-row type (10..25, 50..65) or of the contributions (3, two columns in
// a joint return); none for another type.
std::optional<SumatorPit36> RozpoznajSumatorPit36(int typ, bool wspolne);

// Lines the contributions sheet shows: 10 with the extra summing sheets, else 3.
int LiniiSkladekPit36(bool dodatkoweSumatory);

// PODSUMUJSUMATORPIT36: each position of the sheet becomes the sum of its lines (every
// sub-field after the value). With `tryb` (the extra sheets switched): when `flaga` and the
// value differs from the sum, the whole value becomes line 1 and the other lines 0. Without
// `tryb`: when `flaga` and the value is 0, the lines are cleared. Unless `flaga`, the form is
// then recomputed as a sheet recomputes it (position 79).
void PodsumujSumatorPit36(FormularzDane& fd, int typ, std::optional<bool> tryb = std::nullopt, bool flaga = false);

// The extra summing sheets were switched on or off: the lines of these form data follow (the
// form data the set tells, whatever form is on screen).
void ZmienionoDodatkoweSumatoryPit36(FormularzDane& fd, bool nowyStan);

// The income-row types of both persons, in the order the completion of the pages sums them.
inline constexpr int kTypySumatorowDochodowPit36[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                                      22, 23, 24, 25, 50, 51, 52, 53, 54, 55, 56, 57,
                                                      58, 59, 60, 61, 62, 63, 64, 65};

// The foreign-tax credit sheet (type 1), column j (1 the filer, 2 the joint spouse): position
// 299 + j - 1 holds the income abroad in sub-field 2, the tax paid abroad in 3 and the credit
// in 4 and as its value; 5 to 8, in the data only, keep what was typed there while the person
// had no PIT/ZG copy. The income abroad is held to the person's income of the table.
int DochodOsobyKredytuPit36(int kolumna);  // 137 the filer's, 199 the spouse's
// Line 2 of the sheet: the whole income of the return, both persons with their children's.
Liczba DochodLacznyKredytuPit36(const FormularzDane& fd);
// Line 4: the limit of the credit for the income abroad given (as line 1 holds it), the part
// of the tax of 296 that falls on it.
Liczba LimitKredytuPit36(const FormularzDane& fd, const Liczba& dochodZagranica);
// The notice of an income abroad above the person's income of position `pozycja`.
std::string UwagaDochoduZagranicznegoPit36(int pozycja);
// The income of a source in column c's table (0 the filer's, 1 the joint spouse's; rows 1 to
// 10), as the table's total counts it: what a loss of that source and the foreign-tax credit
// of that source are held to.
Liczba DochodZrodlaPit36(const FormularzDane& fd, int c, ZrodloPrzychodow zrodlo);
// The person of column j (the filer, or the joint spouse).
int OsobaKredytuPit36(const FormularzDane& fd, int kolumna);
// Each income of the person's PIT/ZG copies that the return's columns do not declare, source
// by source (art. 27 ust. 9 and 9a credit only the tax on an income the return holds): named,
// with what the column holds of that source; its part credits nothing. Every PIT-36 of the set
// with such an income, for the set's notices at opening, after printing and before signing.
std::vector<std::string> UwagiKredytuPit36(const FormularzDane& fd);
std::vector<std::string> UwagiKredytuPit36WZestawie(const FormularzZestawienie& z);
// The credit of column j from the person's PIT/ZG copies, country by country, and the country
// the user typed on the sheet before the person had a copy as one more; nothing while the
// person has none (the sheet's lines are then the user's).
std::optional<OdliczenieZagraniczne> KredytZPitZGPit36(const FormularzDane& fd, int kolumna);
// That typed country of column j, while the person has copies (its remark in the document).
std::optional<KrajWpisany> KrajWpisanyPit36(const FormularzDane& fd, int kolumna);
// The credit of column j as its sheet would leave it, on every calculation: from the PIT/ZG
// copies when the person has them, else from the lines typed (the income abroad held to the
// person's income, the tax paid abroad credited up to the limit) or the credit typed alone
// held to the tax. With `uwaga` (a change the user has just made on screen) the notices come
// when that change brought the person's income below the income abroad, or the credit down
// to its limit.
void OgraniczKredytPit36(FormularzDane& fd, int kolumna, bool uwaga);

bool WspolnePit36(const FormularzDane& fd);
bool DodatkoweSumatoryPit36(const FormularzDane& fd);

}  // namespace qv
