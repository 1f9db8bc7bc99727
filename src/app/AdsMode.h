#pragma once

#include <string>
#include <vector>

namespace mr {

class World;

// How the simulated ad SDK of desktop and headless runs behaves, so every path of the ads can
// be played: "fill" (every ad loads and a rewarded ad grants its reward after its 5 s),
// "nofill" (no ad ever loads: reward buttons stay off, interstitials are refused), "fail"
// (ads load but fail to display, so no reward and no close notice come) and "skip" (rewarded
// ads are closed before their reward).
struct AdsMode {
    static const std::vector<std::string>& Names();

    // Sets up the world's simulated SDK; call before the boot scene loads. Throws
    // std::invalid_argument for an unknown mode and std::logic_error when the world's SDK is
    // not the simulated one.
    static void Apply(World& world, const std::string& mode);
};

}  // namespace mr
