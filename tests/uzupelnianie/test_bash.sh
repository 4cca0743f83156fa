#!/bin/bash
# The bash completion, loaded into bash and called as bash calls it: a table
# of command lines (the cursor at the end) and the words offered; a word with
# more than letters, digits and _.,+-/ is shown as printf %q quotes it, so
# that a blank or a newline in a name shows.
# Usage: test_bash.sh SCRIPT
set -u
skrypt=$1
source "$skrypt" || exit 1

folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/alpha" "$folder/beta" "$folder/alpha2"
: >"$folder/alfa.txt"
# Names that word splitting or a glob would change.
mkdir "$folder/my dir" "$folder/a*b" "$folder/ab" "$folder/new"$'\n'"line" "$folder/.versteckt"
cd "$folder" || exit 1

bledy=0
# compopt answers only inside a completion bash runs; here it may say no.
compopt() { :; }

# sprawdz_slowa "EXPECTED WORDS" WORD...: the words of the command line, the
# cursor at the end of the last.
sprawdz_slowa() {
    local oczekiwane=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _dreiecke
    local dostane w
    dostane=$(for w in "${COMPREPLY[@]}"; do
        if [[ $w == *[!A-Za-z0-9_.,+/-]* ]]; then printf '%q\n' "$w"; else printf '%s\n' "$w"; fi
    done | LC_ALL=C sort | tr '\n' ' ')
    dostane=${dostane% }
    if [[ $dostane != "$oczekiwane" ]]; then
        printf 'FAIL: %s\n  expected: %s\n  got:      %s\n' "$(printf '%q ' "$@")" "$oczekiwane" "$dostane"
        bledy=$((bledy + 1))
    fi
}

# sprawdz "LINE" "EXPECTED WORDS": LINE split as bash splits it ("=" a word
# of its own); a trailing space starts an empty word.
sprawdz() {
    local linia=$1 oczekiwane=$2
    local -a slowa
    read -r -a slowa <<<"${linia//=/ = }"
    [[ $linia == *" " ]] && slowa+=("")
    sprawdz_slowa "$oczekiwane" "${slowa[@]}"
}

