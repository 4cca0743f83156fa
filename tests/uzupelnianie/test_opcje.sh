#!/bin/bash
# The completions know every option the program's help names, and no other:
# bash offers for each subcommand its options and the global ones; the zsh
# completion names all of them somewhere.
# Usage: test_opcje.sh PROGRAM BASH_SCRIPT ZSH_SCRIPT
set -u
program=$1
source "$2" || exit 1
zsh_skrypt=$3
compopt() { :; }
bledy=0

# The long options of one help text: the lines that start with one.
opcje_pomocy() { "$program" "$@" --help | grep -oE '^  (-h,)?--[a-z][a-z-]*' | sed 's/^ *-h,/  /; s/^ *//' | sort -u; }

globalne=$(opcje_pomocy)
wszystkie=$globalne
for polecenie in paar trapez liste blatt; do
    oczekiwane=$(printf '%s\n%s\n' "$globalne" "$(opcje_pomocy "$polecenie")" | sort -u)
    wszystkie=$(printf '%s\n%s\n' "$wszystkie" "$oczekiwane" | sort -u)
    COMP_WORDS=(dreiecke "$polecenie" --)
    COMP_CWORD=2
    COMPREPLY=()
    _dreiecke
    dostane=$(printf '%s\n' "${COMPREPLY[@]}" | sort -u)
    if [[ $dostane != "$oczekiwane" ]]; then
        echo "FAIL: bash, dreiecke $polecenie --"
        diff <(echo "$oczekiwane") <(echo "$dostane")
        bledy=$((bledy + 1))
    fi
done
w_zsh=$(grep -oE -- '--[a-z][a-z-]*' "$zsh_skrypt" | sort -u)
if [[ $w_zsh != "$wszystkie" ]]; then
    echo "FAIL: zsh"
    diff <(echo "$wszystkie") <(echo "$w_zsh")
    bledy=$((bledy + 1))
fi

if ((bledy > 0)); then
    echo "$bledy case(s) failed"
    exit 1
fi
echo "all cases passed"
