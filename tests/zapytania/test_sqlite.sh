#!/bin/bash
# The catalogue query checked by another reader: the whole `liste --format csv`
# goes into sqlite3, which works out the properties again from the sides and
# the heights alone; then every filter, level, combination and order of
# `liste` must give exactly the rows of the same question in SQL.
# Usage: test_sqlite.sh PROGRAM. Exit 77 (skipped) without sqlite3.
set -u
program=$1
if ! command -v sqlite3 >/dev/null; then
    echo "sqlite3 is missing (Debian package sqlite3): skipped"
    exit 77
fi
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1

"$program" liste --format csv >katalog.csv || exit 1
# The reader's own view: sides sorted, the largest angle from the squares, a
# height whole when its text has no fraction, the class of a sorted side
# triple numbered by its first row.
sqlite3 baza.db <<'SQL' || exit 1
CREATE TABLE k(nr INTEGER, a1 INTEGER, a2 INTEGER, ha INTEGER, a INTEGER, b INTEGER, c INTEGER, hb TEXT, hc TEXT,
               U INTEGER, F INTEGER, klasse INTEGER, erstes INTEGER, gleichschenklig TEXT, winkel TEXT,
               ganzes_hb INTEGER, ganzes_hc INTEGER, max_seite INTEGER);
.import --csv --skip 1 katalog.csv k
CREATE TABLE boki AS
  SELECT *, min(a, b, c) AS x, a + b + c - min(a, b, c) - max(a, b, c) AS y, max(a, b, c) AS z FROM k;
CREATE TABLE pierwsze AS SELECT x, y, z, min(nr) AS pierwszy FROM boki GROUP BY x, y, z;
CREATE TABLE v AS
  SELECT b.*,
         (a = b OR b = c OR a = c) AS rowno,
         CASE WHEN z * z < x * x + y * y THEN 'spitz' WHEN z * z = x * x + y * y THEN 'recht' ELSE 'stumpf' END AS kat,
         instr(hb, '/') = 0 AS hb_cale,
         instr(hc, '/') = 0 AS hc_cale,
         (SELECT count(*) FROM pierwsze q WHERE q.pierwszy <= p.pierwszy) AS klasa,
         nr = p.pierwszy AS pierwszy
  FROM boki b JOIN pierwsze p USING (x, y, z);
SQL

bledy=0
sql() { sqlite3 -batch -noheader baza.db "$1"; }
porownaj() {  # NAME EXPECTED GOT
    if [[ $2 != "$3" ]]; then
        printf 'FAIL: %s\n  sqlite3: %s\n  program: %s\n' "$1" "$(head -c 300 <<<"$2" | tr '\n' ' ')" \
            "$(head -c 300 <<<"$3" | tr '\n' ' ')"
        bledy=$((bledy + 1))
    fi
}

# The program's property columns against the reader's.
porownaj "rows" 973 "$(sql 'SELECT count(*) FROM v')"
porownaj "congruence classes" "$(sql 'SELECT count(DISTINCT x || "," || y || "," || z) FROM v')" \
    "$(sql 'SELECT count(DISTINCT klasse) FROM v')"
porownaj "class numbers and first rows" "" \
    "$(sql 'SELECT nr FROM v WHERE klasse <> klasa OR erstes <> pierwszy')"
porownaj "properties" "" "$(sql "SELECT nr FROM v WHERE (gleichschenklig <> '') <> rowno OR winkel <> kat
    OR ganzes_hb <> hb_cale OR ganzes_hc <> hc_cale OR max_seite <> z
    OR gleichschenklig <> CASE WHEN b = c THEN 'b=c' WHEN a = b THEN 'a=b' WHEN a = c THEN 'a=c' ELSE '' END")"
echo "classes: $(sql 'SELECT count(DISTINCT klasse) FROM v')"

