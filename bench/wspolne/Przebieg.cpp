#include "bench/wspolne/Przebieg.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace qv::bench {

namespace {

// The reporter the command line asks for (console or JSON; the library's CSV display is
// deprecated, --benchmark_out_format=csv still writes a CSV file), counting the runs that
// ended in an error and naming them on the error stream.
template <class Sprawozdawca>
class LiczacyBledy : public Sprawozdawca {
 public:
  using Sprawozdawca::Sprawozdawca;
  void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& przebiegi) override {
    for (const auto& p : przebiegi)
      if (p.error_occurred) bledy_.push_back(p.benchmark_name() + ": " + p.error_message);
    Sprawozdawca::ReportRuns(przebiegi);
  }
  const std::vector<std::string>& bledy() const { return bledy_; }

 private:
  std::vector<std::string> bledy_;
};

template <class Sprawozdawca>
int Uruchom(Sprawozdawca& s) {
  benchmark::RunSpecifiedBenchmarks(&s);
  benchmark::Shutdown();
  for (const std::string& b : s.bledy()) std::fprintf(stderr, "BENCHMARK FAILED %s\n", b.c_str());
  return s.bledy().empty() ? 0 : 1;
}

}  // namespace

int UruchomBenchmarki(int argc, char** argv) {
  // Google Benchmark takes its options out of argv; the display format is read first.
  std::string_view format = "console";
  for (int i = 1; i < argc; ++i)
    if (std::string_view a(argv[i]); a.substr(0, 19) == "--benchmark_format=") format = a.substr(19);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (format == "json") {
    LiczacyBledy<benchmark::JSONReporter> s;
    return Uruchom(s);
  }
  // Colours only on a terminal: the test log of a check run stays plain text.
  LiczacyBledy<benchmark::ConsoleReporter> s(::isatty(1) ? benchmark::ConsoleReporter::OO_Color
                                                         : benchmark::ConsoleReporter::OO_None);
  return Uruchom(s);
}

}  // namespace qv::bench
