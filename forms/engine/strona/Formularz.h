#pragma once
// One page of an open tax form, laid out in form units exactly like the printed page
// (2100 x 2950, x to the right, y upward from the bottom-left corner): its fields, the action
// drawing its printed layout, its transform to the device, and the drawing itself: lines,
// boxes, texts, digit cells, dates, tick boxes and struck-out options, the whole page into
// its off-screen bitmap or onto paper, and single fields copied to the window.
//
// A form unit lands on the device at x * wX / pX - X, y * wY / pY - Y, unrounded. The page
// draws into its current surface `oPSForm`, or into the print output object while one is set
// (SrodowiskoFormularzy::oDruk).
//
// Headless: it draws through the drawing layer's interface. The window side (mouse, keyboard,
// focus, scroll bars, the tab bar) installs its callbacks on the page's window and calls
// Rysuj / RysujPole with the window's surface; see the hooks below.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/engine/strona/StronaPol.h"
#include "platform/core/Liczba.h"
#include "platform/draw/Plotno.h"

namespace qv {

class Formularz : public StronaPol {
 public:
  using AkcjaTla = std::function<void(Formularz&)>;
  // Told when a field is selected and when the page loses the focus: (page number, 0, field).
  using AkcjaNaZmianePola = std::function<void(int nrStrony, int zero, int nrPola)>;

  // ilPole slots; the page's size in form units (2100, 2950); the window size in pixels
  // before scaling (800, 1123); the width of the tab bar the page is shown in (its
  // realSize; absent: wide enough) and the picture name ("rys").
  Formularz(int ilPole, double szerokoscFormy, double wysokoscFormy, double szerokoscOkna,
            double wysokoscOkna, std::optional<double> szerokoscZakladek = std::nullopt,
            std::string bitmapa = "rys");

  // ---- value accessors (the number of a filled slot; another number is a run-time error)
  Liczba w(int n) const;      // value held to its limit
  Liczba WNOgr(int n) const;  // value ignoring the limit
  Formularz& p(int n, const Liczba& v);
  Formularz& nzero(int n, const Liczba& v);
  Formularz& ogr(int n, const Liczba& limit);
  Formularz& ogrinfo(int n, const Liczba& limit, std::string_view tekst);
  Formularz& info(std::string_view tekst);
  // Validates and normalises every field, unless a field waits to be selected again.
  Formularz& Sprawdz();
  Formularz& MakeAllEditable();

  // ---- drawing state
  virtual Formularz& FormBegin(bool sumator = false);
  Formularz& FormEnd();
  // The whole page (see the page rendering rules). Arguments: the surface of the bitmap drawn
  // into, the surface the result goes to, printing, clear the bitmap first, the origin and
  // size in the target's device units, full redraw, drawn as a summing sheet. False when a
  // print job runs and the call only copied the bitmap.
  bool Rysuj(Plotno& bitmapaPS, Plotno& cel, bool drukowanie, bool wyczysc, Punkt poczatek, Rozmiar rozmiar,
             bool pelne, bool jakoSumator = false);
  // Redraws into the page bitmap the fields whose visible text changed (and `pole`, when
  // given). False while a print job runs.
  bool PrzerysujPola(bool tylkoOznacz = false, int pole = 0, bool nawetUkryta = false);
  // One field drawn and copied to the window (through bPrzerysujPole).
  Formularz& PrzerysujPole(int n);

  // ---- fields
  Formularz& RysujPoleEx(int n, bool aktywne, bool przerysowanie, bool tylkoTyp23 = false);
  Formularz& RysujPole(Plotno& bitmapaPS, Plotno& cel, Punkt poczatek, Rozmiar rozmiar, int n, bool aktywne,
                       bool sumator = false);
  Formularz& FPole(Punkt pos, Rozmiar rozmiar, std::string_view podpis);

  // ---- lines and boxes (form units)
  Formularz& Linia(Punkt od, Punkt doPunktu);
  Formularz& Prost(Punkt a, Punkt b);
  Formularz& ProstK(Punkt a, Punkt b, Kolor kolor);
  Formularz& ProstW(Punkt a, Punkt b, Kolor kolor);
  Formularz& ProstR(Punkt a, Punkt b, std::optional<Kolor> kolor);
  Formularz& ProstG(Punkt a, Punkt b);
  Prostokat PoliczProst(Prostokat r) const;
  // The part of the page (form units) that printing puts on the paper's printable area: the
  // page's margins fall outside it.
  Prostokat ObszarWydruku() const;
  Punkt NaUrzadzenie(Punkt p) const;

