#!/usr/bin/env bash
# Builds the program and renders one construction of each kind into docs/ as
# PNG pictures for the README: triangles 6 and 38 side by side, and triangle 6
# with the upper bases 10, 20 and 4 (trapezoid, right trapezoids,
# parallelograms), from the shipped catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/pakiety.sh
zainstaluj_brakujace cmake g++ make libcli11-dev librsvg2-bin

cmake --preset program >/dev/null
cmake --build --preset program -j"$(nproc)"

tymczasowy=$(mktemp -d)
trap 'rm -rf "$tymczasowy"' EXIT
program=build/program/dreiecke
"$program" --daten Daten --ziel "$tymczasowy" --svg paar 6 38 >/dev/null
"$program" --daten Daten --ziel "$tymczasowy" --svg trapez 6 10 20 4 >/dev/null

mkdir -p docs
for svg in "$tymczasowy"/*.svg; do
  png="docs/$(basename "${svg%.svg}").png"
  rsvg-convert -f png -w 1200 -o "$png" "$svg"
  echo "$png"
done
