#!/usr/bin/env bash
# Prints every sample set of examples/ with the unattended PDF mode (`qv2025 -pdf`) into a
# folder, each PDF with its ID and creation date blanked, the only bytes that differ between two
# runs of the same program. Given a second folder written the same way (by an earlier build),
# it compares the two byte for byte and fails on the first sample that differs: a change of the
# drawing or measuring code that should change nothing shows here that it changed nothing.
#
#   scripts/pdf_probek.sh OUT_DIR [REF_DIR]      (QV_BUILD_DIR: the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: $0 OUT_DIR [REF_DIR]" >&2; exit 2; }
builddir=${QV_BUILD_DIR:-build}
program="$builddir/app/qv2025"
[ -x "$program" ] || { echo "no $program: build the qv2025 target first" >&2; exit 2; }
out=$1
ref=${2:-}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A folder of its own for the settings and the desktop files, as a first start has.
export XDG_CONFIG_HOME="$tmp/cfg" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen
export LC_ALL=C
fail=0
for pit in examples/*.pit; do
  name=$(basename "$pit" .pit)
  "$program" -pdf "$tmp/$name.pdf" "$pit" >/dev/null 2>&1 || { echo "FAIL $name: qv2025 -pdf failed" >&2; fail=1; continue; }
  # Every character of the two kept and blanked alike, so the file keeps its length.
  perl -0777 -pe 's{(/CreationDate \(D:)([^)]*)}{$1 . ("0" x length $2)}ge;
                  s{(/ID \[<)([0-9a-fA-F]*)(> <)([0-9a-fA-F]*)}{$1 . ("0" x length $2) . $3 . ("0" x length $4)}ge' \
    "$tmp/$name.pdf" >"$out/$name.pdf"
  if [ -n "$ref" ]; then
    if cmp -s "$out/$name.pdf" "$ref/$name.pdf"; then
      echo "same $name"
    else
      echo "DIFFERS $name" >&2
      fail=1
    fi
  fi
done
exit $fail
