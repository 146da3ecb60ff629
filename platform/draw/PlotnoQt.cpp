#include "platform/draw/PlotnoQt.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/draw/CzcionkiFormularzy.h"
#include "platform/draw/MiaraTekstu.h"
#include "platform/draw/NapisyUlozone.h"

namespace qv {

namespace {

// The pixels of a picture that a text's ink may reach outside a box, kept to be put back
// after the text is drawn whole: the picture then holds what drawing the text clipped to the
// box leaves, pixel for pixel, since a glyph blends each pixel of the box alike either way.
// Qt's raster engine builds a clip's table over the whole height of the picture for the first
// glyph it blends under the clip, which costs a typed field several times its drawing.
class PikseleObok {
 public:
  // Nothing when the painter draws other than plainly into a 32-bit picture (the box is then
  // set as a clip); an empty set when the ink stands inside the box.
  static std::optional<PikseleObok> Zachowaj(QPainter& painter, const QRect& pudelko, const QRectF& tusz) {
    if (painter.device() == nullptr || painter.device()->devType() != QInternal::Image) return std::nullopt;
    if (pudelko.isEmpty() || painter.hasClipping() || !painter.combinedTransform().isIdentity() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
      return std::nullopt;
    auto* obraz = static_cast<QImage*>(painter.device());
    if (obraz->depth() != 32 || !tusz.isValid()) return std::nullopt;
    const QRect zasieg = tusz.toAlignedRect() & obraz->rect();
    PikseleObok p(*obraz);
    // Above and below the box across the ink, then beside it in the box's rows.
    const int gora = std::max(zasieg.top(), pudelko.top()), dol = std::min(zasieg.bottom(), pudelko.bottom());
    const QRect pola[] = {
        QRect(QPoint(zasieg.left(), zasieg.top()), QPoint(zasieg.right(), pudelko.top() - 1)) & zasieg,
        QRect(QPoint(zasieg.left(), pudelko.bottom() + 1), QPoint(zasieg.right(), zasieg.bottom())) & zasieg,
        QRect(QPoint(zasieg.left(), gora), QPoint(pudelko.left() - 1, dol)) & zasieg,
        QRect(QPoint(pudelko.right() + 1, gora), QPoint(zasieg.right(), dol)) & zasieg,
    };
    std::size_t ile = 0;
    for (const QRect& r : pola)
      if (!r.isEmpty()) {
        p.pola_[p.ilePol_++] = r;
        ile += std::size_t(r.width()) * r.height();
      }
    p.piksele_.resize(ile);
    QRgb* zapis = p.piksele_.data();
    for (int i = 0; i < p.ilePol_; ++i) {
      const QRect& r = p.pola_[i];
      for (int y = r.top(); y <= r.bottom(); ++y, zapis += r.width()) std::copy_n(p.Linia(y) + r.left(), r.width(), zapis);
    }
    return p;
  }

  void Przywroc() {
    const QRgb* od = piksele_.data();
    for (int i = 0; i < ilePol_; ++i) {
      const QRect& r = pola_[i];
      for (int y = r.top(); y <= r.bottom(); ++y, od += r.width()) std::copy_n(od, r.width(), Linia(y) + r.left());
    }
  }

 private:
  explicit PikseleObok(QImage& obraz)
      : bity_(const_cast<uchar*>(obraz.constBits())), naLinie_(obraz.bytesPerLine()) {}

  // Written where the painter writes, without detaching a copy someone holds of the picture.
  QRgb* Linia(int y) const { return reinterpret_cast<QRgb*>(bity_ + std::ptrdiff_t(y) * naLinie_); }

  uchar* bity_;
  qsizetype naLinie_;
  QRect pola_[4];
  int ilePol_ = 0;
  std::vector<QRgb> piksele_;
};

}  // namespace

PlotnoQt::PlotnoQt(QPainter& painter, Rozmiar obszar, double pikseleNaJednostke)
    : painter_(painter),
      obszar_(obszar),
      k_(pikseleNaJednostke),
      strona_(obszar),
      viewport_{0, 0, obszar.w, obszar.h} {
  RodzinaCzcionkiFormularzy();  // fails loudly before anything is drawn
  rastrowy_ = painter_.paintEngine() != nullptr && painter_.paintEngine()->type() == QPaintEngine::Raster;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void PlotnoQt::ustawRozmiarStrony(Rozmiar r) { strona_ = r; }
void PlotnoQt::ustawViewport(Prostokat v) { viewport_ = v; }

double PlotnoQt::skalaX() const {
  return strona_.w != 0 ? viewport_.szerokosc() / strona_.w : 1.0;
}
double PlotnoQt::skalaY() const {
  return strona_.h != 0 ? viewport_.wysokosc() / strona_.h : 1.0;
}

QPointF PlotnoQt::naUrzadzenie(Punkt p) const {
  const double bx = viewport_.x1 + p.x * skalaX();
  const double by = viewport_.y1 + p.y * skalaY();
  return QPointF(bx * k_, (obszar_.h - by) * k_);
}

QColor PlotnoQt::kolor(const Kolor& k) const {
  const Rgb t{tlo_.red(), tlo_.green(), tlo_.blue()};
  const Rgb c = KolorRgb(k, t);
  return QColor(c.r, c.g, c.b);
}

void PlotnoQt::ustawKolory(Kolor pierwszy, Kolor /*tlo*/) {
  // Texts are drawn without a background box, so only the foreground is used.
  pierwszy_ = kolor(pierwszy);
}

void PlotnoQt::linia(Punkt od, Punkt doPunktu) {
  zastosujPrzyciecie();
  QPen pioro(pierwszy_);
  pioro.setWidth(0);  // the device's thinnest line, as the forms never set a width
  pioro.setCosmetic(true);
  painter_.setPen(pioro);
  painter_.drawLine(naUrzadzenie(od), naUrzadzenie(doPunktu));
}

void PlotnoQt::prostokat(Punkt a, Punkt b, bool wypelniony) {
  zastosujPrzyciecie();
  const QRectF r = QRectF(naUrzadzenie(a), naUrzadzenie(b)).normalized();
  if (wypelniony) {
    painter_.fillRect(r, pierwszy_);
    return;
  }
  QPen pioro(pierwszy_);
  pioro.setWidth(0);
  pioro.setCosmetic(true);
  painter_.setPen(pioro);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(r);
}


// An aliased fill of a box takes the pixels from the rounded corners on: the clip takes the same.
void PlotnoQt::przytnij(Punkt a, Punkt b) {
  const QRectF r = QRectF(naUrzadzenie(a), naUrzadzenie(b)).normalized();
  const QPoint od(qRound(r.left()), qRound(r.top()));
  const QPoint doPunktu(qRound(r.right()), qRound(r.bottom()));
  przyciecie_ = QRect(od, doPunktu - QPoint(1, 1));
  // A clip already on the painter is replaced, as setting this one at once would.
  if (painter_.hasClipping()) zastosujPrzyciecie();
}

void PlotnoQt::zastosujPrzyciecie() {
  if (!przyciecie_) return;
  painter_.setClipRect(*przyciecie_);
  przyciecie_.reset();
}

void PlotnoQt::bezPrzyciecia() {
  przyciecie_.reset();
  painter_.setClipping(false);
}

void PlotnoQt::ustawCzcionke(const Czcionka& c) {
  czcionka_ = c;
  em_ = std::max(c.wysokosc * skalaY() * k_, 0.0);
  const bool taSama = wczytana_ && wczytana_->rodzina == c.rodzina && wczytana_->wysokosc == c.wysokosc;
  if (!taSama) {
    const int piksele = std::max(1, static_cast<int>(std::lround(em_)));
    font_ = FontFormularzy(c.rodzina, piksele);
    glify_ = rastrowy_ ? &NapisyUlozone::Dla(c.rodzina, piksele) : nullptr;
    skalaFontu_ = em_ / piksele;
    if (!wczytana_ || wczytana_->rodzina != c.rodzina) miara_ = &MiaraTekstu::Dla(c.rodzina);
    wczytana_ = c;
  }
  const double naturalna = em_ * kSredniaSzerokoscZnaku;
  const double chciana = c.szerokosc * skalaX() * k_;
  rozciagniecie_ = (c.szerokosc > 0 && naturalna > 0) ? chciana / naturalna : 1.0;
}

std::size_t PlotnoQt::SkrotDopasowania::operator()(const Dopasowanie& d) const {
  std::size_t h = std::hash<std::string>{}(d.tekst);
  for (const double v : {d.wysokosc, d.od, d.szerokosc, d.skalaX, d.skalaY})
    h = h * 1000003u ^ std::hash<double>{}(v);
  return h;
}

double PlotnoQt::ustawCzcionkeWSzerokosci(Czcionka c, std::string_view tekst, double szerokosc) {
  Dopasowanie klucz{std::string(tekst), c.rodzina, c.wysokosc, c.szerokosc, szerokosc, skalaX(), skalaY()};
  if (const auto it = dopasowania_.find(klucz); it != dopasowania_.end()) {
    c.szerokosc = it->second;
    ustawCzcionke(c);
    return c.szerokosc;
  }
  // No font was selected when even the first width is below one: the one selected stays.
  const double w = Plotno::ustawCzcionkeWSzerokosci(c, tekst, szerokosc);
  if (c.szerokosc < 1) return w;
  if (dopasowania_.size() >= 20000) dopasowania_.clear();  // a long session's typing
  dopasowania_.emplace(std::move(klucz), w);
  return w;
}

Prostokat PlotnoQt::wymiarTekstu(std::string_view tekst) {
  if (!miara_) ustawCzcionke(czcionka_);
  const double naEm = em_ / MiaraTekstu::kWzorzec;
  const double w = miara_->Szerokosc(tekst) * naEm * rozciagniecie_ / (skalaX() * k_);
  const double sy = skalaY() * k_;
  return Prostokat{0, -miara_->Zejscie() * naEm / sy, w, miara_->Wznios() * naEm / sy};
}

std::u32string PlotnoQt::znakiBezGlifu(std::string_view tekst) {
  if (!miara_) ustawCzcionke(czcionka_);
  return miara_->ZnakiBezGlifu(tekst);
}

void PlotnoQt::tekst(Punkt p, std::string_view tekst) {
  if (!miara_) ustawCzcionke(czcionka_);
  if (em_ <= 0) return;
  if (!rastrowy_) {
    zastosujPrzyciecie();
    // A PDF or a printer writes every change of the painter's state into the page, so the
    // text is drawn there as it always was: its bytes stay the same from one version to the
    // next.
    painter_.save();
    painter_.setPen(pierwszy_);
    painter_.setFont(font_);
    painter_.translate(naUrzadzenie(p));
    painter_.scale(rozciagniecie_ * skalaFontu_, skalaFontu_);
    painter_.drawText(QPointF(0, 0), NapisDoRysowania(tekst));
    painter_.restore();
    return;
  }
  // On a picture the text is drawn from its glyphs, laid out once for the font: the same
  // glyphs at the same places as drawing the text, without shaping it again on every redraw.
  // The placement is set and taken back directly, as a save and restore around it did.
  const NapisyUlozone::Ulozenie& ulozenie = glify_->Uloz(tekst);
  const QList<QGlyphRun>& glify = ulozenie.glify;
  if (glify.isEmpty()) return;
  painter_.setPen(pierwszy_);
  const QTransform dawna = painter_.worldTransform();
  QTransform t = dawna;
  const QPointF d = naUrzadzenie(p);
  t.translate(d.x(), d.y());
  t.scale(rozciagniecie_ * skalaFontu_, skalaFontu_);
  // The ink's box, wide enough for the antialiased edge and the hinting's shift of a glyph
  // beyond its outline's box.
  std::optional<PikseleObok> obok;
  if (przyciecie_) {
    obok = PikseleObok::Zachowaj(painter_, *przyciecie_, t.mapRect(ulozenie.tusz).adjusted(-3, -3, 3, 3));
    if (!obok) zastosujPrzyciecie();
  }
  painter_.setWorldTransform(t);
  for (const QGlyphRun& g : glify) painter_.drawGlyphRun(QPointF(0, 0), g);
  painter_.setWorldTransform(dawna);
  if (obok) obok->Przywroc();
}

// A text at many points (a leader of dots) drawn on a picture as one glyph run under one
// placement: each copy where drawing it alone puts it, to the last bit of its device position.
// A copy whose position the shared placement cannot give exactly is drawn alone.
void PlotnoQt::tekstyWRamkach(const std::vector<Punkt>& punkty, std::string_view napis,
                              const std::vector<Prostokat>& ramki) {
  if (!miara_) ustawCzcionke(czcionka_);
  zastosujPrzyciecie();
  if (!rastrowy_ || em_ <= 0 || punkty.size() < 2 || !painter_.worldTransform().isIdentity()) {
    Plotno::tekstyWRamkach(punkty, napis, ramki);
    return;
  }
  const QList<QGlyphRun>& glify = glify_->Glify(napis);
  if (glify.size() != 1) {
    Plotno::tekstyWRamkach(punkty, napis, ramki);
    return;
  }
  const QGlyphRun& wzor = glify.front();
  const QList<QPointF> wlasne = wzor.positions();
  const QList<quint32> indeksy = wzor.glyphIndexes();
  const double sx = rozciagniecie_ * skalaFontu_, sy = skalaFontu_;
  const QPointF d0 = naUrzadzenie(punkty.front());
  // Copies whose ink could touch blend otherwise in one run than one after the other: only
  // copies left to right, each clear of the one before by a margin, go in one run.
  const QRectF tusz = glify_->Uloz(napis).tusz;
  const double odstep = tusz.right() * sx + 3;
  for (std::size_t i = 1; i < punkty.size(); ++i)
    if (naUrzadzenie(punkty[i]).x() + tusz.left() * sx < naUrzadzenie(punkty[i - 1]).x() + odstep) {
      Plotno::tekstyWRamkach(punkty, napis, ramki);
      return;
    }
  // Drawn alone at d, a glyph of the text at g lands where translate(d) * scale(sx, sy) maps
  // g; drawn with the others it must be placed at q that translate(d0) * scale(sx, sy) maps
  // there, bit for bit, or its pixels could differ.
  const QTransform razem0(sx, 0, 0, sy, d0.x(), d0.y());
  auto polozenie = [&razem0](QPointF cel, QPointF& q) {
    q = razem0.inverted().map(cel);
    for (int krok = 0; krok < 8; ++krok) {
      const QPointF w = razem0.map(q);
      if (w.x() == cel.x() && w.y() == cel.y()) return true;  // QPointF's == is fuzzy
      if (w.x() != cel.x()) q.setX(std::nextafter(q.x(), w.x() < cel.x() ? HUGE_VAL : -HUGE_VAL));
      if (w.y() != cel.y()) q.setY(std::nextafter(q.y(), w.y() < cel.y() ? HUGE_VAL : -HUGE_VAL));
    }
    const QPointF w = razem0.map(q);
    return w.x() == cel.x() && w.y() == cel.y();
  };
  QList<QPointF> pozycje;
  QList<quint32> wszystkie;
  pozycje.reserve(punkty.size() * wlasne.size());
  wszystkie.reserve(punkty.size() * indeksy.size());
  std::vector<std::size_t> osobno;
  for (std::size_t i = 0; i < punkty.size(); ++i) {
    const QPointF d = naUrzadzenie(punkty[i]);
    QList<QPointF> tej;
    bool dokladnie = true;
    for (const QPointF& g : wlasne) {
      QPointF q;
      dokladnie = dokladnie && polozenie(QTransform(sx, 0, 0, sy, d.x(), d.y()).map(g), q);
      tej.push_back(q);
    }
    if (!dokladnie) {
      osobno.push_back(i);
      continue;
    }
    pozycje.append(tej);
    wszystkie.append(indeksy);
  }
  painter_.setPen(pierwszy_);
  QGlyphRun razem = wzor;
  razem.setGlyphIndexes(wszystkie);
  razem.setPositions(pozycje);
  painter_.setWorldTransform(razem0);
  painter_.drawGlyphRun(QPointF(0, 0), razem);
  painter_.setWorldTransform(QTransform());
  for (const std::size_t i : osobno) tekst(punkty[i], napis);
}

void PlotnoQt::kopiuj(const Bitmapa& bitmapa, Prostokat cel, Prostokat zrodlo) {
  zastosujPrzyciecie();
  const auto* b = dynamic_cast<const BitmapaQt*>(&bitmapa);
  if (b == nullptr) throw std::invalid_argument("PlotnoQt::kopiuj: bitmapa spoza Qt");
  const double h = b->obraz().height();
  const QRectF zr(QPointF(zrodlo.x1, h - zrodlo.y2), QPointF(zrodlo.x2, h - zrodlo.y1));
  const QRectF c = QRectF(naUrzadzenie({cel.x1, cel.y1}), naUrzadzenie({cel.x2, cel.y2})).normalized();
  painter_.drawImage(c, b->obraz(), zr.normalized());
}

BitmapaQt::BitmapaQt(int szerokosc, int wysokosc)
    : obraz_(std::max(szerokosc, 1), std::max(wysokosc, 1), QImage::Format_RGB32) {
  obraz_.fill(Qt::white);
  painter_.begin(&obraz_);
  plotno_ = std::make_unique<PlotnoQt>(painter_, Rozmiar{double(obraz_.width()), double(obraz_.height())});
}

BitmapaQt::~BitmapaQt() {
  plotno_.reset();
  painter_.end();
}

Rozmiar BitmapaQt::rozmiar() const { return Rozmiar{double(obraz_.width()), double(obraz_.height())}; }

}  // namespace qv
