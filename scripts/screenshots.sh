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

# The won-level screens: the first level won with the scripted steering and taps on the boss,
# then "No, thanks" on the unlock and multiplier screens (frames 3150 and 3300).
won="$tmp/won.jsonl"
cat tests/e2e/data/FirstLevel.jsonl > "$won"
for frame in $(seq 2300 8 2900); do
    echo "{\"frame\": $frame, \"x\": 540, \"y\": 900, \"down\": true}" >> "$won"
    echo "{\"frame\": $((frame + 3)), \"x\": 540, \"y\": 900, \"down\": false}" >> "$won"
done
echo '{"frame": 3150, "tap": "SkipButton"}' >> "$won"
echo '{"frame": 3300, "tap": "SkipButton"}' >> "$won"
wonShot() {
    rm -f "$tmp/won.db"*
    shot --frames "$2" --out "docs/screens/$1.png" --input "$won" --store "$tmp/won.db"
}
wonShot Unlock 3130
wonShot Multiplier 3250
wonShot LeaderBoard 3420
rm -f "$tmp/won.db"*
xvfb-run -a -s "-screen 0 1080x1920x24" "$bin" screenshot --window 1080x1920 --frames 3250 \
    --out docs/screens/MultiplierPhone.png --input "$won" --store "$tmp/won.db" >/dev/null
# The main menu's upgrades panel with 120 coins: health affordable, income offered for an ad.
"$bin" store set PlayerMoney int 120 --store "$tmp/upgrades.db" >/dev/null
shot --frames 30 --out docs/screens/Upgrades.png --store "$tmp/upgrades.db"

# Moments of the first level: the first gate choice, a wall smashed, rage mode, the boss fight.
moment() {
    rm -f "$tmp/moment.db"*
    shot --frames "$2" --out "docs/$1.png" --input "$3" --store "$tmp/moment.db"
}
moment GateChoice 170 tests/e2e/data/FirstLevel.jsonl
moment WallSmashed 402 tests/e2e/data/FirstLevel.jsonl
moment RageMode 1950 tests/e2e/data/FirstLevel.jsonl
moment BossFight 2640 "$won"
# Level 3: stickmen running ahead of the runner and a grunt on patrol.
rm -f "$tmp/moment.db"*
shot --frames 290 --out docs/Enemies.png --input tests/e2e/data/FirstLevel.jsonl \
    --store "$tmp/moment.db" --scene data/scenes/Level3.json

# The simulated interstitial of the first level won, over the paused game, with the banner.
shot --frames 2990 --out docs/screens/InterstitialAd.png --window 720x1280 \
    --input tests/e2e/data/LevelLoop.jsonl

# The level screens before the win: main menu, run, boss fight, lose.
scripts/screens_screenshots.sh
