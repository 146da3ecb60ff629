/*
 * Measures text at one reference size and scales the result linearly to the font asked for. The
 * object for a family, got from Dla, caches advances; Obrys joins them with the ink's height, and
 * ObrysTekstu brings that box to the font's units. FontFormularzy and NapisDoRysowania fix the
 * font settings and the text for measuring.
 */
#include "platform/draw/MiaraTekstu.h"

#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/draw/CzcionkiFormularzy.h"

namespace qv {

namespace {
constexpr std::size_t kNajwiecejZapamietanych = 20000;
}

QFont FontFormularzy(const std::string& rodzina, int piksele) {
  QFont f(QString::fromStdString(rodzina == "Arial" ? RodzinaCzcionkiFormularzy() : rodzina));
  // A missing glyph stays missing instead of coming from another font, which ZnakiBezGlifu relies
  // on. Hinting and kerning are off so that advances scale linearly with size.
  f.setStyleStrategy(QFont::NoFontMerging);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  f.setPixelSize(piksele);
  return f;
}

QString NapisDoRysowania(std::string_view tekst) {
  QString t = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
  t.remove(QLatin1Char('\r'));
  t.remove(QLatin1Char('\n'));
  return t;
}

MiaraTekstu::MiaraTekstu(const std::string& rodzina)
    : wzorzec_(std::make_unique<QFontMetricsF>(FontFormularzy(rodzina, kWzorzec))),
      wznios_(wzorzec_->ascent()),
      zejscie_(wzorzec_->descent()) {
  // Qt measures an unhinted font by its design advances, in 1/64 pixel: at kPomiar a family of
  // 2048 units to the em (the forms' Liberation Sans) loses no digit of them.
  const QFont maly = FontFormularzy(rodzina, kPomiar);
  surowy_ = QRawFont::fromFont(maly);
  const qreal jednostki = surowy_.unitsPerEm();
  // A family of 2048 units leaves remainder 0, so it is measured at 32 and multiplied by 64; one
  // of 1000 leaves 48, so it is measured at 2048 with factor 1.
  const bool dokladnie = jednostki >= 1 && jednostki <= kWzorzec && std::fmod(double(kWzorzec), jednostki) == 0;
  pomiar_ = std::make_unique<QFontMetricsF>(dokladnie ? maly : FontFormularzy(rodzina, kWzorzec));
  doWzorca_ = dokladnie ? double(kWzorzec) / kPomiar : 1.0;
}

std::u32string MiaraTekstu::ZnakiBezGlifu(std::string_view tekst) const {
  std::u32string brak;
  const QString t = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
  for (const char32_t c : t.toUcs4()) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
    if (!surowy_.supportsCharacter(static_cast<uint>(c))) brak += c;
  }
  return brak;
}

const MiaraTekstu& MiaraTekstu::Dla(const std::string& rodzina) {
  static std::map<std::string, std::unique_ptr<MiaraTekstu>, std::less<>> miary;
  auto it = miary.find(rodzina);
  // The map owns each measure through a pointer and erases none, so a returned reference stays
  // valid.
  if (it == miary.end()) it = miary.emplace(rodzina, std::unique_ptr<MiaraTekstu>(new MiaraTekstu(rodzina))).first;
  return *it->second;
}

double MiaraTekstu::Szerokosc(std::string_view tekst) const {
  if (auto it = szerokosci_.find(tekst); it != szerokosci_.end()) return it->second;
  const double w = pomiar_->horizontalAdvance(NapisDoRysowania(tekst)) * doWzorca_;
  // The texts of a session are the pages' captions and what the user typed: a bound keeps a
  // long session's typing from growing the cache without end.
  if (szerokosci_.size() >= kNajwiecejZapamietanych) szerokosci_.clear();
  szerokosci_.emplace(tekst, w);
  return w;
}

Prostokat MiaraTekstu::Obrys(std::string_view tekst) const {
  const QRectF r = wzorzec_->tightBoundingRect(NapisDoRysowania(tekst));
  // Qt's y grows downward, so both edges change sign and swap: top -10 and bottom 3 become y2 10
  // and y1 -3.
  return Prostokat{0, -r.bottom(), Szerokosc(tekst), -r.top()};
}

Prostokat ObrysTekstu(std::string_view tekst, const Czcionka& c) {
  const MiaraTekstu& m = MiaraTekstu::Dla(c.rodzina);
  const double em = std::max(c.wysokosc, 0.0);
  const double naEm = em / MiaraTekstu::kWzorzec;
  const double naturalna = em * kSredniaSzerokoscZnaku;
  // Only the width is stretched: a font asked for at half its natural average width halves x2 and
  // leaves y1 and y2. A width of zero or less keeps the natural proportions.
  const double rozciagniecie = (c.szerokosc > 0 && naturalna > 0) ? c.szerokosc / naturalna : 1.0;
  const Prostokat o = m.Obrys(tekst);
  return Prostokat{0, o.y1 * naEm, o.x2 * naEm * rozciagniecie, o.y2 * naEm};
}

}  // namespace qv
