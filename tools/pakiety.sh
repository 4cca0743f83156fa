# Sourced by the set-up scripts: installs with apt-get those of the named Debian
# packages that are not installed yet.

# apt-get that waits while another apt job (unattended upgrades on a fresh
# machine) holds a package lock, up to half an hour, instead of failing. The
# dpkg lock is waited for by apt itself (DPkg::Lock::Timeout); the lock of the
# package lists, which "update" takes, is not, so a run that failed on a lock
# is repeated.
apt_get_czekajac() {
  local limit=1800 koniec=$((SECONDS + 1800)) wynik log zgloszone=
  log=$(mktemp)
  while true; do
    wynik=0
    "${jako[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$limit" "$@" 2>"$log" || wynik=$?
    if ((wynik == 0)) || ! grep -q "Could not get lock" "$log" || ((SECONDS >= koniec)); then
      cat "$log" >&2
      rm -f "$log"
      return "$wynik"
    fi
    if [ -z "$zgloszone" ]; then
      echo "== waiting for the package lock: $(grep -m1 "Could not get lock" "$log")" >&2
      zgloszone=1
    fi
    sleep 5
  done
}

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
    apt_get_czekajac update -qq
    apt_get_czekajac install -y -qq "${brakujace[@]}" >/dev/null
  fi
}
