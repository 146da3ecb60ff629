#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
builddir=${QV_BUILD_DIR:-build-test}
cmake -S . -B "$builddir" -G Ninja -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$builddir"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$builddir" --output-on-failure -j "$(nproc)"
