#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. It may be called from any
# folder: the program runs in the caller's folder, so the set files and PDF targets given to
# it are found where the caller means them.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/scripts/setup.sh"
cmake -S "$repo" -B "$repo/build" -G Ninja -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$repo/build" --target qv2025
exec "$repo/build/app/qv2025" "$@"
