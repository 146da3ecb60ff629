#pragma once
// The drawing surface over a QPainter: the same drawing goes to a window, a QImage, a
// QPdfWriter or a QPrinter.
//
// The surface covers an area of the painter's device given in base units (pixels for a
// window or an image, tenths of a millimetre for paper) with `pikseleNaJednostke` device
// pixels per base unit. The viewport lies in base units; the page size in logical units is
// mapped onto it. y grows upward from the area's bottom edge; the painter's device counts
// downward, so the surface flips it.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw/Plotno.h"

namespace qv {

class MiaraTekstu;
class NapisyUlozone;

class PlotnoQt : public Plotno {
 public:
  // The painter must be active and outlive the surface. Loads the forms' font (throws when
  // it is missing).
  PlotnoQt(QPainter& painter, Rozmiar obszar, double pikseleNaJednostke = 1.0);

  Rozmiar rozmiarStrony() const override { return strona_; }
  void ustawRozmiarStrony(Rozmiar r) override;
  Prostokat viewport() const override { return viewport_; }
  void ustawViewport(Prostokat v) override;
  void ustawKolory(Kolor pierwszy, Kolor tlo) override;
  void linia(Punkt od, Punkt doPunktu) override;
  void przytnij(Punkt a, Punkt b) override;
  void bezPrzyciecia() override;
  void prostokat(Punkt a, Punkt b, bool wypelniony) override;
  void ustawCzcionke(const Czcionka& c) override;
  double ustawCzcionkeWSzerokosci(Czcionka c, std::string_view tekst, double szerokosc) override;
  Prostokat wymiarTekstu(std::string_view tekst) override;
  void tekst(Punkt p, std::string_view tekst) override;
  std::u32string znakiBezGlifu(std::string_view tekst) override;
  void tekstyWRamkach(const std::vector<Punkt>& punkty, std::string_view napis,
                      const std::vector<Prostokat>& ramki) override;
  void kopiuj(const Bitmapa& bitmapa, Prostokat cel, Prostokat zrodlo) override;
  bool jestDrukarka() const override { return drukarka_; }
  bool piszeDoPdf() const override { return pdf_; }

  void oznacz(bool drukarka, bool pdf) {
    drukarka_ = drukarka;
    pdf_ = pdf;
  }
  // The shade of palette index 0 (white unless set).
  void ustawTlo(QColor tlo) { tlo_ = tlo; }
  QPainter& painter() { return painter_; }

 private:
  QPointF naUrzadzenie(Punkt p) const;
  double skalaX() const;
  double skalaY() const;
  QColor kolor(const Kolor& k) const;
  void zastosujPrzyciecie();

  QPainter& painter_;
  Rozmiar obszar_;
  double k_;
  Rozmiar strona_;
  Prostokat viewport_;
  QColor pierwszy_{0, 0, 255};
  QColor tlo_{255, 255, 255};
  // The font as asked for and as Qt holds it. Qt sizes fonts in whole pixels, so the font is
  // made at the nearest whole size and scaled by `skalaFontu_` to the fractional height asked
  // for; `rozciagniecie_` is the horizontal scale that brings its average character to the
  // width asked for. Texts are measured with the font's design metrics (a reference size of
  // 2048 pixels, scaled linearly), so the same text measures the same on every device and a
  // page is condensed alike on screen, on paper and in a PDF file.
  Czcionka czcionka_;
  std::optional<Czcionka> wczytana_;  // family and height of font_
  QFont font_;
  const MiaraTekstu* miara_ = nullptr;  // the family's design metrics
  NapisyUlozone* glify_ = nullptr;      // the texts laid out in font_ (pictures only)
  bool rastrowy_ = false;               // the painter draws a picture, not a PDF or paper
  double em_ = 0;                           // the height asked for, in device pixels
  double skalaFontu_ = 1.0;
  double rozciagniecie_ = 1.0;
  bool drukarka_ = false;
  bool pdf_ = false;
  // The box `przytnij` asked for, in device pixels, not yet set on the painter: a text on a
  // picture puts back the pixels its ink covered beside the box instead, anything else drawn
  // sets it as the painter's clip first.
  std::optional<QRect> przyciecie_;

  // The widths the narrowing settled on, by everything it depends on: a page condenses the
  // same captions into the same boxes on every redraw.
  struct Dopasowanie {
    std::string tekst;
    std::string rodzina;
    double wysokosc, od, szerokosc, skalaX, skalaY;
    bool operator==(const Dopasowanie&) const = default;
  };
  struct SkrotDopasowania {
    std::size_t operator()(const Dopasowanie& d) const;
  };
  std::unordered_map<Dopasowanie, double, SkrotDopasowania> dopasowania_;
};

// An off-screen bitmap over a QImage (RGB, white at the start), painted for its lifetime.
class BitmapaQt : public Bitmapa {
 public:
  BitmapaQt(int szerokosc, int wysokosc);
  ~BitmapaQt() override;
  PlotnoQt& plotno() override { return *plotno_; }
  Rozmiar rozmiar() const override;
  // The picture as drawn so far.
  const QImage& obraz() const { return obraz_; }

 private:
  QImage obraz_;
  QPainter painter_;
  std::unique_ptr<PlotnoQt> plotno_;
};

}  // namespace qv
