#!/usr/bin/env bash
# The long soak: the autoplayer plays LEVELS consecutive levels (default 1000) of one game in
# the sanitized build, and memory must stay flat: the peak resident memory after all of them
# may exceed the peak after the first 100 by at most 10 %. A sanitizer report (a leak found at
# exit included) or a failed run fails too. Figures and the run's log: build/sanitize/soak-levels/.
# Usage: scripts/soak_levels.sh [LEVELS]
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:-1000}
early=100
game=build/sanitize/monster-runner
out=build/sanitize/soak-levels
log=$out/run.log
mkdir -p "$out"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0}
echo "Playing $levels consecutive levels under the sanitizers (log: $log)."
start=$SECONDS
if ! "$game" simulate --levels "$levels" --seed 1 --memory --out "$out" >/dev/null 2>"$log"; then
  tail -n 40 "$log" >&2
  echo "The soak run failed (see $log)." >&2
  exit 1
fi
peak_at() { awk -v n="$1" -F'peak_kb=' '$0 ~ "^memory levels=" n " " { print $2 }' "$log"; }
first=$(peak_at "$early")
last=$(peak_at "$levels")
if [ -z "$first" ] || [ -z "$last" ]; then
  echo "The run's log has no memory figure after $early or after $levels levels." >&2
  exit 1
fi
results=$(awk -F, 'NR > 1 { n[$5]++ } END { for (r in n) printf "%s %d  ", r, n[r] }' \
  "$out/simulate.csv")
growth=$(awk -v a="$first" -v b="$last" 'BEGIN { printf "%.1f", (b - a) * 100.0 / a }')
echo "$levels levels in $((SECONDS - start)) s: $results"
echo "peak memory after $early levels: $((first / 1024)) MB; after $levels: $((last / 1024)) MB" \
  "($growth %)"
if awk -v a="$first" -v b="$last" 'BEGIN { exit !(b > a * 1.10) }'; then
  echo "Memory grew by more than 10 % between level $early and level $levels." >&2
  exit 1
fi
