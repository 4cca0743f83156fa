#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (preset fuzz: clang, ASan+UBSan),
# replays each seed corpus, then fuzzes each target for a bounded time and
# prints its time and number of runs. Fails on any crash, leak or timeout.
#
#   tools/fuzz.sh                 every target, 20 s each (the test command)
#   tools/fuzz.sh 600             every target, 600 s each
#   tools/fuzz.sh katalog [600]   one target
#
# A run starts from a copy of fuzz/korpus/<target>/ in build/fuzz/korpus/, so
# the repository's corpus never grows by itself; what a crash leaves is in
# build/fuzz/znaleziska/<target>/ (fuzz/README.md says what to do with it).
set -euo pipefail
cd "$(dirname "$0")/.."

uzycie() {
  echo "usage: tools/fuzz.sh [target] [seconds]" >&2
  exit 2
}
cele=()
sekundy=20
for arg in "$@"; do
  if [[ $arg =~ ^[0-9]+$ ]]; then
    sekundy=$arg
  elif [ -f "fuzz/$arg.cpp" ]; then
    cele+=("$arg")
  else
    echo "tools/fuzz.sh: no target fuzz/$arg.cpp" >&2
    uzycie
  fi
done
if ((${#cele[@]} == 0)); then
  for plik in fuzz/*.cpp; do
    cele+=("$(basename "$plik" .cpp)")
  done
fi

. tools/pakiety.sh
# libclang-rt-14-dev holds libFuzzer and the sanitizers' runtimes for clang 14;
# llvm the symbolizer that names the lines in a crash's stack.
zainstaluj_brakujace cmake make clang libclang-rt-14-dev llvm pkg-config libcli11-dev \
  libvterm-dev libgtest-dev zlib1g-dev

echo "== build: fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
echo "== fuzz: seed corpora"
ctest --preset fuzz -j"$(nproc)"

build=build/fuzz
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
blad=0
echo "== fuzz: ${sekundy} s per target"
for cel in "${cele[@]}"; do
  korpus=$build/korpus/$cel
  znaleziska=$build/znaleziska/$cel
  log=$build/znaleziska/$cel.log
  rm -rf "$korpus"
  mkdir -p "$korpus" "$znaleziska"
  if [ -d "fuzz/korpus/$cel" ]; then cp -R "fuzz/korpus/$cel/." "$korpus/"; fi
  start=$SECONDS
  if "$build/fuzz/fuzz_$cel" -max_total_time="$sekundy" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$znaleziska/" "$korpus" >"$log" 2>&1; then
    wynik=ok
  else
    wynik=FAILED
    blad=1
  fi
  runs=$(sed -n 's/^Done \([0-9]*\) runs in .*/\1/p' "$log" | tail -n 1)
  printf '%-16s %-6s %4d s  %10s runs  corpus %d -> %d files\n' "$cel" "$wynik" "$((SECONDS - start))" \
    "${runs:-?}" "$(find "fuzz/korpus/$cel" -type f 2>/dev/null | wc -l)" "$(find "$korpus" -type f | wc -l)"
  if [ "$wynik" = FAILED ]; then
    grep -E -A30 '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 60 >&2 || tail -n 40 "$log" >&2
    echo "$cel: the input is in $znaleziska/ (log: $log)" >&2
  fi
done
exit "$blad"
