#!/usr/bin/env bash
# Runs every libFuzzer harness of build/fuzz for SECONDS each (default 60), starting from its
# seeds (fuzz/seeds/<harness> and the game's own data files) and keeping what it finds in
# build/fuzz/corpus/<harness>. Prints the executions per harness; a crash stops with its
# reproducer under build/fuzz/crashes/.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
declare -A seeds=(
  [SavedGame]="fuzz/seeds/SavedGame"
  [Ownership]="fuzz/seeds/Ownership"
  [SceneFile]="data/scenes data/shells"
  [Template]="data/templates"
  [Resource]="data/resources/PlayerUpgrades data/animators"
  [InputScript]="data/input tests/e2e/data"
  [StoreValues]="fuzz/seeds/SavedGame fuzz/seeds/Ownership"
  [PlainJson]="data/scenes data/templates fuzz/seeds/SavedGame"
)
mkdir -p build/fuzz/crashes
status=0
for harness in SavedGame Ownership SceneFile Template Resource InputScript StoreValues PlainJson; do
  corpus=build/fuzz/corpus/$harness
  mkdir -p "$corpus"
  dirs=()
  for d in ${seeds[$harness]}; do [ -d "$d" ] && dirs+=("$d"); done
  log=build/fuzz/$harness.log
  if ASAN_OPTIONS=detect_leaks=1 build/fuzz/fuzz/fuzz-$harness "$corpus" "${dirs[@]}" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build/fuzz/crashes/$harness- >"$log" 2>&1; then
    result="ok"
  else
    result="FAILED (see $log)"
    status=1
  fi
  execs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
  echo "$harness: ${execs:-0} executions in ${seconds}s: $result"
done
exit $status
