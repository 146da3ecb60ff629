#pragma once
// PIT-28 in the form window: its launcher, completion and check before printing. The ten pages
// of PIT-28 are not built yet: the launcher tells the user so and opens nothing.

#include <string>
#include <vector>

namespace qv {

struct PozycjaSprawdzenia;

// UruchomPit28 (filer index 0 taxpayer, 1 spouse): false while the pages are not built.
bool UruchomPit28(int kto);
// UZUPELNIJPIT28: the form data on screen recomputed.
void UzupelnijPit28();
// SprawdzFormularzPit28: "w poz.1" when the identifier holds neither a NIP nor a PESEL.
void SprawdzFormularzPit28(std::string& nazwaFormularza, std::vector<PozycjaSprawdzenia>& lista);
// What PIT-28's row and launcher say of its pages while they are not built.
inline constexpr const char* kStronyPit28Niezbudowane =
    "Strony formularza PIT-28 nie są jeszcze dostępne w tej wersji programu.\r\n"
    "Zeznanie jest wyliczane w zestawieniu i można utworzyć jego e-deklarację.";

}  // namespace qv
