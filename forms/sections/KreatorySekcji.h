#pragma once
// The wizards that fields of the forms open: the tax-office wizard (the office field of the
// place-and-purpose section), the public-benefit organisation wizard (the KRS field of the
// 1.5% request) and the children wizard (the children's rows of PIT/O and PIT-37). The
// wizards live in a later part of the program, which installs them here at start-up (or,
// while a wizard is not built, an action that says so); the pages only know these entry
// points. A field action whose wizard nobody installed is an internal fault.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/engine/strona/CPole.h"
#include "platform/core/Hak.h"

namespace qv {

struct KreatorySekcji {
  Hak<void()> KreatorUS{"KREATORYSEKCJI.KreatorUS"};          // KreatorUS():new(): runs to its end
  Hak<void()> KreatorOPP{"KREATORYSEKCJI.KreatorOPP"};        // KreatorOPP():new() without arguments
  Hak<void()> KreatorDzieci{"KREATORYSEKCJI.KreatorDzieci"};  // KreatorDzieci():new()
  // KreatorDS():new(page, the field of the row's branch number on that page)
  Hak<void(int, int)> KreatorDS{"KREATORYSEKCJI.KreatorDS"};
  // A choice from a list that typing filters: the entries, the window's title and the entry
  // the field holds; the entry picked, or nothing when the user gave up.
  Hak<std::optional<std::string>(const std::vector<std::string>&, const std::string&, const std::string&)> WyborZListy{
      "KREATORYSEKCJI.WyborZListy"};
  // What the unattended print already said of names without a code (a field on every page
  // of a form is said once).
  std::set<std::string> powiedzianeBezEkranu;
};

KreatorySekcji& KREATORYSEKCJI();

// The field actions that call them, looked up when the user activates the field, so that a
// wizard installed after the page was built is still the one that opens.
CPole::Akcja AkcjaKreatorUS();
CPole::Akcja AkcjaKreatorOPP();
CPole::Akcja AkcjaKreatorDzieci();
// The branch and size fields of a PIT/DS row: the row's branch-number field on page `strona`.
CPole::Akcja AkcjaKreatorDS(int strona, int poleDzialu);
// A country field: the country is picked from the names the program finds a code for (typing
// in the field opens the list), so that no name without a code is entered by hand. The pick is
// written into the form data of the form on screen as the field's change.
CPole::Akcja AkcjaWyborKraju();
// When its form opens, a country or office field whose name names no entry of the dictionary
// opens the pick list of the entries the name came near.
CPole::Akcja AkcjaSprawdzKraju();
CPole::Akcja AkcjaSprawdzUrzedu();
CPole& PoleKraju(CPole& pole);
// The same for the country of an income abroad: a name of Poland is no such country, and is
// treated when the form opens as a name without a code is.
CPole& PoleKrajuZagranicznego(CPole& pole);
// The tax-office field: the office is picked in the tax-office wizard (typing in the field
// opens it), and a name the set holds that names no office asks for the pick when the form
// opens.
CPole& PoleUrzedu(CPole& pole);

}  // namespace qv
