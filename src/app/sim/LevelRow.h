#pragma once

#include <ostream>
#include <string>

namespace mr {

// One level played by the autoplayer: a row of the simulation's CSV.
struct LevelRow {
    uint64_t Run = 0;         // the run's seed, so the rows of split seed ranges concatenate
    int Serial = 0;           // the saved game's level serial number (counts every level played)
    int Level = 0;            // scene build index, 1 to 20
    int Stage = 0;            // environment stage, 1 to 4
    std::string Result;       // won, lost, end (the track ended without a fight) or timeout
    float Time = 0.0f;        // seconds from the start press to the level's end
    int Coins = 0;            // the level's earnings before any reward
    int WallAmount = 0;       // the multiplier wall the beaten boss rested at (saved for the next)
    float Multiplier = 0.0f;  // money gained from the run's start (after the start screen's
                              // upgrades) per coin earned; 0 without coins
    int HealthAtFinisher = 0;
    int Score = 0;
    int Rank = 0;
    int MoneyAfter = 0;
    int HealthUpgrade = 0;  // upgrade levels bought
    int MoneyUpgrade = 0;
    std::string Monster;  // the player's monster at the level's end

    static void WriteHeader(std::ostream& out);
    void Write(std::ostream& out) const;
};

}  // namespace mr
