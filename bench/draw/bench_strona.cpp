#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "StronaWzorcowa.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/draw/PlotnoQt.h"

namespace {

void Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "bench_draw";
  static char* argv[] = {nazwa, nullptr};
  static auto* app = new QGuiApplication(argc, argv);  // outlives the benchmark's statics
  (void)app;
}

// The whole specimen page (every field kind, banner, page-number box) into the page bitmap,
// as a full redraw on screen does.
void BM_StronaDoObrazu800x1123(benchmark::State& stan) {
  Aplikacja();
  qv::BitmapaQt bitmapa(800, 1123);
  qv::PlotnoNagrywane okno("okno", {822, 1145});
  auto& s = qv::SRODOWISKOFORMULARZY();
  s.oBitmap = &bitmapa;
  s.FormSzary = qv::Kolor::rgb(217, 217, 217);
  s.FormCiemny = qv::Kolor::rgb(191, 191, 191);
  auto strona = qv::test::StronaWzorcowa(800, 1123);
  for (auto _ : stan) {
    strona->Rysuj(bitmapa.plotno(), okno, false, true, {0, 0}, {822, 1145}, true);
    okno.wyczysc();
    benchmark::DoNotOptimize(bitmapa.obraz().constBits());
  }
  s.oBitmap = nullptr;
}
BENCHMARK(BM_StronaDoObrazu800x1123)->Unit(benchmark::kMillisecond);

}  // namespace
