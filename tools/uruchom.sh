#!/usr/bin/env bash
# Builds the program and starts it in the repository root, on the shipped
# catalogue. Installs the build's Debian packages first when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/pakiety.sh
zainstaluj_brakujace cmake g++ make libcli11-dev zlib1g-dev
cmake -S . -B build/program -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/program --target dreiecke -j"$(nproc)" >/dev/null
exec build/program/dreiecke "$@"
