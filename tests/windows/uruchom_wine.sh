#!/usr/bin/env bash
# Runs a Windows program under Wine for ctest. WINEPREFIX comes from the build
# (a prefix of the build folder).
# The output goes through files, not straight to ctest's pipes: Wine's helper
# processes inherit them and live on for seconds after the program ends, and
# ctest would wait for them. CR LF line ends become LF so that ctest reads
# GoogleTest's test lists as on Linux.
: "${WINEPREFIX:?WINEPREFIX must name the prefix of this build}"
export WINEDEBUG=-all
# A fresh prefix must not try to install Mono or Gecko (no display here).
export WINEDLLOVERRIDES="mscoree,mshtml="
wyjscie=$(mktemp) && bledy=$(mktemp) || exit 1
trap 'rm -f "$wyjscie" "$bledy"' EXIT
wine "$@" >"$wyjscie" 2>"$bledy"
status=$?
tr -d '\r' <"$wyjscie"
tr -d '\r' <"$bledy" >&2
exit "$status"
