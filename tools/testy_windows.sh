#!/usr/bin/env bash
# The Windows program: cross-built with MinGW-w64, its tests run under Wine
# through ctest, the program itself driven by keys in tmux, and its .zip
# package. Installs the packages it needs when they are missing. Preset
# windows-testy, build folder build-win.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/pakiety.sh
zainstaluj_brakujace cmake make mingw-w64 wine wine64 tmux googletest libxml2-utils libcli11-dev unzip libz-mingw-w64-dev

build=build-win
rdzenie=$(nproc)
echo "== Windows build (MinGW-w64)"
cmake --preset windows-testy >/dev/null
cmake --build --preset windows-testy -j"$rdzenie"

echo "== Windows tests under Wine (unit, layout, expected files, tmux end-to-end)"
# The Wine server of this build's prefix is stopped at the end, also on failure.
export WINEPREFIX
WINEPREFIX=$(realpath "$build/wine")
paczka=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$paczka"' EXIT
ctest --preset windows-testy -j"$rdzenie"

echo "== Windows package (.zip)"
cpack --config "$build/CPackConfig.cmake" -G ZIP -B "$paczka" >"$paczka/cpack.log" 2>&1 || {
  cat "$paczka/cpack.log"
  exit 1
}
wersja=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
katalog=dreiecke-$wersja-windows-x86_64
zip=$paczka/$katalog.zip
echo "$(basename "$zip"): $(stat -c %s "$zip") bytes"
# The program with the documents and the catalogue, in one folder; and the
# web page where the build made it.
pliki=(Daten/bok_a1.txt Daten/bok_a2.txt Daten/wys_ha.txt LICENSE README.md dreiecke.exe)
[ -f "$build/web/strona/dreiecke.html" ] && pliki+=(dreiecke.html)
oczekiwane=$(printf "$katalog/%s\n" "${pliki[@]}" | LC_ALL=C sort)
zawartosc=$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort)
if [ "$zawartosc" != "$oczekiwane" ]; then
  printf 'The .zip holds:\n%s\nexpected:\n%s\n' "$zawartosc" "$oczekiwane" >&2
  exit 1
fi
if [ "$(unzip -p "$zip" "$katalog/dreiecke.exe" | head -c 2)" != MZ ]; then
  echo "dreiecke.exe in the .zip is no Windows program" >&2
  exit 1
fi
