#!/usr/bin/env bash
# Start-up benchmark (not a test): the median time from start to the main
# window shown, and the peak memory, of the program and of a minimal Qt window
# program built in the same tree. Usage: bench/startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (Debian package time)"; exit 1; }
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGEARCALC_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target gearcalc minimal_window >/dev/null
export QT_QPA_PLATFORM=offscreen GEARCALC_EXIT_WHEN_SHOWN=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR"

measure() {  # program -> "median_seconds peak_kb"
  local times=() mems=()
  for _ in $(seq "$runs"); do
    local tmp start end
    tmp=$(mktemp)
    start=$(date +%s%N)
    /usr/bin/time -o "$tmp" -f "%M" "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=("$(awk -v d=$((end - start)) 'BEGIN { printf "%.4f", d / 1e9 }')")
    mems+=("$(tail -n 1 "$tmp")"); rm -f "$tmp"
  done
  local t m
  t=$(printf '%s\n' "${times[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p")
  m=$(printf '%s\n' "${mems[@]}" | sort -g | tail -n 1)
  echo "$t $m"
}

read -r pt pm < <(measure build-bench/gearcalc)
read -r mt mm < <(measure build-bench/bench/minimal_window)
printf '%-16s %10s %12s\n' program "median s" "peak KiB"
printf '%-16s %10s %12s\n' gearcalc "$pt" "$pm" minimal_window "$mt" "$mm"
awk -v pt="$pt" -v mt="$mt" -v pm="$pm" -v mm="$mm" 'BEGIN {
  printf "ratio: time %.2f, memory %.2f (goal: at most 1.5 each)\n", (mt > 0 ? pt / mt : 0), pm / mm }'
