#pragma once

#include <memory>

#include "platform/core/WorldSystem.h"
#include "platform/events/Event.h"
#include "platform/sdk/IHapticsSdk.h"

namespace mr {

class World;

// The world's haptics: the one device every `Haptic` plays on, and the switch the vibration
// setting turns. A world system, so the switch keeps its value across scene loads.
// `world.Require<HapticsService>()` makes it with the simulated device; to play on a real one,
// add `HapticsService(world, sdk)` with `World::AddSystem` before anything plays.
class HapticsService final : public WorldSystem {
public:
    explicit HapticsService(World& world);
    // Throws std::invalid_argument when `sdk` is null.
    HapticsService(World& world, std::unique_ptr<IHapticsSdk> sdk);

    // Raises `Played` when the pulse really plays (the switch is on).
    void Play(HapticType type);
    // Off: every pulse is ignored until it is switched on again.
    void SetActive(bool active) { _sdk->SetHapticsActive(active); }
    bool IsActive() const { return _sdk->HapticsActive(); }

    // A pulse that played, not one the switch swallowed (for the run's trace).
    Event<HapticType> Played;

private:
    std::unique_ptr<IHapticsSdk> _sdk;
};

}  // namespace mr
