/*
 * Owns the ad SDK and, on each SampleInput, has it deliver its waiting callbacks and logs what
 * their handlers throw.
 */
#include "platform/sdk/AdMediation.h"

#include <stdexcept>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/sdk/SimulatedAds.h"

namespace mr {

AdMediation::AdMediation(World& world)
    : AdMediation(world, std::make_unique<SimulatedAds>(world.GetTime())) {}

AdMediation::AdMediation(World&, std::unique_ptr<IAdsSdk> sdk) : _sdk(std::move(sdk)) {
    if (!_sdk) {
        throw std::invalid_argument("AdMediation needs an ad SDK, got none");
    }
}

void AdMediation::SampleInput() {
    _sdk->DeliverCallbacks([](std::exception_ptr error) {
        try {
            // An exception_ptr can only be read by rethrowing it; catching it right here keeps it
            // from leaving the error handler.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error("ad SDK callback failed: {}", e.what());
        } catch (...) {
            Log::Error("ad SDK callback failed with a non-standard exception");
        }
    });
}

}  // namespace mr
