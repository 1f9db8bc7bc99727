#pragma once

#include <string>

namespace mr {

// How the autoplayer plays. `good` reads the track far ahead, never errs and taps fast;
// `careless` looks less far, now and then takes a random lane, reacts late and taps slowly;
// `idle` starts the run and then touches nothing.
struct Policy {
    std::string Name;
    bool Steers = true;
    float LookAhead = 40.0f;       // world units of track read ahead
    float MistakeChance = 0.0f;    // chance per lane choice of picking a random lane instead
    int DecisionFrames = 6;        // frames between two lane choices
    float TapsPerSecond = 8.0f;    // in the boss fight; 0: no taps
    bool TakesRewardedAds = true;  // presses the buttons that show a rewarded ad
    bool BuysUpgrades = true;

    // "good", "careless" or "idle"; throws std::invalid_argument for another name.
    static Policy Named(const std::string& name);
};

}  // namespace mr
