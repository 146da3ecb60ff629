#pragma once
// The form engine's window (OKNO()) in the main window: its tab bar is the form area's
// QVGrupaZakladek, whose page containers paint the engine's window surface and hand it their
// mouse and focus; the engine's surfaces, bitmaps, clipboard, clock and screen size come from
// Qt; the event loop's keys and mouse wheel reach the open page; and the program's start-up
// hooks (FORMULARZEINIT, STWORZBITMAPYFORMULARZY, ZakonczenieFormularza,
// UruchomFormularzAktualny) are the engine's.

#include <functional>
#include <optional>
#include <string>

namespace qv {

struct StanProgramu;
class Okno;

// Installs all of it for the main window `okno`; the engine starts afresh (its FORMULARZEINIT
// and bitmaps), so it is called before any set is opened.
void PodlaczSilnikFormularzy(StanProgramu& s, Okno& okno);

// The steps of opening a form that the form modules' window sides take on this window.
// A new tab bar titled `tytul` with one tab per page; the engine's F sized to them.
void OtworzZakladkiFormularza(const std::string& tytul, int stron);
// The width the pages are laid out in: the tab bar's; none while there is no bar.
std::optional<double> SzerokoscZakladekFormularza();
// The pages the module put into F get their tab callbacks and numbers; the bar is laid out.
void PodlaczZbudowaneStrony();
// Page 1 shown with its active field, and its keys.
void PokazPierwszaStrone();
// The attachment's copy navigator on the strip: copy `nr` (from 0) of `ile`.
void PokazKopieFormularza(int nr, int ile, std::function<void()> poprzedni, std::function<void()> nastepny,
                          std::function<void()> nowy);

}  // namespace qv