sprawdz "dreiecke " "blatt liste paar trapez"
sprawdz "dreiecke l" "liste"
sprawdz "dreiecke --svg t" "trapez"
sprawdz "dreiecke --" "--daten --ggb --help --svg --version --ziel"
sprawdz "dreiecke liste --f" "--flaeche --format"
sprawdz "dreiecke liste --g" "--ganze-hoehen --ganzes-hb --ganzes-hc --ggb --gleichschenklig"
sprawdz "dreiecke liste --s" "--seite --sortieren --stufe --svg"
sprawdz "dreiecke blatt --s" "--seite --stufe --svg"
sprawdz "dreiecke blatt --m" "--max-seite --min-seite"
sprawdz "dreiecke liste --o" "--ohne-spiegelbilder"
sprawdz "dreiecke liste --winkel " "recht spitz stumpf"
sprawdz "dreiecke blatt --winkel=st" "stumpf"
sprawdz "dreiecke blatt --stufe " "basis experte standard"
sprawdz "dreiecke liste --sortieren " "flaeche nr seite umfang"
sprawdz "dreiecke liste --flaeche " ""
sprawdz "dreiecke blatt --max-seite " ""
sprawdz "dreiecke blatt --a" "--anzahl --aufgaben"
sprawdz "dreiecke paar --" "--daten --ggb --help --svg --version --ziel"
sprawdz "dreiecke paar 6 " ""
sprawdz "dreiecke liste --format " "csv json text"
sprawdz "dreiecke liste --format c" "csv"
sprawdz "dreiecke liste --format=j" "json"
sprawdz "dreiecke blatt --format " "html moodle odt"
sprawdz "dreiecke blatt 6 --format=o" "odt"
sprawdz "dreiecke blatt --gruppen " "1 2 3 4"
sprawdz "dreiecke blatt --p" "--punkte"
sprawdz "dreiecke blatt --" "--anzahl --aufgaben --bis --daten --dezimal --einheit --flaeche --format --ganze-hoehen --ganzes-hb --ganzes-hc --ggb --gleichschenklig --gruppen --ha --help --hilfsmittel --karos --loesungen --max-seite --min-seite --notenschluessel --ohne-spiegelbilder --punkte --seite --stufe --svg --test --titel --umfang --version --von --winkel --zeit --ziel --zufall"
sprawdz "dreiecke blatt --einheit " "LE cm m mm"
sprawdz "dreiecke blatt --einheit=m" "m mm"
sprawdz "dreiecke blatt --loesungen g" "getrennt"
sprawdz "dreiecke blatt --dezimal " "1 2 3 4 5 6"
sprawdz "dreiecke blatt --test --notenschluessel " "92,81,67,50,30"
sprawdz "dreiecke blatt --test --zeit " ""
sprawdz "dreiecke blatt --test --hilfsmittel " ""
sprawdz "dreiecke blatt --aufgaben " "berechnen heron hoehen konstruieren parallelogramm rechtwinklig rueckwaerts trapez"
sprawdz "dreiecke blatt --aufgaben berechnen,k" "berechnen,konstruieren"
sprawdz "dreiecke blatt --aufgaben berechnen,r" "berechnen,rechtwinklig berechnen,rueckwaerts"
sprawdz "dreiecke blatt --aufgaben berechnen,trapez," "berechnen,trapez,berechnen berechnen,trapez,heron berechnen,trapez,hoehen berechnen,trapez,konstruieren berechnen,trapez,parallelogramm berechnen,trapez,rechtwinklig berechnen,trapez,rueckwaerts berechnen,trapez,trapez"
sprawdz "dreiecke liste --von " ""
sprawdz "dreiecke --daten al" "alpha alpha2"
sprawdz "dreiecke --ziel " "$'new\\nline' .versteckt a\\*b ab alpha alpha2 beta my\\ dir"
sprawdz "dreiecke --ziel=b" "beta"
sprawdz "dreiecke paar --ziel al" "alpha alpha2"
# Folder names whole, as typed with the quoting readline puts in; the glob
# characters of a word are its own.
sprawdz "dreiecke --ziel my" "my\\ dir"
sprawdz "dreiecke --daten a" "a\\*b ab alpha alpha2"
sprawdz "dreiecke --ziel a*" "a\\*b"
sprawdz "dreiecke --ziel a?" ""
sprawdz "dreiecke --ziel ne" "$'new\\nline'"
sprawdz "dreiecke --ziel=my" "my\\ dir"
sprawdz "dreiecke --ziel ." ". .. .versteckt"
sprawdz "dreiecke --ziel .." ".."
sprawdz_slowa "my\\ dir" dreiecke --ziel 'my\ d'
sprawdz_slowa "my\\ dir" dreiecke --ziel '"my d'
sprawdz_slowa "my\\ dir" dreiecke --ziel "'my d"
sprawdz_slowa "a\\*b" dreiecke --ziel 'a\*'
sprawdz_slowa "$'new\\nline'" dreiecke --ziel "'new"
sprawdz_slowa "$'new\\nline'" dreiecke --ziel "'new"$'\n'
HOME=$folder sprawdz_slowa "\\~/my\\ dir" dreiecke --ziel '~/my'
# Shell options of the user's do not change what is offered.
shopt -s failglob nocaseglob
sprawdz "dreiecke --ziel A" ""
sprawdz "dreiecke --ziel zz" ""
shopt -u failglob nocaseglob
# After "--" there are only arguments.
sprawdz "dreiecke trapez -- 7 -" ""
sprawdz "dreiecke -- " ""

if ((bledy > 0)); then
    echo "$bledy case(s) failed"
    exit 1
fi
echo "all cases passed"
