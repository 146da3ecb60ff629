#!/usr/bin/env bash
# Writes the sample sets of examples/ again with the program's own code: after a change of the
# set file or of a calculation, when the test of the samples says they differ.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
builddir=${QV_BUILD_DIR:-build-test}
cmake -S . -B "$builddir" -G Ninja -DQV_BUILD_TESTS=ON >/dev/null
cmake --build "$builddir" --target generuj_przyklady
"$builddir"/tests/examples/generuj_przyklady examples
