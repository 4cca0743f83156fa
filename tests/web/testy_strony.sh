#!/usr/bin/env bash
# The page's browser tests: puppeteer-core and axe-core as pinned in
# package-lock.json (npm ci when that lock changed since the last one), then every
# test of strona.test.mjs in Debian's chromium.
#   tests/web/testy_strony.sh <dreiecke.html> <dreiecke program>
set -euo pipefail
strona=$(realpath "$1")
program=$(realpath "$2")
cd "$(dirname "$0")"
# The lock npm ci last installed from is kept beside the modules.
if ! cmp -s package-lock.json node_modules/.zainstalowane-z.json; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.zainstalowane-z.json
fi
DREIECKE_STRONA=$strona DREIECKE_PROGRAM=$program exec node --test --test-reporter=spec strona.test.mjs
