#!/bin/sh
# Makes the pictures in docs/ again: the showcase scenes, and levels played from a saved game
# set to each environment stage. Needs a built monster-runner (default preset) and xvfb-run.
set -e
cd "$(dirname "$0")/.."
bin=build/default/monster-runner
shot() { xvfb-run -a -s "-screen 0 1280x720x24" "$bin" screenshot "$@" >/dev/null; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for scene in Families1 Families2 Families3 Bosses; do
    shot --frames 20 --out "docs/$scene.png" --scene "data/scenes/Showcase/$scene.json" \
        --store "$tmp/showcase.db"
done

# A saved game on level $2 of stage $3, played with the first level's steering for $4 frames.
stage() {
    store="$tmp/$1.db"
    "$bin" store set GameData string "{\"LevelData\":{\"LevelSerialNumber\":$2,\"LevelNumber\":$2,\"EnvironmentStageNumber\":$3,\"LevelsPlayedInEnvironment\":0,\"NextEnvironmentStageNumber\":$(( ($3 + 1) % 4 ))}}" --store "$store" >/dev/null
    shot --frames "$4" --out "docs/$1.png" --input tests/e2e/data/FirstLevel.jsonl --store "$store"
}
stage StageMeadow 1 0 400
stage StageDesert 7 1 400
stage StageGlacier 12 2 400
stage StageVolcano 17 3 400
