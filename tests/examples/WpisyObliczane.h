#pragma once
// Which entries of each form its calculation writes, learnt from the
// calculations themselves: every sample set of examples/ is recomputed with the
// form data's write recorder installed, and what the calculations wrote, form
// code by form code, is the list docs/plik-zestawu.md gives a writer of set
// files as "written by the calculation". The page's table is written in the
// notation below and read back with it, so the documented list and the
// program's one are the same list.
//
// Notation: positions in order, separated by ", "; "a–b" a run of positions; a
// bare position (or run) means its first sub-index only, "(sub 1–3)" or "(sub
// 1, 3–4)" the sub-indices of each position of the run.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace qv::przyklady {

using Wpis = std::pair<int, int>;  // (position, sub-index)
using WpisyFormularza = std::set<Wpis>;

struct ObliczaneFormularza {
  int wpisow = 0;             // the entries of the form's table, for one person
  WpisyFormularza obliczane;  // written by its calculation
  bool info = false;          // its calculation writes the record's information text too
};

// Every form code of the samples, with what the whole-set recompute of every
// sample wrote. The form modules must be registered and the samples' launchers
// harmless (no window).
std::map<std::string, ObliczaneFormularza> ObliczaneWPrzykladach(const std::string& katalog);

std::string Zakresy(const WpisyFormularza& wpisy);
// The entries of a text in the notation; a text that does not follow it raises
// std::invalid_argument.
WpisyFormularza CzytajZakresy(std::string_view tekst);

// The table of docs/plik-zestawu.md: form code -> its row, as written there.
std::map<std::string, ObliczaneFormularza> TabelaDokumentacji(const std::string& plik);
// The same page with the table's rows made again from `tabela` (nothing else
// changes).
std::string ZTabela(const std::string& tekstStrony, const std::map<std::string, ObliczaneFormularza>& tabela);

}  // namespace qv::przyklady
