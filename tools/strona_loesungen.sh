# Sourced by the README picture scripts: the number of the first page of a
# printed worksheet that begins the solutions ("Lösungen"); the tasks may take
# more than one page.
strona_loesungen() {
  local pdf=$1 strony strona=1
  strony=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
  until pdftotext -f "$strona" -l "$strona" "$pdf" - | grep -q '^Lösungen'; do
    strona=$((strona + 1))
    [ "$strona" -le "$strony" ] || { echo "no solution page" >&2; return 1; }
  done
  echo "$strona"
}
