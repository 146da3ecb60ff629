#pragma once
// A drawing surface that draws nothing and logs every call, one line each, for tests.
//
// Numbers are written with up to 2 decimals, trailing zeros dropped ("12.5", "-3", "0.33"),
// so a log compares as text. Text measuring is deterministic: every character (UTF-8 code
// point) is as wide as the selected font's average width, or a custom measure when one is
// installed.
//
// Besides the log the surface keeps every text it was asked to draw with where its characters
// lie (measured as above, with the font selected then) and the box the drawing gave it, for
// the layout check (UkladNapisow.h).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/Plotno.h"

namespace qv {

class PlotnoNagrywane : public Plotno {
 public:
  // `nazwa` stands in the lines of copies that name this surface's bitmap.
  explicit PlotnoNagrywane(std::string nazwa = "plotno", Rozmiar rozmiar = {2100, 2950});

  Rozmiar rozmiarStrony() const override { return strona_; }
  void ustawRozmiarStrony(Rozmiar r) override;
  Prostokat viewport() const override { return viewport_; }
  void ustawViewport(Prostokat v) override;
  void ustawKolory(Kolor pierwszy, Kolor tlo) override;
  void linia(Punkt od, Punkt doPunktu) override;
  void prostokat(Punkt a, Punkt b, bool wypelniony) override;
  void ustawCzcionke(const Czcionka& c) override;
  Prostokat wymiarTekstu(std::string_view tekst) override;
  void tekst(Punkt p, std::string_view tekst) override;
  void tekstWRamce(Punkt p, std::string_view napis, const Prostokat& ramka) override;
  void kopiuj(const Bitmapa& bitmapa, Prostokat cel, Prostokat zrodlo) override;
  bool jestDrukarka() const override { return drukarka_; }
  bool piszeDoPdf() const override { return pdf_; }

  // What the surface says it is (a printer, a PDF file), for tests of the device choice.
  void udawaj(bool drukarka, bool pdf) {
    drukarka_ = drukarka;
    pdf_ = pdf;
  }
  // Measuring: width of a text in logical units for the font selected.
  using Miara = std::function<double(std::string_view tekst, const Czcionka& czcionka)>;
  void ustawMiare(Miara m) { miara_ = std::move(m); }
  // Measuring the whole box around a text (relative to its drawing point, as wymiarTekstu
  // gives it), for a surface that must measure like a real one; it takes the place of Miara.
  using Metryka = std::function<Prostokat(std::string_view tekst, const Czcionka& czcionka)>;
  void ustawMetryke(Metryka m) { metryka_ = std::move(m); }
  // Whether measuring is logged too (off by default: condensing measures many times).
  void logujPomiary(bool b) { logujPomiary_ = b; }

  // One text as drawn.
  struct Napis {
    std::string tekst;
    Punkt punkt;  // the start of its baseline
    Czcionka czcionka;
    // Where its characters lie (logical units): the measured box moved to the drawing point,
    // the blanks at its two ends left out (they leave no mark). Empty (x1 == x2) for a text
    // of blanks alone.
    Prostokat zasieg;
    // The box the drawing gave it (tekstWRamce); none for a plain tekst.
    std::optional<Prostokat> ramka;
  };

  const std::string& nazwa() const { return nazwa_; }
  const std::vector<std::string>& log() const { return log_; }
  // The whole log, one line per call, each ended by "\n".
  std::string tekstLogu() const;
  // Every text drawn since the start or the last wyczysc, in drawing order.
  const std::vector<Napis>& napisy() const { return napisy_; }
  // Every box drawn (outlined or filled), its corners ordered (x1 <= x2, y1 <= y2).
  const std::vector<Prostokat>& prostokaty() const { return prostokaty_; }
  // A line or a box as drawn, with its place in the order of drawing (a box filled later
  // covers what was drawn under it).
  struct Slad {
    Prostokat r;
    std::size_t nr = 0;
  };
  // Every line drawn, as the box its two ends span (x1 <= x2, y1 <= y2: a level line has
  // y1 == y2); every box drawn as an outline, whose sides are lines on the page too; every
  // box filled.
  const std::vector<Slad>& linie() const { return linie_; }
  const std::vector<Slad>& obramowania() const { return obramowania_; }
  const std::vector<Slad>& wypelnienia() const { return wypelnienia_; }
  void wyczysc() {
    log_.clear();
    napisy_.clear();
    prostokaty_.clear();
    linie_.clear();
    obramowania_.clear();
    wypelnienia_.clear();
  }
  const Kolor& pierwszy() const { return pierwszy_; }
  const Kolor& tlo() const { return tlo_; }
  const Czcionka& czcionka() const { return czcionka_; }

  // A number as the log writes it.
  static std::string liczba(double v);

 private:
  void dopisz(std::string linia) { log_.push_back(std::move(linia)); }
  Prostokat zmierz(std::string_view tekst) const;
  void zapiszNapis(Punkt p, std::string_view tekst, std::optional<Prostokat> ramka);
  std::string nazwa_;
  Rozmiar strona_;
  Prostokat viewport_;
  Kolor pierwszy_ = Kolor::paleta(Kolor::kNiebieski);
  Kolor tlo_ = Kolor::paleta(Kolor::kBialy);
  Czcionka czcionka_;
  Miara miara_;
  Metryka metryka_;
  bool logujPomiary_ = false;
  bool drukarka_ = false;
  bool pdf_ = false;
  std::vector<std::string> log_;
  std::vector<Napis> napisy_;
  std::vector<Prostokat> prostokaty_;
  std::vector<Slad> linie_;
  std::vector<Slad> obramowania_;
  std::vector<Slad> wypelnienia_;
};

// A bitmap whose surface is a recorder.
class BitmapaNagrywana : public Bitmapa {
 public:
  BitmapaNagrywana(std::string nazwa, Rozmiar rozmiar) : plotno_(std::move(nazwa), rozmiar), rozmiar_(rozmiar) {}
  PlotnoNagrywane& plotno() override { return plotno_; }
  Rozmiar rozmiar() const override { return rozmiar_; }
  const std::string& nazwa() const { return plotno_.nazwa(); }

 private:
  PlotnoNagrywane plotno_;
  Rozmiar rozmiar_;
};

}  // namespace qv
