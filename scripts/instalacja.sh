#!/usr/bin/env bash
# The install as a user and a developer of the suite's other programs meet it, on a built test
# folder: cmake --install into a staging folder (DESTDIR, prefix /usr), no path of the build
# folder in any installed file; then, with the build folder moved away, the staged program
# prints a sample unattended, names what it cleans in a set's text and refuses a set that is no
# text, the sample's e-declaration conforms to the schema the installed
# libraries find, and a small program builds against the staged libvivevodo.so through
# find_package(Vivevodo) (and through pkg-config) and runs; last, the Debian package lists
# what it must hold.
#
#   bash scripts/instalacja.sh [BUILD_DIR]     (default: QV_BUILD_DIR, else build-test)
set -euo pipefail
cd "$(dirname "$0")/.."
builddir=$(realpath "${1:-${QV_BUILD_DIR:-build-test}}")
[ -x "$builddir/app/qv2025" ] && [ -x "$builddir/tests/install/qv_edeklaracja_z_instalacji" ] ||
  { echo "build $builddir first (with tests)" >&2; exit 2; }
moved="$builddir.odsuniety"
[ ! -e "$moved" ] || { echo "$moved is left from an earlier run: move it back to $builddir or remove it" >&2; exit 2; }
tmp=$(mktemp -d)
restore() {
  [ -d "$moved" ] && mv "$moved" "$builddir"
  rm -rf "$tmp"
}
trap restore EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The libraries' folder of the install: lib/<multiarch>/ on Debian, as the build chooses it.
libdir=lib
multiarch=$(gcc -print-multiarch 2>/dev/null || true)
[ -f /etc/debian_version ] && [ -n "$multiarch" ] && libdir="lib/$multiarch"

echo "== install into a staging folder"
stage="$tmp/stage"
DESTDIR="$stage" cmake --install "$builddir" --prefix /usr >"$tmp/install.log"
prefix="$stage/usr"
for f in bin/qv2025 $libdir/yearender2025/libvivevodo.so $libdir/yearender2025/libqv_core.so \
         $libdir/yearender2025/libqv_podpis.so $libdir/yearender2025/libqv_drukarka_systemu.so \
         share/yearender2025/Slowniki/opp.dbf share/yearender2025/EDeklaracje/katalog.xml \
         share/yearender2025/tlumaczenia/qtbase_pl.qm share/man/man1/qv2025.1.gz \
         share/applications/yearender2025.desktop share/mime/packages/x-yearender2025-pit.xml \
         share/icons/hicolor/scalable/apps/yearender2025.svg include/vivevodo/lib/sales/NumerFaktury.h \
         $libdir/cmake/Vivevodo/VivevodoConfig.cmake $libdir/pkgconfig/vivevodo.pc; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
if grep -rlF --binary-files=text "$builddir" "$stage" >"$tmp/sciezki"; then
  fail "installed files name the build folder: $(tr '\n' ' ' <"$tmp/sciezki")"
fi
readelf -d "$prefix/bin/qv2025" | grep RUNPATH | grep -qF "[\$ORIGIN/../$libdir/yearender2025]" || fail "qv2025's RUNPATH is not relative"
grep -qx 'Exec="/usr/bin/qv2025" %f' "$prefix/share/applications/yearender2025.desktop" || fail "the desktop entry's Exec"

# What runs from the install is copied out before the build folder goes.
cp "$builddir/tests/install/qv_edeklaracja_z_instalacji" "$tmp/"
cp -r "$builddir/tests/zq/qv_firmy_zq" "$builddir/tests/zq/wtyczki" "$tmp/"
sample=examples/pit36-jedna-osoba.pit
mv "$builddir" "$moved"

echo "== the staged program prints a sample (build folder moved away)"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/cfg" XDG_DATA_HOME="$tmp/data" LC_ALL=C
"$prefix/bin/qv2025" -pdf "$tmp/druk.pdf" "$sample" >"$tmp/pdf.log" 2>&1 || { cat "$tmp/pdf.log" >&2; fail "qv2025 -pdf"; }
strony=$(pdfinfo "$tmp/druk.pdf" | awk '/^Pages:/ {print $2}')
[ "${strony:-0}" -ge 10 ] || fail "the printout has ${strony:-no} pages, PIT-36 has ten"
echo "printed $strony pages"

echo "== the staged program reads a set as the user's system hands it over"
# The office name decomposed (NFD), as text pasted from some systems arrives, and an amount
# written as a number: the name finds its code, the amount is taken and named.
a=$(printf 'A\xcc\xa8') o=$(printf 'O\xcc\x81')
sed -e "s/URZĄD SKARBOWY KRAKÓW-PODGÓRZE/URZ${a}D SKARBOWY KRAK${o}W-PODG${o}RZE/" \
  -e 's/52,1,"96000.00"/52,1,96000/' examples/pit37-jedna-osoba.pit >"$tmp/obcy.pit"
