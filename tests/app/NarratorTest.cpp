/*
 * Feeds a fixed run log to Narrator line by line and compares the whole story it writes. Some
 * lines become sentences of their own, while others only add to the totals at the end. The text is
 * compared exactly, so a change in wording, order or rounding shows here.
 */
#include "app/Narrator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace mr {
namespace {

// A run's own lines told in a player's words, with the run's time; quoted display names are
// read whole.
TEST(Narrator, TellsARunInAPlayersWords) {
    std::ostringstream out;
    Narrator narrator(out);
    // The number after "e" is a frame, told at 60 frames a second with the fraction dropped: frame
    // 1900 is 31.67 s and reads 0:31, frame 2200 is 36.67 s and reads 0:36.
    const std::vector<std::string> lines = {
        "scene 0 Boot",
        "scene 1 Level1",
        "t 10 health=20 monster=Runner money=0 distance=1.000",
        "e 250 gate monster=\"Sky Drake\"",
        "e 251 monster_changed monster=\"Sky Drake\"",
        "e 300 wall_hit health=2",
        "e 310 wall_broken",
        "e 320 coin money=1",
        "e 330 coin money=2",
        "e 1900 rage_on",
        "e 2000 finisher",
        "e 2100 fight_start boss=Boss health=30 damage=5",
        "e 2110 boss_hit health=25",
        "e 2115 player_hit health=18",
        "e 2120 boss_defeated",
        "e 2200 boss_rest multiplier=3",
        "e 2300 level_won score=12",
        "t 2300 health=18 monster=\"Sky Drake\" money=14 distance=180.000",
        "frames 2400 scene 1",
    };
    for (const std::string& line : lines) {
        narrator.Line(line);
    }
    narrator.Finish();
    // The gate and the monster change one frame later give a single sentence. The closing totals
    // have two sources: the 2 coins are counted from coin events, while the money of 14 is taken
    // from the last "t" line.
    EXPECT_EQ(out.str(),
              "The game boots and loads your saved level.\n"
              "Level 1 begins (Level1). The monster runs by itself; the script taps to start and "
              "drags to steer.\n"
              "0:04  Through a gate: your monster becomes a Sky Drake.\n"
              "0:31  RAGE! Smashing things filled the meter: whole walls burst now.\n"
              "0:33  The end of the track: the boss waits. Tap to fight!\n"
              "0:35  The fight begins: Boss with 30 health; each of your punches takes 5.\n"
              "0:35  The boss is beaten after 1 punches and flies through the money walls.\n"
              "0:36  It comes to rest at the x3 wall.\n"
              "0:38  Level won! Score 12.\n"
              "On the way: 1 gates, 1 wall hits, 1 walls broken, 2 coins, 0 stickmen trampled.\n"
              "At the end: health 18, money 14, distance run 180.000.\n"
              "The boss landed 1 punches on you.\n");
}

}  // namespace
}  // namespace mr
