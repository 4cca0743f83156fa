#!/usr/bin/env bash
# Builds the web page (preset web) and photographs it in chromium, headless,
# for the README: docs/strona.png, the catalogue at 1280 x 900 pixels with a
# triangle chosen (through the page's address).
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/pakiety.sh
zainstaluj_brakujace cmake make chromium clang-19 lld-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 \
  libclang-rt-19-dev-wasm32 wasi-libc node-pako

cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"

mkdir -p docs
# Virtual time lets the page start its module and draw the list before the picture.
chromium --headless --no-sandbox --disable-gpu --no-first-run --hide-scrollbars \
  --window-size=1280,900 --virtual-time-budget=10000 \
  --screenshot="$PWD/docs/strona.png" "file://$PWD/build/web/strona/dreiecke.html#dreieck=38" 2>/dev/null
echo docs/strona.png
