#pragma once
// One walk down a PIT-28 page of amount rows (pages 3 to 8): the same steps either draw the
// page or make its fields, so that the cursor of the builder and that of the drawing cannot
// part and every field lies in the box drawn for it.
//
// A row is a caption box from x 165 (or an indent) to 1530 and a position box from 1530 to
// 1930; its field is the box's amount, 75 units below the row's top. The rate rows carry a
// rate label centred above their description lines.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "forms/engine/strona/CPole.h"
#include "forms/engine/strona/Formularz.h"
#include "forms/engine/strona/TekstyStrony.h"

namespace qv::pit28 {

inline constexpr double kLewa = 165, kPrawa = 1930, kKolumnaPozycji = 1530, kGora = 2735;

// A row of the page.
struct WierszPit28 {
  double h = 80;
  std::vector<std::string> linie;       // the caption, from the top down
  UkladLinii uklad = UkladLinii::Opis;  // how the caption's lines stand (rows without a rate label)
  std::string stawka;                   // a rate label centred at the top (rate rows)
  bool srodek = false;                  // the description lines centred (rate rows)
  bool edytowalne = false;
  TypPola typ = TypPola::Kwota;
  double xPodpisu = kLewa;  // the caption box's left edge (an indented row)
  double dolPodpisu = 0;    // the caption box reaches this much lower than the row
  // The field's rectangles from the row's top: the value box and the sensitive one (0: the
  // sensitive rectangle from 5 above the row's bottom to 25 below its top).
  double yPola = 75, hPola = 50, yCzulego = 0, hCzulego = 0;
  bool zerowpis = false;
};

class PrzebiegStronyPit28 {
 public:
  // Drawing into `f` when `rysuj`, else making its fields; the cursor starts at `y`, the
  // position labels at `nPoz`, the fields at 1.
  PrzebiegStronyPit28(Formularz& f, bool rysuj, int nPoz, double y = kGora);

  bool Rysuje() const { return rysuj_; }
  Formularz& Strona() { return f_; }
  double y;
  int nPoz;
  int nPole = 1;

  // A rule across the page at the cursor (drawn only).
  void Regula();
  // A text `dy` below the cursor (`krok` when not given), which then moves down by `krok`
  // (drawn only; the cursor moves in both walks).
  void Tekst(std::string_view tekst, double krok, double rozmiar = 56, double x = 175, double szerokosc = 1745,
             bool srodek = false, double dy = -1);
  // A text at `dy` below the cursor that does not move it (drawn only).
  void TekstObok(std::string_view tekst, double dy, double x, double szerokosc, double rozmiar = kTekstPodpisu);
  // A section heading `krok` below the cursor with a note after its end on the same line (`dy`
  // below the cursor); the cursor moves down by `krok`.
  void NaglowekZUwaga(std::string_view naglowek, std::string_view uwaga, double krok, double dy);
  void Odstep(double krok) { y -= krok; }
  // One row: its boxes and caption drawn, or its field made; the position counter and the
  // cursor move on.
  void Wiersz(const WierszPit28& w);
  // The rate rows of one list: a row for every rate i (1 to 12) from `od` to `doStawki` that
  // `pomin` does not leave out, its caption made by `podpis` from i and its label.
  void WierszeStawek(int od, int doStawki, std::initializer_list<int> pomin, const WierszPit28& wzor,
                     const std::function<std::vector<std::string>(int i, const std::string& etykieta)>& podpis);

 private:
  Formularz& f_;
  bool rysuj_;
};

// The caption of a rate row: the label centred at the top, as large as the lines below leave
// room for, and the description lines in small print 25 apart down to the row's bottom; where
// that leaves the label too small to read, the label stands at the left of the lines.
void PodpisStawki(Formularz& f, double gora, double h, std::string_view etykieta, const std::vector<std::string>& linie,
                  bool srodek, double x = 175, double szerokosc = 1345);

}  // namespace qv::pit28
