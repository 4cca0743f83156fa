#!/usr/bin/env bash
# Builds the program and starts it in the repository root, on the shipped catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/program -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/program --target dreiecke -j"$(nproc)" >/dev/null
exec build/program/dreiecke
