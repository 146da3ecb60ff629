#pragma once
// The keyboard of a form page: moving the selection between fields and pages, the field's
// action, copy and paste, opening and closing summing sheets, and every other key to the
// editor of the selected field (EdycjaPola.h). A summing sheet is a page too: while one is
// open over a page, the page hands each key on to it.
//
// Headless; key codes as in KodyKlawiszy.h.

#include <string_view>

namespace qv {

class Formularz;

// Said when a key is typed into a field whose amount comes from its summing sheet.
inline constexpr std::string_view kTekstArkusza =
    "Kwotę tej pozycji wpisuje się w arkuszu sumującym: otwiera go Enter lub dwukrotne kliknięcie.";

// One key on page `f` shown on tab `zz`. False when the page takes no keys (no fields, its tab
// not the selected one) or the key went on to an open summing sheet; true otherwise.
bool Klawiatura(Formularz& f, int kod, int zz);

}  // namespace qv
