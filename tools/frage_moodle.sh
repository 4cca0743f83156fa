#!/usr/bin/env bash
# Builds the program, writes the questions of triangle 38 for Moodle, lets the
# headless Moodle of the shared tools import them and grade an attempt with one
# value rounded wrong, and screenshots the attempt's HTML, as Moodle renders it,
# with chromium as docs/moodle_frage.png for the README. The page around the
# question stands in for Moodle's theme, whose style sheets are not built here.
#   tools/frage_moodle.sh [TOOLS]   (TOOLS: the shared tools, default ../shared/tools)
set -euo pipefail
cd "$(dirname "$0")/.."
narzedzia=$(realpath "${1:-../shared/tools}")/moodle

. tools/pakiety.sh
zainstaluj_brakujace cmake g++ make libcli11-dev zlib1g-dev chromium python3 \
  php-cli php-pgsql php-xml php-mbstring php-curl php-zip php-gd php-intl php-soap postgresql xz-utils

cmake -S . -B build/rysunki -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/rysunki -j"$(nproc)" --target dreiecke
sh "$narzedzia/setup.sh" "$PWD/build/moodle" >/dev/null

tymczasowy=$(mktemp -d)
trap 'rm -rf "$tymczasowy"' EXIT
build/rysunki/dreiecke --daten Daten --ziel "$tymczasowy" blatt 38 --aufgaben berechnen --format moodle >/dev/null
php "$narzedzia/import.php" --dir="$PWD/build/moodle" --render="$tymczasowy/html" --responses='{"Berechnen – Dreieck Nr. 38":
  {"wrong": {"sub1_answer": "44", "sub2_answer": "37", "sub3_answer": "15", "sub4_answer": "96", "sub5_answer": "264",
             "sub6_answer": "14.28", "sub7_answer": "35.2"}}}' "$tymczasowy/fragen.xml" >/dev/null

# The question's own picture in place of its address on the (absent) web
# server; Moodle's icons left out; the question in a page of Moodle's colours.
python3 - "$tymczasowy" <<'PY'
import base64, pathlib, re, sys
d = pathlib.Path(sys.argv[1])
xml = (d / "fragen.xml").read_text()
for nazwa, dane in re.findall(r'<file name="([^"]+)" path="/" encoding="base64">([^<]*)</file>', xml):
    (d / nazwa).write_bytes(base64.b64decode(dane))
html = (d / "html" / "Berechnen – Dreieck Nr. 38-wrong.html").read_text()
html = re.sub(r'src="http://localhost/pluginfile\.php/[^"]*/([^"/]+\.svg)"', r'src="\1"', html)
html = re.sub(r'<img src="http://localhost/theme/[^>]*>', '', html)
html = re.sub(r'<i class="icon [^>]*></i>', '', html)
css = """body { font-family: "DejaVu Sans", sans-serif; font-size: 15px; margin: 16px; width: 820px; color: #1d2125; }
.que { display: flex; gap: 12px; }
.info { flex: 0 0 130px; background: #f8f9fa; border: 1px solid #dee2e6; padding: 8px; font-size: 13px; }
.info .state, .info .grade { margin-bottom: 6px; } .info .qno { font-weight: bold; }
.questionflag, .badge { display: none; }
.content { flex: 1; } .formulation { background: #e7f3f5; color: #001a1e; padding: 12px 16px; border-radius: 4px; }
.accesshide, .im-controls, input[type=hidden] { position: absolute; left: -10000px; }
input.form-control { width: 6em; padding: 2px 6px; border: 1px solid #8f959e; border-radius: 3px; font: inherit; }
input.correct { border: 2px solid #357a32; background: #eaf3ea; } input.incorrect { border: 2px solid #ca3120; background: #fbe9e7; }
.outcome { background: #fcefdc; padding: 8px 16px; margin-top: 8px; border-radius: 4px; } p { margin: 0 0 10px; }
img { display: block; margin: 6px 0; }"""
(d / "frage.html").write_text(f'<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><style>{css}</style></head><body>{html}</body></html>')
PY
timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run --hide-scrollbars \
  --user-data-dir="$tymczasowy/profil" --window-size=860,690 --screenshot="$tymczasowy/frage.png" \
  "file://$tymczasowy/frage.html" 2>/dev/null
mkdir -p docs
cp "$tymczasowy/frage.png" docs/moodle_frage.png
echo docs/moodle_frage.png
