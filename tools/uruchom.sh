#!/usr/bin/env bash
# Builds the program and starts it in the repository root, on the shipped
# catalogue. Installs the build's Debian packages first when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/pakiety.sh
zainstaluj_brakujace cmake g++ make libcli11-dev zlib1g-dev
# The preset "program": the Release build users run, without the tests.
cmake --preset program >/dev/null
# The program alone: the web page and the documents are for the packages.
cmake --build --preset program -j"$(nproc)" --target dreiecke >/dev/null
exec build/program/dreiecke "$@"
