// Every real page of every form of the program (the rows of its module table), each field
// filled with a full value of its kind, drawn whole to an 800 x 1123 picture as a full redraw
// on screen does. The goal is under 2 ms a page. One benchmark per page, named by the row's
// code and the page number.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "forms/ModulyProgramu.h"
#include "forms/engine/dane/ModulyFormularzy.h"
#include "forms/engine/strona/FormularzSrodowisko.h"
#include "platform/draw/PlotnoNagrywane.h"
#include "platform/draw/PlotnoQt.h"
#include "bench/wspolne/Przebieg.h"
#include "tests/forms/uklad/PelneStrony.h"

namespace {

void BM_StronaFormularza(benchmark::State& stan, const qv::ModulFormularza* m, int n) {
  qv::BitmapaQt bitmapa(800, 1123);
  qv::PlotnoNagrywane okno("okno", {822, 1145});
  auto& s = qv::SRODOWISKOFORMULARZY();
  std::shared_ptr<qv::Formularz> strona = m->Zrob(n, qv::UstawieniaStron{2, std::nullopt});
  if (!strona) {
    stan.SkipWithError("the row built no page");
    return;
  }
  qv::test::Wypelnij(*strona);
  s.oBitmap = &bitmapa;
  for (auto _ : stan) {
    strona->Rysuj(bitmapa.plotno(), okno, false, true, {0, 0}, {822, 1145}, true);
    okno.wyczysc();
    benchmark::DoNotOptimize(bitmapa.obraz().constBits());
  }
  s.oBitmap = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const qv::test::SrodowiskoPelnychStron srodowisko;
  static const std::vector<qv::ModulFormularza> moduly = qv::ModulyProgramu();  // the benchmarks keep its rows
  for (const qv::ModulFormularza& m : moduly)
    for (int n = 1; n <= m.nStron; ++n)
      benchmark::RegisterBenchmark(("BM_StronaFormularza/" + m.kod + "/" + std::to_string(n)).c_str(),
                                   BM_StronaFormularza, &m, n)
          ->Unit(benchmark::kMillisecond);
  return qv::bench::UruchomBenchmarki(argc, argv);
}
