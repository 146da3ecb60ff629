#!/usr/bin/env bash
# The user's paths counted in instructions (callgrind) in two builds of the program, on every
# sample of examples/ and on the large sets bench/sciezki/bench_sciezki makes, with the ratio of
# the second build to the first:
#   otwarcie    qv2025 PLIK on the offscreen platform, Serializator::Otworz alone (the reading,
#               the import, the opening's recompute, the first form shown);
#   zapis_okno  the first save right after that opening in the program's window
#               (zapis_po_otwarciu --okno), the save alone;
#   zapis_bib   the same save through the document controller without a window;
#   pdf         qv2025 -pdf, the whole process;
#   edycja      the whole recompute after one edit of the set opened without a window
#               (zapis_po_otwarciu --edycja: the first amount of its forms raised by 1.00);
#   dzieci_strona, dzieci_zakoncz  the children wizard's last page and its "Zakończ" on the set
#               opened without a window, its pages left as the set fills them
#               (zapis_po_otwarciu --dzieci);
#   sposob_strona, sposob_zakoncz  the filing-mode wizard's last page and "Zakończ": a joint set
#               made the spouses' separate returns, any other made joint (zapis_po_otwarciu --sposob);
#   przeliczenie  one whole recompute of the set (FormularzZestawienie::ObliczWszystko within
#               the second build's window save), the allowance the save is held to.
# Each build is a build folder of the program with the targets qv2025 and bench_sciezki (which
# brings zapis_po_otwarciu); the older build's folder must hold bench/sciezki too (copy
# bench/sciezki and its line in bench/CMakeLists.txt into the older tree to build it there).
# The large sets are made once by the first build and given to both.
#   scripts/pomiar_sciezek.sh BUDOWA_PRZED BUDOWA_PO [FOLDER_WYNIKOW]
# Writes FOLDER_WYNIKOW/wyniki.tsv (set, path, instructions before, after, ratio) and prints it.
# Peak memory of the 200-copy PIT/O -pdf (/usr/bin/time -v, five runs each, the largest) ends it,
# unless QV_BEZ_SZCZYTU is set.
set -euo pipefail

przed=$(realpath "$1")
po=$(realpath "$2")
wyniki=$(realpath -m "${3:-/tmp/qv-pomiar-sciezek}")
zrodla=$(cd "$(dirname "$0")/.." && pwd)
rownolegle=${QV_ROWNOLEGLE:-6}
mkdir -p "$wyniki/zestawy" "$wyniki/cg"

QV_ZESTAWY_POMIARU="$wyniki/zestawy" QT_QPA_PLATFORM=offscreen \
  "$przed/bench/sciezki/bench_sciezki" --benchmark_filter='^ZestawyPomiaru' > /dev/null

