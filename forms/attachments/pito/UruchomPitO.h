#pragma once
// Opening a PIT/O copy on screen: the launcher decides which filer, main return and copy are
// meant (adding a copy when asked for one that does not exist), makes the copy the form on
// screen, builds its five pages with the copy navigator, fills them from the data and shows
// page 1. The window itself (tab bar, navigator, focus) is reached through OknoPitO.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qv {

// The window side of the launcher; the form window installs it (USLUGI_PITO().okno).
class OknoPitO {
 public:
  virtual ~OknoPitO() = default;
  // ZakonczenieFormularza and the tab bar's usunWszystkie: the form on screen passes its pages
  // into its data and its tabs go.
  virtual void ZakonczPoprzedni() = 0;
  // InicjalizacjaFormularza: false when the form window cannot be set up.
  virtual bool Inicjalizuj() = 0;
  // TWORZGRUPEZAKLADEK and formularz: a tab bar with the caption and one tab per page.
  virtual void UtworzZakladki(const std::string& podpis, int stron) = 0;
  // The width the pages are laid out in (the tab bar's size); absent headless.
  virtual std::optional<double> SzerokoscZakladek() const = 0;
  // utworzono and dostosuj, once the pages are built.
  virtual void Utworzono() = 0;
  // The copy navigator: shows nNr + 1 of nIlosc, with its previous, next and new actions.
  virtual void Deklaracja(int nNr, int nIlosc, std::function<void()> poprzedni, std::function<void()> nastepny,
                          std::function<void()> nowy) = 0;
  // The check run before printing (SprawdzFormularz).
  virtual void UstawSprawdzenie(std::function<void()> sprawdz) = 0;
  // Activates page 1 on its tab.
  virtual void Pokaz() = 0;
};

// The selectors of the open PIT/O: its main return (1 PIT-36, 2 PIT-37, 3 PIT-28, 4 PIT-36L,
// 0 none) and, per filer index, the index of the copy shown (from 0).
struct StanPitO {
  int DoKtoregoSkladaO = 0;
  std::array<int, 2> KtorySkladaO{};
};
StanPitO& STAN_PITO();

namespace pito {
// UruchomPitO (filer index 0 or 1, main return 1..4 or 0 to choose, copy index from 0, add a
// missing copy): true when the copy is on screen.
bool UruchomPitO(int nKto, int nGlowny = 0, int nNr = 0, bool lNowy = true);
}  // namespace pito

// Refreshes every page of the open PIT/O from its data.
void UZUPELNIJPITO();
// The check before printing: a PIT/O asks for no unfilled position.
void SprawdzFormularzPitO();

// Makes the open block of the copies and the forms tree reach this launcher; done when the
// library loads, again by tests that reset the seams.
void ZainstalujUruchomPitO();

}  // namespace qv
