# Sourced by the test scripts: installs with apt-get those of the named Debian
# packages that are not installed yet.
zainstaluj_brakujace() {
  local brakujace=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brakujace+=("$p")
  done
  if ((${#brakujace[@]})); then
    echo "== installing: ${brakujace[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${brakujace[@]}" >/dev/null
  fi
}
