#pragma once
// The seam to the form engine: the public state of the open form that the main window, the
// event loop and the tab bar read and write, and the interfaces that the engine's pages and
// scroll bars implement. Until the engine lands no form is ever open: JestFormularz stays
// false, no page exists and the form area shows its empty state.

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace qv {

class QVGrupaZakladek;

// One page of the open form, as the tab bar numbers it and reads its view position.
class StronaWGrupie {
 public:
  virtual ~StronaWGrupie() = default;
  virtual void ustawNumery(int nr, int nrmin, int nrmax) = 0;
  virtual int X() const = 0;   // horizontal view position (page pixels)
  virtual int Y() const = 0;   // vertical view position, from the page's bottom
  virtual int wY() const = 0;  // page height (page pixels)
};

// A scroll bar of the form canvas.
class SuwakObszaruFormularza {
 public:
  virtual ~SuwakObszaruFormularza() = default;
  virtual int pozycja() const = 0;
  // Asks the bar to take a position; false when it refuses (the bar clamps to its range and
  // reports whether it took the request).
  virtual bool ustawPozycje(int p) = 0;
  virtual int rozmiarSuwaka() const = 0;  // the thumb (scroll box) size
  // The bar's scroll action with a scroll command (7: the view follows the bar's position).
  virtual void przewin(int polecenie) = 0;
};

struct KolorRGB {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const KolorRGB&, const KolorRGB&) = default;
};

struct StanFormularza {
  bool JestFormularz = false;
  bool TylkoUstawFocus = false;
  // The active page's keyboard action: gets every key code (see KodKlawisza.h).
  std::function<void(int)> ObslugaKlawiatury;
  std::shared_ptr<QVGrupaZakladek> ZFormularz;
  std::shared_ptr<SuwakObszaruFormularza> oScrH;
  std::shared_ptr<SuwakObszaruFormularza> oScrV;
  // The pages of the open form (slot n-1 is page n) and their count.
  std::vector<std::shared_ptr<StronaWGrupie>> F;
  int Filosc = 0;
  KolorRGB FormSzary, FormCiemny, FormKolor;
  int KtoSklada = 0;
  bool WTrakcieDrukowania = false;
};

}  // namespace qv
