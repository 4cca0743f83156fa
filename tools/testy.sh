#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Release build
# with warnings as errors (its tests include the Debian package, the web
# page, built with it, in chromium, Firefox and WebKit against the program,
# and the question bank in a headless Moodle), the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets for a
# bounded time, the README's first command on a clean copy, and the Windows
# build under Wine. Each build is a preset of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/pakiety.sh
zainstaluj_brakujace cmake g++ make pkg-config libgtest-dev libvterm-dev libxml2-utils libbenchmark-dev locales \
  libcli11-dev git dpkg-dev file lintian zlib1g-dev python3 unzip zip \
  librsvg2-bin libpng-dev chromium firefox-esr webkit2gtk-driver xvfb poppler-utils tidy \
  clang-19 lld-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32 wasi-libc \
  node-pako nodejs libreoffice-writer-nogui sqlite3 nlohmann-json3-dev \
  php-cli php-pgsql php-xml php-mbstring php-curl php-zip php-gd php-intl php-soap postgresql xz-utils \
  default-jre-headless default-jdk-headless librhino-java

# A German locale shows that numbers are read and written the same way under it.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

# The headless Moodle of the shared tools, beside the project where CI and the
# developers have it: set up once (about 30 s), then both builds' tests import
# into it. Without the tools those tests report themselves skipped.
# Its database runs only while the tests do.
sprzatanie=()
posprzataj() {
  local krok
  for krok in "${sprzatanie[@]}"; do eval "$krok"; done
}
trap posprzataj EXIT
if [ -f ../shared/tools/moodle/setup.sh ]; then
  echo "== Moodle for the question tests: build/moodle"
  sprzatanie+=('sh ../shared/tools/moodle/stop.sh "$PWD/build/moodle" >/dev/null 2>&1 || true')
  sh ../shared/tools/moodle/setup.sh "$PWD/build/moodle" >/dev/null
fi

rdzenie=$(nproc)
# zwykly is the Release build that users run, so CI builds exactly that.
for wariant in zwykly sanitizer; do
  echo "== build: $wariant"
  # The Release build must make the web page here (its packages are installed
  # above): without it the page's tests would silently not run.
  opcje=()
  [ "$wariant" = zwykly ] && opcje=(-DDREIECKE_STRONA=ON)
  cmake --preset "$wariant" "${opcje[@]}" >/dev/null
  cmake --build --preset "$wariant" -j"$rdzenie"
  echo "== tests: $wariant"
  ctest --preset "$wariant" -j"$rdzenie"
done

start=$SECONDS
tools/fuzz.sh
echo "fuzzing built and ran in $((SECONDS - start)) s"

# What a new user does first: the README's first command, on a copy of the
# tracked files alone (a file not added to git is missing there, as in a fresh
# clone; build folders too), with no keys to read, so that the program ends at
# once. It must build and exit with status 0.
echo "== tools/uruchom.sh on a clean copy"
kopia=$(mktemp -d)
sprzatanie+=('rm -rf "$kopia"')
git ls-files -z |
  while IFS= read -r -d '' plik; do if [ -e "$plik" ]; then printf '%s\0' "$plik"; fi; done |
  tar -c --null -T - | tar -x -C "$kopia"
start=$SECONDS
(cd "$kopia" && tools/uruchom.sh </dev/null >/dev/null)
echo "built and ended in $((SECONDS - start)) s"

if [ -x tools/testy_windows.sh ]; then
  echo "== Windows build under Wine"
  tools/testy_windows.sh
fi
