#pragma once
// The form engine's window (OKNO()) in the main window: its tab bar is the form area's
// QVGrupaZakladek, whose page containers paint the engine's window surface and hand it their
// mouse and focus; the engine's surfaces, bitmaps, clipboard, clock and screen size come from
// Qt; the event loop's keys and mouse wheel reach the open page; and the program's start-up
// hooks (FORMULARZEINIT, BezEkranu, ZakonczenieFormularza,
// UruchomFormularzAktualny) are the engine's.

namespace qv {

struct StanProgramu;
class Okno;

// Installs all of it for the main window `okno`; the engine starts afresh (its FORMULARZEINIT
// and bitmaps), so it is called before any set is opened.
void PodlaczSilnikFormularzy(StanProgramu& s, Okno& okno);

}  // namespace qv