  // ---- texts (form units; the position is the lower-left corner of the text's box)
  // Alignment: right when `doPrawej`, else centred when `wysrodkuj`. `koniecX` receives, in
  // form units, where a right-aligned text begins or any other text ends.
  Formularz& Tekst(Punkt pos, double szerokosc, double rozmiar, std::string_view tekst, bool doPrawej = false,
                   bool wysrodkuj = false, double* koniecX = nullptr);
  // The same one-line text at many places, each as Tekst draws it (left-aligned, in a box of
  // `szerokosc` at its place), in one go: a leader of dots.
  Formularz& TekstWielokrotny(const std::vector<Punkt>& pozycje, double szerokosc, double rozmiar,
                              std::string_view tekst);
  // Width in form units of a text drawn uncondensed at that size (an empty text: one blank).
  double TekstWielkosc(double rozmiar, std::string_view tekst);
  Formularz& TekstPola(Punkt pos, double szerokosc, double rozmiar, std::string_view tekst, int komorek,
                       int kursor = 0, bool bezGrzebienia = false);
  Formularz& TekstData(Punkt pos, double szerokosc, double rozmiar, std::string_view tekst, int kursor = 0,
                       bool bezGrzebienia = false);
  Formularz& TekstDataM(Punkt pos, double szerokosc, double rozmiar, std::string_view tekst, int kursor = 0,
                        bool bezGrzebienia = false);

  // ---- choice marks
  Formularz& Wybor(Punkt pos, Rozmiar rozmiar, std::string_view wartosc, int opcji);
  Formularz& WyborO(Punkt pos, Rozmiar rozmiar, std::string_view wartosc);
  Formularz& WyborS(Punkt pos, double szerokosc, double wysokosc, std::string_view tekst, int skreslenie);
  // The option texts written one after another, the row condensed as one text to the width
  // (as Tekst does); with `skreslaj`, every alternative but the chosen one (numbered from 0)
  // struck through. Nothing at all without a list.
  Formularz& WyborNP(Punkt pos, double szerokosc, double wysokosc, std::string_view wartosc,
                     const std::optional<std::vector<std::string>>& opcje, bool skreslaj);
  Formularz& WyborNP(Punkt pos, double szerokosc, double wysokosc, const Liczba& wybrana,
                     const std::optional<std::vector<std::string>>& opcje, bool skreslaj);

  // ---- the page's state, public as the drawing, the input handling and the builders use it
  std::string bitmapa;
  double X = 0, Y = 0;    // device offset of the visible part (Y counted from the bottom)
  double wX = 0, wY = 0;  // the page in device units
  double pX = 0, pY = 0;  // the page in form units
  double oX = 0, oY = 0;  // X, Y saved while drawing into the bitmap
  int aktPole = 0;        // the active field, 0 none
  int aktPoleP = 0;       // the field to select when the page is next activated
  AkcjaTla Tlo;
  // Drawn over the fields of a full drawing, when set (the printout's mark of a return the set
  // cannot file as it stands).
  AkcjaTla NaWierzchu;
  Plotno* oPSForm = nullptr;  // the surface drawn into now
  AkcjaNaZmianePola NaZmianePola;
  Rozmiar PSPageSize;
  Prostokat PSViewport;
  Punkt Pos, PosOst;
  bool wcisniety = false;
  int nrglowny = -1;
  int nrmin = 0, nrmax = 0;
  int PoleKursor = 1;
  // Ctrl+A took the selected field's whole text: the next character replaces it, Backspace or
  // Delete clears it, any other key lets it go.
  bool calaTresc = false;
  bool AktSum = false;
  Formularz* FormSum = nullptr;  // the summing sheet open over this page (owned elsewhere)
  bool JestSum = false;
  // Draws one field and copies it to the window; the window side installs it (pokazpole).
  std::function<void(int n)> bPrzerysujPole;
  double XX = 0, YY = 0, wXX = 0, wYY = 0;

  // How many characters from `start` (1-based, in characters) may go on one line of width
  // `szerokosc` with a font of average width `szerokoscZnaku` (device units).
  static int ileMozeSieZmiescicWLinii(const std::u32string& tekst, int start, double szerokosc,
                                       double szerokoscZnaku);

 private:
  // Where drawing goes now: the print output object when one is set and is not a printer,
  // else the page's surface.
  Plotno& Cel();
  void UstawKolory(Kolor a, Kolor b);
  struct Ustawienie {
    Punkt p;          // converted, baseline lifted
    double w = 0;     // converted width
    double s = 0;     // converted size
    Czcionka font;    // the font selected
    Prostokat ramka;  // the text's box, converted (its width 0 or less when it has none)
  };
  // Draws a text of the box `u` (drawn plain when the box has no width).
  void Napisz(const Ustawienie& u, Punkt p, std::string_view tekst, const Prostokat& ramka);
  Ustawienie UstawTekst(Punkt pos, double szerokosc, double rozmiar);
  void Zwez(Ustawienie& u, std::string_view tekst);
  Formularz& Komorki(const Ustawienie& u, std::string_view tekst, const std::vector<std::pair<double, double>>& granice,
                     int kursor, bool bezGrzebienia);
  Formularz& TekstWielowierszowy(Ustawienie& u, std::string_view tekst, bool doPrawej, bool wysrodkuj);
  const CPole& PoleLubBlad(int n) const;
  CPole& PoleLubBlad(int n);
  bool TrybEksperta() const;
};

}  // namespace qv
