#pragma once
// The printing library's drawing calls as the receipt and the sending confirmation use them,
// over a drawing surface in print units (x to the right, y upward from the bottom edge).
// A text is placed by the lower-left corner of its box; long texts are wrapped by words.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/Drukarka.h"
#include "platform/draw/Plotno.h"

namespace qv {

// One print job over a printer of the drawing layer: the pages begin on demand, so the first
// page is the document's own and every later one a new sheet.
class ZadanieDrukarki {
 public:
  // With a size the job's pages are laid out in those print units (scaled into the page).
  ZadanieDrukarki(Drukarka& drukarka, Rozmiar jednostki = {});
  bool Rozpocznij();
  bool NastepnaStrona();
  bool Koniec();
  void Porzuc();
  Plotno& PrzestrzenDruku();
  double DrukarkaPX();
  double DrukarkaPY();
  const std::string& blad() const { return blad_; }

 private:
  Drukarka& d_;
  Rozmiar jednostki_;
  bool rozpoczete_ = false;
  bool strona_ = false;
  std::string blad_;
};

// nKod: 0 plain, 1 centred, 2 emphasised (larger); a width of 0 leaves the text its length.
void DRUKUJTEKST(Plotno& ps, Punkt p, double nSzerokosc, double nWysokosc, std::string_view tekst, int nKod = 0);
// The whole text wrapped into lines of the width, the first line's box at p, the next ones
// below; the height used (at least one line).
double DRUKUJTEKSTACALE(Plotno& ps, Punkt p, double nSzerokosc, double nWysokoscLinii, std::string_view tekst, int nKod,
                        double nWysokosc);
// The height DRUKUJTEKSTACALE would use for the text, drawing nothing.
double WYSOKOSCTEKSTUACALE(Plotno& ps, double nSzerokosc, double nWysokoscLinii, std::string_view tekst, int nKod,
                           double nWysokosc);
// The wrapped text from line nOdLinii (0 the first) down from p while a line's box stays above
// nDolnyMargines; the absolute value of the result counts the lines dealt with from the text's
// start, negative when the page ran out first.
int DRUKUJTEKSTCALYODLINII(Plotno& ps, Punkt p, double nSzerokosc, double nWysokoscLinii, std::string_view tekst,
                           int nOdLinii, double nDolnyMargines = 80);
void DRUKUJPROSTG(Plotno& ps, Punkt a, Punkt b);
void DRUKUJPROSTW(Plotno& ps, Punkt a, Punkt b, Kolor kolor);
void DRUKUJLINIA(Plotno& ps, Punkt a, Punkt b);

// The lines a text wraps into at that width and line height, in the font of nKod (as DRUKUJTEKST).
std::vector<std::string> PodzielNaLinie(Plotno& ps, std::string_view tekst, double nSzerokosc, double nWysokoscLinii,
                                        int nKod = 0);

}  // namespace qv
