/*
 * Two kinds of picture button on the scalable static, both gated by a flag of their own rather
 * than by the widget's enabled state. The first shows one picture per state as its caption: a
 * change of state installs a new caption maker, and the picture is fetched through a cache when
 * the base class paints. The second keeps its background transparent and puts its pictures on
 * child statics, showing one and hiding the other. In both, a click ends in a method that checks
 * the flag and then runs the replaceable action.
 */
#include "platform/gui/PrzyciskGrafika.h"

#include <QCursor>

namespace qv {

PrzyciskGrafika::PrzyciskGrafika(QWidget* rodzic, QPoint pozycja, QSize rozmiar, std::pair<QPixmap, QPixmap> obrazy)
    : PrzyciskGrafika(rodzic, pozycja, rozmiar,
                      [o = std::move(obrazy)](bool wlaczony) { return wlaczony ? o.first : o.second; }) {}

PrzyciskGrafika::PrzyciskGrafika(QWidget* rodzic, QPoint pozycja, QSize rozmiar,
                                 std::function<QPixmap(bool wlaczony)> obraz, bool wlaczony)
    : StatycznySkalowalny(rodzic), obraz_(std::move(obraz)), lIsEnabled_(wlaczony) {
  setPosAndSize(pozycja.x(), pozycja.y(), rozmiar.width(), rozmiar.height());
  // The state is captured by value, so this maker keeps asking for the picture the button started
  // with; enable() and disable() install another maker instead of relying on this one to notice.
  setCaption([this, w = lIsEnabled_] { return obrazStanu(w); });
  setCursor(Qt::PointingHandCursor);
  lbClick = [this] { klik(); };
  show();
}

PrzyciskGrafika& PrzyciskGrafika::enable() {
  // A repeated call leaves the caption alone and causes no repaint.
  if (!lIsEnabled_) {
    lIsEnabled_ = true;
    setCaption([this] { return obrazStanu(true); });
  }
  return *this;
}

PrzyciskGrafika& PrzyciskGrafika::disable() {
  if (lIsEnabled_) {
    lIsEnabled_ = false;
    setCaption([this] { return obrazStanu(false); });
  }
  return *this;
}

const QPixmap& PrzyciskGrafika::obrazStanu(bool wlaczony) {
  // Slot 0 holds the disabled picture and slot 1 the enabled one. A null picture also fills its
  // slot, so a maker that returns nothing is not asked again for that state.
  std::optional<QPixmap>& o = obrazy_[wlaczony ? 1 : 0];
  if (!o) o = obraz_ ? obraz_(wlaczony) : QPixmap();
  return *o;
}

PrzyciskGrafika& PrzyciskGrafika::klik() {
  if (isEnabled() && activate) {
    auto akcja = activate;  // the action may replace itself while it runs
    akcja();
  }
  return *this;
}

PrzyciskPrzezroczystyZIkona::PrzyciskPrzezroczystyZIkona(QWidget* rodzic, QPoint pozycja, QSize rozmiar,
                                                         QPixmap ikona, QPixmap ikonaWylaczona, QPoint pozycjaIkony)
    : StatycznySkalowalny(rodzic) {
  setPosAndSize(pozycja.x(), pozycja.y(), rozmiar.width(), rozmiar.height());
  auto zrob = [&](const QPixmap& obraz) {
    auto* r = new StatycznySkalowalny(this);
    // The picture's size is in pixels while setPosAndSize takes logical units, so it is divided by
    // the scale first. At scale 1.5 a 32 pixel picture gives 21.33, cut to 21, which scales back
    // to 31.5 and rounds to 32.
    r->setPosAndSize(pozycjaIkony.x(), pozycjaIkony.y(), static_cast<int>(r->DescaleSize(obraz.width())),
                     static_cast<int>(r->DescaleSize(obraz.height())));
    r->setCaption(obraz);
    r->lbClick = [this] { clicked(); };
    return r;
  };
  ikona_ = zrob(ikona);
  // Without a disabled picture the second static is never made, and enable() and disable() then
  // change only the flag.
  if (!ikonaWylaczona.isNull()) {
    ikonaWylaczona_ = zrob(ikonaWylaczona);
    ikonaWylaczona_->hide();
  }
  lbClick = [this] { clicked(); };
  setColorBG(QColor());  // transparent
  show();
}

PrzyciskPrzezroczystyZIkona& PrzyciskPrzezroczystyZIkona::disable() {
  if (ikonaWylaczona_) {
    ikonaWylaczona_->show();
    ikona_->hide();
  }
  lEnabled_ = false;
  return *this;
}

PrzyciskPrzezroczystyZIkona& PrzyciskPrzezroczystyZIkona::enable() {
  if (ikonaWylaczona_) {
    ikona_->show();
    ikonaWylaczona_->hide();
  }
  lEnabled_ = true;
  return *this;
}

PrzyciskPrzezroczystyZIkona& PrzyciskPrzezroczystyZIkona::clicked() {
  if (lEnabled_ && activate) {
    // Run from a copy, so an action that assigns a new activate does not destroy the function
    // being executed.
    auto akcja = activate;
    akcja(*this);
  }
  return *this;
}

}  // namespace qv
