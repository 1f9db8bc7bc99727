/*
 * Maps a mode name to one switch on the world's simulated ad SDK, leaving the SDK's settings
 * untouched for "fill".
 */
#include "app/AdsMode.h"

#include <limits>
#include <stdexcept>

#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SimulatedAds.h"

namespace mr {

const std::vector<std::string>& AdsMode::Names() {
    static const std::vector<std::string> names = {"fill", "nofill", "fail", "skip"};
    return names;
}

void AdsMode::Apply(World& world, const std::string& mode) {
    if (mode == "fill") {
        return;
    }
    // Looked up only after "fill" has returned, so that mode works with any SDK; with another SDK,
    // even an unknown name ends in the logic_error below.
    auto* ads = dynamic_cast<SimulatedAds*>(&world.Require<AdMediation>().Sdk());
    if (ads == nullptr) {
        throw std::logic_error("ads mode '" + mode + "' needs the simulated ad SDK");
    }
    if (mode == "nofill") {
        ads->SetNoFill(true);
    } else if (mode == "fail") {
        ads->FailNextDisplays(std::numeric_limits<int>::max());
    } else if (mode == "skip") {
        ads->SetRewardEarned(false);
    } else {
        throw std::invalid_argument("unknown ads mode '" + mode + "'");
    }
}

}  // namespace mr
