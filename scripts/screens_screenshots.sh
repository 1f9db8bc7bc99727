#!/bin/sh
# Makes the pictures of the level screens before a win (main menu, run, boss fight, lose) in
# docs/screens with the game itself: each is a `monster-runner screenshot` of a new game played
# by an input script of docs/screens/input. Needs a built game (GAME=..., default
# build/default/monster-runner) and xvfb-run where there is no display.
#     scripts/screens_screenshots.sh
set -e
cd "$(dirname "$0")/.."
GAME=${GAME:-build/default/monster-runner}
OUT=docs/screens
IN=$OUT/input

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
