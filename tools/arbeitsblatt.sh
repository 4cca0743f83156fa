#!/usr/bin/env bash
# Builds the program, writes the worksheet of triangles 6, 38 and 120, prints it
# with the real browser (chromium, headless) to PDF and renders its first
# solution page as docs/arbeitsblatt_loesungen.png for the README.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/pakiety.sh
. tools/strona_loesungen.sh
zainstaluj_brakujace cmake g++ make libcli11-dev chromium poppler-utils

cmake -S . -B build/rysunki -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/rysunki -j"$(nproc)" --target dreiecke

tymczasowy=$(mktemp -d)
trap 'rm -rf "$tymczasowy"' EXIT
build/rysunki/dreiecke --daten Daten --ziel "$tymczasowy" blatt 6 38 120 --titel "Klasse 8b – Dreiecke" >/dev/null
# No display, maybe root: no sandbox, no GPU, a profile of its own.
timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run --no-pdf-header-footer \
  --user-data-dir="$tymczasowy/profil" --print-to-pdf="$tymczasowy/arbeitsblatt.pdf" \
  "file://$tymczasowy/arbeitsblatt.html" 2>/dev/null
mkdir -p docs
strona=$(strona_loesungen "$tymczasowy/arbeitsblatt.pdf")
pdftoppm -f "$strona" -l "$strona" -r 100 -png -singlefile "$tymczasowy/arbeitsblatt.pdf" docs/arbeitsblatt_loesungen
echo docs/arbeitsblatt_loesungen.png
