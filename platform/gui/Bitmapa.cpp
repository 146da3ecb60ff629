/*
 * Paints pictures in memory from a symbol, a colour and a size, or from fixed shapes and captions.
 * BITMAPA looks a number up in the wzory table and hands the entry to rysuj. IkonaBitmapy wraps
 * the same numbers in an icon engine that calls BITMAPA on the first request and keeps the result.
 * ZasobBitmapy has a numbering of its own: 121 is a ribbon picture in BITMAPA but a logo here, so
 * the two sets of numbers can't be mixed.
 */
#include "platform/gui/Bitmapa.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstring>
#include <map>

namespace qv {

namespace {

// One table entry: rysuj turns it into a coloured rounded square with the symbol in white on top.
struct Wzor {
  const char* znak;  // the symbol drawn on the picture
  QRgb kolor;        // its background; grey pictures are the disabled forms
  int bok;           // side in pixels at scale 1
};

constexpr QRgb kSzary = 0xffa0a0a0;

// The table is built on the first call and then stays unchanged, so a found entry remains valid. A
// grey entry repeats the symbol of its coloured twin under another number (48 and 173, for
// example), so a new symbol has to be entered in both.
const std::map<int, Wzor>& wzory() {
  static const std::map<int, Wzor> w = {
      // ribbon: file commands
      {6, {"\u2731", 0xff2e7d32, 32}},     // Nowy
      {170, {"\u25a4", 0xff1565c0, 32}},   // Otwórz
      {48, {"\u2193", 0xff1565c0, 32}},    // Zapisz
      {173, {"\u2193", kSzary, 32}},
      {4, {"\u25a3", 0xff455a64, 32}},     // Drukuj
      {174, {"\u25a3", kSzary, 32}},
      {163, {"K", 0xffef6c00, 32}},        // Korekta
      {132, {"K", kSzary, 32}},
      {157, {"\u2699", 0xff546e7a, 32}},   // Opcje
      // ribbon: data
      {79, {"\u263a", 0xff6a1b9a, 32}},    // Dane osobowe
      {175, {"\u263a", kSzary, 32}},
      {121, {"US", 0xff00695c, 32}},       // Urzędy skarbowe
      {176, {"US", kSzary, 32}},
      {50, {"11", 0xff283593, 32}},        // PIT-11
      {177, {"11", kSzary, 32}},
      {23, {"\u21e9", 0xff4e342e, 32}},    // Importuj
      {178, {"\u21e9", kSzary, 32}},
      {172, {"\u2665", 0xffc62828, 32}},   // Dzieci
      {184, {"\u2665", kSzary, 32}},
      {171, {"%", 0xffad1457, 32}},        // 1,5%: Wybierz
      {181, {"%", kSzary, 32}},
      {182, {"?", 0xff0277bd, 32}},        // Wyszukaj
      {116, {"e", 0xff1b5e20, 32}},        // E-Deklaracje
      {183, {"e", kSzary, 32}},
      // tab bar
      {29, {"\u203a", 0xff607d8b, 20}},    // next
      {30, {"\u2039", 0xff607d8b, 20}},    // previous
      {31, {"\u00bb", 0xff607d8b, 20}},    // last
      {32, {"\u00ab", 0xff607d8b, 20}},    // first
      {112, {"\u2212", 0xffc62828, 20}},   // detach copy
      {113, {"+", 0xff2e7d32, 20}},        // attach copy
      // marks on form pages
      {9, {"\u2713", 0xff2e7d32, 20}},
      {24, {"\u2717", 0xffc62828, 20}},
      {127, {"\u26bf", 0xff6d4c41, 20}},
      {166, {"\u2222", 0xff546e7a, 20}},
      {20, {"\u2211", 0xff37474f, 20}},
  };
  return w;
}

// Everything is derived from the scaled side, so the picture keeps its proportions: a 32-pixel
// entry at scale 1.5 becomes 48 pixels with corners of radius 8. The side never falls below 1, as
// an empty pixmap can't be painted on.
QPixmap rysuj(const Wzor& w, double skala) {
  int bok = std::max(1, static_cast<int>(std::lround(w.bok * skala)));
  QPixmap p(bok, bok);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor::fromRgba(w.kolor));
  g.drawRoundedRect(QRectF(0.5, 0.5, bok - 1, bok - 1), bok / 6.0, bok / 6.0);
  QFont f;
  // strlen counts UTF-8 bytes, not characters: a single symbol such as U+2731 already takes three,
  // hence the limit of 3 for the larger size. With a side of 32 that size is 32 * 0.62 = 19.84,
  // cut to 19 pixels.
  f.setPixelSize(std::max(6, static_cast<int>(bok * (std::strlen(w.znak) > 3 ? 0.45 : 0.62))));
  f.setBold(true);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(QRect(0, 0, bok, bok), Qt::AlignCenter, QString::fromUtf8(w.znak));
  return p;
}

// Fixed layout, not scaled: the circle is centred at y = 26 with radius 20 and so ends at 46, and
// the two-line caption has the strip from 48 to 78. Only the width varies, and the circle and
// caption are centred in it.
QPixmap przyciskPanelu(int szer, bool dolacz, bool wlaczony) {
  QPixmap p(szer, 78);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The disabled state is tested first, so a disabled button is grey whichever action it stands
  // for.
  QColor kolor = !wlaczony ? QColor(150, 150, 150) : dolacz ? QColor(46, 125, 50) : QColor(198, 40, 40);
  g.setPen(Qt::NoPen);
  g.setBrush(kolor);
  g.drawEllipse(QPointF(szer / 2.0, 26), 20, 20);
  g.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QPointF(szer / 2.0 - 10, 26), QPointF(szer / 2.0 + 10, 26));
  // The horizontal stroke is there for both actions; this second one turns the minus into a plus.
  if (dolacz) g.drawLine(QPointF(szer / 2.0, 16), QPointF(szer / 2.0, 36));
  QFont f;
  f.setPixelSize(11);
  g.setFont(f);
  g.setPen(wlaczony ? QColor(40, 40, 40) : QColor(150, 150, 150));
  g.drawText(QRect(0, 48, szer, 30), Qt::AlignCenter, dolacz ? QStringLiteral("Dołącz\nformularz")
                                                             : QStringLiteral("Odłącz\nformularz"));
  return p;
}

