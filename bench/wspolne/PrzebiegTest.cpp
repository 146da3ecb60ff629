// A benchmark that stops on its own check: its executable must exit with 1 (the test that runs
// it expects it to fail), or a benchmark that no longer measures would go unseen.
#include <benchmark/benchmark.h>

namespace {

void ZatrzymanyNaSprawdzeniu(benchmark::State& stan) {
  stan.SkipWithError("the fixture is not what the benchmark measures");
  for (auto _ : stan) {
  }
}
BENCHMARK(ZatrzymanyNaSprawdzeniu);

void Mierzacy(benchmark::State& stan) {
  for (auto _ : stan) benchmark::DoNotOptimize(stan.iterations());
}
BENCHMARK(Mierzacy);

}  // namespace
