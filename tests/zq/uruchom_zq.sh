#!/usr/bin/env bash
# The program started as the accounting product starts it for a firm (-zquid UID -f FIRM with the
# partner's name and PESEL, a set file not there yet), on the offscreen platform, for four small
# firms' tables: it must end without a fault, its automatic save must hold every figure the
# import wrote (and the return's e-declaration the return's), and its unattended printout
# every sum among them. A partner's NIP with a wrong check digit is said once, naming the partner.
#
#   bash uruchom_zq.sh <qv2025> <qv_firmy_zq> <folder of the wizard-answering plugin> [<libraries>]
# The program finds its libraries itself; qv_firmy_zq in <libraries> when given (the staged
# install's, its build folder moved away).
set -uo pipefail
program=$1 narzedzie=$2 wtyczki=$3 biblioteki=${4:-}
firmy() {
  if [ -n "$biblioteki" ]; then LD_LIBRARY_PATH="$biblioteki" "$narzedzie" "$@"; else "$narzedzie" "$@"; fi
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/cfg" XDG_DATA_HOME="$tmp/data" LC_ALL=C.UTF-8
bledy=0
fail() { echo "FAIL: $*" >&2; bledy=$((bledy + 1)); }

firmy utworz "$tmp/firmy" || { echo "FAIL: the firms' tables were not made" >&2; exit 1; }
for firma in kpir ryczalt spolka liniowy; do
  mapfile -t osoba < <(firmy wspolnik "$firma")
  katalog="$tmp/firmy/$firma"
  uid="ZQ-$firma"
  echo "== $firma: ${osoba[0]} ${osoba[1]}"
  # Only the linked start loads the plugin that answers the wizard; the print below does not.
  QT_PLUGIN_PATH="$wtyczki" QT_QPA_GENERIC_PLUGINS=qvodpowiedzikreatora \
    timeout 180 "$program" -zquid "$uid" -f "$katalog" -zqwimie "${osoba[0]}" -zqwnazwisko "${osoba[1]}" \
    -zqwpesel "${osoba[2]}" "$tmp/$firma.pit" >"$tmp/$firma.log" 2>&1
  kod=$?
  if [ "$kod" -ne 0 ]; then
    cat "$tmp/$firma.log" >&2
    fail "$firma: the linked start ended with status $kod"
    continue
  fi
  zestaw="$katalog/2025/Yearender/$uid.pit"
  if [ ! -f "$zestaw" ]; then
    cat "$tmp/$firma.log" >&2
    fail "$firma: no automatic save $zestaw"
    continue
  fi
  firmy sprawdz "$firma" "$zestaw" || fail "$firma: the saved set"
  timeout 180 "$program" -pdf "$tmp/$firma.pdf" "$zestaw" >"$tmp/$firma-pdf.log" 2>&1 ||
    { cat "$tmp/$firma-pdf.log" >&2; fail "$firma: the unattended print"; }
  if [ -f "$tmp/$firma.pdf" ]; then
    pdftotext -layout "$tmp/$firma.pdf" "$tmp/$firma.txt"
    while read -r kwota; do
      grep -Eq "$kwota" "$tmp/$firma.txt" || fail "$firma: the printout lacks $kwota"
    done < <(firmy druk "$firma")
  fi
  # The partnership's partner has a NIP with a wrong check digit: the linked start says so once,
  # naming the partner; the unattended print, which no window's check reaches, names it once
  # too, as the personal item of the set it prints.
  if [ "$firma" = spolka ]; then
    n=$(grep -c "NIP" "$tmp/$firma.log")
    [ "$n" -eq 1 ] || { grep "NIP" "$tmp/$firma.log" >&2; fail "$firma: the bad NIP said $n times by the linked start"; }
    grep -q "NIP.* wspólnika ${osoba[0]} ${osoba[1]} " "$tmp/$firma.log" ||
      fail "$firma: the linked start does not name the partner with the bad NIP"
    n=$(grep -c "NIP" "$tmp/$firma-pdf.log")
    [ "$n" -eq 1 ] || { grep "NIP" "$tmp/$firma-pdf.log" >&2; fail "$firma: the print said the bad NIP $n times"; }
    grep -q "pozycja 1 (NIP): .* nie jest prawidłowym numerem NIP" "$tmp/$firma-pdf.log" ||
      fail "$firma: the print does not name the personal item with the bad NIP"
  fi
done

# A firm whose partner table is damaged: nothing is imported, the set is saved all the same,
# and the user is told, naming the table, the record and the field.
mapfile -t osoba < <(firmy wspolnik uszkodzona)
echo "== uszkodzona: ${osoba[0]} ${osoba[1]}"
QT_PLUGIN_PATH="$wtyczki" QT_QPA_GENERIC_PLUGINS=qvodpowiedzikreatora \
  timeout 180 "$program" -zquid ZQ-uszkodzona -f "$tmp/firmy/uszkodzona" -zqwimie "${osoba[0]}" \
  -zqwnazwisko "${osoba[1]}" -zqwpesel "${osoba[2]}" "$tmp/uszkodzona.pit" >"$tmp/uszkodzona.log" 2>&1
kod=$?
[ "$kod" -eq 0 ] || { cat "$tmp/uszkodzona.log" >&2; fail "uszkodzona: the linked start ended with status $kod"; }
[ -f "$tmp/firmy/uszkodzona/2025/Yearender/ZQ-uszkodzona.pit" ] || fail "uszkodzona: no automatic save"
grep -q "Nie zaimportowano danych z programu księgowego. PIT-28: Tabela WSPOLNIK.dbf, rekord 1, pole UDZIAL03: " \
  "$tmp/uszkodzona.log" || { cat "$tmp/uszkodzona.log" >&2; fail "uszkodzona: the user is not told what failed"; }

# A linked start that cannot make its set says why on standard error and ends with a status that
# is not 0, leaving no automatic save: a firm folder that is relative, climbs with "..", is
# missing, is a file or "/" or holds no tables; a partner table whose header counts no records
# or fewer than it holds, or that is a link to /dev/zero; values of the accounting product's
# options with a control character or longer than the partner's field.
mapfile -t osoba < <(firmy wspolnik spolka)
cp -r "$tmp/firmy/spolka" "$tmp/zero" && cp -r "$tmp/firmy/spolka" "$tmp/mniej" && cp -r "$tmp/firmy/spolka" "$tmp/devzero"
naglowek() { printf "$2" | dd of="$1/2025/WSPOLNIK.dbf" bs=1 seek=4 count=4 conv=notrunc status=none; }
naglowek "$tmp/zero" '\x00\x00\x00\x00'
naglowek "$tmp/mniej" '\x01\x00\x00\x00'
ln -sf /dev/zero "$tmp/devzero/2025/WSPOLNIK.dbf"
mkdir -p "$tmp/obcy" && chown nobody "$tmp/obcy" 2>/dev/null; chmod 700 "$tmp/obcy"
: >"$tmp/plik"
dlugie=$(head -c 100000 /dev/zero | tr '\0' a)
przypadki=0
odmowa() {  # <what is checked> <text the message must hold> <arguments...>
  local opis=$1 tekst=$2
  shift 2
  przypadki=$((przypadki + 1))
  rm -rf "$tmp/wynik.pit"
  (cd "$tmp" && QT_PLUGIN_PATH="$wtyczki" QT_QPA_GENERIC_PLUGINS=qvodpowiedzikreatora \
    timeout 180 "$program" -zquid ZQ-odmowa "$@" "$tmp/wynik.pit" >"$tmp/odmowa.log" 2>&1)
  local kod=$?
  if [ "$kod" -eq 0 ] || ! grep -qF "Nie utworzono zestawienia powiązanego z programem księgowym." "$tmp/odmowa.log" ||
    ! grep -qF -- "$tekst" "$tmp/odmowa.log"; then
    cat "$tmp/odmowa.log" >&2
    fail "$opis: status $kod, or the message does not say why ($tekst)"
  fi
  [ -z "$(find "$tmp" -name 'ZQ-odmowa*.pit' -print -quit)" ] || fail "$opis: an automatic save was made"
}
z=(-zqwimie "${osoba[0]}" -zqwnazwisko "${osoba[1]}" -zqwpesel "${osoba[2]}")
odmowa "-f relative" "nie jest pełną ścieżką (firmy/spolka)" -f firmy/spolka "${z[@]}"
odmowa "-f with .." "niedozwolony katalog danych firmy ($tmp/firmy/../firmy/spolka)" -f "$tmp/firmy/../firmy/spolka" "${z[@]}"
odmowa "-f missing" "Katalog danych firmy $tmp/nie-ma nie istnieje." -f "$tmp/nie-ma" "${z[@]}"
odmowa "-f a file" "Katalog danych firmy $tmp/plik nie jest folderem." -f "$tmp/plik" "${z[@]}"
odmowa "-f /" "brak tabeli FIRMA" -f / "${z[@]}"
odmowa "-f another user's folder" "$tmp/obcy" -f "$tmp/obcy" "${z[@]}"
odmowa "no -f" "nie jest pełną ścieżką" "${z[@]}"
odmowa "header of 0 records" "Tabela WSPOLNIK.dbf: liczba rekordów w nagłówku (0)" -f "$tmp/zero" "${z[@]}"
odmowa "header of fewer records" "Tabela WSPOLNIK.dbf: liczba rekordów w nagłówku (1)" -f "$tmp/mniej" "${z[@]}"
odmowa "partner table linked to /dev/zero" "WSPOLNIK" -f "$tmp/devzero" "${z[@]}"
odmowa "partner not in the table" "W danych wspólników firmy nie ma wspólnika Nikt Nikogo." -f "$tmp/firmy/spolka" \
  -zqwimie Nikt -zqwnazwisko Nikogo
odmowa "-zqwimie with a control character" "Wartość opcji -zqwimie zawiera znak sterujący." -f "$tmp/firmy/spolka" \
  -zqwimie "$(printf 'Jan\033[2J')" -zqwnazwisko "${osoba[1]}"
odmowa "-zqwimie of 100 000 characters" "Wartość opcji -zqwimie jest dłuższa niż 30 znaków." -f "$tmp/firmy/spolka" \
  -zqwimie "$dlugie" -zqwnazwisko "${osoba[1]}"

# Numbers passed that are no numbers of their kind are said, naming the option; the partner is
# still found by name and the set made.
rm -rf "$tmp/firmy/spolka/2025/Yearender"
QT_PLUGIN_PATH="$wtyczki" QT_QPA_GENERIC_PLUGINS=qvodpowiedzikreatora \
  timeout 180 "$program" -zquid ZQ-numery -f "$tmp/firmy/spolka" -zqwimie "${osoba[0]}" -zqwnazwisko "${osoba[1]}" \
  -zqwnip 77A0001111 -zqwpesel ABCDEFGHIJK "$tmp/numery.pit" >"$tmp/numery.log" 2>&1
kod=$?
[ "$kod" -eq 0 ] || { cat "$tmp/numery.log" >&2; fail "numbers: the linked start ended with status $kod"; }
[ -f "$tmp/firmy/spolka/2025/Yearender/ZQ-numery.pit" ] || fail "numbers: no automatic save"
for n in "Numer PESEL ABCDEFGHIJK wspólnika ${osoba[0]} ${osoba[1]} przekazany przez program księgowy (-zqwpesel)" \
  "Numer NIP 77A0001111 wspólnika ${osoba[0]} ${osoba[1]} przekazany przez program księgowy (-zqwnip)"; do
  grep -qF "$n" "$tmp/numery.log" || { cat "$tmp/numery.log" >&2; fail "numbers: not said: $n"; }
done

[ "$bledy" -eq 0 ] && echo "the four firms imported, saved and printed; the damaged one said why;" \
  "$przypadki linked starts that cannot make a set said why"
exit $((bledy > 0))
