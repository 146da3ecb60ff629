#pragma once
// Allocations counted in a benchmark executable that links bench/wspolne/Alokacje.cpp, which
// replaces the global operator new (the program's libraries allocate through it too): what a
// benchmark reports beside its time, the same on any machine load.

#include <benchmark/benchmark.h>

namespace qv::bench {

// Every operator new of the process so far.
long long LiczbaAlokacji();

// The allocations of the measured loop, as a counter per iteration ("alokacje").
class LicznikAlokacji {
 public:
  explicit LicznikAlokacji(benchmark::State& stan) : stan_(stan), start_(LiczbaAlokacji()) {}
  ~LicznikAlokacji() {
    if (stan_.iterations() > 0)
      stan_.counters["alokacje"] = static_cast<double>(LiczbaAlokacji() - start_) / static_cast<double>(stan_.iterations());
  }
  LicznikAlokacji(const LicznikAlokacji&) = delete;
  LicznikAlokacji& operator=(const LicznikAlokacji&) = delete;

 private:
  benchmark::State& stan_;
  long long start_;
};

}  // namespace qv::bench
