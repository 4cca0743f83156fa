#!/usr/bin/env bash
# The Windows program: cross-built with MinGW-w64, its tests run under Wine
# through ctest, and the program itself driven by keys in tmux. Installs the
# packages it needs when they are missing. Build folder: build-win.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/pakiety.sh
zainstaluj_brakujace cmake make mingw-w64 wine wine64 tmux googletest libxml2-utils libcli11-dev

build=build-win
rdzenie=$(nproc)
echo "== Windows build (MinGW-w64)"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release -DDREIECKE_WERROR=ON >/dev/null
cmake --build "$build" -j"$rdzenie"

echo "== Windows tests under Wine (unit, layout, expected files, tmux end-to-end)"
# The Wine server of this build's prefix is stopped at the end, also on failure.
export WINEPREFIX
WINEPREFIX=$(realpath "$build/wine")
trap 'wineserver -k 2>/dev/null || true' EXIT
ctest --test-dir "$build" --output-on-failure -j"$rdzenie"
