#pragma once
// What the form pages draw with, in one object: the off-screen bitmaps of the page and of
// the summing sheet, the surface of the window they are copied to, the print output object,
// the form scale, the page colours and the few hooks into the form window that the drawing
// and the print job call. The form window's set-up fills it; tests fill it with recorders.
//
// Headless: bitmaps and surfaces are the drawing layer's interfaces.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Hak.h"
#include "platform/draw/Drukarka.h"
#include "platform/draw/Plotno.h"

namespace qv {

class Formularz;

// One line of the open form's check list: the text naming a position ("w poz.1") and
// whether it is filled as required.
struct PozycjaSprawdzenia {
  std::string tekst;
  bool poprawna = true;
};

class SrodowiskoFormularzy {
 public:
  // Back to the start: nothing made, scale 1, no page colours, no hooks.
  void Resetuj() { *this = SrodowiskoFormularzy{}; }

  // The bitmap holding the shown page (oBitmap, drawn through oForm) and the summing
  // sheet's bitmap (oBitmapSum, drawn through oFormSum). Not owned.
  Bitmapa* oBitmap = nullptr;
  Bitmapa* oBitmapSum = nullptr;
  Plotno* oForm() const { return oBitmap != nullptr ? &oBitmap->plotno() : nullptr; }
  Plotno* oFormSum() const { return oBitmapSum != nullptr ? &oBitmapSum->plotno() : nullptr; }
  // The surface of the form area of the main window, into which the bitmaps are copied.
  Plotno* oPSForm = nullptr;
  // The unattended print: nobody sees a screen, so no bitmap is made and a page is drawn only
  // onto paper; a request to show one does nothing.
  bool bezEkranu = false;
  // The print output object: while set and not a printer of the platform, every drawing
  // call of a page goes to it instead of the page's own surface.
  Plotno* oDruk = nullptr;

  // The program's printing layer: the printer chosen last, or the PDF file of the unattended
  // mode. Not owned; absent: the program cannot print.
  Drukarka* drukarka = nullptr;

  // The scale of the form window, set before the pages of a form are built.
  double FormSkala = 1.0;
  // Thickness of the form canvas scroll bars, in pixels (20 scaled by the screen's DPI).
  double SCROLLGRUBOSC = 20;

  // The page colours: light areas, dark areas, the form's own colour. Unset until the tab
  // bar sets them; a box asked for with an unset colour is not drawn.
  std::optional<Kolor> FormSzary, FormCiemny, FormKolor;

  // Hooks into the form window (the tab bar and its pages); empty in headless use.
  // Whether the page's tab is the selected one (absent: every page counts as shown).
  std::function<bool(const Formularz&)> czyWybrana;
  // Repaints the shown page from its bitmap (the selected tab's paint handler).
  std::function<void()> odswiezWybrana;
  // The name of the open set (the document controller's WezNazwe), which names the print job.
  Hak<std::string()> nazwaZestawu{"SRODOWISKOFORMULARZY.nazwaZestawu"};
  // The check block of the open form (SprawdzFormularz): sets the form's name and appends a
  // line per required position. Absent: the default check, which adds nothing.
  std::function<void(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista)> SprawdzFormularz;
};

// The drawing state of the program.
SrodowiskoFormularzy& SRODOWISKOFORMULARZY();

}  // namespace qv
