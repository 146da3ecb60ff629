#pragma once
// The glyphs of a text laid out once per font and text, for the pictures (the page bitmaps and
// PNG renders): a page draws the same captions on every redraw, and Qt would shape each of them
// again every time it is drawn. The glyphs stand as drawing the text places them, the baseline
// at y 0 from x 0, so that drawing them puts the same pixels where drawing the text did.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

class NapisyUlozone {
 public:
  // The texts of the forms' font `rodzina` at a whole pixel size; one per family and size,
  // kept for the process (the drawing is single-threaded, as Qt's is). Needs a QGuiApplication.
  static NapisyUlozone& Dla(const std::string& rodzina, int piksele);

  // A text laid out: its glyph runs (one per script item; control characters left out) and
  // the box of their ink, relative to the text's point, in the font's pixels.
  struct Ulozenie {
    QList<QGlyphRun> glify;
    QRectF tusz;
  };
  const Ulozenie& Uloz(std::string_view tekst);
  const QList<QGlyphRun>& Glify(std::string_view tekst) { return Uloz(tekst).glify; }

 private:
  NapisyUlozone(const std::string& rodzina, int piksele);
  QFont font_;
  struct Skrot {
    using is_transparent = void;
    std::size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
  };
  std::unordered_map<std::string, Ulozenie, Skrot, std::equal_to<>> glify_;
};

}  // namespace qv
