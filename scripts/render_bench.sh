#!/bin/sh
# The window's frame cost on Mesa's software renderer, level by level: each level played from
# a saved game set to it with the first level's steering, then the first level's boss fight.
# Prints "<what> <meshes drawn in the last frame> <mean ms per frame> <median ms>" a line. Needs a built monster-runner and xvfb-run.
#   scripts/render_bench.sh [BINARY] [LEVELS...]
# (default: build/default/monster-runner, levels 1-20 and "fight").
# Two cores as on a small machine: LP_NUM_THREADS=2 and taskset -c 0,1 (CORES=... to change);
# FRAMES=N frames a level (default 1800); DATA=DIR another data folder.
set -e
cd "$(dirname "$0")/.."
bin=${1:-build/default/monster-runner}
[ $# -gt 0 ] && shift
levels=${*:-$(seq 1 20) fight}
cores=${CORES:-0,1}
frames=${FRAMES:-1800}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

bench() {
    LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 taskset -c "$cores" \
        xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --log error bench render ${DATA:+--data "$DATA"} "$@" |
        sed -n 's/.*, \([0-9]*\) meshes.*/\1/p; s/^frame \([0-9.]*\) ms.*/\1/p; s/^median frame \([0-9.]*\) ms.*/\1/p' | tr '\n' ' '
    echo
}

# The boss fight: the first level's steering, then taps on the boss from frame 2300.
fight="$tmp/fight.jsonl"
cat tests/e2e/data/FirstLevel.jsonl > "$fight"
for frame in $(seq 2300 8 2900); do
    echo "{\"frame\": $frame, \"x\": 540, \"y\": 900, \"down\": true}" >> "$fight"
    echo "{\"frame\": $((frame + 3)), \"x\": 540, \"y\": 900, \"down\": false}" >> "$fight"
done

for level in $levels; do
    if [ "$level" = fight ]; then
        printf 'fight '
        bench --skip 2300 --frames 600 --input "$fight"
        continue
    fi
    store="$tmp/level$level.db"
    stage=$(( (level - 1) / 5 ))
    "$bin" store set GameData string "{\"LevelData\":{\"LevelSerialNumber\":$level,\"LevelNumber\":$level,\"EnvironmentStageNumber\":$stage,\"LevelsPlayedInEnvironment\":0,\"NextEnvironmentStageNumber\":$(( (stage + 1) % 4 ))}}" --store "$store" >/dev/null
    printf 'level%s ' "$level"
    bench --frames "$frames" --input tests/e2e/data/FirstLevel.jsonl --store "$store"
done

