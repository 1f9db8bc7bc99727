#!/usr/bin/env bash
# Builds a preset with a job count that fits the machine (scripts/jobs.sh, or JOBS=N) and,
# when the build fails because the compiler was killed, says why and what to do.
# Usage: scripts/build.sh PRESET [TARGET...]
set -uo pipefail
preset=$1
shift
jobs=${JOBS:-$("$(dirname "$0")/jobs.sh")}
targets=()
for t in "$@"; do targets+=(--target "$t"); done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "Building preset '$preset' with $jobs parallel jobs (set JOBS=N to choose)."
cmake --build --preset "$preset" -j "$jobs" "${targets[@]}" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ] &&
  grep -qE "Killed signal terminated program|internal compiler error: Killed|virtual memory exhausted|cannot allocate memory|out of memory allocating" "$log"; then
  cat >&2 <<MSG

The compiler was killed: the machine ran out of memory while $jobs compile jobs ran at once
(other programs use memory too). Nothing is lost; run the same command again with fewer
jobs, e.g. 'make JOBS=1 ${MAKECMDGOALS_HINT:-test}', or close other programs first.
MSG
fi
exit "$status"