cmp -s examples/pit37-jedna-osoba.pit "$tmp/obcy.pit" && fail "the sample to change has changed"
"$prefix/bin/qv2025" -pdf "$tmp/obcy.pdf" "$tmp/obcy.pit" >"$tmp/obcy.log" 2>&1 || { cat "$tmp/obcy.log" >&2; fail "qv2025 -pdf of the changed set"; }
grep -qF 'pozycja 52 (wiersz 1): treść nie jest tekstem (liczba „96000”); przyjęto „96000”' "$tmp/obcy.log" ||
  { cat "$tmp/obcy.log" >&2; fail "the amount written as a number is not named"; }
! grep -qF 'nie ma kodu' "$tmp/obcy.log" || { cat "$tmp/obcy.log" >&2; fail "the decomposed office name finds no code"; }

echo "== the staged program cleans a set's text on opening, and refuses a set that is no text"
# A surname with a no-break space, as a name pasted from a web page holds it: the opening names
# the cleaning (the printout's text shows either space as a plain one, so the note is what
# tells), and the surname is printed. A byte that is no UTF-8: the set is refused with the
# reason the reader gives, and nothing is printed.
nbsp=$(printf '\xc2\xa0')
sed -e "s/\"Zielińska\"/\"Zieli${nbsp}ńska\"/g" examples/pit37-jedna-osoba.pit >"$tmp/nbsp.pit"
cmp -s examples/pit37-jedna-osoba.pit "$tmp/nbsp.pit" && fail "the sample to change has changed"
"$prefix/bin/qv2025" -pdf "$tmp/nbsp.pdf" "$tmp/nbsp.pit" >"$tmp/nbsp.log" 2>&1 || { cat "$tmp/nbsp.log" >&2; fail "qv2025 -pdf of the set with a no-break space"; }
grep -qF "pozycja 3 (nazwisko): „Zieli${nbsp}ńska” zapisano ze spacjami innymi niż zwykła (U+00A0); zastąpiono je zwykłą spacją, przyjęto „Zieli ńska”" "$tmp/nbsp.log" ||
  { cat "$tmp/nbsp.log" >&2; fail "the no-break space in the surname is not named"; }
pdftotext "$tmp/nbsp.pdf" "$tmp/nbsp.txt"
grep -qF 'Zieli ńska' "$tmp/nbsp.txt" || fail "the printout does not hold the surname"
sed -e 's/"Zielińska"/"Zieli\xffska"/' examples/pit37-jedna-osoba.pit >"$tmp/zly.pit"
cmp -s examples/pit37-jedna-osoba.pit "$tmp/zly.pit" && fail "the sample to change has changed"
if "$prefix/bin/qv2025" -pdf "$tmp/zly.pdf" "$tmp/zly.pit" >"$tmp/zly.log" 2>&1; then fail "qv2025 -pdf printed a set that is no text"; fi
grep -qF 'Przyczyna: tekst nie jest poprawnym UTF-8 (bajt ' "$tmp/zly.log" ||
  { cat "$tmp/zly.log" >&2; fail "the set that is no text is not refused with its reason"; }
[ ! -e "$tmp/zly.pdf" ] || fail "a printout of the set that is no text"

echo "== a start of the staged program registers only the user's default application"
# On the offscreen platform the program closes its own window.
timeout 120 "$prefix/bin/qv2025" >"$tmp/start.log" 2>&1 || { cat "$tmp/start.log" >&2; fail "qv2025 did not start and end"; }
[ ! -e "$XDG_DATA_HOME/applications/yearender2025.desktop" ] || fail "a second desktop entry in the user's folder"
[ ! -e "$XDG_DATA_HOME/mime/packages/x-yearender2025-pit.xml" ] || fail "a second MIME type in the user's folder"
grep -qx 'application/x-yearender2025-pit=yearender2025.desktop' "$XDG_CONFIG_HOME/mimeapps.list" ||
  fail "the user's default application is not the installed entry"

echo "== the staged program linked to the accounting product imports four firms"
bash tests/zq/uruchom_zq.sh "$prefix/bin/qv2025" "$tmp/qv_firmy_zq" "$tmp/wtyczki" "$prefix/$libdir/yearender2025" ||
  fail "the linked-mode import of the staged program"

