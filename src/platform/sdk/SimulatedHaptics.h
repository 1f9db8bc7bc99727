#pragma once

#include <array>
#include <cstdint>

#include "platform/sdk/IHapticsSdk.h"

namespace mr {

// The stand-in haptics device of desktop and headless runs: nothing vibrates, but every
// request is counted, and pulses played are told apart from those the switch swallowed.
class SimulatedHaptics final : public IHapticsSdk {
public:
    void PlayPreset(HapticType type) override;
    void SetHapticsActive(bool active) override { _active = active; }
    bool HapticsActive() const override { return _active; }

    // Every PlayPreset call, played or not.
    uint64_t Requested() const { return _requested; }
    uint64_t Played() const;
    uint64_t Played(HapticType type) const;

private:
    bool _active = true;
    uint64_t _requested = 0;
    std::array<uint64_t, HapticTypeCount> _played{};
};

}  // namespace mr
