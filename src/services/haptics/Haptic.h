#pragma once

#include "platform/core/Component.h"
#include "platform/sdk/HapticType.h"

namespace mr {

// A haptic pulse of one preset, played by whatever gives feedback on its object (a landed
// punch, a coin, a smashed stickman, damage). It obeys the vibration setting through the
// world's haptics switch, not by itself.
class Haptic : public Component {
    MR_COMPONENT(Haptic)

public:
    void Play();

    void Fields(FieldVisitor& v) override;

private:
    HapticType _hapticTypes = HapticType::LightImpact;
};

}  // namespace mr
