#!/usr/bin/env bash
# Every program and shared library a build folder holds looks for libraries only in folders
# named absolutely or from its own place ($ORIGIN): an empty entry of its run-time path
# (RUNPATH or RPATH), which the loader reads as the working directory, or a relative one, read
# against it, would make a file of whatever folder the program is started in a library of it.
# Names each file at fault with its path and ends 1; ends 2 when the folder holds no program.
#
#   bash scripts/sciezki_bibliotek.sh BUILD_DIR
set -euo pipefail
dir=${1:?"usage: $0 BUILD_DIR"}
[ -x "$dir/app/qv2025" ] || { echo "$dir holds no built program (app/qv2025)" >&2; exit 2; }

# An entry is sound when it is absolute or starts at the file's own place.
dobry_wpis() {
  case "$1" in
    /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) return 0 ;;
    *) return 1 ;;
  esac
}

zle=0
sprawdzone=0
while IFS= read -r -d '' plik; do
  [ "$(od -An -tx1 -N4 "$plik" 2>/dev/null | tr -d ' \n')" = 7f454c46 ] || continue
  sprawdzone=$((sprawdzone + 1))
  while IFS= read -r sciezka; do
    blad=""
    # A leading, trailing or doubled separator is an empty entry (read splits them away).
    if [ -z "$sciezka" ] || [[ $sciezka == :* || $sciezka == *: || $sciezka == *::* ]]; then
      blad="an empty entry"
    else
      IFS=: read -ra wpisy <<<"$sciezka"
      for w in "${wpisy[@]}"; do
        dobry_wpis "$w" || blad="the relative entry \"$w\""
      done
    fi
    if [ -n "$blad" ]; then
      echo "${plik#"$dir"/}: run-time path [$sciezka] has $blad" >&2
      zle=$((zle + 1))
    fi
  done < <(readelf -d "$plik" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
done < <(find "$dir" -path "$dir/CMakeFiles" -prune -o -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0)

echo "$sprawdzone ELF files checked, $zle with an empty or relative run-time path entry"
[ "$zle" -eq 0 ]
