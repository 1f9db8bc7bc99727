/*
 * Sends pulses to one owned device and announces those that play; a missing device is refused at
 * construction.
 */
#include "services/haptics/HapticsService.h"

#include <stdexcept>

#include "platform/sdk/SimulatedHaptics.h"

namespace mr {

HapticsService::HapticsService(World& world)
    : HapticsService(world, std::make_unique<SimulatedHaptics>()) {}

HapticsService::HapticsService(World&, std::unique_ptr<IHapticsSdk> sdk) : _sdk(std::move(sdk)) {
    if (!_sdk) {
        throw std::invalid_argument("HapticsService needs a haptics device, got none");
    }
}

void HapticsService::Play(HapticType type) {
    // Read before the pulse, so the announcement reflects the switch as it stood when Play was
    // called.
    const bool plays = _sdk->HapticsActive();
    _sdk->PlayPreset(type);
    if (plays) {
        Played.Raise(type);
    }
}

}  // namespace mr