# The levels as the reader writes them.
basis="z <= 50 AND ((hb_cale AND hc_cale) OR rowno)"
standard="z <= 100 AND kat <> 'stumpf'"
experte="(kat = 'stumpf' OR z > 100) AND NOT (hb_cale AND hc_cale)"

# Options of liste | SQL condition on v | ORDER BY (empty: nr) | one row per class (1).
przypadki=(
    "--max-seite 30|z <= 30||"
    "--max-seite 286|z <= 286||"
    "--min-seite 100|x >= 100||"
    "--min-seite 1000|x >= 1000||"
    "--gleichschenklig|rowno||"
    "--winkel spitz|kat = 'spitz'||"
    "--winkel recht|kat = 'recht'||"
    "--winkel stumpf|kat = 'stumpf'||"
    "--flaeche 100-300|F BETWEEN 100 AND 300||"
    "--flaeche 84|F = 84||"
    "--flaeche -500|F <= 500||"
    "--flaeche 10000-|F >= 10000||"
    "--flaeche 5-6|F BETWEEN 5 AND 6||"
    "--umfang 100-200|U BETWEEN 100 AND 200||"
    "--umfang -100|U <= 100||"
    "--umfang 500-|U >= 500||"
    "--ganzes-hb|hb_cale||"
    "--ganzes-hc|hc_cale||"
    "--ganze-hoehen|hb_cale AND hc_cale||"
    "--ohne-spiegelbilder|1||1"
    "--stufe basis|$basis||"
    "--stufe standard|$standard||"
    "--stufe experte|$experte||"
    "--max-seite 60 --gleichschenklig --winkel stumpf|z <= 60 AND rowno AND kat = 'stumpf'||"
    "--min-seite 20 --max-seite 60 --seite 25|x >= 20 AND z <= 60 AND 25 IN (a, b, c)||"
    "--von 100 --bis 500 --winkel recht --umfang 200-|nr BETWEEN 100 AND 500 AND kat = 'recht' AND U >= 200||"
    "--ganzes-hb --ohne-spiegelbilder|hb_cale||1"
    "--ha 12 --ohne-spiegelbilder|ha = 12||1"
    "--stufe basis --ohne-spiegelbilder|$basis||1"
    "--stufe experte --flaeche -2000 --ganzes-hc|$experte AND F <= 2000 AND hc_cale||"
    "--bis 300 --stufe standard --ganzes-hb --ganzes-hc|nr <= 300 AND $standard AND hb_cale AND hc_cale||"
    "--stufe standard --gleichschenklig --umfang 50-150 --flaeche 200-|$standard AND rowno AND U BETWEEN 50 AND 150 AND F >= 200||"
    "--sortieren umfang --gleichschenklig|rowno|U|"
    "--sortieren flaeche --stufe basis|$basis|F|"
    "--sortieren seite|1|z|"
    "--sortieren nr --winkel recht|kat = 'recht'||"
    "--sortieren seite --ohne-spiegelbilder --min-seite 50|x >= 50|z|1"
)
for p in "${przypadki[@]}"; do
    IFS='|' read -r opcje warunek porzadek klasami <<<"$p"
    read -r -a slowa <<<"$opcje"
    dostane=$("$program" liste --format csv "${slowa[@]}" | tail -n +2 | cut -d, -f1)
    zapytanie="SELECT nr, row_number() OVER (PARTITION BY x, y, z ORDER BY nr) AS r FROM v WHERE $warunek"
    [[ -z $klasami ]] && zapytanie="SELECT nr, 1 AS r FROM v WHERE $warunek"
    oczekiwane=$(sql "SELECT w.nr FROM ($zapytanie) w JOIN v USING (nr) WHERE r = 1 ORDER BY ${porzadek:+v.$porzadek, }w.nr")
    porownaj "liste $opcje" "$oczekiwane" "$dostane"
    printf '%-72s %4d rows\n' "$opcje" "$(grep -c . <<<"$dostane")"
done

if ((bledy > 0)); then
    echo "$bledy case(s) failed"
    exit 1
fi
echo "all cases passed"
