#!/bin/sh
# Makes the pictures of the level screens in docs/screens with the game itself: each is a
# `monster-runner screenshot` of a new game (or a prepared store) played by an input script of
# docs/screens/input. Needs a built game (GAME=..., default build/default/monster-runner) and
# xvfb-run where there is no display.
#     scripts/screenshots.sh
set -e
cd "$(dirname "$0")/.."
GAME=${GAME:-build/default/monster-runner}
OUT=docs/screens
IN=$OUT/input
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

shot() {
    name=$1 frames=$2
    shift 2
    xvfb-run -a -s "-screen 0 1920x1920x24" "$GAME" screenshot --frames "$frames" \
        --out "$OUT/$name.png" "$@"
}

shot MainMenu 30
shot MainMenuPhone 30 --window 1080x1920
shot InRun 380 --input "$IN/InRun.jsonl"
shot BossFight 2640 --input "$IN/BossFight.jsonl"
shot Lose 2100 --input "$IN/Lose.jsonl"
shot MonsterUnlock 2990 --input "$IN/Won.jsonl"
shot MoneyMultiplier 3075 --input "$IN/MoneyMultiplier.jsonl"
shot MoneyMultiplierPhone 3075 --window 1080x1920 --input "$IN/MoneyMultiplier.jsonl"
shot LeaderBoard 3400 --input "$IN/LeaderBoard.jsonl"
# The upgrades panel with coins enough for the first purchases, after buying start health.
"$GAME" store set PlayerMoney int 600 --store "$TMP/store.db" >/dev/null
shot Upgrades 60 --input "$IN/Upgrades.jsonl" --store "$TMP/store.db"
