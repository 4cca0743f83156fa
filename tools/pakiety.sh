# Sourced by the set-up scripts: installs with apt-get those of the named Debian
# packages that are not installed yet.
zainstaluj_brakujace() {
  local brakujace=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brakujace+=("$p")
  done
  if ((${#brakujace[@]})); then
    echo "== installing: ${brakujace[*]}"
    # Root installs directly; anyone else through sudo, where there is one.
    local jako=()
    if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then jako=(sudo); fi
    "${jako[@]}" apt-get update -qq
    "${jako[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${brakujace[@]}" >/dev/null
  fi
}