echo "== the sample's e-declaration against the installed schemas"
if ls "$prefix"/share/yearender2025/EDeklaracje/*.xsd >/dev/null 2>&1; then
  # The schemas' models come with them: without one a valid document costs a schema compiled.
  [ -f "$prefix/share/yearender2025/EDeklaracje/modele/PIT-36(32)_v1-0E.xsd.model" ] || fail "the install has no schema model"
  LD_LIBRARY_PATH="$prefix/$libdir/yearender2025" "$tmp/qv_edeklaracja_z_instalacji" "$sample" PIT36 \
    "$prefix/share/yearender2025" || fail "the e-declaration from the install"
else
  echo "NOT CHECKED: the build had no schemas (QV_SHARED_DIR), so the install holds none"
fi

echo "== a program built against the staged libvivevodo.so"
cmake -S tests/install/konsument -B "$tmp/konsument" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >"$tmp/konsument.log" ||
  { cat "$tmp/konsument.log" >&2; fail "configuring the consumer"; }
cmake --build "$tmp/konsument" >>"$tmp/konsument.log" || { cat "$tmp/konsument.log" >&2; fail "building the consumer"; }
"$tmp/konsument/konsument" || fail "the consumer"
# The same program through the pkg-config file (the staging folder as its sysroot).
PKG_CONFIG_SYSROOT_DIR="$stage" PKG_CONFIG_LIBDIR="$prefix/$libdir/pkgconfig" pkg-config --cflags --libs vivevodo >"$tmp/pc"
g++ -o "$tmp/konsument-pc" tests/install/konsument/Konsument.cpp $(cat "$tmp/pc") || fail "building with pkg-config"
LD_LIBRARY_PATH="$prefix/$libdir/yearender2025" "$tmp/konsument-pc" >/dev/null || fail "the consumer built with pkg-config"

echo "== the consumer after an update of the program's libraries"
# It names each library of the program's own by its soname (libqv_core.so.2025), never by the
# development link a build reads (libqv_core.so), which no update needs to keep.
readelf -d "$tmp/konsument/konsument" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | grep -E '^lib(vivevodo|qv_)' >"$tmp/wlasne" ||
  fail "the consumer links no library of the program's"
if grep -Ev '\.so\.2025$' "$tmp/wlasne" >"$tmp/bez_wersji"; then
  fail "the consumer names libraries without their soname's version: $(tr '\n' ' ' <"$tmp/bez_wersji")"
fi
# The files as an update leaves them: each library under a newer file name behind the same
# soname link, and no development link.
biblioteki="$prefix/$libdir/yearender2025"
for plik in "$biblioteki"/lib*.so.2025.0; do
  mv "$plik" "${plik%.0}.1"
  ln -sfn "$(basename "${plik%.0}.1")" "${plik%.0}"
done
find "$biblioteki" -maxdepth 1 -type l -name '*.so' -delete
"$tmp/konsument/konsument" >/dev/null || fail "the consumer after the libraries' update"
mv "$moved" "$builddir"

echo "== the Debian package"
deb=$(QV_BUILD_DIR="$builddir" bash scripts/package.sh | tail -1)
dpkg-deb --info "$deb" >"$tmp/info"
dpkg-deb --contents "$deb" >"$tmp/contents"
grep -q '^ Package: yearender2025$' "$tmp/info" || fail "the package's name"
grep -Eq '^ Depends: .*libqt6widgets6' "$tmp/info" || fail "no Qt dependency from shlibdeps: $(grep Depends "$tmp/info")"
grep -Eq '^ Depends: .*fonts-liberation2' "$tmp/info" || fail "no dependency on the forms' font"
grep -Eq '^ Recommends: .*xdg-utils' "$tmp/info" && grep -Eq '^ Recommends: .*desktop-file-utils' "$tmp/info" ||
  fail "the package does not recommend xdg-utils and desktop-file-utils: $(grep Recommends "$tmp/info")"
for f in ./usr/bin/qv2025 ./usr/$libdir/yearender2025/libvivevodo.so.2025 ./usr/$libdir/yearender2025/libqv_podpis.so \
         ./usr/share/yearender2025/Slowniki/opp.dbf ./usr/share/applications/yearender2025.desktop \
         ./usr/share/mime/packages/x-yearender2025-pit.xml ./usr/share/icons/hicolor/scalable/apps/yearender2025.svg \
         ./usr/include/vivevodo/lib/vat/StawkiVAT.h ./usr/$libdir/cmake/Vivevodo/VivevodoConfig.cmake \
         ./usr/$libdir/pkgconfig/vivevodo.pc ./usr/$libdir/yearender2025/libqv_core.so.2025 \
         ./usr/share/yearender2025/tlumaczenia/qtbase_pl.qm ./usr/share/man/man1/qv2025.1.gz \
         ./usr/share/doc/yearender2025/copyright ./usr/share/doc/yearender2025/changelog.Debian.gz; do
  grep -q " $f\( ->.*\)\?$" "$tmp/contents" || fail "the package has no $f"
done
if ls "$builddir"/dane/EDeklaracje/*.xsd >/dev/null 2>&1; then
  grep -q ' ./usr/share/yearender2025/EDeklaracje/PIT-36(.*)_v.*\.xsd$' "$tmp/contents" || fail "the package has no schema"
  grep -q ' ./usr/share/yearender2025/EDeklaracje/modele/PIT-36(.*)_v.*\.xsd\.model$' "$tmp/contents" || fail "the package has no schema model"
fi
echo "package $deb: $(grep -c '' "$tmp/contents") entries"
echo "install checks passed"
