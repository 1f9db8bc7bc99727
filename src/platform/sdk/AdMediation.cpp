#include "platform/sdk/AdMediation.h"

#include <stdexcept>

#include "platform/core/World.h"
#include "platform/sdk/SimulatedAds.h"

namespace mr {

AdMediation::AdMediation(World& world)
    : AdMediation(world, std::make_unique<SimulatedAds>(world.GetTime())) {}

AdMediation::AdMediation(World&, std::unique_ptr<IAdsSdk> sdk) : _sdk(std::move(sdk)) {
    if (!_sdk) {
        throw std::invalid_argument("AdMediation needs an ad SDK, got none");
    }
}

}  // namespace mr
