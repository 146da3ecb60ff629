#!/usr/bin/env bash
# Builds the Debian package of the program (CPack's DEB generator) from what cmake --install
# puts under /usr: the program, its private libraries and modules, its data (the tax
# authority's schemas when the build had them), the desktop files, and libvivevodo.so with its
# headers, CMake package and pkg-config file, the manual page, the copyright and the changelog.
# Fails on a warning of the build in the program's own code (scripts/ostrzezenia.sh), and checks
# the package with lintian where lintian is installed. Prints the package's path.
#
#   bash scripts/package.sh      (QV_BUILD_DIR: the build folder, default build-package; one
#                                 that already exists is built as it is configured)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
builddir=${QV_BUILD_DIR:-build-package}
if [ ! -f "$builddir/CMakeCache.txt" ]; then
  # Only what the package holds: no tests, no benchmarks.
  cmake -S . -B "$builddir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=OFF >/dev/null
fi
# The package's build is as free of warnings as the test builds, through the same gate (the
# warning's object is compiled again by the next run). Its own log: a test build's budowa.log
# stays that build's.
source scripts/ostrzezenia.sh
cmake --build "$builddir" 2>&1 | tee "$builddir/budowa-pakietu.log"
bez_ostrzezen "$builddir" "$builddir/budowa-pakietu.log"
out="$builddir/pakiet"
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$builddir/CPackConfig.cmake" -B "$out" >"$out/cpack.log" || { cat "$out/cpack.log" >&2; exit 1; }
deb=$(ls "$out"/yearender2025_*.deb)
# Debian's own check of the package (scripts/setup.sh installs it): an error or a warning
# fails, its notes are shown. Its report goes to the error stream, the last line of the output
# stays the package's path. Lintian says "found" with its status 2 only; any other failure is
# its own (it could not unpack or read the package: a full disk, a missing tool) and leaves the
# package unchecked, which is said as such.
if command -v lintian >/dev/null; then
  status=0
  lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$out/lintian.log" >&2
    if [ "$status" -eq 2 ]; then
      echo "lintian found errors or warnings in $deb" >&2
    else
      echo "NOT CHECKED: lintian itself failed (status $status) and did not check $deb" >&2
    fi
    exit 1
  fi
  grep -v '^running with root privileges' "$out/lintian.log" >&2 || true
else
  echo "NOT CHECKED: lintian is not installed, the package is not checked" >&2
fi
echo "$deb"
