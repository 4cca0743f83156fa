# bash completion for dreiecke: subcommands, options, the values of --format,
# --gruppen, --aufgaben, --winkel, --stufe and --sortieren, and folders for
# --daten and --ziel.

# The word typed so far as the shell will read it, in REPLY: backslashes and
# quotes taken away, a quote still open closed at the cursor.
_dreiecke_bez_cudzyslowow() {
    local reszta=$1 c q=
    REPLY=
    while [[ -n $reszta ]]; do
        c=${reszta:0:1}
        reszta=${reszta:1}
        if [[ $q == "'" ]]; then
            if [[ $c == "'" ]]; then q=; else REPLY+=$c; fi
        elif [[ $c == '\' ]]; then
            # Within double quotes a backslash escapes only $ ` " and itself.
            if [[ $q == '"' && $reszta != [\$\`\"\\]* ]]; then
                REPLY+=$c
            else
                REPLY+=${reszta:0:1}
                reszta=${reszta:1}
            fi
        elif [[ $c == '"' ]]; then
            if [[ $q == '"' ]]; then q=; else q='"'; fi
        elif [[ $c == "'" && -z $q ]]; then
            q="'"
        else
            REPLY+=$c
        fi
    done
}

# The folders whose names start with the word, each name whole whatever it
# holds (blanks, glob characters, a newline): found by a glob that takes the
# word literally, handed over NUL-separated from a subshell, so the user's
# shell options stay as they are. Readline quotes what it inserts, as for
# bash's own folder completion (-o filenames). "." and ".." are offered for
# a word that is them, as bash does.
_dreiecke_foldery() {
    compopt -o filenames 2>/dev/null
    local REPLY
    _dreiecke_bez_cudzyslowow "$1"
    local slowo=$REPLY dom=
    if [[ $slowo == '~/'* ]]; then
        dom=$HOME
        slowo=$HOME${slowo:1}
    fi
    mapfile -d '' COMPREPLY < <(
        shopt -s nullglob dotglob
        shopt -u failglob nocaseglob
        GLOBIGNORE=
        case ${slowo##*/} in
            .) set -- "$slowo" "$slowo." ;;
            ..) set -- "$slowo" ;;
            *) set -- ;;
        esac
        for f in "$slowo"*; do
            [[ ${f##*/} == . || ${f##*/} == .. ]] || set -- "$@" "$f"
        done
        for f; do
            [[ -d $f ]] || continue
            if [[ -n $dom ]]; then printf '~%s\0' "${f#"$dom"}"; else printf '%s\0' "$f"; fi
        done
    )
}

_dreiecke() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--format=cs": bash splits at the "=".
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    local globale="-h --help --version --daten --ziel --svg --ggb"
    local filtr="--von --bis --seite --ha --ganze-hoehen --ganzes-hb --ganzes-hc --max-seite --min-seite
        --gleichschenklig --winkel --flaeche --umfang --ohne-spiegelbilder --stufe"
    local polecenie= koniec_opcji= i slowo
    for ((i = 1; i < COMP_CWORD; i++)); do
        slowo=${COMP_WORDS[i]}
        case $slowo in
            --) koniec_opcji=1 ;;
            paar | trapez | liste | blatt) [[ -z $polecenie && -z $koniec_opcji ]] && polecenie=$slowo ;;
        esac
    done

    case $prev in
        --daten | --ziel)
            _dreiecke_foldery "$cur"
            return
            ;;
        --format)
            local formate="text csv json"
            [[ $polecenie == blatt ]] && formate="html odt moodle"
            COMPREPLY=($(compgen -W "$formate" -- "$cur"))
            return
            ;;
        --gruppen)
            COMPREPLY=($(compgen -W "1 2 3 4" -- "$cur"))
            return
            ;;
        --winkel)
            COMPREPLY=($(compgen -W "spitz recht stumpf" -- "$cur"))
            return
            ;;
        --stufe)
            COMPREPLY=($(compgen -W "basis standard experte" -- "$cur"))
            return
            ;;
        --sortieren)
            COMPREPLY=($(compgen -W "nr umfang flaeche seite" -- "$cur"))
            return
            ;;
        --aufgaben)
            # A comma list: the kinds after the last comma, the rest kept.
            local vorne=
            [[ $cur == *,* ]] && vorne=${cur%,*},
            local IFS=$'\n'
            COMPREPLY=($(compgen -P "$vorne" -W $'berechnen\nkonstruieren\ntrapez\nrueckwaerts\nheron\nparallelogramm\nrechtwinklig\nhoehen' -- "${cur##*,}"))
            compopt -o nospace 2>/dev/null
            return
            ;;
        --einheit)
            COMPREPLY=($(compgen -W "mm cm m LE" -- "$cur"))
            return
            ;;
        --loesungen)
            COMPREPLY=($(compgen -W "zusammen getrennt" -- "$cur"))
            return
            ;;
        --dezimal)
            COMPREPLY=($(compgen -W "1 2 3 4 5 6" -- "$cur"))
            return
            ;;
        --notenschluessel)
            # The default bounds, to change from.
            COMPREPLY=($(compgen -W "92,81,67,50,30" -- "$cur"))
            return
            ;;
        --von | --bis | --seite | --ha | --max-seite | --min-seite | --flaeche | --umfang | --anzahl | --zufall | --titel | --zeit | --hilfsmittel)
            COMPREPLY=()
            return
            ;;
    esac

    if [[ $cur == -* && -z $koniec_opcji ]]; then
        local opcje=$globale
        case $polecenie in
            liste) opcje+=" --format --sortieren $filtr" ;;
            blatt) opcje+=" --anzahl --zufall --gruppen --titel --aufgaben --punkte --test --notenschluessel --zeit --hilfsmittel --einheit --dezimal --karos --loesungen --format $filtr" ;;
        esac
        COMPREPLY=($(compgen -W "$opcje" -- "$cur"))
    elif [[ -z $polecenie && -z $koniec_opcji ]]; then
        COMPREPLY=($(compgen -W "paar trapez liste blatt" -- "$cur"))
    else
        COMPREPLY=()
    fi
}

complete -F _dreiecke dreiecke
