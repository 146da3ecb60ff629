#pragma once
// Buttons made of pictures on a scalable static. Disabling swaps the picture and blocks the
// action; the control itself stays enabled and keeps receiving clicks, which it then ignores.

#include <QPixmap>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "platform/gui/StatycznySkalowalny.h"

namespace qv {

class PrzyciskGrafika : public StatycznySkalowalny {
 public:
  // `obrazy`: the enabled and disabled pictures; position and size in logical units.
  PrzyciskGrafika(QWidget* rodzic, QPoint pozycja, QSize rozmiar, std::pair<QPixmap, QPixmap> obrazy);
  // `obraz` makes the picture of a state (true: enabled) when the button first shows it: a
  // button made disabled (`wlaczony` false) draws its enabled picture only once enabled, and
  // one in a window never shown draws none.
  PrzyciskGrafika(QWidget* rodzic, QPoint pozycja, QSize rozmiar, std::function<QPixmap(bool wlaczony)> obraz,
                  bool wlaczony = true);

  PrzyciskGrafika& enable();
  PrzyciskGrafika& disable();
  bool isEnabled() const { return lIsEnabled_; }
  // What a left click does: runs `activate` while enabled.
  PrzyciskGrafika& klik();

  std::function<void()> activate;

 private:
  const QPixmap& obrazStanu(bool wlaczony);
  std::function<QPixmap(bool)> obraz_;
  std::array<std::optional<QPixmap>, 2> obrazy_;  // disabled, enabled: each made once
  bool lIsEnabled_ = true;
};


class PrzyciskPrzezroczystyZIkona : public StatycznySkalowalny {
 public:
  // One picture (no disabled look) or two (enabled, disabled), placed at `pozycjaIkony`
  // (logical units from the bottom-left corner; {5, 5} by default).
  PrzyciskPrzezroczystyZIkona(QWidget* rodzic, QPoint pozycja, QSize rozmiar, QPixmap ikona,
                              QPixmap ikonaWylaczona = {}, QPoint pozycjaIkony = {5, 5});

  PrzyciskPrzezroczystyZIkona& disable();
  PrzyciskPrzezroczystyZIkona& enable();
  PrzyciskPrzezroczystyZIkona& clicked();
  bool lEnabled() const { return lEnabled_; }
  StatycznySkalowalny* Ikona() const { return ikona_; }
  StatycznySkalowalny* IkonaDisable() const { return ikonaWylaczona_; }

  std::function<void(PrzyciskPrzezroczystyZIkona&)> activate;

 private:
  StatycznySkalowalny* ikona_ = nullptr;
  StatycznySkalowalny* ikonaWylaczona_ = nullptr;
  bool lEnabled_ = true;
};

}  // namespace qv
