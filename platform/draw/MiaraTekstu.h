#pragma once
// Text measured as every Qt surface of ours measures it: with a font family's design metrics
// (a reference size, scaled linearly), so the same text measures the same on every device and
// a page is condensed alike on screen, on paper and in a PDF file.

#include <QFontMetricsF>
#include <QRawFont>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/draw/Czcionka.h"
#include "platform/draw/Geometria.h"

namespace qv {

class MiaraTekstu {
 public:
  // The reference size, in pixels, that the advances below are given at.
  static constexpr int kWzorzec = 2048;
  // The size the advances are measured at: a small one, whose glyphs Qt keeps, where a
  // family of 2048 units (or a power of two below) to the em still gives every advance
  // exactly, only 64 times smaller. A family of other units is measured at kWzorzec.
  static constexpr int kPomiar = 32;

  // The measure of a family ("Arial" is the forms' font); one per family, kept for the
  // process. Needs a QGuiApplication.
  static const MiaraTekstu& Dla(const std::string& rodzina);

  // The advance of the text at the reference size; control characters (a line break handed
  // over with its line) are neither drawn nor measured. Each text is measured once: the
  // advance at the reference size serves every size and every device, and a page draws the
  // same captions on every redraw, measuring each again while it is condensed.
  // (Measured at kPomiar where that is exact, at kWzorzec otherwise: the same number.)
  double Szerokosc(std::string_view tekst) const;
  double Wznios() const { return wznios_; }
  double Zejscie() const { return zejscie_; }
  // Where the text's ink lies at the reference size, y upward from the baseline: from the
  // lowest descender to the highest accent; across, from 0 to the advance.
  Prostokat Obrys(std::string_view tekst) const;
  // The characters of the text the family has no glyph for, in order (control characters
  // aside): drawn without merging other fonts in, they leave no ink.
  std::u32string ZnakiBezGlifu(std::string_view tekst) const;

 private:
  explicit MiaraTekstu(const std::string& rodzina);
  std::unique_ptr<QFontMetricsF> wzorzec_;  // ascent, descent and ink, at kWzorzec
  std::unique_ptr<QFontMetricsF> pomiar_;   // the advances
  double doWzorca_ = 1.0;                   // from pomiar_'s size to kWzorzec
  QRawFont surowy_;                         // the family's own glyphs, for what it can draw
  double wznios_ = 0;   // read once: Qt asks the font engine on every call
  double zejscie_ = 0;
  struct Skrot {
    using is_transparent = void;
    std::size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
  };
  // The advances measured so far, by text (the drawing is single-threaded, as Qt's is).
  mutable std::unordered_map<std::string, double, Skrot, std::equal_to<>> szerokosci_;
};

// The QFont our surfaces draw the family with, at a whole pixel size.
QFont FontFormularzy(const std::string& rodzina, int piksele);
// The text as Qt draws it: control characters left out.
QString NapisDoRysowania(std::string_view tekst);

// Where the characters of a text drawn with font `c` lie (its height and average width given
// in some units, the same across and up), in those units, relative to the drawing point:
// across as far as a PlotnoQt of equal scales measures the text, up and down as far as its
// ink reaches. For a recording surface that must measure like the real ones and record where
// the ink lies (PlotnoNagrywane::ustawMetryke, the layout check).
Prostokat ObrysTekstu(std::string_view tekst, const Czcionka& c);

}  // namespace qv
