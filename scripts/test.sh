#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs every test; builds
# the Debian package as it ships (scripts/package.sh); then builds what reads hostile input (the
# set file and its content, the tables, the fuzz harnesses) again with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer and runs it there, the fuzz harnesses for a
# fixed number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
builddir=${QV_BUILD_DIR:-build-test}
# The processors this run may use: nproc, or fewer when a container's CPU quota says so (nproc
# sees the host's processors there, and that many tests at once on two cores would starve the
# ones that talk to a helper process).
rdzenie() {
  local n quota okres
  n=$(nproc)
  if [[ -r /sys/fs/cgroup/cpu.max ]]; then
    read -r quota okres </sys/fs/cgroup/cpu.max
  elif [[ -r /sys/fs/cgroup/cpu/cpu.cfs_quota_us && -r /sys/fs/cgroup/cpu/cpu.cfs_period_us ]]; then
    quota=$(cat /sys/fs/cgroup/cpu/cpu.cfs_quota_us)
    okres=$(cat /sys/fs/cgroup/cpu/cpu.cfs_period_us)
  fi
  if [[ ${quota:-max} =~ ^[0-9]+$ && ${okres:-0} =~ ^[0-9]+$ && $okres -gt 0 ]]; then
    local q=$(((quota + okres - 1) / okres))
    ((q >= 1 && q < n)) && n=$q
  fi
  echo "$n"
}
jobs=$(rdzenie)
cmake -S . -B "$builddir" -G Ninja -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCHMARKS=ON >/dev/null
# Every build is clean of warnings, the gcc build and the sanitizer (clang) build alike: one in
# the program's or the library's own code fails the run (scripts/ostrzezenia.sh).
source scripts/ostrzezenia.sh
cmake --build "$builddir" -j "$jobs" 2>&1 | tee "$builddir/budowa.log"
bez_ostrzezen "$builddir"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$builddir" --output-on-failure -j "$jobs"
# The staged install, a program built against the installed library, and the Debian package.
bash scripts/instalacja.sh "$builddir"
# The package as it ships: scripts/package.sh's own Release build (-O3, no tests), which the test
# build does not compile and whose warnings differ from its, through the same warning gate, then
# packed and checked with lintian.
CMAKE_BUILD_PARALLEL_LEVEL=$jobs QV_BUILD_DIR="$builddir-pakiet" bash scripts/package.sh

# The sanitizer build: what reads hostile input (the set file, the tables, the fuzz harnesses),
# the sending tests against the gateway stand-in, which read the gateway's answers and
# receipts, and the filing-mode change through the window, which replaces the window's tab
# group (qv_sanityzacja in tests/CMakeLists.txt; about three minutes of ctest on 4 cores).
sandir="$builddir-sanitizery"
# -O1 with line tables only: a third less to compile than a full debug build, and the
# sanitizers' reports still name the file and line.
cmake -S . -B "$sandir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
  "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only" -DQV_SANITIZE=ON -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$sandir" -j "$jobs" --target qv_sanityzacja 2>&1 | tee "$sandir/budowa.log"
bez_ostrzezen "$sandir"
# Every report ends the run; leaks are reported too.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$sandir" --output-on-failure -j "$jobs"
