#!/usr/bin/env bash
# Builds the program, writes the worksheet of triangles 6, 38 and 120 as an
# OpenDocument text, converts it with LibreOffice (headless) to PDF and renders
# its first page and its first solution page as docs/arbeitsblatt_odt_*.png for
# the README.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/pakiety.sh
. tools/strona_loesungen.sh
zainstaluj_brakujace cmake g++ make libcli11-dev zlib1g-dev libreoffice-writer-nogui poppler-utils

cmake -S . -B build/rysunki -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/rysunki -j"$(nproc)" --target dreiecke

tymczasowy=$(mktemp -d)
trap 'rm -rf "$tymczasowy"' EXIT
build/rysunki/dreiecke --daten Daten --ziel "$tymczasowy" blatt 6 38 120 --titel "Klasse 8b – Dreiecke" \
  --format odt >/dev/null
# A profile of its own: no user's settings take part.
timeout 120 soffice -env:UserInstallation="file://$tymczasowy/profil" --headless --convert-to pdf \
  --outdir "$tymczasowy" "$tymczasowy/arbeitsblatt.odt" >/dev/null 2>&1
pdf="$tymczasowy/arbeitsblatt.pdf"
strona=$(strona_loesungen "$pdf")
mkdir -p docs
pdftoppm -f 1 -l 1 -r 60 -png -singlefile "$pdf" docs/arbeitsblatt_odt_aufgaben
pdftoppm -f "$strona" -l "$strona" -r 60 -png -singlefile "$pdf" docs/arbeitsblatt_odt_loesungen
echo docs/arbeitsblatt_odt_aufgaben.png docs/arbeitsblatt_odt_loesungen.png
