#!/usr/bin/env bash
# The Windows program under Wine in a pseudo-terminal (tmux), driven by keys:
# first list page with the triangle glyph, N moves the current mark, Insert and
# an arrow are ignored (Insert's second code is that of R, so a key not consumed
# whole would open the number prompt), a two-triangle export gives the same
# bytes as the expected file, E ends with status 0.
# Usage: e2e_tmux.sh PROGRAM.exe SOURCE_TREE WINEPREFIX
set -euo pipefail
program=$(realpath "$1")
zrodla=$(realpath "$2")
export WINEPREFIX=$(realpath -m "$3") WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8

folder=$(mktemp -d)
gniazdo="dreiecke_e2e_$$"
sprzataj() {
  tmux -L "$gniazdo" kill-server 2>/dev/null || true
  rm -rf "$folder"
}
trap sprzataj EXIT
mkdir "$folder/Daten"
cp "$zrodla"/Daten/*.txt "$folder/Daten/"
# Triangles 7 and 8 as in the worked example the expected file was written
# for: (a1, a2, ha) = (5, 9, 12) and (35, 9, 12).
sed -i -e '7s/^[0-9]*;/5;/' -e '8s/^[0-9]*;/35;/' "$folder/Daten/bok_a1.txt"
sed -i -e '7s/^[0-9]*;/9;/' -e '8s/^[0-9]*;/9;/' "$folder/Daten/bok_a2.txt"
sed -i -e '7s/^[0-9]*;/12;/' -e '8s/^[0-9]*;/12;/' "$folder/Daten/wys_ha.txt"

blad() {
  echo "FAIL: $*" >&2
  echo "--- screen:" >&2
  ekran >&2 || true
  exit 1
}
ekran() { tmux -L "$gniazdo" capture-pane -p -t e2e; }
klawisze() { tmux -L "$gniazdo" send-keys -t e2e "$@"; }
# Waits until the screen matches an extended regular expression.
czekaj() {
  local wzor=$1 opis=$2
  for _ in $(seq 1 300); do
    ekran | grep -Eq -- "$wzor" && return 0
    sleep 0.1
  done
  blad "no $opis after 30 s (looked for /$wzor/)"
}
# The screen must not match, after the program has had time to react.
nie_ma() {
  sleep 1
  ekran | grep -Eq -- "$1" && blad "$2"
  return 0
}

tmux -u -L "$gniazdo" -f /dev/null new-session -d -s e2e -x 130 -y 35 \
  "cd '$folder' && wine '$program'; echo \$? > status; sleep 30"

# Row of triangle n with the current mark.
gwiazdka() { echo "(^| )$1\)\* "; }

czekaj "E - Ende Programm" "first list page"
czekaj "$(gwiazdka 1)" "mark on triangle 1"
ekran | grep -q "U▲ = " || blad "no triangle glyph after U"
ekran | grep -q "F▲ = " || blad "no triangle glyph after F"

klawisze N
czekaj "$(gwiazdka 2)" "mark moved to triangle 2 by N"
nie_ma "$(gwiazdka 1)" "mark still on triangle 1 after N"

klawisze IC Down
nie_ma "Gib die Nummer" "Insert or Down was taken as a command (number prompt opened)"
klawisze n
czekaj "$(gwiazdka 3)" "mark on triangle 3 after the special keys and n"

# Triangles 7 and 8 into one construction file.
klawisze R
czekaj "Gib die Nummer" "number prompt"
klawisze 7 Enter
czekaj "$(gwiazdka 7)" "triangle 7 current"
klawisze 1
czekaj "Beschreiben nr 1: 7" "selection 1"
klawisze N 2
czekaj "Beschreiben nr 2: 8" "selection 2"
klawisze B
czekaj "BESCHREIBUNG ZWEI DREIECKEN" "description screen"
czekaj "a = 35 \\+ 9 = 44" "triangle 8 of the worked example on the description screen"
czekaj "B - beschreibung Computerdatei" "save menu"
klawisze B
czekaj "$(gwiazdka 1)" "list page again after saving"
[ -f "$folder/dreieck_7_8.zir" ] || blad "dreieck_7_8.zir not written"
cmp "$folder/dreieck_7_8.zir" "$zrodla/tests/eksport/oczekiwane/dreieck_7_8.zir" ||
  blad "dreieck_7_8.zir differs from tests/eksport/oczekiwane/dreieck_7_8.zir"

klawisze E
for _ in $(seq 1 300); do
  [ -s "$folder/status" ] && break
  sleep 0.1
done
[ -s "$folder/status" ] || blad "program did not end after E"
status=$(cat "$folder/status")
[ "$status" = 0 ] || blad "exit status $status after E"
echo "e2e: list page, glyph, N, special keys, export of 7 and 8, E: all as expected"
