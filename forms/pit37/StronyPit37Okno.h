#pragma once
// The window side of the PIT-37 launcher (the seam OknoPit37 of UslugiPit37.h) as far as the
// pages go: the five pages are made, numbered and put into the engine state (STAN().F), and
// completed after the data were copied in (the identifier fields of page 1, the children's
// fields, the correction switch).
//
// What belongs to the form window itself (closing the form now on screen, setting the window
// up, the tab bar and showing page 1) comes through the hooks below, which the program
// installs from its form window. A hook not installed leaves the pages usable without a window
// (printing, tests): the pages of the previous form are dropped, F gets five slots and the
// page colours their defaults, and nothing is shown.

#include <functional>
#include <memory>

#include "forms/pit37/StronyPit37.h"
#include "forms/pit37/UslugiPit37.h"

namespace qv {

class OknoPit37Strony : public OknoPit37 {
 public:
  struct Haki {
    std::function<void()> zakonczPoprzedni;  // ZakonczenieFormularza and the old tabs removed
    std::function<bool()> inicjalizuj;       // InicjalizacjaFormularza
    // The tab bar titled "PIT-37" with `stron` tabs; F sized to them, the page colours set.
    std::function<void(int stron)> utworzZakladki;
    // The width of the tab bar the pages open in (absent: wide enough).
    std::function<SzerokoscZakladek()> szerokoscZakladek;
    // The tab callbacks on the pages and their numbering (the window's utworzono).
    std::function<void()> poZbudowaniu;
    std::function<void()> pokaz;  // page 1 shown with its active field
  };

  OknoPit37Strony() = default;
  explicit OknoPit37Strony(Haki haki) : haki_(std::move(haki)) {}

  void ZakonczPoprzedni() override;
  bool Inicjalizuj() override;
  void UtworzZakladki() override;
  void ZbudujStrony(bool wspolne) override;
  void UzupelnijStrony() override;
  void Pokaz() override;

 private:
  Haki haki_;
};

// Installs the pages as PIT-37's window side (USLUGI_PIT37().okno).
void ZainstalujStronyPit37(OknoPit37Strony::Haki haki = {});

}  // namespace qv
