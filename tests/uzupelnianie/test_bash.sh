#!/bin/bash
# The bash completion, loaded into bash and called as bash calls it: a table
# of command lines (the cursor at the end) and the words offered.
# Usage: test_bash.sh SCRIPT
set -u
skrypt=$1
source "$skrypt" || exit 1

folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/alpha" "$folder/beta" "$folder/alpha2"
: >"$folder/alfa.txt"
cd "$folder" || exit 1

bledy=0
# sprawdz "LINE" "EXPECTED WORDS": LINE split as bash splits it ("=" a word
# of its own); a trailing space starts an empty word.
sprawdz() {
    local linia=$1 oczekiwane=$2
    local -a slowa
    read -r -a slowa <<<"${linia//=/ = }"
    [[ $linia == *" " ]] && slowa+=("")
    COMP_WORDS=("${slowa[@]}")
    COMP_CWORD=$((${#slowa[@]} - 1))
    COMPREPLY=()
    _dreiecke
    local dostane
    dostane=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    dostane=${dostane% }
    if [[ $dostane != "$oczekiwane" ]]; then
        printf 'FAIL: "%s"\n  expected: %s\n  got:      %s\n' "$linia" "$oczekiwane" "$dostane"
        bledy=$((bledy + 1))
    fi
}

sprawdz "dreiecke " "blatt liste paar trapez"
sprawdz "dreiecke l" "liste"
sprawdz "dreiecke --svg t" "trapez"
sprawdz "dreiecke --" "--daten --ggb --help --svg --version --ziel"
sprawdz "dreiecke liste --f" "--format"
sprawdz "dreiecke liste --g" "--ganze-hoehen --ggb"
sprawdz "dreiecke blatt --a" "--anzahl --aufgaben"
sprawdz "dreiecke paar --" "--daten --ggb --help --svg --version --ziel"
sprawdz "dreiecke paar 6 " ""
sprawdz "dreiecke liste --format " "csv json text"
sprawdz "dreiecke liste --format c" "csv"
sprawdz "dreiecke liste --format=j" "json"
sprawdz "dreiecke blatt --gruppen " "1 2 3 4"
sprawdz "dreiecke blatt --p" "--punkte"
sprawdz "dreiecke blatt --aufgaben " "berechnen heron hoehen konstruieren parallelogramm rechtwinklig rueckwaerts trapez"
sprawdz "dreiecke blatt --aufgaben berechnen,k" "berechnen,konstruieren"
sprawdz "dreiecke blatt --aufgaben berechnen,r" "berechnen,rechtwinklig berechnen,rueckwaerts"
sprawdz "dreiecke blatt --aufgaben berechnen,trapez," "berechnen,trapez,berechnen berechnen,trapez,heron berechnen,trapez,hoehen berechnen,trapez,konstruieren berechnen,trapez,parallelogramm berechnen,trapez,rechtwinklig berechnen,trapez,rueckwaerts berechnen,trapez,trapez"
sprawdz "dreiecke liste --von " ""
sprawdz "dreiecke --daten a" "alpha alpha2"
sprawdz "dreiecke --ziel " "alpha alpha2 beta"
sprawdz "dreiecke --ziel=b" "beta"
sprawdz "dreiecke paar --ziel a" "alpha alpha2"
# After "--" there are only arguments.
sprawdz "dreiecke trapez -- 7 -" ""
sprawdz "dreiecke -- " ""

if ((bledy > 0)); then
    echo "$bledy case(s) failed"
    exit 1
fi
echo "all cases passed"
