#pragma once
// The run of a benchmark executable: every benchmark selected on the command line, reported as
// Google Benchmark reports it, and an exit status that is not 0 when any of them stopped on its
// own check (State::SkipWithError). A benchmark that no longer measures what it says is then
// seen as a failure, not as a line among the timings.

namespace qv::bench {

int UruchomBenchmarki(int argc, char** argv);

}  // namespace qv::bench
