#include "platform/draw/NapisyUlozone.h"

#include <QTextLayout>
#include <QTextLine>
#include <map>
#include <memory>
#include <utility>

#include "platform/draw/MiaraTekstu.h"

namespace qv {

namespace {
// The texts of a session are the pages' captions and what the user typed: a bound keeps a
// long session's typing from growing the store without end.
constexpr std::size_t kNajwiecejZapamietanych = 20000;
}  // namespace

NapisyUlozone::NapisyUlozone(const std::string& rodzina, int piksele) : font_(FontFormularzy(rodzina, piksele)) {}

NapisyUlozone& NapisyUlozone::Dla(const std::string& rodzina, int piksele) {
  static std::map<std::pair<std::string, int>, std::unique_ptr<NapisyUlozone>> wszystkie;
  auto klucz = std::make_pair(rodzina, piksele);
  auto it = wszystkie.find(klucz);
  if (it == wszystkie.end())
    it = wszystkie.emplace(std::move(klucz), std::unique_ptr<NapisyUlozone>(new NapisyUlozone(rodzina, piksele))).first;
  return *it->second;
}

const NapisyUlozone::Ulozenie& NapisyUlozone::Uloz(std::string_view tekst) {
  if (auto it = glify_.find(tekst); it != glify_.end()) return it->second;
  // Laid out on one line of unbounded width, left to right, as the painter draws a text at a
  // point: the same shaping, the same advances.
  QTextLayout uklad(NapisDoRysowania(tekst), font_);
  QTextOption opcje;
  opcje.setTextDirection(Qt::LeftToRight);
  opcje.setWrapMode(QTextOption::NoWrap);
  uklad.setTextOption(opcje);
  uklad.beginLayout();
  QTextLine linia = uklad.createLine();
  uklad.endLayout();
  Ulozenie u;
  if (linia.isValid()) {
    u.glify = linia.glyphRuns();
    const QPointF podstawa(0, linia.y() + linia.ascent());
    for (QGlyphRun& g : u.glify) {
      QList<QPointF> pozycje = g.positions();
      for (QPointF& p : pozycje) p -= podstawa;
      g.setPositions(pozycje);
      const QList<quint32> indeksy = g.glyphIndexes();
      for (qsizetype i = 0; i < indeksy.size(); ++i)
        u.tusz |= g.rawFont().boundingRect(indeksy[i]).translated(pozycje[i]);
    }
  }
  if (glify_.size() >= kNajwiecejZapamietanych) glify_.clear();
  return glify_.emplace(std::string(tekst), std::move(u)).first->second;
}

}  // namespace qv
