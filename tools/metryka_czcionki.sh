#!/usr/bin/env bash
# Regenerates the label metrics table src/export/metryka_dejavu.cpp from the
# DejaVu Sans that the pictures name and rsvg-convert draws with.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/pakiety.sh
zainstaluj_brakujace python3 fonts-dejavu-core

/usr/bin/python3 tools/metryka_czcionki.py /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf src/export/metryka_dejavu.cpp
echo src/export/metryka_dejavu.cpp
