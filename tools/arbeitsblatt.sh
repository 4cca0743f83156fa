#!/usr/bin/env bash
# Builds the program, writes the worksheet of triangles 6, 38 and 120, prints it
# with the real browser (chromium, headless) to PDF and renders its first task
# page and its first solution page as docs/arbeitsblatt_aufgaben.png and
# docs/arbeitsblatt_loesungen.png for the README; then a class test of the
# same triangles with its solutions apart, its first page and the first page
# of its solutions with the grading key as docs/klassenarbeit.png and
# docs/klassenarbeit_loesungen.png.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/pakiety.sh
. tools/strona_loesungen.sh
zainstaluj_brakujace cmake g++ make libcli11-dev chromium poppler-utils

cmake -S . -B build/rysunki -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/rysunki -j"$(nproc)" --target dreiecke

tymczasowy=$(mktemp -d)
trap 'rm -rf "$tymczasowy"' EXIT
# No display, maybe root: no sandbox, no GPU, a profile of its own.
drukuj() {
  timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run --no-pdf-header-footer \
    --user-data-dir="$tymczasowy/profil" --print-to-pdf="${1%.html}.pdf" "file://$1" 2>/dev/null
}
mkdir -p docs "$tymczasowy/test"

build/rysunki/dreiecke --daten Daten --ziel "$tymczasowy" blatt 6 38 120 --titel "Klasse 8b – Dreiecke" >/dev/null
drukuj "$tymczasowy/arbeitsblatt.html"
strona=$(strona_loesungen "$tymczasowy/arbeitsblatt.pdf")
pdftoppm -f 1 -l 1 -r 100 -png -singlefile "$tymczasowy/arbeitsblatt.pdf" docs/arbeitsblatt_aufgaben
pdftoppm -f "$strona" -l "$strona" -r 100 -png -singlefile "$tymczasowy/arbeitsblatt.pdf" docs/arbeitsblatt_loesungen

build/rysunki/dreiecke --daten Daten --ziel "$tymczasowy/test" blatt 6 38 120 --aufgaben berechnen,konstruieren,heron \
  --test --zeit 45 --hilfsmittel "Taschenrechner, Geodreieck, Zirkel" --karos --loesungen getrennt \
  --titel "Klassenarbeit Nr. 2 – Dreiecke" >/dev/null
drukuj "$tymczasowy/test/arbeitsblatt.html"
drukuj "$tymczasowy/test/loesungen.html"
pdftoppm -f 1 -l 1 -r 100 -png -singlefile "$tymczasowy/test/arbeitsblatt.pdf" docs/klassenarbeit
pdftoppm -f 1 -l 1 -r 100 -png -singlefile "$tymczasowy/test/loesungen.pdf" docs/klassenarbeit_loesungen
echo docs/arbeitsblatt_aufgaben.png docs/arbeitsblatt_loesungen.png docs/klassenarbeit.png docs/klassenarbeit_loesungen.png