# Sets written by an earlier commit (the files users have after updating) beside them, and, with
# QV_ZESTAWY_WZOR, only the sets whose file name matches that pattern; QV_SCIEZKI narrows the paths.
# QV_KATALOGI names folders of sets to take instead (the samples and large sets saved by one
# build each): a set is named there FOLDER.NAME.
zestawy=()
if [ -n "${QV_KATALOGI:-}" ]; then
  for k in $QV_KATALOGI; do zestawy+=("$k"/*.pit); done
else
  zestawy=("$zrodla"/examples/*.pit "$zrodla"/bench/sciezki/starsze/*.pit "$wyniki"/zestawy/*.pit)
fi
wybrane=()
for z in "${zestawy[@]}"; do
  [ -e "$z" ] || continue
  case $(basename "$z") in ${QV_ZESTAWY_WZOR:-*}) wybrane+=("$z") ;; esac
done
zestawy=("${wybrane[@]}")
sciezki=${QV_SCIEZKI:-otwarcie zapis_okno zapis_bib pdf edycja dzieci_strona dzieci_zakoncz sposob_strona sposob_zakoncz}
nazwa_zestawu() {
  if [ -n "${QV_KATALOGI:-}" ]; then echo "$(basename "$(dirname "$1")").$(basename "$1" .pit)"; else basename "$1" .pit; fi
}
export -f nazwa_zestawu
export QV_KATALOGI

# One run: build tag, path, set; writes cg/TAG.PATH.SET.txt holding the instruction count.
jeden() {
  local tag=$1 sciezka=$2 zestaw=$3
  local budowa
  if [ "$tag" = przed ]; then budowa=$przed; else budowa=$po; fi
  local nazwa
  nazwa=$(nazwa_zestawu "$zestaw")
  local tmp
  tmp=$(mktemp -d)
  export XDG_CONFIG_HOME=$tmp/cfg XDG_DATA_HOME=$tmp/data QT_QPA_PLATFORM=offscreen
  local wyj=$wyniki/cg/$tag.$sciezka.$nazwa
  local cg=(valgrind --tool=callgrind --callgrind-out-file="$wyj.out")
  case $sciezka in
    otwarcie) "${cg[@]}" --toggle-collect='qv::Serializator::Otworz(*' "$budowa/app/qv2025" "$zestaw" ;;
    zapis_okno) cp "$zestaw" "$tmp/z.pit"
      "${cg[@]}" --toggle-collect='*ZapisPoOtwarciu*' "$budowa/bench/sciezki/zapis_po_otwarciu" --okno "$tmp/z.pit" ;;
    zapis_bib) cp "$zestaw" "$tmp/z.pit"
      "${cg[@]}" --toggle-collect='*ZapisPoOtwarciu*' "$budowa/bench/sciezki/zapis_po_otwarciu" "$tmp/z.pit" ;;
    pdf) "${cg[@]}" "$budowa/app/qv2025" -pdf "$tmp/w.pdf" "$zestaw" || true ;;
    edycja) "${cg[@]}" --toggle-collect='*PrzeliczeniePoEdycji*' "$budowa/bench/sciezki/zapis_po_otwarciu" --edycja "$zestaw" ;;
    dzieci_strona) "${cg[@]}" --toggle-collect='qv::KreatorDzieci::Koniec()' "$budowa/bench/sciezki/zapis_po_otwarciu" --dzieci "$zestaw" ;;
    dzieci_zakoncz) "${cg[@]}" --toggle-collect='*ZakonczKreator*' "$budowa/bench/sciezki/zapis_po_otwarciu" --dzieci "$zestaw" ;;
    sposob_strona) "${cg[@]}" --toggle-collect='qv::ZaplanujZmianeSposobu(qv::FormularzZestawienie const&, int)' "$budowa/bench/sciezki/zapis_po_otwarciu" --sposob "$zestaw" ;;
    sposob_zakoncz) "${cg[@]}" --toggle-collect='*ZakonczKreator*' "$budowa/bench/sciezki/zapis_po_otwarciu" --sposob "$zestaw" ;;
  esac > "$wyj.log" 2>&1 || true
  grep -m1 '^summary:\|^totals:' "$wyj.out" | awk '{print $2}' > "$wyj.txt"
  if [ "$sciezka" = zapis_okno ]; then
    callgrind_annotate --inclusive=yes "$wyj.out" 2>/dev/null |
      awk '/qv::FormularzZestawienie::[Oo]bliczWszystko\(int(, bool)?\)/ {gsub(",","",$1); print $1; exit}' > "$wyj.przeliczenie.txt"
  fi
  rm -rf "$tmp"
}
export -f jeden
export przed po wyniki

for z in "${zestawy[@]}"; do
  for s in $sciezki; do
    for t in przed po; do
      [ -s "$wyniki/cg/$t.$s.$(nazwa_zestawu "$z").txt" ] || echo "$t $s $z"
    done
  done
done | xargs -P "$rownolegle" -L 1 bash -c 'jeden "$@"' _

{
  printf 'zestaw\tsciezka\tprzed\tpo\tstosunek\n'
  for z in "${zestawy[@]}"; do
    n=$(nazwa_zestawu "$z")
    for s in $sciezki przeliczenie; do
      if [ $s = przeliczenie ]; then
        a=$(cat "$wyniki/cg/przed.zapis_okno.$n.przeliczenie.txt" 2>/dev/null || true)
        b=$(cat "$wyniki/cg/po.zapis_okno.$n.przeliczenie.txt" 2>/dev/null || true)
      else
        a=$(cat "$wyniki/cg/przed.$s.$n.txt" 2>/dev/null || true)
        b=$(cat "$wyniki/cg/po.$s.$n.txt" 2>/dev/null || true)
      fi
      r=$(awk -v a="${a:-0}" -v b="${b:-0}" 'BEGIN { if (a > 0) printf "%.4f", b / a; else print "-" }')
      printf '%s\t%s\t%s\t%s\t%s\n' "$n" "$s" "${a:--}" "${b:--}" "$r"
    done
  done
} > "$wyniki/wyniki.tsv"
column -t -s $'\t' "$wyniki/wyniki.tsv"

# Peak resident memory of the 200-copy PIT/O print, the largest of five runs of each build.
szczyt() {
  local m=0 k tmp
  tmp=$(mktemp -d)
  for _ in 1 2 3 4 5; do
    k=$(XDG_CONFIG_HOME=$tmp/cfg XDG_DATA_HOME=$tmp/data /usr/bin/time -v "$1/app/qv2025" -pdf "$tmp/w.pdf" \
          "$wyniki/zestawy/pit37-200-pito.pit" 2>&1 >/dev/null | awk '/Maximum resident/ {print $NF}')
    [ "${k:-0}" -gt "$m" ] && m=$k
  done
  rm -rf "$tmp"
  awk -v k="$m" 'BEGIN { printf "%.1f MiB", k / 1024 }'
}
[ -n "${QV_BEZ_SZCZYTU:-}" ] && exit 0
echo "szczyt pamięci -pdf pit37-200-pito: przed $(szczyt "$przed"), po $(szczyt "$po")"
