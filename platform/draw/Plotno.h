#pragma once
// The drawing surface of the form pages (a presentation space): one interface for the page
// bitmap on screen, the window, a printer and a PDF file, and a recorder for tests.
//
// Coordinates are the surface's logical units, x to the right and y upward from the
// bottom-left corner. The page size says how many logical units the surface has; the
// viewport says where in the surface's own device units they lie (by default the page size
// equals the device size and the viewport covers it, so one unit is one device unit). The
// form page converts its form units (2100 x 2950) to these units itself.
//
// The surface keeps a colour pair (foreground, background) and a font; lines, box outlines,
// filled boxes and texts are drawn in the foreground colour.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/draw/Czcionka.h"
#include "platform/draw/Geometria.h"
#include "platform/draw/Kolor.h"

namespace qv {

class Bitmapa;

class Plotno {
 public:
  virtual ~Plotno() = default;

  virtual Rozmiar rozmiarStrony() const = 0;
  virtual void ustawRozmiarStrony(Rozmiar r) = 0;
  virtual Prostokat viewport() const = 0;
  virtual void ustawViewport(Prostokat v) = 0;

  virtual void ustawKolory(Kolor pierwszy, Kolor tlo) = 0;
  virtual void linia(Punkt od, Punkt doPunktu) = 0;
  // The box between two opposite corners: its outline, or (wypelniony) its interior filled
  // without an outline.
  virtual void prostokat(Punkt a, Punkt b, bool wypelniony) = 0;

  virtual void ustawCzcionke(const Czcionka& c) = 0;
  // The box around the text as it would be drawn with the selected font, relative to the
  // drawing point (x1 0 at the start, x2 its right edge), in logical units.
  virtual Prostokat wymiarTekstu(std::string_view tekst) = 0;
  // Selects the font narrowed to fit the text into `szerokosc` (logical units): its average
  // width tried from c.szerokosc down by one unit at a time while 1 or more, the first that
  // fits kept; when none fits, the last one tried stays. Returns the width selected.
  virtual double ustawCzcionkeWSzerokosci(Czcionka c, std::string_view tekst, double szerokosc) {
    for (double fw = c.szerokosc; fw >= 1; fw -= 1) {
      c.szerokosc = fw;
      ustawCzcionke(c);
      if (wymiarTekstu(tekst).szerokosc() <= szerokosc) break;
    }
    return c.szerokosc;
  }
  // The text with its baseline starting at the point.
  virtual void tekst(Punkt p, std::string_view tekst) = 0;
  // The same, for a text that the drawing places in a box of its own (logical units): the box
  // changes nothing in the drawing, but a recorder keeps it, so that a test can tell a text
  // that leaves its box.
  virtual void tekstWRamce(Punkt p, std::string_view napis, const Prostokat& ramka) {
    (void)ramka;
    tekst(p, napis);
  }

  // The characters of the text that the selected font has no glyph for, in order (control
  // characters, which no surface draws, aside): the drawing leaves them out. A surface that
  // draws no glyphs of its own knows of none.
  virtual std::u32string znakiBezGlifu(std::string_view tekst) {
    (void)tekst;
    return {};
  }

  // The same text at many points, each in its box (as many boxes as points), in this order.
  virtual void tekstyWRamkach(const std::vector<Punkt>& punkty, std::string_view napis,
                              const std::vector<Prostokat>& ramki) {
    for (std::size_t i = 0; i < punkty.size(); ++i) tekstWRamce(punkty[i], napis, ramki[i]);
  }

  // What follows is drawn only inside the box between two opposite corners, on the very pixels
  // a filled `prostokat` between them covers; `bezPrzyciecia` ends it. A text that ends up
  // cleared by that box so leaves no ink beside it. Surfaces that keep no pixels ignore it.
  virtual void przytnij(Punkt a, Punkt b) {
    (void)a;
    (void)b;
  }
  virtual void bezPrzyciecia() {}

  // Copies the rectangle `zrodlo` of a bitmap (its device units, y upward) into the
  // rectangle `cel` of this surface (logical units).
  virtual void kopiuj(const Bitmapa& bitmapa, Prostokat cel, Prostokat zrodlo) = 0;

  // A surface on a printer of the platform (drawing goes to it like to any surface).
  virtual bool jestDrukarka() const { return false; }
  // A surface that writes a PDF file.
  virtual bool piszeDoPdf() const { return false; }
};

// An off-screen bitmap with a surface of its own.
class Bitmapa {
 public:
  virtual ~Bitmapa() = default;
  virtual Plotno& plotno() = 0;
  virtual Rozmiar rozmiar() const = 0;
};

}  // namespace qv
