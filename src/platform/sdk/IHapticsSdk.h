#pragma once

#include "platform/sdk/HapticType.h"

namespace mr {

// What the game needs of a device's haptics SDK: preset pulses and one switch for all of them.
class IHapticsSdk {
public:
    virtual ~IHapticsSdk() = default;

    // Plays a preset pulse; ignored while haptics are switched off. Never falls back to a
    // plain vibration or to controller rumble.
    virtual void PlayPreset(HapticType type) = 0;
    virtual void SetHapticsActive(bool active) = 0;
    virtual bool HapticsActive() const = 0;
};

}  // namespace mr
