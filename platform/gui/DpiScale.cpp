/*
 * Keeps one scale factor for the whole process and converts sizes and points with it. The factor
 * is taken on first use and then kept, so the application object should exist before the first
 * nScale call; without it 1.0 is stored.
 */
#include "platform/gui/DpiScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace qv {

namespace {
struct Stan {
  double skala = 0;  // 0: not yet taken from the system
  bool systemowa = true;
};
Stan& stan() {
  static Stan s;
  return s;
}
}  // namespace

double DpiScale::SystemScale() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    if (QScreen* ekran = app->primaryScreen()) {
      double f = ekran->logicalDotsPerInch() / 96.0;
      // Implausible densities fall through to 1.0; 120 dpi gives 120 / 96 = 1.25.
      if (f > 0.5 && f < 8) return f;
    }
  return 1.0;
}

double DpiScale::nScale() {
  if (stan().skala <= 0) stan().skala = stan().systemowa ? SystemScale() : 1.0;
  return stan().skala;
}

void DpiScale::ustawNScale(double skala) {
  if (skala > 0) stan().skala = skala;
}

bool DpiScale::lUseSystemSettings() { return stan().systemowa; }

void DpiScale::ustawUseSystemSettings(bool tak) {
  stan().systemowa = tak;
  // Switching off leaves a factor already taken in place; 1.0 is chosen only when none was taken.
  if (tak) stan().skala = SystemScale();
}

int DpiScale::Scale(double n) { return static_cast<int>(std::lround(n * nScale())); }
QSize DpiScale::Scale(QSize s) { return {Scale(s.width()), Scale(s.height())}; }
QPoint DpiScale::Scale(QPoint p) { return {Scale(p.x()), Scale(p.y())}; }
double DpiScale::descale(double n) { return n / nScale(); }
QSize DpiScale::descale(QSize s) {
  return {static_cast<int>(std::lround(descale(s.width()))), static_cast<int>(std::lround(descale(s.height())))};
}

void DpiScale::resetuj() { stan() = Stan{}; }

}  // namespace qv
