#pragma once

#include <memory>

#include "platform/core/WorldSystem.h"
#include "platform/sdk/IAdsSdk.h"

namespace mr {

class World;

// The world's ad mediation SDK and the pump that brings its callbacks onto the main thread:
// they are delivered once a frame, before `Update`, with the frame's other outside input.
// `world.Require<AdMediation>()` makes it with the simulated SDK on the world's clock (desktop
// and headless runs); a host with a real SDK adds `AdMediation(world, sdk)` with
// `World::AddSystem` before the boot scene is loaded.
class AdMediation final : public WorldSystem {
public:
    explicit AdMediation(World& world);
    // Throws std::invalid_argument when `sdk` is null.
    AdMediation(World& world, std::unique_ptr<IAdsSdk> sdk);

    IAdsSdk& Sdk() { return *_sdk; }

    // What a callback's handler throws is logged; the frame and the other callbacks go on.
    void SampleInput() override;
    // While a full-screen ad is on screen, as a phone pauses the app beneath it.
    bool HoldsGame() const override { return _sdk->IsShowingAd(); }

private:
    std::unique_ptr<IAdsSdk> _sdk;
};

}  // namespace mr
