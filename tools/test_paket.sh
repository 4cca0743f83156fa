#!/usr/bin/env bash
# The Debian package as a user gets it: made by CPack from a built Release
# folder, checked by lintian, unpacked into a temporary root, and its program
# run from an empty folder, where nothing but the package can supply the
# catalogue. The Release builds with tests run it as their test "paket" (label
# paket) on their own folder; without an argument it builds the preset zwykly
# (build/zwykly) first.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# == 0)); then
  cmake --preset zwykly >/dev/null
  cmake --build --preset zwykly -j"$(nproc)" --target dreiecke dreiecke_dokumenty dreiecke_strona >/dev/null
fi
build=${1:-build/zwykly}
wersja=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== Debian package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/pakiet" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"
  exit 1
}
deb=$tmp/pakiet/dreiecke_${wersja}_$(dpkg --print-architecture).deb
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Architecture Section Depends

echo "== lintian"
lintian --tag-display-limit 0 "$deb" | tee "$tmp/lintian.log"
if grep -q '^E:' "$tmp/lintian.log"; then
  echo "lintian reports errors" >&2
  exit 1
fi

echo "== the unpacked program"
dpkg-deb -x "$deb" "$tmp/root"
program=$tmp/root/usr/bin/dreiecke
blad=0
# The shell completions travel in the package, where bash and zsh look for
# them, and the terminal program's menu entry; with the web page built, the
# page's folder (the page with its worker, manifest and icon), its menu entry
# and the entry's command, the folder's files byte for byte the build's.
w_pakiecie=(usr/share/bash-completion/completions/dreiecke usr/share/zsh/vendor-completions/_dreiecke
            usr/share/applications/dreiecke.desktop)
if [ -f "$build/web/strona/dreiecke.html" ]; then
  w_pakiecie+=(usr/share/dreiecke/dreiecke.html usr/share/dreiecke/dreiecke-sw.js
               usr/share/dreiecke/dreiecke.webmanifest usr/share/dreiecke/dreiecke.svg
               usr/share/applications/dreiecke-browser.desktop usr/libexec/dreiecke/dreiecke-browser)
fi
for plik in "${w_pakiecie[@]}"; do
  if [ ! -s "$tmp/root/$plik" ]; then
    echo "the package lacks /$plik" >&2
    blad=1
  fi
done
if [ -f "$build/web/strona/dreiecke.html" ]; then
  for plik in dreiecke.html dreiecke-sw.js dreiecke.webmanifest dreiecke.svg; do
    if ! cmp -s "$build/web/strona/$plik" "$tmp/root/usr/share/dreiecke/$plik"; then
      echo "the package's $plik differs from the build's" >&2
      blad=1
    fi
  done
fi
# The expected two-triangle file is drawn from catalogue triangles 6 and 38
# and titled 7 and 8; here it gets their own numbers back.
oczekiwany=$tmp/dreieck_6_38.zir
sed -e 's|^\(<Text name="Text10" x="-7.5" y="3.0">Dreieck_\)7</Text>$|\16</Text>|' \
    -e 's|^\(<Text name="Text20" x="0.5" y="3.0">Dreieck_\)8</Text>$|\138</Text>|' \
    tests/eksport/oczekiwane/dreieck_7_8.zir >"$oczekiwany"

# Each case runs in a new empty folder; a program that waits for a terminal is
# stopped after a while instead of hanging the test.
uruchom() {
  local folder=$1 wejscie=$2
  shift 2
  mkdir "$folder"
  (cd "$folder" && printf '%b' "$wejscie" | timeout 20 "$program" "$@")
}

wynik=$(uruchom "$tmp/wersja" '' --version) || true
if [ "$wynik" != "dreiecke $wersja" ]; then
  echo "--version printed '$(printf '%s' "$wynik" | head -c 100 | cat -v)', expected 'dreiecke $wersja'" >&2
  blad=1
fi

# Triangles 6 and 38 chosen and written, keys from a pipe: once on the
# built-in catalogue, once on the package's copy of the catalogue files.
for przypadek in wbudowany daten; do
  opcje=()
  [ "$przypadek" = daten ] && opcje=(--daten "$tmp/root/usr/share/dreiecke")
  folder=$tmp/sesja_$przypadek
  if ! uruchom "$folder" 'R6\n1R38\n2BBE' "${opcje[@]}" >/dev/null; then
    echo "$przypadek: the session did not end with status 0" >&2
    blad=1
  elif [ "$(ls -A "$folder")" != dreieck_6_38.zir ]; then
    echo "$przypadek: the folder holds '$(ls -A "$folder" | tr '\n' ' ')', expected dreieck_6_38.zir alone" >&2
    blad=1
  elif ! cmp "$folder/dreieck_6_38.zir" "$oczekiwany"; then
    echo "$przypadek: dreieck_6_38.zir differs from the expected file" >&2
    blad=1
  fi
done
exit "$blad"
