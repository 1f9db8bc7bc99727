#pragma once

#include "platform/core/Component.h"

namespace mr {

// Marks a jump ramp of the track; the ramp's scene configuration makes the player jump.
class Jump : public Component {
    MR_COMPONENT(Jump)
};

}  // namespace mr
