# The warning gate every build of the project goes through (scripts/test.sh: the gcc build and
# the sanitizer build; scripts/package.sh: the package's Release build). Sourced, it defines
#
#   bez_ostrzezen BUILD_DIR [LOG]     (LOG: the build's log, default BUILD_DIR/budowa.log)
#
# which fails the script when the build's log, read whole, holds a warning in the program's or
# the library's own code (outside tests/ and bench/). ccache repeats a cached compile's warnings,
# so a fresh clone sees every one; the warning object is removed, so the next run compiles it
# again and says it again.
bez_ostrzezen() {
  local katalog=$1 log=${2:-$1/budowa.log} ostrzezenia obiekt
  ostrzezenia=$(awk '/^\[[0-9]+\/[0-9]+\] / { cel = / Building CXX object / ? $NF : "" }
                     /: warning: / && cel != "" && cel !~ /^(tests|bench)\// { print cel }' "$log" | sort -u)
  if [[ -n $ostrzezenia ]]; then
    for obiekt in $ostrzezenia; do rm -f "$katalog/$obiekt"; done
    echo "FAIL: the build in $katalog warns in the program's own code, compiling:" $ostrzezenia >&2
    exit 1
  fi
}
