#!/usr/bin/env bash
# The page's browser tests in one engine: every *.test.mjs of this folder, with
# the npm modules as pinned in package-lock.json (npm ci when that lock
# changed since the last one). Exits 77 (skipped) where the engine's browser
# is not installed.
#   tests/web/testy_strony.sh <chromium|firefox|webkit> <dreiecke.html> <dreiecke program>
set -euo pipefail
if (($# != 3)); then
  echo "usage: $0 <chromium|firefox|webkit> <dreiecke.html> <dreiecke program>" >&2
  exit 2
fi
silnik=$1
strona=$(realpath "$2")
program=$(realpath "$3")
cd "$(dirname "$0")"
node silniki.mjs "$silnik" || exit $?
# The lock npm ci last installed from is kept beside the modules; the engines'
# runs may start together, so one installs while the others wait.
exec 9>>.npm-ci.lock
flock 9
if ! cmp -s package-lock.json node_modules/.zainstalowane-z.json; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.zainstalowane-z.json
fi
flock -u 9
echo "== $silnik: $(DREIECKE_SILNIK=$silnik node -e "import('./pomocnicze.mjs').then(async (p) => {
  const b = await p.uruchomPrzegladarke(); console.log(await b.wersja()); await b.zamknij(); })")"
DREIECKE_SILNIK=$silnik DREIECKE_STRONA=$strona DREIECKE_PROGRAM=$program \
  exec node --test --test-reporter=spec ./*.test.mjs
