/*
 * Maps a policy name to its settings, starting from the defaults in Policy.
 */
#include "app/sim/Policy.h"

#include <stdexcept>

namespace mr {

Policy Policy::Named(const std::string& name) {
    Policy p;
    p.Name = name;
    // "good" is the defaults themselves, so changing one changes this policy and any other that
    // doesn't set that field: "idle" keeps LookAhead at 40.
    if (name == "good") {
        return p;
    }
    if (name == "careless") {
        p.LookAhead = 14.0f;
        p.MistakeChance = 0.12f;
        p.DecisionFrames = 18;
        p.TapsPerSecond = 3.5f;
        p.TakesRewardedAds = false;
        p.BuysUpgrades = false;
        return p;
    }
    if (name == "idle") {
        p.Steers = false;
        p.TapsPerSecond = 0.0f;
        p.TakesRewardedAds = false;
        p.BuysUpgrades = false;
        return p;
    }
    throw std::invalid_argument("unknown policy \"" + name + "\" (good, careless or idle)");
}

}  // namespace mr
