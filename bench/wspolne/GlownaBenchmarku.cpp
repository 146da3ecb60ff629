// The main of every benchmark executable that registers its benchmarks with BENCHMARK.
#include "bench/wspolne/Przebieg.h"

int main(int argc, char** argv) { return qv::bench::UruchomBenchmarki(argc, argv); }