QPixmap logo(bool przezroczyste) {
  QPixmap p(200, 110);
  p.fill(przezroczyste ? QColor(Qt::transparent) : QColor(Qt::white));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(211, 47, 47));
  // Two curves mirrored about x = 100: the first runs from the bottom tip to the notch at y = 30,
  // the second back to the tip, which closes the outline for filling. A control point moved on one
  // side needs its mirror moved too, as with 60 and 140.
  QPainterPath serce;
  serce.moveTo(100, 70);
  serce.cubicTo(60, 45, 75, 10, 100, 30);
  serce.cubicTo(125, 10, 140, 45, 100, 70);
  g.drawPath(serce);
  QFont f;
  f.setPixelSize(13);
  f.setBold(true);
  g.setFont(f);
  g.setPen(QColor(60, 60, 60));
  g.drawText(QRect(0, 74, 200, 18), Qt::AlignCenter, QStringLiteral("Fundacja"));
  f.setBold(false);
  f.setPixelSize(11);
  g.setFont(f);
  g.drawText(QRect(0, 92, 200, 16), Qt::AlignCenter, QStringLiteral("1,5% podatku"));
  return p;
}

// Stands for the icon holding BITMAPA's pictures until a picture is wanted, then draws that
// one and hands the question to an icon holding it. An icon of both pictures answers a
// question of the disabled state from the disabled picture and every other from the normal
// one, so one icon per picture answers alike; the picture of a state never shown is not drawn.
class IkonaNaZadanie : public QIconEngine {
 public:
  IkonaNaZadanie(int nr, std::optional<int> nrWylaczonej, double skala)
      : nr_(nr), nrWylaczonej_(nrWylaczonej), skala_(skala) {}

  // This and the questions below go to the QIcon that ikona picks for the mode, so a first
  // question about size also draws the picture.
  void paint(QPainter* g, const QRect& r, QIcon::Mode tryb, QIcon::State stan) override {
    ikona(tryb).paint(g, r, Qt::AlignCenter, tryb, stan);
  }
  QSize actualSize(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
    return ikona(tryb).actualSize(rozmiar, tryb, stan);
  }
  QPixmap pixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
    return ikona(tryb).pixmap(rozmiar, tryb, stan);
  }
  QPixmap scaledPixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan, qreal skala) override {
    return ikona(tryb).pixmap(rozmiar, skala, tryb, stan);
  }
  QList<QSize> availableSizes(QIcon::Mode tryb, QIcon::State stan) override {
    return ikona(tryb).availableSizes(tryb, stan);
  }
  // Answered without drawing: an icon whose pictures don't exist yet must still count as one that
  // has content.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("IkonaNaZadanie"); }
  // The copy takes along the pictures drawn so far; those still missing it draws for itself.
  QIconEngine* clone() const override { return new IkonaNaZadanie(*this); }

 private:
  // Picks the cached icon for a mode and fills it on first use. The disabled number is used only
  // for the Disabled mode and only if one was given; otherwise the normal picture's icon answers,
  // and QIcon derives the greyed look from it. The scale is the one given at construction, so a
  // later change of scale needs a new icon.
  const QIcon& ikona(QIcon::Mode tryb) {
    const bool wylaczona = tryb == QIcon::Disabled && nrWylaczonej_;
    std::optional<QIcon>& i = wylaczona ? wylaczona_ : normalna_;
    if (!i) {
      i.emplace();
      i->addPixmap(BITMAPA(wylaczona ? *nrWylaczonej_ : nr_, skala_), wylaczona ? QIcon::Disabled : QIcon::Normal);
    }
    return *i;
  }

  int nr_;
  std::optional<int> nrWylaczonej_;
  double skala_;
  std::optional<QIcon> normalna_, wylaczona_;
};

}  // namespace

bool JestBitmapa(int nr) { return wzory().count(nr) != 0; }

QIcon IkonaBitmapy(int nr, std::optional<int> nrWylaczonej, double skala) {
  // QIcon takes ownership of the engine, so it is not deleted here.
  return QIcon(new IkonaNaZadanie(nr, nrWylaczonej, skala));
}

QPixmap BITMAPA(int nr, double skala) {
  auto it = wzory().find(nr);
  if (it == wzory().end()) {
    // An unknown number still takes up the room of a ribbon picture, so a layout that counts on
    // the size holds.
    int bok = std::max(1, static_cast<int>(std::lround(32 * skala)));
    QPixmap p(bok, bok);
    p.fill(Qt::transparent);
    return p;
  }
  return rysuj(it->second, skala);
}

QPixmap ZasobBitmapy(int nr) {
  switch (nr) {
    case 13: return przyciskPanelu(102, true, true);
    case 11: return przyciskPanelu(102, true, false);
    case 14: return przyciskPanelu(98, false, true);
    case 12: return przyciskPanelu(98, false, false);
    case 121: return logo(true);
    case 120: return logo(false);
    // Unlike BITMAPA, an unknown number gives a single transparent pixel here.
    default: {
      QPixmap p(1, 1);
      p.fill(Qt::transparent);
      return p;
    }
  }
}

}  // namespace qv
