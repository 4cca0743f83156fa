# bash completion for dreiecke: subcommands, options, the values of --format,
# --gruppen and --aufgaben, and folders for --daten and --ziel.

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
    local filtr="--von --bis --seite --ha --ganze-hoehen"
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
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -d -- "$cur"))
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W "text csv json" -- "$cur"))
            return
            ;;
        --gruppen)
            COMPREPLY=($(compgen -W "1 2 3 4" -- "$cur"))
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
        --von | --bis | --seite | --ha | --anzahl | --zufall | --titel)
            COMPREPLY=()
            return
            ;;
    esac

    if [[ $cur == -* && -z $koniec_opcji ]]; then
        local opcje=$globale
        case $polecenie in
            liste) opcje+=" --format $filtr" ;;
            blatt) opcje+=" --anzahl --zufall --gruppen --titel --aufgaben --punkte $filtr" ;;
        esac
        COMPREPLY=($(compgen -W "$opcje" -- "$cur"))
    elif [[ -z $polecenie && -z $koniec_opcji ]]; then
        COMPREPLY=($(compgen -W "paar trapez liste blatt" -- "$cur"))
    else
        COMPREPLY=()
    fi
}

complete -F _dreiecke dreiecke
